// The editor modes chosen from the mode toolbar, the canvas pop-up's mode words and the hidden
// option buttons: the pressed button, the mode word and what leaving a mode abandons.
#include "editor/editor_modes.h"

#include <gtest/gtest.h>

#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/headless.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

class EditorModes : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    ge = &frmGE.get();
  }
  void clickMode(int button) { ge->toolEditorMode.raiseButtonClick(button); }
  std::vector<int> pressedButtons() {
    std::vector<int> pressed;
    for (int b = 1; b <= ge->toolEditorMode.buttonCount(); ++b)
      if (ge->toolEditorMode.button(b).value == 1) pressed.push_back(b);
    return pressed;
  }
  // A signal being drawn: its first point set and two knee markers on the canvas.
  void startSignal() {
    globNewSignalState = 1;
    globNewSignalFirstPoint = -1;
    ge->shpSigPoint.load(1);
    ge->shpSigPoint.load(2);
  }
  platform::HeadlessScope headless;
  FrmGE* ge = nullptr;
};

struct ModeCase {
  int button;
  const char* word;
};

class ModeButtonClick : public EditorModes, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButtonClick, PressesOnlyItsButtonAndShowsItsWord) {
  const ModeCase& mode = GetParam();
  clickMode(mode.button);
  EXPECT_EQ(globEditorMode, mode.word);
  EXPECT_EQ(ge->lblToolbar[0].caption(), mode.word);
  EXPECT_EQ(pressedButtons(), std::vector<int>{mode.button});
  EXPECT_TRUE(ge->optEditorMode[mode.button].value());
  EXPECT_EQ(EditorModeNumber(mode.word), mode.button);
}

INSTANTIATE_TEST_SUITE_P(EveryToolbarMode, ModeButtonClick,
                         ::testing::Values(ModeCase{1, "Select"}, ModeCase{3, "ChangeScreen"},
                                           ModeCase{6, "MoveObject"}, ModeCase{7, "ResizeModule"},
                                           ModeCase{12, "NewSignal"}, ModeCase{13, "MoveSignal"}),
                         [](const auto& info) { return std::string(info.param.word); });

// The nine modes by number and word; any other number gives "-", any other word 0.
TEST(EditorModeNames, NineModesAndNothingElse) {
  const std::pair<std::int16_t, const char*> modes[] = {
      {1, "Select"},       {3, "ChangeScreen"}, {6, "MoveObject"},
      {7, "ResizeModule"}, {8, "NewObject"},    {9, "DeleteObject"},
      {12, "NewSignal"},   {13, "MoveSignal"},  {14, "DeleteSignal"}};
  for (const auto& [number, word] : modes) {
    EXPECT_EQ(EditorModeWord(number), word);
    EXPECT_EQ(EditorModeNumber(word), number);
  }
  for (const std::int16_t other : {0, 2, 4, 5, 10, 11, 15, -1})
    EXPECT_EQ(EditorModeWord(other), "-");
  for (const char* other : {"", "-", "select", "Draw", "New Signal"})
    EXPECT_EQ(EditorModeNumber(other), 0) << other;
}

// The stored word decides the mode every handler asks for: each mode's word is that mode and no
// other; a word that is no mode (also the empty word after a reset) is none of them.
TEST(EditorModeQuery, TheStoredWordIsExactlyOneModeOrNone) {
  const std::string saved = globEditorMode;
  for (const EditorModeRow& row : editorModeTable()) {
    globEditorMode = row.word;
    EXPECT_EQ(currentEditorMode(), row.mode) << row.word;
    for (const EditorModeRow& other : editorModeTable())
      EXPECT_EQ(editorModeIs(other.mode), other.mode == row.mode) << row.word << " " << other.word;
    EXPECT_TRUE(editorModeIsOneOf({EditorMode::None, row.mode})) << row.word;
    EXPECT_FALSE(editorModeIs(EditorMode::None)) << row.word;
  }
  for (const char* other : {"", "-", "select", "New Signal", "Move Object"}) {
    globEditorMode = other;
    EXPECT_EQ(currentEditorMode(), EditorMode::None) << other;
    EXPECT_FALSE(editorModeIs(EditorMode::None)) << other;
    EXPECT_FALSE(editorModeIsOneOf({EditorMode::None, EditorMode::Select, EditorMode::NewSignal}))
        << other;
  }
  globEditorMode = saved;
}

TEST_F(EditorModes, StartsInChangeScreenWithItsButtonPressed) {
  EXPECT_EQ(globEditorMode, "ChangeScreen");
  EXPECT_EQ(ge->lblToolbar[0].caption(), "ChangeScreen");
  EXPECT_EQ(pressedButtons(), std::vector<int>{3});
}

TEST_F(EditorModes, NewSignalKeepsASignalBeingDrawnAnyOtherModeCancelsIt) {
  clickMode(12);
  startSignal();
  clickMode(12);  // the same mode again
  EXPECT_EQ(globNewSignalState, 1);
  EXPECT_TRUE(ge->shpSigPoint.loaded(2));

  clickMode(13);
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_EQ(globNewSignalFirstPoint, 0);
  EXPECT_FALSE(ge->shpSigPoint.loaded(1));
  EXPECT_FALSE(ge->shpSigPoint.loaded(2));
}

TEST_F(EditorModes, TheSameModeTwiceEqualsOnce) {
  clickMode(1);
  ge->shpGrpObjSelect.setVisible(true);
  ge->shpCircle.setVisible(true);
  clickMode(1);
  // Again in "Select": the cancelled drawing takes the rubber band with it; the circle goes.
  EXPECT_FALSE(ge->shpGrpObjSelect.visible());
  EXPECT_FALSE(ge->shpCircle.visible());
  EXPECT_EQ(pressedButtons(), std::vector<int>{1});
  EXPECT_EQ(globEditorMode, "Select");

  clickMode(6);
  ge->shpGrpObjSelect.setVisible(true);
  clickMode(6);
  EXPECT_FALSE(ge->shpGrpObjSelect.visible());
  EXPECT_EQ(pressedButtons(), std::vector<int>{6});
  EXPECT_EQ(globEditorMode, "MoveObject");
}

TEST_F(EditorModes, ModeButtonResetsTheTimeBoxes) {
  ge->txtSimul[0].setVisible(true);
  ge->txtSimul[0].setForeColor(platform::rgb(255, 0, 0));
  ge->txtSimul[1].setText("12");
  clickMode(6);
  EXPECT_FALSE(ge->txtSimul[0].visible());
  EXPECT_EQ(ge->txtSimul[0].foreColor(), platform::rgb(0, 0, 0));
  EXPECT_EQ(ge->txtSimul[1].text(), "");
}

TEST_F(EditorModes, ModeWordFromThePopupSetsOptionAndToolbar) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  EXPECT_EQ(globEditorMode, "MoveSignal");
  EXPECT_TRUE(ge->optEditorMode[13].value());
  EXPECT_EQ(pressedButtons(), std::vector<int>{13});

  // A word that is no mode gives "-" and leaves no button pressed.
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Draw");
  EXPECT_EQ(globEditorMode, "-");
  EXPECT_EQ(ge->lblToolbar[0].caption(), "-");
  EXPECT_TRUE(pressedButtons().empty());
}

}  // namespace
}  // namespace kel
