// The hexadecimal value fields of the dialog window (dialog/hex_fields.h).
#include "dialog/hex_fields.h"

#include <algorithm>
#include <cctype>

#include "core/bits.h"
#include "core/messages.h"
#include "platform/rounding.h"

namespace kel {
namespace {

// Eight digits make 32 bits, the widest generator. This is a minimum: longer texts are not
// shortened to it.
constexpr int kPaddedDigits = 8;

// The leading blank separates the text from the field name put in front of it.
constexpr char kFalseBitsEnglish[] =
    " has false number of bits. New value is NOT accepted.\r\nThe most significant bits will be "
    "omitted. Do review proposed value and press Apply for accepting.";
constexpr char kFalseBitsSerbian[] =
    " ima pogresan broj bita. Nova vrednost NIJE prihvacena.\r\nNajznacajniji biti ce biti "
    "odbaceni. Pregledajte predlozenu vrednost i pritisnite Apply za prihvatanje.";

}  // namespace

HexCut cutHexToBits(const std::string& text, int bits) {
  std::string digits;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c)) != 0) digits += c;
  // Without the padding, "F" cut to 8 bits would come out as "F" instead of "0F".
  if (digits.size() < kPaddedDigits) digits.insert(0, kPaddedDigits - digits.size(), '0');
  const std::string binary = Fn_Hex2Bin(digits);
  // Testing for 0 or less first keeps a negative count from turning into a huge unsigned one, and
  // the minimum keeps both substr positions inside the string.
  const std::size_t kept = bits <= 0 ? 0 : std::min<std::size_t>(bits, binary.size());
  const std::string above = binary.substr(0, binary.size() - kept);
  HexCut cut;
  // For "1F" and 4 bits the part above ends in 1, so fits is false and the value is "F"; with 5
  // bits it fits and stays "1F".
  cut.fits = above.find('1') == std::string::npos;
  if (kept > 0) cut.value = Fn_Bin2Hex(binary.substr(binary.size() - kept));
  return cut;
}

std::string fn_OKButton_SirinaHexSignala(const std::string& width, const std::string& hex) {
  return cutHexToBits(hex, leadingNumber(width)).value;
}

void ShowFalseNumberOfBits(const std::string& fieldName, const std::string& title) {
  GMsgBox(fieldName + kFalseBitsEnglish, fieldName + kFalseBitsSerbian, kMsgInformation, title);
}

std::int32_t leadingNumber(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  std::string number;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
  bool point = false;
  bool digits = false;
  for (; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (std::isdigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += text[at];
  }
  // Also covers a lone sign or point, on which std::stod would throw.
  if (!digits) return 0;
  // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
  return roundHalfEven(std::stod(number));
}

}  // namespace kel
