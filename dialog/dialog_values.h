// The values of the dialog window frmDialog that live beside it: the mode word and the off-screen
// word its openers write, the window's variables (they keep their values while the window is not
// loaded; each load resets only what its mode's layout names), and the globals of the width,
// module and connection dialogs that the window's OK, Cancel and closing read. The window, its
// openers and the apply procedures of the modes read and write them.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// ---------------------------------------------------------------------------------------------
// Written by the openers.

// The mode word: which frame the window shows, its size, place, caption and what OK runs.
inline std::string globDialogMode;
// "NoVisible": lay the window out off screen (a caller then drives the mode itself); "" else.
// OK and Cancel clear it.
inline std::string globNoVisible;
inline constexpr char kNoVisible[] = "NoVisible";

// -1 while the refresh that belongs to the closing has been done already (the take-back of a
// pending line, the connecting manager's apply): the unload then skips its own and clears it.
inline std::int16_t globDlgRefreshDone = 0;

// ---------------------------------------------------------------------------------------------
// The window's variables (truth values -1 / 0).

inline std::int16_t globOKButton_Click = 0;               // OK was pressed; cleared by the unload
inline std::int16_t globOKButton_RaditiPripremu = 0;      // the closing prepares the simulation
inline std::int16_t globCancelButton_Click = 0;           // Cancel was pressed; cleared by unload
inline std::int16_t globCancelButton_RaditiPripremu = 0;  // a change Cancel cannot take back
// 0 from the load until the window is activated; handlers that must not act while the opener
// fills the controls test it.
inline std::int16_t DialogActivated = 0;
// The module last picked in the Signal Manager's module picker; -999 none.
inline std::int32_t LastPCModuleIDX = -999;
// -1 once the connecting manager's OK accepted the connection; 0 when it refused it.
inline std::int16_t dlgNPCApplied = 0;
// -1 once the OK of the Connecting SubModule dialog ran (the connecting manager opened from it
// knows where it came from).
inline std::int16_t dlgConnBusApplied = 0;
// The most ports of one direction the Port Manager allows.
inline std::int16_t PortLimit = 100;
// The Port Manager's pending list action ("Remove IN Port", ...); "" none.
inline std::string PMAction;

// ---------------------------------------------------------------------------------------------
// The width dialogs ("ExpandConnectors", "ExpandBUS").

inline std::int32_t globExpandObjIDX = 0;     // the object whose connectors are widened
inline std::int32_t globExpandBusSigIDX = 0;  // the bus signal whose width changes
// -1 while the opener fills a width dialog (its selection of the current width arms nothing).
inline std::int16_t globExpandDialogOpening = 0;

// ---------------------------------------------------------------------------------------------
// The module and connection dialogs (their openers and applies set these).

inline std::int32_t globMMModuleIDX = 0;  // the module whose properties the dialog edits; 0 none
inline std::string globMMOldName;         // its trimmed name when the dialog opened
// The sub-module's symbol picture (imgObject element) on the shown screen; -999 for the module
// shown itself.
inline std::int32_t globMMImageIDX = 0;
inline std::string globMMOldTitle;       // its trimmed symbol title when the dialog opened
inline std::int32_t globMMOldTitleSpot = 0;  // lblObjectInd, ScaleWidth and OpenMode then
inline std::int32_t globMMOldScale = 0;
inline std::int32_t globMMOldOpenMode = 0;
// The characters a module's description, note and misc text take: the main module's, a
// sub-module's.
inline constexpr int kModuleTextLength = 1000;
inline constexpr int kSubModuleTextLength = 600;
// The pending connection of a new signal: "1In", "1Out", "2NonPort" or "".
inline std::string globNPCKind;
// -1 when the (first) sub-module end of the pending connection is a Port module: the connecting
// manager then runs on its own, off screen.
inline std::int16_t globNPCPortModule1 = 0;
// The bus connection context of the sub-module connecting dialogs: "OutBus2Bus", "InBus2Sig" or
// ""; Cancel and the unload empty it.
inline std::string globOutBus2Bus;

// Start state of every value of this file (program start and tests).
void resetDialogValues();

}  // namespace kel
