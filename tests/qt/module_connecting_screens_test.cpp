// The module connecting manager and the Connecting SubModule dialog in the real program on the Qt
// backend, on the design three modules deep with a NonPort module "Counter" added beside the Half
// Adder on module 2's screen. Each line is drawn with the real mouse in the New Signal mode: the
// two-row manager with the red types notice, the one-Port case with the port's name on the new
// line, the connection made by OK, the bus dialog, and the question offering an undefined IN port
// on the main screen. With KEL_SCREENSHOT_DIR set (a virtual X server) each is saved as a
// picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/screen_navigation.h"
#include "files/project_reader.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class ModuleConnectingScreens : public ProgramOnQt {
 protected:
  static constexpr std::int32_t kDrop = 2400;  // twips
  static constexpr std::int32_t kCounterLeft = 5000;
  // The design loaded with module 2's drawing moved down, clear of the window that opens over
  // the canvas's top, the Half Adder below module 2 a Port Module when `portModule3`, the Counter
  // beside it, and module 2's screen shown in the New Signal mode.
  void load(bool portModule3) {
    startAndIdle();
    ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/hierarchy_three_levels.tln", "NonStartUp");
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (!T_Object.isLive(o) || T_Object[o].ID_T_TObj != kTypeSubModule) continue;
      if (T_Object[o].Grupa == 2) T_Object[o].Stanje_Out_ps.clear();
      if (T_Object[o].Grupa == 3) halfAdder = o;
    }
    ASSERT_GT(halfAdder, 0);
    if (!portModule3) T_Object[halfAdder].Stanje_Out_ps.clear();
    for (std::int32_t r = 1; r <= Ti_ScrObj.cur; ++r)
      if (Ti_ScrObj.isLive(r) && Ti_ScrObj[r].ID_T_Scr == 2) Ti_ScrObj[r].Top += kDrop;
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (!T_Line.isLive(l) || T_Line[l].ID_T_Scr != 2) continue;
      std::string& path = T_Line[l].Putanja;
      const std::size_t x = path.find(',');
      const std::size_t y = path.find(',', x + 1);
      path = path.substr(0, x + 1) +
             std::to_string(std::stoi(path.substr(x + 1, y - x - 1)) + kDrop) + path.substr(y);
    }
    addCounter();
    Taster_Control_ChangeScreenINTO(2);
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    runEventsUntil([] { return false; }, 150);
  }
  // The NonPort module "Counter" below module 2, its symbol level with the Half Adder's, with an
  // undriven inner signal IN and an inner signal OUT driven by a gate; and an undriven 8-bit BUS
  // DATA on module 2's screen.
  void addCounter() {
    ASSERT_TRUE(T_Module_Insert("Counter", 2, 1, 1, 2, "Counter", 0, 100, ""));
    const auto module = static_cast<std::int16_t>(T_Module.LastIDX);
    ASSERT_TRUE(T_Screen_Insert("Main Form", 2, module, 1, 0, 0, 0, 0));
    ASSERT_TRUE(
        T_Object_Insert("Counter", 2, kTypeSubModule, 0, 0, "", "", "", module, -1, 0, "", "", -1));
    counter = T_Object.LastIDX;
    ASSERT_TRUE(Ti_ScrObj_Insert(2, counter, 585, 1400, 990 + kDrop, kCounterLeft, 0, 0));
    ASSERT_TRUE(T_Object_Insert("AND2/13", module, 106, 0, 0, "11", "1", "1", 0, 1, 0, "", "", -1));
    const std::int32_t gate = T_Object.LastIDX;
    const auto signal = [](const char* name, std::int16_t bits, std::int32_t driver,
                           std::int32_t kind) {
      EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "0", driver, driver > 0 ? 3 : -1, 0, 0,
                                  kind, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1, ""));
      return T_Signal_LastIDX;
    };
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal("IN", 1, -1, -3), 0, 0, 0, "1200,1605,1800,,",
                  ",,1,", module, 0);
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal("OUT", 1, gate, 0), 0, 0, 0, "1200,2415,1800,,",
                  ",,1,", module, 0);
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal("DATA", 8, -1, -1), 0, 0, 0,
                  "5000," + std::to_string(3900 + kDrop) + ",2500,,", ",,1,", 2, 0);
  }
  // The picture of `object` on the shown screen.
  static const Image& pictureOf(std::int32_t object) {
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
      if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == object)
        return frmGE->imgObject[row];
    return frmGE->imgObject[0];
  }
  // A double-click just inside the left or right border of a sub-module symbol, half-way down.
  void border(std::int32_t object, bool right) {
    const Image& picture = pictureOf(object);
    doubleClickCanvas(right ? picture.left() + picture.width() - 30 : picture.left() + 30,
                      picture.top() + picture.height() / 2);
  }
  // A double-click on the OUT (right border) or IN (left border) port `name` of `object`.
  // The three-level design on the main screen in NewSignal mode; the Half Adder symbol (a Port
  // Module) returned.
  std::int32_t drawingTowardsTheHalfAdder() {
    startAndIdle();
    ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/hierarchy_three_levels.tln", "NonStartUp");
    EXPECT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    runEventsUntil([] { return false; }, 150);
    std::int32_t module2 = 0;
    for (std::int32_t o = 1; o <= T_Object_cur; ++o)
      if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == kTypeSubModule && T_Object[o].Grupa == 2)
        module2 = o;
    return module2;
  }
  void port(std::int32_t object, bool out, const char* name) {
    std::int32_t spot = 0;
    for (std::int32_t r = Tp_SpSMC_cur; r >= 1; --r)
      if (Tp_SpSMC[r].VEntry != 0 && Tp_SpSMC[r].Tip == (out ? 1 : 0) && Tp_SpSMC[r].Naziv == name)
        spot = r;
    ASSERT_GT(spot, 0);
    const Image& picture = pictureOf(object);
    doubleClickCanvas(out ? picture.left() + picture.width() - 30 : picture.left() + 30,
                      picture.top() + Tp_SpSMC[spot].Y * picture.height() / 100);
  }
  std::int32_t halfAdder = 0, counter = 0;
};

