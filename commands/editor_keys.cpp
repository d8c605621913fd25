// The editor keys that act (commands/editor_keys.h).
#include "commands/editor_keys.h"

#include "commands/command_table.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/keyboard.h"
#include "platform/types.h"
#include "signals/free_style_ends.h"

namespace kel {
namespace {

// The arrow keys: which navigation bar moves and which way.
struct ArrowKey {
  int keyCode;
  platform::ScrollBar FrmGE::*bar;
  int direction;
};
constexpr ArrowKey kArrowKeys[] = {{platform::kKeyDown, &FrmGE::scrNavV, 1},
                                   {platform::kKeyUp, &FrmGE::scrNavV, -1},
                                   {platform::kKeyRight, &FrmGE::scrNavH, 1},
                                   {platform::kKeyLeft, &FrmGE::scrNavH, -1}};

// The word the free-style line closing is told it came from.
constexpr char kFreeStyleCloseWord[] = "F9";

}  // namespace

std::vector<int> EditorKeyCodes() {
  std::vector<int> codes;
  for (const ArrowKey& arrow : kArrowKeys) codes.push_back(arrow.keyCode);
  codes.push_back(platform::kKeyF9);
  for (const CommandRow& row : commandTable())
    if (row.keyCode != 0) codes.push_back(row.keyCode);
  return codes;
}

void EditorKeyDown(FrmGE& ge, int keyCode, int) {
  if (EditorKeysResting(ge)) return;
  for (const ArrowKey& arrow : kArrowKeys) {
    if (arrow.keyCode != keyCode) continue;
    platform::ScrollBar& bar = ge.*arrow.bar;
    bar.setValue(ArrowScrollValue(bar.value(), bar.max(), arrow.direction));
    return;
  }
  if (keyCode == platform::kKeyF9) {
    NewSignal_Zatvaranje_FreeStyle_Linije_Signala(kFreeStyleCloseWord);
    return;
  }
  // F1 and the mode keys come with their menu items; a mode key rests in its own mode.
  const CommandRow* command = commandByKeyCode(keyCode);
  if (command == nullptr) return;
  if (editorModeIs(static_cast<EditorMode>(command->keyIdleInMode))) return;
  runCommand(command->id, command->index);
}

}  // namespace kel
