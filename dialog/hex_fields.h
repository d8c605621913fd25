// The hexadecimal value fields of the generator dialog and of the Stored Value Manager: a value
// cut to a number of bits, and the message that refuses a value with set bits above them. Used
// by dialog/generator_apply.cpp and dialog/object_properties_dialog.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// A field's value cut to `bits` bits: Int((bits + 3) / 4) upper-case digits, leading zeros
// included (empty for 0 bits); `fits` is false when a bit above them was set. Characters other
// than hexadecimal digits are skipped.
struct HexCut {
  std::string value;
  bool fits = true;
};
HexCut cutHexToBits(const std::string& text, int bits);

// The hex text cut to Val(width) bits, rounded (a width text that is no number reads 0); bits
// above the width are dropped without notice.
std::string fn_OKButton_SirinaHexSignala(const std::string& width, const std::string& hex);

// The information box, titled `title`, that refuses field `fieldName` ("The field 'Value'") for
// bits above its width and asks to review the proposed value.
void ShowFalseNumberOfBits(const std::string& fieldName, const std::string& title);

// The leading number of a text, rounded: blanks, an optional sign, digits with at most one
// decimal point; a text that does not start with a number reads 0.
std::int32_t leadingNumber(const std::string& text);

}  // namespace kel
