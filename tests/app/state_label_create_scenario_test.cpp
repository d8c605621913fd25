// The state label of a new line: its caption, its place beside the segment, its record and its
// binary form, the lines that get none, a full state-label table; and, as a user works, "Create
// Signal State" checked in the Project menu before a signal is drawn, the label kept by the saved
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_width.h"
#include "editor/frm_ge.h"
#include "files/project_state.h"
#include "platform/rounding.h"
#include "signals/new_signal_record.h"
#include "signals/state_label_create.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

// Scenarios that call NewSignal_CreatelblSigState directly, and two that draw with the mouse. A
// direct test first builds its line with signalLine, then creates the label, then looks it up
// through control() and reads the newest record at T_LineSS_LastIDX. The label on screen and the
// T_LineSS record are checked separately, because the function has to keep both in step.
class StateLabel : public NewSignalScenario {
 protected:
  // A signal of `bits` bits with value `state` and one line through `path`.
  std::int32_t signalLine(std::int16_t bits, const std::string& state, const std::string& path,
                          const std::string& labels = ",,6,") {
    // Kept in the fixture because binaryLabelOnAnotherLine adds its line to the same signal;
    // signalLine therefore has to run before it.
    sig = signal("S", bits);
    T_Signal[sig].Stanje = state;
    const std::int32_t l = line(sig, path, labels);
    draw();
    return l;
  }
  // The index of the segment's connection control, which the state label on that segment shares.
  // `segment` counts from 0, while a record's RbrLine counts from 1, so segment 1 belongs to
  // RbrLine 2.
  std::int16_t control(std::int32_t l, std::size_t segment = 0) const {
    return Tp_LineScr[rowsOf(l)[segment]].IdxLineConn;
  }
  // The template's size for a caption.
  std::pair<double, double> templateSize(const std::string& caption) {
    // Element 0 is the template, so measuring a caption rewrites the template's own caption but
    // touches no label that stands on a line.
    platform::Label& templ = ge().lblSigState[0];
    templ.setCaption(caption);
    return {templ.width(), templ.height()};
  }
  // A second line of the signal whose state label shows binary.
  void binaryLabelOnAnotherLine() {
    const std::int32_t other = line(sig, "1000,6000,3000,,", ",,6,");
    draw();
    // The arguments follow the record: line, control index, form (1 is binary), left, top and
    // segment number. The record is written directly, so the binary form exists before the
    // function under test runs.
    ASSERT_TRUE(T_LineSS_Insert(other, control(other), 1, 2000, 5800, 1));
    draw();
  }
  std::int32_t sig = 0;
};

// Right from (1000, 3000) to (4000, 3000), then down.
constexpr const char* kHorizontalFirst = "1000,3000,3000,,,1500,";

// The segment runs from x 1000 to 4000, so its middle is 2500 and the label starts half its width
// to the left. Its bottom edge lies at 2985, 15 above the line at 3000.
TEST_F(StateLabel, StandsCentredAboveAHorizontalSegment) {
  const std::int32_t l = signalLine(8, "3F", kHorizontalFirst, ",,6,,,6,");
  globNextLabSigTip = 0;
  // A 0 as second argument leaves the choice of the segment to the function; here it takes the
  // first one.
  NewSignal_CreatelblSigState(l, 0);
  const auto [w, h] = templateSize("0x3F/8");
  const std::int16_t index = control(l);
  ASSERT_TRUE(ge().lblSigState.loaded(index));
  const platform::Label& label = ge().lblSigState[index];
  EXPECT_EQ(label.caption(), "0x3F/8");
  EXPECT_TRUE(label.font().bold);
  EXPECT_TRUE(label.visible());
  EXPECT_DOUBLE_EQ(label.left(), 2500 - w / 2);
  EXPECT_DOUBLE_EQ(label.top(), 3000 - h - 15);
  // Clear of the line and centred on it.
  EXPECT_LT(label.top() + label.height(), 3000);
  EXPECT_NEAR(label.left() + label.width() / 2, 2500, 1);
  ASSERT_EQ(T_LineSS.live(), 1);
  const LineSSRecord& r = T_LineSS[T_LineSS_LastIDX];
  EXPECT_EQ(r.ID_T_Line, l);
  EXPECT_EQ(r.IDX_LabSigState, index);
  EXPECT_EQ(r.LabSigTip, 0);
  // The record holds whole numbers, while the control's place may have a fraction. With a width of
  // 601 the left edge is 2199.5, which is recorded as 2200, the even neighbour.
  EXPECT_EQ(r.LabSigStateX, roundHalfEven(2500 - w / 2));
  EXPECT_EQ(r.LabSigStateY, roundHalfEven(3000 - h - 15));
  EXPECT_EQ(r.RbrLine, 1);
}

