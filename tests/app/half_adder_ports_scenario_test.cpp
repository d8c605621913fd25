// A module file added as a sub-module with ports and driven through them as a user does: New
// Project, Project > Add Module/SubModule with Ports... of tests/data/showcase_half_adder.tln, a
// generator drawn to port A, port B fed by a second generator or by a line from a free point
// answered Yes (an undefined IN port, its test value given in the Port Manager), lines from S and
// C to free points; then the whole truth table through the ports, one Next Clock per row, also
// after Reset and after Save As and Open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "editor/component_placement.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/dialog_typing.h"

namespace kel::testing {
namespace {

using platform::input;

class HalfAdderThroughPorts : public CanvasScenario, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    frmMDI->mnu_File_NewProject.raiseMenuClick();
    backend->advance(300);
    backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_half_adder.tln");
    frmMDI->mnu_Project_AddModuleWPorts.raiseMenuClick();
    backend->advance(300);
    backend->clearBoxes();
    for (std::int32_t o = 1; o <= T_Object.cur; ++o)
      if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == kTypeSubModule) halfAdder = o;
    ASSERT_GT(halfAdder, 0);
  }

  FrmGE& ge() { return *frmGE; }
  static std::int16_t pictureOf(std::int32_t object) {
    return static_cast<std::int16_t>(pictureOfObject(object));
  }
  // A generator from the library, moved by its placement to (left, top); its object.
  std::int32_t placeGenerator(double left, double top) {
    Taster_IzborKola_Click(std::to_string(kTypeGenerator), "Indeks", 0, -1);
    backend->advance(80);
    const std::int32_t placement = Ti_ScrObj_LastIDX;
    ScrObjRecord& place = Ti_ScrObj[placement];
    place.Left = static_cast<std::int32_t>(left);
    place.Top = static_cast<std::int32_t>(top);
    platform::Image& image = ge().imgObject[place.ImageIDX];
    image.move(left, top);
    return place.ID_T_Obj;
  }
  // The n-th port row (from 1) of the half adder on the given side.
  static std::int32_t portRow(bool out, int n) {
    for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r) {
      if (Tp_SpSMC[r].VEntry == 0 || Tp_SpSMC[r].Tip != (out ? 1 : 0)) continue;
      if (--n == 0) return r;
    }
    return 0;
  }
  // A double-click on a port of the half adder.
  void port(bool out, int n) {
    const std::int32_t row = portRow(out, n);
    ASSERT_GT(row, 0);
    platform::Image& image = ge().imgObject[pictureOf(halfAdder)];
    input().doubleClickAt(image, out ? image.width() - 30 : 30,
                          Tp_SpSMC[row].Y * image.height() / 100.0);
  }
  void canvas(double x, double y, int button = platform::kLeftButton) {
    input().doubleClickAt(ge().picHW, x, y, button);
  }
  // A line from the generator's output to IN port n.
  void generatorToPort(std::int32_t generator, int n) {
    platform::Image& image = ge().imgObject[pictureOf(generator)];
    input().doubleClickAt(image, image.width() - 30, image.height() / 2.0);
    port(false, n);
    waitForAlert();
  }
  // The generator's value switched by a double-click on it.
  void switchGenerator(std::int32_t generator) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
    platform::Image& image = ge().imgObject[pictureOf(generator)];
    input().doubleClickAt(image, image.width() / 2.0, image.height() / 2.0);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  }
  // The test value of the first IN port of the main module, given in the Port Manager.
  void inPortValue(const std::string& value) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
    backend->chooseNextPopupItem("mnu_PM_Canvas_PortManager", -1);
    input().clickAt(ge().picHW, 2000, 2000, platform::kRightButton);
    ASSERT_NE(frmDialog.ifLoaded(), nullptr);
    FrmDialog& w = *frmDialog;
    ASSERT_GE(w.lstPMList[0].listCount(), 1);
    input().chooseItem(w.lstPMList[0], 0);
    typeInto(w.txtPMName[2], value);
    input().clickButton(w.OKButton);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  }
  // The half adder's n-th IN port signal (A, B) or OUT port signal (S, C), in port order; once
  // connected an IN port shows the name of the signal it copies.
  static std::int32_t inner(const std::string& name) {
    const bool out = name == "S" || name == "C";
    int n = name == "A" || name == "S" ? 1 : 2;
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
      if (T_Signal.isLive(s) && T_Signal[s].PortTip == (out ? 12 : 11) && --n == 0) return s;
    return 0;
  }
  static std::vector<std::string> copiesOf(std::int32_t master) {
    std::vector<std::string> values;
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
      if (T_Signal.isLive(s) && T_Signal[s].locCloneSig == master)
        values.push_back(T_Signal[s].Stanje);
    return values;
  }
  void nextClock() { input().clickButton(ge().cmdSimul[0]); }
  static std::vector<std::int32_t> objectsOfType(std::int16_t type) {
    std::vector<std::int32_t> objects;
    for (std::int32_t o = 1; o <= T_Object.cur; ++o)
      if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == type) objects.push_back(o);
    return objects;
  }

  std::int32_t halfAdder = 0;
};

