// The BUS designs of tests/data, made as a user makes them in the New Signal mode: components
// placed, lines drawn by double-clicks (a right one ends a line at a free point), a drawn line
// made a BUS through the signal pop-up's "Make New BUS", outputs and inputs drawn onto the BUS,
// and a NonPort sub-module whose own BUS is linked to the outer BUS through the Connecting
// SubModule dialog; then File > Save Project As.... The saved bytes are the files in tests/data;
// KEL_WRITE_DESIGNS=1 writes them again after a deliberate change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/object_width.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

// Where a double-click lands on a 900 x 600 picture.
struct Spot {
  double x;
  double y;
};
constexpr Spot kOutput{880, 300};      // a gate's, a tri-state's or a generator's output
constexpr Spot kFirstInput{20, 150};   // a two-input gate's first input, a tri-state's data
constexpr Spot kSecondInput{20, 450};  // a two-input gate's second input
constexpr Spot kOnlyInput{20, 300};    // a one-input gate's input
constexpr Spot kEnable{450, 580};      // a tri-state's enable, on its lower side

class BusDesigns : public NewSignalScenario {
 protected:
  // Places a component of `lines` lines (0 leaves it as placed) through the width command;
  // the pictures keep their placements' size.
  std::int16_t put(const char* name, std::int32_t left, std::int32_t top, std::int32_t lines = 0) {
    const std::int16_t picture = place(name, left, top);
    if (lines > 0) {
      Taster_frmDialog_Object_ChangeExpandValue(objectOf(picture), lines);
      draw();
      fitPicturesToPlacements();
    }
    return picture;
  }
  // A double-click at a spot of a picture, and the hold that follows a drawn line.
  void at(std::int16_t picture, Spot spot) {
    doubleClick(picture, spot.x, spot.y);
    backend->advance(600);
  }
  void canvas(double x, double y, int button = platform::kLeftButton) {
    input().doubleClickAt(ge().picHW, x, y, button);
    backend->advance(600);
  }
  // A line from `from` ended at the free point (x, y).
  void toFreePoint(std::int16_t picture, Spot from, double x, double y) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    at(picture, from);
    canvas(x, y, platform::kRightButton);
  }
  // A point `fraction` along the longest segment of line `lineIdx` on the shown screen.
  static std::pair<double, double> along(std::int32_t lineIdx, double fraction) {
    const LineScrRecord* longest = nullptr;
    double length = -1;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r) || Tp_LineScr[r].Line != lineIdx) continue;
      const LineScrRecord& seg = Tp_LineScr[r];
      const double l = std::abs(seg.X2 - seg.X1) + std::abs(seg.Y2 - seg.Y1);
      if (l > length) {
        length = l;
        longest = &seg;
      }
    }
    EXPECT_NE(longest, nullptr) << "line " << lineIdx << " is not drawn";
    if (longest == nullptr) return {0, 0};
    return {longest->X1 + (longest->X2 - longest->X1) * fraction,
            longest->Y1 + (longest->Y2 - longest->Y1) * fraction};
  }
  // A double-click `fraction` along line `lineIdx`.
  void onLine(std::int32_t lineIdx, double fraction) {
    const auto [x, y] = along(lineIdx, fraction);
    canvas(x, y);
  }
  // Make New BUS on the signal of line `lineIdx`, picked from its pop-up in the Move Signal mode.
  void makeBus(std::int32_t lineIdx) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    const auto [x, y] = along(lineIdx, 0.5);
    backend->chooseNextPopupItem("mnu_PM_Signal_BUSManager");
    input().pressAt(ge().picHW, x, y, platform::kRightButton);
    backend->advance(600);
    ASSERT_EQ(T_Signal[T_Line[lineIdx].ID_T_Sig].TipSignala, -1) << globLogMisc;
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  }
  // From `picture`'s `spot` onto line `lineIdx`, or from the line to the spot.
  void ontoLine(std::int16_t picture, Spot spot, std::int32_t lineIdx, double fraction) {
    const std::int32_t before = T_Line_LastIDX;
    at(picture, spot);
    onLine(lineIdx, fraction);
    ASSERT_NE(T_Line_LastIDX, before) << globLogMisc;
  }
  void fromLine(std::int32_t lineIdx, double fraction, std::int16_t picture, Spot spot) {
    const std::int32_t before = T_Line_LastIDX;
    onLine(lineIdx, fraction);
    at(picture, spot);
    ASSERT_NE(T_Line_LastIDX, before) << globLogMisc;
  }

  // File > Save Project As...: the saved bytes are those of tests/data/<name>.tln.
  void expectTheFile(const std::string& name) {
    const std::filesystem::path saved = folder / (name + ".tln");
    backend->answerNextFileDialog(saved.string());
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    ASSERT_EQ(globSaveProjectOK, -1) << globLogMisc;
    const std::string bytes = fileBytes(saved);
    const std::string file = std::string(KEL_TEST_DATA_DIR "/") + name + ".tln";
    if (const char* write = std::getenv("KEL_WRITE_DESIGNS"); write != nullptr && *write == '1') {
      std::ofstream(file, std::ios::binary) << bytes;
      return;
    }
    EXPECT_EQ(fileBytes(file), bytes)
        << file << " is not what these gestures save (KEL_WRITE_DESIGNS=1 writes it)";
  }
};

