// The items of the canvas, object and signal pop-up menus as a user reaches them on the opened
// showcase counter: a right press on the canvas, a label, a picture or a line segment, the item
// picked in the menu that shows, and the result on the screen, in the records, in the messages
// and in the module windows the items open. Items reached while disabled or hidden (a click the
// menu should not have let through) guard themselves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_links.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "design/line_delete.h"
#include "design/signal_delete.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/component_placement.h"
#include "editor/editor_modes.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "simulation/memory_content.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/screen_invariants.h"

namespace kel::testing {
namespace {

using platform::input;

// Each case is named by its own name field.
constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// The showcase: Half Adder (picture 7, module and screen 2), the free label 1 (bold), signal Q0
// (line 1, name label 1, driven by TFF1), the bus Count (line 8, state label 15 at 3600,4750).
constexpr std::int16_t kHalfAdder = 7;
constexpr std::int16_t kTitleLabel = 1;
constexpr std::int32_t kQ0 = 1;
constexpr std::int32_t kCountLine = 8;
constexpr std::int16_t kCountStateLabel = 15;
constexpr double kFreeX = 9000;
constexpr double kFreeY = 6000;

class PopupItems : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    openShowcase();
  }
  FrmGE& ge() { return *frmGE; }
  // A right press on control `on` at (x, y) of it; `item` (with `index` for an array element) is
  // picked in the pop-up menu it raises.
  void rightPress(platform::Control& on, double x, double y, const std::string& item,
                  int index = -1) {
    if (!item.empty()) backend->chooseNextPopupItem(item, index);
    // One call: the press may unload the control (its pop-up deletes it).
    input().clickAt(on, x, y, platform::kRightButton);
  }
  void onCanvas(const std::string& item, int index = -1) {
    rightPress(ge().picHW, kFreeX, kFreeY, item, index);
  }
  void onPicture(std::int16_t picture, const std::string& item) {
    rightPress(ge().imgObject[picture], 100, 100, item);
  }
  // A press on the middle of the first segment of line `lineIdx` in the Move Signal mode (the
  // press grabs the line).
  void onLine(std::int32_t lineIdx, const std::string& item) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    const LineScrRecord& seg = Tp_LineScr[rowsOf(lineIdx).front()];
    rightPress(ge().picHW, (seg.X1 + seg.X2) / 2.0, (seg.Y1 + seg.Y2) / 2.0, item);
  }
  // Whether the canvas was repainted since frontMargin(): the repaint puts the margin frame back
  // behind every other control.
  void frontMargin() { ge().shpMarginPicHW[0].zOrder(0); }
  bool repainted() {
    return ge().shpMarginPicHW[0].stackPosition() < ge().lblGP[kTitleLabel].stackPosition();
  }
};

// ---- Canvas menu: screens ----

TEST_F(PopupItems, ScreenItemsOnTheMainScreenChangeNothingEvenWhenClickedDisabled) {
  for (const char* id :
       {"mnu_PM_Canvas_SubModuleChangeScr", "mnu_PM_Canvas_SubModuleGoToMainModule"}) {
    SCOPED_TRACE(id);
    onCanvas(id);  // disabled: the menu refuses it
    EXPECT_FALSE(enabled(id));
    frontMargin();
    item(id).raiseMenuClick();
    EXPECT_EQ(Screen_ID_show, 1);
    EXPECT_FALSE(repainted());
  }
}

struct UpCase {
  const char* name;
  const char* item;
};

class ScreenUp : public PopupItems, public ::testing::WithParamInterface<UpCase> {};

TEST_P(ScreenUp, LeavesTheSubModuleForTheMainScreen) {
  onPicture(kHalfAdder, "mnu_PM_Object_ChgScrINTO");
  ASSERT_EQ(Screen_ID_show, 2);
  EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
  onCanvas(GetParam().item);
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_TRUE(ge().imgObject.loaded(kHalfAdder));
}

INSTANTIATE_TEST_SUITE_P(Items, ScreenUp,
                         ::testing::Values(UpCase{"up", "mnu_PM_Canvas_SubModuleChangeScr"},
                                           UpCase{"main", "mnu_PM_Canvas_SubModuleGoToMainModule"}),
                         byName);

