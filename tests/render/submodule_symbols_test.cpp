// Sub-module symbols as the screen restore draws them: the frame, caption and open-mode mark, the
// caption layout by lblObjectInd with the port rows it shifts, the port rows of several symbols,
// the z-order of a symbol's parts and the teardown of all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "editor/frm_ge.h"
#include "files/submodule_symbol.h"
#include "platform/headless.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

// The symbol's default box. Expected positions below are worked out from these four values, so a
// symbol placed with another left or top needs its own expectations.
constexpr std::int32_t kLeft = 1500;
constexpr std::int32_t kTop = 1200;
constexpr std::int32_t kWidth = 1800;
constexpr std::int32_t kHeight = 1500;

// One sub-module to place: its module's caption settings and its ports.
struct SymbolSpec {
  // 1 puts the caption at the top, 2 in the middle and 0 hides it; the layout cases expect 7 to
  // behave like 1.
  std::int16_t lblObjectInd = 1;
  // Picks the colour of the mark in the symbol's corner: 0 green, 1 black, 2 red.
  std::int16_t openMode = 0;
  std::int16_t inputs = 0;
  std::int16_t outputs = 0;
  bool portRecord = true;  // false: a module without ports (no T_SpSM record)
  // The control index shared by the symbol's picture, frame, caption and mark, and also the tag of
  // its port labels. Symbols on one screen need different values.
  std::int16_t picture = 3;
  std::int32_t left = kLeft;
  std::int32_t top = kTop;
};

class SubModuleSymbols : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    testing::buildLibraryForTests();
    // The main module and its screen take index 1, so the first symbol a test adds is module 2.
    ASSERT_TRUE(testing::insertMainModule());
    setRenderDefaults();
    setSubModuleSymbolLayout();  // with the open-mode marks above, as start-up sets them
    ge = &frmGE.get();
  }

  // Adds a module with its screen, its sub-module object on the main screen, the placement and
  // (with ports) its port record; returns the placement.
  std::int32_t addSymbol(const SymbolSpec& spec) {
    // Every table here is 1-based with `cur` as its last used row, so raising `cur` first gives
    // the new row's index.
    const std::int16_t module = ++T_Module.cur;
    T_Module[module].Naziv = "Sub" + std::to_string(module);
    T_Module[module].ID_T_Module = 1;
    T_Module[module].SymbolTitle = "Title " + std::to_string(module);
    T_Module[module].lblObjectInd = spec.lblObjectInd;
    T_Module[module].OpenMode = spec.openMode;
    T_Module[module].VEntry = -1;
    // A module and its screen share one index.
    const std::int16_t screen = ++T_Screen.cur;
    T_Screen[screen].Naziv = T_Module[module].Naziv + " Form";
    T_Screen[screen].ID_T_Scr = 1;
    T_Screen[screen].ID_T_Module = module;
    T_Screen[screen].VEntry = -1;
    const std::int32_t object = ++T_Object.cur;
    T_Object[object].Naziv = "Object " + std::to_string(object);
    T_Object[object].ID_T_TObj = kTypeSubModule;
    // The object refers to its module through the screen index, which works only while T_Module
    // and T_Screen grow in step.
    T_Object[object].Grupa = screen;
    // Must agree with the T_SpSM row added below: "1" when there is one, empty when there is none.
    T_Object[object].Stanje_Out_ps = spec.portRecord ? "1" : "";
    T_Object[object].VEntry = -1;
    const std::int32_t placement = ++Ti_ScrObj.cur;
    ScrObjRecord& p = Ti_ScrObj[placement];
    // The record takes height before width and top before left, the reverse of SymbolSpec's order.
    // All are plain integers, so a swap would compile silently.
    p = ScrObjRecord{1, object, kHeight, kWidth, spec.top, spec.left, 0, spec.picture, 0, 0, -1};
    if (spec.portRecord) {
      std::string names, signals, occupied;
      for (int n = 0; n < spec.inputs + spec.outputs; ++n) {
        // Inputs come first and the numbering runs on into the outputs. One input and two outputs
        // give the names " In1,Out 2,Out 3", the signals "100,101,102" and the occupied flags
        // "101", which have no separators.
        const bool input = n < spec.inputs;
        names += (n ? "," : "") + std::string(input ? " In" : "Out ") + std::to_string(n + 1);
        signals += (n ? "," : "") + std::to_string(100 + n);
        occupied += n % 2 == 0 ? "1" : "0";
      }
      const std::int32_t spsm = ++T_SpSM.cur;
      T_SpSM[spsm] =
          SpSMRecord{placement, spec.inputs, spec.outputs, 1, names, signals, occupied, -1};
    }
    return placement;
  }

  void restore() { Restauracija_seme(1); }

  // Built with the fixture, so it is in place before SetUp asks for the form. It also collects the
  // message boxes that the failure test reads.
  platform::HeadlessScope headless;
  FrmGE* ge = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Caption layout and port rows.

