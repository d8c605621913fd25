// The Connecting SubModule dialog (modules/bus_connecting.h).
#include "modules/bus_connecting.h"

#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_pickers.h"
#include "modules/module_connecting.h"
#include "modules/module_connection_apply.h"
#include "signals/new_signal_record.h"
#include "signals/non_port_connecting.h"
#include "signals/width_propagation.h"

namespace kel {
namespace {

constexpr char kMode[] = "ConnBus2SubModule";
constexpr char kCaption[] = " Connecting SubModule Dialog Box";
constexpr char kOutBus2Bus[] = "OutBus2Bus";
constexpr char kInBus2Sig[] = "InBus2Sig";

// The signal of the selected segment (the one the new line's end was placed on); 0 none.
std::int32_t selectedSegmentSignal() {
  // With an empty selection row 1 holds nothing current, so the count is tested before the row is
  // read. Further selected segments are not looked at.
  if (Tp_SelLineScr_cur < 1) return 0;
  const std::int32_t line = std::as_const(Tp_SelLineScr)[1].Line;
  return T_Line.inRange(line) ? std::as_const(T_Line)[line].ID_T_Sig : 0;
}

}  // namespace

void Taster_ConnectingBusAndSubModule() {
  guarded("Taster_ConnectingBusAndSubModule", [&] {
    // The segment hit by the new line's end on the BUS.
    std::int32_t segmentSignal = 0;
    // The source end of the new line is asked first, then the destination end, then the selected
    // segment; each later one is asked only while no signal above 0 was found.
    if (gHitLineRowSource > 0 && gOnLineSource == -1) segmentSignal = gEndSigSource;
    if (segmentSignal <= 0 && gHitLineRowDestination > 0 && gOnLineDestination == -1)
      segmentSignal = gEndSigDestination;
    if (segmentSignal <= 0) segmentSignal = selectedSegmentSignal();
    const bool selected = segmentSignal > 0 && T_Signal.isLive(segmentSignal);
    // A signal that is no longer live counts as none found, and the BUS of an earlier opening then
    // stays in place.
    if (selected) globConnBusSignal = segmentSignal;
    globDialogMode = kMode;
    // With no option chosen yet the OK finds neither of the two names and ends without opening the
    // manager.
    globOutBus2Bus.clear();
    FrmDialog& window = frmDialog.get();
    window.setCaption(kCaption);
    ShowDialogWindow();
    std::string frameCaption = std::string(" ") + window.caption();
    if (selected)
      frameCaption += " (bus='" + std::as_const(T_Signal)[globConnBusSignal].SNaziv + "')";
    window.frmConnSubModule.setCaption(frameCaption);
    NewSignal_AzurDebljinaLinijeINazivSignala(globConnBusSignal, -1);
    window.frmConnSubModule.move(120, 120);
    window.frmConnSubModule.setVisible(true);
  });
}

void optConnSubModule_Click(std::int16_t index) {
  guarded("optConnSubModule_Click[frmDialog]",
          [&] { globOutBus2Bus = index == 0 ? kOutBus2Bus : kInBus2Sig; });
}

void OKButton_ConnBus2SubModule() {
  guarded("OKButton_ConnBus2SubModule[frmDialog]", [&] {
    dlgConnBusApplied = -1;
    // Closed before the BUS is checked, so the dialog also goes away when neither end of the line
    // has a live BUS.
    CloseDialogWindow();
    // The OK goes by the line's own ends and not by globConnBusSignal: with source 0 and
    // destination 12 the BUS is signal 12.
    std::int32_t bus = gEndSigSource >= 1 ? gEndSigSource : gEndSigDestination;
    if (bus < 1 || !T_Signal.isLive(bus)) return;
    NewSignal_AzurNazivSignala(bus);
    // The globNPC values and the two point signals are passed to the manager as globals, so they
    // are all set before either call that opens it.
    globNPCBits = std::as_const(T_Signal)[bus].Bitova;
    globNPCEndSignal = bus;
    // The inner BUS offered must not be linked to this BUS already.
    globFirstPointSigIDX = bus;
    globSecondPointSigIDX = -1;
    if (globOutBus2Bus == kInBus2Sig) {
      globNPCKind = "1In";
      Taster_Open_NonPortModuleConnectingManager(1, static_cast<std::int16_t>(globNPCBusModule),
                                                 -999, "In", 0, 0);
    } else if (globOutBus2Bus == kOutBus2Bus) {
      globNPCKind = "1Out";
      Taster_Open_NonPortModuleConnectingManager(1, static_cast<std::int16_t>(globNPCBusModule),
                                                 -999, "Out", 0, 0);
      // A failed opening reports -1; the choice is dropped so that it does not stay behind without
      // a manager.
      if (globNPCOpenFailed == -1) globOutBus2Bus.clear();
    }
  });
}

void resetBusConnecting() { globConnBusSignal = 0; }

}  // namespace kel
