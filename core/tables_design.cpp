// Inserts and deletes of the design tables (clocks, modules, screens, objects, connector links,
// placements, memories, sub-module ports).
#include "core/tables_design.h"

#include <cctype>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"

namespace kel {

namespace {

// The whole number an object-list entry holds (blanks around it allowed); false when it is not
// a number.
bool entryNumber(const std::string& entry, std::int64_t& value) {
  std::size_t i = 0;
  while (i < entry.size() && entry[i] == ' ') ++i;
  std::size_t end = entry.size();
  while (end > i && entry[end - 1] == ' ') --end;
  if (i == end) return false;
  bool negative = false;
  if (entry[i] == '-' || entry[i] == '+') {
    negative = entry[i] == '-';
    ++i;
  }
  // A lone sign ends here. The limit of 12 digits, leading zeros included, keeps the sum below far
  // inside 64 bits.
  if (i == end || end - i > 12) return false;
  // From here on value is written even if the entry turns out bad: "12x" returns false but leaves
  // 12, so callers test the result first.
  value = 0;
  for (; i < end; ++i) {
    // The cast matters because isdigit is undefined for a negative char, which a non-ASCII byte
    // can be.
    if (!std::isdigit(static_cast<unsigned char>(entry[i]))) return false;
    value = value * 10 + (entry[i] - '0');
  }
  if (negative) value = -value;
  return true;
}

}  // namespace

// Shows the steps the inserts below share: beginInsert, take an index (0 means no row was to be
// had), fill the row, then commit it. The system clock is taken from row 1 of T_SysClock, whatever
// the caller passes as the third argument.
bool T_Clock_Insert(std::int16_t Clock, const std::string& Naziv, std::int16_t /*sysClock*/) {
  T_Clock.beginInsert();
  const std::int32_t idx = T_Clock.takeIndex();
  if (idx == 0) return false;
  ClockRecord& r = T_Clock[idx];
  r.Clock = Clock;
  r.Naziv = Naziv;
  r.ID_T_SysClock = std::as_const(T_SysClock)[1].SysClock;
  T_Clock.commit(idx);
  return true;
}

// Both references are checked before takeIndex, so a refused insert has taken no row. The clock
// must be live; the parent module may be 0, which skips its check. If both are dead, the clock's
// code, kSqlRef1Free, is the one reported.
bool T_Module_Insert(const std::string& Naziv, std::int16_t ID_T_Module, std::int16_t ID_T_Clock,
                     std::int16_t TreeHW, std::int16_t lblObjectInd, const std::string& SymbolTitle,
                     std::int16_t OpenMode, std::int32_t ScaleWidth,
                     const std::string& NonPortConn) {
  static const std::string kName = "T_Module_Insert";
  T_Module.beginInsert();
  if (!refIsLive(T_Clock, ID_T_Clock, kName)) return refuse(kSqlRef1Free);
  if (ID_T_Module != 0 && !refIsLive(T_Module, ID_T_Module, kName)) return refuse(kSqlRef2Free);
  const std::int32_t idx = T_Module.takeIndex();
  if (idx == 0) return false;
  ModuleRecord& r = T_Module[idx];
  r.Naziv = Naziv;
  r.ID_T_Module = ID_T_Module;
  r.ID_T_Clock = ID_T_Clock;
  r.TreeHW = TreeHW;
  r.lblObjectInd = lblObjectInd;
  r.SymbolTitle = SymbolTitle;
  r.OpenMode = OpenMode;
  r.ScaleWidth = ScaleWidth;
  r.NonPortConn = NonPortConn;
  T_Module.commit(idx);
  return true;
}

bool T_Screen_Insert(const std::string& Naziv, std::int16_t ID_T_Scr, std::int16_t ID_T_Module,
                     std::int16_t Nivo, std::int16_t Object_broj, std::int16_t Line_broj,
                     std::int32_t Top, std::int32_t Left) {
  static const std::string kName = "T_Screen_Insert";
  T_Screen.beginInsert();
  if (!refIsLive(T_Module, ID_T_Module, kName)) return refuse(kSqlRef1Free);
  // A screen without a parent passes 0, which is not looked up; any other value must be a live
  // screen.
  if (ID_T_Scr != 0 && !refIsLive(T_Screen, ID_T_Scr, kName)) return refuse(kSqlRef2Free);
  const std::int32_t idx = T_Screen.takeIndex();
  if (idx == 0) return false;
  ScreenRecord& r = T_Screen[idx];
  r.Naziv = Naziv;
  r.ID_T_Scr = ID_T_Scr;
  r.ID_T_Module = ID_T_Module;
  r.Nivo = Nivo;
  r.Object_broj = Object_broj;
  r.Line_broj = Line_broj;
  r.Top = Top;
  r.Left = Left;
  T_Screen.commit(idx);
  return true;
}

// The module and the component type must be live. The two ObjSig start rows are stored unchecked,
// so the caller has to pass the right ones; Ti_ObjectSignal_Delete later shifts them when rows in
// front of them go.
bool T_Object_Insert(const std::string& Naziv, std::int16_t ID_T_Module, std::int16_t ID_T_TObj,
                     std::int32_t ID_Ti_ObjSig_UL_od, std::int32_t ID_Ti_ObjSig_IZL_od,
                     const std::string& Stanje_In, const std::string& Stanje_Out,
                     const std::string& Stanje_Out_ps, std::int16_t Grupa, std::int16_t Nivo,
                     std::int16_t ExpandConn, const std::string& Desc,
                     const std::string& ObjNotSign, std::int16_t USimul) {
  static const std::string kName = "T_Object_Insert";
  T_Object.beginInsert();
  if (!refIsLive(T_Module, ID_T_Module, kName)) return refuse(kSqlRef1Free);
  if (!refIsLive(T_TypeObj, ID_T_TObj, kName)) return refuse(kSqlRef2Free);
  const std::int32_t idx = T_Object.takeIndex();
  if (idx == 0) return false;
  ObjectRecord& r = T_Object[idx];
  r.Naziv = Naziv;
  r.ID_T_Module = ID_T_Module;
  r.ID_T_TObj = ID_T_TObj;
  r.ID_Ti_ObjSig_UL_od = ID_Ti_ObjSig_UL_od;
  r.ID_Ti_ObjSig_IZL_od = ID_Ti_ObjSig_IZL_od;
  r.Stanje_In = Stanje_In;
  r.Stanje_Out = Stanje_Out;
  r.Stanje_Out_ps = Stanje_Out_ps;
  r.Grupa = Grupa;
  r.Nivo = Nivo;
  r.ExpandConn = ExpandConn;
  r.Desc = Desc;
  // No parameter supplies this field, so it is emptied here and nothing from a row's earlier use
  // can pass to the new object.
  r.Stanje_Tcurr.clear();
  r.ObjNotSign = ObjNotSign;
  r.USimul = USimul;
  T_Object.commit(idx);
  return true;
}

bool Ti_ObjectSignal_Insert(std::int32_t ID_T_Obj, std::int16_t ID_T_Conn,
                            std::int32_t ID_T_Signal) {
  static const std::string kName = "Ti_ObjectSignal_Insert";
  Ti_ObjSig.beginInsert();
  if (!refIsLive(T_Object, ID_T_Obj, kName)) return refuse(kSqlRef1Free);
  // A signal of 0 is accepted and stored without a lookup. The connector number is not checked at
  // all, and a dead signal gives kSqlRef3Free rather than the second code.
  if (ID_T_Signal != 0 && !refIsLive(T_Signal, ID_T_Signal, kName)) return refuse(kSqlRef3Free);
  const std::int32_t idx = Ti_ObjSig.takeIndex();
  if (idx == 0) return false;
  ObjSigRecord& r = Ti_ObjSig[idx];
  r.ID_T_Obj = ID_T_Obj;
  r.ID_T_Conn = ID_T_Conn;
  r.ID_T_Signal = ID_T_Signal;
  Ti_ObjSig.commit(idx);
  return true;
}

bool Ti_ScrObj_Insert(std::int16_t ID_T_Scr, std::int32_t ID_T_Obj, std::int32_t Height,
                      std::int32_t Width, std::int32_t Top, std::int32_t Left, std::int16_t Ugao,
                      std::int16_t ImageIDX) {
  static const std::string kName = "Ti_ScrObj_Insert";
  Ti_ScrObj.beginInsert();
  if (!refIsLive(T_Screen, ID_T_Scr, kName)) return refuse(kSqlRef1Free);
  if (!refIsLive(T_Object, ID_T_Obj, kName)) return refuse(kSqlRef2Free);
  const std::int32_t idx = Ti_ScrObj.takeIndex();
  if (idx == 0) return false;
  ScrObjRecord& r = Ti_ScrObj[idx];
  r.ID_T_Scr = ID_T_Scr;
  r.ID_T_Obj = ID_T_Obj;
  r.Height = Height;
  r.Width = Width;
  r.Top = Top;
  r.Left = Left;
  r.Ugao = Ugao;
  r.ImageIDX = ImageIDX;
  Ti_ScrObj.commit(idx);
  return true;
}

bool T_SpMemory_Insert(std::int16_t ADRlines, std::int16_t DATAlines,
                       const std::string& slogID_T_Obj, std::int16_t SimulClockPropagation,
                       const std::string& currentRow, const std::string& initialRow) {
  static const std::string kName = "T_SpMemory_Insert";
  T_SpMemory.beginInsert();
  const std::vector<std::string> objects = fn_SplitCommaList(slogID_T_Obj);
  // Comes before the object checks, so a full table is reported as kSqlAllInUse even when the list
  // also names a dead object.
  if (T_SpMemory.live() >= T_SpMemory.capacity()) return refuse(kSqlAllInUse);
  for (const std::string& entry : objects) {
    std::int64_t object = 0;
    // Only entries that read as positive numbers are looked up. With the entries 5, x, 0 and 7,
    // objects 5 and 7 must be live, while x and 0 pass unchecked. The list is stored as given,
    // those entries included.
    if (entryNumber(entry, object) && object > 0 && !refIsLive(T_Object, object, kName)) {
      return refuse(kSqlRef1Free);
    }
  }
  const std::int32_t idx = T_SpMemory.takeIndex();
  if (idx == 0) return false;
  SpMemoryRecord& r = T_SpMemory[idx];
  r.ADRlines = ADRlines;
  r.DATAlines = DATAlines;
  r.slogID_T_Obj = slogID_T_Obj;
  r.SimulClockPropagation = SimulClockPropagation;
  // All 2048 rows are filled whatever ADRlines says, each with the same two texts. Rows count from
  // 1.
  for (std::int32_t row = 1; row <= 2048; ++row) {
    r.SpMemoryConteiner.TekuceStanje[row] = currentRow;
    r.SpMemoryConteiner.PocetnoStanje[row] = initialRow;
    r.SpMemoryConteiner.Tcurr[row].clear();
  }
  T_SpMemory.commit(idx);
  return true;
}

bool T_SpSM_Insert(std::int32_t ID_Ti_ScrObj, std::int16_t BrInConn, std::int16_t BrOutConn,
                   std::uint8_t NazivTip, const std::string& PortNaziv,
                   const std::string& PortSignal, const std::string& PortZauzet) {
  static const std::string kName = "T_SpSM_Insert";
  T_SpSM.beginInsert();
  // As in T_SpMemory_Insert, a full table is reported ahead of a dead reference.
  if (T_SpSM.live() >= T_SpSM.capacity()) return refuse(kSqlAllInUse);
  if (!refIsLive(Ti_ScrObj, ID_Ti_ScrObj, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_SpSM.takeIndex();
  if (idx == 0) return false;
  SpSMRecord& r = T_SpSM[idx];
  r.ID_Ti_ScrObj = ID_Ti_ScrObj;
  r.BrInConn = BrInConn;
  r.BrOutConn = BrOutConn;
  r.NazivTip = NazivTip;
  r.PortNaziv = PortNaziv;
  r.PortSignal = PortSignal;
  r.PortZauzet = PortZauzet;
  T_SpSM.commit(idx);
  return true;
}

// Refuses while a live module still uses the clock, and then leaves that module's index in
// globSQLxErrIDX so the caller can name it; otherwise the index is set to -1 at the start. Nothing
// is changed before this test has passed.
bool T_Clock_Delete(std::int32_t clock) {
  static const std::string kName = "T_Clock_Delete";
  globSQLxErrCode = kSqlOk;
  globSQLxErrIDX = -1;
  if (!T_Clock.inRange(clock)) {
    reportBadIndex(kName);
    return false;
  }
  const auto& modules = std::as_const(T_Module);
  // Goes up to the capacity, so the search does not depend on the module table's count; VEntry
  // tells the live rows from the free ones.
  for (std::int32_t m = 1; m <= T_Module.capacity(); ++m) {
    if (modules[m].VEntry != 0 && modules[m].ID_T_Clock == clock) {
      globSQLxErrIDX = m;
      globSQLxErrCode = kSqlRef1Free;
      return false;
    }
  }
  // A clock row that is already free is skipped, but the trigger and graph rows that name this
  // clock are still cleared below.
  if (T_Clock[clock].VEntry != 0) {
    ClockRecord& r = T_Clock[clock];
    r.Clock = 0;
    r.Naziv = "-";
    r.ID_T_SysClock = 0;
    T_Clock.release(clock);
  }
  for (std::int32_t row = 1; row <= T_TriggClk.cur; ++row) {
    if (T_TriggClk[row].VEntry != 0 && T_TriggClk[row].ID_T_Clock == clock) T_TriggClk_Delete(row);
  }
  T_SigGraph_Clock_SpecDelete("Clock", clock);
  T_SigGraph_Clock_SpecDelete("RbSloga", -1);
  // Set again because the deletes above may leave a code of their own; the caller is to see the
  // result for the clock.
  globSQLxErrCode = kSqlOk;
  return true;
}

// Clears and releases this one row without searching for screens, objects or child modules that
// name it, so callers deal with those themselves. A row that is already free counts as success;
// only an index out of range fails.
bool T_Module_Delete(std::int32_t module) {
  static const std::string kName = "T_Module_Delete";
  globSQLxErrCode = kSqlOk;
  if (!T_Module.inRange(module)) {
    reportBadIndex(kName);
    return false;
  }
  if (T_Module[module].VEntry != 0) {
    ModuleRecord& r = T_Module[module];
    r.Naziv = "-";
    r.ID_T_Module = 0;
    r.ID_T_Clock = 0;
    r.locDesc.clear();
    r.locNote.clear();
    r.locMisc.clear();
    T_Module.release(module);
  }
  return true;
}

bool T_Screen_Delete(std::int32_t screen) {
  static const std::string kName = "T_Screen_Delete";
  globSQLxErrCode = kSqlOk;
  if (!T_Screen.inRange(screen)) {
    reportBadIndex(kName);
    return false;
  }
  T_Screen.release(screen);
  return true;
}

bool T_Object_Delete(std::int32_t object) {
  return deleteRecord(T_Object, object, "T_Object_Delete");
}

bool Ti_ScrObj_Delete(std::int32_t placement) {
  return deleteRecord(Ti_ScrObj, placement, "Ti_ScrObj_Delete");
}

bool T_SpMemory_Delete(std::int32_t memory) {
  static const std::string kName = "T_SpMemory_Delete";
  globSQLxErrCode = kSqlOk;
  if (!T_SpMemory.inRange(memory)) {
    reportBadIndex(kName);
    return false;
  }
  // Tested before any content is touched, so when this return is taken the memory keeps all its
  // rows.
  if (T_SpMemory.stackFull()) return false;
  if (std::as_const(T_SpMemory)[memory].VEntry != 0) {
    MemoryContainer& content = T_SpMemory[memory].SpMemoryConteiner;
    for (std::int32_t row = 1; row <= 2048; ++row) {
      content.TekuceStanje[row].clear();
      content.PocetnoStanje[row].clear();
      content.Tcurr[row].clear();
    }
    T_SpMemory.release(memory);
  }
  return true;
}

bool T_SpSM_Delete(std::int32_t record) { return deleteRecord(T_SpSM, record, "T_SpSM_Delete"); }

void Ti_ObjectSignal_Delete(std::int32_t first, std::int32_t last) {
  static const std::string kName = "Ti_ObjectSignal_Delete";
  globSQLxErrCode = kSqlOk;
  if (!Ti_ObjSig.inRange(first) || !Ti_ObjSig.inRange(last)) {
    reportBadIndex(kName);
    return;
  }
  // A block reaching past the count would pull live rows below it into the zeroed tail.
  if (last > Ti_ObjSig.cur) last = Ti_ObjSig.cur;
  // Also catches a block that lies wholly past the count: with 10 rows, 12..14 is capped to 12..10
  // and nothing is done.
  if (last < first) return;
  const std::int32_t n = last - first + 1;
  // Must go upwards: each target lies n below its source, so a row is read before a later step
  // overwrites it.
  for (std::int32_t k = last + 1; k <= Ti_ObjSig.cur; ++k) Ti_ObjSig[k - n] = Ti_ObjSig[k];
  for (std::int32_t o = 1; o <= T_Object.cur; ++o) {
    ObjectRecord& object = T_Object[o];
    // An object whose links began after the block follows them down: in the example above a start
    // of 7 becomes 4. Both starts move on the test of the input start alone, so the block should
    // hold an object's links whole, not just part of them.
    if (object.VEntry != 0 && object.ID_Ti_ObjSig_UL_od > last) {
      object.ID_Ti_ObjSig_UL_od -= n;
      object.ID_Ti_ObjSig_IZL_od -= n;
    }
  }
  // Needs the old count, so it runs before cur is lowered. It empties the last n rows, whose
  // contents have either moved down or were deleted.
  for (std::int32_t k = Ti_ObjSig.cur - n + 1; k <= Ti_ObjSig.cur; ++k)
    Ti_ObjSig[k] = ObjSigRecord{};
  Ti_ObjSig.cur -= n;
}

void resetDesignTables() { resetDesignTables(TableStorage::Free); }

// The component types that objects refer to are not among these tables, so they outlast this
// reset.
void resetDesignTables(TableStorage storage) {
  T_SysClock.reset(storage);
  T_Clock.reset(storage);
  T_Module.reset(storage);
  T_Screen.reset(storage);
  T_Object.reset(storage);
  Ti_ObjSig.reset(storage);
  Ti_ScrObj.reset(storage);
  T_SpMemory.reset(storage);
  T_SpSM.reset(storage);
}

}  // namespace kel
