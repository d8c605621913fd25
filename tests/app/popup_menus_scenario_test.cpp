// The canvas and signal pop-up menus as a user meets them after a right press: the information
// item, the label items after the labels the signal shows, the screen and editor-mode items, the
// DELETE items of a protected IN-port signal with their refusals, and a choice in a pop-up whose
// bar is hidden and disabled in the menu bar.
#include <gtest/gtest.h>

#include "core/tables_design.h"
#include "core/type_codes.h"
#include "editor/frm_ge.h"
#include "simulation/undefined_port_names.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

class PopupMenuScenario : public CanvasScenario {};

// The bars of the pop-up menus stay hidden and disabled in the menu bar.
TEST_F(PopupMenuScenario, PopupBarsAreHiddenAndDisabled) {
  for (platform::MenuItem* bar : {&frmMDI->mnu_PM_Canvas, &frmMDI->mnu_PM_Object,
                                  &frmMDI->mnu_PM_Signal, &frmMDI->mnu_PM_Special}) {
    EXPECT_FALSE(bar->visible()) << bar->name();
    EXPECT_FALSE(bar->enabled()) << bar->name();
  }
}

struct InfoCase {
  const char* name;
  std::int16_t bits;  // 0: a line without a signal
  const char* caption;
  bool stateLabels;
};

TEST_F(PopupMenuScenario, InformationItemAndStateSubmenuFollowTheSignal) {
  const InfoCase cases[] = {
      {"eight_bits", 8, "Info:  idx=1  (8 bits)", true},
      {"one_bit", 1, "Info:  idx=2  (1 bit)", false},
      {"no_signal", 0, "Info:  idx=-1", false},
  };
  std::int32_t y = 1000;
  for (const InfoCase& c : cases) {
    const std::int32_t s = c.bits > 0 ? signal(c.name, c.bits) : -1;
    line(s, "1000," + std::to_string(y) + ",2000,,", ",,1,");
    y += 1000;
  }
  draw();
  y = 1;
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t row = rowsOf(y++).front();
    rightPressOnSegment(row);
    EXPECT_EQ(item("mnu_PM_Signal_Info").caption(), c.caption);
    EXPECT_EQ(enabled("mnu_PM_Signal_LabelSignalState"), c.stateLabels);
    EXPECT_TRUE(enabled("mnu_PM_Signal_DeleteSignal"));
  }
  EXPECT_EQ(backend->popups().size(), 3u);
  EXPECT_EQ(backend->endedWith(), -1);  // no failure on the line without a signal
}

TEST_F(PopupMenuScenario, NameLabelItemsFollowTheLabelsOnTheSegments) {
  // One line of four segments whose name labels show on segments 2 and 3.
  const std::int32_t s = signal("DATA", 8);
  const std::int32_t l = line(s, "1000,1000,1000,,,1000,1000,,,1000,", ",,6,,,1,,,1,,,6,");
  draw();
  const std::vector<std::int32_t> segment = rowsOf(l);
  ASSERT_EQ(segment.size(), 4u);
  const char* newItems[] = {"mnu_PM_Signal_NewLSN", "mnu_PM_Canvas_NewSigName"};
  const char* labelItems[] = {"mnu_PM_Signal_EditLSN", "mnu_PM_Signal_DeleteLSN",
                              "mnu_PM_Canvas_EditSigName", "mnu_PM_Canvas_SigName_Del"};
  const char* alignItems[] = {"mnu_PM_Signal_LSN_AlignLine", "mnu_PM_Signal_LSN_AlignCen",
                              "mnu_PM_Canvas_SigName_AlignLine", "mnu_PM_Canvas_SigName_AlignCen"};

  rightPressOnSegment(segment[2]);
  EXPECT_EQ(globNewDelete_Label_SelLineScr_IDX.NEW, 1);
  EXPECT_EQ(globNewDelete_Label_SelLineScr_IDX.DELETE, 2);
  for (const char* id : newItems) EXPECT_TRUE(enabled(id)) << id;
  for (const char* id : labelItems) EXPECT_TRUE(enabled(id)) << id;
  for (const char* id : alignItems) EXPECT_TRUE(enabled(id)) << id;

  rightPressOnSegment(segment[0]);  // a segment without a label: no alignment
  for (const char* id : labelItems) EXPECT_TRUE(enabled(id)) << id;
  for (const char* id : alignItems) EXPECT_FALSE(enabled(id)) << id;
}

