// The property panel of the editor window ("Properties" tab): the stored fields of the current
// module, the shown screen, the selected signal or the selected object as rows of a caption and a
// locked value box, chosen by the selector cmbMPProp. Refilled after every selection, every
// change of the selector and every command or simulation step that may change what it shows.
#pragma once

#include <cstdint>
#include <string>

#include "simulation/signal_kind.h"  // fn_SigProp_TipSig, shown among the signal rows

namespace kel {

// The number of rows of the kind shown last (13 module, 9 screen, 24 signal, 7 sub-module, 15
// object); a fill that shows nothing keeps it.
inline std::int16_t globPropRowCount = 0;

// Loads the 24 caption labels and value boxes (hidden) into the row area picMPSubProp; does
// nothing when they are loaded already. The window's load calls it before it fills the selector.
void Properties_CreateForm();

// Fills the rows for the selector's entry: "Module", "Screen", or "Objects, Signals,..." (the
// signal T_Signal_ID_LastSelect when `word` is "SignalProperties", else the selected object, or
// the object selected last when no picture is). Sizes the row area and its scroll bar; a refill
// of the kind shown last keeps the scroll position.
void Properties_SelectDataAndFillForm(const std::string& word);

// The start state of the panel's remembered values (the window's rows are the window's).
void resetPropertyPanelValues();

}  // namespace kel