struct LayoutCase {
  const char* name;
  std::int16_t lblObjectInd;
  double captionHeight;  // of the caption template; 0 keeps the drawing's own height
  std::int16_t inputs;
  std::int16_t outputs;
  bool portRecord;
  // Its length is also the expected number of port rows, and `kinds` must be just as long because
  // both are read with the same index.
  std::vector<std::int32_t> portOffsets;  // row Top - symbol top, in row order
  std::vector<int> kinds;                 // row Tip, in row order
  bool captionShown;
  bool captionCentred;
};

class CaptionLayout : public SubModuleSymbols, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CaptionLayout, PortsFollowTheCaption) {
  const LayoutCase& c = GetParam();
  // Control 0 is the template for the loaded captions, so its height has to be set before the
  // restore creates caption 3.
  if (c.captionHeight > 0) ge->lblObject[0].setHeight(c.captionHeight);
  const std::int32_t placement =
      addSymbol({c.lblObjectInd, 0, c.inputs, c.outputs, c.portRecord, 3});
  restore();

  const std::size_t rows = c.portOffsets.size();
  // Stops here on a wrong count, since the loop below indexes both the rows and their controls.
  ASSERT_EQ(Tp_SpSMC.cur, static_cast<std::int32_t>(rows));
  // SpSMC_od and SpSMC_do are the first and last port row, both inclusive: 1 to 5 for two inputs
  // and three outputs, 0 and 0 for a module without ports.
  EXPECT_EQ(Ti_ScrObj[placement].SpSMC_od, c.portRecord ? 1 : 0);
  EXPECT_EQ(Ti_ScrObj[placement].SpSMC_do, static_cast<std::int32_t>(rows));
  for (std::size_t i = 0; i < rows; ++i) {
    const std::int32_t j = static_cast<std::int32_t>(i) + 1;
    SCOPED_TRACE("port row " + std::to_string(j));
    const SpSMCRecord& row = Tp_SpSMC[j];
    EXPECT_EQ(row.Top - kTop, c.portOffsets[i]);
    EXPECT_EQ(row.Tip, c.kinds[i]);
    EXPECT_EQ(row.IDXlblSpSMConn, j);
    ASSERT_TRUE(ge->lblSpSMConn.loaded(j));
    const platform::Label& label = ge->lblSpSMConn[j];
    const platform::Shape& dot = ge->shpSpSMConn[j];
    EXPECT_EQ(label.top(), row.Top);
    EXPECT_EQ(label.tag, "3");
    EXPECT_TRUE(label.visible());
    EXPECT_TRUE(dot.visible());
    EXPECT_EQ(dot.width(), 80);
    // Tip 0 is an input on the left edge: its dot fills 1500 to 1580 and the label starts where
    // the dot ends. X is the connector's place across the symbol in percent, so 0 here and 100 for
    // an output.
    if (row.Tip == 0) {
      EXPECT_EQ(label.left(), kLeft + 80);
      EXPECT_EQ(dot.left(), kLeft);
      EXPECT_EQ(row.X, 0);
    } else {
      // An output label ends 100 before the right edge, at 3200, and the 80 wide dot covers 3220
      // to 3300, leaving a gap of 20.
      EXPECT_DOUBLE_EQ(label.left() + label.width() + 100, kLeft + kWidth);
      EXPECT_EQ(dot.left() + dot.width(), kLeft + kWidth);
      EXPECT_EQ(row.X, 100);
    }
    // The row's Top is the label's top, so the dot is centred on the label and not on the row
    // value itself.
    EXPECT_DOUBLE_EQ(dot.top() + dot.height() / 2, row.Top + label.height() / 2);
  }

