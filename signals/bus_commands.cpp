/*
 * Decides which bus items the menu offers and carries them out, finding the signal afresh from the
 * selected segment each time. The enable check gives one answer as its result and the other
 * through globExpandBUSMnuAble. The two commands test only that the signal is live and repeat none
 * of the check's conditions, so they count on the check having been run for the same selection.
 * The helpers behind it scan the link, line and signal tables and skip rows that are not live.
 */
#include "signals/bus_commands.h"

#include <string>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "signals/move_signal_press.h"
#include "signals/width_propagation.h"
#include "simulation/bus_links.h"
#include "simulation/run_control.h"
#include "simulation/signal_kind.h"

namespace kel {
namespace {

constexpr char kMakeNewBus[] = "mnu_PM_Signal_BUSManager";
constexpr char kExpandBus[] = "mnu_PM_Signal_ExpandBUS";
constexpr std::int32_t kWidestBus = 32;

void enableItem(const char* id, bool on) {
  // An id for which the main window has no item is passed over.
  if (platform::MenuItem* item = windowServices().mainWindow.menuItem(id, -1)) item->setEnabled(on);
}

// Whether object `object` is a sub-module.
bool isSubModule(std::int32_t object) {
  return T_Object.isLive(object) &&
         std::as_const(T_Object)[object].ID_T_TObj == static_cast<std::int16_t>(kTypeSubModule);
}

// 1: the bus is on an object connector.
bool onConnector(std::int32_t bus) {
  for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row)
    if (Ti_ObjSig.isLive(row) && std::as_const(Ti_ObjSig)[row].ID_T_Signal == bus) return true;
  return false;
}

// The live lines of the bus on the shown screen, each given to `f`.
template <class F>
bool anyShownLine(std::int32_t bus, F&& f) {
  for (std::int32_t row = 1; row <= T_Line.cur; ++row) {
    if (!T_Line.isLive(row)) continue;
    const LineRecord& line = std::as_const(T_Line)[row];
    // The scan ends at the first line that `f` accepts; lines of other signals or screens never
    // reach it.
    if (line.ID_T_Sig == bus && line.ID_T_Scr == Screen_ID_show && f(line)) return true;
  }
  return false;
}

// 2: a line of the bus on the shown screen starts or ends on a sub-module.
bool touchesSubModule(std::int32_t bus) {
  return anyShownLine(bus, [](const LineRecord& line) {
    // The OLV value is taken as an object index only when the Tip beside it is "O", so each end
    // tests its Tip first.
    return (line.Tip_od == "O" && isSubModule(line.OLV_od)) ||
           (line.Tip_do == "O" && isSubModule(line.OLV_do));
  });
}

// 3 to 5: a bus-connection line of the bus on the shown screen, or a link line either way.
bool linked(std::int32_t bus) {
  if (anyShownLine(bus, [](const LineRecord& line) { return line.ConnBUS > 0; })) return true;
  if (std::as_const(T_Signal)[bus].LinkLineIDX > 0) return true;
  for (std::int32_t sig = 1; sig <= T_Signal.cur; ++sig) {
    if (!T_Signal.isLive(sig)) continue;
    const std::int32_t link = std::as_const(T_Signal)[sig].LinkLineIDX;
    if (link > 0 && T_Line.isLive(link) && std::as_const(T_Line)[link].ID_T_Sig == bus) return true;
  }
  return false;
}

}  // namespace

std::int32_t BusCommandSignal() {
  const std::int32_t row = globSelLineScrIDX;
  if (!Tp_LineScr.isLive(row)) return 0;
  const std::int32_t lineIdx = std::as_const(Tp_LineScr)[row].Line;
  if (!T_Line.isLive(lineIdx)) return 0;
  const LineRecord& line = std::as_const(T_Line)[lineIdx];
  // A line with ConnBUS 9 and signal 4 gives 9; with ConnBUS 0 it gives 4.
  return line.ConnBUS >= 1 ? line.ConnBUS : line.ID_T_Sig;
}

