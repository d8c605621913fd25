// The property panel: the rows of each kind (module, screen, signal, sub-module, other object)
// with their exact captions, the references and warnings they show, the scroll bar's range and
// kept position, and the signal kinds.
#include "render/property_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "files/project_reader.h"
#include "simulation/run_control.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Positions in the panel's selector list. At kObjects the word passed to the fill decides between
// the signal rows and the rows of the selected object.
constexpr int kModule = 0, kScreen = 1, kObjects = 2;
constexpr std::int16_t kAnd2 = 106;

// A test prepares the tables and the selection globals, calls show(), and reads the result back
// through rows(), captions() or value(). The panel is a snapshot, so a later table change is not
// visible until the next fill.
class PropertyPanel : public testing::ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    // Gives the main module a known name; the rows that refer to it then read "Main Module
    // (ID=1)".
    T_Module[1].Naziv = "Main Module";
  }
  // Turns the selector (its click refills the panel) and fills the panel with `word`.
  void show(int selector, const std::string& word = "") {
    window->cmbMPProp.setListIndex(selector);
    // This fill comes last, so its word determines what stays on display after the selector's own
    // refill.
    Properties_SelectDataAndFillForm(word);
  }
  // The rows shown: the visible caption and value of each row, in order.
  Rows rows() const {
    Rows shown;
    // Rows are numbered from 1, and 24 is the length of the longest kind, the signal. Hidden rows
    // are skipped, and a visible caption whose value box is hidden is reported as a failure.
    for (int i = 1; i <= 24; ++i) {
      if (!window->lblMPProp[i].visible()) continue;
      EXPECT_TRUE(window->txtMPProp[i].visible()) << "row " << i;
      shown.emplace_back(window->lblMPProp[i].caption(), window->txtMPProp[i].text());
    }
    return shown;
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> names;
    for (const auto& row : rows()) names.push_back(row.first);
    return names;
  }
  // Returns the value of the first row with exactly this caption; case counts, as some kinds say
  // "Valid Entry" and others "Valid entry". A missing row records a failure itself, so a
  // comparison with an empty string cannot pass unnoticed.
  std::string value(const std::string& caption) const {
    for (const auto& row : rows())
      if (row.first == caption) return row.second;
    ADD_FAILURE() << "no row " << caption;
    return "";
  }
  // An object of type `type` placed on the screen with its picture in slot `slot` (the panel
  // reads the picture's Tp_Image row, not its controls).
  std::int32_t place(std::int16_t type, std::int16_t slot) {
    const std::int32_t o = object(type, slot, 900, 900);
    // Must follow object() directly: Ti_ScrObj_LastIDX names the latest placement, and another
    // insert would move it.
    Tp_Image[slot].ScrObj = Ti_ScrObj_LastIDX;
    Tp_Image[slot].VEntry = -1;
    // The highest slot in use only grows here, so filling a lower slot later does not cut off a
    // higher one.
    if (Tp_Image_cur < slot) Tp_Image_cur = slot;
    return o;
  }
  // Sets both the picture slot and the object index. The panel goes by the slot, and falls back on
  // the object index when the slot is 0.
  std::int32_t selectObject(std::int16_t type, std::int16_t slot) {
    const std::int32_t o = place(type, slot);
    globSelObjImageIDX = slot;
    globSelObjectIDX = o;
    return o;
  }
};

// What each kind shows: selector, word, what to select first, and the exact captions.
struct KindCase {
  const char* name;
  int selector;
  const char* word;
  // Null when the kind needs no selection, as for module and screen. The parameter is the base
  // fixture because PropertyPanelKinds is declared only after this struct; the table's lambdas
  // cast down to it, which is valid since the running test is an instance of that class.
  std::function<void(PropertyPanel&)> select;
  std::vector<std::string> captions;
};

// The select methods are public because the lambdas in kKinds call them from outside the class,
// where the fixture's protected helpers are out of reach.
class PropertyPanelKinds : public PropertyPanel, public ::testing::WithParamInterface<KindCase> {
 public:
  void selectSignal() { T_Signal_ID_LastSelect = signal("Q0", 1, "1"); }
  void selectOrdinaryObject() { selectObject(kAnd2, 1); }
  void selectSubModule() { selectObject(kTypeSubModule, 1); }
};

