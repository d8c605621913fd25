// Free labels and in-place editing in the real program on the Qt backend: on the opened showcase,
// free labels made from the canvas menu's items in several sizes and styles, then the edit box
// over a free label, a signal name and a sub-module title. With KEL_SCREENSHOT_DIR set (a virtual
// X server) the screens are saved as free-labels-styles.png, label-edit-free-label.png,
// label-edit-signal-name.png and label-edit-symbol-title.png.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/frm_mdi.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "program_fixture.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"

namespace kel::platform {
namespace {

class FreeLabelScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    importShowcase();
  }
  // A new free label at (x, y) with its caption, as "Create" at a press there makes it.
  static std::int16_t create(double x, double y) {
    globCanvasPressX = static_cast<std::int32_t>(x);
    globCanvasPressY = static_cast<std::int32_t>(y);
    runCommand("mnu_PM_Canvas_CreateLblGP");
    for (std::int32_t r = T_LabelGP.cur; r >= 1; --r)
      if (T_LabelGP.isLive(r)) return T_LabelGP[r].IDXlblGP;
    return 0;
  }
  // Runs a label item on label `n` as the menu raised on it does (the check marks from its font).
  static void onLabel(std::int16_t n, const std::string& item, std::int16_t index = -1) {
    globLblGPIDX = n;
    if (index >= 0) {
      const Font& font = frmGE->lblGP[n].font();
      const bool styles[] = {font.bold, font.italic, font.underline};
      if (MenuItem* mark = frmMDI->menuBar().find("mnu_PM_Canvas_LblGPFBold", index))
        mark->setChecked(styles[index]);
    }
    runCommand(item, index);
  }
  void showBox(const std::string& kind, std::int32_t index) {
    globEditLabelKind = kind;
    Taster_GraphEditor_mnu_EditLabelName(index);
    QWidget* box = backend_->widgetOf(frmGE->txtEditLabel);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(runEventsUntil([&] { return box->isVisible(); }));
    runEventsUntil([] { return false; }, 100);
  }
};

TEST_F(FreeLabelScreens, LabelsInSizesAndStylesAndTheEditBoxOverEachKind) {
  struct Made {
    int smaller, larger;
    int styles[3];  // Bold, Italic, Underline items to switch
  };
  // Below the counter: a plain small label, a large bold one, an italic one, an underlined one.
  const Made made[] = {
      {2, 0, {0, -1, -1}}, {0, 9, {-1, -1, -1}}, {0, 2, {0, 1, -1}}, {0, 1, {0, 2, 1}}};
  double y = 6100;
  for (const Made& m : made) {
    const std::int16_t n = create(1200, y);
    ASSERT_GT(n, 0);
    for (int k = 0; k < m.smaller; ++k) onLabel(n, "mnu_PM_Canvas_LblGPFSDown");
    for (int k = 0; k < m.larger; ++k) onLabel(n, "mnu_PM_Canvas_LblGPFSUp");
    for (const int style : m.styles)
      if (style >= 0) onLabel(n, "mnu_PM_Canvas_LblGPFBold", static_cast<std::int16_t>(style));
    y += frmGE->lblGP[n].height() + 120;
  }
  Restauracija_seme_WithoutLoad();
  runEventsUntil([] { return false; }, 150);
  EXPECT_EQ(frmGE->lblGP[3].font().size, 7);
  EXPECT_FALSE(frmGE->lblGP[3].font().bold);
  EXPECT_EQ(frmGE->lblGP[4].font().size, 16);
  EXPECT_EQ(frmGE->lblGP[5].font().size, 9.75);
  EXPECT_TRUE(frmGE->lblGP[5].font().italic);
  EXPECT_TRUE(frmGE->lblGP[6].font().underline);
  saveScreen("free-labels-styles");

  showBox("lblGP", 6);
  EXPECT_FALSE(frmGE->txtEditLabel.font().underline);
  saveScreen("label-edit-free-label");
  frmGE->txtEditLabel.setVisible(false);

  std::int32_t row = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur && row == 0; ++r)
    if (Tp_LineScr.isLive(r) && frmGE->lblSigName.loaded(Tp_LineScr[r].IdxLineConn) &&
        frmGE->lblSigName[Tp_LineScr[r].IdxLineConn].visible())
      row = r;
  ASSERT_GT(row, 0);
  showBox("lblSigName", Tp_LineScr[row].IdxLineConn);
  saveScreen("label-edit-signal-name");
  frmGE->txtEditLabel.setVisible(false);

  showBox("lblObject", 7);  // the showcase's half adder
  EXPECT_EQ(frmGE->txtEditLabel.text(), "Half Adder");
  saveScreen("label-edit-symbol-title");
}

}  // namespace
}  // namespace kel::platform
