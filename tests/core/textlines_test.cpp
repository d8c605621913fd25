// Text-line functions of the file readers and list editors.
#include "core/textlines.h"

#include <gtest/gtest.h>

#include "recording_services.h"

namespace kel {
namespace {

// Checks the small text functions that take lines apart: file endings, comment removal, blanks and
// tabs, picking the n-th word, and replacing a range of characters. Most cases compare a returned
// text directly; the ending test returns -1 for a match and 0 otherwise, respects letter case and
// needs more than the bare ending.
TEST(TextLines, FileEnding) {
  EXPECT_EQ(fn_String_ProveraFileEkstenzije("data.mem", "mem"), -1);
  EXPECT_EQ(fn_String_ProveraFileEkstenzije("DATA.MEM", "mem"), 0);
  EXPECT_EQ(fn_String_ProveraFileEkstenzije("mem", "mem"), 0);
  EXPECT_EQ(fn_String_ProveraFileEkstenzije("a.tln", "tln"), -1);
  EXPECT_EQ(fn_String_ProveraFileEkstenzije("a.tl", "tln"), 0);
}

TEST(TextLines, CommentsBlanksAndTabs) {
  // The cut is made at the exclamation mark itself, so the blank before it stays.
  EXPECT_EQ(fn_String_UkidanjeKomentaraUReduKojiNijeSamoKomentar("0010 00FF ! note"), "0010 00FF ");
  EXPECT_EQ(fn_String_UkidanjeKomentaraUReduKojiNijeSamoKomentar("! all comment"), "");
  EXPECT_EQ(fn_String_UkidanjeKomentaraUReduKojiNijeSamoKomentar("no comment"), "no comment");
  EXPECT_EQ(fn_String_UkidanjeSvihSpaceITabKaraktera(" [MEM] =\tUpdateMem "), "[MEM]=UpdateMem");
  EXPECT_EQ(fn_String_UkidanjeVodecihSpaceITabChar(" \t \tA B "), "A B ");
  EXPECT_EQ(fn_String_UkidanjeVodecihSpaceITabChar("\t  \t"), "");
}

TEST(TextLines, WordsOfALine) {
  struct Case {
    std::string line;
    std::int16_t n;
    const char* word;
  };
  // Words count from 1 and runs of blanks separate them. A tab inside a word is dropped rather
  // than splitting it, so "00\tFF" reads as "00FF". A word number past the end gives an empty
  // text.
  const Case cases[] = {
      {"0010 00FF ! note", 2, "00FF"},
      {"0010 00FF ! note", 3, "!"},
      {"0010", 2, ""},
      {"0010", 1, "0010"},
      {"\t  0010   00FF", 1, "0010"},
      {"\t  0010   00FF", 2, "00FF"},
      {"0010 00\tFF", 2, "00FF"},
      {"", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " #" + std::to_string(c.n));
    EXPECT_EQ(fn_String_IzdvajanjeReci(c.line, c.n), c.word);
  }
}

TEST(TextLines, ReplacePartOfAText) {
  // The numbers are the first and last replaced positions, counted from 1: 3 to 3 is just the "2".
  EXPECT_EQ(fn_ZameniDeoStringa("1,2,3", "9", 3, 3), "1,9,3");
  EXPECT_EQ(fn_ZameniDeoStringa("1,2,3", "", 1, 2), "2,3");
  EXPECT_EQ(fn_ZameniDeoStringa("1,2,3", ",4", 6, 5), "1,2,3,4");  // insert at the end
  // A start of 0 works like 1 here, so the whole text is replaced.
  EXPECT_EQ(fn_ZameniDeoStringa("1,2,3", "X", 0, 5), "X");
}

TEST(TextLines, ReplaceBeyondTheEndIsReported) {
  testing::RecordingServices services;
  // The text has three characters, so an end position of 4 is out of range.
  EXPECT_THROW(fn_ZameniDeoStringa("1,2", "9", 3, 4), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'fn_ZameniDeoStringa'"), std::string::npos);
}

}  // namespace
}  // namespace kel