// The captions are compared as a whole list, so the order, spelling and letter case of a row are
// all part of the expectation.
const KindCase kKinds[] = {
    {"Module",
     kModule,
     "",
     nullptr,
     {"Name", "Parent Module", "Clock", "Expand Hierarchy", "Open Mode", "Scale", "Symbol Title",
      "Symbol Title Spot", "NonPort Connections", "Desc", "Note", "Misc", "Valid Entry"}},
    {"Screen",
     kScreen,
     "",
     nullptr,
     {"Name", "Parent Screen", "Parent Module", "Screen Level", "No.of Objects", "No.of Lines",
      "Top Position", "Left Position", "Valid entry"}},
    {"Signal",
     kObjects,
     "SignalProperties",
     [](PropertyPanel& t) { static_cast<PropertyPanelKinds&>(t).selectSignal(); },
     {"Short Name",
      "Name",
      "Bits",
      "State",
      "Simulation Level",
      "Simulation Group",
      "ObjectID",
      "ConnectorID",
      "Signal Type",
      "Port Type",
      "Port Name",
      "Clone - Master SignalID",
      "Clone - Master LineFROM",
      "Clone - Master LineTO",
      "PartClone - Master SignalIDs",
      "PartClone - Master Lines",
      "Implicit Clone/PartClone",
      "NonPortModule ConnSpotID",
      "Link LineID",
      "Not Sign",
      "Simulation Member",
      "dTime dependent",
      "Starting Short Name",
      "Valid Entry"}},
    {"SubModule",
     kObjects,
     "",
     [](PropertyPanel& t) { static_cast<PropertyPanelKinds&>(t).selectSubModule(); },
     {"Name", "Parent Module", "Type of Object", "Screen", "Sp-SubModule Type", "Simulation Member",
      "Valid entry"}},
    {"Object",
     kObjects,
     "",
     [](PropertyPanel& t) { static_cast<PropertyPanelKinds&>(t).selectOrdinaryObject(); },
     {"Name", "Parent Module", "Type of Object", "State - Out", "StartState - Out", "State - In",
      "Simulation Level", "Simulation Group", "ObjSig - In", "ObjSig - Out", "Expand Value", "Desc",
      "ObjNotSign", "Simulation Member", "Valid Entry"}},
};

TEST_P(PropertyPanelKinds, ShowsTheRowsOfItsKind) {
  const KindCase& kind = GetParam();
  // The selection has to be in place before the fill, which reads it.
  if (kind.select) kind.select(*this);
  show(kind.selector, kind.word);
  EXPECT_EQ(captions(), kind.captions);
  // The row count kept by the panel must agree with the number of rows actually visible.
  EXPECT_EQ(globPropRowCount, static_cast<std::int16_t>(kind.captions.size()));
  // Caption and value sit on one row, the whole caption left of its value box.
  for (int i = 1; i <= static_cast<int>(kind.captions.size()); ++i) {
    EXPECT_EQ(window->lblMPProp[i].top(), window->txtMPProp[i].top());
    // A negative left edge would mean that the start of the caption is cut off.
    EXPECT_GE(window->lblMPProp[i].left(), 0) << kind.captions[i - 1];
    EXPECT_LT(window->lblMPProp[i].left() + window->lblMPProp[i].width(),
              window->txtMPProp[i].left());
  }
}

INSTANTIATE_TEST_SUITE_P(EachKind, PropertyPanelKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertyPanel, ModuleRowsReadTheMainModuleAndItsClock) {
  ASSERT_TRUE(T_Clock_Insert(5, "Clk", 1));
  // The new clock lands in row 2, which is the ID expected in the caption below; the 5 in "5  -
  // Clk  (ID=2)" is the first argument of the insert.
  ASSERT_EQ(T_Clock_LastIDX, 2);
  T_Module[1].ID_T_Clock = 2;
  show(kModule);
  EXPECT_EQ(value("Name"), "Main Module  (ID=1)");
  EXPECT_EQ(value("Parent Module"), "<none>");
  EXPECT_EQ(value("Clock"), "5  -  Clk  (ID=2)");
  EXPECT_EQ(value("Scale"), "100");
  EXPECT_EQ(value("Valid Entry"), "True");

  // A sub-module's module names its parent; a clock outside the table is not read.
  ASSERT_TRUE(T_Module_Insert("Adder", 1, 1, 0, 0, "", 0, 100, ""));
  // The module rows follow Module_ID_show, so pointing it at the new module is enough to change
  // what they describe.
  Module_ID_show = T_Module_LastIDX;
  T_Module[Module_ID_show].ID_T_Clock = 40;
  // Turning to the screen and back makes the selector really change before the module rows are
  // read again.
  show(kScreen);
  show(kModule);
  EXPECT_EQ(value("Parent Module"), "Main Module  (ID=1)");
  EXPECT_EQ(value("Clock"), "<none>  (ID=40)");
}

