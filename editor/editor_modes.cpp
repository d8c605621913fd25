// The editor modes of editor/editor_modes.h.
#include "editor/editor_modes.h"

#include "editor/canvas_labels.h"
#include "editor/canvas_mouse.h"
#include "editor/frm_ge.h"
#include "editor/frm_ge_pictures.h"
#include "editor/mode_steps.h"
#include "platform/types.h"
#include "render/selection_frames.h"
#include "signals/new_signal_mode.h"

namespace kel {

namespace {

// clang-format off
constexpr EditorModeRow kModes[] = {
    // mode                      word            offered picture               tool tip                      option caption                key               menu item                                 menu caption
    //   canvas: press, move, release, double-click, drop
    //   picture: press, move, release, click, double-click, drop
    //   label: press, drop
    {EditorMode::Select,       "Select",       true,  kPicModeSelect,       "Select",                     "Select",                     0,                "mnu_PM_Canvas_EditMode_Select",       "Select",
     {selectCanvasPress, nullptr, nullptr, nullptr, nullptr},
     {},
     {}},
    {EditorMode::ChangeScreen, "ChangeScreen", true,  kPicModeChangeScreen, "Change Screen",              "ChangeScreen",               platform::kKeyF3, "mnu_PM_Canvas_EditMode_ChangeScreen", "Change Screen",
     {nullptr, nullptr, nullptr, changeScreenCanvasDoubleClick, nullptr},
     {nullptr, nullptr, nullptr, nullptr, changeScreenObjectDoubleClick, nullptr},
     {}},
    {EditorMode::MoveObject,   "MoveObject",   true,  kPicModeMoveObject,   "Move Object, Resize Module", "Move Object",                platform::kKeyF4, "mnu_PM_Canvas_EditMode_MoveObject",   "Move Object",
     {selectCanvasPress, nullptr, nullptr, nullptr, moveObjectCanvasDrop},
     {moveObjectPress, moveObjectPictureMove, nullptr, nullptr, nullptr, moveObjectPictureDrop},
     {startLabelDrag, dropOnCanvasLabel}},
    {EditorMode::ResizeModule, "ResizeModule", true,  kPicModeResizeModule, "Resize Module",              "Resize Object",              0,                "mnu_PM_Canvas_EditMode_ResizeModule", "Resize Module",
     {selectCanvasPress, nullptr, nullptr, nullptr, nullptr},
     {resizeModuleObjectPress, resizeModuleObjectMove, resizeModuleObjectRelease, nullptr, nullptr, nullptr},
     {}},
    {EditorMode::NewObject,    "NewObject",    false, 0,                    "",                           "New Object**unvisible**",    0,                "mnu_PM_Canvas_EditMode_NewObject",    "New Object",
     {selectCanvasPress, nullptr, nullptr, nullptr, moveObjectCanvasDrop},
     {moveObjectPress, moveObjectPictureMove, nullptr, nullptr, nullptr, moveObjectPictureDrop},
     {startLabelDrag, dropOnCanvasLabel}},
    {EditorMode::DeleteObject, "DeleteObject", false, 0,                    "",                           "Delete Object**unvisible**", 0,                "mnu_PM_Canvas_EditMode_DeleteObject", "Delete Object",
     {},
     {deleteObjectPress, nullptr, nullptr, nullptr, nullptr, nullptr},
     {}},
    {EditorMode::NewSignal,    "NewSignal",    true,  kPicModeNewSignal,    "New Signal",                 "New Signal",                 platform::kKeyF5, "mnu_PM_Canvas_EditMode_NewSignal",    "New Signal",
     {newSignalCanvasPress, nullptr, nullptr, newSignalCanvasDoubleClick, nullptr},
     {newSignalObjectPress, nullptr, newSignalObjectRelease, newSignalObjectClick, newSignalObjectDoubleClick, nullptr},
     {}},
    {EditorMode::MoveSignal,   "MoveSignal",   true,  kPicModeMoveSignal,   "Move Signal",                "Move Signal",                platform::kKeyF6, "mnu_PM_Canvas_EditMode_MoveSignal",   "Move Signal",
     {moveSignalCanvasPress, moveSignalCanvasMove, moveSignalCanvasRelease, nullptr, moveSignalCanvasDrop},
     {},
     {startLabelDrag, moveSignalLabelDrop}},
    {EditorMode::DeleteSignal, "DeleteSignal", false, 0,                    "",                           "Delete Signal**unvisible**", 0,                "mnu_PM_Canvas_EditMode_DeleteSignal", "Delete Signal",
     {},
     {},
     {}},
};
// clang-format on

}  // namespace

// The span views a constexpr table of static storage, so it and the row pointers returned by the
// lookups below stay valid for the whole run. Callers can keep them and must not free them.
std::span<const EditorModeRow> editorModeTable() { return kModes; }

// Searches the rows in order and returns a pointer into the table. A mode without a row, such as
// EditorMode::None, gives nullptr, so callers must test the result.
const EditorModeRow* editorModeRow(EditorMode mode) {
  for (const EditorModeRow& row : kModes)
    if (row.mode == mode) return &row;
  return nullptr;
}

// The current mode is kept as a word in globEditorMode, and this finds its row by an exact match.
// The "-" that EditorModeWord yields for an unknown number matches no row and gives nullptr here.
const EditorModeRow* currentEditorModeRow() {
  for (const EditorModeRow& row : kModes)
    if (globEditorMode == row.word) return &row;
  return nullptr;
}

// Turns the stored word into the enum on each call, so nothing has to be kept in step with
// globEditorMode. With "MoveSignal" stored the result is EditorMode::MoveSignal; with "-" it is
// EditorMode::None.
EditorMode currentEditorMode() {
  const EditorModeRow* row = currentEditorModeRow();
  return row != nullptr ? row->mode : EditorMode::None;
}

bool editorModeIs(EditorMode mode) {
  // Without the second test, asking for None would be true whenever the stored word has no row.
  return currentEditorMode() == mode && mode != EditorMode::None;
}

bool editorModeIsOneOf(std::initializer_list<EditorMode> modes) {
  const EditorMode current = currentEditorMode();
  // Leaving early keeps a None in the list from matching. An empty list also gives false, through
  // the end of the loop.
  if (current == EditorMode::None) return false;
  for (const EditorMode mode : modes)
    if (mode == current) return true;
  return false;
}

// The number is cast without a range check, because a value that fits no row simply falls through
// to "-".
std::string EditorModeWord(std::int16_t number) {
  const EditorModeRow* row = editorModeRow(static_cast<EditorMode>(number));
  return row != nullptr ? row->word : "-";
}

// The reverse of EditorModeWord. An unknown word gives 0, which PressEditorModeButton matches to
// no button, since its buttons count from 1.
std::int16_t EditorModeNumber(const std::string& word) {
  for (const EditorModeRow& row : kModes)
    if (word == row.word) return static_cast<std::int16_t>(row.mode);
  return 0;
}

// Applies a mode to the shared state and the canvas, but leaves the option buttons and the toolbar
// to the callers. A number without a row still runs every step and stores "-", after which no mode
// counts as current.
void Taster_GraphEditor_optEditorMode_Click(std::int16_t number) {
  FrmGE& ge = frmGE.get();
  // The group selection frame stays only when the Select mode is chosen, even if it was already
  // active.
  if (number != kModeSelect) ge.shpGrpObjSelect.setVisible(false);
  ge.shpCircle.setVisible(false);
  // Stored before the cancel below, so that call already runs under the new mode's word.
  globEditorMode = EditorModeWord(number);
  // Switching to "NewSignal" keeps a signal being drawn; any other mode abandons it.
  if (number != kModeNewSignal) NewSignal_Main_CancelNewSignal(-1);
  ge.lblToolbar[0].setCaption(globEditorMode);
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", false);
}

void Taster_GraphEditor_mnu_PM_Canvas_EditMode(const std::string& word) {
  FrmGE& ge = frmGE.get();
  const std::int16_t number = EditorModeNumber(word);
  // An index without a loaded option is skipped; the direct call below still applies the mode.
  if (ge.optEditorMode.loaded(number)) ge.optEditorMode[number].setValue(true);
  // Needed also when the option was already set, as setting it again is no change and brings no
  // click.
  Taster_GraphEditor_optEditorMode_Click(number);
  PressEditorModeButton(ge, number);
}

// Makes the toolbar act as one exclusive group: the matching button gets 1 and the others 0. With
// button 3, indexes 1 and 2 and those from 4 up are released; a number outside the range releases
// them all.
void PressEditorModeButton(FrmGE& ge, int button) {
  for (int index = 1; index <= ge.toolEditorMode.buttonCount(); ++index)
    ge.toolEditorMode.setButtonValue(index, index == button ? 1 : 0);
  ge.toolEditorMode.refresh();
}

// Box 0 is hidden unless keepGoToBox is set, and its text is left alone either way. Its colour
// returns to black in both cases, so a kept box also loses any other colour.
void ResetSimulationTimeBoxes(FrmGE& ge, bool keepGoToBox) {
  if (!keepGoToBox) ge.txtSimul[0].setVisible(false);
  ge.txtSimul[1].setText("");
  ge.txtSimul[0].setForeColor(platform::rgb(0, 0, 0));
}

// The button index serves unchanged as option index and mode number, so the three numberings must
// stay aligned. Unlike the menu path, this one also resets the simulation time boxes.
void EditorModeToolbarClick(FrmGE& ge, int button) {
  ResetSimulationTimeBoxes(ge);
  PressEditorModeButton(ge, button);
  // A change of option applies the mode through its click; the mode is applied once more here,
  // which leaves the same state.
  if (ge.optEditorMode.loaded(button)) ge.optEditorMode[button].setValue(true);
  Taster_GraphEditor_optEditorMode_Click(static_cast<std::int16_t>(button));
}

}  // namespace kel
