// The signal graph's clock box txtSimul(1): red while its number lies outside the clocks the
// graph has recorded (editor/time_boxes.h has the boxes' other handlers).
#pragma once

#include <string>

namespace kel {

class FrmGE;

// After every key, box 1: red when its number lies outside the recorded clocks, black within.
void txtSimul_KeyUp(FrmGE& ge, int index, int keyCode, int shift);
// Box 1 got the focus: its colour as after a key.
void txtSimul_GotFocus(FrmGE& ge, int index);
// The leading number of a text as a number reader of typed values sees it: blanks skipped, an
// optional sign, digits with one decimal point and an exponent; 0 when the text starts with none.
double LeadingNumber(const std::string& text);

}  // namespace kel
