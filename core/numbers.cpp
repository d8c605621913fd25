// Number texts under the user's regional settings: the separator check, the system's number
// conversion in both directions and the point/comma swap. Called by start-up, the file commands
// and every reader of number texts.
#include "core/numbers.h"

#include <charconv>
#include <clocale>

#include "core/errors.h"
#include "platform/services.h"

namespace kel {

std::string globRegSett;

namespace {

char gForcedSeparator = '\0';
char gReadSeparator = '\0';  // the regional separator as last read; '\0' not read yet

constexpr char kModePoint[] = "TACKA";
constexpr char kModeComma[] = "ZAREZ";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the user's setting without leaving it in force: the program's own conversions stay
// independent of the C locale.
char readRegionalSeparator() {
  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = current ? current : "C";
  char separator = '.';
  if (std::setlocale(LC_NUMERIC, "") != nullptr) {
    const std::lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && conv->decimal_point[0] != '\0') {
      separator = conv->decimal_point[0];  // a multi-byte separator gives its first byte
    }
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  return separator;
}

}  // namespace

void resetNumberText() {
  globRegSett.clear();
  gForcedSeparator = '\0';
  gReadSeparator = '\0';
}

char systemDecimalSeparator() {
  if (gForcedSeparator != '\0') return gForcedSeparator;
  if (gReadSeparator == '\0') gReadSeparator = readRegionalSeparator();
  return gReadSeparator;
}

void forceSystemDecimalSeparator(char separator) { gForcedSeparator = separator; }

bool systemTextToNumber(const std::string& text, double& value) {
  const char separator = systemDecimalSeparator();
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;

  // Rewrite the number in the locale-free form that from_chars reads.
  std::string plain;
  std::size_t pos = begin;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') plain += '-';
    ++pos;
  }
  int mantissaDigits = 0;
  bool separatorSeen = false;
  for (; pos < end; ++pos) {
    const char c = text[pos];
    if (isDigit(c)) {
      plain += c;
      ++mantissaDigits;
    } else if (c == separator && !separatorSeen) {
      plain += '.';
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return false;
  if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
    plain += 'e';
    ++pos;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) plain += text[pos++];
    int exponentDigits = 0;
    for (; pos < end && isDigit(text[pos]); ++pos, ++exponentDigits) plain += text[pos];
    if (exponentDigits == 0) return false;
  }
  if (pos != end) return false;

  double parsed = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return false;
  value = parsed;
  return true;
}

std::string systemNumberToText(double value) {
  if (value == 0) return "0";
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  const char separator = systemDecimalSeparator();
  for (char& c : text) {
    if (c == 'e') c = 'E';
    if (c == '.') c = separator;
  }
  return text;
}

void Init_RegSett() {
  globRegSett.clear();
  gReadSeparator = readRegionalSeparator();  // the settings may have changed since the last check
  double probe = 0;
  if (systemTextToNumber(".2", probe)) {
    globRegSett = kModePoint;
    return;
  }
  if (systemTextToNumber(",2", probe)) {
    globRegSett = kModeComma;
    return;
  }
  platform::services().messageBox(
      "Unknown Regional Settings for Numbers.\r\nApplication will be terminated "
      "(Message=0.0.0).",
      platform::kIconCritical | platform::kOkOnly, "Initialization Error");
  platform::services().endProgram(kFatalExitCode);
}

std::string fn_RegSettIn(const std::string& text) {
  if (globRegSett != kModeComma) return text;
  std::string swapped = text;
  for (char& c : swapped) {
    if (c == ',') {
      c = '.';
    } else if (c == '.') {
      c = ',';
    }
  }
  return swapped;
}

std::string fn_RegSettOut(const std::string& text) { return fn_RegSettIn(text); }

double fn_KDbl(const std::string& text) {
  const std::string regional = globRegSett == kModeComma ? fn_RegSettIn(text) : text;
  double value = 0;
  if (!systemTextToNumber(regional, value)) {
    MsgCritical(kProgramName, kDescTypeMismatch, kErrTypeMismatch, "fn_KDbl", "[1]", "END");
    return 0;
  }
  return value;
}

}  // namespace kel
