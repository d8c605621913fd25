// A started program with an empty main screen in which a test places gates with pictures of a
// chosen size and double-clicks them in the New Signal mode, as a user draws a signal.
#pragma once

#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {

class NewSignalScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    // The refresh of unconnected gates finds nothing to simulate; its message stays in the pane.
    kel::mnu_View_MsgAlert.setChecked(false);
  }
  FrmGE& ge() { return frmGE.get(); }
  // Places a component with its picture at (left, top), w x h, and returns the picture index.
  // The screen is drawn again, and every picture placed so far given its size.
  std::int16_t place(const char* name, std::int32_t left, std::int32_t top, std::int32_t w = 900,
                     std::int32_t h = 600) {
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta(name));
    EXPECT_EQ(globObjectInsertOK, -1) << name;
    ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj.LastIDX];
    placement.Left = left;
    placement.Top = top;
    placement.Width = w;
    placement.Height = h;
    placed.push_back(placement.ID_T_Obj);
    draw();
    fitPicturesToPlacements();
    std::int16_t found = 0;
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row) {
      if (Tp_Image.isLive(row) && objectOf(static_cast<std::int16_t>(row)) == placed.back())
        found = static_cast<std::int16_t>(row);
    }
    EXPECT_GT(found, 0) << "no picture for " << name;
    return found;
  }
  // The pictures at their placements' size, as place() leaves them.
  void fitPicturesToPlacements() {
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row) {
      if (!Tp_Image.isLive(row)) continue;
      const ScrObjRecord& p = Ti_ScrObj[Tp_Image[row].ScrObj];
      ge().imgObject[row].setStretch(true);
      ge().imgObject[row].move(p.Left, p.Top, p.Width, p.Height);
    }
  }
  static std::int32_t objectOf(std::int16_t picture) {
    return Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  }
  std::vector<std::int32_t> placed;
  void doubleClick(std::int16_t picture, double x, double y) {
    platform::input().doubleClickAt(ge().imgObject[picture], x, y);
  }
  // The two gates of the example: A's output, B's first input.
  void placeExampleGates() {
    gateA = place("K-AND2", 990, 990);
    gateB = place("K-AND2", 3990, 1995);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  }
  // The points of the line inserted last, as its segments stand on the screen.
  std::vector<std::string> route() const {
    std::vector<std::string> points;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& seg = Tp_LineScr[row];
      if (seg.VEntry == 0 || seg.Line != T_Line_LastIDX) continue;
      if (points.empty()) points.push_back(std::to_string(seg.X1) + "," + std::to_string(seg.Y1));
      points.push_back(std::to_string(seg.X2) + "," + std::to_string(seg.Y2));
    }
    return points;
  }
  std::int16_t gateA = 0, gateB = 0;
};

}  // namespace kel::testing
