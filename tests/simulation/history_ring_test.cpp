// Tests of the signal-graph history ring outside the tick: the four clearing modes, the column
// re-mapping after the graph's signal list changed, the recorded time range and what a recorded
// row holds for each shape of value.
#include "simulation/history_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {
namespace {

class HistoryRingTest : public FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    windowServices().signalGraph.panesToTop = [this] { calls.push_back("top"); };
    windowServices().signalGraph.clearCanvas = [this] { calls.push_back("clear"); };
    windowServices().signalGraph.refreshLabels = [this] { calls.push_back("labels"); };
    windowServices().signalGraph.redraw = [this] { calls.push_back("redraw"); };
  }
  // A graph of two listed signals and one listed clock, with three recorded rows.
  void recordSomething() {
    T_SigGraph_SigIDX[1] = 5;
    T_SigGraph_SigIDX[2] = 7;
    T_SigGraph_Sig_cur = 2;
    T_SigGraph_ClockIDX[1] = 1;
    T_SigGraph_Clock_cur = 1;
    globSigGraphWriteRow = 3;
    globSigGraphWrapped = -1;
    globSigGraphViewFrom = 10;
    globSigGraphLastCommand = 4;
    globSigGraphFirstRow = 3;
  }
  std::vector<std::string> calls;
  RecordingServices services;
};

TEST_F(HistoryRingTest, InitAtTimeZeroEmptiesTheRingButKeepsTheLists) {
  recordSomething();
  Taster_SignalGraph_Clear("INIT_SG", "T=0");
  EXPECT_EQ(globSigGraphWriteRow, 0);
  EXPECT_EQ(globSigGraphWrapped, 0);
  EXPECT_EQ(globSigGraphViewFrom, -1);
  EXPECT_EQ(globSigGraphLastCommand, -1);
  EXPECT_EQ(globSigGraphFirstRow, 1);
  EXPECT_EQ(T_SigGraph_Sig_cur, 2);
  EXPECT_EQ(T_SigGraph_Clock_cur, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"labels"});
}

TEST_F(HistoryRingTest, InitForANewProjectAlsoEmptiesBothLists) {
  for (const char* second : {"StartUp", "NonStartUp"}) {
    recordSomething();
    calls.clear();
    Taster_SignalGraph_Clear("INIT_SG", second);
    EXPECT_EQ(globSigGraphWriteRow, 0);
    EXPECT_EQ(T_SigGraph_Sig_cur, 0);
    EXPECT_EQ(T_SigGraph_SigIDX[1], 0);
    EXPECT_EQ(T_SigGraph_Clock_cur, 0);
    EXPECT_EQ(calls, std::string(second) == "StartUp"
                         ? std::vector<std::string>{}
                         : (std::vector<std::string>{"top", "clear", "labels"}));
  }
}

TEST_F(HistoryRingTest, ClearDataKeepsTheListsAndRedrawsEmptyPanes) {
  recordSomething();
  Taster_SignalGraph_Clear("ClearData_SG", "");
  EXPECT_EQ(globSigGraphWriteRow, 0);
  EXPECT_EQ(T_SigGraph_Sig_cur, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"top", "clear", "labels"}));
}

TEST_F(HistoryRingTest, RestoreAndClearPointersKeepTheRecordedData) {
  recordSomething();
  Taster_SignalGraph_Clear("RESTORE_SG", "");
  EXPECT_EQ(globSigGraphWriteRow, 3);
  EXPECT_EQ(globSigGraphViewFrom, 10);
  EXPECT_EQ(globSigGraphFirstRow, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"top", "labels", "redraw"}));

  calls.clear();
  Taster_SignalGraph_Clear("ClearPointers_SG", "");
  EXPECT_EQ(globSigGraphWriteRow, 3);
  EXPECT_EQ(globSigGraphWrapped, -1);
  EXPECT_EQ(globSigGraphViewFrom, -1);
  EXPECT_EQ(globSigGraphLastCommand, -1);
  EXPECT_TRUE(calls.empty());

  Taster_SignalGraph_Clear("init_sg", "T=0");  // unknown mode: nothing
  EXPECT_EQ(globSigGraphWriteRow, 3);
}

