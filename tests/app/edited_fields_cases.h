// The hand edits of saved designs that the edited-fields scenarios open and add as modules, one
// or two fields each, with the refusal each must give (none when the file opens); shared with the
// random sessions, which open and add the refused ones among their gestures.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/text_difference.h"

namespace kel::testing {

inline constexpr char kShowcase[] = "showcase_counter";
inline constexpr char kGraphLists[] = "counter_with_graph_lists";
inline constexpr char kUndefinedPort[] = "undefined_port_one_structure";

// One field set to a value: record `record` (from 1) of the section whose header begins with
// `section`, field `field` (from 1) of its line.
struct FieldEdit {
  const char* section;
  std::int32_t record;
  std::size_t field;
  const char* value;
};

// The record a refusal names (field 0 unused) and the start of its reason after
// "<section> record <n>: ".
struct Refusal {
  FieldEdit record;
  const char* reason;
};

struct EditCase {
  const char* name;
  const char* design;
  std::vector<FieldEdit> edits;
  std::optional<Refusal> refusal;  // none when the file opens
  bool openOnly = false;           // a field Add Module does not read: the module is added
};

// The index (from 0) of the line of an edit's record; a module record takes four lines.
inline std::size_t recordLineIndex(const std::vector<std::string>& lines, const FieldEdit& edit) {
  const std::string header = std::string("[") + edit.section + "(";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(header, 0) != 0) continue;
    const std::size_t size = std::string(edit.section) == "T_Module" ? 4 : 1;
    return i + 2 + static_cast<std::size_t>(edit.record - 1) * size;
  }
  ADD_FAILURE() << "no section " << edit.section;
  return 0;
}

inline std::string editedText(const std::string& text, const std::vector<FieldEdit>& edits) {
  std::vector<std::string> lines = crLfLines(text);
  for (const FieldEdit& edit : edits) {
    std::string& line = lines[recordLineIndex(lines, edit)];
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
      fields.push_back(line.substr(start, bar - start));
    fields.push_back(line.substr(start));
    EXPECT_LE(edit.field, fields.size()) << edit.section << " record " << edit.record;
    fields[edit.field - 1] = edit.value;
    line.clear();
    for (std::size_t f = 0; f < fields.size(); ++f) line += (f == 0 ? "" : "|") + fields[f];
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : "\r\n") + lines[i];
  return out;
}

inline const EditCase kEditedFieldCases[] = {
    // Control indexes are hints: a free one is taken where the stored one is unusable.
    {"FreeLabelIndexZero", kShowcase, {{"T_LabelGP", 1, 6, "0"}}, {}},
    {"FreeLabelIndexBelowZero", kShowcase, {{"T_LabelGP", 1, 6, "-1"}}, {}},
    {"FreeLabelIndexOfAnotherLabel", kShowcase, {{"T_LabelGP", 1, 6, "2"}}, {}},
    {"StateLabelIndexZero", kShowcase, {{"T_LineSS", 1, 2, "0"}}, {}},
    {"StateLabelIndexAndSegmentZero",
     kGraphLists,
     {{"T_LineSS", 1, 2, "0"}, {"T_LineSS", 1, 6, "0"}},
     {}},
    // A refusal after such an index leaves the empty project without walking the file's records.
    {"RefusalAfterAStateLabelOfIndexZero",
     kShowcase,
     {{"T_LineSS", 1, 2, "0"}, {"Ti_ScrObj", 1, 3, "abc"}},
     Refusal{{"Ti_ScrObj", 1, 0, ""}, "field 3"}},
    {"RefusalAfterAFreeLabelOfIndexZero",
     kShowcase,
     {{"T_LabelGP", 1, 6, "0"}, {"T_Line", 2, 14, "99"}},
     Refusal{{"T_Line", 2, 0, ""}, "field 14"}},
    // The fields the drawing and the editor rely on are refused at their line.
    {"LineBusLinkBelowZero",
     kShowcase,
     {{"T_Line", 1, 14, "-1"}},
     Refusal{{"T_Line", 1, 0, ""}, "field 14"}},
    {"LineBusLinkLowest",
     kGraphLists,
     {{"T_Line", 3, 14, "-32768"}},
     Refusal{{"T_Line", 3, 0, ""}, "field 14"}},
    {"PortRowOfAGatePlacement",
     kShowcase,
     {{"T_SpSM", 1, 1, "1"}},
     Refusal{{"T_SpSM", 1, 0, ""}, "field 1"}},
    {"SubModuleGroupBelowZero",
     kShowcase,
     {{"T_Object", 7, 9, "-1"}},
     Refusal{{"T_Object", 7, 0, ""}, "field 9"}},
    {"SubModuleInputPortsPastAScreen",
     kShowcase,
     {{"T_SpSM", 1, 2, "32767"}},
     Refusal{{"T_SpSM", 1, 0, ""}, "field 2"}},
    {"SubModuleOutputPortsPastAScreen",
     kGraphLists,
     {{"T_SpSM", 1, 3, "32767"}},
     Refusal{{"T_SpSM", 1, 0, ""}, "field 3"}},
    {"ObjectPlacedTwice",
     kShowcase,
     {{"Ti_ScrObj", 2, 2, "1"}},
     Refusal{{"Ti_ScrObj", 2, 0, ""}, "field 2"}},
    {"MainScreenOfTheSubModule",
     kGraphLists,
     {{"T_Screen", 1, 3, "2"}},
     Refusal{{"T_Screen", 2, 0, ""}, "field 3"}},
    {"SecondScreenOfTheMainModule",
     kShowcase,
     {{"T_Screen", 2, 3, "1"}},
     Refusal{{"T_Screen", 2, 0, ""}, "field 3"}},
    // A value read back differently from how it was saved is refused at its line.
    // The time step of the system clock in use (a second row, so that no clock refers to it):
    // below 1 the time would stand still or run back past 0.
    {"SystemStepZero",
     kShowcase,
     {{"Counters", 1, 1, "2"}, {"Counters", 1, 2, "2"}, {"T_SysClock", 1, 2, "-1\r\n0|-1"}},
     Refusal{{"T_SysClock", 2, 0, ""}, "field 1"},
     true},
    {"SystemStepBelowZero",
     kShowcase,
     {{"Counters", 1, 1, "2"}, {"Counters", 1, 2, "2"}, {"T_SysClock", 1, 2, "-1\r\n-1|-1"}},
     Refusal{{"T_SysClock", 2, 0, ""}, "field 1"},
     true},
    // Only a signal nothing drives, copies or makes a port is made a BUS; any other, read as a
    // BUS, gives other values at every Open.
    {"BusKindOnADrivenSignal",
     kShowcase,
     {{"T_Signal", 1, 10, "-1"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 10"}},
    {"BusKindOnAnInPort",
     kShowcase,
     {{"T_Signal", 8, 10, "-1"}},
     Refusal{{"T_Signal", 8, 0, ""}, "field 10"}},
    {"BusKindOnAPartClone",
     kShowcase,
     {{"T_Signal", 7, 10, "-1"}},
     Refusal{{"T_Signal", 7, 0, ""}, "field 10"}},
    {"CloneOfItselfThroughAnUndefinedPort",
     kUndefinedPort,
     {{"T_Signal", 1, 13, "3"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 13"}},
};

}  // namespace kel::testing
