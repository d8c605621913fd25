// The bilingual message service: messages to the editor window's message pane, the three logs
// and the message alert box; message boxes in the current language.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Message kinds.
inline constexpr std::int16_t kMsgCritical = 16;
inline constexpr std::int16_t kMsgQuestion = 32;
inline constexpr std::int16_t kMsgWarning = 48;
inline constexpr std::int16_t kMsgInformation = 64;

// logWord: "Simul", "Edit" or "Misc" (any case); alert: -1 asks for the alert box;
// code: "Message=305:" + step, or empty.
void GMsgBoxText(const std::string& english, const std::string& serbian, std::int16_t kind,
                 const std::string& logWord, std::int16_t alert, const std::string& code);

void GMsgBox(const std::string& english, const std::string& serbian, int buttonsAndIcon,
             const std::string& title);

std::string GPoruka(const std::string& english, const std::string& serbian);

}  // namespace kel