TEST_F(PopupItems, ChangeScreenIntoABlackBoxChangesNothing) {
  T_Module[2].OpenMode = 1;
  onPicture(kHalfAdder, "mnu_PM_Object_ChgScrINTO");
  EXPECT_FALSE(enabled("mnu_PM_Object_ChgScrINTO"));
  item("mnu_PM_Object_ChgScrINTO").raiseMenuClick();
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_TRUE(backend->boxes().empty());
}

// ---- Canvas menu: editor modes and the 1024x768 frame ----

struct ModeCase {
  const char* name;
  const char* item;
  const char* mode;  // the mode afterwards; "MoveSignal" (the start) when the item is refused
};

class EditorModeItem : public PopupItems, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EditorModeItem, SetsTheModeOrIsNotOffered) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  onCanvas(GetParam().item);
  EXPECT_EQ(globEditorMode, GetParam().mode);
  EXPECT_EQ(ge().lblToolbar[0].caption(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Items, EditorModeItem,
    ::testing::Values(
        ModeCase{"change_screen", "mnu_PM_Canvas_EditMode_ChangeScreen", "ChangeScreen"},
        ModeCase{"move_object", "mnu_PM_Canvas_EditMode_MoveObject", "MoveObject"},
        ModeCase{"new_signal", "mnu_PM_Canvas_EditMode_NewSignal", "NewSignal"},
        ModeCase{"select_hidden", "mnu_PM_Canvas_EditMode_Select", "MoveSignal"},
        ModeCase{"resize_hidden", "mnu_PM_Canvas_EditMode_ResizeModule", "MoveSignal"},
        ModeCase{"new_object_hidden", "mnu_PM_Canvas_EditMode_NewObject", "MoveSignal"},
        ModeCase{"delete_object_hidden", "mnu_PM_Canvas_EditMode_DeleteObject", "MoveSignal"},
        ModeCase{"delete_signal_hidden", "mnu_PM_Canvas_EditMode_DeleteSignal", "MoveSignal"}),
    byName);

TEST_F(PopupItems, FrameItemFlipsTheFrameAndTwiceRestoresIt) {
  platform::Shape& frame = ge().shpMarginPicHW[1];
  ASSERT_TRUE(checked("mnu_PM_Canvas_EditMode_1024x768"));
  ASSERT_TRUE(frame.visible());
  onCanvas("mnu_PM_Canvas_EditMode_1024x768");
  EXPECT_FALSE(checked("mnu_PM_Canvas_EditMode_1024x768"));
  EXPECT_FALSE(frame.visible());
  ge().imgObject[1].zOrder(1);  // a picture sent behind everything meanwhile
  onCanvas("mnu_PM_Canvas_EditMode_1024x768");
  EXPECT_TRUE(checked("mnu_PM_Canvas_EditMode_1024x768"));
  EXPECT_TRUE(frame.visible());
  // The frame lies behind the picture again: the picture is what a click on their overlap hits.
  const platform::Image& picture = ge().imgObject[1];
  EXPECT_EQ(ge().picHW.hitTest(picture.left() + 10, picture.top() + 10), &picture);
  EXPECT_TRUE(backend->boxes().empty());
}

// ---- Canvas menu: free labels ----

struct FreeLabelCase {
  const char* name;
  const char* item;
  int index;
};

class FreeLabelItem : public PopupItems, public ::testing::WithParamInterface<FreeLabelCase> {};

TEST_P(FreeLabelItem, MarksTheProjectChangedAndRepaints) {
  globProjectChanged = 0;
  frontMargin();
  rightPress(ge().lblGP[2], 30, 30, GetParam().item, GetParam().index);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_TRUE(repainted());
}

INSTANTIATE_TEST_SUITE_P(
    Items, FreeLabelItem,
    ::testing::Values(FreeLabelCase{"create", "mnu_PM_Canvas_CreateLblGP", -1},
                      FreeLabelCase{"edit", "mnu_PM_Canvas_EditLblGP", -1},
                      FreeLabelCase{"copy", "mnu_PM_Canvas_LblGPCreateCopy", -1},
                      FreeLabelCase{"smaller", "mnu_PM_Canvas_LblGPFSDown", -1},
                      FreeLabelCase{"larger", "mnu_PM_Canvas_LblGPFSUp", -1},
                      FreeLabelCase{"bold", "mnu_PM_Canvas_LblGPFBold", 0},
                      FreeLabelCase{"italic", "mnu_PM_Canvas_LblGPFBold", 1},
                      FreeLabelCase{"underline", "mnu_PM_Canvas_LblGPFBold", 2},
                      FreeLabelCase{"delete", "mnu_PM_Canvas_DeleteLblGP", -1}),
    byName);

// ---- Canvas menu: signal labels ----

TEST_F(PopupItems, DeletedNameLabelStaysAwayAfterTheScreenIsShownAgain) {
  const std::string before = T_Line[1].LabSigNamePoz;
  rightPress(ge().lblSigName[1], 20, 20, "mnu_PM_Canvas_SigName_Del");
  EXPECT_FALSE(ge().lblSigName[1].visible());
  EXPECT_EQ(T_Line[1].LabSigNamePoz, ",,6,");
  EXPECT_NE(T_Line[1].LabSigNamePoz, before);
  EXPECT_TRUE(T_Signal.isLive(kQ0));
  EXPECT_TRUE(T_Line.isLive(1));
  EXPECT_EQ(globProjectChanged, -1);

  onPicture(kHalfAdder, "mnu_PM_Object_ChgScrINTO");
  onCanvas("mnu_PM_Canvas_SubModuleChangeScr");
  ASSERT_EQ(Screen_ID_show, 1);
  for (std::int32_t row : rowsOf(1)) {
    const std::int32_t control = Tp_LineScr[row].IdxLineConn;
    EXPECT_FALSE(ge().lblSigName.loaded(control) && ge().lblSigName[control].visible());
  }
}

TEST_F(PopupItems, NameLabelDeleteWithoutAPressedLabelHidesNothing) {
  onCanvas("");  // the press on the empty canvas forgets the labels
  ASSERT_EQ(globLblSigNameIDX, -1);
  std::vector<std::string> placements;
  for (std::int32_t l = 1; l <= T_Line_cur; ++l) placements.push_back(T_Line[l].LabSigNamePoz);
  item("mnu_PM_Canvas_SigName_Del").raiseMenuClick();
  EXPECT_TRUE(ge().lblSigName[1].visible());
  for (std::int32_t l = 1; l <= T_Line_cur; ++l)
    EXPECT_EQ(T_Line[l].LabSigNamePoz, placements[static_cast<std::size_t>(l - 1)]) << l;
  EXPECT_EQ(backend->endedWith(), -1);
}

TEST_F(PopupItems, StateLabelDeleteTakesThePressedLabelAndWithoutOneOnlyMarksTheChange) {
  ASSERT_TRUE(ge().lblSigState.loaded(kCountStateLabel));
  onCanvas("");
  globProjectChanged = 0;
  item("mnu_PM_Canvas_SigStateDel").raiseMenuClick();  // no label pressed
  EXPECT_EQ(T_LineSS.live(), 1);
  EXPECT_TRUE(ge().lblSigState.loaded(kCountStateLabel));
  EXPECT_EQ(globProjectChanged, -1);

  rightPress(ge().lblSigState[kCountStateLabel], 20, 20, "mnu_PM_Canvas_SigStateDel");
  EXPECT_EQ(T_LineSS.live(), 0);
  EXPECT_FALSE(ge().lblSigState.loaded(kCountStateLabel));
  EXPECT_EQ(globLblSigStateIDX, -1);
  EXPECT_TRUE(T_Line.isLive(kCountLine));
}

// The canvas menu's alignment items on a pressed label put it where the signal menu's items put
// it.
struct AlignCase {
  const char* name;
  const char* canvasItem;
  const char* signalItem;
  bool state;
  bool centre;
};

class LabelAlignItem : public PopupItems, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignItem, MatchesTheSignalMenu) {
  const AlignCase& c = GetParam();
  platform::Label& label = c.state ? ge().lblSigState[kCountStateLabel] : ge().lblSigName[1];
  const std::int32_t lineIdx = c.state ? kCountLine : 1;
  // Moved off the horizontal line, along it too for the centring.
  const platform::Twips along = c.centre ? 300 : 0;
  label.move(label.left() + along, label.top() - 400);
  onLine(lineIdx, c.signalItem);
  const platform::Twips left = label.left();
  const platform::Twips top = label.top();
  label.move(left + along, top - 400);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("ChangeScreen");
  rightPress(label, 10, 10, c.canvasItem);
  EXPECT_EQ(label.left(), left);
  EXPECT_EQ(label.top(), top);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LabelAlignItem,
    ::testing::Values(AlignCase{"name_line", "mnu_PM_Canvas_SigName_AlignLine",
                                "mnu_PM_Signal_LSN_AlignLine", false, false},
                      AlignCase{"name_center", "mnu_PM_Canvas_SigName_AlignCen",
                                "mnu_PM_Signal_LSN_AlignCen", false, true},
                      AlignCase{"state_line", "mnu_PM_Canvas_SigState_AlignLine",
                                "mnu_PM_Signal_LSS_AlignLine", true, false},
                      AlignCase{"state_center", "mnu_PM_Canvas_SigState_AlignCen",
                                "mnu_PM_Signal_LSS_AlignCen", true, true}),
    byName);

