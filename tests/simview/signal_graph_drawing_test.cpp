// The signal graph's drawing, read back from the panes' display lists (twips): waveforms of one-bit
// and wider signals, clock pulses, base and grid lines, the ruler and the row labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "tests/simview/graph_fixture.h"

namespace kel {
namespace {

// Runs the signal graph's layout and refresh routines and compares the line operations left in the
// panes, endpoint by endpoint. A drawing test lists signals and clocks, lays the graph out,
// records a history and then refreshes, because each step reads globals that the earlier ones
// filled. strokes() turns a pane's drawing into values that can be compared. With a history from
// time 0, row t + 1 holds time t, and while the view starts at row 1 its cycle begins at x = 150 *
// t.
const platform::Rgb kGrey = platform::rgb(128, 128, 128);
const platform::Rgb kDark = platform::rgb(64, 64, 64);
const platform::Rgb kBlack = platform::kBlack;

// Equality is exact and covers the direction: a bar drawn from bottom to top differs from the same
// bar drawn from top to bottom. The expected lists therefore fix the order of the endpoints as
// well as the shape.
struct Stroke {
  double x1, y1, x2, y2;
  platform::Rgb colour;
  int width;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

// GoogleTest uses this to print strokes when an expectation fails. Every colour other than kBlack
// and kDark prints as grey, so "grey" in a message does not prove that the colour was kGrey.
std::ostream& operator<<(std::ostream& out, const Stroke& s) {
  return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") w" << s.width
             << (s.colour == kBlack  ? " black"
                 : s.colour == kDark ? " dark"
                                     : " grey");
}

// The lines of a pane; the grey base and grid lines only when asked for.
std::vector<Stroke> strokes(const platform::PictureBox& pane, bool grey = false) {
  std::vector<Stroke> out;
  for (const platform::DrawOp& op : pane.drawing()) {
    if (op.op != platform::DrawOp::Op::Line) continue;
    // With grey false this keeps everything that is not kGrey, so the dark dashes of unknown
    // values are returned together with the black waveforms, in drawing order.
    if ((op.color == kGrey) != grey) continue;
    out.push_back({op.x1, op.y1, op.x2, op.y2, op.color, op.width});
  }
  return out;
}

class GraphDrawing : public testing::GraphWindow {
 protected:
  void SetUp() override {
    GraphWindow::SetUp();
    window();
  }
  // The labels built and the graph laid out shown with every listed row.
  void showAll() {
    // The counts are taken from the lists as they stand now, so a test has to list its signals and
    // clocks before calling showAll. They are set first because the labels and the layout depend
    // on them.
    globSigGraphSigRows = T_SigGraph_Sig_cur;
    globSigGraphClkRows = T_SigGraph_Clock_cur;
    Taster_SignalGraph_Refresh_LabelSigClk(-1);
    Taster_SignalGraph_Resize(1);
  }
  // One signal's values over times 0, 1, 2, ...
  void recordValues(const std::vector<std::string>& values) {
    std::vector<std::int32_t> times;
    std::vector<std::vector<std::string>> rows;
    for (std::size_t t = 0; t < values.size(); ++t) {
      times.push_back(static_cast<std::int32_t>(t));
      // Each history row holds a single value, so this helper suits tests that list exactly one
      // signal.
      rows.push_back({values[t]});
    }
    record(times, rows);
  }
  platform::PictureBox& signals() { return window().picGraphSig[0]; }
  platform::PictureBox& clocks() { return window().picGraphSig[2]; }
};

// Value number i covers x from 150 * i to 150 * (i + 1), and an edge belongs to the cycle it leads
// into. Changes among 0, 1 and Z are joined by a vertical stroke, while a change to or from X
// leaves a gap. The X cycle from 600 to 750 is made of dashes of 30 with spaces of 30.
TEST_F(GraphDrawing, OneBitLevelsEdgesAndDashedUnknown) {
  listSignal("Q");
  showAll();
  recordValues({"0", "1", "Z", "1", "X", "0"});
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  // Upper level 25, middle 115, lower 205; a cycle is 150 twips.
  const std::vector<Stroke> expected = {
      {0, 205, 150, 205, kBlack, 2},                                     // 0
      {150, 205, 150, 25, kBlack, 2},  {150, 25, 300, 25, kBlack, 2},    // rising to 1
      {300, 25, 300, 115, kBlack, 2},  {300, 115, 450, 115, kBlack, 2},  // half down to Z
      {450, 115, 450, 25, kBlack, 2},  {450, 25, 600, 25, kBlack, 2},    // half up to 1
      {600, 115, 630, 115, kDark, 1},  {660, 115, 690, 115, kDark, 1},   // X: a jump to the
      {720, 115, 750, 115, kDark, 1},                                    // middle, dashed
      {750, 205, 900, 205, kBlack, 2},                                   // a jump down to 0
  };
  EXPECT_EQ(strokes(signals()), expected);
  // The base line under the row, as long as a whole page.
  const std::vector<Stroke> base = {{0, 205, 65 * 150, 205, kGrey, 1}};
  EXPECT_EQ(strokes(signals(), true), base);
}

// A valid value of a wider signal is two lines, at 25 and 205, whatever the value is. Only a
// change between a band and the middle line of Z gets a vertical bar, and the closing bar runs
// upwards while the opening one runs downwards.
TEST_F(GraphDrawing, FourBitBandsWithoutMarksBetweenValidValues) {
  listSignal("D", 4);
  showAll();
  recordValues({"3", "A", "Z", "5"});
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  const std::vector<Stroke> expected = {
      {0, 25, 150, 25, kBlack, 2},    {0, 205, 150, 205, kBlack, 2},    // a band
      {150, 25, 300, 25, kBlack, 2},  {150, 205, 300, 205, kBlack, 2},  // no mark at "A"
      {300, 205, 300, 25, kBlack, 2}, {300, 115, 450, 115, kBlack, 2},  // closing bar, Z
      {450, 25, 450, 205, kBlack, 2},                                   // opening bar
      {450, 25, 600, 25, kBlack, 2},  {450, 205, 600, 205, kBlack, 2},  // and a band
  };
  EXPECT_EQ(strokes(signals()), expected);
}

// The dashed bar starts at the lower line and repeats every 120 twips: 205 to 145, 85 to 25, then
// -35 to -95. The last stroke has negative y because this is the first row and the bar goes on
// above the pane's top edge.
TEST_F(GraphDrawing, ValidToUnknownDrawsADashedBarAndADashedMiddle) {
  listSignal("D", 8);
  showAll();
  recordValues({"3F", "N"});
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  const std::vector<Stroke> expected = {
      {0, 25, 150, 25, kBlack, 2},    {0, 205, 150, 205, kBlack, 2},
      {150, 205, 150, 145, kDark, 1}, {150, 85, 150, 25, kDark, 1},
      {150, -35, 150, -95, kDark, 1},  // strokes of 60 reaching 120 above the upper line
      {150, 115, 180, 115, kDark, 1}, {210, 115, 240, 115, kDark, 1},
      {270, 115, 300, 115, kDark, 1},
  };
  EXPECT_EQ(strokes(signals()), expected);
}

TEST_F(GraphDrawing, ClockOfPeriodTwoPulsesAtEvenTimesButNeverAtZero) {
  listSignal("Q");
  listClock("Half", 2);
  showAll();
  recordClocks(6);
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  std::vector<double> risingAt;
  // y grows downwards, so a vertical stroke whose end has the smaller y is a rising edge. The
  // falling half of each pulse is left out this way.
  for (const Stroke& s : strokes(clocks()))
    if (s.x1 == s.x2 && s.y2 < s.y1) risingAt.push_back(s.x1);
  // Rows of times 0 to 6 are cycles 1 to 7; the pulses of times 2, 4 and 6 rise at their start.
  EXPECT_EQ(risingAt, (std::vector<double>{300, 600, 900}));
  const std::vector<Stroke> pulse = {{300, 460, 300, 310, kBlack, 2},
                                     {300, 310, 375, 310, kBlack, 2},
                                     {375, 310, 375, 460, kBlack, 2},
                                     {375, 460, 450, 460, kBlack, 2}};
  const std::vector<Stroke> drawn = strokes(clocks());
  // Guards the iterator range below, which would run past the end of a shorter list.
  ASSERT_GE(drawn.size(), 6u);
  // Times 0 and 1 have no pulse and take one flat stroke each, so the four strokes of time 2 start
  // at index 2. The pulse is high for the first half of the cycle, from 300 to 375, and low up to
  // 450.
  EXPECT_EQ(std::vector<Stroke>(drawn.begin() + 2, drawn.begin() + 6), pulse);
  EXPECT_EQ(drawn[0], (Stroke{0, 460, 150, 460, kBlack, 2}));  // time 0: no pulse
}

TEST_F(GraphDrawing, AClockWithoutAPeriodIsDrawnWithPeriodOneAndLogged) {
  listSignal("Q");
  listClock("Broken", 1);
  // The zero is written after listing, through the index that leads from the first listed clock to
  // its entry in T_Clock. Drawing has to replace it by 1, as a period of 0 cannot divide the time.
  T_Clock[T_SigGraph_ClockIDX[1]].Clock = 0;  // only a damaged file has one
  showAll();
  recordClocks(3);
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  std::size_t pulses = 0;
  for (const Stroke& s : strokes(clocks()))
    if (s.x1 == s.x2 && s.y2 < s.y1) ++pulses;
  EXPECT_EQ(pulses, 3u);  // times 1, 2 and 3
  // Only the clock's name is looked for, so the wording of the log entry may change without
  // breaking the test.
  EXPECT_NE(globLogMisc.find("Broken"), std::string::npos);
}

// Thirty clocks from time 0 make 31 rows, and the ruler has 32 ticks: one at the start of each
// cycle and one that closes the last. Element 0 of the control array exists besides these, hence 1
// + 32.
TEST_F(GraphDrawing, RulerGridAndLabelsOfThirtyClocks) {
  listSignal("Q");
  listClock("Main", 1);
  showAll();
  recordClocks(30);
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  FrmGE& w = window();
  EXPECT_EQ(globSigGraphViewFrom, 1);
  EXPECT_EQ(globSigGraphViewTo, 31);
  EXPECT_EQ(w.shpGSRulerPoint.count(), 1 + 32);
  std::vector<int> full;
  for (int j = 1; j <= 32; ++j) {
    const platform::Shape& tick = w.shpGSRulerPoint[j];
    EXPECT_TRUE(tick.visible());
    EXPECT_DOUBLE_EQ(tick.left(), (j - 1) * 150.0 - 15);
    // Full ticks are collected rather than judged here, so a tick that is wrongly full shows up in
    // the list compared after the loop.
    if (tick.height() == 180)
      full.push_back(j);
    else if ((j - 1) % 5 == 0)
      EXPECT_EQ(tick.height(), 90) << j;
    else
      EXPECT_EQ(tick.height(), 45) << j;
  }
  EXPECT_EQ(full, (std::vector<int>{1, 11, 21, 31}));
  std::vector<std::string> captions;
  std::vector<double> lefts;
  for (platform::Label* label : w.lblGSRulerPoint.elements()) {
    // Element 0 is part of the array but labels no time.
    if (label->index() == 0) continue;
    captions.push_back(label->caption());
    lefts.push_back(label->left());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"0", "10", "20", "30"}));
  EXPECT_EQ(lefts, (std::vector<double>{60, 1560, 3060, 4560}));
  std::vector<double> gridX;
  for (const Stroke& s : strokes(signals(), true))
    if (s.x1 == s.x2) gridX.push_back(s.x1);
  // Grid lines stand at the full ticks' left edges, for example 10 * 150 - 15 = 1485 for time 10.
  // Time 0 has a full tick but no grid line.
  EXPECT_EQ(gridX, (std::vector<double>{1485, 2985, 4485}));
}

// The history has 105 rows and the view its last 50, so the first tick stands for time 55. Labels
// count in tens from that first tick, while tick heights go by the time itself: 60 is full without
// a label and 65 is only half. The label "105" belongs to the closing tick, one past the newest
// recorded time 104.
TEST_F(GraphDrawing, FollowingLabelsHalfTicksAndFullFives) {
  listSignal("Q");
  showAll();
  recordClocks(104);
  Taster_SignalGraph_Refresh(kSigGraphFollow);
  FrmGE& w = window();
  EXPECT_EQ(globSigGraphViewFrom, 56);
  EXPECT_EQ(globSigGraphViewTo, 105);
  std::vector<std::string> captions;
  for (platform::Label* label : w.lblGSRulerPoint.elements())
    if (label->index() > 0) captions.push_back(label->caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"55", "65", "75", "85", "95", "105"}));
  EXPECT_EQ(w.shpGSRulerPoint[1].height(), 90);   // labelled "55": a half tick
  EXPECT_EQ(w.shpGSRulerPoint[6].height(), 180);  // time 60, unlabelled: full
  EXPECT_EQ(w.shpGSRulerPoint[11].height(), 90);  // labelled "65"
  EXPECT_EQ(w.shpGSRulerPoint[2].height(), 45);
  // A plain redraw goes on following the newest row.
  recordClocks(105);
  Taster_SignalGraph_Refresh(kSigGraphRedraw);
  EXPECT_EQ(globSigGraphViewTo, 106);
  // The redraw must leave the follow command in place, or the next redraw would no longer move
  // with the history.
  EXPECT_EQ(globSigGraphLastCommand, kSigGraphFollow);
}

