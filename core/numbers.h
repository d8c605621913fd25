// Number texts: the decimal-separator check of the user's regional settings and the conversions
// that let every number text the program writes or reads use "." whatever those settings are.
// Start-up runs Init_RegSett first; the file commands run it again before they write.
#pragma once

#include <string>

namespace kel {

// Decimal-separator mode found by the last Init_RegSett: "TACKA" (point), "ZAREZ" (comma), or
// empty before the first check.
extern std::string globRegSett;

// Restores the start state of this group (globRegSett empty, no forced separator).
void resetNumberText();

// The decimal separator of the user's regional number settings (LC_NUMERIC), as read by the last
// Init_RegSett (or at first use). Reading it leaves the program's own C locale as it was.
char systemDecimalSeparator();
// Tests: makes the regional settings report `separator` ('\0' returns to the real settings).
void forceSystemDecimalSeparator(char separator);

// The system's number conversion under the regional settings: blanks around, an optional sign,
// digits with at most one regional decimal separator, an optional exponent ("E-5"). No
// thousands separators. False when the text is not such a number.
bool systemTextToNumber(const std::string& text, double& value);
// The system's number-to-text conversion: up to 15 significant digits, regional decimal
// separator, exponent form ("1E+20", "1E-05") for very large or small values.
std::string systemNumberToText(double value);

// Sets globRegSett from the regional settings; when neither ".2" nor ",2" converts, shows the
// fatal "Initialization Error" box and ends the program.
void Init_RegSett();

// Under "ZAREZ" swaps every "," and "." of the text; otherwise returns it unchanged.
std::string fn_RegSettIn(const std::string& text);
// The same conversion, used before a number text is written.
std::string fn_RegSettOut(const std::string& text);
// Reads a number text written with "." as a double; a text that is no number ends the program
// through the error reporter.
double fn_KDbl(const std::string& text);

}  // namespace kel