TEST_F(PropertyPanel, ScreenRowsNameTheScreenAndItsModule) {
  // A distinct value, so that the row can be seen to come from the screen's record.
  T_Screen[1].Top = 1200;
  show(kScreen);
  EXPECT_EQ(value("Name"), "Main Form  (ID=1)");
  EXPECT_EQ(value("Parent Screen"), "<none>");
  EXPECT_EQ(value("Parent Module"), "Main Module  (ID=1)");
  EXPECT_EQ(value("Top Position"), "1200");
  EXPECT_EQ(value("Valid entry"), "True");
}

TEST_F(PropertyPanel, SignalRowsShowTheSignalOrWarnWithoutOne) {
  T_Signal_ID_LastSelect = signal("Q0", 4, "0101");
  // A USimul of 0 is what the "Simulation Member" row shows as "False".
  T_Signal[T_Signal_ID_LastSelect].USimul = 0;
  show(kObjects, "SignalProperties");
  EXPECT_EQ(value("Short Name"), "Q0  (ID=" + std::to_string(T_Signal_ID_LastSelect) + ")");
  EXPECT_EQ(value("Bits"), "4");
  EXPECT_EQ(value("State"), "0101");
  EXPECT_EQ(value("Simulation Member"), "False");

  // Covers a negative index, zero, and one beyond the table's capacity. Without a usable signal,
  // all 24 rows carry the same warning with the offending index, rather than values from some
  // other record.
  for (std::int32_t none : {-1, 0, T_Signal.capacity() + 1}) {
    T_Signal_ID_LastSelect = none;
    show(kObjects, "SignalProperties");
    const Rows warned = rows();
    ASSERT_EQ(warned.size(), 24u);
    for (const auto& row : warned) {
      EXPECT_EQ(row.first, "WARRNING");
      EXPECT_EQ(row.second, "T_Signal_ID_LastSelect = " + std::to_string(none));
    }
  }
}

TEST_F(PropertyPanel, ObjectRowsNameTheTypeAndSubModuleKind) {
  const std::int32_t gate = selectObject(kAnd2, 1);
  show(kObjects);
  EXPECT_EQ(value("Name"), "O  (ID=" + std::to_string(gate) + ")");
  // The expected type name is taken from the type table, so the test holds whatever name the
  // library gives the type.
  EXPECT_EQ(value("Type of Object"),
            T_TypeObj[kAnd2].Naziv + "  (ID=" + std::to_string(kAnd2) + ")");
  EXPECT_EQ(value("Simulation Member"), "True");

  // A Port Module says "1"; an ordinary sub-module leaves the kind empty.
  const std::int32_t portModule = place(kTypeSubModule, 2);
  T_Object[portModule].Stanje_Out_ps = "1";
  const std::int32_t plain = place(kTypeSubModule, 3);
  T_Object[plain].Grupa = 1;
  // Only the picture slot changes, while globSelObjectIDX still names the gate. That sub-module
  // rows appear shows that a nonzero slot takes precedence.
  globSelObjImageIDX = 2;
  show(kObjects);
  EXPECT_EQ(value("Sp-SubModule Type"), "1");
  EXPECT_EQ(value("Screen"), "<none>");
  globSelObjImageIDX = 3;
  show(kObjects);
  EXPECT_EQ(value("Sp-SubModule Type"), "");
  EXPECT_EQ(value("Screen"), "Main Form  (ID=1)");
}

