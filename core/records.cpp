// The record store's shared parts: the fault report for an index outside a table, the two room
// checks that operations ask before they add records, and the reset of every table to the start
// state.
#include "core/records.h"

#include <cstdint>
#include <string>

#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"

namespace kel {

namespace {

const std::string kNoRoomEnglish =
    "There is not enough room in data structure for selected action. Operation is canceled.";
const std::string kNoRoomSerbian =
    "Nema dovoljno prostora za realizaciju selektovane akcije. Operacija se obustavlja.";

// One row of a room check: the new records plus the live ones against the limit.
bool fits(std::int32_t newRecords, std::int32_t live, double limit) {
  return static_cast<double>(static_cast<std::int64_t>(newRecords) + live) <= limit;
}

double roomFactor() { return (100.0 - globRoomReservePercent) / 100.0; }

// The same for a table of the library and screen check: a table the operation adds nothing to is
// not looked at, so that a screen read from a file between the mark and what one screen can show
// is drawn, and edited in its other tables, without a refusal.
bool fitsAsked(std::int32_t newRecords, std::int32_t live, double limit) {
  return newRecords == 0 || fits(newRecords, live, limit);
}

void noScreenRoom() {
  GMsgBoxText(kNoRoomEnglish, kNoRoomSerbian, kMsgCritical, "Misc", -1,
              std::string("Message=450:") + "0.0");
}

}  // namespace

void reportBadIndex(const std::string& procedure) {
  const Failure fault = subscriptOutOfRange();
  MsgCritical(fault.source, fault.description, fault.number, procedure, "[1]", "END");
}

bool fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(
    std::int32_t sysClocks, std::int32_t clocks, std::int32_t modules, std::int32_t screens,
    std::int32_t objects, std::int32_t memories, std::int32_t subModulePorts,
    std::int32_t placements, std::int32_t signals, std::int32_t links, std::int32_t lines,
    std::int32_t stateLabels, std::int32_t freeLabels) {
  const double f = roomFactor();
  bool room = true;
  room &= fits(sysClocks, T_SysClock.live(), 8);
  room &= fits(clocks, T_Clock.live(), 32);
  room &= fits(modules, T_Module.live(), f * T_Module.capacity());
  room &= fits(screens, T_Screen.live(), f * T_Screen.capacity());
  room &= fits(objects, T_Object.live(), f * T_Object.capacity());
  room &= fits(memories, T_SpMemory.live(), 65);
  room &= fits(subModulePorts, T_SpSM.live(), f * T_SpSM.capacity());
  room &= fits(placements, Ti_ScrObj.live(), f * Ti_ScrObj.capacity());
  room &= fits(signals, T_Signal.live(), f * T_Signal.capacity());
  room &= fits(links, Ti_ObjSig.live(), f * Ti_ObjSig.capacity());
  room &= fits(lines, T_Line.live(), f * T_Line.capacity());
  room &= fits(stateLabels, T_LineSS.live(), f * T_LineSS.capacity());
  room &= fits(freeLabels, T_LabelGP.live(), f * T_LabelGP.capacity());
  if (!room) {
    GMsgBoxText(kNoRoomEnglish, kNoRoomSerbian, kMsgCritical, "Misc", -1,
                std::string("Message=440:") + "0.0");
  }
  return room;
}

bool fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(
    std::int32_t typeObjs, std::int32_t typeFuns, std::int32_t functions, std::int32_t funDetails,
    std::int32_t /*unused5*/, std::int32_t images, std::int32_t connexions,
    std::int32_t lineSegments, std::int32_t /*unused9*/, std::int32_t ssPoints, std::int32_t oncs) {
  const double f = roomFactor();
  const std::int32_t segmentsLive = Tp_LineScr_cur[TpLSaIDX] - Tp_LineScr_FreeCnt;
  bool room = true;
  room &= fitsAsked(typeObjs, T_TypeObj.live(), f * T_TypeObj.capacity());
  room &= fitsAsked(typeFuns, T_TypeFun.live(), f * T_TypeFun.capacity());
  room &= fitsAsked(functions, T_Function.live(), f * T_Function.capacity());
  room &= fitsAsked(funDetails, T_FunDetails.live(), f * T_FunDetails.capacity());
  room &= fitsAsked(images, Tp_Image.live(), f * Tp_Image.capacity());
  room &= fitsAsked(connexions, T_Connexion.live(), f * T_Connexion.capacity());
  room &= fitsAsked(lineSegments, segmentsLive, f * Tp_LineScr.capacity());
  room &= fitsAsked(ssPoints, Tp_SSPoint.live(), f * Tp_SSPoint.capacity());
  room &= fitsAsked(oncs, Tp_ONC.live(), f * Tp_ONC.capacity());
  if (!room) noScreenRoom();
  return room;
}

bool fn_TpSpSMC_DaLiImaProstoraZaDodavanjeNovihSlogova(std::int32_t rows) {
  // Rows are only appended (no free stack), and every live row holds a connector control of its
  // own: room for the rows leaves as many controls free.
  const bool room = fits(rows, Tp_SpSMC_cur, Tp_SpSMC.capacity());
  if (!room) noScreenRoom();
  return room;
}

bool fn_ScreenRoom(std::int32_t pictures, std::int32_t segments, std::int32_t dots) {
  if (!fitsAsked(dots, Tp_LineScr_DotCount(), roomFactor() * kScreenDotCapacity)) {
    noScreenRoom();
    return false;
  }
  return fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, pictures, 0, segments, 0, 0,
                                                         0);
}

void resetRecordTables() {
  resetDesignTables();
  resetSignalTables();
  resetLibraryTables();
  resetWorkTables();
  globSQLxErrCode = 0;
  globSQLxErrIDX = 0;
  globRoomReservePercent = 5;
}

}  // namespace kel
