// The module connecting manager and the Connecting SubModule dialog in the real program on the Qt
// backend, on the design three modules deep: the two-row manager with the red types notice, the
// one-Port case with the port's name on the new line, and the bus dialog. With KEL_SCREENSHOT_DIR
// set (a virtual X server) each is saved as a picture.
#include <gtest/gtest.h>

#include <string>

#include "commands/screen_navigation.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "modules/bus_connecting.h"
#include "modules/module_connecting.h"
#include "program_fixture.h"
#include "signals/new_signal_record.h"
#include "signals/non_port_connecting.h"

namespace kel::platform {
namespace {

class ModuleConnectingScreens : public ProgramOnQt {
 protected:
  static constexpr std::int32_t kDrop = 2400;  // twips
  // The design loaded, its two Half Adder sub-modules (modules 2 and 3) without ports unless
  // `portModule3`, and module 2's screen shown.
  void load(bool portModule3) {
    startAndIdle();
    ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/hierarchy_three_levels.tln", "NonStartUp");
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (!T_Object.isLive(o) || T_Object[o].ID_T_TObj != kTypeSubModule) continue;
      if (T_Object[o].Grupa == 2) subModule2 = o;
      if (T_Object[o].Grupa == 3) subModule3 = o;
    }
    ASSERT_GT(subModule2, 0);
    ASSERT_GT(subModule3, 0);
    T_Object[subModule2].Stanje_Out_ps.clear();
    if (!portModule3) T_Object[subModule3].Stanje_Out_ps.clear();
    // Module 2's drawing moved down, clear of the window that opens over the canvas's top.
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
    Taster_Control_ChangeScreenINTO(2);
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
    runEventsUntil([] { return false; }, 150);
  }
  // The segments of the line of `signal` on the shown screen as the new line's segments.
  static void newLineOn(std::int32_t signal) {
    Tp_SelLineScr_cur = 0;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r) || T_Line[Tp_LineScr[r].Line].ID_T_Sig != signal) continue;
      Tp_SelLineScr[++Tp_SelLineScr_cur] = SelLineScrRecord{};
      Tp_SelLineScr[Tp_SelLineScr_cur].Line = Tp_LineScr[r].Line;
      Tp_SelLineScr[Tp_SelLineScr_cur].IdxLineConn = Tp_LineScr[r].IdxLineConn;
    }
  }
  static std::int32_t signalNamed(const std::string& name, std::int32_t module) {
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
      for (std::int32_t l = 1; l <= T_Line_cur; ++l)
        if (T_Line.isLive(l) && T_Line[l].ID_T_Sig == s && T_Line[l].ID_T_Scr == module &&
            T_Signal[s].SNaziv == name)
          return s;
    return 0;
  }
  std::int32_t subModule2 = 0, subModule3 = 0;
};

TEST_F(ModuleConnectingScreens, TwoRowsWithTheRedTypesNotice) {
  load(false);
  globNPCKind = "2NonPort";
  globNPCBits = -1;
  Taster_Open_NonPortModuleConnectingManager(2, 2, 3, "", 0, 0);
  runEventsUntil([] { return false; }, 150);
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->visible());
  input().chooseItem(window->cmbNPCTypeSig[0], 1);  // "Output" in row 1 as well
  runEventsUntil([] { return false; }, 150);
  EXPECT_TRUE(window->lblPom[95].visible());
  EXPECT_FALSE(window->OKButton.enabled());
  saveScreen("module-connecting-two-rows");
  input().clickButton(window->cmdNPCCancel);
}

TEST_F(ModuleConnectingScreens, OnePortEndNamesTheNewLine) {
  load(true);
  // The new line: the line of C on module 2's screen, from the NonPort module 2 to the OUT port
  // S of the Port Module 3.
  newLineOn(signalNamed("C", 2));
  ASSERT_GT(Tp_SelLineScr_cur, 0);
  std::int32_t spot = 0;
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r)
    if (Tp_SpSMC[r].VEntry != 0 && Tp_SpSMC[r].Tip == 1 && T_Signal[Tp_SpSMC[r].Sig].SNaziv == "S")
      spot = r;
  ASSERT_GT(spot, 0);
  gObjTipSource = kTypeSubModule;
  gObjIDXSource = subModule2;
  gSpSMCSource = -1;
  gPortOrdSource = 0;
  gObjTipDestination = kTypeSubModule;
  gObjIDXDestination = subModule3;
  gSpSMCDestination = spot;
  gPortOrdDestination = 1;
  globNPCKind = "2NonPort";
  globNPCBits = -1;
  Taster_Open_NonPortModuleConnectingManager(2, 2, 3, "", 0, -1);
  runEventsUntil([] { return false; }, 150);
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->visible());
  EXPECT_EQ(window->cmbNPCTypeSig[0].text(), "Input");
  EXPECT_EQ(frmGE->lblSigName[Tp_SelLineScr[1].IdxLineConn].caption(), "S");
  saveScreen("module-connecting-one-port");
  // Not a new line: the close leaves the records alone.
  T_Signal_LastIDX = -1;
  T_Line_LastIDX = -1;
  input().clickButton(window->cmdNPCCancel);
}

TEST_F(ModuleConnectingScreens, TheBusDialog) {
  load(false);
  const std::int32_t bus = signalNamed("C", 2);
  ASSERT_GT(bus, 0);
  T_Signal[bus].TipSignala = -1;
  T_Signal[bus].SNaziv = "DATA";
  gEndSigSource = bus;
  gOnLineSource = -1;
  gHitLineRowSource = 1;
  globNPCBusModule = 3;
  Taster_ConnectingBusAndSubModule();
  runEventsUntil([] { return false; }, 150);
  FrmDialog* window = frmDialog.ifLoaded();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->frmConnSubModule.caption(), "  Connecting SubModule Dialog Box (bus='DATA')");
  saveScreen("module-connecting-bus-dialog");
  T_Signal_LastIDX = -1;
  T_Line_LastIDX = -1;
  input().clickButton(window->CancelButton);
}

}  // namespace
}  // namespace kel::platform
