// The opener of the Expand Connectors dialog (dialog/expand_width_dialog.h).
#include "dialog/expand_width_dialog.h"

#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"

namespace kel {
namespace {

// Opens the width dialog for the object behind the selected picture. The opener goes from picture
// to screen object to T_Object record, writes the mode word, loads and shows the window, then
// fills the label and list from the current width. globExpandObjIDX keeps the chosen object after
// the call returns.
constexpr std::int32_t kMemoryWordBits = 16;

// The widths offered, in list order.
std::vector<std::int32_t> offeredWidths(const ObjectRecord& o, std::int32_t current) {
  std::vector<std::int32_t> widths;
  if (o.ID_T_TObj == kTypeMemory) {
    if (current == kMemoryWordBits) {
      widths = {8, 4, 2, 1};
    } else if (current > 0) {
      // A current width of 0 leaves the list empty, so the opener checks the count before
      // selecting.
      widths = {current};
    }
    return widths;
  }
  for (std::int32_t bits = 32; bits >= 1; --bits) widths.push_back(bits);
  return widths;
}

}  // namespace

std::int32_t ExpandConn_CurrentWidth(std::int32_t object) {
  const ObjectRecord& o = std::as_const(T_Object)[object];
  if (o.ExpandConn > 0) return o.ExpandConn;
  const TypeObjRecord& type = std::as_const(T_TypeObj)[o.ID_T_TObj];
  // A first row of 0 ends the loop at once, and the result is 0.
  for (std::int32_t row = type.ID_T_Connexion_od; row >= 1 && row <= type.ID_T_Connexion_do; ++row)
    if (std::as_const(T_Connexion)[row].Tip == 1) return std::as_const(T_Connexion)[row].SirSig;
  return 0;
}

void Taster_ExpandConn() {
  const auto onFailure = [&] { globExpandDialogOpening = 0; };
  guarded("Taster_ExpandConn", "[1]", onFailure, [&] {
    const std::int16_t picture = globSelObjImageIDX;
    if (picture < 1 || !Tp_Image.isLive(picture)) return;
    // Stays -1 while the list is filled and selected; the last step and the failure handler both
    // return it to 0.
    globExpandDialogOpening = -1;
    globExpandObjIDX = std::as_const(Ti_ScrObj)[std::as_const(Tp_Image)[picture].ScrObj].ID_T_Obj;
    const ObjectRecord& o = std::as_const(T_Object)[globExpandObjIDX];
    // Must precede frmDialog.get(), whose load lays the window out by this word.
    globDialogMode = "ExpandConnectors";
    FrmDialog& window = frmDialog.get();
    window.setCaption(" Expand Connectors Dialog (obj='" + o.Naziv + "')");
    ShowDialogWindow();

    const std::int32_t current = ExpandConn_CurrentWidth(globExpandObjIDX);
    window.lblPom[9].setCaption(current > 0 ? std::to_string(current) : kNoSuchConnectors);
    platform::ComboBox& list = window.cmbExpandConn;
    list.clear();
    for (std::int32_t bits : offeredWidths(o, current)) {
      list.addItem(std::to_string(bits));
      list.setItemData(list.newIndex(), bits);
    }
    if (current >= 1 && current <= 32 && list.listCount() > 0) {
      // Fallback when the list lacks the current width: a memory at 16 stays on entry 0, width 8.
      // Another type at 8 bits moves on to entry 24 (32 - 8).
      list.setListIndex(0);
      for (int entry = 0; entry < list.listCount(); ++entry) {
        if (list.itemData(entry) != current) continue;
        list.setListIndex(entry);
        break;
      }
    }
    // Done after the filling, so a failure there leaves the editor window enabled.
    if (globProgramMode == "Edit") frmGE->setEnabled(false);
    globExpandDialogOpening = 0;
  });
}

}  // namespace kel
