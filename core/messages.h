// The bilingual message service: messages to the editor window's message pane, the three logs
// and the message alert box; message boxes in the current language. Every subsystem reports its
// expected results and refusals here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"

namespace kel {

// A text of the program in both its languages, as the bilingual procedures below take it.
struct BilingualText {
  const char* english;
  const char* serbian;
};

// Message kinds.
inline constexpr std::int16_t kMsgCritical = 16;
inline constexpr std::int16_t kMsgQuestion = 32;
inline constexpr std::int16_t kMsgWarning = 48;
inline constexpr std::int16_t kMsgInformation = 64;

// Each log keeps only its first (newest) this many characters.
inline constexpr std::size_t kLogCapacity = 25000;

// The three logs, newest entry first. They live for the whole run and are not saved; the editor
// window's load empties the simulation and editor logs, the main window's commands clear them.
inline std::string globLogSimul;
inline std::string globLogEdit;
inline std::string globLogMisc;

// Restores the start state of the message service: empty logs.
void resetMessageService();

// Writes a message to the pane (newest on top), to the log named by logWord ("Simul", "Edit" or
// "Misc", any case; anything else: no log) and, when alert is -1 and "Message Alert" is checked,
// to the alert box for one hold-timer tick. code: "Message=305:" + step, or empty.
void GMsgBoxText(const std::string& english, const std::string& serbian, std::int16_t kind,
                 const std::string& logWord, std::int16_t alert, const std::string& code);

// A modal box with the text of the current language; the answer is not returned.
void GMsgBox(const std::string& english, const std::string& serbian, int buttonsAndIcon,
             const std::string& title);

// The text of the current language ("SRP": the Serbian one, else the English one).
std::string GPoruka(const std::string& english, const std::string& serbian);

}  // namespace kel