TEST_F(ModuleConnectingScreens, TwoRowsWithTheRedTypesNotice) {
  load(false);
  border(halfAdder, true);
  border(counter, false);
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->visible());
  EXPECT_EQ(window->height(), 3950);
  input().chooseItem(window->cmbNPCTypeSig[0], 1);  // "Output" in row 1 as well
  runEventsUntil([] { return false; }, 150);
  EXPECT_TRUE(window->lblPom[95].visible());
  EXPECT_FALSE(window->OKButton.enabled());
  saveScreen("module-connecting-two-rows");
  input().clickButton(window->cmdNPCCancel);
}

TEST_F(ModuleConnectingScreens, OnePortEndNamesTheNewLine) {
  load(true);
  mnu_Project_LSN_Create.setChecked(true);  // the new line shows its name
  // From the Counter's left border to the Half Adder's OUT port S.
  border(counter, false);
  port(halfAdder, true, "S");
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->visible());
  EXPECT_EQ(window->cmbNPCTypeSig[0].text(), "Input");
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == T_Line_LastIDX) {
      EXPECT_EQ(frmGE->lblSigName[Tp_LineScr[r].IdxLineConn].caption(), "S");
    }
  saveScreen("module-connecting-one-port");
  input().clickButton(window->cmdNPCCancel);
}

// OK connects: the new line is the clone of the port signal S and shows its name.
TEST_F(ModuleConnectingScreens, AConnectedSubModuleShowsTheClonesName) {
  load(true);
  mnu_Project_LSN_Create.setChecked(true);
  border(counter, false);
  port(halfAdder, true, "S");
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr);
  input().clickButton(window->OKButton);
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  runEventsUntil([] { return false; }, 150);
  EXPECT_EQ(frmDialog.ifLoaded(), nullptr);
  EXPECT_EQ(T_Signal[T_Signal_LastIDX].ImplicitClone, "O");
  EXPECT_EQ(T_Signal[T_Signal_LastIDX].SNaziv, "S");
  saveScreen("module-connecting-connected");
}

TEST_F(ModuleConnectingScreens, TheBusDialog) {
  load(false);
  doubleClickCanvas(6000, 3900 + kDrop);
  border(counter, false);
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->frmConnSubModule.caption(), "  Connecting SubModule Dialog Box (bus='DATA')");
  saveScreen("module-connecting-bus-dialog");
  input().clickButton(window->CancelButton);
}

// A line from a free point on the main screen into the Half Adder's IN port A: the question box
// offering an undefined IN port, taken while it waits for the answer; No leaves nothing behind.
TEST_F(ModuleConnectingScreens, TheUndefinedInPortQuestion) {
  const std::int32_t module2 = drawingTowardsTheHalfAdder();
  ASSERT_GT(module2, 0);
  const std::int32_t lines = T_Line_cur;
  QString title;
  QString text;
  bool noPreselected = false;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    title = box->windowTitle();
    text = box->text();
    noPreselected = box->defaultButton() == box->button(QMessageBox::No);
    saveScreen("module-connecting-undefined-in-port-question");
    box->button(QMessageBox::No)->click();
  });
  doubleClickCanvas(4000, 3000);
  port(module2, false, "A");
  EXPECT_EQ(title, QStringLiteral("Kelvatra - Create Undefined signal as IN Port signal"));
  EXPECT_TRUE(text.startsWith(
      QStringLiteral("Connecting Undefined signal and IN Port of Port Module is NOT allowed.")))
      << text.toStdString();
  EXPECT_TRUE(noPreselected);
  EXPECT_EQ(frmDialog.ifLoaded(), nullptr);
  std::int32_t live = 0;
  for (std::int32_t l = 1; l <= T_Line_cur; ++l) live += T_Line.isLive(l) ? 1 : 0;
  EXPECT_EQ(live, lines) << "the drawn line is taken back";
}

// The same line answered Yes: the main screen with the undefined IN port built, one "InPort1"
// line from the canvas margin to the port and nothing of the hidden structure showing.
TEST_F(ModuleConnectingScreens, YesBuildsTheUndefinedInPort) {
  const std::int32_t module2 = drawingTowardsTheHalfAdder();
  ASSERT_GT(module2, 0);
  QTimer::singleShot(300, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Yes)->click();
  });
  doubleClickCanvas(4000, 3000);
  port(module2, false, "A");
  runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000);
  std::int32_t hidden = 0;
  for (std::int32_t o = 1; o <= T_Object_cur; ++o)
    if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == kTypeUndefPortTriState &&
        T_Object[o].Desc == "UP2011")
      hidden = o;
  EXPECT_GT(hidden, 0);
  saveScreen("undefined-in-port-built");
}

}  // namespace
}  // namespace kel::platform