// Docked is the deciding difference from showAll, so the labels and the layout are called directly
// here with Resize(0).
TEST_F(GraphDrawing, NoListedSignalAndDockedDrawsNoRulerAndNoGrid) {
  listClock("Main", 1);
  globSigGraphClkRows = 1;
  Taster_SignalGraph_Refresh_LabelSigClk(-1);
  Taster_SignalGraph_Resize(0);
  recordClocks(40);
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  FrmGE& w = window();
  EXPECT_EQ(w.shpGSRulerPoint.count(), 1);
  EXPECT_EQ(w.lblGSRulerPoint.count(), 1);
  for (const Stroke& s : strokes(clocks(), true)) EXPECT_NE(s.x1, s.x2) << s;  // base line only
  EXPECT_FALSE(w.lblGSTimeName[1].visible());
}

TEST_F(GraphDrawing, NothingIsDrawnAtTimeZero) {
  listSignal("Q");
  showAll();
  record({0});
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  EXPECT_TRUE(signals().drawing().empty());
  EXPECT_EQ(window().shpGSRulerPoint.count(), 1);
  // With only the initial row there is no view window, which -1 stands for.
  EXPECT_EQ(globSigGraphViewFrom, -1);
}

TEST_F(GraphDrawing, OnlyTheVisibleSignalRowsAreDrawn) {
  listSignals(5);
  globSigGraphSigRows = 3;
  globSigGraphClkRows = 0;
  Taster_SignalGraph_Refresh_LabelSigClk(-1);
  Taster_SignalGraph_Resize(1);
  ASSERT_EQ(globSigGraphVisibleRows, 3);
  // With three visible rows this selects rows 2 to 4. Their lower level is 205 + 250 * (row - 1),
  // which gives 455, 705 and 955.
  globSigGraphFirstRow = 2;
  recordClocks(4);
  Taster_SignalGraph_Refresh(kSigGraphNewest);
  std::vector<double> rowsAt;
  for (const Stroke& s : strokes(signals()))
    if (s.x1 == 0) rowsAt.push_back(s.y1);
  EXPECT_EQ(rowsAt, (std::vector<double>{455, 705, 955}));  // rows 2 to 4, all "0"
  EXPECT_EQ(strokes(signals(), true).size(), 5u);           // a base line for every listed row
}

