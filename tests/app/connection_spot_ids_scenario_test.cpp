// The connection spot IDs of NonPort modules: the spot table built for the sub-module SUB (with a
// Port Module below it and signals joined from outside), its one-pass ordering, and the spot ID
// manager opened from the canvas and the sub-module pop-up menus, paged, sorted, and edited with
// Set Unique and Apply through its real buttons and fields.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "app/ui_state.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "modules/connection_spot_table.h"
#include "platform/input.h"
#include "simulation/run_control.h"
#include "tests/app/dialog_typing.h"
#include "tests/app/module_connecting_fixture.h"

namespace kel::testing {
namespace {

constexpr char kBoxTitle[] = "NonPort Module Connection Spot IDs";

class SpotIDs : public DrawnConnecting {
 protected:
  void SetUp() override {
    DrawnConnecting::SetUp();
    // The inner outputs drawn on their module's screen: a spot lies where its lines lie.
    for (const auto& [name, screen] :
         {std::pair{"Q1", subModule}, std::pair{"R8", subModule}, std::pair{"Z1", subModule2}})
      T_Line_Insert("O", "V", 0, 0, 0, 0, named(name), 0, 0, 0, "100,100,600,,", ",,6,",
                    static_cast<std::int16_t>(screen), 0);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
    backend->clearBoxes();
  }

  // The live signal named `name` (its own name, also when it is a clone showing another's).
  static std::int32_t named(const std::string& name) {
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const SignalRecord& r = T_Signal[s];
      if (r.OrigSNaziv.empty() ? r.SNaziv == name : r.OrigSNaziv.rfind(name + "~", 0) == 0)
        return s;
    }
    return 0;
  }
  // Column 1 of the row that describes signal `s`.
  static const ConnSpotEntry& rowOf(std::int32_t s) {
    for (std::int32_t r = 1; r <= kConnSpotRows; ++r)
      if (Tp_ConnSpotIDs[r].column[1].SignalID == s) return Tp_ConnSpotIDs[r].column[1];
    return Tp_ConnSpotIDs[0].column[1];
  }

  // The pop-up menus: the canvas's "NonPort Connections..." and a sub-module's "NonPort Module
  // Connection Spot IDs...".
  void rightPress(platform::Control& on, double x, double y, const std::string& item) {
    backend->chooseNextPopupItem(item);
    platform::input().pressAt(on, x, y, platform::kRightButton);
    platform::input().releaseAt(on, x, y, platform::kRightButton);
  }
  void openForMainModule() { rightPress(ge().picHW, 3000, 6400, "mnu_PM_Canvas_NonPortConn"); }
  void openForSubModule(std::int32_t object) {
    rightPress(ge().imgObject[pictureOf(object)], 600, 200,
               "mnu_PM_Object_SUbModule_NonPortConnSpotIDs");
  }

  // What the manager shows.
  static FrmDialog& w() { return *window(); }
  static std::vector<std::string> rows() {
    std::vector<std::string> out;
    const std::string& text = w().txtfrmNPMConnSpotID.text();
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  static std::string page() { return w().lblPom[103].caption(); }
  static platform::CommandButton& button(int index) { return w().cmdNPMConnSpotID[index]; }
  static void press(int index) { platform::input().clickButton(button(index)); }
  static void choose(platform::ControlArray<platform::OptionButton>& options, int index) {
    platform::input().clickButton(options[index]);
  }
  static platform::TextBox& field(int index) { return w().txtNPMConnSpotID_Editor[index]; }
  // The signal and spot ID typed into the editor's fields, then Set Unique or Apply.
  static void edit(const std::string& signal, const std::string& spot) {
    typeInto(field(0), signal);
    typeInto(field(1), spot);
  }
  // The names of the listed rows, in order.
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const std::string& row : rows()) {
      const std::size_t from = row.find(",       ") + 8;
      out.push_back(row.substr(from, row.find("   (idx=") - from));
    }
    return out;
  }
  // `count` more undefined inner inputs of SUB, named prefix1, prefix2, ...
  void addInputs(const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) innerInput((prefix + std::to_string(i)).c_str(), 1, subModule);
  }
};

// ---- The spot table ----

