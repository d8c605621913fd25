// In-place label editing as a user meets it on the opened showcase: typing and pasting into the
// box over a signal name, a free label and a sub-module title, what the labels, records, tree and
// changed flags show at once, and how Enter, Escape and the loss of the focus end the edit.
#include <gtest/gtest.h>

#include <string>

#include "core/tables_design.h"
#include "editor/label_editing.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "simulation/bus_links.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

constexpr std::int32_t kQ0 = 1;         // signal "Q0": line 1 (label shown), line 2 (hidden)
constexpr std::int16_t kFreeLabel = 1;  // "3-bit synchronous counter"
constexpr std::int16_t kHalfAdder = 7;  // the sub-module's picture and caption
constexpr std::int16_t kHalfAdderModule = 2;
constexpr char kIrregularName[] =
    "There are some irregular characters in Signal Name string. The Signal Name will be "
    "corrected.";

class LabelEditingScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    openShowcase();
  }
  FrmGE& ge() { return *frmGE; }
  platform::TextBox& box() { return ge().txtEditLabel; }

  // Opens the box over a label of `kind`, as the label commands of the pop-up menus do.
  void open(const std::string& kind, std::int32_t index) {
    if (kind == "lblSigName") selectSegment(index);  // the press on it selected its signal
    globEditLabelKind = kind;
    Taster_GraphEditor_mnu_EditLabelName(index);
    ASSERT_TRUE(box().visible());
    globProjectChanged = 0;
  }
  // The user selects the whole text and pastes `text` over it.
  void pasteOver(const std::string& text) {
    box().setSelStart(0);
    box().setSelLength(static_cast<int>(box().text().size()));
    platform::input().paste(box(), text);
  }
  void typeAtEnd(const std::string& text) {
    box().setSelStart(static_cast<int>(box().text().size()));
    platform::input().typeText(ge(), text);
  }
  // Captions of every name label of signal `s` on the screen.
  std::vector<std::string> nameLabelsOf(std::int32_t s) {
    std::vector<std::string> captions;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && T_Line[Tp_LineScr[r].Line].ID_T_Sig == s)
        captions.push_back(ge().lblSigName[Tp_LineScr[r].IdxLineConn].caption());
    return captions;
  }
  std::string freeLabelRecord() {
    for (std::int32_t r = 1; r <= T_LabelGP.cur; ++r)
      if (T_LabelGP.isLive(r) && T_LabelGP[r].IDXlblGP == kFreeLabel) return T_LabelGP[r].Caption;
    return "";
  }
};

TEST_F(LabelEditingScenario, OpeningLaysTheBoxOverTheLabel) {
  const platform::Label& label = ge().lblSigName[1];
  open("lblSigName", 1);
  EXPECT_EQ(box().text(), "Q0");
  EXPECT_EQ(box().left(), label.left() - 30);
  EXPECT_EQ(box().top(), label.top() - 30);
  EXPECT_EQ(box().height(), label.height());
  EXPECT_EQ(box().font().name, label.font().name);
  EXPECT_EQ(ge().activeControl(), &box());
}

// A name label may show the driving module's name before the signal's; the box starts with the
// name alone, so that opening it does not take "Main.Q0" for a name with an irregular full stop.
TEST_F(LabelEditingScenario, NameLabelWithModuleNameOpensWithTheNameAlone) {
  Tp_LineScr[rowsOf(1).front()].LSNameTip = 2;  // the drawing writes the segments back first
  draw();
  ASSERT_EQ(ge().lblSigName[1].caption(), "Main.Q0");
  open("lblSigName", 1);
  EXPECT_EQ(box().text(), "Q0");
  EXPECT_EQ(T_Signal[kQ0].SNaziv, "Q0");
  EXPECT_TRUE(backend->boxes().empty());
}

struct FilterCase {
  const char* name;
  const char* kind;
  std::int32_t index;
  const char* typed;
  const char* kept;  // what the box holds after typing at the end of the caption
};

