// Moving between screens of a three-level hierarchy: the stored scroll offsets, what a screen
// change forgets, the property panel and the hierarchy node; the full redraw that changes no
// record; the pop-up clean-up and the end of a drawn signal's knees.
#include "editor/screen_navigation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "editor/diagnostics_dump.h"
#include "editor/hold_timer.h"
#include "editor/popup_closing.h"
#include "files/project_reader.h"
#include "platform/rounding.h"
#include "render/line_colours.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "tests/render/screen_fixture.h"

namespace kel::testing {
namespace {

constexpr int kPanelScreen = 1;
constexpr int kPanelObjects = 2;

class ScreenNavigation : public ShownScreen {
 protected:
  void open(const char* file) {
    ImEx_ImportProject(std::string(KEL_TEST_DATA_DIR "/") + file, "NonStartUp");
    ASSERT_NE(T_Screen.live(), 0);
    if (Tp_Image.cur == 0) restore();
  }
  // Scrolls the shown screen with the navigation bars; returns its stored offset.
  std::pair<std::int32_t, std::int32_t> scroll(int horizontal, int vertical) {
    window->scrNavH.setValue(horizontal);
    window->scrNavV.setValue(vertical);
    return {T_Screen[Screen_ID_show].Left, T_Screen[Screen_ID_show].Top};
  }
  void expectShown(std::int16_t screen, std::pair<std::int32_t, std::int32_t> offset) {
    EXPECT_EQ(Screen_ID_show, screen);
    EXPECT_EQ(Module_ID_show, screen);
    EXPECT_EQ(T_Screen[screen].Left, offset.first);
    EXPECT_EQ(T_Screen[screen].Top, offset.second);
    // Where the bars put the canvas, which the stored whole twips round.
    EXPECT_EQ(roundHalfEven(window->picHW.left()), offset.first);
    EXPECT_EQ(roundHalfEven(window->picHW.top()), offset.second);
    EXPECT_EQ(window->treeLHHier.selectedKey(), "r" + std::to_string(screen));
  }
  // What the canvas shows: every loaded control of the drawn screen with its place and text.
  std::string canvasPicture() {
    std::ostringstream out;
    const auto list = [&out](const char* name, auto& controls) {
      for (const int i : controls.indexes()) {
        if (controls.isDesignElement(i)) continue;
        const auto& c = controls[i];
        out << name << i << ' ' << c.visible() << ' ' << c.left() << ',' << c.top() << ' '
            << c.width() << 'x' << c.height() << '\n';
      }
    };
    list("img", window->imgObject);
    list("line", window->LineConn);
    list("dot", window->shpConn);
    list("circle", window->shpObjNotConn);
    list("name", window->lblSigName);
    list("state", window->lblSigState);
    list("free", window->lblGP);
    for (const int i : window->lblSigState.indexes())
      out << "stateText" << i << ' ' << window->lblSigState[i].caption() << '\n';
    for (const int i : window->lblGP.indexes())
      out << "freeText" << i << ' ' << window->lblGP[i].caption() << '\n';
    return out.str();
  }
  static std::string records() {
    DumpChoices all;
    all.fill(true);
    return DumpText_TestObj(all) + DumpText_TestLine();
  }
};

// Down two levels and back up, each screen at its own offset; "MainModule" from the bottom at
// once. Every change forgets the undo and the selected picture; only entering turns the panel.
TEST_F(ScreenNavigation, EachScreenComesBackAtItsOffsetAndAChangeForgetsUndoAndSelection) {
  open("hierarchy_three_levels.tln");
  const auto main = scroll(120, 90);
  ASSERT_LT(main.first, 0);
  globUndoKind = 1;
  globSelObjImageIDX = 1;
  window->cmbMPProp.setListIndex(kPanelObjects);
  EXPECT_EQ(Taster_Control_ChangeScreenINTO(2), -1);
  expectShown(2, {0, 0});
  EXPECT_EQ(globUndoKind, 0);
  EXPECT_EQ(globSelObjImageIDX, 0);
  EXPECT_EQ(window->cmbMPProp.listIndex(), kPanelScreen);
  const auto middle = scroll(60, 40);

  Taster_Control_ChangeScreenINTO(3);
  expectShown(3, {0, 0});
  globUndoKind = 2;
  globSelObjImageIDX = 1;
  window->cmbMPProp.setListIndex(kPanelObjects);
  Taster_Control_ScreenUp("");
  expectShown(2, middle);
  EXPECT_EQ(globUndoKind, 0);
  EXPECT_EQ(globSelObjImageIDX, 0);
  EXPECT_EQ(window->cmbMPProp.listIndex(), kPanelObjects);  // going up leaves the panel
  Taster_Control_ScreenUp("");
  expectShown(1, main);
  Taster_Control_ScreenUp("");  // no parent: nothing
  expectShown(1, main);

  Taster_Control_ChangeScreenINTO(2);
  Taster_Control_ChangeScreenINTO(3);
  Taster_Control_ScreenUp("MainModule");
  expectShown(1, main);
  Taster_Control_ChangeScreenINTO(99);  // no such screen: nothing
  expectShown(1, main);
}

// A closed module has no node: entering it leaves the tree's selection where it was.
TEST_F(ScreenNavigation, ClosedModuleLeavesTheTreeSelection) {
  open("hierarchy_three_levels.tln");
  Taster_Control_ChangeScreenINTO(2);
  ASSERT_EQ(window->treeLHHier.selectedKey(), "r2");
  T_Module[3].OpenMode = 1;
  Taster_Control_ChangeScreenINTO(3);
  EXPECT_EQ(Screen_ID_show, 3);
  EXPECT_EQ(window->treeLHHier.selectedKey(), "r2");
}

// View > Refresh on a screen with free labels, a state label and inversion circles: the same
// records and the same picture afterwards.
TEST_F(ScreenNavigation, FullRedrawChangesNoRecordAndDrawsTheSamePicture) {
  open("showcase_counter.tln");
  for (std::int32_t o = 1; o <= T_Object.cur; ++o)
    if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == 106) T_Object[o].ObjNotSign = "001";
  Taster_mnu_View_Refresh_HWScreen();
  ASSERT_GT(window->shpObjNotConn.count(), 1);
  ASSERT_GT(window->lblSigState.count(), 1);
  ASSERT_GT(window->lblGP.count(), 1);
  const std::string recordsBefore = records();
  const std::string pictureBefore = canvasPicture();
  Taster_mnu_View_Refresh_HWScreen();
  EXPECT_EQ(records(), recordsBefore);
  EXPECT_EQ(canvasPicture(), pictureBefore);
}

struct PopupCase {
  const char* name;
  std::int16_t popupOpen;
  std::int16_t popupAfter;
  bool signalAbandoned;
};

const PopupCase kPopupCases[] = {
    {"PopupWasOpen", -1, 0, true},
    {"NoPopup", 0, 0, false},
};

class PopupCleanUp : public ScreenNavigation, public ::testing::WithParamInterface<PopupCase> {};

// After a pop-up closed without a choice a signal whose first point is taken is abandoned; with
// no pop-up only the pointer is reset.
TEST_P(PopupCleanUp, AbandonsADrawnSignalOnlyAfterAPopup) {
  const PopupCase& c = GetParam();
  globNewSignalState = 1;
  globNewSignalFirstPoint = -1;
  ASSERT_TRUE(Tp_SSPoint_Insert(500, 500, "O"));
  window->shpSigPoint.load(1);
  globPopupMenuOpen = c.popupOpen;
  Taster_CiscenjeNakonZatvaranjaPopUpMenija();
  EXPECT_EQ(globPopupMenuOpen, c.popupAfter);
  EXPECT_EQ(globNewSignalState == 0, c.signalAbandoned);
  EXPECT_EQ(window->shpSigPoint.loaded(1), !c.signalAbandoned);
}

INSTANTIATE_TEST_SUITE_P(States, PopupCleanUp, ::testing::ValuesIn(kPopupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The hold timer's tick leaves the knee table alone while nothing is drawn; a drawn signal's
// knees are freed with their markers.
TEST_F(ScreenNavigation, KneeRemovalFreesTheKneesOfADrawnSignalOnly) {
  ASSERT_TRUE(Tp_SSPoint_Insert(500, 500, "O"));
  ASSERT_TRUE(Tp_SSPoint_Insert(900, 500, "L"));
  window->shpSigPoint.load(1);
  window->shpSigPoint.load(2);
  Taster_TimerUkidanjeKolenaNovogSignala();
  EXPECT_EQ(Tp_SSPoint.cur, 2);
  EXPECT_EQ(Tp_SSPoint[1].VEntry, -1);
  EXPECT_TRUE(window->shpSigPoint.loaded(2));

  globNewSignalState = 2;
  globNewSignalFirstPoint = -1;
  Taster_TimerUkidanjeKolenaNovogSignala();
  EXPECT_EQ(Tp_SSPoint.cur, 0);
  EXPECT_EQ(Tp_SSPoint.FreeCnt, 0);
  EXPECT_FALSE(window->shpSigPoint.loaded(1));
  EXPECT_FALSE(window->shpSigPoint.loaded(2));
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_EQ(globNewSignalFirstPoint, 0);
  ASSERT_TRUE(Tp_SSPoint_Insert(100, 100, "O"));
  EXPECT_EQ(Tp_SSPoint.LastIDX, 1);
}

}  // namespace
}  // namespace kel::testing