// "Format ***" never shows; clicked anyway, it only gives the normal pointer.
TEST_F(PopupItems, HiddenFormatItemsChangeNothing) {
  for (const char* id : {"mnu_PM_Canvas_FormatSigName", "mnu_PM_Signal_FormatLSN"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(item(id).visible());
    globProjectChanged = 0;
    ge().picHW.setMousePointer(11);
    item(id).raiseMenuClick();
    EXPECT_EQ(globProjectChanged, 0);
    EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
  }
}

// ---- Canvas menu: the module windows ----

// The snapshots are taken as the window opens (the window's Cancel compares against them).
TEST_F(PopupItems, TimeTableSnapshotsEveryClockSlot) {
  onCanvas("mnu_PM_Canvas_TimeTable");
  EXPECT_EQ(globDialogMode, "Canvas_TimeTable");
  EXPECT_EQ(T_Clock[1].DlgSnapshot, "1,1,Main Clock,True");
  EXPECT_EQ(T_Clock[32].DlgSnapshot, "0,0,,False");
}

TEST_F(PopupItems, PortManagerSnapshotsModulesThenSignals) {
  onCanvas("mnu_PM_Canvas_PortManager");
  EXPECT_EQ(globDialogMode, "PortManager");
  EXPECT_EQ(T_Module[1].DlgSnapshot, "0,,0,100,True");
  EXPECT_EQ(T_Module[2].DlgSnapshot, "2,Half Adder,0,100,True");
  EXPECT_EQ(T_Signal[10].DlgSnapshot, "0,S,12,True");
  EXPECT_EQ(T_Signal[kQ0].DlgSnapshot, "1,,0,True");
}

// The items that open a module window of the module hierarchy, by the dialog window's mode.
struct WindowCase {
  const char* name;
  const char* item;
  const char* mode;
};

class ModuleWindowItem : public PopupItems, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ModuleWindowItem, OpensItsWindow) {
  const WindowCase& c = GetParam();
  globDialogMode.clear();
  onCanvas(c.item);
  EXPECT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(globDialogMode, c.mode);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ModuleWindowItem,
    ::testing::Values(WindowCase{"clocks_review", "mnu_PM_Canvas_ModuleClocksReview",
                                 "Canvas_ModuleClocksReview"},
                      WindowCase{"spot_ids", "mnu_PM_Canvas_NonPortConn", "NonPortModConnSpotIDs"}),
    byName);

