// What the program must keep true whatever the user did: the pictures on the canvas agree with
// the picture slots of the shown screen, every sub-module port list names live signals, and every
// output's signal names that output as its driver.
// Each check gives "" when it holds, else what is wrong.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/comma_list.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "editor/frm_ge.h"

namespace kel::testing {

// The picture slot of the first sub-module on the shown screen; 0 when it holds none.
inline std::int16_t subModuleSlot() {
  for (std::int32_t r = 1; r <= Ti_ScrObj.cur; ++r) {
    const ScrObjRecord& p = Ti_ScrObj[r];
    if (p.VEntry == -1 && p.ID_T_Scr == Screen_ID_show && T_Object[p.ID_T_Obj].ID_T_TObj == 1)
      return p.ImageIDX;
  }
  return 0;
}

// Every picture loaded is a live slot whose placement names it; every live slot has its picture.
inline std::string pictureSlotProblem() {
  if (!frmGE.isLoaded()) return "";
  FrmGE& editor = *frmGE;
  for (const int picture : editor.imgObject.indexes()) {
    if (picture == 0) continue;
    if (picture > Tp_Image.cur || !Tp_Image.isLive(picture))
      return "picture " + std::to_string(picture) + " is loaded without a live slot";
    const std::int32_t row = std::as_const(Tp_Image)[picture].ScrObj;
    if (std::as_const(Ti_ScrObj)[row].ImageIDX != picture)
      return "slot " + std::to_string(picture) + " names placement " + std::to_string(row) +
             " whose picture is " + std::to_string(std::as_const(Ti_ScrObj)[row].ImageIDX);
  }
  for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot)
    if (Tp_Image.isLive(slot) && !editor.imgObject.loaded(slot))
      return "slot " + std::to_string(slot) + " has no picture";
  return "";
}

// Every member of a sub-module's port list names a live signal.
inline std::string portListProblem() {
  for (std::int32_t row = 1; row <= T_SpSM.cur; ++row) {
    if (!T_SpSM.isLive(row)) continue;
    const std::string& list = std::as_const(T_SpSM)[row].PortSignal;
    for (const std::string& member : fn_SplitCommaList(list)) {
      const long signal = member.empty() ? 0 : std::atol(member.c_str());
      if (signal < 1 || signal > T_Signal.cur || !T_Signal.isLive(signal))
        return "port list " + std::to_string(row) + " \"" + list + "\" names no live signal";
    }
  }
  return "";
}

// Every output link of a live object names a signal that this output drives.
inline std::string outputDriverProblem() {
  for (std::int32_t j = 1; j <= Ti_ObjSig.cur; ++j) {
    if (!Ti_ObjSig.isLive(j)) continue;
    const ObjSigRecord& link = std::as_const(Ti_ObjSig)[j];
    if (link.ID_T_Signal <= 0 || !T_Object.isLive(link.ID_T_Obj)) continue;
    const ObjectRecord& object = std::as_const(T_Object)[link.ID_T_Obj];
    if (object.ID_T_TObj == kTypeSubModule || !T_TypeObj.isLive(object.ID_T_TObj)) continue;
    if (link.ID_T_Conn <= std::as_const(T_TypeObj)[object.ID_T_TObj].nIn) continue;
    const SignalRecord& signal = std::as_const(T_Signal)[link.ID_T_Signal];
    if (signal.ID_T_Obj_od != link.ID_T_Obj || signal.ID_T_Conn_od != link.ID_T_Conn)
      return "output link " + std::to_string(j) + " of object " + std::to_string(link.ID_T_Obj) +
             " names signal " + std::to_string(link.ID_T_Signal) + ", driven by object " +
             std::to_string(signal.ID_T_Obj_od) + " connector " +
             std::to_string(signal.ID_T_Conn_od);
  }
  return "";
}

}  // namespace kel::testing