// Nothing asks for binary here except the record of the signal's other line. The value 3F becomes
// 00111111, padded to the signal's 8 bits.
TEST_F(StateLabel, TakesTheBinaryFormOfTheSignalsOtherLabels) {
  const std::int32_t l = signalLine(8, "3F", kHorizontalFirst, ",,6,,,6,");
  binaryLabelOnAnotherLine();
  NewSignal_CreatelblSigState(l, 0);
  const platform::Label& label = ge().lblSigState[control(l)];
  EXPECT_EQ(label.caption(), "0b00111111/8");
  // Moved left by half its growth: still centred on the segment.
  EXPECT_LT(label.left(), 2500 - templateSize("0x3F/8").first / 2);
  EXPECT_NEAR(label.left() + label.width() / 2, 2500, 1);
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].LabSigTip, 1);
  // The recorded place has to be the one after the shift for the wider caption, otherwise the
  // record and the screen would disagree.
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].LabSigStateX, roundHalfEven(label.left()));
}

struct CaptionCase {
  const char* name;
  const char* state;
  bool binary;  // another line of the signal shows binary
  bool withBits;
  const char* caption;
};

class StateCaption : public StateLabel, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(StateCaption, ShowsTheValueInItsForm) {
  const CaptionCase& c = GetParam();
  // Set before the label is created, and in every case, so that no case depends on the menu item's
  // initial state.
  mnu_Project_LSSwithNbits.setChecked(c.withBits);
  const std::int32_t l = signalLine(8, c.state, kHorizontalFirst, ",,6,,,6,");
  if (c.binary) {
    binaryLabelOnAnotherLine();
  }
  NewSignal_CreatelblSigState(l, 0);
  EXPECT_EQ(ge().lblSigState[control(l)].caption(), c.caption);
}

// The prefix follows the form and "/8" follows the menu item. Only a real value is spelled out bit
// by bit: Z and X stay a single letter even in binary, so an 8-bit Z reads 0bZ/8.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateCaption,
    ::testing::Values(CaptionCase{"Hex", "3F", false, true, "0x3F/8"},
                      CaptionCase{"HexWithoutBits", "3F", false, false, "0x3F"},
                      CaptionCase{"BinaryWithoutBits", "3F", true, false, "0b00111111"},
                      CaptionCase{"HighImpedance", "Z", false, true, "0xZ/8"},
                      CaptionCase{"HighImpedanceBinary", "Z", true, true, "0bZ/8"},
                      CaptionCase{"UndefinedBinary", "X", true, true, "0bX/8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike above a horizontal segment, the label's size plays no part here: left is the line's own
// x, and top is (5000 - 2000) / 2 + 2000 = 3500.
TEST_F(StateLabel, BesideAVerticalSegmentItsCornerIsTheMiddle) {
  // Up from (1500, 5000) to (1500, 2000).
  const std::int32_t l = signalLine(8, "3F", "1500,5000,,-3000,");
  NewSignal_CreatelblSigState(l, 0);
  const platform::Label& label = ge().lblSigState[control(l)];
  EXPECT_EQ(label.left(), 1500);
  EXPECT_EQ(label.top(), 3500);
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].LabSigStateX, 1500);
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].LabSigStateY, 3500);
}

struct NoLabelCase {
  const char* name;
  std::int16_t bits;
  const char* path;
};

class NoStateLabel : public StateLabel, public ::testing::WithParamInterface<NoLabelCase> {};