// The module properties items: the main module's on screen 1, the shown module's elsewhere.
TEST_F(PopupItems, ModulePropertiesItemsOpenTheMainOrTheShownModule) {
  std::vector<std::pair<std::string, std::int32_t>> opened;
  auto openedNow = [&] {
    opened.emplace_back(globDialogMode,
                        globDialogMode == "Canvas_SubModuleProp" ? globMMModuleIDX : 0);
    if (frmDialog.isLoaded()) input().clickButton(frmDialog->CancelButton);
    globDialogMode.clear();
  };
  onCanvas("mnu_PM_Canvas_MainModule");
  openedNow();
  onCanvas("mnu_PM_Canvas_Properties");
  openedNow();
  onPicture(kHalfAdder, "mnu_PM_Object_ChgScrINTO");
  onCanvas("mnu_PM_Canvas_Properties");
  openedNow();
  const std::vector<std::pair<std::string, std::int32_t>> expected = {
      {"Canvas_MainModule", 0}, {"Canvas_MainModule", 0}, {"Canvas_SubModuleProp", 2}};
  EXPECT_EQ(opened, expected);
}

// ---- Object menu ----

TEST_F(PopupItems, SubModuleSpotIDsItemOpensTheWindowForTheSubModule) {
  T_Module[2].OpenMode = 0;
  T_Module[2].DlgSnapshot.clear();
  onPicture(kHalfAdder, "mnu_PM_Object_SUbModule_NonPortConnSpotIDs");
  // The Half Adder has ports: the item is not offered for it.
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Module[2].DlgSnapshot, "");
  EXPECT_FALSE(enabled("mnu_PM_Object_SUbModule_NonPortConnSpotIDs"));
  item("mnu_PM_Object_SUbModule_NonPortConnSpotIDs").setEnabled(true);
  backend->chooseNextPopupItem("mnu_PM_Object_SUbModule_NonPortConnSpotIDs");
  Taster_ShowPopupMenu("frmMDI.mnu_PM_Object", -1);
  // Chosen anyway, the manager takes its snapshots and shows nothing for a module with ports.
  EXPECT_NE(T_Module[2].DlgSnapshot, "");
  EXPECT_FALSE(frmDialog.isLoaded());
}

