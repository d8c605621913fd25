// What the program must keep true whatever the user did: the pictures on the canvas agree with
// the picture slots of the shown screen, and every sub-module port list names live signals.
// Each check gives "" when it holds, else what is wrong.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/comma_list.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"

namespace kel::testing {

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

}  // namespace kel::testing
