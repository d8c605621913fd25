// The Signal Properties command: the dialog window in the mode "SignalProperties" for the selected
// signal, filled with its name, description, kind, module texts and part list, with the name of a
// signal that is not its own locked and the width of a signal that others depend on protected.
// The opening state below is what the mode's OK and the part buttons compare against. The signal
// pop-up's "Properties..." and the in-place name editing run the command.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace kel {

// The opening state, written by Taster_mnu_PM_Signal_Properties.
// "Signal" (no part list) or "PartClone_Signal" (the part list and pickers shown).
inline std::string globSigPropVariant;
// -1 the width may change; else the signal's width, which must stay.
inline std::int16_t globSigPropWidthLock = -1;
// Total lines and number of the listed parts; rows of the part list after opening.
inline std::int32_t globSigPropPartsWidth = 0;
inline std::int32_t globSigPropPartsCount = 0;
inline std::int16_t globSigPropListCount = 0;
// Why name and description are locked: 1 an implicit clone or the output of an undefined IN-port
// structure, 2 an internal BUS. Never reset by an opening: it means something only while the name
// box is locked.
inline std::int16_t globSigPropKindLock = 0;
// The module found by the last Taster_mnu_PM_Signal_Properties_SignalModuleName; -1 none.
inline std::int32_t globSigPropModuleIDX = -1;
// The selected segment (counted from 1) that receives a new state label when OK widens a signal.
inline std::int32_t globNewLabelLSS_SelLineScrIDX = 0;
// -1 while the OK gives the signal a state label through the label dialog in this same window:
// the label dialog's OK then leaves the window open for the rest of this OK.
inline std::int16_t globSigPropLabelStep = 0;


// The module text of `signal` (its source object's module, else the screen of its first live
// line; "-" when neither) and globSigPropModuleIDX set to that module (-1 none).
std::string Taster_mnu_PM_Signal_Properties_SignalModuleName(std::int32_t signal);

// Appends row `row` of the part list lstPCList(0): "  1.   7 -   0    D  (id=12),   " + the
// module text of `signal`; the row's item data is the signal. Lines are counted from 0.
void Taster_mnu_PM_Signal_Properties_FormatList(std::int32_t row, std::int16_t from,
                                                std::int16_t to, std::int32_t signal);

// The first and last line (counted from 0) of a part-list row, read as the OK reads them: the
// number between the row's first "." and its first "-", and the number in the four characters
// after that "-"; `numbers` is false when either is no number.
struct PartRowLines {
  bool numbers = false;
  int first = 0;
  int last = 0;
};
PartRowLines fn_SignalManager_PartRowLines(const std::string& row);

// The OK of the mode (dialog/signal_properties_apply.cpp): every refusal that keeps the window
// open is checked first, and only then are the name, description, "Not Sign", spot ID and the
// composition or the expand view's width and value written, the canvas brought in step, every
// signal compared with its snapshot and the window closed.
void OKButton_SignalProperties();

// Helpers of the Signal Manager's files: the screen (and module) of the first live line of
// `signal` (-1 none); the colour of the newest line of the message pane (black while there is
// none); the two blanks before a row or line number below 10 in the part list.
std::int32_t SignalManager_FirstLineScreen(std::int32_t signal);
platform::Rgb SignalManager_NewestMessageColour();
std::string SignalManager_RowNumberPad(std::int32_t n);

// Start state of the values above.
void resetSignalPropertiesValues();

}  // namespace kel