// Two separate reasons for no label: a one-bit signal, even on a line with a suitable horizontal
// segment, and a line whose only segment changes both x and y, from (1000, 1000) to (1600, 1600).
// Neither a record nor a control may be left behind.
TEST_P(NoStateLabel, IsCreated) {
  const std::int32_t l = signalLine(GetParam().bits, "1", GetParam().path);
  NewSignal_CreatelblSigState(l, 0);
  EXPECT_EQ(T_LineSS.live(), 0);
  EXPECT_FALSE(ge().lblSigState.loaded(control(l)));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoStateLabel,
                         ::testing::Values(NoLabelCase{"OneBit", 1, kHorizontalFirst},
                                           NoLabelCase{"AllSlanted", 8, "1000,1000,600,600,"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Repeating the call with 0 adds nothing once the line has its label. Passing a row of Tp_LineScr
// names the segment outright, and that one gets a second label, recorded with RbrLine 2.
TEST_F(StateLabel, ASecondOnlyOnTheSegmentTheCallerPasses) {
  const std::int32_t l = signalLine(8, "3F", kHorizontalFirst, ",,6,,,6,");
  NewSignal_CreatelblSigState(l, 0);
  NewSignal_CreatelblSigState(l, 0);
  EXPECT_EQ(T_LineSS.live(), 1);
  NewSignal_CreatelblSigState(l, rowsOf(l)[1]);
  EXPECT_EQ(T_LineSS.live(), 2);
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].RbrLine, 2);
  EXPECT_TRUE(ge().lblSigState.loaded(control(l, 1)));
}

// No other line of this signal shows binary, so the form can only come from globNextLabSigTip.
// Creating the label sets it back to 0, so the next label does not inherit it.
TEST_F(StateLabel, TheFormLeftByAMergeIsUsedOnce) {
  const std::int32_t l = signalLine(8, "3F", kHorizontalFirst, ",,6,,,6,");
  globNextLabSigTip = 1;
  NewSignal_CreatelblSigState(l, 0);
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].LabSigTip, 1);
  EXPECT_EQ(globNextLabSigTip, 0);
}

TEST_F(StateLabel, WithoutRoomNothingIsShownNorRecorded) {
  const std::int32_t l = signalLine(8, "3F", kHorizontalFirst, ",,6,,,6,");
  // Every state-label record in use.
  for (std::int32_t s = 1; s <= 32767; ++s) T_LineSS[s].VEntry = -1;
  // Moves the table's end to its last row as well, so that no free row is left either among the
  // used ones or behind them.
  T_LineSS.cur = 32767;
  globNextLabSigTip = 1;
  // Both logs are emptied first, so message 440 found below must come from this call.
  globLogMisc.clear();
  globLogEdit.clear();
  NewSignal_CreatelblSigState(l, 0);
  EXPECT_EQ(T_LineSS.cur, 32767);
  EXPECT_FALSE(ge().lblSigState.loaded(control(l)));
  EXPECT_NE((globLogMisc + globLogEdit).find("Message=440:"), std::string::npos);
  // A refused creation does not use up the waiting form; only a label that was really made resets
  // it.
  EXPECT_EQ(globNextLabSigTip, 1);
}

// ---- As a user works ----

