// Signal line deletion: the refusal to delete a signal's source line, and the deletion of one line
// with everything that hangs on it (the freed connector or sub-module port at its end, the free
// ends of lines that started on it, the hand-back of BUS connection lines, the escalation of a
// last line to a signal deletion). Also the Delete Line Of Signal command that wraps them. Called
// by the signal pop-up commands, Edit Undo and the signal deletion (design/signal_delete.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// -1: the line may be deleted; 0: refused (it is the signal's source line).
inline std::int16_t globLineDelOK = -1;
// -1 while the request in progress started as Delete Line Of Signal, 0 as Delete Signal; set by
// the pop-up command handlers.
inline std::int16_t globDelLineCmd = 0;
// 1 as the user asked; 2 once a line deletion has turned into a signal deletion.
inline std::int16_t globDelStage = 1;
// The link lookup of the last line deleted: the module of the linked signal and that signal (an
// internal BUS or an implicit clone the line links to); -1 none. Only the question's note reads
// them.
inline std::int32_t globLineLinkModule = -1;
inline std::int32_t globLineLinkSignal = -1;
// -1 when the user answered No to the "Delete Signal Line" question; the pop-up handler clears it
// before the command and reads it afterwards.
inline std::int16_t globDelLineDeclined = 0;

// Refuses (globLineDelOK 0, message 325 unless silent) a line that starts at an object.
void BazaPodataka_SignalLine_Delete_Provere(std::int32_t line, std::int16_t silent);

// Deletes one line. mode "DeleteSignalLine": the user's request (may turn into a signal
// deletion, frees the connector at its end, hands BUS connection lines back); mode
// "DeleteSignal": one step of a signal deletion.
void BazaPodataka_SignalLine_Delete(std::int32_t line, const std::string& mode);

// The link lookup: globLineLinkSignal := the first live signal whose LinkLineIDX is `line`,
// globLineLinkModule := the module of that signal's first live line (-1 each when none).
void Taster_mnu_PM_Signal_DeleteLineOfSignal_Link(std::int32_t line);

// Delete Line Of Signal: the link lookup; with ask -1 and "Delete Signal Confirmation" checked,
// the "Delete Signal Line" question, with a note when the line links an internal BUS or an
// implicit clone (No: globDelLineDeclined -1, the note to the Misc log as message 670, and the
// command ends without the clean-up); then the source-line check and, when it allows, the
// deletion, the compaction of the shown screen's segment table and globProjectChanged; ends with
// the line-command clean-up.
void Taster_mnu_PM_Signal_DeleteLineOfSignal(std::int32_t line, std::int16_t ask);

// Start state of this group.
inline void resetLineDeleteValues() {
  globDelLineCmd = 0;
  globDelStage = 1;
  globLineLinkModule = -1;
  globLineLinkSignal = -1;
}
// The verdicts of the last check and question, also at New Project: allowed, not declined.
inline void resetLineDeleteVerdicts() {
  globLineDelOK = -1;
  globDelLineDeclined = 0;
}

}  // namespace kel
