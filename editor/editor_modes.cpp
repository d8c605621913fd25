// The editor modes of editor/editor_modes.h.
#include "editor/editor_modes.h"

#include <array>
#include <utility>

#include "commands/command_links.h"
#include "editor/frm_ge.h"
#include "render/selection_frames.h"

namespace kel {

namespace {

constexpr std::array<std::pair<std::int16_t, const char*>, 9> kModes{
    {{kModeSelect, "Select"},
     {kModeChangeScreen, "ChangeScreen"},
     {kModeMoveObject, "MoveObject"},
     {kModeResizeModule, "ResizeModule"},
     {kModeNewObject, "NewObject"},
     {kModeDeleteObject, "DeleteObject"},
     {kModeNewSignal, "NewSignal"},
     {kModeMoveSignal, "MoveSignal"},
     {kModeDeleteSignal, "DeleteSignal"}}};

}  // namespace

std::string EditorModeWord(std::int16_t number) {
  for (const auto& [mode, word] : kModes)
    if (mode == number) return word;
  return "-";
}

std::int16_t EditorModeNumber(const std::string& word) {
  for (const auto& [mode, modeWord] : kModes)
    if (word == modeWord) return mode;
  return 0;
}

void Taster_GraphEditor_optEditorMode_Click(std::int16_t number) {
  FrmGE& ge = frmGE.get();
  if (number != kModeSelect) ge.shpGrpObjSelect.setVisible(false);
  ge.shpCircle.setVisible(false);
  globEditorMode = EditorModeWord(number);
  // Switching to "NewSignal" keeps a signal being drawn; any other mode abandons it.
  if (number != kModeNewSignal) NewSignal_Main_CancelNewSignal(-1);
  ge.lblToolbar[0].setCaption(globEditorMode);
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", false);
}

void Taster_GraphEditor_mnu_PM_Canvas_EditMode(const std::string& word) {
  FrmGE& ge = frmGE.get();
  const std::int16_t number = EditorModeNumber(word);
  if (ge.optEditorMode.loaded(number)) ge.optEditorMode[number].setValue(true);
  Taster_GraphEditor_optEditorMode_Click(number);
  PressEditorModeButton(ge, number);
}

void PressEditorModeButton(FrmGE& ge, int button) {
  for (int index = 1; index <= ge.toolEditorMode.buttonCount(); ++index)
    ge.toolEditorMode.setButtonValue(index, index == button ? 1 : 0);
  ge.toolEditorMode.refresh();
}

void ResetSimulationTimeBoxes(FrmGE& ge, bool keepGoToBox) {
  if (!keepGoToBox) ge.txtSimul[0].setVisible(false);
  ge.txtSimul[1].setText("");
  ge.txtSimul[0].setForeColor(platform::rgb(0, 0, 0));
}

void EditorModeToolbarClick(FrmGE& ge, int button) {
  ResetSimulationTimeBoxes(ge);
  PressEditorModeButton(ge, button);
  // A change of option applies the mode through its click; the mode is applied once more here,
  // which leaves the same state.
  if (ge.optEditorMode.loaded(button)) ge.optEditorMode[button].setValue(true);
  Taster_GraphEditor_optEditorMode_Click(static_cast<std::int16_t>(button));
}

}  // namespace kel