TEST_F(PopupMenuScenario, FirstStateLabelsFormIsCheckedOnBothMenus) {
  const std::int32_t s = signal("WORD", 8);
  const std::int32_t first = line(s, "1000,1000,2000,,", ",,1,");
  const std::int32_t second = line(s, "1000,3000,2000,,", ",,1,");
  const std::int32_t third = line(s, "1000,5000,2000,,", ",,1,");
  // The drawing gives each state label its control index; these stand in until then.
  ASSERT_TRUE(T_LineSS_Insert(first, 9001, 1, 1500, 800, 1));    // binary
  ASSERT_TRUE(T_LineSS_Insert(second, 9002, 0, 1500, 2800, 1));  // hexadecimal
  draw();
  rightPressOnSegment(rowsOf(second).front());
  EXPECT_EQ(globNewDelete_LabelLSS_SelLineScr_IDX.DELETE, 1);
  EXPECT_EQ(globNewDelete_LabelLSS_SelLineScr_IDX.NEW, 3);
  EXPECT_TRUE(checked("mnu_PM_Signal_BinLSS"));
  EXPECT_TRUE(checked("mnu_PM_Canvas_SigStateBin"));
  EXPECT_FALSE(checked("mnu_PM_Signal_HexLSS"));
  EXPECT_FALSE(checked("mnu_PM_Canvas_SigStateHex"));
  for (const char* id : {"mnu_PM_Signal_NewLSS", "mnu_PM_Signal_DeleteLSS",
                         "mnu_PM_Signal_LSS_AlignLine", "mnu_PM_Canvas_SigStateDel"})
    EXPECT_TRUE(enabled(id)) << id;

  rightPressOnSegment(rowsOf(third).front());  // no state label on this segment
  EXPECT_FALSE(enabled("mnu_PM_Signal_LSS_AlignLine"));
  EXPECT_TRUE(enabled("mnu_PM_Signal_DeleteLSS"));
}

TEST_F(PopupMenuScenario, CanvasMenuFollowsTheScreenAndTheEditorMode) {
  const char* mainScreenItems[] = {"mnu_PM_Canvas_TimeTable", "mnu_PM_Canvas_MainModule",
                                   "mnu_PM_Canvas_PortManager", "mnu_PM_Canvas_NonPortConn"};
  const char* subScreenItems[] = {"mnu_PM_Canvas_SubModuleChangeScr",
                                  "mnu_PM_Canvas_SubModuleGoToMainModule"};
  for (std::int16_t screen : {1, 2}) {
    SCOPED_TRACE(screen);
    Screen_ID_show = screen;
    rightPressOnCanvas();
    for (const char* id : mainScreenItems) EXPECT_EQ(enabled(id), screen == 1) << id;
    for (const char* id : subScreenItems) EXPECT_EQ(enabled(id), screen != 1) << id;
  }
  Screen_ID_show = 1;

  const char* modeItems[] = {
      "mnu_PM_Canvas_EditMode_Select",     "mnu_PM_Canvas_EditMode_ChangeScreen",
      "mnu_PM_Canvas_EditMode_MoveObject", "mnu_PM_Canvas_EditMode_ResizeModule",
      "mnu_PM_Canvas_EditMode_NewSignal",  "mnu_PM_Canvas_EditMode_MoveSignal"};
  globEditorMode = "MoveObject";
  rightPressOnCanvas();
  for (const char* id : modeItems)
    EXPECT_EQ(checked(id), std::string(id) == "mnu_PM_Canvas_EditMode_MoveObject") << id;
  globEditorMode = "DeleteObject";
  rightPressOnCanvas();
  for (const char* id : modeItems) EXPECT_FALSE(checked(id)) << id;

  // The user picks "Move Signal" under "Editor Mode" of the shown canvas menu.
  backend->chooseNextPopupItem("mnu_PM_Canvas_EditMode_MoveSignal");
  rightPressOnCanvas();
  EXPECT_EQ(globEditorMode, "MoveSignal");
  EXPECT_EQ(frmGE->lblToolbar[0].caption(), "MoveSignal");
  rightPressOnCanvas();
  EXPECT_TRUE(checked("mnu_PM_Canvas_EditMode_MoveSignal"));
}