std::int16_t Taster_mnu_PM_Signal_BUSManager_MnuAble() {
  return guarded("Taster_mnu_PM_Signal_BUSManager_MnuAble", [&]() -> std::int16_t {
    // Cleared first, so every early return below leaves "Expand BUS..." off.
    globExpandBUSMnuAble = 0;
    const std::int32_t bus = BusCommandSignal();
    if (bus < 1 || bus > T_Signal.cur || !T_Signal.isLive(bus)) return 0;
    const SignalRecord& record = std::as_const(T_Signal)[bus];
    if (fn_SigProp_TipSig(bus) != "Undef" || record.PortTip != 0) return 0;
    // A signal that is not yet a bus can become one but has no bus to expand; from here on the
    // signal is a bus and the result is 0.
    if (record.TipSignala != -1) return -1;
    // Conditions 1 and 2 first: the others need not be looked at when either fails.
    if (onConnector(bus) || touchesSubModule(bus)) return 0;
    if (!linked(bus)) globExpandBUSMnuAble = -1;
    return 0;
  });
}

void Taster_mnu_PM_Signal_BUSManager_Promocija() {
  guarded("Taster_mnu_PM_Signal_BUSManager_Promocija", [&] {
    const std::int32_t bus = BusCommandSignal();
    if (!T_Signal.isLive(bus)) return;
    SignalRecord& record = T_Signal[bus];
    record.TipSignala = -1;
    const std::string name = "BUS-" + std::to_string(bus);
    globSigNameChanged = -1;
    record.SNaziv = name;
    record.Naziv = name;
    GMsgBoxText("Signal with IDX=" + std::to_string(bus) + " is BUS with name '" + name + "'.",
                "Signal sa IDX=" + std::to_string(bus) + " je BUS sa imenom '" + name + "'.", 64,
                "Edit", -1, "Message=625:0.1");
    // The record must hold the new name by now, since the labels are renewed from the signal's
    // index alone.
    NewSignal_AzurNazivSignala(bus);
    enableItem(kMakeNewBus, false);
    enableItem(kExpandBus, false);
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  });
}

void Taster_mnu_PM_Signal_ExpandBUS() {
  // Should a step fail after the flag is raised, this lowers it again, so the dialog is not left
  // marked as opening.
  const auto onFailure = [&] { globExpandDialogOpening = 0; };
  guarded("Taster_mnu_PM_Signal_ExpandBUS", "[1]", onFailure, [&] {
    const std::int32_t bus = BusCommandSignal();
    if (!T_Signal.isLive(bus)) return;
    // Stays raised while the list is filled and its entry selected, so those changes can be told
    // from a choice by the user.
    globExpandDialogOpening = -1;
    globExpandBusSigIDX = bus;
    globDialogMode = "ExpandBUS";
    FrmDialog& window = frmDialog.get();
    const SignalRecord& record = std::as_const(T_Signal)[bus];
    window.setCaption(" Expand Bus Dialog (bus='" + record.SNaziv + "')");
    ShowDialogWindow();
    window.lblPom[9].setCaption(std::to_string(record.Bitova));
    platform::ComboBox& widths = window.cmbExpandConn;
    widths.clear();
    for (std::int32_t bits = kWidestBus; bits >= 1; --bits) {
      widths.addItem(std::to_string(bits));
      widths.setItemData(widths.newIndex(), bits);
    }
    if (record.Bitova >= 1 && record.Bitova <= kWidestBus) {
      widths.setListIndex(0);
      // The list runs downwards from 32, so a width's place is 32 less the width: 32 is at 0, 8 at
      // 24 and 1 at 31. A width outside 1 to 32 has no entry and selects nothing.
      widths.setListIndex(kWidestBus - record.Bitova);
    }
    if (FrmGE* editor = frmGE.ifLoaded()) editor->setEnabled(false);
    globExpandDialogOpening = 0;
  });
}

void resetBusCommandValues() { globExpandBUSMnuAble = 0; }

}  // namespace kel