class TypingFilter : public LabelEditingScenario,
                     public ::testing::WithParamInterface<FilterCase> {};

TEST_P(TypingFilter, DropsTheCharactersTheLabelMayNotHold) {
  const FilterCase& c = GetParam();
  open(c.kind, c.index);
  const std::string before = box().text();
  typeAtEnd(c.typed);
  EXPECT_EQ(box().text(), before + c.kept);
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(globProjectChanged, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypingFilter,
    ::testing::Values(FilterCase{"signal_name", "lblSigName", 1, "x|y~z. [a]'b`=c,d", "xyzabcd"},
                      FilterCase{"free_label", "lblGP", kFreeLabel, "x|y~z. [a]", "xyz. [a]"},
                      FilterCase{"symbol_title", "lblObject", kHalfAdder, "|~ 2.0", " 2.0"}),
    [](const ::testing::TestParamInfo<FilterCase>& info) {
      return caseName(info.index, info.param.name);
    });

TEST_F(LabelEditingScenario, PastedSignalNameIsCorrectedOnceEverywhere) {
  open("lblSigName", 1);
  pasteOver("a.b c");
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].text, kIrregularName);
  EXPECT_EQ(backend->boxes()[0].style, 48);
  EXPECT_EQ(backend->boxes()[0].title, "Signal Properties Dialog Box");
  EXPECT_EQ(box().text(), "abc");
  EXPECT_EQ(T_Signal[kQ0].SNaziv, "abc");
  EXPECT_EQ(nameLabelsOf(kQ0), (std::vector<std::string>{"abc", "abc", "abc"}));
  EXPECT_EQ(T_Signal[2].SNaziv, "Q1");  // other signals keep their names
  EXPECT_EQ(globSigNameChanged, -1);
  EXPECT_EQ(globProjectChanged, -1);
}

// A pasted "|" or "~" once reached the record and broke the saved file: no label kind keeps them.
TEST_F(LabelEditingScenario, PastedFileSeparatorsNeverReachARecord) {
  open("lblGP", kFreeLabel);
  pasteOver("in|out~\r\nnext");
  EXPECT_EQ(box().text(), "inoutnext");
  EXPECT_EQ(freeLabelRecord(), "inoutnext");
  EXPECT_EQ(ge().lblGP[kFreeLabel].caption(), "inoutnext");
  EXPECT_TRUE(backend->boxes().empty());

  open("lblObject", kHalfAdder);
  pasteOver("Half|Adder");
  EXPECT_EQ(T_Module[kHalfAdderModule].SymbolTitle, "HalfAdder");

  open("lblSigName", 1);
  pasteOver("q|0");
  EXPECT_EQ(T_Signal[kQ0].SNaziv, "q0");
  EXPECT_EQ(backend->boxes().size(), 1u);  // the name's warning
}

TEST_F(LabelEditingScenario, EmptiedLabelsShowTheirStandIns) {
  open("lblSigName", 1);
  pasteOver("");
  EXPECT_EQ(box().text(), "");
  EXPECT_EQ(nameLabelsOf(kQ0), (std::vector<std::string>{"NoName", "NoName", "NoName"}));
  EXPECT_EQ(T_Signal[kQ0].SNaziv, "NoName");

  open("lblGP", kFreeLabel);
  pasteOver("   ");
  EXPECT_EQ(ge().lblGP[kFreeLabel].caption(), "   Free-GeneralPurposeLabel");
  EXPECT_EQ(freeLabelRecord(), "   Free-GeneralPurposeLabel");
  EXPECT_EQ(globLblGPChanged, -1);

  open("lblObject", kHalfAdder);
  pasteOver("Adder");
  EXPECT_EQ(T_Module[kHalfAdderModule].SymbolTitle, "Adder");
  EXPECT_EQ(ge().treeLHHier.node("r2").text, "Adder");
  pasteOver("");
  EXPECT_EQ(ge().lblObject[kHalfAdder].caption(), "Half Adder");
  EXPECT_EQ(T_Module[kHalfAdderModule].SymbolTitle, "Half Adder");
  EXPECT_EQ(ge().treeLHHier.node("r2").text, "Half Adder");
  EXPECT_EQ(globObjNameChanged, -1);
}

