// Signal deletion: the checks that decide whether a signal may be deleted (ports, implicit clones,
// clone masters, the BUS rules with their two questions), the deletion of a signal with all its
// lines, connector links, port occupations and implicit-clone ties, the release of what one line
// occupied at a sub-module, and the removal of one line from the shown screen. Also the Delete
// Signal command that wraps them. Called by the signal pop-up commands, Edit Undo, the line
// deletion (design/line_delete.h), the object deletion and the bus and module operations.
#pragma once

#include <cstdint>
#include <functional>

#include "core/records.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Verdict of the last check.

// -1: the signal may be deleted; 0: refused.
inline std::int16_t globSigDelOK = -1;
// What blocked: -1 port or implicit-clone refusal (and at the start of a check); the clone for
// the clone refusals; 0 the external-BUS refusal; the connected signal or internal BUS the user
// declined to let go.
inline std::int32_t globSigDelBlockIDX = -1;
// -1 when the user answered No to the "Delete Signal" question; the pop-up handler clears it
// before the command and reads it afterwards.
inline std::int16_t globDelSignalDeclined = 0;

// ---------------------------------------------------------------------------------------------
// The free connection-dot controls of the shown screen, last in first out: positions
// 1..shpConn_FreeCnt, top = shpConn_FreeIDX[shpConn_FreeCnt]. Filled by the deletions, taken by
// signal creation, emptied when the screen is cleared.
inline LazyArray<std::int16_t, 32769> shpConn_FreeIDX;
inline std::int32_t shpConn_FreeCnt = 0;
// Pushes a freed connection-dot index.
void shpConn_FreePush(std::int16_t index);

// ---------------------------------------------------------------------------------------------
// Checks.

// Rebuilds the back-links: Aux2 of a signal = the last signal (table order) that uses it as the
// master of an explicit clone or lists it as a part-clone source; Aux3 = the last implicit clone
// of it; 0 for none.
void BazaPodataka_Signal_Delete_Provere_MasterClnPCln_in_T_Sig_AuxLong2_3();

// Decides whether `signal` may be deleted; the verdict goes to globSigDelOK and
// globSigDelBlockIDX. silent -1: no message and no question; line: the chosen line (0 for none:
// no BUS rule applies); interactive -1: the BUS questions may be asked (while "Delete Signal
// Confirmation" is checked).
void BazaPodataka_Signal_Delete_Provere(std::int32_t signal, std::int16_t silent, std::int32_t line,
                                        std::int16_t interactive);

// ---------------------------------------------------------------------------------------------
// Deletion.

// Deletes `signal` with its lines (on every screen), connector links and port occupations; its
// implicit clones survive as ordinary signals. For a BUS the line decides: one of its own lines
// (or no line, below 1) deletes the whole BUS with every connected signal; a connection line
// deletes only the signal it connects. Nothing happens for a signal below 1 or not live.
void BazaPodataka_Signal_Delete(std::int32_t signal, std::int32_t line);

// Releases what `signal` occupied (mode 0), or what line `line` occupied at a NonPort sub-module
// (mode 1) or at a port of a Port Module (mode 2): port rows, non-port connection triples, and
// the clone state and saved names of the signal behind the connection.
void BazaPodataka_Signal_Delete_OslobadjanjePorta(std::int32_t signal, std::int32_t line,
                                                  std::int16_t mode);

// Removes `line` from the shown screen: its segment rows, their canvas controls, its state labels
// and its connection dots (pushed on the free stack). A line without rows changes nothing.
void BazaPodataka_Signal_Delete_DelTp_LineScr(std::int32_t line);

// True while a signal deletion of `signal` is running (a line deletion inside it does not start
// a second deletion of the same signal).
bool fn_SignalDeletionRunning(std::int32_t signal);

// ---------------------------------------------------------------------------------------------
// The Delete Signal command of the signal pop-up menu.

// Delete Signal: with ask -1 and "Delete Signal Confirmation" checked, asks "Delete Signal"
// first (No: globDelSignalDeclined -1 and the command ends without the clean-up); with check -1
// runs the checks (interactive when ask is not 0); when globSigDelOK is -1 deletes the signal,
// compacts the shown screen's segment table, brings the names and inversion marks of clones and
// structures up to date (with check -1; the object deletion, which calls it with (signal, -1, 0, 0)
// for many signals, does that once at its end) and sets globProjectChanged; ends with the
// line-command clean-up. line below 1: no line.
void Taster_mnu_PM_Signal_DeleteSignal(std::int32_t signal, std::int32_t line, std::int16_t ask,
                                       std::int16_t check);

// Start state of this group: empty dot stack, no deletion running.
void resetSignalDeleteValues();
// The verdicts of the last checks and question, also at New Project: -1/-1, not declined.
void resetSignalDeleteVerdicts();

}  // namespace kel
