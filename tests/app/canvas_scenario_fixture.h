// A started program with an empty main screen on which a test writes signals, lines and labels
// straight into the records and draws them, selects a segment as the press on a signal line
// does, and shows the canvas and signal pop-up menus the way the canvas's right press does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/ui_state.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/hold_timer.h"
#include "editor/popup_menus.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "render/selected_line_table.h"
#include "signals/screen_teardown.h"
#include "tests/app/kelvatra_fixture.h"

namespace kel::testing {

class CanvasScenario : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    waitForAlert();
    backend->clearBoxes();
  }

  std::int32_t signal(const std::string& name, std::int16_t bits) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }
  // A line of `signal` through `path` with the name-label placements `labels` (kind 6 hidden).
  std::int32_t line(std::int32_t signal, const std::string& path, const std::string& labels,
                    std::int32_t bus = 0, const std::string& from = "V",
                    const std::string& to = "V") {
    EXPECT_TRUE(T_Line_Insert(from, to, 0, 0, 0, 0, signal, 0, 0, 0, path, labels, 1, bus));
    return T_Line_LastIDX;
  }
  // File > Open of the showcase counter, its start-up refresh run, the editor back after the
  // hold that follows a file command, and its boxes cleared.
  void openShowcase() { openDesign(KEL_TEST_DATA_DIR "/showcase_counter.tln"); }
  // The same for any design file.
  void openDesign(const std::string& file) {
    backend->answerNextFileDialog(file);
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    backend->advance(300);
    waitForAlert();
    backend->clearBoxes();
  }
  // A right press at (x, y) of control `on` with `item` picked in the pop-up menu it raises.
  void rightPressChoosing(platform::Control& on, double x, double y, const std::string& item) {
    backend->chooseNextPopupItem(item);
    // One call: the press may unload the control (its pop-up deletes it).
    platform::input().clickAt(on, x, y, platform::kRightButton);
  }
  // Draws the shown screen again from the records.
  void draw() {
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
  }
  // The Tp_LineScr rows of line `lineIdx`, in segment order.
  static std::vector<std::int32_t> rowsOf(std::int32_t lineIdx) {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == lineIdx) rows.push_back(r);
    return rows;
  }
  // What the press on segment `row` of a signal line selects: the segment, its signal and the
  // signal's shown segments in Tp_SelLineScr.
  static void selectSegment(std::int32_t row) {
    const LineRecord& hit = T_Line[Tp_LineScr[row].Line];
    T_Signal_ID_LastSelect = hit.ID_T_Sig;
    globSelLineScrIDX = row;
    globSelLineConnBUS = hit.ConnBUS > 0 ? hit.ConnBUS : 0;
    Tp_SelLineScr_cur = 0;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r) || T_Line[Tp_LineScr[r].Line].ID_T_Sig != hit.ID_T_Sig) continue;
      Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(++Tp_SelLineScr_cur, r);
    }
  }
  // A right press on segment `row`: the selection, the preparation, the signal menu.
  void rightPressOnSegment(std::int32_t row) {
    selectSegment(row);
    Format_mnu_PM_Signal();
    Taster_ShowPopupMenu("frmMDI.mnu_PM_Signal", -1);
  }
  // A right press on the empty canvas.
  void rightPressOnCanvas() {
    Format_mnu_PM_Canvas_EditMode();
    Format_mnu_PM_Canvas_Labels_AllFalse();
    Taster_ShowPopupMenu("frmMDI.mnu_PM_Canvas", -1);
  }

  platform::MenuItem& item(const std::string& id, std::int16_t index = -1) {
    platform::MenuItem* found = frmMDI->menuBar().find(id, index);
    EXPECT_NE(found, nullptr) << id;
    return *found;
  }
  bool enabled(const std::string& id) { return item(id).enabled(); }
  bool checked(const std::string& id) { return item(id).checked(); }
  // How often `code` stands in the editor log.
  static int editLogCount(const std::string& code) {
    int count = 0;
    for (std::size_t at = globLogEdit.find(code); at != std::string::npos;
         at = globLogEdit.find(code, at + 1))
      ++count;
    return count;
  }
};

}  // namespace kel::testing
