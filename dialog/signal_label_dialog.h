// The signal label dialog ("NewLabelSignalName", "NewLabelSignalState"): the frame frmNewLSN walks
// the selected signal's segments on the shown screen one at a time, the marked one framed on the
// canvas. Its options "Create"/"Delete" (optLS_Click), "Next" and the action (cmdLab_Click) and
// the two candidate searches live here; the record changes of the action are the label
// commands' (dialog/signal_label_commands.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The candidate searches over Tp_SelLineScr for name labels and for state labels. Word "NEW"
// (a segment without the label) or "DELETE" (one with it), in any letter case; another word
// gives 0 and changes nothing. Moves the kind's candidate row (editor/popup_menus.h) to the next
// qualifying row after it, wrapping, and returns that row; with no other row it returns the
// candidate when it still qualifies, else 0. Disables "Next" when no other row qualifies and the
// action when the marked segment does not qualify either; never enables a button.
std::int32_t Izracunavanje_g_NewDelete_Label_SelLineScr_IDX(const std::string& word);
std::int32_t Izracunavanje_g_NewDelete_LabelLSS_SelLineScr_IDX(const std::string& word);

// Marks Tp_LineScr row `screenRow` as the dialog's segment: globLabel_LineScrIDX and
// globLabel_LineConnIDX, and the frame around the segment sized from its name label.
void MarkSignalLabelSegment(std::int32_t screenRow);

}  // namespace kel