struct Row {
  bool a, b;
  const char* sum;
  const char* carry;
};
constexpr Row kRows[] = {{false, false, "0", "0"},
                         {true, false, "1", "0"},
                         {true, true, "0", "1"},
                         {false, true, "1", "0"}};

TEST_P(HalfAdderThroughPorts, GivesTheTruthTableAtItsOutputPorts) {
  const bool undefinedPort = GetParam();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  const std::int32_t genA = placeGenerator(4000, 3000);
  const std::int32_t genB = undefinedPort ? 0 : placeGenerator(4000, 4500);
  if (!undefinedPort) {
    ASSERT_LT(genA, genB) << "A's generator comes first";
  }
  generatorToPort(genA, 1);
  if (undefinedPort) {
    backend->answerNextBox(platform::kAnsYes);
    canvas(1500, 5000);
    port(false, 2);
    waitForAlert();
  } else {
    generatorToPort(genB, 2);
  }
  for (int n = 1; n <= 2; ++n) {
    port(true, n);
    canvas(9000, 2000 + 1500 * n, platform::kRightButton);
    waitForAlert();
  }
  ASSERT_GT(inner("A") * inner("B") * inner("S") * inner("C"), 0);
  ASSERT_GT(T_Signal[inner("A")].locCloneSig, 0) << "port A is connected";
  ASSERT_GT(T_Signal[inner("B")].locCloneSig, 0) << "port B is connected";
  ASSERT_EQ(copiesOf(inner("S")).size(), 1U);
  ASSERT_EQ(copiesOf(inner("C")).size(), 1U);

  // Row by row; after Save As and Open every record is looked up again (indexes change).
  bool aNow = false, bNow = false;
  const auto run = [&](const char* when) {
    const std::vector<std::int32_t> generators = objectsOfType(kTypeGenerator);
    ASSERT_EQ(generators.size(), undefinedPort ? 1U : 2U);
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(when) + " A=" + (row.a ? "1" : "0") + " B=" + (row.b ? "1" : "0"));
      if (row.a != aNow) switchGenerator(generators[0]);
      if (row.b != bNow) {
        if (undefinedPort)
          inPortValue(row.b ? "1" : "0");
        else
          switchGenerator(generators[1]);
      }
      aNow = row.a;
      bNow = row.b;
      nextClock();
      EXPECT_EQ(T_Signal[inner("A")].Stanje, row.a ? "1" : "0");
      EXPECT_EQ(T_Signal[inner("B")].Stanje, row.b ? "1" : "0");
      EXPECT_EQ(T_Signal[inner("S")].Stanje, row.sum);
      EXPECT_EQ(T_Signal[inner("C")].Stanje, row.carry);
      EXPECT_EQ(copiesOf(inner("S")), std::vector<std::string>{row.sum});
      EXPECT_EQ(copiesOf(inner("C")), std::vector<std::string>{row.carry});
    }
  };
  if (undefinedPort) inPortValue("0");
  run("drawn");
  input().clickToolButton(ge().toolSimul, 1);  // Reset
  run("after Reset");
  saveAsAndOpen((folder / "half_adder_in_use.tln").string());
  backend->advance(300);
  backend->clearBoxes();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  run("saved and opened");
}

INSTANTIATE_TEST_SUITE_P(PortB, HalfAdderThroughPorts, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "UndefinedInPort" : "Generator");
});

}  // namespace
}  // namespace kel::testing
