// A new line with an end on a sub-module: which of the module hierarchy's connecting dialogs
// completes it (the connecting manager, or the bus dialog for a BUS line), with what kind, width
// and signal, and the cases that cannot be connected, which take the line back. The connecting
// context left here (with globNPCKind of dialog/dialog_values.h) is read by those dialogs.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Width in bits that the inner signal must have; -1 any width.
inline std::int16_t globNPCBits = -1;
// Where the line's other end lies: "" an object connector, "L" an existing line, "V" a free point.
inline std::string globNPCEndKind;
// The existing signal the line brings to the sub-module (an end on a line).
inline std::int32_t globNPCEndSignal = 0;
// Own module of the sub-module to which a BUS line is connected (the bus dialog reads it).
inline std::int32_t globNPCBusModule = 0;

// The module hierarchy's dialog that completes the new line: the connecting manager with its
// number of sub-module ends (1 or 2), the own module of the first and of the second (-999 none),
// the side word ("In", "Out", "" for two ends) and the Port Module flags (-1/0) of the source and
// the destination end; or the bus dialog for the module globNPCBusModule; or none.
struct ConnectingDialog {
  enum Kind { None, Manager, Bus };
  Kind dialog = None;
  std::int16_t ends = 0;
  std::int32_t module1 = 0;
  std::int32_t module2 = 0;
  std::string side;
  std::int16_t portModule1 = 0;
  std::int16_t portModule2 = 0;
};

// Called at the end of a new line that was accepted and has an end on a sub-module (connector
// -999 in the New Signal record): sets globNPCKind, globNPCBits, globNPCEndKind and, for an end
// on a line, globNPCEndSignal, then opens the connecting manager or the bus dialog (the dialog
// window's openers, dialog/frm_dialog.h). Inconsistent ends and the cases that cannot be
// connected are refused with a "Message=510:" message and the line is taken back; nothing opens
// then.
void NewSignal_NonPortModuleConnecting();
// The same without the opening: the context set, a refusal given, and the dialog that is to open.
ConnectingDialog chooseConnectingDialog();

// Width of the first live connector link of `signal` in table order: the connector's declared
// width, or the object's expand value when the connector follows it and that is a width (as the
// simulation reads it); -1 when no connector is linked to the signal.
std::int16_t fn_NewSignal_NonPortModuleConnecting_SirinaUndefSig(std::int32_t signal);

// Start state of the connecting context (program start and tests).
void resetNonPortConnecting();

}  // namespace kel