TEST_F(GraphDrawing, RowLabelsRightAlignedWithOverlineAndClockNames) {
  listSignal("Carry", 1, 1);
  listSignal("Data", 8);
  listClock("Main", 1);
  listClock("Slow", 4);
  showAll();
  FrmGE& w = window();
  // Names end 100 twips before the right edge of their column, so a longer name grows to the left.
  const double room = w.picGraphSig[1].width() - 100;
  for (int i = 1; i <= 2; ++i) {
    const platform::Label& name = w.lblGSSigName[i];
    SCOPED_TRACE(name.caption());
    EXPECT_TRUE(name.visible());
    EXPECT_DOUBLE_EQ(name.top(), (i - 1) * 250.0 + 25);
    EXPECT_GT(name.width(), 0);
    EXPECT_DOUBLE_EQ(name.left() + name.width(), room);
    const platform::Line& bar = w.lineGSSigNameNot[i];
    EXPECT_DOUBLE_EQ(bar.x1(), name.left());
    EXPECT_DOUBLE_EQ(bar.x2(), name.left() + name.width());
    EXPECT_DOUBLE_EQ(bar.y1(), name.top());
  }
  EXPECT_EQ(w.lblGSSigName[1].caption(), "Carry");
  EXPECT_TRUE(w.lineGSSigNameNot[1].visible());
  // The bar of "Data" is placed like the other one but stays hidden; only "Carry" was listed with
  // the third argument set.
  EXPECT_FALSE(w.lineGSSigNameNot[2].visible());
  EXPECT_EQ(w.lblGSTimeName[1].caption(), "Tclk");
  EXPECT_DOUBLE_EQ(w.lblGSTimeName[1].top(), 15);
  EXPECT_EQ(w.lblGSTimeName[2].caption(), "Main");
  EXPECT_DOUBLE_EQ(w.lblGSTimeName[2].top(), 310);
  EXPECT_EQ(w.lblGSTimeName[3].caption(), "Slow");
  EXPECT_DOUBLE_EQ(w.lblGSTimeName[3].top(), 530);
  EXPECT_DOUBLE_EQ(w.lblGSTimeName[3].left() + w.lblGSTimeName[3].width(),
                   w.picGraphSig[3].width() - 100);
  // A clear without the start-up word takes the labels and the drawing away and builds them anew.
  Taster_SignalGraph_Clear("ClearData_SG", "");
  // Two signal labels are back besides element 0, while the pane stays empty until the next
  // refresh.
  EXPECT_EQ(w.lblGSSigName.count(), 1 + 2);
  EXPECT_TRUE(signals().drawing().empty());
}

}  // namespace
}  // namespace kel