TEST_F(PopupItems, ObjectPropertiesOpenTheSubModulesOrTheObjectsDialog) {
  onPicture(kHalfAdder, "mnu_PM_Object_Properties");
  EXPECT_EQ(globDialogMode, "Canvas_SubModuleProp");
  input().clickButton(frmDialog->CancelButton);
  onPicture(1, "mnu_PM_Object_Properties");
  EXPECT_EQ(globDialogMode, "ObjectProperties");
  EXPECT_TRUE(frmDialog.isLoaded());
}

// The Replace items: the file dialog for the new module, cancelled here, leaves the sub-module.
struct ReplaceCase {
  const char* name;
  const char* item;
};

class ReplaceItem : public PopupItems, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceItem, AsksForTheModuleFileOfTheSubModule) {
  const std::size_t dialogs = backend->fileDialogs().size();
  backend->cancelNextFileDialog();
  onPicture(kHalfAdder, GetParam().item);
  ASSERT_EQ(backend->fileDialogs().size(), dialogs + 1);
  EXPECT_TRUE(T_Object.isLive(7));
  EXPECT_EQ(T_Object[7].ID_T_TObj, kTypeSubModule);
  EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ReplaceItem,
    ::testing::Values(ReplaceCase{"with", "mnu_PM_Object_SubModule_ReplaceMod_wConn"},
                      ReplaceCase{"without", "mnu_PM_Object_SubModule_ReplaceMod_woConn"}),
    byName);

TEST_F(PopupItems, ReplaceWithoutConnectionsPutsTheFilesModuleInPlace) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_half_adder.tln");
  onPicture(kHalfAdder, "mnu_PM_Object_SubModule_ReplaceMod_woConn");
  EXPECT_NE(globLogEdit.find("Module replacing without ANY connection is done."),
            std::string::npos);
  EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
}

// Replacing the connected Half Adder through its pop-up unloads the pressed picture; the new
// symbol takes a live slot, every picture keeps its slot, and the project saves and opens again.
TEST_F(PopupItems, ReplaceWithConnectionsLeavesEveryPictureOnALiveSlot) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_half_adder.tln");
  onPicture(kHalfAdder, "mnu_PM_Object_SubModule_ReplaceMod_wConn");
  EXPECT_NE(globLogEdit.find("Module replacing with ALL connections is done."),
            std::string::npos)
      << globLogEdit;
  EXPECT_EQ(pictureSlotProblem(), "");
  EXPECT_EQ(portListProblem(), "");
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("kel_popup_replace_" + std::to_string(::getpid()) + ".tln");
  backend->answerNextFileDialog(file.string());
  backend->answerNextBox(platform::kAnsYes);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  EXPECT_EQ(globSaveProjectOK, -1) << globLogMisc;
  openDesign(file.string());
  EXPECT_EQ(pictureSlotProblem(), "");
  std::filesystem::remove(file);
}