  const platform::Label& caption = ge->lblObject[3];
  EXPECT_EQ(caption.visible(), c.captionShown);
  // Alignment is checked for a hidden caption too: kind 0 is laid out as centred although nothing
  // shows.
  EXPECT_EQ(caption.alignment() == platform::kAlignCenter, c.captionCentred);
  if (c.captionCentred) {
    // A caption 210 high lands at 1200 + (1500 - 210) / 2 = 1845. Other heights can give a half
    // unit, hence the floating-point comparison.
    EXPECT_DOUBLE_EQ(caption.top(), kTop + (kHeight - caption.height()) / 2);
  } else {
    EXPECT_DOUBLE_EQ(caption.top(), kTop + 45);
  }
}

// The first port row lies 345 below the symbol's top under a top caption and 90 below it
// otherwise, with 200 between rows. Inputs and outputs count separately, so both sides start at
// the same height.
const LayoutCase kLayoutCases[] = {
    {"top caption two inputs", 1, 0, 2, 0, true, {345, 545}, {0, 0}, true, false},
    {"no caption 210 high", 0, 210, 2, 0, true, {90, 290}, {0, 0}, false, true},
    {"middle caption 210 high", 2, 210, 2, 0, true, {90, 290}, {0, 0}, true, true},
    {"unknown kind acts as top", 7, 210, 2, 0, true, {345, 545}, {0, 0}, true, false},
    {"two in three out", 1, 0, 2, 3, true, {345, 545, 345, 545, 745}, {0, 0, 1, 1, 1}, true, false},
    {"module without ports centred", 2, 0, 0, 0, false, {}, {}, true, true},
    {"module without ports on top", 1, 0, 0, 0, false, {}, {}, true, false},
};