TEST_F(LabelEditingScenario, EnterClosesEscapeKeepsTheBoxOpen) {
  open("lblGP", kFreeLabel);
  typeAtEnd("!");
  platform::input().key(ge(), platform::kKeyEscape);
  EXPECT_TRUE(box().visible());
  EXPECT_EQ(freeLabelRecord(), "3-bit synchronous counter!");
  platform::input().key(ge(), platform::kKeyReturn);
  EXPECT_FALSE(box().visible());
  EXPECT_EQ(ge().lblGP[kFreeLabel].caption(), "3-bit synchronous counter!");

  // Opened again, the box closes when the focus goes elsewhere.
  open("lblGP", kFreeLabel);
  ASSERT_EQ(ge().activeControl(), &box());
  platform::input().focus(ge().txtMessages[1]);
  ASSERT_EQ(ge().activeControl(), &ge().txtMessages[1]);
  EXPECT_FALSE(box().visible());
}

// A bus connection's name label renames the bus: every shown label of lines with the same bus
// field, not those of the same signal without one.
TEST_F(LabelEditingScenario, BusLineRenamesTheBusAndItsLabelsOnly) {
  const std::int32_t bus = signal("BUS-1", 3);
  const std::int32_t viaBus = line(kQ0, "12000,1000,1000,,", ",,1,", bus);
  const std::int32_t other = line(2, "12000,2000,1000,,", ",,1,", bus);
  draw();
  const std::int32_t row = rowsOf(viaBus).front();
  open("lblSigName", Tp_LineScr[row].IdxLineConn);
  ASSERT_EQ(globSelLineConnBUS, bus);
  pasteOver("DataBus");
  EXPECT_EQ(T_Signal[bus].SNaziv, "DataBus");
  EXPECT_EQ(T_Signal[kQ0].SNaziv, "Q0");
  EXPECT_EQ(ge().lblSigName[Tp_LineScr[rowsOf(other).front()].IdxLineConn].caption(), "DataBus");
  EXPECT_EQ(ge().lblSigName[Tp_LineScr[rowsOf(1).front()].IdxLineConn].caption(), "Q0");
}

// A line without a signal (ID_T_Sig -1) has no record to rename: its label alone changes.
TEST_F(LabelEditingScenario, NameOfALineWithoutSignalWritesNoRecord) {
  const std::int32_t loose = line(-1, "12000,3000,1000,,", ",,1,");
  draw();
  const std::int32_t label = Tp_LineScr[rowsOf(loose).front()].IdxLineConn;
  open("lblSigName", label);
  pasteOver("loose");
  EXPECT_EQ(ge().lblSigName[label].caption(), "loose");
  EXPECT_EQ(T_Signal[kQ0].SNaziv, "Q0");
  EXPECT_EQ(backend->endedWith(), -1);
}

TEST_F(LabelEditingScenario, EditOfTheCanvasMenuOpensTheClickedFreeLabel) {
  globEditLabelKind = "lblGP";
  globLblGPIDX = kFreeLabel;  // as the press on the label leaves them
  item("mnu_PM_Canvas_EditLblGP").setEnabled(true);
  backend->chooseNextPopupItem("mnu_PM_Canvas_EditLblGP");
  Taster_ShowPopupMenu("frmMDI.mnu_PM_Canvas", -1);
  EXPECT_TRUE(box().visible());
  EXPECT_EQ(box().text(), "3-bit synchronous counter");
}

}  // namespace
}  // namespace kel::testing
