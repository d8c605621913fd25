#include "signals/line_compaction.h"

#include <utility>
#include <vector>

#include "core/compaction.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "editor/frm_ge.h"
#include "render/line_colours.h"
#include "render/screen_repaint.h"
#include "render/selected_line_table.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

constexpr std::int32_t kSelLineRows = 8192;
constexpr std::int32_t kLineRows = 262144;

// While a run over all lines of a signal is on, the clean-up of each line leaves the recolouring
// and the repaint to the end of the run.
bool gPaintAtEnd = false;

bool zeroLength(const SelLineScrRecord& s) { return s.X1 == s.X2 && s.Y1 == s.Y2; }
bool slanted(const SelLineScrRecord& s) { return s.X1 != s.X2 && s.Y1 != s.Y2; }

const SelLineScrRecord& sel(std::int32_t row) { return std::as_const(Tp_SelLineScr)[row]; }

// True when a live screen segment of any line starts or ends on control `index`.
bool branchedOff(std::int32_t index) {
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    const LineScrRecord& s = std::as_const(Tp_LineScr)[r];
    if (s.VEntry != 0 && (s.scl1 == index || s.scl2 == index)) return true;
  }
  return false;
}

// Lines that branched off control `from` now branch off `to`.
void repointBranches(std::int32_t from, std::int32_t to) {
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    const LineScrRecord& s = std::as_const(Tp_LineScr)[r];
    if (s.VEntry == 0) continue;
    if (s.scl1 == from) Tp_LineScr[r].scl1 = static_cast<std::int16_t>(to);
    if (s.scl2 == from) Tp_LineScr[r].scl2 = static_cast<std::int16_t>(to);
  }
}

bool keep(std::int32_t z, std::int32_t n, const LineRecord& line) {
  const SelLineScrRecord& s = sel(z);
  if (z > 1 && z < n && (zeroLength(sel(z - 1)) || slanted(sel(z - 1)))) return true;
  if ((z == 1 || z == n) && (s.sc1 > 0 || s.sc2 > 0)) return true;
  if (branchedOff(s.IdxLineConn)) return true;
  if (z == 1 && line.Tip_od == "O") return true;
  if (z == n && line.Tip_do == "O") return true;
  return false;
}

// RbrLine += delta for the live state labels of `line` numbered `from` or later.
void renumberLabels(std::int32_t line, std::int32_t from, std::int32_t delta) {
  for (std::int32_t i = 1; i <= T_LineSS.cur; ++i) {
    const LineSSRecord& label = std::as_const(T_LineSS)[i];
    if (label.VEntry != -1 || label.ID_T_Line != line || label.RbrLine < from) continue;
    T_LineSS[i].RbrLine = static_cast<std::int16_t>(label.RbrLine + delta);
  }
}

void unloadIfLoaded(auto& controls, std::int32_t index) {
  if (controls.loaded(index)) controls.unload(index);
}

}  // namespace

void Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(std::int32_t line) {
  guarded("Taster_mnu_PM_Signal_CompactSignalLine_ALLlines", [&] {
    if (line == 0) {
      if (globSelLineScrIDX < 1 || globSelLineScrIDX > Tp_LineScr.cur ||
          std::as_const(Tp_LineScr)[globSelLineScrIDX].VEntry == 0)
        throw subscriptOutOfRange();
      line = std::as_const(Tp_LineScr)[globSelLineScrIDX].Line;
    }
    if (line < 1 || line > kLineRows) throw subscriptOutOfRange();
    const std::int32_t signal = std::as_const(T_Line)[line].ID_T_Sig;
    Defragmentation_Tp_LineScr();
    // The scratch mark has no meaning outside one run; only rows up to the last one in use can
    // hold one, and touching the rest would make the whole line table resident.
    for (std::int32_t i = 1; i <= T_Line.cur; ++i)
      if (std::as_const(T_Line)[i].AuxCompact != 0) T_Line[i].AuxCompact = 0;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      const LineScrRecord& s = std::as_const(Tp_LineScr)[r];
      if (s.VEntry != 0 && s.Line > 0) T_Line[s.Line].AuxCompact = 1;
    }
    // The lines to compact, in the order of their first rows. Compacting a line moves its rows
    // to the end of the table and the rows behind them up, so a walk over the rows while
    // compacting would step over the line that moved up under it.
    std::vector<std::int32_t> lines;
    for (std::int32_t j = 1; j <= Tp_LineScr.cur; ++j) {
      const LineScrRecord& s = std::as_const(Tp_LineScr)[j];
      if (s.VEntry == 0 || s.Line < 1) continue;
      const LineRecord& owner = std::as_const(T_Line)[s.Line];
      if (owner.ID_T_Sig != signal || owner.AuxCompact != 1) continue;
      T_Line[s.Line].AuxCompact = 0;
      lines.push_back(s.Line);
    }
    struct PaintAtEnd {
      PaintAtEnd() { gPaintAtEnd = true; }
      ~PaintAtEnd() { gPaintAtEnd = false; }
    };
    const PaintAtEnd once;
    for (const std::int32_t current : lines) {
      Tp_SelLineScr_cur = 0;
      globSelSegmentRow = 0;
      std::int32_t firstRow = 0;
      for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
        const LineScrRecord& t = std::as_const(Tp_LineScr)[r];
        if (t.VEntry == 0 || t.Line != current) continue;
        if (Tp_SelLineScr_cur >= kSelLineRows) throw subscriptOutOfRange();
        if (firstRow == 0) firstRow = r;
        ++Tp_SelLineScr_cur;
        Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(Tp_SelLineScr_cur, r);
      }
      if (firstRow == 0) continue;
      globSelSegmentRow = 1;
      globSelLineScrIDX = firstRow;
      globSelLineConnIDX = std::as_const(Tp_LineScr)[firstRow].IdxLineConn;
      Taster_mnu_PM_Signal_CompactSignalLine();
    }
    if (!lines.empty()) {
      Farbanje_linija();
      Restauracija_seme_WithoutLoad();
    }
  });
}

