// Placeholder bodies until the message service lands.
#include "core/errors.h"
#include "core/messages.h"

namespace kel {
void MsgCritical(std::string source, std::string description, std::int32_t number, std::string,
                 std::string, std::string) {
  // Procedure, step and mode are dropped, and the throw means callers such as reportBadIndex and
  // fn_KDbl never reach the statements after their report.
  throw Failure(number, std::move(source), std::move(description));
}
void GMsgBoxText(const std::string&, const std::string&, std::int16_t, const std::string&,
                 std::int16_t, const std::string&) {}
void GMsgBox(const std::string&, const std::string&, int, const std::string&) {}
// The English text comes back even when globLanguage is "SRP".
std::string GPoruka(const std::string& english, const std::string&) { return english; }
}  // namespace kel