TEST_F(PropertyPanel, WithoutAPictureTheLastSelectedObjectComesBack) {
  const std::int32_t o = selectObject(kAnd2, 5);
  // With no slot selected, the fill starts from globSelObjectIDX, finds that object's picture and
  // writes slot 5 back into the global.
  globSelObjImageIDX = 0;
  show(kObjects);
  EXPECT_EQ(globSelObjImageIDX, 5);
  EXPECT_EQ(value("Name"), "O  (ID=" + std::to_string(o) + ")");

  // Its placement gone: nothing is shown and the row count stays.
  for (std::int32_t row = 1; row <= Ti_ScrObj_cur; ++row) Ti_ScrObj[row].VEntry = 0;
  globSelObjImageIDX = 0;
  show(kObjects);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(globSelObjImageIDX, 0);
  // 15 is the row count of an ordinary object, left from the fill before; a fill that finds
  // nothing does not reset it.
  EXPECT_EQ(globPropRowCount, 15);
}

TEST_F(PropertyPanel, ScrollRangeFollowsTheRowAreaAndRefillsKeepThePosition) {
  // The row area is (rows + 3) row heights: 16 for the module.
  const platform::Twips rowHeight = window->txtMPProp[1].height();
  ASSERT_GT(rowHeight, 0);
  // Set before show(), because the fill works out the scroll range from this height. The viewport
  // becomes 16 / 2.5 = 6.4 row heights, so 9.6 of the 16 lie outside it.
  window->picMPPropCanvas.setHeight(16 * rowHeight / 2.5);
  show(kModule);
  EXPECT_EQ(window->scrMPPropV.max(), 200);
  // The full range of 200 has to cover those 9.6 row heights, which puts the area's top at -9.6
  // row heights and its bottom at 6.4, level with the viewport's.
  window->scrMPPropV.setValue(200);
  // At the end of the range the rows' bottom meets the viewport's bottom.
  EXPECT_DOUBLE_EQ(window->picMPSubProp.top() + window->picMPSubProp.height(),
                   window->picMPPropCanvas.height());

  show(kModule);  // the same kind again: the position stays
  EXPECT_EQ(window->scrMPPropV.value(), 200);
  show(kScreen);  // another kind: back to the top
  EXPECT_EQ(window->scrMPPropV.value(), 0);
  EXPECT_EQ(window->picMPSubProp.top(), 0);

  // Now the viewport is exactly as tall as the row area, so there is nothing left to scroll.
  window->picMPPropCanvas.setHeight(16 * rowHeight);
  show(kModule);
  EXPECT_EQ(window->scrMPPropV.max(), 0);
}

// Leaves out show() on purpose of the check: only the selector moves, so the 9 and 13 rows can
// come from nothing but its own refill.
TEST_F(PropertyPanel, TheSelectorRefillsThePanel) {
  window->cmbMPProp.setListIndex(kScreen);
  EXPECT_EQ(captions().size(), 9u);
  window->cmbMPProp.setListIndex(kModule);
  EXPECT_EQ(captions().size(), 13u);
}

TEST_F(PropertyPanel, TheShowcaseReadsAsOpened) {
  ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
  // The object checks below need picture slots, so restore() is called if the import has left
  // none.
  if (Tp_Image_cur == 0) restore();
  show(kModule);
  EXPECT_EQ(value("Name"), "Main  (ID=1)");
  EXPECT_EQ(value("Parent Module"), "<none>");
  show(kScreen);
  EXPECT_EQ(value("No.of Objects"), "7");

  // The half adder: a Port Module on the main screen, its own screen below it.
  std::int32_t adder = 0;
  // Looks for a live sub-module placement on the shown screen. The loop does not stop at a match,
  // so with several the last one would be used, and the object and its slot are taken from the
  // same row.
  for (std::int32_t row = 1; row <= Ti_ScrObj_cur; ++row) {
    const ScrObjRecord& placement = Ti_ScrObj[row];
    if (placement.VEntry == 0 || placement.ID_T_Scr != Screen_ID_show ||
        T_Object[placement.ID_T_Obj].ID_T_TObj != kTypeSubModule)
      continue;
    adder = placement.ID_T_Obj;
    globSelObjImageIDX = placement.ImageIDX;
  }
  // Stops here if none was found, since the index is used on T_Object below.
  ASSERT_GT(adder, 0);
  show(kObjects);
  EXPECT_EQ(captions().size(), 7u);
  EXPECT_EQ(value("Name"), T_Object[adder].Naziv + "  (ID=" + std::to_string(adder) + ")");
  EXPECT_EQ(value("Sp-SubModule Type"), "1");
  // Grupa leads from the sub-module object to its own screen, whose name the panel must show.
  const std::int16_t own = T_Object[adder].Grupa;
  EXPECT_EQ(value("Screen"), T_Screen[own].Naziv + "  (ID=" + std::to_string(own) + ")");
}

