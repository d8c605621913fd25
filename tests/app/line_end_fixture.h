// Existing lines of every kind a new line may end on (undefined, driven, a BUS with its tap, module
// IN port signals) and the gates, tri-state and sub-module at its object ends, with a preset of
// the New Signal record that creates a new line between two such points as the New Signal mode
// does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/defragment.h"
#include "design/object_width.h"
#include "editor/frm_ge.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "simulation/run_control.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {

// The existing lines a point may lie on.
enum class On { None, U1, U2, D1, D2, Bus, Tap, Bus2, P1, P2 };
// What a point not on a line is.
enum class End { Free, AndOut, AndIn, TriOut, SpotIn, SpotOut };

struct PointSpec {
  On on = On::None;
  End end = End::Free;
};

// The slot data of one point.
struct SlotSpec {
  std::int16_t type = 0;
  std::int32_t object = 0;
  std::int16_t connector = 0;
  std::string direction;
};

// Every live record of the design tables, as text.
inline std::string liveRecords() {
  std::ostringstream out;
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& r = T_Signal[s];
    out << "S" << s << " " << r.SNaziv << "," << r.Naziv << "," << r.Bitova << "," << r.Stanje
        << "," << r.ID_T_Obj_od << "," << r.ID_T_Conn_od << "," << r.TipSignala << ","
        << int(r.PortTip) << "," << r.LinkLineIDX << "\n";
  }
  for (std::int32_t l = 1; l <= T_Line.cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    const LineRecord& r = T_Line[l];
    out << "L" << l << " " << r.Tip_od << r.Tip_do << "," << r.OLV_od << "," << r.OLV_do << ","
        << r.ID_T_Sig << "," << r.ConnBUS << "," << r.Putanja << "\n";
  }
  for (std::int32_t k = 1; k <= Ti_ObjSig.cur; ++k)
    if (Ti_ObjSig.isLive(k))
      out << "K" << k << " " << Ti_ObjSig[k].ID_T_Obj << "," << Ti_ObjSig[k].ID_T_Conn << ","
          << Ti_ObjSig[k].ID_T_Signal << "\n";
  for (std::int32_t o = 1; o <= T_Object.cur; ++o)
    if (T_Object.isLive(o))
      out << "O" << o << " " << T_Object[o].Naziv << "," << T_Object[o].ID_T_TObj << ","
          << T_Object[o].ExpandConn << "\n";
  for (std::int32_t s = 1; s <= T_LineSS.cur; ++s)
    if (T_LineSS.isLive(s))
      out << "SS" << s << " " << T_LineSS[s].ID_T_Line << "," << int(T_LineSS[s].LabSigTip) << "\n";
  return out.str();
}

// A log entry as the message service writes it: continuation lines indented, the code appended.
inline std::string logEntry(const std::string& text, const std::string& code) {
  std::string entry;
  for (char c : text) {
    entry += c;
    if (c == '\n') entry += "      ";
  }
  return entry + " (" + code + ")";
}

class LineEndScenario : public NewSignalScenario {
 protected:
  void SetUp() override {
    NewSignalScenario::SetUp();
    gate = objectOf(place("K-AND2", 1000, 1000));
    spare = objectOf(place("K-AND2", 1000, 2500));
    tri = objectOf(place("Sp-TriState", 1000, 4000));
    Taster_frmDialog_Object_ChangeExpandValue(tri, 8);
    // D1's driver: a tri-state of eight lines, so that its output is as wide as D1.
    const std::int32_t driver1 = objectOf(place("Sp-TriState", 1000, 5500));
    Taster_frmDialog_Object_ChangeExpandValue(driver1, 8);
    const std::int32_t driver2 = objectOf(place("K-AND2", 1000, 7000));
    ASSERT_TRUE(T_Module_Insert("SUB", 1, 1, 0, 0, "", 0, 0, ""));
    ASSERT_TRUE(T_Object_Insert("S1", 1, kTypeSubModule, 0, 0, "", "", "", T_Module.LastIDX, 0, 0,
                                "", "", 0));
    sub = T_Object.LastIDX;

    sig[On::U1] = signal("U1", 8);
    sig[On::U2] = signal("U2", 1);
    sig[On::D1] = driven("D1", 8, driver1);
    sig[On::D2] = driven("D2", 1, driver2);
    sig[On::Bus] = signal("BUS", 8);
    sig[On::Bus2] = signal("BUS2", 8);
    sig[On::P1] = signal("P1", 1);
    sig[On::P2] = signal("P2", 1);
    for (On b : {On::Bus, On::Bus2}) T_Signal[sig[b]].TipSignala = -1;
    for (On p : {On::P1, On::P2}) T_Signal[sig[p]].PortTip = 1;
    member = signal("K", 8);
    T_Signal[member].TipSignala = sig[On::Bus];
    sig[On::Tap] = sig[On::Bus];
    // One above the other, all within the part of the canvas the window shows.
    std::int32_t y = 2000;
    for (On on : {On::U1, On::U2, On::D1, On::D2, On::Bus, On::Tap, On::Bus2, On::P1, On::P2}) {
      lineY[on] = y;
      lineOf[on] = line(sig[on], "8000," + std::to_string(y) + ",6000,,", ",,6,",
                        on == On::Tap ? member : 0);
      y += 500;
    }
    draw();
    fitPicturesToPlacements();
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  }
  // The live records once the design is prepared and its lines written back, as a refusal's
  // take-back leaves them.
  static std::string preparedRecords() {
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    Defragmentation_Tp_LineScr();
    return liveRecords();
  }
  // The refusals in the misc log.
  static int codeCount() {
    int count = 0;
    for (std::size_t at = globLogMisc.find("(Message=5"); at != std::string::npos;
         at = globLogMisc.find("(Message=5", at + 1))
      ++count;
    return count;
  }
  static std::int32_t linkOf(std::int32_t object, std::int32_t connector) {
    return Ti_ObjSig[T_Object[object].ID_Ti_ObjSig_UL_od + connector - 1].ID_T_Signal;
  }
  std::int32_t driven(const char* name, std::int16_t bits, std::int32_t driver) {
    const std::int32_t s = signal(name, bits);
    T_Signal[s].ID_T_Obj_od = driver;
    T_Signal[s].ID_T_Conn_od = 3;
    Ti_ObjSig[T_Object[driver].ID_Ti_ObjSig_UL_od + 2].ID_T_Signal = s;
    return s;
  }
  // Links an input of the spare gate to each undefined signal U1 and U2.
  void connectUndefined() {
    Ti_ObjSig[T_Object[spare].ID_Ti_ObjSig_UL_od].ID_T_Signal = sig[On::U1];
    Ti_ObjSig[T_Object[spare].ID_Ti_ObjSig_UL_od + 1].ID_T_Signal = sig[On::U2];
  }