TEST_F(HistoryRingTest, ReorderedSignalsKeepTheirHistoryAndNewOnesShowNoData) {
  T_SigGraph_SigIDX_Old[1] = 5;
  T_SigGraph_SigIDX_Old[2] = 7;
  for (std::int32_t r = 1; r <= kSigGraphRingRows; ++r) {
    Ts_SigGraph[r].SigValue[1] = "a" + std::to_string(r);
    Ts_SigGraph[r].SigValue[2] = "b" + std::to_string(r);
    Ts_SigGraph[r].SigValue[3] = "old";
  }
  T_SigGraph_SigIDX[1] = 7;
  T_SigGraph_SigIDX[2] = 9;
  T_SigGraph_SigIDX[3] = 5;
  T_SigGraph_Sig_cur = 3;
  Taster_SignalGraph_ExitDialogWithNewSigIDX();
  for (std::int32_t r : {1, 4000, 8000}) {
    EXPECT_EQ(Ts_SigGraph[r].SigValue[1], "b" + std::to_string(r));
    EXPECT_EQ(Ts_SigGraph[r].SigValue[2], "N");
    EXPECT_EQ(Ts_SigGraph[r].SigValue[3], "a" + std::to_string(r));
  }
}

TEST_F(HistoryRingTest, UnchangedListLeavesTheRingAlone) {
  T_SigGraph_SigIDX_Old[1] = 5;
  T_SigGraph_SigIDX[1] = 5;
  T_SigGraph_Sig_cur = 1;
  Ts_SigGraph[1].SigValue[1] = "1";
  Ts_SigGraph[1].SigValue[2] = "keep";
  Taster_SignalGraph_ExitDialogWithNewSigIDX();
  EXPECT_EQ(Ts_SigGraph[1].SigValue[1], "1");
  EXPECT_EQ(Ts_SigGraph[1].SigValue[2], "keep");
}

TEST_F(HistoryRingTest, RangeOfTheRecordedTimes) {
  Taster_SignalGraph_RangeClocks();
  EXPECT_EQ(globSigGraphRangeFrom, -1);
  EXPECT_EQ(globSigGraphRangeTo, -1);

  Ts_SigGraph[1].Tclk = 37;
  Ts_SigGraph[2].Tclk = 38;
  globSigGraphWriteRow = 2;
  Taster_SignalGraph_RangeClocks();
  EXPECT_EQ(globSigGraphRangeFrom, 37);  // not rounded before the ring wraps
  EXPECT_EQ(globSigGraphRangeTo, 38);

  Ts_SigGraph[3].Tclk = 8003;
  globSigGraphWrapped = -1;
  Taster_SignalGraph_RangeClocks();
  EXPECT_EQ(globSigGraphRangeFrom, 8005);
  EXPECT_EQ(globSigGraphRangeTo, 38);

  Ts_SigGraph[1].Tclk = 16000;
  globSigGraphWriteRow = kSigGraphRingRows;  // the oldest row is then row 1
  Ts_SigGraph[kSigGraphRingRows].Tclk = 23999;
  Taster_SignalGraph_RangeClocks();
  EXPECT_EQ(globSigGraphRangeFrom, 16000);
  EXPECT_EQ(globSigGraphRangeTo, 23999);
}