TEST_F(StateLabel, ADrawnSignalShowsItsStateAndTheSavedFileKeepsIt) {
  const std::int16_t a = place("Sp-TriState", 990, 990);
  const std::int16_t b = place("Sp-TriState", 3990, 1995);
  // Both ends are widened to 8 bits before the line is drawn, because a one-bit signal would get
  // no state label.
  for (std::int16_t p : {a, b})
    Taster_frmDialog_Object_ChangeExpandValue(Ti_ScrObj[Tp_Image[p].ScrObj].ID_T_Obj, 8);
  // The click toggles the menu item, so it has to be off beforehand for the click to switch it on.
  ASSERT_FALSE(mnu_Project_LSScreate.checked());
  frmMDI->mnu_Project_LSScreate.raiseMenuClick();
  ASSERT_TRUE(mnu_Project_LSScreate.checked());
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(a, 880, 300);
  doubleClick(b, 20, 300);
  ASSERT_EQ(gUndone, 0) << globLogMisc;
  const std::int32_t l = T_Line_LastIDX;
  ASSERT_EQ(T_LineSS.live(), 1);
  // A copy, not a reference: opening the saved file refills T_LineSS, and the comparison below
  // needs the values from before.
  const LineSSRecord kept = T_LineSS[T_LineSS_LastIDX];
  EXPECT_EQ(kept.ID_T_Line, l);
  const SignalRecord& s = T_Signal[T_Line[l].ID_T_Sig];
  ASSERT_EQ(s.Bitova, 8);
  const platform::Label& label = ge().lblSigState[kept.IDX_LabSigState];
  EXPECT_EQ(label.caption(), "0x" + s.Stanje + "/8");
  // Centred on its segment for the value the refresh gave the signal.
  const LineScrRecord& seg = Tp_LineScr[rowsOf(l)[kept.RbrLine - 1]];
  // The centre computed from X1 and X2 is only meaningful if the chosen segment is horizontal.
  ASSERT_EQ(seg.Y1, seg.Y2);
  EXPECT_NEAR(label.left() + label.width() / 2, (seg.X1 + seg.X2) / 2.0, 1);
  EXPECT_EQ(kept.LabSigStateX, roundHalfEven(label.left()));

  // The answer is queued before the menu click, since the dialog asks for it while the click is
  // being handled.
  backend->answerNextFileDialog((folder / "state.tln").string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globExportProjectOK, -1);
  globProjectChanged = 0;
  backend->answerNextFileDialog((folder / "state.tln").string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  ASSERT_EQ(T_LineSS.live(), 1);
  const LineSSRecord& read = T_LineSS[1];
  EXPECT_EQ(read.LabSigStateX, kept.LabSigStateX);
  EXPECT_EQ(read.LabSigStateY, kept.LabSigStateY);
  EXPECT_EQ(read.RbrLine, kept.RbrLine);
  EXPECT_EQ(read.LabSigTip, 0);
  EXPECT_TRUE(ge().lblSigState.loaded(read.IDX_LabSigState));
}

// A line begun at a free point of the canvas, drawn up through a knee and into an 8-bit input:
// its first run is vertical, and the label's top-left corner is that run's middle point, on the
// screen and in the saved file.
TEST_F(StateLabel, AVerticalFirstRunCarriesTheLabelAtItsMiddleIntoTheSavedFile) {
  const std::int16_t b = place("Sp-TriState", 3990, 1695);
  Taster_frmDialog_Object_ChangeExpandValue(Ti_ScrObj[Tp_Image[b].ScrObj].ID_T_Obj, 8);
  frmMDI->mnu_Project_LSScreate.raiseMenuClick();
  ASSERT_TRUE(mnu_Project_LSScreate.checked());
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  // The first double-click starts the line on the empty canvas, the second sets the knee straight
  // above it, and the third, on the object's input, ends it.
  platform::input().doubleClickAt(ge().picHW, 1500, 5000, platform::kLeftButton);
  platform::input().doubleClickAt(ge().picHW, 1500, 2000, platform::kLeftButton);
  doubleClick(b, 20, 300);
  ASSERT_EQ(gUndone, 0) << globLogMisc;
  ASSERT_EQ(gCreateRefused, 0) << globLogMisc;
  const std::int32_t l = T_Line_LastIDX;
  ASSERT_EQ(T_Signal[T_Line[l].ID_T_Sig].Bitova, 8);
  ASSERT_EQ(T_LineSS.live(), 1);
  const LineSSRecord kept = T_LineSS[T_LineSS_LastIDX];
  ASSERT_EQ(kept.RbrLine, 1);
  const LineScrRecord& seg = Tp_LineScr[rowsOf(l)[0]];
  ASSERT_EQ(seg.X1, seg.X2);
  ASSERT_GT(seg.Y1, seg.Y2);  // drawn upwards
  // Whole-number division drops a half: a run from 5001 to 2000 gives 1500 + 2000 = 3500.
  const std::int32_t middle = (seg.Y1 - seg.Y2) / 2 + seg.Y2;
  const platform::Label& label = ge().lblSigState[kept.IDX_LabSigState];
  EXPECT_TRUE(label.visible());
  EXPECT_EQ(label.left(), seg.X1);
  EXPECT_EQ(label.top(), middle);
  EXPECT_EQ(kept.LabSigStateX, seg.X1);
  EXPECT_EQ(kept.LabSigStateY, middle);

  const std::filesystem::path file = folder / "vertical.tln";
  backend->answerNextFileDialog(file.string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globExportProjectOK, -1);
  // Read as binary so that the "\r\n" line ends searched for below arrive unconverted on every
  // platform.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string saved = text.str();
  // The section's header and its rule, then the one record.
  const std::size_t header = saved.find("[T_LineSS(");
  ASSERT_NE(header, std::string::npos);
  // Skips two line ends, the header's and the rule's; each + 2 steps over one "\r\n", which leaves
  // the start of the first record.
  const std::size_t record = saved.find("\r\n", saved.find("\r\n", header) + 2) + 2;
  // The fields are line, control index, form, left, top and segment number. For a run from (1500,
  // 5000) to (1500, 2000) the last four read 0|1500|3500|1.
  EXPECT_EQ(saved.substr(record, saved.find("\r\n", record) - record),
            std::to_string(l) + "|" + std::to_string(kept.IDX_LabSigState) + "|0|" +
                std::to_string(seg.X1) + "|" + std::to_string(middle) + "|1");
}

}  // namespace
}  // namespace kel::testing