void Taster_mnu_PM_Signal_CompactSignalLine() {
  guarded("Taster_mnu_PM_Signal_CompactSignalLine", [&] {
    std::int32_t n = Tp_SelLineScr_cur;
    if (n < 2 || n > kSelLineRows) {
      Taster_mnu_PM_Signal_Ciscenje();
      return;
    }
    const std::int32_t lineId = sel(1).Line;
    const LineRecord line = std::as_const(T_Line)[lineId];
    FrmGE& ge = frmGE.get();
    bool changed = false;
    std::int32_t start = 1;
    for (;;) {
      std::int32_t z = 0;
      for (std::int32_t r = start; r <= n && z == 0; ++r)
        if (zeroLength(sel(r))) z = r;
      if (z == 0) break;
      if (keep(z, n, line)) {
        start = z + 1;
        continue;
      }
      const bool inner = z > 1 && z < n;
      if (inner) repointBranches(sel(z + 1).IdxLineConn, sel(z - 1).IdxLineConn);
      if (!changed) {
        for (std::int32_t r = 1; r <= n; ++r) {
          const std::int16_t screenRow = sel(r).Putanja;
          if (screenRow > 0) Tp_LineScr[screenRow].VEntry = 0;
        }
        // The other lines' texts are current (the run began with a full write-back) and packing
        // keeps their rows in order; this line's are written back at the end.
        compactShownSegments({});
        changed = true;
      }
      if (z == 1) {
        renumberLabels(lineId, z, -1);
      } else if (inner) {
        renumberLabels(lineId, z, -2);
      }
      if (z == 1) {
        Taster_Delete_LineConn(sel(1).IdxLineConn, Screen_ID_show);
        for (std::int32_t r = 2; r <= n; ++r) KopiranjeSlogaUTp_SelLineScr(r, r - 1);
        n -= 1;
      } else if (z == n) {
        Taster_Delete_LineConn(sel(n).IdxLineConn, Screen_ID_show);
        n -= 1;
      } else {
        const SelLineScrRecord next = sel(z + 1);
        Taster_Delete_LineConn(sel(z).IdxLineConn, Screen_ID_show);
        Taster_Delete_LineConn(next.IdxLineConn, Screen_ID_show);
        SelLineScrRecord& prev = Tp_SelLineScr[z - 1];
        const bool hasControl = ge.LineConn.loaded(prev.IdxLineConn);
        if (prev.X1 == prev.X2) {
          prev.Y2 = next.Y2;
          if (hasControl) ge.LineConn[prev.IdxLineConn].setY2(prev.Y2);
        } else if (prev.Y1 == prev.Y2) {
          prev.X2 = next.X2;
          if (hasControl) ge.LineConn[prev.IdxLineConn].setX2(prev.X2);
        }
        for (std::int32_t r = z + 2; r <= n; ++r) KopiranjeSlogaUTp_SelLineScr(r, r - 2);
        n -= 2;
        if (z - 1 == n) {
          Tp_SelLineScr[n].sc2 = next.sc2;
          Tp_SelLineScr[n].scl2 = next.scl2;
        }
      }
      Tp_SelLineScr_cur = n;
    }
    if (changed) Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCompactSignalLine(-1);
    Taster_mnu_PM_Signal_Ciscenje();
  });
}

void Taster_Delete_LineConn(std::int32_t index, std::int16_t screen) {
  guarded("Taster_Delete_LineConn", [&] {
    FrmGE& ge = frmGE.get();
    unloadIfLoaded(ge.LineConn, index);
    unloadIfLoaded(ge.lblSigName, index);
    unloadIfLoaded(ge.lineSigNameNot, index);
    for (std::int32_t i = 1; i <= T_LineSS.cur; ++i) {
      const LineSSRecord& label = std::as_const(T_LineSS)[i];
      if (label.VEntry != -1 || label.IDX_LabSigState != index) continue;
      if (!T_Line.isLive(label.ID_T_Line) ||
          std::as_const(T_Line)[label.ID_T_Line].ID_T_Scr != screen)
        continue;
      unloadIfLoaded(ge.lblSigState, index);
      T_LineSS_Delete(i);
      break;
    }
  });
}

void Taster_mnu_PM_Signal_Ciscenje() {
  guarded("Taster_mnu_PM_Signal_Ciscenje", [&] {
    globMoveSigDrag = 0;
    globMoveSigStretch = 0;
    globNewEndLineOK = 0;
    globCutEndLineOK = 0;
    FrmGE& ge = frmGE.get();
    ge.shpGrpObjSelect.setVisible(false);
    ge.picHW.setMousePointer(0);
    for (int i : {0, 1})
      if (ge.picCanvas.loaded(i)) ge.picCanvas[i].setMousePointer(0);
    for (int i : {0, 1, 2, 3})
      if (ge.picGraphSig.loaded(i)) ge.picGraphSig[i].setMousePointer(0);
    windowServices().pointer.normal();
    Tp_SelLineScr_cur = 0;
    if (gPaintAtEnd) return;
    Farbanje_linija();
    Restauracija_seme_WithoutLoad();
  });
}

}  // namespace kel
