// The editor keys, the focus flag and the status reset of editor/keyboard.h.
#include "editor/keyboard.h"

#include <algorithm>
#include <initializer_list>

#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "editor/navigation_pane.h"
#include "platform/rounding.h"
#include "platform/types.h"

namespace kel {
namespace {

// Writes -1 or 0; EditorKeysResting compares with exactly -1, so another nonzero value would not
// rest the keys.
void setFocusFlag(FrmGE& ge, bool inPane) { ge.focusInPane = inPane ? -1 : 0; }

// A control of the focus-flag table: its focus sets the flag, its loss clears it.
void flagsFocus(FrmGE& ge, platform::Control& control) {
  // The handlers hold `ge` by reference, so the window must outlive these connections.
  control.gotFocus.connect([&ge] { setFocusFlag(ge, true); });
  control.lostFocus.connect([&ge] { setFocusFlag(ge, false); });
}
// All elements share the one flag with the single controls. It is a value, not a count: moving
// between two flagged controls leaves it set only if the loss is reported before the gain.
void flagsFocus(FrmGE& ge, platform::ControlArrayBase& array) {
  array.gotFocus.connect([&ge](int) { setFocusFlag(ge, true); });
  array.lostFocus.connect([&ge](int) { setFocusFlag(ge, false); });
}

}  // namespace

void resetsStatus(platform::Control& control) {
  control.mouseMove.connect(
      [](int, int, platform::Twips, platform::Twips) { Sub_lblPozicija00(); });
}
void resetsStatus(platform::ControlArrayBase& array) {
  array.mouseMove.connect(
      [](int, int, int, platform::Twips, platform::Twips) { Sub_lblPozicija00(); });
}

int ArrowScrollValue(int value, int max, int direction) {
  // Dividing by 10.0 keeps the fraction until the sum is rounded: with max 25, 0 goes up to 2
  // (from 2.5) and 5 to 8 (from 7.5).
  const int moved = roundHalfEven(value + direction * (max / 10.0));
  // Only the end being approached is checked, so `value` must already lie within the range: with
  // max 100, 95 up gives 100 and 5 down gives 0.
  return direction > 0 ? std::min(max, moved) : std::max(0, moved);
}

bool EditorKeysResting(const FrmGE& ge) {
  if (ge.txtEditLabel.visible() || ge.TextMsgSimul.visible()) return true;
  // One visible box is enough, whichever element it is.
  for (int box : ge.Text1.indexes())
    if (ge.Text1.element(box).visible()) return true;
  return ge.focusInPane == -1;
}

void connectKeyboardAndFocus(FrmGE& ge) {
  ge.gotFocus.connect(Form_GotFocus);

  flagsFocus(ge, ge.cmbMPProp);
  flagsFocus(ge, ge.picMPPropCanvas);
  flagsFocus(ge, ge.picMPSubProp);
  flagsFocus(ge, ge.txtMPProp);
  flagsFocus(ge, ge.scrMPPropV);
  flagsFocus(ge, ge.txtMessages);
  for (platform::TextBox* log : {&ge.txtLogSimul, &ge.txtLogEdit, &ge.txtLogMisc})
    flagsFocus(ge, *log);

  resetsStatus(ge);
  resetsStatus(ge.frmToolbars);
  resetsStatus(ge.toolEditorMode);
  for (platform::Control* pane : std::initializer_list<platform::Control*>{
           &ge.frmLibHier, &ge.tabLibHier, &ge.treeLHLibList, &ge.treeLHHier, &ge.picLHLibList,
           &ge.frmNavigation, &ge.frmMessages, &ge.frmMsgProp, &ge.picMPPropCanvas,
           &ge.picMPSubProp})
    resetsStatus(*pane);
  // Arrays need their own list because their mouseMove also passes the element index.
  for (platform::ControlArrayBase* panes : std::initializer_list<platform::ControlArrayBase*>{
           &ge.picCanvas, &ge.tabControl, &ge.frmSimulation, &ge.txtMPProp, &ge.lblMPProp})
    resetsStatus(*panes);
  // This bar resets the read-out on taking the focus, not on pointer movement.
  ge.scrLHLibListV.gotFocus.connect([] { Sub_lblPozicija00(); });
}

void Form_GotFocus() { windowServices().pointer.normal(); }

}  // namespace kel