TEST_F(PopupMenuScenario, PressOnTheEmptyCanvasDisablesEveryLabelItem) {
  globLblGPIDX = 1;
  item("mnu_PM_Canvas_LblGPFBold", 0).setEnabled(true);
  item("mnu_PM_Canvas_LblGPFBold", 0).setChecked(true);
  item("mnu_PM_Canvas_SigName").setEnabled(true);
  rightPressOnCanvas();
  EXPECT_EQ(globLblGPIDX, -1);
  EXPECT_EQ(globLblSigNameIDX, -1);
  EXPECT_EQ(globLblSigStateIDX, -1);
  for (const char* id :
       {"mnu_PM_Canvas_SigName", "mnu_PM_Canvas_SigState", "mnu_PM_Canvas_EditLblGP",
        "mnu_PM_Canvas_LblGPCreateCopy", "mnu_PM_Canvas_LblGPFSDown", "mnu_PM_Canvas_LblGPFSUp",
        "mnu_PM_Canvas_DeleteLblGP"})
    EXPECT_FALSE(enabled(id)) << id;
  for (std::int16_t style = 0; style <= 2; ++style) {
    EXPECT_FALSE(item("mnu_PM_Canvas_LblGPFBold", style).enabled());
    EXPECT_FALSE(item("mnu_PM_Canvas_LblGPFBold", style).checked());
  }
  EXPECT_TRUE(enabled("mnu_PM_Canvas_CreateLblGP"));
  // Chosen while disabled, "Edit" does nothing.
  backend->chooseNextPopupItem("mnu_PM_Canvas_EditLblGP");
  rightPressOnCanvas();
  EXPECT_FALSE(frmGE->txtEditLabel.visible());
}

// The IN-port signal of a Port Module created as an undefined signal: a hidden tri-state object
// drives it. Its DELETE items are refused; one counter limits both refusal messages.
TEST_F(PopupMenuScenario, ProtectedInPortSignalRefusesDeletingWithSharedLimits) {
  const std::int32_t outside = signal("A_out", 1);
  const std::int32_t port = signal("A", 1);
  ASSERT_TRUE(T_Object_Insert("UP", 1, kTypeUndefPortTriState, 0, 0, "", "", "", 0, 0, 0, "UP2011",
                              "", -1));
  const std::int32_t hidden = T_Object_LastIDX;
  ASSERT_TRUE(Ti_ObjectSignal_Insert(hidden, 1, outside));
  T_Object[hidden].ID_Ti_ObjSig_UL_od = Ti_ObjSig_LastIDX;
  ASSERT_TRUE(Ti_ObjectSignal_Insert(hidden, 2, port));
  T_Object[hidden].ID_Ti_ObjSig_IZL_od = Ti_ObjSig_LastIDX;
  ASSERT_TRUE(Ti_ScrObj_Insert(1, hidden, 0, 0, kUP2011HiddenLeft, kUP2011HiddenLeft, 0, 0));
  const std::int32_t l = line(port, "1000,1000,2000,,", ",,1,");
  draw();
  const std::int32_t row = rowsOf(l).front();

  // Inside the Port Module: DELETE Signal is refused, the message at most five times.
  Screen_ID_show = 2;
  Module_ID_show = 2;
  for (int press = 1; press <= 7; ++press) {
    rightPressOnSegment(row);
    EXPECT_FALSE(enabled("mnu_PM_Signal_DeleteSignal")) << press;
    EXPECT_FALSE(enabled("mnu_PM_Signal_DeleteLineOfSignal")) << press;  // its only line
  }
  EXPECT_EQ(editLogCount("(Message=205:1.1)"), 5);
  EXPECT_NE(globLogEdit.find("The selected Signal is an IN Port of Port Module created as "
                             "Undefined signal.\r\n"),
            std::string::npos);

  // On the main screen the signal may be deleted; its main line is refused while the shared
  // counter is below 11: three more messages after the seven refusals above.
  Screen_ID_show = 1;
  Module_ID_show = 1;
  for (int press = 1; press <= 5; ++press) {
    rightPressOnSegment(row);
    EXPECT_TRUE(enabled("mnu_PM_Signal_DeleteSignal")) << press;
    EXPECT_FALSE(enabled("mnu_PM_Signal_DeleteLineOfSignal")) << press;
  }
  EXPECT_EQ(editLogCount("(Message=205:1.3)"), 3);
  EXPECT_EQ(popupRefusalCount(), 12);
  EXPECT_TRUE(backend->boxes().empty());  // refusals go to the message pane, not a box
}

}  // namespace
}  // namespace kel::testing
