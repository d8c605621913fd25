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
#include "commands/command_links.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "files/project_state.h"
#include "modules/connection_spot_manager.h"
#include "modules/connection_spot_table.h"
#include "platform/input.h"
#include "simulation/run_control.h"
#include "tests/app/dialog_typing.h"
#include "tests/app/module_connecting_fixture.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

constexpr char kBoxTitle[] = "NonPort Module Connection Spot IDs";

// The live signal named `name` (its own name, also when it is a clone showing another's).
std::int32_t named(const std::string& name) {
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& r = T_Signal[s];
    if (r.OrigSNaziv.empty() ? r.SNaziv == name : r.OrigSNaziv.rfind(name + "~", 0) == 0) return s;
  }
  return 0;
}

// A right press on `on` at (x, y), `item` picked in the pop-up menu it raises.
void rightPress(platform::Headless& backend, platform::Control& on, double x, double y,
                const std::string& item) {
  backend.chooseNextPopupItem(item);
  // One call: the press may unload the control (its pop-up deletes it).
  platform::input().clickAt(on, x, y, platform::kRightButton);
}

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

  // Column 1 of the row that describes signal `s`.
  static const ConnSpotEntry& rowOf(std::int32_t s) {
    for (std::int32_t r = 1; r <= kConnSpotRows; ++r)
      if (Tp_ConnSpotIDs[r].column[1].SignalID == s) return Tp_ConnSpotIDs[r].column[1];
    return Tp_ConnSpotIDs[0].column[1];
  }

  // The pop-up menus: the canvas's "NonPort Connections..." and a sub-module's "NonPort Module
  // Connection Spot IDs...".
  void openForMainModule() {
    rightPress(*backend, ge().picHW, 3000, 6400, "mnu_PM_Canvas_NonPortConn");
  }
  void openForSubModule(std::int32_t object) {
    rightPress(*backend, ge().imgObject[pictureOf(object)], 600, 200,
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

// A freed module record before the sub-module's own: the opening's defragmentation moves the
// module down, and the manager still lists that module's spots.
TEST_F(SpotIDs, OpensTheSubModuleAlsoWhenTheDefragmentationMovesItsModule) {
  for (const char* name : {"GAP", "SUB3"}) {
    ASSERT_TRUE(T_Module_Insert(name, 1, 1, 0, 0, "", 0, 0, ""));
    ASSERT_TRUE(
        T_Screen_Insert(name, 1, static_cast<std::int16_t>(T_Module.LastIDX), 2, 0, 0, 0, 0));
    ASSERT_EQ(T_Screen.LastIDX, T_Module.LastIDX);
  }
  const std::int32_t sub3 = T_Module.LastIDX;
  ASSERT_TRUE(T_Object_Insert("S3", 1, kTypeSubModule, 0, 0, "", "", "",
                              static_cast<std::int16_t>(sub3), 0, 0, "", "", 0));
  const std::int32_t object = T_Object.LastIDX;
  T_Object[object].Grupa = static_cast<std::int16_t>(sub3);
  ASSERT_TRUE(Ti_ScrObj_Insert(1, object, kBoxHeight, kBoxWidth, 6000, kBoxLeft, 0, 0));
  innerInput("D3", 1, sub3);
  T_Screen.release(sub3 - 1);
  T_Module.release(sub3 - 1);
  draw();
  fitPicturesToPlacements();
  openForSubModule(object);
  ASSERT_TRUE(shown());
  EXPECT_EQ(names(), std::vector<std::string>{"D3"});
  EXPECT_EQ(w().lblPom[105].caption(), "SUB3,    Title:  ");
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

// Two full pages: on the second "Next Page" is disabled, as there is nothing after it.
TEST_F(SpotIDs, AFullLastPageDisablesNextPage) {
  addInputs("In", 126);
  openForSubModule(sub);
  press(0);
  EXPECT_EQ(rows().size(), 64u);
  EXPECT_EQ(page(), "2/2");
  EXPECT_FALSE(button(0).enabled());
}

// More spots than 16 bits count: the pages beyond row 32767 are reached like the others.
TEST_F(SpotIDs, PagesGoOnPastRow32767) {
  addInputs("In", 32830);  // with A1 and B8: 32832 input spots, 513 pages
  openForSubModule(sub);
  EXPECT_EQ(page(), "1/513");
  spotPageFirst = 32705;  // page 512, as 511 presses of "Next Page" leave it
  press(0);
  EXPECT_EQ(page(), "513/513");
  ASSERT_EQ(rows().size(), 64u);
  EXPECT_EQ(names().front(), "In32767");  // row 32769
  EXPECT_EQ(names().back(), "In32830");
  press(1);
  EXPECT_EQ(page(), "512/513");
  EXPECT_EQ(names().front(), "In32703");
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

// OK asks for the refresh with preparation only after a spot ID or a connection list changed,
// records moved by the opening's defragmentation included.
TEST_F(SpotIDs, OKPreparesOnlyAfterAChange) {
  enum class Change { None, Applied, MovedByDefragmentation };
  for (const Change change : {Change::None, Change::Applied, Change::MovedByDefragmentation}) {
    SCOPED_TRACE(static_cast<int>(change));
    if (change == Change::MovedByDefragmentation) {
      const std::int32_t gone = signal("GONE", 1);
      line(signal("LAST", 1), "100,7500,500,,", ",,6,");
      T_Signal.release(gone);
    }
    openForSubModule(sub);
    if (change == Change::Applied) {
      edit(std::to_string(named("A1")), "21");
      press(3);
    }
    globSimulPrepared = 1;
    platform::input().clickButton(w().OKButton);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(globSimulPrepared, change == Change::None ? 1 : -1);
  }
}

// ---- Module replacement by spot IDs ----

// A module file made as a user makes it: a NOT gate with the input a and the output b, their spot
// IDs given in the manager of the main module, saved; the same module with the signals renamed a2
// and b2 saved as its next version. A new project takes the first version as a sub-module, a gate
// drives its input and its output drives a free line, both through the connecting manager; then
// the sub-module is replaced by the next version with all its connections.
class SpotIDReplacement : public NewSignalScenario {
 protected:
  std::string file(const char* name) const { return (folder / name).string(); }
  void saveAs(const char* name) {
    backend->answerNextFileDialog(file(name));
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    ASSERT_EQ(globSaveProjectOK, -1);
  }
  static std::int16_t pictureOf(std::int32_t object) {
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
      if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == object)
        return static_cast<std::int16_t>(row);
    return 0;
  }
  // Spot ID `id` given to signal `signal` in the open manager, the spot type chosen first.
  static void give(std::int32_t signal, int type, const std::string& id) {
    FrmDialog& w = *frmDialog;
    platform::input().clickButton(w.optNPMConnSpotID_IO[type]);
    typeInto(w.txtNPMConnSpotID_Editor[0], std::to_string(signal));
    typeInto(w.txtNPMConnSpotID_Editor[1], id);
    platform::input().clickButton(w.cmdNPMConnSpotID[3]);
  }
  static void ok() { platform::input().clickButton(frmDialog->OKButton); }

  // The NOT module: a into the gate, b out of it, both with a line on the main screen.
  void buildModule() {
    const std::int32_t gate = Ti_ScrObj[Tp_Image[place("K-NOT", 2000, 1000)].ScrObj].ID_T_Obj;
    const std::int32_t first = T_Object[gate].ID_Ti_ObjSig_UL_od;
    const auto outConn = static_cast<std::int16_t>(T_TypeObj[T_Object[gate].ID_T_TObj].nIn + 1);
    const std::int32_t a = signal("a", 1);
    Ti_ObjSig[first].ID_T_Signal = a;
    T_Line_Insert("V", "O", 0, gate, 0, 1, a, 0, 0, 0, "1000,1300,1000,,", "", 1, 0);
    const std::int32_t b = signal("b", 1);
    T_Signal[b].ID_T_Obj_od = gate;
    T_Signal[b].ID_T_Conn_od = outConn;
    Ti_ObjSig[first + outConn - 1].ID_T_Signal = b;
    T_Line_Insert("O", "V", gate, 0, outConn, 1, b, 0, 0, 0, "2900,1300,1000,,", "", 1, 0);
    draw();
  }
};

TEST_F(SpotIDReplacement, TheNextVersionFindsEveryConnectionBySpotID) {
  buildModule();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  rightPress(*backend, ge().picHW, 6000, 5000, "mnu_PM_Canvas_NonPortConn");
  ASSERT_NE(frmDialog.ifLoaded(), nullptr);
  give(named("a"), 0, "5");
  give(named("b"), 1, "6");
  ok();
  ASSERT_EQ(T_Signal[named("a")].NPMConnSpotID, 5);
  ASSERT_EQ(T_Signal[named("b")].NPMConnSpotID, 6);
  saveAs("v1.tln");
  T_Signal[named("a")].SNaziv = T_Signal[named("a")].Naziv = "a2";
  T_Signal[named("b")].SNaziv = T_Signal[named("b")].Naziv = "b2";
  saveAs("v2.tln");

  frmMDI->mnu_File_NewProject.raiseMenuClick();
  ASSERT_EQ(T_Signal.live(), 0);
  backend->answerNextFileDialog(file("v1.tln"));
  frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick();
  waitForAlert();
  std::int32_t subModule = 0;
  for (std::int32_t o = 1; o <= T_Object.cur; ++o)
    if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == kTypeSubModule) subModule = o;
  ASSERT_GT(subModule, 0);
  Ti_ScrObj[Tp_Image[pictureOf(subModule)].ScrObj].Left = 4500;
  Ti_ScrObj[Tp_Image[pictureOf(subModule)].ScrObj].Top = 600;
  const std::int16_t gate = place("K-AND2", 990, 990);
  const ScrObjRecord& box = Ti_ScrObj[Tp_Image[pictureOf(subModule)].ScrObj];
  // The inner signals as the manager of the sub-module shows them, with their spot IDs.
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  rightPress(*backend, ge().imgObject[pictureOf(subModule)], 200, 200,
             "mnu_PM_Object_SUbModule_NonPortConnSpotIDs");
  ASSERT_NE(frmDialog.ifLoaded(), nullptr);
  give(named("a"), 0, "5");
  give(named("b"), 1, "6");
  platform::input().clickButton(frmDialog->optNPMConnSpotID_IO[2]);
  EXPECT_EQ(frmDialog->txtfrmNPMConnSpotID.text().substr(0, 3), "5, ") << "a listed first";
  ok();

  // The gate drives a; b drives a free line.
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(gate, 880, 300);
  doubleClick(pictureOf(subModule), 30, box.Height / 2.0);
  ASSERT_NE(frmDialog.ifLoaded(), nullptr) << globLogMisc;
  ok();
  doubleClick(pictureOf(subModule), box.Width - 30, box.Height / 2.0);
  platform::input().doubleClickAt(ge().picHW, 8000, 3000, platform::kRightButton);
  ASSERT_NE(frmDialog.ifLoaded(), nullptr) << globLogMisc;
  // The inner output b (the connected a, a clone now, is offered too).
  platform::ComboBox& candidates = frmDialog->cmbNPCSignals[0];
  for (int i = 0; i < candidates.listCount(); ++i)
    if (candidates.list(i) == "b,   Bits=1") platform::input().chooseItem(candidates, i);
  ASSERT_EQ(candidates.text(), "b,   Bits=1");
  ok();
  const std::int32_t x = T_Signal[named("a")].locCloneSig;
  ASSERT_GT(x, 0);
  std::int32_t y = 0;
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
    if (T_Signal.isLive(s) && T_Signal[s].locCloneSig == named("b")) y = s;
  ASSERT_GT(y, 0);
  const std::string xName = T_Signal[x].SNaziv, yName = T_Signal[y].OrigSNaziv;

  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  backend->answerNextFileDialog(file("v2.tln"));
  rightPress(*backend, ge().imgObject[pictureOf(subModule)], 200, 200,
             "mnu_PM_Object_SubModule_ReplaceMod_wConn");
  EXPECT_NE(globLogEdit.find("Module replacing with ALL connections is done."), std::string::npos)
      << globLogEdit;
  EXPECT_EQ(named("a"), 0);
  EXPECT_EQ(named("b"), 0);
  const std::int32_t a2 = named("a2"), b2 = named("b2");
  ASSERT_GT(a2, 0);
  ASSERT_GT(b2, 0);
  EXPECT_EQ(T_Signal[T_Signal[a2].locCloneSig].SNaziv, xName);
  EXPECT_EQ(T_Signal[a2].ImplicitClone, "I");
  std::int32_t follower = 0;
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
    if (T_Signal.isLive(s) && T_Signal[s].locCloneSig == b2) follower = s;
  ASSERT_GT(follower, 0);
  EXPECT_EQ(T_Signal[follower].OrigSNaziv, yName);
  EXPECT_EQ(T_Signal[a2].NPMConnSpotID, 5);
  EXPECT_EQ(T_Signal[b2].NPMConnSpotID, 6);
}

}  // namespace
}  // namespace kel::testing