// The memory-content file items on a memory placed beside the counter.
TEST_F(PopupItems, MemoryFileItemsWriteAndReadTheSelectedMemory) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kel_popup_items_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Taster_IzborKola_Click("Sp-Memory", "Naziv", 0, -1);
  backend->advance(80);
  const std::int16_t memory = Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;

  backend->answerNextFileDialog((dir / "template.mem").string());
  onPicture(memory, "mnu_PM_Object_SpMemoryTemplate");
  EXPECT_TRUE(std::filesystem::exists(dir / "template.mem"));

  {
    std::ofstream content(dir / "in.mem");
    content << "[CONTENT]\n0010 ABCD\n";
  }
  backend->answerNextFileDialog((dir / "in.mem").string());
  onPicture(memory, "mnu_PM_Object_SpMemoryImport");
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);

  backend->answerNextFileDialog((dir / "out.mem").string());
  onPicture(memory, "mnu_PM_Object_SpMemoryExport");
  std::ifstream out(dir / "out.mem");
  const std::string written((std::istreambuf_iterator<char>(out)), {});
  EXPECT_NE(written.find("ABCD"), std::string::npos) << written;
  std::filesystem::remove_all(dir);

  // The dump and the change list the current state, whatever the starting state holds.
  Taster_SET_globSpMemoryIDX(objectOfPicture(memory));
  SpMemoryWrite("0010", "1234", kStateInitial);
  SpMemoryWrite("0010", "5678", kStateCurrent);
  for (const char* id : {"mnu_PM_Object_SpMemoryDump", "mnu_PM_Object_SpMemoryChange"}) {
    SCOPED_TRACE(id);
    onPicture(memory, id);
    ASSERT_TRUE(frmDialog.isLoaded());
    const std::string& listing = frmDialog->txtMemoryDumpText.text();
    EXPECT_NE(listing.find("5678"), std::string::npos);
    EXPECT_EQ(listing.find("1234"), std::string::npos);
    input().clickButton(frmDialog->OKButton);
  }
}

TEST_F(PopupItems, CopyPasteIsHiddenAndPlacesTheSameTypeAtTheSameWidth) {
  onPicture(1, "mnu_PM_Object_CopyPaste");  // hidden: refused
  EXPECT_EQ(T_Object.live(), 9);
  Taster_IzborKola_Click("106", "Indeks", 0, -1);  // an AND2, then widened to 8 lines
  backend->advance(80);
  const std::int32_t gate = T_Object_LastIDX;
  T_Object[gate].ExpandConn = 8;
  const std::int16_t picture = Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;
  onPicture(picture, "");
  item("mnu_PM_Object_CopyPaste").raiseMenuClick();
  ASSERT_EQ(T_Object.live(), 11);
  const std::int32_t copy = objectOfPicture(globSelObjImageIDX);
  EXPECT_NE(copy, gate);
  EXPECT_EQ(T_Object[copy].ID_T_TObj, 106);
  EXPECT_EQ(T_Object[copy].ExpandConn, 8);
}

TEST_F(PopupItems, DeleteObjectWithoutSelectionDoesNothingAndNoStillPrepares) {
  globSelObjImageIDX = 0;
  item("mnu_PM_Object_DeleteObject").raiseMenuClick();
  EXPECT_EQ(T_Object.live(), 9);
  EXPECT_TRUE(backend->boxes().empty());

  // The graph shown over the canvas goes back first; No keeps the object, and the preparation
  // still brings Q0 back to its driver's output.
  input().clickButton(ge().cmdSG[1]);
  ASSERT_EQ(globSigGraphShown, 1);
  T_Signal[kQ0].Stanje = "0";
  backend->answerNextBox(platform::kAnsNo);
  onPicture(1, "mnu_PM_Object_DeleteObject");
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(globSigGraphShown, 0);
  EXPECT_EQ(T_Object.live(), 9);
  EXPECT_EQ(T_Signal[kQ0].Stanje, "1");
}

// ---- Signal menu ----

TEST_F(PopupItems, SignalHeadAndInfoRecolourTheLines) {
  for (const char* id : {"mnu_PM_SignalMAIN", "mnu_PM_Signal_Info"}) {
    SCOPED_TRACE(id);
    const platform::Rgb before = ge().LineConn[1].borderColor();
    T_Signal[kQ0].Stanje = T_Signal[kQ0].Stanje == "1" ? "0" : "1";
    onLine(1, id);
    EXPECT_NE(ge().LineConn[1].borderColor(), before);
  }
}

TEST_F(PopupItems, SignalPropertiesSnapshotsEverySignalFirst) {
  onLine(kCountLine, "mnu_PM_Signal_Properties");
  EXPECT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal[7].DlgSnapshot, "Count,Count,3,7,0,0,0,0,3,2,1,1,1,1,1,1,1,,0,0,True");
  EXPECT_EQ(T_Signal[10].DlgSnapshot, "S,S,1,0,0,0,0,0,,,,0,0,True");
}

