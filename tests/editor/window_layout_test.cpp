// The editor window's set-up: the layout computed from the screen size and the start switches,
// the templates, the start state, the UI snapshot, the fixed border, the slots it fills and a
// second load after an unload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/messages.h"
#include "core/tables_library.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "render/render_values.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

using platform::Twips;

// Position and size as one value, so that a failed check prints all four numbers. The comparison
// is exact; half twips such as 5892.5 have an exact binary form and need no tolerance.
struct Box {
  Twips left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ") " << b.width << " x " << b.height;
  }
};
Box boxOf(const platform::Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

// Each test starts from fresh state with a simulated screen. The window is not loaded by the
// fixture, so a test can first set switches, screen size, tables and service slots that the set-up
// reads.
class EditorWindow : public testing::FreshState {
 protected:
  // Anything that should influence the set-up has to be in place before the first call, as the
  // layout is computed while the window loads.
  FrmGE& load() { return frmGE.get(); }
  platform::HeadlessScope headless;  // a screen of 1024 x 768 pixels: 15360 x 11520 twips
};

// ---------------------------------------------------------------------------------------------
// Layout by start switch, on a screen of 15360 x 11520 twips (W = 15280).

struct LayoutCase {
  const char* name;
  bool nonXPtitle;
  bool extraDebug;
};

class EditorLayout : public EditorWindow, public ::testing::WithParamInterface<LayoutCase> {};

// Checks that the two switches act independently: one changes heights and the strips' place, the
// other the tabs of strip 0.
TEST_P(EditorLayout, PanesFollowTheScreenAndTheSwitches) {
  const LayoutCase& c = GetParam();
  globSwitch_nonXPtitle = c.nonXPtitle ? -1 : 0;
  globSwitch_ExtraDebug = c.extraDebug ? -1 : 0;
  // The title switch gives the window 240 twips more. The canvas frame and the library frame take
  // them as height, and the strips below move down by the same amount.
  const Twips taller = c.nonXPtitle ? 240 : 0;
  FrmGE& ge = load();

  EXPECT_EQ(boxOf(ge), (Box{0, 0, 15280, 10230 + taller}));
  // The frame ends at 3200 + 11905 = 15105, which is also the width of the toolbar strip checked
  // below.
  EXPECT_EQ(boxOf(ge.picCanvas[0]), (Box{3200, 650, 11905, 6680 + taller}));
  EXPECT_EQ(boxOf(ge.frmLibHier), (Box{0, 640, 3175, 6690 + taller}));
  // The three strips keep their height and move down with the canvas frame; a graph strip of
  // CW / 2 - 60 keeps its half twip (the backend rounds it to pixels).
  const Twips stripTop = 7380 + taller;
  EXPECT_EQ(boxOf(ge.tabControl[2]), (Box{0, stripTop, 3175, 2450}));
  // 11905 / 2 - 60 = 5892.5. The second graph strip starts 60 twips after the first, at 9167.5,
  // and has the same width.
  EXPECT_EQ(boxOf(ge.tabControl[0]), (Box{3215, stripTop, 5892.5, 2450}));
  EXPECT_EQ(boxOf(ge.tabControl[1]), (Box{3215 + 5892.5 + 60, stripTop, 5892.5, 2450}));
  // The frame lies 60 twips inside its strip on both sides: 9167.5 + 60 = 9227.5 and 5892.5 - 120
  // = 5772.5.
  EXPECT_EQ(boxOf(ge.frmMessages), (Box{9227.5, stripTop + 320, 5772.5, 2050}));
  EXPECT_EQ(globMessagesLines, 9);
  // Lines are numbered from 1, so element 9 must exist and element 10 must not.
  EXPECT_TRUE(ge.txtMessages.loaded(9));
  EXPECT_FALSE(ge.txtMessages.loaded(10));
  EXPECT_EQ(boxOf(ge.frmToolbars[0]), (Box{0, 0, 15105, 600}));
  // The filler would begin at 15380, beyond the strip's 15105 twips, so there is nothing to fill.
  EXPECT_FALSE(ge.frmToolbars[4].visible());

  std::vector<std::string> graphTabs;
  for (int tab = 1; tab <= ge.tabControl[0].tabCount(); ++tab)
    graphTabs.push_back(ge.tabControl[0].tab(tab).caption);
  // "Simulation" is added behind "Signal Graph", so the number of the first tab does not depend on
  // the switch.
  EXPECT_EQ(graphTabs, c.extraDebug ? (std::vector<std::string>{"Signal Graph", "Simulation"})
                                    : std::vector<std::string>{"Signal Graph"});
  EXPECT_FALSE(ge.frmSimulation[0].visible());
}

INSTANTIATE_TEST_SUITE_P(Switches, EditorLayout,
                         ::testing::Values(LayoutCase{"Plain", false, false},
                                           LayoutCase{"NonXPtitle", true, false},
                                           LayoutCase{"ExtraDebug", false, true},
                                           LayoutCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wider screen shows the filler frame right of the simulation toolbar.
TEST_F(EditorWindow, FillerFrameOnlyWhenTheStripReachesPastTheSimulationToolbar) {
  // 1280 x 1024 pixels at 15 twips each. It has to come before the load, which computes the
  // layout.
  headless->setScreenSize(1280 * 15, 1024 * 15);
  FrmGE& ge = load();
  // W is 19200 - 80 = 19120. The canvas frame grows with it from 11905 to 15745, and 3200 + 15745
  // = 18945.
  EXPECT_EQ(ge.frmToolbars[0].width(), 18945);  // CL + CW with W = 19120
  EXPECT_EQ(boxOf(ge.frmToolbars[4]), (Box{15380, 0, 18945 - 15380, 580}));
  EXPECT_TRUE(ge.frmToolbars[4].visible());
  // The higher screen leaves the strips as they were, so the number of message lines stays at 9
  // too.
  EXPECT_EQ(ge.tabControl[0].height(), 2450);
  EXPECT_EQ(globMessagesLines, 9);
}

TEST_F(EditorWindow, PanesInsideTheStripsAndTheLibraryFrame) {
  FrmGE& ge = load();
  // Library pane: tab strip, tree, palette with its scroll bar and first image.
  EXPECT_EQ(boxOf(ge.tabLibHier), (Box{75, 240, 3025, 6390}));
  // Palette and trees share the corner (120, 600), because the tab strip shows one of them at a
  // time.
  EXPECT_EQ(boxOf(ge.picLHLibList), (Box{120, 600, 2900, 5975}));
  EXPECT_EQ(boxOf(ge.treeLHLibList), (Box{120, 600, 2930, 6015}));
  EXPECT_EQ(boxOf(ge.treeLHHier), (Box{120, 600, 2930, 6015}));
  // Measured inside the palette, whose width is 2900: the bar ends at 2605 + 255 = 2860.
  EXPECT_EQ(boxOf(ge.scrLHLibListV), (Box{2605, 0, 255, 5915}));
  EXPECT_EQ(ge.imgLHLibList[0].left(), 120);
  EXPECT_EQ(ge.imgLHLibList[0].top(), 240);
  EXPECT_FALSE(ge.picLHLibList.visible());
  EXPECT_FALSE(ge.treeLHHier.visible());
  EXPECT_EQ(ge.treeLHHier.labelEdit(), 1);
  std::vector<std::string> libTabs;
  for (int tab = 1; tab <= ge.tabLibHier.tabCount(); ++tab)
    libTabs.push_back(ge.tabLibHier.tab(tab).key + "=" + ge.tabLibHier.tab(tab).caption);
  // Key and caption are compared together and in order, as the panes are chosen by tab number.
  EXPECT_EQ(libTabs, (std::vector<std::string>{"Stablo=L.Tree", "KombISeqKola=L.Images",
                                               "HierarchyStablo=H.Hierarchy"}));

  // Navigation pane on strip 2 (frame 3055 x 2050).
  EXPECT_EQ(boxOf(ge.frmNavigation), (Box{60, 7700, 3055, 2050}));
  EXPECT_EQ(boxOf(ge.scrNavV), (Box{2795, 110, 240, 1730}));
  EXPECT_EQ(boxOf(ge.scrNavH), (Box{20, 1800, 2805, 240}));
  EXPECT_EQ(boxOf(ge.picNavCanvas), (Box{20, 110, 2805, 1730}));
  // The frame covers the same share of the thumbnail as the canvas frame does of the canvas, about
  // 1060 x 514 twips. As the comparison is exact, regrouping the factors here could fail the test
  // by a rounding difference.
  EXPECT_EQ(boxOf(ge.imgNavScreen), (Box{0, 0, 11905.0 / 31500 * 2805, 6680.0 / 22500 * 1730}));
  EXPECT_EQ(boxOf(ge.lblNavXY), (Box{80, 1370, 2725, 240}));
  EXPECT_EQ(ge.scrNavH.max(), 300);
  EXPECT_EQ(ge.scrNavV.largeChange(), 150);

  // Property pane on strip 1 (frame 5772.5 x 2050), showing "Objects, Signals,...".
  EXPECT_EQ(boxOf(ge.picMPPropCanvas), (Box{30, 460, 5712.5, 1530}));
  EXPECT_EQ(boxOf(ge.scrMPPropV), (Box{5462.5, 460, 240, 1530}));
  // Twice as high as the 1530 twips that show it, which gives the scroll bar its travel.
  EXPECT_EQ(boxOf(ge.picMPSubProp), (Box{0, 0, 5352.5, 3060}));
  EXPECT_EQ(boxOf(ge.cmbMPProp), (Box{1590, 120, 3712.5, 315}));
  EXPECT_EQ(ge.cmbMPProp.listCount(), 3);
  EXPECT_EQ(ge.cmbMPProp.text(), "Objects, Signals,...");

  // The simulation message box low in the canvas frame; the disabled " Control " frame left of
  // the property pane.
  EXPECT_EQ(boxOf(ge.TextMsgSimul), (Box{-30, 5845, 11905, 815}));
  EXPECT_FALSE(ge.TextMsgSimul.visible());
  // Stated relative to the property pane, so the check holds whatever width the frame has.
  EXPECT_EQ(ge.FrameControl.left(), ge.frmMsgProp.left() - ge.FrameControl.width() - 105);
  EXPECT_EQ(ge.FrameControl.top(), ge.frmMsgProp.top());
  EXPECT_FALSE(ge.FrameControl.enabled());
  for (int box = 0; box <= 2; ++box) EXPECT_EQ(ge.CheckPeglanjeSig[box].value(), 1) << box;

  // Toolbar strip.
  EXPECT_EQ(boxOf(ge.frmToolbars[2]), (Box{3400, 0, 3470, 580}));
  EXPECT_EQ(boxOf(ge.toolEditorMode), (Box{100, 150, 1960, 390}));
  EXPECT_EQ(boxOf(ge.lblToolbar[0]), (Box{2140, 250, 1290, 195}));
  EXPECT_EQ(boxOf(ge.txtSimul[0]), (Box{5940, 200, 1200, 280}));
  EXPECT_FALSE(ge.txtSimul[0].visible());
}

TEST_F(EditorWindow, MarginFramesLieInsideTheCanvas) {
  FrmGE& ge = load();
  EXPECT_EQ(boxOf(ge.picHW), (Box{0, 0, 31500, 22500}));
  // Asserted first, since the lines below index element 1, which exists just when the set-up has
  // loaded it.
  ASSERT_TRUE(ge.shpMarginPicHW.loaded(1));
  // Frame 0 keeps 500 twips free on every side: 31500 - 2 * 500 = 30500 and 22500 - 2 * 500 =
  // 21500.
  EXPECT_EQ(boxOf(ge.shpMarginPicHW[0]), (Box{500, 500, 30500, 21500}));
  // Frame 1 follows the visible part instead. It ends at (11835, 6600), 70 and 80 twips short of
  // the canvas frame's 11905 x 6680.
  EXPECT_EQ(boxOf(ge.shpMarginPicHW[1]), (Box{500, 500, 11335, 6100}));
  for (int frame = 0; frame <= 1; ++frame) {
    EXPECT_TRUE(ge.shpMarginPicHW[frame].visible()) << frame;
    EXPECT_EQ(ge.shpMarginPicHW[frame].borderColor(), platform::rgb(192, 192, 192)) << frame;
  }
}

// ---------------------------------------------------------------------------------------------
// Templates, start state and fonts.

TEST_F(EditorWindow, CanvasTemplatesStayHiddenWithTheirSizes) {
  setRenderDefaults();  // the junction-dot size, as start-up sets it
  FrmGE& ge = load();
  // Holds a reference to the control, so the table may be used just while the window is loaded.
  struct Size {
    const platform::Control& control;
    Twips width, height;
  };
  for (const Size& s : {Size{ge.shpEdgeObjSelect[0], 120, 120}, Size{ge.shpSigPoint[0], 120, 120},
                        Size{ge.shpConn[0], 125, 125}, Size{ge.shpSpSMConn[0], 80, 80},
                        Size{ge.shpOpenMode[0], 320, 60}, Size{ge.shpObjNotConn[0], 105, 105}}) {
    // The loop checks every template on the same lines, so the control's name is added to tell
    // which one failed.
    EXPECT_EQ(s.control.width(), s.width) << s.control.qualifiedName();
    EXPECT_EQ(s.control.height(), s.height) << s.control.qualifiedName();
    EXPECT_FALSE(s.control.visible()) << s.control.qualifiedName();
  }
  EXPECT_EQ(ge.shpEdgeObjSelect[0].borderWidth(), 1);
  EXPECT_EQ(ge.shpConn[0].shape(), platform::kShapeCircle);
  EXPECT_EQ(ge.shpConn[0].fillStyle(), platform::kFillSolid);
  const platform::Shape& circle = ge.shpObjNotConn[0];
  EXPECT_EQ(circle.shape(), platform::kShapeCircle);
  EXPECT_EQ(circle.borderColor(), platform::kBlack);
  EXPECT_EQ(circle.borderWidth(), 2);
  EXPECT_EQ(circle.borderStyle(), platform::kBorderSolid);
  EXPECT_EQ(circle.fillStyle(), platform::kFillTransparent);
  EXPECT_EQ(circle.backStyle(), 1);
  EXPECT_EQ(circle.backColor(), platform::kWhite);
  EXPECT_EQ(ge.lblObject[0].height(), 195);
  EXPECT_TRUE(ge.lblSpSMConn[0].autoSize());
  EXPECT_TRUE(ge.lblGP[0].font().bold);
  for (const platform::Control* hidden : std::vector<const platform::Control*>{
           &ge.shpGrpObjSelect, &ge.shpSelectObject, &ge.shpCircle, &ge.Label4[0], &ge.Label5,
           &ge.picEditLabel, &ge.frmPictureLibrary})
    EXPECT_FALSE(hidden->visible()) << hidden->qualifiedName();
}

TEST_F(EditorWindow, SetUpLeavesTheEditorReadyInChangeScreen) {
  // Records the loading flag as it stands when the slot is called. A list of exactly one -1 shows
  // both that the menus are prepared once and that this happens before the flag drops to 0.
  std::vector<std::int16_t> loadingDuringSetUp;
  windowServices().mainWindow.prepareEditorMenus = [&](std::int16_t) {
    loadingDuringSetUp.push_back(globEditorLoading);
  };
  // Put there before the load, so that a set-up that clears the log or adds to it would be
  // noticed.
  globLogMisc = "kept\r\n";
  // The caption checked at the end takes its "Main" from this module, so the module must exist
  // before the load.
  ASSERT_TRUE(testing::insertMainModule());
  globEditorCaption = kEditorCaption;
  FrmGE& ge = load();
  EXPECT_EQ(loadingDuringSetUp, std::vector<std::int16_t>{-1});
  EXPECT_EQ(globEditorLoading, 0);
  EXPECT_EQ(globProgramMode, "Edit");
  EXPECT_EQ(globEditorMode, "ChangeScreen");
  EXPECT_EQ(ge.lblToolbar[0].caption(), "ChangeScreen");
  EXPECT_TRUE(ge.optEditorMode[3].value());
  // Button 3 alone is pressed, in step with option button 3; toolbar and option buttons share the
  // mode numbers.
  for (int button = 1; button <= ge.toolEditorMode.buttonCount(); ++button)
    EXPECT_EQ(ge.toolEditorMode.button(button).value, button == 3 ? 1 : 0) << button;
  EXPECT_EQ(globPrevSelObjImageIDX, -1);
  EXPECT_EQ(ge.focusInPane, 0);
  // The steps behind the drop tests' numbers: lefts are multiples of 45 and tops are 15 + 45 * n,
  // for example 555 = 15 + 45 * 12.
  EXPECT_EQ(ge.gridStep, 45);
  EXPECT_EQ(ge.gridTopOffset, 15);
  EXPECT_EQ(globLogMisc, "kept\r\n");
  EXPECT_TRUE(ge.keyPreview());
  EXPECT_EQ(ge.caption(), "Graphical Scheme Editor   -   Module:   Main");
}

// A button's position is its mode number, and placeholders fill the numbers without a button.
// Taking one out would shift the buttons after it: "NewSignal" has to stay at 12 and "MoveSignal"
// at 13.
TEST_F(EditorWindow, ModeToolbarButtonsSitAtTheirModeNumbers) {
  FrmGE& ge = load();
  ASSERT_EQ(ge.toolEditorMode.buttonCount(), 13);
  std::vector<std::string> keys;
  for (int button = 1; button <= 13; ++button) {
    const platform::Toolbar::Button& b = ge.toolEditorMode.button(button);
    keys.push_back(b.key.empty() ? "|" : b.key + ":" + b.toolTipText);
    // Checked in both directions: a placeholder has no key, and a button without a key is a
    // placeholder.
    EXPECT_EQ(b.style == platform::kToolPlaceholder, b.key.empty()) << button;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Select:Select", "|", "ChangeScreen:Change Screen", "|",
                                            "|", "MoveObject:Move Object, Resize Module",
                                            "ResizeModule:Resize Module", "|", "|", "|", "|",
                                            "NewSignal:New Signal", "MoveSignal:Move Signal"}));
  EXPECT_EQ(ge.imgToolbar[0].count(), 6);
  // Mode 14 has an option button but no toolbar button. The option buttons stay invisible and hold
  // the mode; 8, 9 and 14 are disabled as well.
  for (int mode : {1, 3, 6, 7, 8, 9, 12, 13, 14}) {
    EXPECT_FALSE(ge.optEditorMode[mode].visible()) << mode;
    EXPECT_EQ(ge.optEditorMode[mode].enabled(), mode != 8 && mode != 9 && mode != 14) << mode;
  }
  EXPECT_EQ(ge.optEditorMode[8].caption(), "New Object**unvisible**");
}

TEST_F(EditorWindow, FontNameChangesButSizeAndStyleStay) {
  FrmGE& ge = load();
  // The two labels share the font name but differ in size and style, so a set-up that assigned a
  // whole font would fail on one of them.
  EXPECT_EQ(ge.lblToolbar[3].font(), (platform::Font{"MS Sans Serif", 12, true, false, false}));
  EXPECT_EQ(ge.lblLHLibList[1].font(), (platform::Font{"MS Sans Serif", 8.25, false, false, true}));
  for (int box = 0; box <= 3; ++box) EXPECT_EQ(ge.Text1[box].font().name, "MS Sans Serif");
}

// The component pictures: element t with picture t and 10000 + t with the palette picture, for
// every type with a picture but the sub-module (type 1).
TEST_F(EditorWindow, PictureLibraryHoldsEveryTypesCanvasAndPalettePicture) {
  // Built before the load, because the set-up goes through the type table to fill the picture
  // library.
  testing::buildLibraryForTests();
  FrmGE& ge = load();
  ASSERT_GT(T_TypeObj_cur, 2);
  EXPECT_FALSE(ge.imgPicLibrary.loaded(1));
  EXPECT_FALSE(ge.imgPicLibrary.loaded(10001));
  int types = 0;
  for (std::int32_t type = 2; type <= T_TypeObj_cur; ++type) {
    // A type counts as pictured when its row is live and its Slika is not "-". The checks below
    // also demand that other types have no element.
    const bool pictured = T_TypeObj.isLive(type) && T_TypeObj[type].Slika != "-";
    EXPECT_EQ(ge.imgPicLibrary.loaded(type), pictured) << type;
    EXPECT_EQ(ge.imgPicLibrary.loaded(10000 + type), pictured) << type;
    // The elements of a type without a picture are not loaded, so their pictures must not be read.
    if (!pictured) continue;
    ++types;
    EXPECT_EQ(ge.imgPicLibrary[type].picture(), type);
    EXPECT_EQ(ge.imgPicLibrary[10000 + type].picture(), 10000 + type);
  }
  // Keeps the test from passing on a library that has hardly any pictures.
  EXPECT_GT(types, 20);
}

// ---------------------------------------------------------------------------------------------
// The UI snapshot, the window's border, its slots and its second load.

TEST_F(EditorWindow, UISnapshotHoldsTheControlsThenTheSevenMenusInOrder) {
  std::vector<std::string> asked;
  // Answers differently per menu, so that a mixed-up order would show in the snapshot, and notes
  // the order of the questions.
  windowServices().mainWindow.menuEnabled = [&](const std::string& id) {
    asked.push_back(id);
    return id == "mnu_View" || id == "mnu_Help";
  };
  load();
  EXPECT_EQ(asked, (std::vector<std::string>{"mnu_File", "mnu_Edit", "mnu_View", "mnu_Project",
                                             "mnu_Simulation", "mnu_Window", "mnu_Help"}));
  // Entries 0 to 14 belong to controls and 15 to 21 to the menus, in the order they were asked
  // for. Enabled is stored as -1, disabled as 0, so View, the third menu, lands at 15 + 2 = 17.
  std::array<std::int16_t, kUIEnabledSnapshotSize> expected{};
  expected.fill(-1);  // the panes, toolbars and strips are enabled after set-up,
  expected[10] = 0;   // but for frmMsgProp, put away behind the "Messages" tab
  for (std::size_t menu = 15; menu < 22; ++menu) expected[menu] = 0;
  expected[15 + 2] = -1;  // View
  expected[15 + 6] = -1;  // Help
  EXPECT_EQ(globUIEnabledSnapshot, expected);
}

TEST_F(EditorWindow, FixedChildWindowWithoutControlBoxOrButtons) {
  FrmGE& ge = load();
  EXPECT_TRUE(ge.isMdiChild());
  EXPECT_EQ(ge.borderStyle(), platform::kFormFixedSingle);
  EXPECT_FALSE(ge.controlBox());
  EXPECT_FALSE(ge.minButton());
  EXPECT_FALSE(ge.maxButton());
  EXPECT_FALSE(ge.movable());
  ge.show();
  // The user's attempt to close is refused and the window stays loaded; the program's own
  // frmGE.unload() is a different path and succeeds.
  EXPECT_FALSE(platform::input().closeForm(ge));
  EXPECT_TRUE(frmGE.isLoaded());
}

// Other code reaches the window through the functions in this structure, which the set-up fills.
// Each is called here and judged by its effect on the controls.
TEST_F(EditorWindow, SlotsReachTheCanvas) {
  FrmGE& ge = load();
  CanvasSlice& canvas = windowServices().canvas;
  for (bool filled :
       {static_cast<bool>(canvas.restoreScreen), static_cast<bool>(canvas.clearScreen),
        static_cast<bool>(canvas.recolourLines)})
    EXPECT_TRUE(filled);

  ge.imgObject.load(5);
  ge.LineConn.load(7);
  // The highest index in use, not a count: element 7 is loaded without 1 to 6.
  EXPECT_EQ(canvas.lineConnMax(), 7);
  canvas.unloadControl("imgObject", 5);
  canvas.unloadControl("imgObject", 6);  // nothing there: nothing to do
  canvas.unloadControl("imgObject", 0);  // the template stays
  EXPECT_FALSE(ge.imgObject.loaded(5));
  EXPECT_TRUE(ge.imgObject.loaded(0));

  // Bars and canvas are moved away first; otherwise the zeros expected after newProject() would
  // prove nothing.
  ge.scrNavH.setValue(200);
  ge.scrNavV.setValue(100);
  ge.picHW.move(-3000, -1500);
  ge.setCaption("old");
  globEditorCaption = "Graphical Scheme Editor";
  canvas.newProject();
  // The name is read from row 1 after the call, so the test does not depend on what a new
  // project's module is called.
  EXPECT_EQ(ge.caption(), "Graphical Scheme Editor   -   Module:   " + T_Module[1].Naziv);
  EXPECT_EQ(ge.scrNavH.value(), 0);
  EXPECT_EQ(ge.scrNavV.value(), 0);
  EXPECT_EQ(ge.picHW.left(), 0);
  EXPECT_EQ(ge.picHW.top(), 0);

  canvas.enable(false);
  EXPECT_FALSE(ge.enabled());
  canvas.enable(true);
  EXPECT_TRUE(ge.enabled());
}

TEST_F(EditorWindow, UnloadStopsTheSimulationAndALaterLoadRepeatsTheSetUp) {
  load();
  ASSERT_TRUE(frmGE.unload());
  // Disposes of the unloaded window before the next load, which then has to build everything anew.
  platform::releaseUnloadedForms();
  EXPECT_EQ(globStopSimulation, -1);
  // The slot must be empty after the unload, or a later call would reach into a window that is
  // gone.
  EXPECT_FALSE(static_cast<bool>(windowServices().canvas.restoreScreen));

  globStopSimulation = 0;
  // Emptied so that the check below shows that the second set-up logs nothing.
  globLogMisc.clear();
  FrmGE& again = load();
  // The set-up loads these elements itself, so a second run works just if the first window's
  // elements went with it.
  for (int box = 1; box <= 3; ++box) EXPECT_TRUE(again.Text1.loaded(box)) << box;
  EXPECT_TRUE(again.shpMarginPicHW.loaded(1));
  EXPECT_TRUE(again.tabControl.loaded(1));
  EXPECT_TRUE(again.tabControl.loaded(2));
  EXPECT_TRUE(again.txtMessages.loaded(9));
  // The counts of a single set-up; tabs added on top of the old ones would give 10 and 2.
  EXPECT_EQ(again.tabControl[1].tabCount(), 5);
  EXPECT_EQ(again.tabControl[2].tabCount(), 1);
  EXPECT_EQ(globEditorLoading, 0);
  EXPECT_EQ(globLogMisc, "");
  EXPECT_TRUE(static_cast<bool>(windowServices().canvas.restoreScreen));
}

}  // namespace
}  // namespace kel

namespace kel {
namespace {

TEST_F(EditorWindow, LibraryPaneTabsShowOneViewEach) {
  FrmGE& ge = load();
  struct View {
    int tab;
    bool tree, palette, hierarchy;
  };
  // The window comes up with palette and hierarchy hidden, the state of tab 1. Starting at 3 and
  // ending at 1 makes each selection a real change.
  for (const View v :
       {View{3, false, false, true}, View{2, false, true, false}, View{1, true, false, false}}) {
    ge.tabLibHier.select(v.tab);
    EXPECT_EQ(ge.treeLHLibList.visible(), v.tree) << v.tab;
    EXPECT_EQ(ge.picLHLibList.visible(), v.palette) << v.tab;
    // The scroll bar has to come and go with the palette it scrolls.
    EXPECT_EQ(ge.scrLHLibListV.visible(), v.palette) << v.tab;
    EXPECT_EQ(ge.treeLHHier.visible(), v.hierarchy) << v.tab;
  }
}

}  // namespace
}  // namespace kel
