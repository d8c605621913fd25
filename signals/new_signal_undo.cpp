// Taking back the last new line (signals/new_signal_undo.h).
#include "signals/new_signal_undo.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/defragment.h"
#include "design/signal_delete.h"
#include "signals/free_style_ends.h"
#include "signals/move_signal_press.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

void openLink(std::int32_t row) {
  if (row > 0 && Ti_ObjSig.isLive(row)) Ti_ObjSig[row].ID_T_Signal = 0;
}

// The link of connector `connector` of `object` at an "O" end, unless the object is a
// sub-module (its links belong to its ports, not to this line).
void openEndLink(const std::string& kind, std::int32_t object, std::int32_t connector) {
  if (kind != "O" || object <= 0 || !T_Object.isLive(object)) return;
  const ObjectRecord& o = std::as_const(T_Object)[object];
  if (o.ID_Ti_ObjSig_UL_od <= 0 || o.ID_T_TObj == kTypeSubModule) return;
  openLink(o.ID_Ti_ObjSig_UL_od + connector - 1);
}

}  // namespace

void NewSignal_UnDo_LastLineSignal() {
  guarded("NewSignal_UnDo_LastLineSignal", [&] {
    if (globMoveSigDrag == -1 || globMoveSigStretch == -1) return;
    if (Tp_SSPoint_cur > 0) NewSignal_Zatvaranje_FreeStyle_Linije_Signala("F9");
    // Exactly what the last drawing made: whatever was inserted since stays.
    const std::int32_t signal = globNewSignalMadeSignal;
    const std::int32_t line = globNewSignalMadeLine;
    if (signal == -1 && line == -1) return;
    gUndone = -1;
    // A drawing whose line the rules joined to an existing signal owns no signal any more.
    if (signal > 0 && T_Signal.isLive(signal)) T_Signal_Delete(signal);
    openLink(globNewSignalLinkRow1);
    openLink(globNewSignalLinkRow2);
    if (line > 0 && T_Line.isLive(line)) {
      BazaPodataka_Signal_Delete_DelTp_LineScr(line);
      const LineRecord ends = std::as_const(T_Line)[line];
      openEndLink(ends.Tip_od, ends.OLV_od, ends.OLVpoz_od);
      openEndLink(ends.Tip_do, ends.OLV_do, ends.OLVpoz_do);
      T_Line_Delete(line);
    }
    Tp_SelLineScr_cur = 0;
    Defragmentation_Tp_LineScr();
    globNewSignalMadeSignal = globNewSignalMadeLine = -1;
    T_Signal_LastIDX = -1;
    T_Line_LastIDX = -1;
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  });
}

}  // namespace kel