// A row recorded within a run holds the text of each listed signal, whatever the shape of its
// value: a number of 1 to 8 digits, "X", "Z", more digits or another text. A column that held a
// longer text frees it when it is given a number.
TEST_F(HistoryRingTest, RecordedRowHoldsEachSignalsTextWhateverTheShapeOfItsValue) {
  const std::int32_t first = 5;
  const auto record = [first](const std::vector<std::string>& texts) {
    T_SigGraph_Sig_cur = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const auto s = first + static_cast<std::int32_t>(k);
      T_Signal[s].Stanje = texts[k];
      T_SigGraph_SigIDX[++T_SigGraph_Sig_cur] = s;
    }
    PackedSignals_Begin(first + T_SigGraph_Sig_cur);
    for (std::int32_t s = first; s < first + T_SigGraph_Sig_cur; ++s) packedSignal(s);
    SigGraph_RecordInitialRow();
    std::vector<std::string> row;
    for (std::int32_t c = 1; c <= T_SigGraph_Sig_cur; ++c)
      row.push_back(std::as_const(Ts_SigGraph)[1].SigValue[c].text());
    PackedSignals_End();
    return row;
  };
  const std::vector<std::string> shapes = {"5", "0A",        "DEADBEEF", "X",        "Z",
                                           "1", "123456789", "0x",       "no number"};
  EXPECT_EQ(record(shapes), shapes);

  const std::int64_t longTexts = GraphCell::longTexts();
  const std::vector<std::string> longer(3, "a text of more than fifteen letters");
  EXPECT_EQ(record(longer), longer);
  EXPECT_EQ(GraphCell::longTexts(), longTexts + 3);
  const std::vector<std::string> numbers = {"7", "FF", "0123"};
  EXPECT_EQ(record(numbers), numbers);
  EXPECT_EQ(GraphCell::longTexts(), longTexts);
}

// The texts of columns 1..n of ring row r.
std::vector<std::string> rowTexts(std::int32_t r, std::int32_t n) {
  std::vector<std::string> texts;
  for (std::int32_t c = 1; c <= n; ++c)
    texts.push_back(std::as_const(Ts_SigGraph)[r].SigValue[c].text());
  return texts;
}

// Each clock row writes the columns of the list as it is when the row is written: an entry
// replaced, emptied or moved between two rows (the length of the list unchanged) shows in the next
// row, whether that row follows the one before or is written over one recorded with the earlier
// list.
TEST_F(HistoryRingTest, ClockRowFollowsTheListAsItIsWhenTheRowIsWritten) {
  const std::vector<std::pair<std::int32_t, std::string>> signals = {{5, "A"}, {6, "1F"}, {7, "X"}};
  for (const auto& [s, text] : signals) T_Signal[s].Stanje = text;
  PackedSignals_Begin(8);
  for (const auto& [s, text] : signals) packedSignal(s);
  T_SigGraph_Sig_cur = 2;
  struct Step {
    const char* what;
    std::int32_t first;  // the list's entries 1 and 2 before the row is written
    std::int32_t second;
    std::vector<std::string> row;
  };
  const std::vector<Step> steps = {
      {"two signals", 5, 7, {"A", "X"}},           {"second entry replaced", 5, 6, {"A", "1F"}},
      {"first entry emptied", 0, 6, {"", "1F"}},   {"entries moved", 6, 0, {"1F", ""}},
      {"both entries set back", 5, 7, {"A", "X"}},
  };
  for (const bool sameRow : {false, true}) {
    globSigGraphWriteRow = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const Step& step = steps[k];
      if (std::as_const(T_SigGraph_SigIDX)[1] != step.first) T_SigGraph_SigIDX[1] = step.first;
      if (std::as_const(T_SigGraph_SigIDX)[2] != step.second) T_SigGraph_SigIDX[2] = step.second;
      if (sameRow) globSigGraphWriteRow = 0;  // the next row written is row 1 again
      SigGraph_RecordClockRow(5);
      const std::int32_t r = sameRow ? 1 : static_cast<std::int32_t>(k) + 1;
      ASSERT_EQ(globSigGraphWriteRow, r) << step.what;
      EXPECT_EQ(rowTexts(r, 2), step.row) << step.what << (sameRow ? " (row 1)" : "");
    }
  }
  PackedSignals_End();
}

}  // namespace
}  // namespace kel::testing
