// The signal pop-up's break point and end-line items as a user reaches them: a right press on a
// segment in the Move Signal mode and the item, then the line bent at the new knee by a drag, an
// end line added and cut again, and the project saved and opened again with the same geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "editor/hold_timer.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "signals/move_signal_press.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

class LineEndScenario : public NewSignalScenario {
 protected:
  void popupItem(const char* item, double x, double y) {
    globProjectChanged = 0;
    backend->chooseNextPopupItem(item);
    platform::input().clickAt(ge().picHW, x, y, platform::kRightButton);
  }
  void drag(double x, double y, double toX, double toY) {
    platform::input().pressAt(ge().picHW, x, y);
    platform::input().moveAt(ge().picHW, toX, toY, platform::kLeftButton);
    platform::input().releaseAt(ge().picHW, toX, toY);
  }
  static std::vector<std::string> geometry(std::int32_t line) {
    std::vector<std::string> out;
    for (std::int32_t r : rowsOf(line)) {
      const LineScrRecord& s = Tp_LineScr[r];
      out.push_back(std::to_string(s.X1) + "," + std::to_string(s.Y1) + "-" + std::to_string(s.X2) +
                    "," + std::to_string(s.Y2));
    }
    return out;
  }
};

TEST_F(LineEndScenario, BreakBendAddAndCutAreSavedAsShown) {
  // Down from (1500, 1500) to (1500, 5500), right to (4500, 5500).
  const std::int32_t l = line(signal("BENT", 1), "1500,1500,,4000,3000,,", ",,6,,,6,");
  draw();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");

  popupItem("mnu_PM_Signal_NewBreakPoint", 1500, 3500);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(geometry(l), (std::vector<std::string>{"1500,1500-1500,3500", "1500,3500-1500,3500",
                                                   "1500,3500-1500,5500", "1500,5500-4500,5500"}));
  EXPECT_TRUE(ge().shpCircle.visible());
  EXPECT_EQ(globTimerHoldCode, kHoldCodeBreakPoint);

  // The rest moves right; the knee stretches to follow it.
  drag(1500, 4500, 2500, 4500);
  EXPECT_EQ(geometry(l), (std::vector<std::string>{"1500,1500-1500,3500", "1500,3500-2500,3500",
                                                   "2500,3500-2500,5500", "2500,5500-4500,5500"}));

  popupItem("mnu_PM_Signal_NewEndLine", 4000, 5500);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(geometry(l).back(), "4500,5500-4500,6250");
  popupItem("mnu_PM_Signal_CutEndLine", 4500, 6000);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(geometry(l).back(), "2500,5500-4500,5500");
  popupItem("mnu_PM_Signal_NewEndLine", 1500, 2000);
  EXPECT_EQ(geometry(l).front(), "2250,1500-1500,1500");

  const std::vector<std::string> before = geometry(l);
  const std::string path = T_Line[l].Putanja;
  const std::string file = (folder / "bent.tln").string();
  ImEx_ExportProject(file);
  ImEx_ImportProject(file, "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  draw();
  EXPECT_EQ(T_Line[l].Putanja, path);
  EXPECT_EQ(geometry(l), before);
}

}  // namespace
}  // namespace kel::testing