// A Port Module PM2 below SUB with the signal P (a spot ID but no spot type there) and the clone C
// of the outside signal X; the inner clone K of X on SUB's own screen; the drawn connection of a
// gate output to SUB's input A1.
TEST_F(SpotIDs, TableMarksSpotsInsideAndJoinedOutside) {
  ASSERT_TRUE(T_Module_Insert("PM2", static_cast<std::int16_t>(subModule), 1, 0, 0, "", 0, 0, ""));
  const std::int32_t pm2 = T_Module.LastIDX;
  ASSERT_TRUE(T_Object_Insert("PM2", static_cast<std::int16_t>(subModule), kTypeSubModule, 0, 0, "",
                              "", "1", static_cast<std::int16_t>(pm2), 0, 0, "", "", 0));
  T_Object[T_Object.LastIDX].Grupa = static_cast<std::int16_t>(pm2);
  ASSERT_TRUE(T_Screen_Insert("PM2", 2, static_cast<std::int16_t>(pm2), 3, 0, 0, 0, 0));
  ASSERT_EQ(T_Screen.LastIDX, pm2);
  T_Signal[innerInput("P", 1, pm2)].NPMConnSpotID = 9;
  const std::int32_t x = signal("X", 1);
  line(x, "100,7000,500,,", ",,6,");
  for (const auto& [name, screen] : {std::pair{"C", pm2}, std::pair{"KC", subModule}}) {
    const std::int32_t clone = innerInput(name, 1, screen);
    T_Signal[clone].locCloneSig = x;
    T_Signal[clone].ImplicitClone = "I";
    T_Signal[clone].OrigSNaziv = std::string(name) + "~" + name + "~0";
  }
  T_Signal[named("B8")].NPMConnSpotID = 4;
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  drawLine(From::GateOutput, To::SubModuleInput);
  ASSERT_TRUE(shown());
  platform::input().clickButton(window()->OKButton);
  Tp_ConnSpotIDs[3].column[2].SpotID = 77;

  Taster_Tp_ConnSpotIDs(subModule, -1);

  struct Expected {
    const char* name;
    std::int32_t spotID;
    std::int16_t spotType, extConn, inModule;
  };
  const Expected expected[] = {
      {"A1", 0, 0, 1, 1}, {"B8", 4, 0, 0, 1},   {"Q1", 0, 1, 0, 1},
      {"R8", 0, 1, 0, 1}, {"P", 9, -1, 0, 1},   {"C", 0, 0, 1, 1},
      {"KC", 0, 0, 1, 1}, {"X", -1, -1, 0, -1}, {"C1", -1, -1, 0, -1},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const std::int32_t s = named(e.name);
    ASSERT_GT(s, 0);
    const ConnSpotEntry& row = Tp_ConnSpotIDs[s].column[1];
    EXPECT_EQ(row.SignalID, s);
    EXPECT_EQ(row.SpotID, e.spotID);
    EXPECT_EQ(row.SpotType, e.spotType);
    EXPECT_EQ(row.ExtConn, e.extConn);
    EXPECT_EQ(row.InModule, e.inModule);
  }
  // The signal lists give Q1, R8 and the clones A1 and K (lines on SUB's screen) as outputs and
  // B8 as input; the clone rule then counts A1, K and C as inputs: A1 and K counted twice, kept as
  // inputs.
  EXPECT_EQ(Tp_ConnSpotIDs_OutCnt[1], 4);
  EXPECT_EQ(Tp_ConnSpotIDs_InCnt[1], 4);
  EXPECT_EQ(Tp_ConnSpotIDs_InSpotCnt[1], 1);
  EXPECT_EQ(Tp_ConnSpotIDs_OutSpotCnt[1], 0);
  EXPECT_EQ(Tp_ConnSpotIDs[3].column[2].SpotID, 77) << "a one-module build keeps column 2";

  // Ordered by signal right after the build: nothing moves.
  Taster_Tp_ConnSpotIDs_Sort("SignalID", 1);
  for (std::int32_t r = 1; r <= T_Signal.cur; ++r)
    EXPECT_EQ(Tp_ConnSpotIDs[r].column[1].SignalID, r);
}

struct SortCase {
  const char* name;
  std::vector<std::int32_t> keys;  // the spot IDs of rows 1, 2, ...
  std::vector<std::int32_t> after;
};

class SpotSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(SpotSort, OnePassPlacesTheKeysItReaches) {
  const SortCase& c = GetParam();
  for (std::int32_t r = 1; r <= kConnSpotRows; ++r) {
    Tp_ConnSpotIDs[r].column[1] = ConnSpotEntry{};
    Tp_ConnSpotIDs[r].column[1].SignalID = r;
    Tp_ConnSpotIDs[r].column[2] = Tp_ConnSpotIDs[r].column[1];
  }
  for (std::size_t r = 0; r < c.keys.size(); ++r)
    Tp_ConnSpotIDs[static_cast<std::int32_t>(r) + 1].column[1].SpotID = c.keys[r];
  Taster_Tp_ConnSpotIDs_Sort("SpotID", 1);
  for (std::size_t r = 0; r < c.after.size(); ++r)
    EXPECT_EQ(Tp_ConnSpotIDs[static_cast<std::int32_t>(r) + 1].column[1].SpotID, c.after[r]) << r;
  EXPECT_EQ(Tp_ConnSpotIDs[1].column[2].SignalID, 1) << "column 2 is not ordered";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SpotSort,
    ::testing::Values(SortCase{"Rotation", {2, 3, 4, 1}, {3, 2, 1, 4}},
                      SortCase{"ThreeInPlace", {3, 1, 2}, {1, 2, 3}},
                      SortCase{"NoneAndOutside", {0, -1, -1}, {0, -1, -1}},
                      // A damaged file's spot ID above the table stays skipped.
                      SortCase{"BeyondTheTable", {131073, 0, 999999}, {131073, 0, 999999}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The manager ----

TEST_F(SpotIDs, OpensFromBothMenusForTheMainModuleAndTheSubModule) {
  openForMainModule();
  ASSERT_TRUE(shown());
  EXPECT_EQ(w().caption(), " NonPort Module Connection Spot IDs Dialog Box");
  EXPECT_TRUE(w().frmNPMConnSpotID.visible());
  EXPECT_EQ(w().lblPom[104].caption(), "Main Module:");
  EXPECT_EQ(w().lblPom[101].caption(), "Input");
  EXPECT_TRUE(w().optNPMConnSpotID_IO[0].value());
  EXPECT_TRUE(w().optNPMConnSpotID_Show[0].value());
  EXPECT_TRUE(w().optNPMConnSpotID_Sort[1].value());
  // The main module's input spots: the main screen's undefined lines and those of its NonPort
  // sub-modules, not those behind the Port Module PM.
  EXPECT_EQ(names(), (std::vector<std::string>{"U1", "U2", "P1", "P2", "A1", "B8", "C1"}));
  platform::input().clickButton(w().OKButton);

  T_Module[subModule].SymbolTitle = "Sub Title";
  T_Signal[named("B8")].NPMConnSpotID = 12;
  openForSubModule(sub);
  ASSERT_TRUE(shown());
  EXPECT_EQ(w().lblPom[104].caption(), "Module/SubModule:");
  EXPECT_EQ(w().lblPom[105].caption(), "SUB,    Title:  Sub Title");
  const std::int32_t b8 = named("B8");
  EXPECT_EQ(rows(), (std::vector<std::string>{"0,       A1   (idx=" + std::to_string(named("A1")) +
                                                  "),       1,       Sub Title   (SUB)",
                                              "12,       B8   (idx=" + std::to_string(b8) +
                                                  "),       8,       Sub Title   (SUB)"}));
  EXPECT_EQ(page(), "1/1");
  EXPECT_FALSE(button(0).visible());
  EXPECT_FALSE(button(1).visible());
  choose(w().optNPMConnSpotID_IO, 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"Q1", "R8"}));
  choose(w().optNPMConnSpotID_IO, 2);
  EXPECT_EQ(names().size(), 4u);
  EXPECT_EQ(w().lblPom[101].caption(), "Input/Output");
}

TEST_F(SpotIDs, APortModuleOpensNothing) {
  // The pop-up offers the item only for a NonPort sub-module; offered anyway, it shows nothing.
  globSelObjImageIDX = pictureOf(pm);
  platform::MenuItem* item = frmMDI->menuBar().find("mnu_PM_Object_SUbModule_NonPortConnSpotIDs");
  ASSERT_NE(item, nullptr);
  item->setEnabled(true);
  backend->chooseNextPopupItem("mnu_PM_Object_SUbModule_NonPortConnSpotIDs");
  Taster_ShowPopupMenu("frmMDI.mnu_PM_Object", -1);
  EXPECT_FALSE(shown());
  EXPECT_EQ(globDialogMode, "");
}

TEST_F(SpotIDs, PagesOf64Rows) {
  addInputs("In", 63);  // with A1 and B8: 65 input spots
  openForSubModule(sub);
  EXPECT_EQ(rows().size(), 64u);
  EXPECT_EQ(page(), "1/2");
  EXPECT_TRUE(button(0).enabled() && button(0).visible());
  EXPECT_TRUE(!button(1).enabled() && button(1).visible());

  press(0);
  EXPECT_EQ(names(), std::vector<std::string>{"In63"});
  EXPECT_EQ(page(), "2/2");
  EXPECT_FALSE(button(0).enabled());
  EXPECT_TRUE(button(1).enabled());

  press(1);
  EXPECT_EQ(rows().size(), 64u);
  EXPECT_EQ(names().front(), "A1");
  EXPECT_EQ(page(), "1/2");
  EXPECT_FALSE(button(1).enabled());
  EXPECT_TRUE(button(0).enabled());
}

TEST_F(SpotIDs, SortBySpotIDListsSpotsWithAnIDFirstAndAllocatedOnlyThose) {
  addInputs("In", 3);
  T_Signal[named("In2")].NPMConnSpotID = 40;
  T_Signal[named("B8")].NPMConnSpotID = 7;
  openForSubModule(sub);
  choose(w().optNPMConnSpotID_Sort, 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"B8", "In2", "A1", "In1", "In3"}));
  choose(w().optNPMConnSpotID_Show, 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"B8", "In2"}));
  EXPECT_EQ(page(), "1/1");
  choose(w().optNPMConnSpotID_Sort, 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"B8", "In2"}));
  // No output spot has an ID: an empty list, no page buttons, no pages.
  choose(w().optNPMConnSpotID_IO, 1);
  EXPECT_EQ(w().txtfrmNPMConnSpotID.text(), "");
  EXPECT_EQ(page(), "1/0");
  EXPECT_FALSE(button(0).visible());
  EXPECT_FALSE(button(1).visible());
}

