// Inserts, deletes and clears of the work tables of the shown screen, the editor and the
// simulator.
#include "core/tables_work.h"

#include <utility>

#include "core/tables_design.h"
#include "core/tables_signals.h"

namespace kel {

// Fills, empties and resets the in-memory work tables. An insert runs in a fixed order:
// beginInsert, then tests of the records it refers to where it has such tests, takeIndex, the
// field writes, and commit with the same index. The tests come before takeIndex, so a refused
// insert has taken no index; an index of 0 means no row was obtained and the insert returns false.
// Deletes hand the row to deleteRecord, and the clears touch only counters and globSQLxErrCode.
// resetWorkTables takes the tables back to their start state.
bool Tp_LineScreen_Insert(std::int32_t Line, std::int16_t sc1, std::int16_t sc2, std::int16_t scl1,
                          std::int16_t scl2, std::int32_t X1, std::int32_t Y1, std::int32_t X2,
                          std::int32_t Y2, std::int16_t IdxLineConn, std::int32_t LSNameX,
                          std::int32_t LSNameY, std::uint8_t LSNameTip) {
  static const std::string kName = "Tp_LineScreen_Insert";
  Tp_LineScr.beginInsert();
  if (!refIsLive(T_Line, Line, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = Tp_LineScr.takeIndex();
  if (idx == 0) return false;
  // The two-index form passes the set through checkSet, which throws for a set other than 1, and
  // then reaches the same row as Tp_LineScr[idx].
  LineScrRecord& r = Tp_LineScr(TpLSaIDX, idx);
  r.Line = Line;
  r.sc1 = sc1;
  r.sc2 = sc2;
  r.scl1 = scl1;
  r.scl2 = scl2;
  r.X1 = X1;
  r.Y1 = Y1;
  r.X2 = X2;
  r.Y2 = Y2;
  r.IdxLineConn = IdxLineConn;
  r.LSNameX = LSNameX;
  r.LSNameY = LSNameY;
  r.LSNameTip = LSNameTip;
  Tp_LineScr.commit(idx);
  return true;
}

bool Tp_LineScreen_Delete(std::int32_t row) {
  return deleteRecord(Tp_LineScr, row, "Tp_LineScreen_Delete");
}

// Counts dot ends, not distinct dots: a row with sc1 = 5 and sc2 = 0 adds 1, one with 5 and 7 adds
// 2, and a dot number found in two rows counts twice.
std::int32_t Tp_LineScr_DotCount() {
  std::int32_t dots = 0;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
    // Rows up to cur can include deleted ones; VEntry -1 marks a live row.
    if (seg.VEntry != -1) continue;
    dots += (seg.sc1 != 0 ? 1 : 0) + (seg.sc2 != 0 ? 1 : 0);
  }
  return dots;
}

// The records keep their old contents and only fall outside the count. The free count has to drop
// too, since leftover free entries would name rows above the new count of 0.
void Tp_LineScr_Clear() {
  globSQLxErrCode = kSqlOk;
  Tp_LineScr_cur[TpLSaIDX] = 0;
  Tp_LineScr_FreeCnt = 0;
}

bool Tp_Image_Insert(std::int32_t ScrObj) {
  static const std::string kName = "Tp_Image_Insert";
  Tp_Image.beginInsert();
  // Only the range is tested, so a placement number within it is accepted whether or not that
  // placement is in use. A failure goes through reportBadIndex, not through refuse with a
  // reference code.
  if (!Ti_ScrObj.inRange(ScrObj)) {
    reportBadIndex(kName);
    return false;
  }
  const std::int32_t idx = Tp_Image.takeIndex();
  if (idx == 0) return false;
  Tp_Image[idx].ScrObj = ScrObj;
  Tp_Image.commit(idx);
  return true;
}

bool Tp_Image_Delete(std::int32_t slot) { return deleteRecord(Tp_Image, slot, "Tp_Image_Delete"); }

bool Tp_ONC_Insert(std::int32_t Obj, std::int32_t ONCIDX, std::int32_t Left, std::int32_t Top) {
  static const std::string kName = "Tp_ONC_Insert";
  Tp_ONC.beginInsert();
  if (!refIsLive(T_Object, Obj, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = Tp_ONC.takeIndex();
  if (idx == 0) return false;
  OncRecord& r = Tp_ONC[idx];
  r.Obj = Obj;
  r.ONCIDX = ONCIDX;
  r.Left = Left;
  r.Top = Top;
  Tp_ONC.commit(idx);
  return true;
}

bool Tp_ONC_Delete(std::int32_t row) { return deleteRecord(Tp_ONC, row, "Tp_ONC_Delete"); }

// This table has no free stack in use, so the count alone empties it.
void Tp_SpSMC_Clear() {
  globSQLxErrCode = kSqlOk;
  Tp_SpSMC_cur = 0;
}

bool Tp_SSPoint_Insert(std::int32_t X, std::int32_t Y, const std::string& Tip) {
  Tp_SSPoint.beginInsert();
  const std::int32_t idx = Tp_SSPoint.takeIndex();
  if (idx == 0) return false;
  SSPointRecord& r = Tp_SSPoint[idx];
  r.X = X;
  r.Y = Y;
  // Tip is kept at exactly one character: "OL" is stored as "O", and an empty text as a blank.
  r.Tip = Tip.empty() ? std::string(" ") : Tip.substr(0, 1);
  Tp_SSPoint.commit(idx);
  return true;
}

bool Tp_SelObj_Insert(std::int32_t ImgIDX) {
  static const std::string kName = "Tp_SelObj_Insert";
  Tp_SelObj.beginInsert();
  // The reference is to another work table, so the picture slot must be inserted before it can be
  // selected. A slot that is already selected is not looked for here.
  if (!refIsLive(Tp_Image, ImgIDX, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = Tp_SelObj.takeIndex();
  if (idx == 0) return false;
  Tp_SelObj[idx].ImgIDX = ImgIDX;
  Tp_SelObj.commit(idx);
  return true;
}

bool Tp_SelObj_Delete(std::int32_t row) { return deleteRecord(Tp_SelObj, row, "Tp_SelObj_Delete"); }

void Tp_SelObj_Clear() {
  globSQLxErrCode = kSqlOk;
  Tp_SelObj_cur = 0;
  Tp_SelObj_FreeCnt = 0;
}

bool Ts_ModuleObject_Insert(std::int16_t ID_T_Module, std::int32_t ID_T_Obj, std::int16_t Nivo,
                            std::int16_t ID_T_Clock, std::int16_t Clock, std::int16_t InterClock,
                            std::int16_t ID_T_Function, std::int16_t EvalMode) {
  static const std::string kName = "Ts_ModuleObject_Insert";
  Ts_ModuleObject.beginInsert();
  // The first failing test decides the error code: with both the module and the clock not live,
  // the caller gets kSqlRef1Free. ID_T_Function is stored without a test.
  if (!refIsLive(T_Module, ID_T_Module, kName)) return refuse(kSqlRef1Free);
  if (!refIsLive(T_Object, ID_T_Obj, kName)) return refuse(kSqlRef2Free);
  if (!refIsLive(T_Clock, ID_T_Clock, kName)) return refuse(kSqlRef3Free);
  const std::int32_t idx = Ts_ModuleObject.takeIndex();
  if (idx == 0) return false;
  ModuleObjectRecord& r = Ts_ModuleObject[idx];
  r.ID_T_Module = ID_T_Module;
  r.ID_T_Obj = ID_T_Obj;
  r.Nivo = Nivo;
  r.ID_T_Clock = ID_T_Clock;
  r.Clock = Clock;
  r.InterClock = InterClock;
  r.ID_T_Function = ID_T_Function;
  r.EvalMode = EvalMode;
  Ts_ModuleObject.commit(idx);
  return true;
}

void Ts_ModuleObject_Clear() {
  globSQLxErrCode = kSqlOk;
  Ts_ModuleObject_cur = 0;
  Ts_ModuleObject_FreeCnt = 0;
}

bool Ts_NivoSignal_Insert(std::int16_t Nivo, std::int32_t ID_T_Sig, const std::string& InterClock,
                          std::int32_t CloneDepth) {
  static const std::string kName = "Ts_NivoSignal_Insert";
  Ts_NivoSignal.beginInsert();
  if (!refIsLive(T_Signal, ID_T_Sig, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = Ts_NivoSignal.takeIndex();
  if (idx == 0) return false;
  NivoSignalRecord& r = Ts_NivoSignal[idx];
  r.Nivo = Nivo;
  r.ID_T_Sig = ID_T_Sig;
  r.InterClock = InterClock;
  r.CloneDepth = CloneDepth;
  Ts_NivoSignal.commit(idx);
  return true;
}

void Ts_NivoSignal_Clear() {
  globSQLxErrCode = kSqlOk;
  Ts_NivoSignal_cur = 0;
  Ts_NivoSignal_FreeCnt = 0;
}

// The clone lists are plain arrays without a free count, so setting the count to 0 is enough; the
// old rows stay until they are overwritten.
void Ts_PartCloneSignal_Clear() {
  globSQLxErrCode = kSqlOk;
  Ts_PartCloneSignal_cur = 0;
}

void Ts_PartCloneSigID_Clear() {
  globSQLxErrCode = kSqlOk;
  Ts_PartCloneSigID_cur = 0;
}

void Ts_CloneSignal_Clear() {
  globSQLxErrCode = kSqlOk;
  Ts_CloneSignal_cur = 0;
}

void resetWorkTables() { resetWorkTables(TableStorage::Free); }

void resetWorkTables(TableStorage storage) {
  Tp_LineScr.reset(storage);
  // 1 is the only set number checkSet accepts.
  TpLSaIDX = 1;
  Tp_Image.reset(storage);
  Tp_ONC.reset(storage);
  Tp_SpSMC.reset(storage);
  Tp_SSPoint.reset(storage);
  Tp_SelObj.reset(storage);
  Ts_ModuleObject.reset(storage);
  Ts_NivoSignal.reset(storage);
  // The counts of the three clone lists are separate variables that clear() cannot reach. Each is
  // zeroed beside its list, or a loop over rows 1..count would run over emptied rows.
  Ts_CloneSignal.clear();
  Ts_CloneSignal_cur = 0;
  Ts_PartCloneSignal.clear();
  Ts_PartCloneSignal_cur = 0;
  Ts_PartCloneSigID.clear();
  Ts_PartCloneSigID_cur = 0;
}

}  // namespace kel
