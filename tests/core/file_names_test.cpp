// A path's bytes as the windows show them: UTF-8 characters of Latin-1 become their
// character, others "?", bytes of no valid UTF-8 character stay as they are.
#include "core/file_names.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

struct ShownCase {
  const char* path;   // the system's bytes
  const char* shown;  // the window text (Latin-1)
};

const ShownCase kShownCases[] = {
    {"/home/a/adder.tln", "/home/a/adder.tln"},
    {"/home/a/Schaltpl\u00e4ne/my circuit \u00fc.tln",
     "/home/a/Schaltpl\xE4ne/my circuit \xFC.tln"},
    {"/tmp/\u96fb\u8def.tln", "/tmp/??.tln"},
    {"/tmp/\U0001F600.mem", "/tmp/?.mem"},
    {"/tmp/old \xFC.tln", "/tmp/old \xFC.tln"},            // a Latin-1 byte, no UTF-8
    {"/tmp/cut \xE7\x94.tln", "/tmp/cut \xE7\x94.tln"},    // a character cut short
    {"/tmp/long \xC0\xAF.tln", "/tmp/long \xC0\xAF.tln"},  // an overlong "/"
};

TEST(ShownFileName, ShowsEachCharacterOrItsBytes) {
  for (const ShownCase& c : kShownCases) {
    EXPECT_EQ(shownFileName(c.path), c.shown) << c.path;
  }
}

}  // namespace
}  // namespace kel
