// The Port Manager's OK (OKButton_PortManager, modules/port_manager.h): the two lists become the
// port fields of the signal records, the IN rows' values their test values (and those of the
// structures' port signals they feed), the symbol fields of the main module are stored, the
// hierarchy tree's main node and the property panel follow, and the window closes with the
// refresh its change snapshots call for.
#include <utility>

#include "core/errors.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "modules/port_manager.h"
#include "platform/controls.h"
#include "render/property_panel.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// Writes the rows of one list as ports of kind `tip`, numbered from 1 in list order.
void writePorts(const platform::ListBox& list, std::uint8_t tip) {
  for (int row = 0; row < list.listCount(); ++row) {
    const std::int32_t signal = list.itemData(row);
    if (!T_Signal.isLive(signal)) continue;
    const std::string& text = list.list(row);
    SignalRecord& record = T_Signal[signal];
    record.PortTip = tip;
    record.PortNaziv =
        std::to_string(row + 1) + "." + fn_PMStripped(fn_PMRowPortName(text), kPortNameRefused);
    if (tip != 1) continue;
    const std::string value = fn_txtPMName_Stanje(text);
    const bool changed = value != record.Stanje;
    record.Stanje = value;
    if (!changed) continue;
    UndefPort2011_Identification(signal, 0);
    if (globUP2011_Found == -1 && T_Signal.isLive(globUP2011_OutSignal))
      T_Signal[globUP2011_OutSignal].Stanje = value;
  }
}

std::int16_t selectedOption(const platform::ControlArray<platform::OptionButton>& options) {
  for (int option = 0; option <= 2; ++option)
    if (options[option].value()) return static_cast<std::int16_t>(option);
  return 0;
}

}  // namespace

void OKButton_PortManager() {
  guarded("OKButton_PortManager[frmDialog]", [&] {
    FrmDialog& w = frmDialog.get();
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const std::uint8_t tip = std::as_const(T_Signal)[s].PortTip;
      if (tip != 1 && tip != 2) continue;
      T_Signal[s].PortNaziv.clear();
      T_Signal[s].PortTip = 0;
    }
    writePorts(w.lstPMList[0], 1);
    writePorts(w.lstPMList[1], 2);

    platform::TextBox& titleField = w.txtPMName[4];
    if (trimBlanks(fn_PMStripped(titleField.text(), kTitleRefused)).empty())
      titleField.setText(PMTitleAtOpening);
    ModuleRecord& main = T_Module[1];
    main.SymbolTitle = trimBlanks(fn_PMStripped(titleField.text(), kTitleRefused));

    std::string treeText = fn_HierarchyTreeView(1);
    if (treeText.empty()) treeText = "---";
    if (treeText != PMTitleAtOpening) {
      platform::TreeView& tree = frmGE->treeLHHier;
      if (tree.exists("r1")) {
        tree.setText("r1", "....(Main)...." + treeText);
        tree.setSorted(true);
      }
    }

    main.lblObjectInd = selectedOption(w.optPMTitle);
    main.OpenMode = selectedOption(w.optPMopen);
    main.ScaleWidth = fn_PMScale(w.txtPMName[5].text());

    Properties_SelectDataAndFillForm("");
    w.setMousePointer(platform::kPointerDefault);
    windowServices().pointer.normal();

    globOKButton_RaditiPripremu = DlgSnapshots_ComparePorts() ? -1 : 0;
    CloseDialogWindow();
  });
}

}  // namespace kel