  SlotSpec objectSlot(End end) const {
    switch (end) {
      case End::AndOut:
        return {T_Object[gate].ID_T_TObj, gate, 3, "O"};
      case End::AndIn:
        return {T_Object[gate].ID_T_TObj, gate, 1, "I"};
      case End::TriOut:
        return {kTypeTriState, tri, 3, "O"};
      case End::SpotIn:
        return {kTypeSubModule, sub, -999, "I"};
      case End::SpotOut:
        return {kTypeSubModule, sub, -999, "O"};
      case End::Free:
        break;
    }
    return {};
  }
  static bool isObject(const PointSpec& p) { return p.on == On::None && p.end != End::Free; }

  // Fills the line fields of a point, as the canvas leaves them for an end on a line; the hit
  // segment's control index goes with the slot (`sourceSlot`).
  void presetPoint(const PointSpec& p, bool first, bool sourceSlot) {
    (first ? gEndSigSource : gEndSigDestination) = -1;
    (first ? gEndBusSource : gEndBusDestination) = -1;
    (first ? gHitLineRowSource : gHitLineRowDestination) = 0;
    (first ? gOnLineSource : gOnLineDestination) = 0;
    (first ? gFreeSource : gFreeDestination) = p.on == On::None && p.end == End::Free ? -1 : 0;
    if (p.on == On::None) return;
    const std::int32_t row = rowsOf(lineOf[p.on]).front();
    (first ? gEndSigSource : gEndSigDestination) = T_Line[lineOf[p.on]].ID_T_Sig;
    (first ? gEndBusSource : gEndBusDestination) = T_Line[lineOf[p.on]].ConnBUS;
    (first ? gHitLineRowSource : gHitLineRowDestination) = row;
    (first ? gOnLineSource : gOnLineDestination) = -1;
    (sourceSlot ? gHitLineConnSource : gHitLineConnDestination) = Tp_LineScr[row].IdxLineConn;
  }

  // Creates the new line between the two points as the New Signal mode does (the output end as
  // the source, the swap count telling which point that is); `flip` exchanges the slots once more
  // afterwards, as a mirrored route does.
  void createNewLine(const PointSpec& first, const PointSpec& second, bool flip) {
    SlotSpec a = isObject(first) ? objectSlot(first.end) : SlotSpec{};
    SlotSpec b = isObject(second) ? objectSlot(second.end) : SlotSpec{};
    const auto port = [](SlotSpec& slot, const SlotSpec& other, bool firstPoint) {
      const bool output = other.direction.empty() ? firstPoint : other.direction == "I";
      slot = output ? SlotSpec{kTypeScreenStartPort, 0, 1, "O"}
                    : SlotSpec{kTypeScreenEndPort, 0, 1, "I"};
    };
    if (!isObject(first)) port(a, b, true);
    if (!isObject(second)) port(b, a, false);
    const bool secondDrives = b.direction == "O";
    const SlotSpec& source = secondDrives ? b : a;
    const SlotSpec& destination = secondDrives ? a : b;
    gObjTipSource = source.type;
    gObjIDXSource = source.object;
    gConnSource = source.connector;
    gTipConnSource = source.direction;
    gObjTipDestination = destination.type;
    gObjIDXDestination = destination.object;
    gConnDestination = destination.connector;
    gTipConnDestination = destination.direction;
    gSwapCount = secondDrives ? 1 : 0;
    gSidePair = "3-1";
    presetPoint(first, true, !secondDrives);
    presetPoint(second, false, secondDrives);
    gUndone = 0;
    Tp_SelLineScr_cur = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
      SelLineScrRecord& seg = Tp_SelLineScr[++Tp_SelLineScr_cur];
      seg = SelLineScrRecord{};
      seg.X1 = route[i - 1].first;
      seg.Y1 = route[i - 1].second;
      seg.X2 = route[i].first;
      seg.Y2 = route[i].second;
    }
    NewSignal_CreateNewSignal();
    ASSERT_EQ(gCreateRefused, 0);
    newLine = T_Line_LastIDX;
    own = T_Signal_LastIDX;
    if (flip) NewSignal_Zamena_Koordinata();
  }

  // The route of the next new line, in a free part of the canvas.
  std::vector<std::pair<std::int32_t, std::int32_t>> route = {{18000, 15000}, {24000, 15000}};
  std::int32_t gate = 0, spare = 0, tri = 0, sub = 0, member = 0, newLine = 0, own = 0;
  std::map<On, std::int32_t> sig, lineOf, lineY;
};

}  // namespace kel::testing