// With exactly one page of spots with an ID, the spots without one still follow on page 2.
TEST_F(SpotIDs, ASpotIDSortedFullPageStillPagesOnToTheSpotsWithout) {
  addInputs("In", 63);
  for (int i = 1; i <= 63; ++i) T_Signal[named("In" + std::to_string(i))].NPMConnSpotID = i;
  T_Signal[named("B8")].NPMConnSpotID = 64;
  openForSubModule(sub);
  choose(w().optNPMConnSpotID_Sort, 0);
  EXPECT_EQ(page(), "1/2");
  ASSERT_TRUE(button(0).enabled());
  press(0);
  EXPECT_EQ(names(), std::vector<std::string>{"A1"});
  EXPECT_EQ(page(), "2/2");
}

TEST_F(SpotIDs, SetUniqueOffersTheLowestIDNoOtherSignalHolds) {
  const std::int32_t a1 = named("A1");
  T_Signal[named("B8")].NPMConnSpotID = 1;
  T_Signal[named("Q1")].NPMConnSpotID = 2;
  T_Signal[named("R8")].NPMConnSpotID = 4;
  openForSubModule(sub);
  for (const std::int32_t own : {0, 3}) {
    T_Signal[a1].NPMConnSpotID = own;
    edit(std::to_string(a1), "");
    press(2);
    EXPECT_EQ(field(1).text(), "3") << own;
  }
  EXPECT_EQ(T_Signal[a1].NPMConnSpotID, 3) << "Set Unique stores nothing";
  // A duplicate typed turns the field red at once; the signal's own ID does not.
  typeInto(field(1), "4");
  EXPECT_EQ(field(1).foreColor(), platform::rgb(255, 0, 0));
  typeInto(field(1), "3");
  EXPECT_EQ(field(1).foreColor(), platform::kBlack);
  // The fields take digits only, at most five.
  typeInto(field(1), "1x3107399");
  EXPECT_EQ(field(1).text(), "13107");
}

struct ApplyCase {
  const char* name;
  const char* signal;  // a signal's name, or the text typed
  const char* spot;
  int type;             // the spot type option
  std::int32_t stored;  // the signal's spot ID afterwards
  const char* refusal;  // the box's text, "" for none
};