TEST_F(PropertyPanel, ASimulationStepRefillsTheObjectShown) {
  frmGE.unload();  // loaded anew, the window fills its window services again
  // The pointer has to be fetched again after the unload, as the fixture's helpers reach the
  // panel's controls through it.
  window = &frmGE.get();
  ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
  if (Tp_Image_cur == 0) restore();
  std::int32_t gate = 0;
  // Runs from the newest placement down and ends at the first live object on the shown screen that
  // is not a sub-module.
  for (std::int32_t row = Ti_ScrObj_cur; row >= 1 && gate == 0; --row) {
    const ScrObjRecord& placement = Ti_ScrObj[row];
    if (placement.VEntry == 0 || placement.ID_T_Scr != Screen_ID_show ||
        T_Object[placement.ID_T_Obj].ID_T_TObj == kTypeSubModule)
      continue;
    gate = placement.ID_T_Obj;
    globSelObjImageIDX = placement.ImageIDX;
  }
  ASSERT_GT(gate, 0);
  show(kObjects);
  T_Object[gate].Desc = "edited";  // as a dialog would, before the step refills the panel
  // The record is already changed but the panel still shows the old text. This makes the last
  // check meaningful: "edited" can appear only if the simulation step refilled the panel.
  EXPECT_EQ(value("Desc"), "");
  mnu_Simulation_ReConfigOnOff.setChecked(true);  // the simulation follows every edit
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  EXPECT_EQ(value("Simulation Level"), std::to_string(T_Object[gate].Nivo));
  EXPECT_EQ(value("State - Out"), T_Object[gate].Stanje_Out);
  EXPECT_EQ(value("Desc"), "edited");
}

// The four signal fields that decide the kind, and the expected name. In the table, -1 stands for
// no driver or connector and 0 for no clone master.
struct SignalKindCase {
  const char* name;
  std::int32_t driver;
  std::int16_t connector;
  std::int32_t cloneMaster;
  const char* partClones;
  const char* kind;
};

class SignalKinds : public PropertyPanel, public ::testing::WithParamInterface<SignalKindCase> {};

// A name is given only when exactly one description fits. A driver of 12 with connector 3 is
// "Allocated", but with connector -1 it is neither allocated nor undriven and becomes "*". A clone
// master of 5 together with part clones "4" also gives "*", and a part clone list of blanks counts
// as empty.
const SignalKindCase kSignalKinds[] = {
    {"DrivenByAConnector", 12, 3, 0, "", "Allocated"},
    {"CloneOfAMaster", -1, -1, 5, "", "Clone"},
    {"Undriven", -1, -1, 0, "  ", "Undef"},
    {"PartClone", -1, -1, 0, "4,7", "PartClone"},
    {"CloneAndPartClone", -1, -1, 5, "4", "*"},
    {"DriverWithoutConnector", 12, -1, 0, "", "*"},
    {"ObjectZero", 0, 3, 0, "", "*"},
};

// Calls the classifying function directly, without filling the panel. All four deciding fields are
// overwritten, so whatever signal() puts in them has no influence.
TEST_P(SignalKinds, NameWhatKindASignalIs) {
  const SignalKindCase& c = GetParam();
  const std::int32_t g = signal("S", 1, "0");
  T_Signal[g].ID_T_Obj_od = c.driver;
  T_Signal[g].ID_T_Conn_od = c.connector;
  T_Signal[g].locCloneSig = c.cloneMaster;
  T_Signal[g].PartCloneIDs_T_Sig = c.partClones;
  EXPECT_EQ(fn_SigProp_TipSig(g), c.kind);
}

INSTANTIATE_TEST_SUITE_P(EachKind, SignalKinds, ::testing::ValuesIn(kSignalKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel
