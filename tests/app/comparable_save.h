// A saved project's text with the fields blanked that File > Open sets anew by design, so that a
// save made straight after some gestures can be compared with the save after Open: the random
// sessions and the save-open-save scenarios compare through it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace kel::testing {

// Blanks field `field` (from 1) of the "|"-separated record line that starts at `at`; nothing
// when the line has fewer fields.
inline void blankField(std::string& text, std::size_t at, int field) {
  const std::size_t end = std::min(text.find("\r\n", at), text.size());
  for (int f = 1; f < field; ++f) {
    at = text.find('|', at);
    if (at >= end) return;
    ++at;
  }
  text.erase(at, std::min(text.find('|', at), end) - at);
}

// The offset of the first record line of the section whose header starts with `header`: past the
// header and its separator lines, on the next section's header when the section is empty.
inline std::size_t firstRecordLine(const std::string& text, const std::string& header) {
  std::size_t at = text.find("\r\n", text.find(header)) + 2;
  while (at < text.size() && text.compare(at, 2, "[-") == 0) at = text.find("\r\n", at) + 2;
  return at;
}

// Blanks fields `fields` (from 1, descending) of every one-line record of a section.
inline void blankSectionFields(std::string& text, const std::string& header,
                               std::initializer_list<int> fields) {
  for (std::size_t at = firstRecordLine(text, header); at < text.size() && text[at] != '[';) {
    for (const int field : fields) blankField(text, at, field);
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) break;
    at = end + 2;
  }
}

// A saved project's text as it must come back from Open and the next save, leaving out what Open
// sets anew: the shown module and screen of the counters line (fields 7 and 9; Open shows the
// main module's screen), and the simulation values, which Open's preparation and evaluation
// compute again from the saved inputs: the objects' states (Stanje_In, Stanje_Out,
// Stanje_Out_ps), the signals' states (Stanje) and the triggers' previous states (T_Trigg field
// 3, PrevState: the first evaluation after Open sets each to its signal's state as that
// evaluation gives it, and the saved one is never read). The placements' picture slots (Ti_ScrObj
// field 8) are left out too: they only say which control showed an object and are given anew as
// each screen is shown. What the design records hold besides, the objects', signals' and
// screens' levels among them, must come back as the gestures left it.
inline std::string comparableSave(std::string text) {
  const std::size_t counters = firstRecordLine(text, "[Counters(");
  blankField(text, counters, 9);
  blankField(text, counters, 7);
  blankSectionFields(text, "[T_Object(", {8, 7, 6});
  blankSectionFields(text, "[T_Signal(", {5});
  blankSectionFields(text, "[Ti_ScrObj(", {8});
  blankSectionFields(text, "[T_Trigg(", {3});
  return text;
}

}  // namespace kel::testing