const ApplyCase kApplyCases[] = {
    {"Stored", "A1", "5", 0, 5, ""},
    {"EmptySpot", "A1", "", 0, 0, ""},
    {"ZeroSpot", "A1", "0", 0, 0, ""},
    {"EmptySignal", "", "5", 0, 0, ""},
    {"OutOfScope", "A1", "131073", 0, 0,
     "'NonPort Module Connection Spot ID' is out of scope (from 1 to 131072). Please, try again."},
    {"HeldByAnother", "A1", "8", 0, 0,
     "'NonPort Module Connection Spot ID' value is NOT unique. Please, try again."},
    {"HeldOnlyByADeletedSignal", "A1", "6", 0, 6, ""},
    {"MissingSignal", "999", "5", 0, 0,
     "The Signal with index 999 does not exist. Please, try again."},
    {"OutputWhileInput", "Q1", "5", 0, 0,
     "The Signal does not match selected 'Spot Type' ('Input Type'). Please, try again."},
    {"InputWhileOutput", "A1", "5", 1, 0,
     "The Signal does not match selected 'Spot Type' ('Output Type'). Please, try again."},
    {"OutputWhileInputOutput", "Q1", "5", 2, 5, ""},
};

class SpotApply : public SpotIDs, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(SpotApply, StoresOrRefuses) {
  const ApplyCase& c = GetParam();
  T_Signal[named("R8")].NPMConnSpotID = 8;
  const std::int32_t deleted = signal("GONE", 1);
  line(deleted, "100,7500,500,,", ",,6,");
  openForSubModule(sub);
  // Deleted after the opening's defragmentation: its record keeps the ID.
  const std::int32_t gone = named("GONE");
  T_Signal[gone].NPMConnSpotID = 6;
  T_Signal.release(gone);
  choose(w().optNPMConnSpotID_IO, c.type);
  const std::int32_t target = named(c.signal[0] == 'A' || c.signal[0] == 'Q' ? c.signal : "A1");
  const std::string typed =
      c.signal[0] == 'A' || c.signal[0] == 'Q' ? std::to_string(target) : c.signal;
  // Six digits cannot be typed; the range check is reached with a wider field.
  if (std::string(c.spot).size() > 5) field(1).setMaxLength(0);
  edit(typed, c.spot);
  globProjectChanged = 0;
  press(3);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(T_Signal[target].NPMConnSpotID, c.stored);
  if (*c.refusal == '\0') {
    EXPECT_TRUE(backend->boxes().empty());
    return;
  }
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].text, c.refusal);
  EXPECT_EQ(backend->boxes()[0].title, kBoxTitle);
  EXPECT_EQ(backend->boxes()[0].style & platform::kIconCritical, platform::kIconCritical);
  EXPECT_EQ(field(1).text(), c.spot) << "the fields keep what was typed";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpotApply, ::testing::ValuesIn(kApplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpotIDs, ApplyShowsTheSamePageAgain) {
  addInputs("In", 140);  // with A1 and B8: 142 input spots, three pages
  openForSubModule(sub);
  press(0);
  press(0);
  ASSERT_EQ(page(), "3/3");
  const std::vector<std::string> before = names();
  const std::int32_t changed = named(before[5]);
  edit(std::to_string(changed), "77");
  press(3);
  EXPECT_EQ(page(), "3/3");
  EXPECT_EQ(names(), before) << "sorted by signal, the row keeps its place";
  EXPECT_EQ(rows()[5].substr(0, 3), "77,");
  EXPECT_TRUE(button(1).enabled());

  // Sorted by spot ID the changed row comes first.
  choose(w().optNPMConnSpotID_Sort, 0);
  EXPECT_EQ(names().front(), before[5]);
}

// OK asks for the refresh with preparation only after a spot ID or a connection list changed.
TEST_F(SpotIDs, OKPreparesOnlyAfterAChange) {
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change);
    openForSubModule(sub);
    if (change) {
      edit(std::to_string(named("A1")), "21");
      press(3);
    }
    globSimulPrepared = 1;
    platform::input().clickButton(w().OKButton);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(globSimulPrepared, change ? -1 : 1);
  }
}

}  // namespace
}  // namespace kel::testing