// The case names contain spaces, which GoogleTest does not accept in a test name, so nameWord
// converts them.
INSTANTIATE_TEST_SUITE_P(Symbols, CaptionLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return testing::nameWord(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Frame, caption text and open-mode colour.

struct OpenModeCase {
  const char* name;
  std::int16_t openMode;
  platform::Rgb colour;
};

class OpenModeMark : public SubModuleSymbols, public ::testing::WithParamInterface<OpenModeCase> {};

TEST_P(OpenModeMark, SymbolLooksAsItsModuleSays) {
  const OpenModeCase& c = GetParam();
  addSymbol({1, c.openMode, 1, 1, true, 3});
  restore();

  const platform::Shape& mark = ge->shpOpenMode[3];
  EXPECT_EQ(mark.fillColor(), c.colour);
  EXPECT_EQ(mark.fillStyle(), platform::kFillSolid);
  EXPECT_EQ(mark.borderStyle(), platform::kBorderTransparent);
  EXPECT_EQ(mark.left(), kLeft + 10);
  EXPECT_EQ(mark.top(), kTop + 10);
  EXPECT_EQ(mark.width(), 320);
  EXPECT_EQ(mark.height(), 60);
  EXPECT_TRUE(mark.visible());

  const platform::Shape& frame = ge->shpObject[3];
  EXPECT_EQ(frame.left(), kLeft);
  EXPECT_EQ(frame.top(), kTop);
  EXPECT_EQ(frame.width(), kWidth);
  EXPECT_EQ(frame.height(), kHeight);
  EXPECT_EQ(frame.fillColor(), platform::rgb(224, 224, 224));
  EXPECT_EQ(frame.borderWidth(), 2);
  EXPECT_TRUE(frame.visible());

  const platform::Label& caption = ge->lblObject[3];
  // Module 1 is the main module, so the symbol shows the title of module 2.
  EXPECT_EQ(caption.caption(), "Title 2");
  EXPECT_EQ(caption.left(), kLeft + 45);
  // The 135 is 45 on the left and 90 on the right: the caption runs from 1545 to 3210 inside a
  // frame ending at 3300.
  EXPECT_EQ(caption.width(), kWidth - 135);
  EXPECT_EQ(caption.height(), 195);
  EXPECT_TRUE(caption.font().bold);
  EXPECT_EQ(caption.backStyle(), 0);
  EXPECT_EQ(ge->imgObject[3].width(), kWidth);
  EXPECT_EQ(ge->imgObject[3].height(), kHeight);
}

const OpenModeCase kOpenModeCases[] = {
    {"open green", 0, platform::rgb(0, 192, 0)},
    {"closed black", 1, platform::rgb(0, 0, 0)},
    {"locked red", 2, platform::rgb(255, 0, 0)},
};

INSTANTIATE_TEST_SUITE_P(Symbols, OpenModeMark, ::testing::ValuesIn(kOpenModeCases),
                         [](const auto& info) { return testing::nameWord(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Several symbols, z-order and teardown.

TEST_F(SubModuleSymbols, TwoSymbolsTakeConsecutivePortRowsInPortRecordOrder) {
  // The symbols differ in position, picture and port count, so a row credited to the wrong one
  // shows up in at least one of the checks below.
  const std::int32_t first = addSymbol({1, 0, 1, 2, true, 4, 6000, 1200});
  const std::int32_t second = addSymbol({1, 0, 2, 0, true, 7, 1500, 4000});
  // The second placement's port record comes first.
  std::swap(T_SpSM[1], T_SpSM[2]);
  restore();

  // Rows are handed out in T_SpSM order, not placement order: the second symbol's two ports take 1
  // and 2, then the first symbol's three take 3 to 5.
  EXPECT_EQ(Ti_ScrObj[second].SpSMC_od, 1);
  EXPECT_EQ(Ti_ScrObj[second].SpSMC_do, 2);
  EXPECT_EQ(Ti_ScrObj[first].SpSMC_od, 3);
  EXPECT_EQ(Ti_ScrObj[first].SpSMC_do, 5);
  ASSERT_EQ(Tp_SpSMC.cur, 5);
  const std::vector<std::int32_t> scrObj{second, second, first, first, first};
  const std::vector<std::int32_t> spsm{1, 1, 2, 2, 2};
  const std::vector<std::string> names{" In1", " In2", " In1", "Out 2", "Out 3"};
  const std::vector<std::int32_t> signals{100, 101, 100, 101, 102};
  const std::vector<int> occupied{1, 0, 1, 0, 1};
  const std::vector<std::string> tags{"7", "7", "4", "4", "4"};
  for (std::int32_t j = 1; j <= 5; ++j) {
    SCOPED_TRACE("port row " + std::to_string(j));
    const std::size_t i = static_cast<std::size_t>(j - 1);
    const SpSMCRecord& row = Tp_SpSMC[j];
    EXPECT_EQ(row.ScrObj, scrObj[i]);
    EXPECT_EQ(row.SpSM, spsm[i]);
    EXPECT_EQ(row.Naziv, names[i]);
    EXPECT_EQ(row.Sig, signals[i]);
    EXPECT_EQ(row.PZauzet, occupied[i]);
    EXPECT_EQ(row.VEntry, -1);
    // A leading space in the port name stays in the row but is dropped from the label.
    EXPECT_EQ(ge->lblSpSMConn[j].caption(), row.Naziv.substr(row.Naziv[0] == ' ' ? 1 : 0));
    EXPECT_EQ(ge->lblSpSMConn[j].tag, tags[i]);
  }
  EXPECT_EQ(Tp_SpSMC[1].Top, 4000 + 345);
  EXPECT_EQ(Tp_SpSMC[3].Top, 1200 + 345);
  // Row 4 is the first output, so it starts level with row 3, the only input, instead of 200 below
  // it.
  EXPECT_EQ(Tp_SpSMC[4].Top, 1200 + 345);
}

// A higher stackPosition is nearer the front. The expected order from back to front is component
// picture, frame, symbol picture, caption, mark, port labels, port dots.
TEST_F(SubModuleSymbols, PortsLieInFrontOfTheirSymbolAndTheSymbolInFrontOfPictures) {
  addSymbol({1, 0, 1, 1, true, 3});
  // Any component with a declared picture size.
  std::int16_t type = kTypeScreenEndPort + 1;
  while (VelicineSlika[type][1] == 0 || VelicineSlika[type][2] == 0) ++type;
  const std::int32_t gate = ++T_Object.cur;
  T_Object[gate].ID_T_TObj = type;
  T_Object[gate].VEntry = -1;
  // Placed after the symbol and inside its box, so plain creation order would put this picture in
  // front; the test needs it behind the frame.
  const std::int32_t gatePlacement = ++Ti_ScrObj.cur;
  Ti_ScrObj[gatePlacement] =
      ScrObjRecord{1, gate, 600, 600, kTop + 300, kLeft + 300, 0, 5, 0, 0, -1};
  restore();

  const int frame = ge->shpObject[3].stackPosition();
  const int picture = ge->imgObject[3].stackPosition();
  const int caption = ge->lblObject[3].stackPosition();
  const int mark = ge->shpOpenMode[3].stackPosition();
  EXPECT_LT(ge->imgObject[5].stackPosition(), frame);
  EXPECT_LT(frame, picture);
  EXPECT_LT(picture, caption);
  EXPECT_LT(caption, mark);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_LT(mark, ge->lblSpSMConn[j].stackPosition());
    EXPECT_LT(ge->lblSpSMConn[j].stackPosition(), ge->shpSpSMConn[j].stackPosition());
  }
}

TEST_F(SubModuleSymbols, TeardownUnloadsEverySymbolControlAndRestoreDrawsThemAgain) {
  addSymbol({1, 0, 2, 1, true, 3});
  // Has no port record, so the three port labels all belong to the first symbol.
  addSymbol({2, 1, 0, 0, false, 6, 6000, 1200});
  // Later rounds show that a restore works on what the teardown left, not just on a fresh window.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    restore();
    // Checks the highest indexes first, so the teardown test below cannot pass merely because
    // nothing was drawn.
    ASSERT_TRUE(ge->shpObject.loaded(6));
    ASSERT_TRUE(ge->lblSpSMConn.loaded(3));
    Restauracije_seme_clear_all(1);
    for (platform::ControlArrayBase* array : std::initializer_list<platform::ControlArrayBase*>{
             &ge->imgObject, &ge->shpObject, &ge->lblObject, &ge->shpOpenMode, &ge->lblSpSMConn,
             &ge->shpSpSMConn}) {
      // Only the template, index 0, may remain; the next restore needs it to load controls from.
      EXPECT_EQ(array->indexes(), std::vector<int>{0}) << array->name();
    }
    EXPECT_EQ(Tp_SpSMC.cur, 0);
    EXPECT_EQ(Tp_Image.cur, 0);
  }
}

TEST_F(SubModuleSymbols, BadPortListStopsTheRestoreNamingThePortSection) {
  addSymbol({1, 0, 2, 0, true, 3});
  // The second entry is not a number, while the port counts still match the list's length, so the
  // parsing itself has to fail.
  T_SpSM[1].PortSignal = "100,x";
  EXPECT_THROW(restore(), Failure);
  ASSERT_EQ(headless->boxes().size(), 1U);
  const std::string& text = headless->boxes()[0].text;
  EXPECT_NE(text.find("'Restauracija_seme'"), std::string::npos) << text;
  // Takes the text after the last line break, so the error point must be the message's final line.
  EXPECT_EQ(text.substr(text.rfind("\r\n") + 2), "Error Point: T_SpSM (start)");
}

}  // namespace
}  // namespace kel
