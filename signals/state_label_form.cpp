#include "signals/state_label_form.h"

#include <cstdint>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "editor/hold_timer.h"
#include "render/line_colours.h"
#include "render/screen_repaint.h"
#include "render/selected_line_table.h"
#include "render/selection.h"
#include "signals/move_signal_press.h"

namespace kel {

void SelectPressedStateLabelSignal() {
  globMoveSigDrag = 0;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
    if (seg.VEntry == -1 && seg.IdxLineConn == globLblSigStateIDX) {
      globSelLineScrIDX = row;
      break;
    }
  }
  GraphEdit_Reselect_Signal();
  Azuriranje_LSS_Idx_u_Tp_SelLineScr();
}

void Taster_mnu_PM_Canvas_SigState(const std::string& form, const std::string& origin) {
  guarded("Taster_mnu_PM_Canvas_SigState", [&] {
    SelectPressedStateLabelSignal();
    std::int32_t signal = 0;
    for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row) {
      if (std::as_const(Tp_SelLineScr)[row].LSS_Idx > 0) {
        signal = std::as_const(T_Line)[std::as_const(Tp_SelLineScr)[row].Line].ID_T_Sig;
        break;
      }
    }
    if (signal == 0) return;
    const std::uint8_t tip = form == "BIN" ? 1 : 0;
    for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
      if (std::as_const(T_LineSS)[s].VEntry != -1) continue;
      const LineRecord& line = std::as_const(T_Line)[std::as_const(T_LineSS)[s].ID_T_Line];
      if (line.ID_T_Sig != signal) continue;
      // Labels on other screens take the form too, so the signal shows one form wherever it is
      // shown; only the recolouring below writes captions, and only of the shown screen's labels
      // (the index of a label elsewhere may name another segment's label here).
      T_LineSS[s].LabSigTip = tip;
    }
    if (origin != "DblClk") Restauracija_seme_WithoutLoad();
    // The recolouring writes every state label's caption in its form.
    Farbanje_linija();
    windowServices().pointer.normal();
  });
}

}  // namespace kel