TEST_F(PopupItems, SignalNameEditMarksTheProjectChanged) {
  globProjectChanged = 0;
  onLine(1, "mnu_PM_Signal_EditLSN");
  EXPECT_EQ(globProjectChanged, -1);
}

// DELETE Signal Line: the refresh after it prepares the simulation when the signal went or when
// the line ended at an object (Q0 set wrong beforehand shows whether the preparation ran).
struct LineDeleteCase {
  const char* name;
  int answers[2];  // the answers to the questions, 0 none asked
  bool ownSignal;  // a signal of two free lines drawn for the case, else the showcase's lines
  std::int32_t showcaseLine;
  bool lineGone, signalGone, prepared;
};

class DeleteSignalLine : public PopupItems, public ::testing::WithParamInterface<LineDeleteCase> {};

TEST_P(DeleteSignalLine, RefreshesAsTheDeletionChangedTheCircuit) {
  const LineDeleteCase& c = GetParam();
  std::int32_t lineIdx = c.showcaseLine;
  if (c.ownSignal) {
    const std::int32_t k = signal("K", 1);
    lineIdx = line(k, "6000,6300,1500,,", ",,6,");
    line(k, "6000,6800,1500,,", ",,6,");
    draw();
  }
  const std::int32_t signalIdx = T_Line[lineIdx].ID_T_Sig;
  for (int answer : c.answers)
    if (answer != 0) backend->answerNextBox(answer);
  T_Signal[kQ0].Stanje = "0";
  onLine(lineIdx, "mnu_PM_Signal_DeleteLineOfSignal");
  std::size_t asked = 0;
  for (int answer : c.answers) asked += answer != 0;
  EXPECT_EQ(backend->boxes().size(), asked);
  EXPECT_EQ(T_Line.isLive(lineIdx) ? -1 : 1, c.lineGone ? 1 : -1);
  EXPECT_EQ(!T_Signal.isLive(signalIdx) || T_Signal[signalIdx].SNaziv == "-", c.signalGone);
  EXPECT_EQ(T_Signal[kQ0].Stanje, c.prepared ? "1" : "0");
  EXPECT_EQ(globDelLineCmd, -1);
  EXPECT_EQ(globDelSignalDeclined, 0);
  EXPECT_EQ(globDelLineDeclined, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSignalLine,
    ::testing::Values(
        // Count's only line: the line question, then the signal question.
        LineDeleteCase{"only_line",
                       {platform::kAnsYes, platform::kAnsYes},
                       false,
                       kCountLine,
                       true,
                       true,
                       true},
        LineDeleteCase{"only_line_declined",
                       {platform::kAnsYes, platform::kAnsNo},
                       false,
                       kCountLine,
                       false,
                       false,
                       false},
        LineDeleteCase{
            "one_of_two_free_lines", {platform::kAnsYes, 0}, true, 0, true, false, false},
        // Q0's branch into TFF2: an object end prepares whatever the answer.
        LineDeleteCase{"object_end_declined", {platform::kAnsNo, 0}, false, 2, false, false, true}),
    byName);

// The signal of an undefined IN port loses its hidden structure through the module hierarchy,
// not by the ordinary deletion; the simulation is prepared again.
TEST_F(PopupItems, DeleteSignalOfAnUndefinedInPortRemovesItsStructure) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/undefined_port_one_structure.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  backend->advance(300);
  backend->clearBoxes();
  const std::int32_t objects = T_Object.live();
  backend->answerNextBox(platform::kAnsYes);
  onLine(3, "mnu_PM_Signal_DeleteSignal");  // an ordinary signal
  EXPECT_EQ(T_Object.live(), objects);
  EXPECT_FALSE(T_Signal.isLive(3) && T_Signal[3].SNaziv == "INNER");

  backend->clearBoxes();
  backend->answerNextBox(platform::kAnsYes);  // the structure's own question
  onLine(2, "mnu_PM_Signal_DeleteSignal");
  EXPECT_EQ(backend->boxes().size(), 1U);
  EXPECT_LT(T_Object.live(), objects);  // its hidden objects go with it
  EXPECT_EQ(globDelLineCmd, 0);
  EXPECT_EQ(globDelStage, 1);
}

}  // namespace
}  // namespace kel::testing
