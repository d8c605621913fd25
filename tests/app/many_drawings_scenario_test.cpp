// Many new lines drawn in a row with the mouse, as a hurried user draws them: each starts at a
// free point, on an existing line or at a gate connector, takes a few knees, and ends with a right
// double-click at a free point, on a line, at a connector or with F9; the connection rules refuse
// some of them. Between drawings the hold timer may or may not have ticked, and Edit, Undo may
// take the last one back. Seeded, so that a failure comes back. Whatever happens, the program
// goes on without a failure report.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/frm_mdi.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "editor/editor_modes.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

class ManyDrawings : public LineEndScenario, public ::testing::WithParamInterface<unsigned> {
 protected:
  int pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return pick(100) < percent; }
  std::int16_t pictureOf(std::int32_t object) const {
    return static_cast<std::int16_t>(pictureOfObject(object));
  }
  void canvas(double x, double y, int button = platform::kLeftButton) {
    input().doubleClickAt(ge().picHW, x, y, button);
  }
  // A free point of the canvas, clear of the gates (x up to 2000) and the lines (y 2000 to 6000
  // from x 8000).
  void freePoint(int button) { canvas(2500 + 250 * pick(20), 7000 + 250 * pick(16), button); }
  void onALine(int button = platform::kLeftButton) {
    const On lines[] = {On::U1, On::U2, On::D1, On::D2, On::Bus, On::Bus2, On::P1, On::P2};
    canvas(8500 + 500 * pick(10), lineY[lines[pick(8)]], button);
  }
  void gateOutput(std::int32_t object) { doubleClick(pictureOf(object), 880, 300); }
  void gateInput(std::int32_t object, int input) {
    doubleClick(pictureOf(object), 20, input == 1 ? 150 : 450);
  }

  void startDrawing() {
    switch (pick(5)) {
      case 0:
        freePoint(platform::kLeftButton);
        break;
      case 1:
        onALine();
        break;
      case 2:
        gateOutput(chance(50) ? gate : spare);
        break;
      case 3:
        gateInput(chance(50) ? gate : spare, 1 + pick(2));
        break;
      default:
        gateOutput(tri);
        break;
    }
  }
  void endDrawing() {
    switch (pick(5)) {
      case 0:
        freePoint(platform::kRightButton);
        break;
      case 1:
        onALine();
        break;
      case 2:
        gateInput(chance(50) ? gate : spare, 1 + pick(2));
        break;
      case 3:
        gateOutput(chance(50) ? gate : spare);
        break;
      default:
        input().key(ge(), platform::kKeyF9, 0);
        break;
    }
  }
  void editUndo() {
    frmMDI->mnu_Edit.raiseMenuClick();
    if (frmMDI->mnu_Edit_Undo.enabled()) input().clickMenu(frmMDI->mnu_Edit_Undo);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  }
  void expectNoFailure(int drawing) {
    ASSERT_EQ(backend->endedWith(), -1) << "the program ended at drawing " << drawing;
    for (const auto& box : backend->boxes())
      ASSERT_EQ(box.text.find("There are some problems"), std::string::npos)
          << "drawing " << drawing << ": " << box.text;
    backend->clearBoxes();
  }

  std::mt19937 random{GetParam()};
};

TEST_P(ManyDrawings, GoOnWithoutAFailureReport) {
  for (int drawing = 1; drawing <= 60; ++drawing) {
    SCOPED_TRACE("drawing " + std::to_string(drawing));
    startDrawing();
    for (int knees = pick(3); knees > 0; --knees) freePoint(platform::kLeftButton);
    endDrawing();
    if (globNewSignalState != 0 && chance(50)) input().key(ge(), platform::kKeyF9, 0);
    ASSERT_NO_FATAL_FAILURE(expectNoFailure(drawing));
    if (chance(30)) {
      editUndo();
      ASSERT_NO_FATAL_FAILURE(expectNoFailure(drawing));
    }
    // The user is quick now and then: the next drawing starts before the hold timer ticked.
    if (chance(60)) backend->advance(600);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ManyDrawings, ::testing::Range(1u, 13u));

}  // namespace
}  // namespace kel::testing
