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
inline constexpr char kMemories[] = "memories_fed_back";
// Signals: 1 the BUS, 2 and 3 the tri-states' members, 4 and 5 their data, 6 and 7 the
// generators' enables. Lines: 1 the BUS into the AND gate, 2 and 3 the members' lines, 4 the BUS
// into the gate's second input, 5 and 6 the data, 7 and 8 the enables.
inline constexpr char kTwoDrivers[] = "bus_two_tristate_drivers";
// Signals: 1 the BUS, 2 to 4 the members, 5 to 9 the tri-states' data and (6, 8) one-bit
// enables, nothing driving them.
inline constexpr char kMemberLines[] = "bus_tapped_by_member_lines";
// Signals: 1 the outer BUS, 2 the sub-module's BUS linked to it through line 12 (a line of the
// outer BUS to the sub-module), 3 to 5 its members, 6 to 10 the tri-states' data and (7, 9)
// enables. Lines: 1 the outer BUS, 2 the inner BUS, 3 to 5 the members' lines, 8 an enable's.
inline constexpr char kLinkedBus[] = "bus_linked_into_a_submodule";
inline constexpr char kHierarchy[] = "hierarchy_three_levels";
inline constexpr char kInvertedMemory[] = "memory_expand_zero_read";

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
    // A coordinate no screen can hold is refused at its line: the drawing adds offsets and sizes
    // to it. One row per class: a path's start point and the point a step reaches, a placement's
    // top, left, width and height (of a sub-module, of an object with inversion circles, of a
    // gate), a name label's offset, a state label's and a free label's position. Coordinates at
    // the limit, either way, are taken, drawn and saved as they were.
    {"PathStartXPastAnyScreen",
     kShowcase,
     {{"T_Line", 1, 11, "2147483647,1888,1840,,"}},
     Refusal{{"T_Line", 1, 0, ""},
             "field 11 (the path) holds \"2147483647\", which takes the line beyond any screen"}},
    {"PathStartYPastAnyScreen",
     kShowcase,
     {{"T_Line", 1, 11, "1860,2147483647,1840,,"}},
     Refusal{{"T_Line", 1, 0, ""},
             "field 11 (the path) holds \"2147483647\", which takes the line beyond any screen"}},
    {"PathStepPastAnyScreen",
     kShowcase,
     {{"T_Line", 3, 11, "4360,1888,250,,,1427,2147483647,,"}},
     Refusal{{"T_Line", 3, 0, ""},
             "field 11 (the path) holds \"2147483647\", which takes the line beyond any screen"}},
    {"PathStepsSummingPastAnyScreen",
     kShowcase,
     {{"T_Line", 1, 11, "1860,1888,4000000,,4000000,,"}},
     Refusal{{"T_Line", 1, 0, ""},
             "field 11 (the path) holds \"4000000\", which takes the line beyond any screen"}},
    {"SubModuleTopPastAnyScreen",
     kHierarchy,
     {{"Ti_ScrObj", 1, 5, "2147483647"}},
     Refusal{{"Ti_ScrObj", 1, 0, ""}, "field 5 is not a number between -4194304 and 4194304"}},
    {"InversionCirclesLeftPastAnyScreen",
     kInvertedMemory,
     {{"Ti_ScrObj", 1, 6, "2147483647"}},
     Refusal{{"Ti_ScrObj", 1, 0, ""}, "field 6 is not a number between -4194304 and 4194304"}},
    {"GateHeightPastAnyScreen",
     kShowcase,
     {{"Ti_ScrObj", 1, 3, "-2147483648"}},
     Refusal{{"Ti_ScrObj", 1, 0, ""}, "field 3 is not a number between -4194304 and 4194304"}},
    {"SubModuleWidthPastAnyScreen",
     kHierarchy,
     {{"Ti_ScrObj", 4, 4, "4194305"}},
     Refusal{{"Ti_ScrObj", 4, 0, ""}, "field 4 is not a number between -4194304 and 4194304"}},
    {"NameLabelOffsetPastAnyScreen",
     kShowcase,
     {{"T_Line", 1, 12, "2147483647,,1,"}},
     Refusal{
         {"T_Line", 1, 0, ""},
         "field 12 (the label placement) holds \"2147483647\", which is no number it may hold"}},
    {"NameLabelPositionPastAnyScreen",
     kShowcase,
     {{"T_Line", 2, 9, "-4194305"}},
     Refusal{{"T_Line", 2, 0, ""}, "field 9 is not a number between -4194304 and 4194304"}},
    {"StateLabelPastAnyScreen",
     kShowcase,
     {{"T_LineSS", 1, 5, "2147483647"}},
     Refusal{{"T_LineSS", 1, 0, ""}, "field 5 is not a number between -4194304 and 4194304"}},
    {"FreeLabelPastAnyScreen",
     kShowcase,
     {{"T_LabelGP", 1, 4, "-2147483648"}},
     Refusal{{"T_LabelGP", 1, 0, ""}, "field 4 is not a number between -4194304 and 4194304"}},
    {"PlacementsAtTheLimit",
     kShowcase,
     {{"Ti_ScrObj", 1, 5, "-4194304"},
      {"Ti_ScrObj", 1, 6, "4194304"},
      {"Ti_ScrObj", 7, 5, "4194304"},
      {"Ti_ScrObj", 7, 3, "4194304"},
      {"Ti_ScrObj", 4, 4, "-4194304"}},
     {}},
    {"InversionCirclesAtTheLimit", kInvertedMemory, {{"Ti_ScrObj", 1, 6, "4194304"}}, {}},
    {"PathAndLabelsAtTheLimit",
     kShowcase,
     {{"T_Line", 1, 11, "1860,1888,4192444,,"},
      {"T_Line", 1, 12, "4194304,-4194304,1,"},
      {"T_Line", 2, 8, "4194304"},
      {"T_LineSS", 1, 4, "-4194304"},
      {"T_LabelGP", 1, 5, "4194304"}},
     {}},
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
    // The BUS designs as saved, then each BUS field as the editor would not make it. A link line
    // is a line of a BUS of the linked BUS's width, on the way to a BUS linked to nothing.
    {"TwoTriStateDrivers", kTwoDrivers, {}, {}},
    {"MemberLines", kMemberLines, {}, {}},
    {"LinkedBus", kLinkedBus, {}, {}},
    {"InnerBusLinkedToAOneBitLine",
     kLinkedBus,
     {{"T_Signal", 2, 18, "8"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusLinkedToAOneBitLine",
     kTwoDrivers,
     {{"T_Signal", 1, 18, "7"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 18"}},
    {"BusLinkedToAMembersLine",
     kLinkedBus,
     {{"T_Signal", 2, 18, "3"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusLinkedToItsOwnLine",
     kLinkedBus,
     {{"T_Signal", 2, 18, "2"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusesLinkedToEachOther",
     kLinkedBus,
     {{"T_Signal", 1, 18, "2"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 18"}},
    {"LinkedToABusOfEightBits",
     kLinkedBus,
     {{"T_Signal", 1, 4, "8"}, {"T_Signal", 1, 5, "FF"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"LinkedToABusOfOneBit",
     kLinkedBus,
     {{"T_Signal", 1, 4, "1"}, {"T_Signal", 1, 5, "0"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusUnboundLikeAnImplicitClone",
     kTwoDrivers,
     {{"T_Signal", 1, 18, "-1"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 18"}},
    {"LineCarriesASignalOutsideItsBus",
     kUndefinedPort,
     {{"T_Signal", 1, 10, "-1"}, {"T_Line", 1, 14, "3"}},
     Refusal{{"T_Line", 1, 0, ""}, "field 14"}},
    {"LineOfNoBusCarriesASignal",
     kGraphLists,
     {{"T_Line", 1, 14, "6"}},
     Refusal{{"T_Line", 1, 0, ""}, "field 14"}},
    {"MemberLineCarriesTheData",
     kTwoDrivers,
     {{"T_Line", 2, 14, "4"}},
     Refusal{{"T_Line", 2, 0, ""}, "field 14"}},
    {"MemberLineCarriesAnotherMember",
     kTwoDrivers,
     {{"T_Line", 2, 14, "3"}},
     Refusal{{"T_Line", 2, 0, ""}, "field 5"}},
    {"LineOfSignalZero",
     kTwoDrivers,
     {{"T_Line", 5, 7, "0"}},
     Refusal{{"T_Line", 5, 0, ""}, "field 7"}},
    {"LineOfSignalMinusOne",
     kTwoDrivers,
     {{"T_Line", 5, 7, "-1"}},
     Refusal{{"T_Line", 5, 0, ""}, "field 7"}},
    // A BUS holds from Open on what the resolution gives it, as after every later Open: one that
    // nothing writes (an undriven data input made a BUS, the IN port "Zero" made one) holds "Z".
    {"UndrivenDataMadeABus", kTwoDrivers, {{"T_Signal", 4, 10, "-1"}, {"T_Signal", 4, 5, "5"}}, {}},
    {"InPortMadeABus", kMemories, {{"T_Signal", 6, 10, "-1"}, {"T_Signal", 6, 11, "0"}}, {}},
    {"CloneOfItselfThroughAnUndefinedPort",
     kUndefinedPort,
     {{"T_Signal", 1, 13, "3"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 13"}},
};

}  // namespace kel::testing
