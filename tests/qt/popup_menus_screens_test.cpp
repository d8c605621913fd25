// The four pop-up menus of the editor canvas open in the real program on the Qt backend, raised by
// right presses on the opened showcase counter: the canvas menu with its Editor Mode submenu (the
// mode in force and the 1024x768 frame checked) and its General Purpose Label submenu over a bold
// free label, the component menu of a gate (the sub-module items greyed), the signal menu of a
// line, and the alignment menu of a group member. With KEL_SCREENSHOT_DIR set (a virtual X server)
// the screens are saved as popup-canvas-modes.png, popup-canvas-free-label.png,
// popup-object-gate.png, popup-object-submodule.png, popup-signal-line.png and
// popup-alignment.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "program_fixture.h"
#include "simulation/run_control.h"

namespace kel::platform {
namespace {

// What one shown pop-up offered: the captions of the visible items of the menu and of each
// submenu opened in it, and which were greyed or checked.
struct Shown {
  QStringList captions, greyed, checked;
};

class PopupMenuScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    importShowcasePrepared();
  }

  static void note(QMenu* menu, Shown& shown) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      shown.captions << a->text();
      if (!a->isEnabled()) shown.greyed << a->text();
      if (a->isChecked()) shown.checked << a->text();
    }
  }

  // A right press at (x, y) of `on` raises a pop-up; once it shows, the submenus `open` are opened
  // in turn (each inside the one before), the screen is saved as `name` and every pop-up closes.
  static Shown rightPressAndLook(Control& on, Twips x, Twips y, const std::vector<QString>& open,
                                 const std::string& name) {
    Shown shown;
    // Looks again until the pop-up shows (a loaded machine may take a while).
    int tries = 0;
    std::function<void()> look = [&] {
      auto* current = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (current == nullptr) {
        if (++tries < 30) QTimer::singleShot(100, look);
        return;
      }
      note(current, shown);
      for (const QString& caption : open) {
        QAction* found = nullptr;
        for (QAction* a : current->actions())
          if (a->text() == caption && a->menu() != nullptr) found = a;
        if (found == nullptr) break;
        current->setActiveAction(found);
        found->menu()->popup(current->mapToGlobal(current->actionGeometry(found).topRight()));
        runEventsUntil([] { return false; }, 150);
        current = found->menu();
        note(current, shown);
      }
      runEventsUntil([] { return false; }, 150);
      saveScreen(name);
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    };
    QTimer::singleShot(300, look);
    input().clickAt(on, x, y, kRightButton);
    runEventsUntil([&] { return tries >= 30 || !shown.captions.isEmpty(); }, 4000);
    return shown;
  }
};

TEST_F(PopupMenuScreens, CanvasMenuWithTheEditorModes) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveObject");
  const Shown shown =
      rightPressAndLook(frmGE->picHW, 600, 2600, {"Editor Mode"}, "popup-canvas-modes");
  EXPECT_EQ(shown.captions.value(0), QStringLiteral("Change Screen  UP"));
  EXPECT_TRUE(shown.greyed.contains(QStringLiteral("Change Screen  UP")));
  EXPECT_TRUE(shown.greyed.contains(QStringLiteral("Go To Main Module")));
  EXPECT_FALSE(shown.captions.contains(QStringLiteral("Sub Module")));
  EXPECT_TRUE(shown.checked.contains(QStringLiteral("Move Object")));
  EXPECT_TRUE(shown.checked.contains(QStringLiteral("1024x768 Frame")));
  EXPECT_FALSE(shown.captions.contains(QStringLiteral("Select")));
  EXPECT_FALSE(shown.captions.contains(QStringLiteral("New Object")));
  EXPECT_TRUE(shown.captions.contains(QStringLiteral("Properties...")));
}

TEST_F(PopupMenuScreens, CanvasMenuOnABoldFreeLabel) {
  const Shown shown = rightPressAndLook(frmGE->lblGP[1], 30, 30, {"General Purpose Label"},
                                        "popup-canvas-free-label");
  EXPECT_TRUE(shown.checked.contains(QStringLiteral("Bold")));
  EXPECT_FALSE(shown.greyed.contains(QStringLiteral("Font Size Up")));
  EXPECT_TRUE(shown.greyed.contains(QStringLiteral("Signal Name Label")));
}

TEST_F(PopupMenuScreens, ComponentMenusOfAGateAndASubModule) {
  const Image& gate = frmGE->imgObject[1];
  Shown shown = rightPressAndLook(frmGE->imgObject[1], 100, 100, {}, "popup-object-gate");
  EXPECT_TRUE(shown.greyed.contains(QStringLiteral("Change Screen  INTO")));
  EXPECT_TRUE(shown.greyed.contains(QStringLiteral("Sub Module")));
  EXPECT_TRUE(shown.captions.contains(QStringLiteral("DELETE Object")));
  EXPECT_FALSE(shown.captions.contains(QStringLiteral("Copy/Paste *** SubMod")));
  EXPECT_TRUE(gate.visible());
  shown =
      rightPressAndLook(frmGE->imgObject[7], 100, 100, {"Sub Module"}, "popup-object-submodule");
  EXPECT_FALSE(shown.greyed.contains(QStringLiteral("Change Screen  INTO")));
  EXPECT_TRUE(shown.captions.contains(QStringLiteral("Replace With ALL Connections...")));
}

TEST_F(PopupMenuScreens, SignalMenuOfALine) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  // The middle of the bus Count's line (line 8, from 1200,5000 to 5200,5000).
  const Shown shown =
      rightPressAndLook(frmGE->picHW, 2500, 5000, {"Signal State Label"}, "popup-signal-line");
  EXPECT_EQ(shown.captions.value(0), QStringLiteral("----  S  I  G  N  A  L  ----"));
  EXPECT_EQ(shown.captions.value(1), QStringLiteral("Info:  idx=7  (3 bits)"));
  EXPECT_TRUE(shown.checked.contains(QStringLiteral("Hexadecimal")));
}

TEST_F(PopupMenuScreens, AlignmentMenuOfAGroupMember) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  input().pressAt(frmGE->picHW, 1000, 1500);
  input().moveAt(frmGE->picHW, 6200, 2600, kLeftButton);
  input().releaseAt(frmGE->picHW, 6200, 2600);
  runEventsUntil([] { return false; }, 100);
  const Shown shown = rightPressAndLook(frmGE->imgObject[2], 100, 100, {}, "popup-alignment");
  EXPECT_EQ(shown.captions, QStringList({"Align Left", "Align Right", "Align Top", "Align Bottom",
                                         "Cancel Alignment"}));
}

}  // namespace
}  // namespace kel::platform
