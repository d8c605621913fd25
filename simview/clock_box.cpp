// The signal graph's clock box (simview/clock_box.h).
#include "simview/clock_box.h"

#include <cmath>
#include <string>

#include "editor/frm_ge.h"
#include "platform/controls.h"
#include "simulation/history_ring.h"

namespace kel {
namespace {

// Colours one text box by whether its number lies in the recorded clock range. Both event handlers
// ignore other indexes and end in the same colouring step, which calls for the range, reads the
// text leniently and compares. The parser first gathers a cleaned copy of the number, then
// converts that copy once.
constexpr int kClockBox = 1;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The clock box's colour by its number and the recorded range.
void showRangeColour(FrmGE& ge) {
  Taster_SignalGraph_RangeClocks();
  platform::TextBox& box = ge.txtSimul[kClockBox];
  // Compared unconverted, so a long pasted number cannot overflow a whole-number type.
  const double clock = std::nearbyint(LeadingNumber(box.text()));
  // Both range ends count as inside. Rounding comes first, so with a range up to 10, "10.5"
  // becomes 10 and stays black, while "10.6" turns red.
  const bool outside = clock < globSigGraphRangeFrom || clock > globSigGraphRangeTo;
  box.setForeColor(outside ? platform::rgb(255, 0, 0) : platform::rgb(0, 0, 0));
}

}  // namespace

double LeadingNumber(const std::string& text) {
  std::string number;
  bool digits = false, point = false;
  std::size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && isBlank(text[at])) ++at;
  };
  skipBlanks();
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number += text[at++];
  for (; at < text.size(); ++at) {
    const char c = text[at];
    // Blanks inside the number are dropped too: "1 2 3" reads as 123.
    if (isBlank(c)) continue;
    if (isDigit(c)) {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  // A lone sign or point is no number.
  if (!digits) return 0;
  // An exponent counts only with its digits.
  if (at < text.size() && std::string("EeDd").find(text[at]) != std::string::npos) {
    // D is rewritten as e, which strtod understands: "1.5D2" gives 150.
    std::string exponent = "e";
    std::size_t next = at + 1;
    if (next < text.size() && (text[next] == '+' || text[next] == '-')) exponent += text[next++];
    const std::size_t firstDigit = exponent.size();
    for (; next < text.size() && (isDigit(text[next]) || isBlank(text[next])); ++next)
      if (isDigit(text[next])) exponent += text[next];
    // "12e+" has no exponent digits and stays 12.
    if (exponent.size() > firstDigit) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

void txtSimul_KeyUp(FrmGE& ge, int index, int, int) {
  if (index == kClockBox) showRangeColour(ge);
}

void txtSimul_GotFocus(FrmGE& ge, int index) {
  if (index == kClockBox) showRangeColour(ge);
}

}  // namespace kel
