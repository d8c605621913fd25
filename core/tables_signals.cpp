// Inserts and deletes of the signal, line, label and trigger tables, and the operations on the
// two signal-graph lists.
#include "core/tables_signals.h"

#include <utility>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/window_services.h"

namespace kel {

namespace {

// The connector test of a signal insert: connector is a connector number (from 1) of the driving
// object's type. Without a driving object the number is taken as a connector record.
bool drivingConnectorIsLive(std::int32_t object, std::int16_t connector,
                            const std::string& procedure) {
  if (object == -1) return refIsLive(T_Connexion, connector, procedure);
  // T_Signal_Insert has already found this object live, so the row can be read. std::as_const
  // selects the const subscript, which keeps the lookup from being a writable access.
  const ObjectRecord& driver = std::as_const(T_Object)[object];
  const TypeObjRecord& type = std::as_const(T_TypeObj)[driver.ID_T_TObj];
  // A type without connectors has last = first - 1, so the count is 0 and every number is refused.
  // With records 10..12 the count is 3: connector 2 tests record 11, while connector 4 is refused
  // before it can reach a record of another type.
  const std::int32_t count = type.ID_T_Connexion_do - type.ID_T_Connexion_od + 1;
  if (connector < 1 || connector > count) return false;
  return refIsLive(T_Connexion, type.ID_T_Connexion_od + connector - 1, procedure);
}

}  // namespace

// The driving object is tested before its connector, because the connector test finds the type
// through the object's row. Only -1 skips a test; an object of 0 is tested like any other.
bool T_Signal_Insert(const std::string& SNaziv, const std::string& Naziv,
                     const std::string& OrigSNaziv, std::int16_t Bitova, const std::string& Stanje,
                     std::int32_t ID_T_Obj_od, std::int16_t ID_T_Conn_od, std::int16_t Grupa,
                     std::int16_t Nivo, std::int32_t TipSignala, std::int32_t PortTip,
                     const std::string& PortNaziv, std::int32_t locCloneSig, std::uint8_t ClnLOd,
                     std::uint8_t ClnLDo, const std::string& PartCloneIDs_T_Sig,
                     const std::string& PartCloneLines, const std::string& ImplicitClone,
                     std::int32_t NPMConnSpotID, std::int32_t LinkLineIDX, std::uint8_t SigNotSign,
                     std::int16_t USimul, const std::string& InterClock) {
  static const std::string kName = "T_Signal_Insert";
  T_Signal.beginInsert();
  if (ID_T_Obj_od != -1 && !refIsLive(T_Object, ID_T_Obj_od, kName)) {
    return refuse(kSqlRef2Free);
  }
  if (ID_T_Conn_od != -1 && !drivingConnectorIsLive(ID_T_Obj_od, ID_T_Conn_od, kName)) {
    return refuse(kSqlRef3Free);
  }
  // PortTip arrives as 32 bits so that it can be checked before it is narrowed to one byte: 256
  // would otherwise be stored as 0, which means no port. Checking ahead of takeIndex leaves no row
  // half filled.
  if (PortTip < 0 || PortTip > 255) {
    MsgCritical("Kelvatra", "Overflow", 6, kName, "[1]", "END");
    return false;
  }
  const std::int32_t idx = T_Signal.takeIndex();
  if (idx == 0) return false;
  SignalRecord& r = T_Signal[idx];
  r.SNaziv = SNaziv;
  r.Naziv = Naziv;
  r.OrigSNaziv = OrigSNaziv;
  r.Bitova = Bitova;
  r.Stanje = Stanje;
  r.ID_T_Obj_od = ID_T_Obj_od;
  r.ID_T_Conn_od = ID_T_Conn_od;
  r.Grupa = Grupa;
  r.Nivo = Nivo;
  r.TipSignala = TipSignala;
  r.PortTip = static_cast<std::uint8_t>(PortTip);
  r.PortNaziv = PortNaziv;
  r.locCloneSig = locCloneSig;
  r.ClnLOd = ClnLOd;
  r.ClnLDo = ClnLDo;
  r.PartCloneIDs_T_Sig = PartCloneIDs_T_Sig;
  r.PartCloneLines = PartCloneLines;
  r.ImplicitClone = ImplicitClone;
  r.NPMConnSpotID = NPMConnSpotID;
  r.LinkLineIDX = LinkLineIDX;
  r.SigNotSign = SigNotSign;
  r.USimul = USimul;
  r.InterClock = InterClock;
  T_Signal.commit(idx);
  return true;
}

bool T_Line_Insert(const std::string& Tip_od, const std::string& Tip_do, std::int32_t OLV_od,
                   std::int32_t OLV_do, std::int32_t OLVpoz_od, std::int32_t OLVpoz_do,
                   std::int32_t ID_T_Sig, std::int32_t LabSigNameX, std::int32_t LabSigNameY,
                   std::uint8_t LabSigNameTip, const std::string& Putanja,
                   const std::string& LabSigNamePoz, std::int16_t ID_T_Scr, std::int32_t ConnBUS) {
  static const std::string kName = "T_Line_Insert";
  T_Line.beginInsert();
  // The end objects and connectors are stored as given, so the caller must pass values that fit
  // the kinds in Tip_od and Tip_do.
  if (ID_T_Sig != -1 && !refIsLive(T_Signal, ID_T_Sig, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_Line.takeIndex();
  if (idx == 0) return false;
  LineRecord& r = T_Line[idx];
  r.Tip_od = Tip_od;
  r.Tip_do = Tip_do;
  r.OLV_od = OLV_od;
  r.OLV_do = OLV_do;
  r.OLVpoz_od = OLVpoz_od;
  r.OLVpoz_do = OLVpoz_do;
  r.ID_T_Sig = ID_T_Sig;
  r.LabSigNameX = LabSigNameX;
  r.LabSigNameY = LabSigNameY;
  r.LabSigNameTip = LabSigNameTip;
  r.Putanja = Putanja;
  r.LabSigNamePoz = LabSigNamePoz;
  r.ID_T_Scr = ID_T_Scr;
  r.ConnBUS = ConnBUS;
  T_Line.commit(idx);
  return true;
}

bool T_LineSS_Insert(std::int32_t ID_T_Line, std::int16_t IDX_LabSigState, std::uint8_t LabSigTip,
                     std::int32_t LabSigStateX, std::int32_t LabSigStateY, std::int16_t RbrLine) {
  static const std::string kName = "T_LineSS_Insert";
  T_LineSS.beginInsert();
  // Unlike a line's signal, the line of a state label is required: -1 gets no exemption here.
  if (!refIsLive(T_Line, ID_T_Line, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_LineSS.takeIndex();
  if (idx == 0) return false;
  LineSSRecord& r = T_LineSS[idx];
  r.ID_T_Line = ID_T_Line;
  r.IDX_LabSigState = IDX_LabSigState;
  r.LabSigTip = LabSigTip;
  r.LabSigStateX = LabSigStateX;
  r.LabSigStateY = LabSigStateY;
  r.RbrLine = RbrLine;
  T_LineSS.commit(idx);
  return true;
}

bool T_LabelGP_Insert(std::int32_t ID_T_Scr, double LabFontSize, std::int16_t LabFontIUB,
                      std::int32_t LabGPLeft, std::int32_t LabGPTop, std::int16_t IDXlblGP,
                      const std::string& Caption) {
  static const std::string kName = "T_LabelGP_Insert";
  T_LabelGP.beginInsert();
  if (!refIsLive(T_Screen, ID_T_Scr, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_LabelGP.takeIndex();
  if (idx == 0) return false;
  LabelGPRecord& r = T_LabelGP[idx];
  r.ID_T_Scr = ID_T_Scr;
  r.LabFontSize = LabFontSize;
  r.LabFontIUB = LabFontIUB;
  r.LabGPLeft = LabGPLeft;
  r.LabGPTop = LabGPTop;
  r.IDXlblGP = IDXlblGP;
  r.Caption = Caption;
  T_LabelGP.commit(idx);
  return true;
}

bool T_Trigg_Insert(std::int32_t ID_T_Sig, std::int16_t EventID, const std::string& PrevState,
                    const std::string& EventValue) {
  static const std::string kName = "T_Trigg_Insert";
  T_Trigg.beginInsert();
  // A trigger starts with a live signal, and T_Signal_Delete keeps that true later by deleting the
  // triggers of the signal it frees.
  if (!refIsLive(T_Signal, ID_T_Sig, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_Trigg.takeIndex();
  if (idx == 0) return false;
  TriggRecord& r = T_Trigg[idx];
  r.ID_T_Sig = ID_T_Sig;
  r.EventID = EventID;
  r.PrevState = PrevState;
  r.EventValue = EventValue;
  T_Trigg.commit(idx);
  return true;
}

bool T_TriggClk_Insert(std::int32_t ID_T_Clock) {
  static const std::string kName = "T_TriggClk_Insert";
  T_TriggClk.beginInsert();
  // Existing rows are not searched, so a caller that wants one row per clock must check for the
  // clock first.
  if (!refIsLive(T_Clock, ID_T_Clock, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_TriggClk.takeIndex();
  if (idx == 0) return false;
  T_TriggClk[idx].ID_T_Clock = ID_T_Clock;
  T_TriggClk.commit(idx);
  return true;
}

bool T_Signal_Delete(std::int32_t signal) {
  static const std::string kName = "T_Signal_Delete";
  globSQLxErrCode = kSqlOk;
  if (!T_Signal.inRange(signal)) {
    reportBadIndex(kName);
    return false;
  }
  // Tested before anything changes, so on a full free stack the signal, its triggers and its graph
  // entries all stay as they were.
  if (T_Signal.stackFull()) return false;
  T_Signal.release(signal);
  for (std::int32_t t = 1; t <= T_Trigg.cur; ++t) {
    // The VEntry test passes over free trigger rows, whose ID_T_Sig must not count.
    if (T_Trigg[t].VEntry != 0 && T_Trigg[t].ID_T_Sig == signal) T_Trigg_Delete(t);
  }
  T_SigGraph_Signal_SpecDelete("Signal", signal);
  T_SigGraph_Signal_SpecDelete("RbSloga", -1);
  return true;
}

// State labels in T_LineSS that refer to the line are not looked up here, so the caller has to
// deal with them.
bool T_Line_Delete(std::int32_t line) { return deleteRecord(T_Line, line, "T_Line_Delete"); }

bool T_LineSS_Delete(std::int32_t label) {
  return deleteRecord(T_LineSS, label, "T_LineSS_Delete");
}

bool T_LabelGP_Delete(std::int32_t label) {
  return deleteRecord(T_LabelGP, label, "T_LabelGP_Delete");
}

bool T_Trigg_Delete(std::int32_t trigger) {
  return deleteRecord(T_Trigg, trigger, "T_Trigg_Delete");
}

// Takes a row of T_TriggClk, not a clock number; a caller that holds a clock must find its row
// first.
bool T_TriggClk_Delete(std::int32_t row) {
  return deleteRecord(T_TriggClk, row, "T_TriggClk_Delete");
}

void T_SigGraph_SignalShift(std::int16_t k) {
  // Positions below 1 count as 1, and from 24 on there is nothing to move. For k = 22, position 22
  // takes 23 and 23 takes 24; position 24 keeps its value.
  const std::int32_t from = k < 1 ? 1 : k;
  if (from > 23) return;
  // Rows without storage hold empty columns, which a shift leaves empty.
  Ts_SigGraph.forEachAllocated([from](std::int32_t, SigGraphRow& row) {
    // Ascending order matters: each column is read before the next step overwrites it.
    for (std::int32_t j = from; j <= 23; ++j) row.SigValue[j] = row.SigValue[j + 1];
  });
  // The list moves together with the ring columns, so that column k still belongs to entry k.
  // Entry 24 is not cleared here; T_SigGraph_Signal_SpecDelete zeroes the entries past its count.
  for (std::int32_t j = from; j <= 23; ++j) T_SigGraph_SigIDX[j] = T_SigGraph_SigIDX[j + 1];
}

void T_SigGraph_Signal_SpecDelete(const std::string& mode, std::int32_t n) {
  std::int32_t m = T_SigGraph_Sig_cur;
  // The count restarts as the write position for kept entries, so the old length is saved in m
  // first. It never passes j, hence no unread entry is overwritten.
  T_SigGraph_Sig_cur = 0;
  bool removed = false;
  if (mode != "Clear") {
    std::int32_t j = 1;
    while (j <= m) {
      // The list is not const here, so even this read counts in changes(), and a pass that removes
      // nothing still looks like a change.
      const std::int32_t entry = T_SigGraph_SigIDX[j];
      if (entry <= 0) {
        ++j;
        continue;
      }
      // Each condition is true in the modes it does not concern, so the pair narrows by position
      // or by signal. A mode other than the named ones would match every entry.
      const bool byPosition = mode != "RbSloga" || j == n;
      const bool bySignal = mode != "Signal" || entry == n;
      if (byPosition && bySignal) {
        // In "Signal" mode j stays put after a shift, because the next entry has moved into its
        // place. Removing signal 5 from 7, 5, 5, 9 shifts twice at position 2 and leaves 7, 9.
        T_SigGraph_SignalShift(static_cast<std::int16_t>(j));
        --m;
        removed = true;
      } else {
        ++T_SigGraph_Sig_cur;
        T_SigGraph_SigIDX[T_SigGraph_Sig_cur] = entry;
        ++j;
      }
    }
  }
  // The shifts leave old values at the end, and the unused entries must hold 0.
  for (std::int32_t j = T_SigGraph_Sig_cur + 1; j <= 24; ++j) T_SigGraph_SigIDX[j] = 0;
  if (mode != "Clear" && removed) windowServices().signalGraph.restore();
}

// Compacts the clock list in one pass. No ring columns follow the clocks, so nothing is shifted
// and the graph window is not called. Removing clock 3 from 3, 0, 4, 3 leaves 4 with a count of 1.
void T_SigGraph_Clock_SpecDelete(const std::string& mode, std::int32_t n) {
  T_SigGraph_Clock_cur = 0;
  if (mode != "Clear") {
    // All 32 entries are scanned because the count has already been zeroed; entries of 0 are
    // dropped on the way, which closes gaps.
    for (std::int32_t j = 1; j <= 32; ++j) {
      const std::int16_t entry = T_SigGraph_ClockIDX[j];
      if (entry <= 0) continue;
      const bool byPosition = mode != "RbSloga" || j == n;
      const bool byClock = mode != "Clock" || entry == n;
      if (byPosition && byClock) continue;
      ++T_SigGraph_Clock_cur;
      T_SigGraph_ClockIDX[T_SigGraph_Clock_cur] = entry;
    }
  }
  for (std::int32_t j = T_SigGraph_Clock_cur + 1; j <= 32; ++j) T_SigGraph_ClockIDX[j] = 0;
}

void resetSignalTables() { resetSignalTables(TableStorage::Free); }

void resetSignalTables(TableStorage storage) {
  T_Signal.reset(storage);
  T_Line.reset(storage);
  T_LineSS.reset(storage);
  T_LabelGP.reset(storage);
  T_Trigg.reset(storage);
  T_TriggClk.reset(storage);
  // Assigning the whole list raises its change count instead of resetting it, so whatever was
  // worked out from the old list is seen to be out of date.
  T_SigGraph_SigIDX = {};
  T_SigGraph_Sig_cur = 0;
  T_SigGraph_ClockIDX = {};
  T_SigGraph_Clock_cur = 0;
  // The storage choice applies to the six record tables only; the ring is cleared the same way in
  // both modes. Its position and wrap mark are reset along with it, since they would otherwise
  // describe rows that are now blank.
  Ts_SigGraph.clear();
  Ts_SigGraph_Pos = 0;
  Ts_SigGraph_Wrapped = 0;
}

}  // namespace kel
