// The labels on the canvas besides the object pictures: signal-name labels (lblSigName) and
// signal-state labels (lblSigState), which carry the LineConn index of their segment, and free
// labels (lblGP), which carry the IDXlblGP of their record. A press in "NewObject", "MoveObject"
// or "MoveSignal" starts a label drag (a name or state label shows its zone around the segment);
// the drop snaps the label to a 22-twip grid, keeps it inside its zone or the canvas margin and
// stores its place in the records. The handlers hand a press and a drop over to the current
// mode's row (editor/mode_steps.h), which calls the drag steps here. A double-click on a state
// label switches the signal's state labels between binary and hexadecimal.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace kel {

// The three kinds of canvas label.
enum class CanvasLabel : int { Name, State, Free };

// The grid of dropped labels: half the object grid step, rounded half to even (22 twips).
std::int32_t labelGridStep();

// Presses: clear what earlier presses left, analyse the press, and (not while an object drag is
// pending) hand over to the current mode's row.
void lblGP_MouseDown(int index, int button, int shift, platform::Twips x, platform::Twips y);
void lblSigName_MouseDown(int index, int button, int shift, platform::Twips x, platform::Twips y);
void lblSigState_MouseDown(int index, int button, int shift, platform::Twips x, platform::Twips y);
// Moves: the pointer's canvas position in the navigation pane's read-out.
void lblGP_MouseMove(int index, int button, int shift, platform::Twips x, platform::Twips y);
void lblSigName_MouseMove(int index, int button, int shift, platform::Twips x, platform::Twips y);
void lblSigState_MouseMove(int index, int button, int shift, platform::Twips x, platform::Twips y);
// Clicks: the default pointer back after a pop-up menu.
void lblGP_Click(int index);
void lblSigName_Click(int index);
void lblSigState_Click(int index);
// Drops on a label (X, Y relative to it): what the current mode's row does with them.
void lblGP_DragDrop(int index, platform::Control& source, platform::Twips x, platform::Twips y);
void lblSigName_DragDrop(int index, platform::Control& source, platform::Twips x,
                         platform::Twips y);
void lblSigState_DragDrop(int index, platform::Control& source, platform::Twips x,
                          platform::Twips y);
// Double-click on a state label: the signal's state labels on the screen change form, binary to
// hexadecimal and back.
void lblSigState_DblClick(int index);

// Steps the modes' label steps share.
// A press on label `index` of `kind`: with any button but the right one the label's drag starts.
void startLabelDrag(CanvasLabel kind, int index, int button, platform::Twips x, platform::Twips y);
// A drop on label `index` of `kind` (X, Y relative to it): a dragged object lands as if dropped
// on its own picture; a dragged label dropped on itself makes a short move; on another label of
// its kind it stays and its drag ends.
void dropOnCanvasLabel(CanvasLabel kind, int index, platform::Control& source, platform::Twips x,
                       platform::Twips y);
// The drop of a dragged label on the canvas (X, Y relative to picHW): snapped, bounded, stored.
void labelDropOnCanvas(platform::Twips x, platform::Twips y);

}  // namespace kel