// Two 4-bit tri-states drive a BUS that an AND gate reads on both inputs (its own line and a
// line drawn from the BUS); each tri-state's data comes from a line left free, its enable from a
// generator.
TEST_F(BusDesigns, TwoTriStateDrivers) {
  const std::int16_t first = put("Sp-TriState", 3000, 1000, 4);
  const std::int16_t second = put("Sp-TriState", 3000, 4000, 4);
  const std::int16_t reader = put("K-AND2", 11000, 2500, 4);
  const std::int16_t firstEnable = put("Sp-Generator", 1000, 2200);
  const std::int16_t secondEnable = put("Sp-Generator", 1000, 5200);
  toFreePoint(reader, kFirstInput, 8000, 1500);
  const std::int32_t bus = T_Line_LastIDX;
  makeBus(bus);
  ontoLine(first, kOutput, bus, 0.3);
  ontoLine(second, kOutput, bus, 0.6);
  fromLine(bus, 0.8, reader, kSecondInput);
  toFreePoint(first, kFirstInput, 1000, 1150);
  toFreePoint(second, kFirstInput, 1000, 4150);
  at(firstEnable, kOutput);
  at(first, kEnable);
  at(secondEnable, kOutput);
  at(second, kEnable);
  expectTheFile("bus_two_tristate_drivers");
}

// A 4-bit BUS made of a NOT gate's input line, joined by the member lines of three tri-states
// (their data and enables drawn to free points, undriven) and read by a second NOT gate through
// a line drawn from the BUS.
TEST_F(BusDesigns, TappedByMemberLines) {
  const std::int16_t reader = put("K-NOT", 11000, 2500, 4);
  const std::int16_t second = put("K-NOT", 11000, 5000, 4);
  std::int16_t drivers[3] = {};
  for (int d = 0; d < 3; ++d) drivers[d] = put("Sp-TriState", 3000, 1000 + 2500 * d, 4);
  toFreePoint(reader, kOnlyInput, 8000, 1500);
  const std::int32_t bus = T_Line_LastIDX;
  makeBus(bus);
  for (int d = 0; d < 3; ++d) ontoLine(drivers[d], kOutput, bus, 0.2 + 0.2 * d);
  fromLine(bus, 0.9, second, kOnlyInput);
  for (int d = 0; d < 3; ++d) {
    toFreePoint(drivers[d], kFirstInput, 1000, 1150 + 2500 * d);
    toFreePoint(drivers[d], kEnable, 3450, 2100 + 2500 * d);
  }
  expectTheFile("bus_tapped_by_member_lines");
}

// A 4-bit BUS read by a NOT gate, linked to the BUS of a NonPort sub-module (the design above,
// added through Project > Add Module without Ports): a line drawn from the outer BUS to the
// sub-module's left side, the Connecting SubModule dialog's OK, then the inner BUS picked in the
// connecting manager and its OK.
TEST_F(BusDesigns, LinkedIntoASubModule) {
  const std::int16_t reader = put("K-NOT", 11000, 2500, 4);
  toFreePoint(reader, kOnlyInput, 8000, 1500);
  const std::int32_t bus = T_Line_LastIDX;
  makeBus(bus);
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/bus_tapped_by_member_lines.tln");
  frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick();
  backend->advance(600);
  ASSERT_EQ(T_Module.live(), 2) << globLogMisc;
  std::int16_t symbol = 0;
  for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
    if (Tp_Image.isLive(row) &&
        T_Object[objectOf(static_cast<std::int16_t>(row))].ID_T_TObj == kTypeSubModule)
      symbol = static_cast<std::int16_t>(row);
  ASSERT_GT(symbol, 0);
  const ScrObjRecord& placement = Ti_ScrObj[Tp_Image[symbol].ScrObj];
  draw();
  fitPicturesToPlacements();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  onLine(bus, 0.3);
  doubleClick(symbol, 30, placement.Height / 2.0);
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr) << globLogMisc;
  ASSERT_EQ(globDialogMode, "ConnBus2SubModule");
  input().clickButton(window->OKButton);
  ASSERT_EQ(globDialogMode, "NonPortModuleConn") << globLogMisc;
  input().clickButton(frmDialog->OKButton);
  backend->advance(600);
  expectTheFile("bus_linked_into_a_submodule");
}

}  // namespace
}  // namespace kel::testing
