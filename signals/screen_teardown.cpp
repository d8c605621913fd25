// The screen's tear-down and View > Refresh (signals/screen_teardown.h).
#include "signals/screen_teardown.h"

#include <initializer_list>
#include <string>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "render/line_colours.h"
#include "render/render_values.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "render/selection_frames.h"
#include "signals/new_signal_mode.h"

namespace kel {

// The control indexes to unload are held only in the table rows, so each block walks its table
// before emptying it. A row is live when its VEntry is -1; other rows are passed over.
void Restauracije_seme_clear_all(std::int16_t screen) {
  std::string step = "[1]";
  guarded("Restauracije_seme_clear_all", step, [&] {
    FrmGE& ge = *frmGE;
    // Must stay first: the geometry is written back from the Tp_LineScr rows, and Tp_LineScr_Clear
    // empties them further down.
    BazaPodataka_Tp_LineScr_u_T_Line();
    step = "[2]";
    for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) {
      if (Tp_Image[slot].VEntry != -1) continue;
      const ScrObjRecord& placement = Ti_ScrObj[Tp_Image[slot].ScrObj];
      const std::int16_t index = placement.ImageIDX;
      // The loaded test comes before every unload here, because a live row does not prove that its
      // control exists.
      if (ge.imgObject.loaded(index)) ge.imgObject.unload(index);
      // Besides its image, a sub-module's placement has up to three more controls, under the same
      // index as the image.
      if (T_Object[placement.ID_T_Obj].ID_T_TObj == kTypeSubModule) {
        for (platform::ControlArrayBase* array : std::initializer_list<platform::ControlArrayBase*>{
                 &ge.shpObject, &ge.lblObject, &ge.shpOpenMode}) {
          if (array->loaded(index)) array->unload(index);
        }
      }
      Tp_Image[slot].VEntry = 0;
    }
    // The counts are zeroed only after the loop, which reads cur again on each pass; a zero set
    // inside it would end the walk at the first row.
    Tp_Image.cur = 0;
    Tp_Image.FreeCnt = 0;
    for (std::int32_t row = 1; row <= Tp_ONC.cur; ++row) {
      if (Tp_ONC[row].VEntry != -1) continue;
      if (ge.shpObjNotConn.loaded(Tp_ONC[row].ONCIDX)) ge.shpObjNotConn.unload(Tp_ONC[row].ONCIDX);
      Tp_ONC_Delete(row);
    }
    Tp_ONC.cur = 0;
    Tp_ONC.FreeCnt = 0;
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
    step = "[3]";
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& seg = Tp_LineScr[row];
      if (seg.VEntry != -1) continue;
      // The segment's line, its name label and lineSigNameNot share the index IdxLineConn, so one
      // number is tried in all three arrays.
      for (platform::ControlArrayBase* array : std::initializer_list<platform::ControlArrayBase*>{
               &ge.LineConn, &ge.lblSigName, &ge.lineSigNameNot}) {
        if (array->loaded(seg.IdxLineConn)) array->unload(seg.IdxLineConn);
      }
      // An end with dot 0 has no connection dot. If two segments name the same dot, the first
      // unloads it and the loaded test makes the second skip it.
      for (const std::int16_t dot : {seg.sc1, seg.sc2}) {
        if (dot != 0 && ge.shpConn.loaded(dot)) ge.shpConn.unload(dot);
      }
    }
    Tp_LineScr_Clear();
    shpConn_FreeCnt = 0;
    step = "[4]";
    for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row) {
      if (Tp_SpSMC[row].VEntry != -1) continue;
      const std::int16_t index = Tp_SpSMC[row].IDXlblSpSMConn;
      if (ge.lblSpSMConn.loaded(index)) ge.lblSpSMConn.unload(index);
      if (ge.shpSpSMConn.loaded(index)) ge.shpSpSMConn.unload(index);
    }
    Tp_SpSMC_Clear();
    step = "[5]";
    // A label not shown may keep an index below 1; element 0 is the array's own template.
    for (std::int32_t row = 1; row <= T_LineSS.cur; ++row) {
      const LineSSRecord& label = T_LineSS[row];
      if (label.VEntry == -1 && T_Line[label.ID_T_Line].ID_T_Scr == screen &&
          label.IDX_LabSigState > 0 && ge.lblSigState.loaded(label.IDX_LabSigState)) {
        ge.lblSigState.unload(label.IDX_LabSigState);
      }
    }
    step = "[6]";
    for (std::int32_t row = 1; row <= T_LabelGP.cur; ++row) {
      const LabelGPRecord& label = T_LabelGP[row];
      // These labels belong to a screen directly, so no line is looked up; as above, the records
      // stay and only indexes above 0 are unloaded.
      if (label.VEntry == -1 && label.ID_T_Scr == screen && label.IDXlblGP > 0 &&
          ge.lblGP.loaded(label.IDXlblGP)) {
        ge.lblGP.unload(label.IDXlblGP);
      }
    }
    step = "[7]";
    // A nonzero globKeepNewSignalOnRefresh lets a signal being drawn survive the tear-down.
    if (globKeepNewSignalOnRefresh == 0) NewSignal_Main_CancelNewSignal(-1);
  });
}

// The order matters: the tear-down saves the geometry that the rebuild then reads, and the
// colouring needs the line controls that the rebuild loads.
void Taster_mnu_View_Refresh_HWScreen() {
  guarded("Taster_mnu_View_Refresh_HWScreen", [&] {
    if (frmGE.ifLoaded() == nullptr) return;
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
    Farbanje_linija();
    Restauracija_seme_WithoutLoad();
  });
}

}  // namespace kel
