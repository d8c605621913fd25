// The signal-graph history ring (see history_ring.h).
#include "simulation/history_ring.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "simulation/packed/packed_values.h"

namespace kel {

namespace {

// Rows whose columns of no signal are known to hold that column's text (empty), so that a clock
// row writes only the columns of listed signals. A row counts when its stamp equals the current
// one; the stamp moves on whenever the list, its length or the text of no signal changed, and
// whenever the ring's rows were rewritten otherwise (restart, clearing, new list). A list change
// that moves columns always changes the list itself, so the rows written before it are not
// trusted afterwards.
struct NoSignalColumns {
  std::array<std::uint32_t, static_cast<std::size_t>(kSigGraphRingRows) + 1> rowStamp{};
  std::uint32_t stamp = 1;
  // The list's count of changes when the columns below were taken from it, and what it held then
  // (looked at only when that count moved: a list written but not changed keeps the stamp).
  std::uint64_t listChanges = 0;
  CheckedArray<std::int32_t, kSigGraphColumns + 1> list{};
  std::int32_t count = -1;
  // The columns of that list naming a signal, in order, with their signals.
  struct Listed {
    std::int32_t column;
    std::int32_t signal;
  };
  std::array<Listed, kSigGraphColumns> listedColumns{};
  std::int32_t listedCount = 0;
  bool leading = false;  // those columns are 1 .. listedCount (the list filled from its start)
  // The columns of that list naming no signal, in order.
  std::array<std::int32_t, kSigGraphColumns> noneColumns{};
  std::int32_t noneCount = 0;
  // The lowest and highest signal of those columns (0 and 0 when there is none).
  std::int32_t lowestListed = 0;
  std::int32_t highestListed = 0;
};
NoSignalColumns globNoSignalColumns;
static_assert(std::tuple_size_v<decltype(GraphCells::items)> == kSigGraphColumns + 1);

void forgetNoSignalColumns() {
  ++globNoSignalColumns.stamp;
  globNoSignalColumns.count = -1;
}

// A value as one word, as a column takes a number (GraphCell::setHexWord): its bits low, its kind
// in byte 4 and its digits in byte 5.
static_assert(offsetof(PackedValue, bits) == 0 && offsetof(PackedValue, kind) == 4 &&
              offsetof(PackedValue, digits) == 5);
inline std::uint64_t packedWord(const PackedValue& v) {
  std::uint64_t word;
  std::memcpy(&word, &v, sizeof word);
  return word;
}

// Whether a value (as its word) is a number a column holds as such (one of 1 to 8 digits). Its
// kind and digits taken as one 16-bit word (kind low) are tested at once: less 0x0101, the low
// byte is 0 only for a number and the high byte, digits - 1, is below 8 only for 1 to 8 digits.
inline bool heldAsHex(std::uint64_t word) {
  static_assert(static_cast<std::uint32_t>(PackedKind::kNumber) == 1);
  const auto shape = static_cast<std::uint32_t>(word >> 32);
  return ((shape - 0x0101u) & 0xF8FFu) == 0;
}

// Writes the current value of signal s (0: no signal, the text `none`) into a row's column.
// Within a run a value held as a number is written as that number (the signal's own text is
// written when something reads it), and a value not read yet is read once.
void fillColumn(GraphCell& out, std::int32_t s, const PackedValue* values, std::int64_t valueCount,
                const std::string& none) {
  if (s > 0 && s < valueCount) {
    // (A value not read yet is read from its text once.)
    const PackedValue& v = values[s].kind != PackedKind::kUnread ? values[s] : packedSignal(s);
    if (heldAsHex(packedWord(v))) {
      out.setHexWord(packedWord(v));
      return;
    }
    if (v.kind == PackedKind::kNumber || v.kind == PackedKind::kX || v.kind == PackedKind::kZ) {
      std::string text;
      formatPacked(v, text);
      out = text;
      return;
    }
  }
  if (s == 0) {
    out = none;
    return;
  }
  materializeSignal(s);
  out = std::as_const(T_Signal)[s].Stanje;
}

// Writes the listed columns `first` .. `last` of a row whose signals all have a value in this run:
// a number straight into its column, anything else as fillColumn writes it. `kHeldShort`: no cell
// holds a longer text. `kLeading`: the columns are 1 .. last - first (NoSignalColumns::leading).
template <bool kHeldShort, bool kLeading>
inline void fillNumbers(const NoSignalColumns::Listed* first, const NoSignalColumns::Listed* last,
                        GraphCell* column, const PackedValue* values, std::int64_t valueCount,
                        const std::string& none) {
  GraphCell* next = column + 1;
  for (const NoSignalColumns::Listed* e = first; e != last; ++e) {
    GraphCell& out = kLeading ? *next++ : column[e->column];
    const std::uint64_t word = packedWord(values[e->signal]);
    if (heldAsHex(word)) [[likely]] {
      if constexpr (kHeldShort) {
        out.setHexWordHeldShort(word);
      } else {
        out.setHexWord(word);
      }
    } else {
      fillColumn(out, e->signal, values, valueCount, none);
    }
  }
}

// Takes the columns of the list anew when it changed since they were taken (its length, or an
// entry: the count of its changes moved and the entries differ from the ones taken).
void takeListedColumns(NoSignalColumns& known, std::int32_t count, std::int32_t filled) {
  const SigGraphSignalList& list = std::as_const(T_SigGraph_SigIDX);
  known.listChanges = list.changes();
  if (known.count == count && known.list.items == list.entries().items) return;
  ++known.stamp;
  known.count = count;
  known.list = list.entries();
  known.listedCount = 0;
  known.leading = true;
  known.noneCount = 0;
  known.lowestListed = 0;
  known.highestListed = 0;
  for (std::int32_t c = 1; c <= filled; ++c) {
    const std::int32_t s = list[c];
    if (s == 0) {
      known.noneColumns[static_cast<std::size_t>(known.noneCount++)] = c;
      continue;
    }
    known.listedColumns[static_cast<std::size_t>(known.listedCount++)] = {c, s};
    known.leading = known.leading && c == known.listedCount;
    known.lowestListed = known.listedCount == 1 ? s : std::min(known.lowestListed, s);
    known.highestListed = std::max(known.highestListed, s);
  }
}

// Copies the current value of every listed signal into the ring row (columns of no signal hold
// the same text in every row, and are left out where the row is known to hold it: `untouched`, a
// row not written since the ring was cleared, holds the empty text in every column).
// (Inlined into the clock row's recording, which runs every clock.)
inline __attribute__((always_inline)) void fillRow(SigGraphRow& row, std::int32_t rowIndex,
                                                   std::int32_t time, bool untouched) {
  row.Tclk = time;
  const std::int32_t count = T_SigGraph_Sig_cur;
  const PackedValue* const values = globPackedSignals.value.data();
  const auto valueCount = static_cast<std::int64_t>(globPackedSignals.value.size());
  // The row's columns written in place (the row itself was taken through its table's writable
  // access).
  GraphCell* const column = row.SigValue.items.data();
  constexpr std::int32_t columns = kSigGraphColumns;
  const std::string& none = std::as_const(T_Signal)[0].Stanje;
  NoSignalColumns& known = globNoSignalColumns;
  if (known.count != count || known.listChanges != T_SigGraph_SigIDX.changes()) [[unlikely]]
    takeListedColumns(known, count, std::min(count, columns));
  const auto slot = static_cast<std::size_t>(rowIndex);
  const bool skipNone =
      known.noneCount == 0 || (none.empty() && (untouched || known.rowStamp[slot] == known.stamp));
  if (!skipNone) {
    // (What fillColumn writes for no signal; the text of no signal is empty almost always.)
    const std::int32_t* const noneFirst = known.noneColumns.data();
    const std::int32_t* const noneLast = noneFirst + known.noneCount;
    if (none.empty()) {
      for (const std::int32_t* c = noneFirst; c != noneLast; ++c) column[*c].clear();
    } else {
      for (const std::int32_t* c = noneFirst; c != noneLast; ++c) column[*c] = none;
    }
  }
  const NoSignalColumns::Listed* const first = known.listedColumns.data();
  const NoSignalColumns::Listed* const last = first + known.listedCount;
  if (known.lowestListed > 0 && known.highestListed < valueCount) {
    // Every listed signal has a value in this run (the usual case): a number goes straight into
    // its column (with no longer text held by any cell, none of the row's has one to free).
    if (GraphCell::longTexts() != 0) [[unlikely]] {
      fillNumbers<false, false>(first, last, column, values, valueCount, none);
    } else if (known.leading) {
      fillNumbers<true, true>(first, last, column, values, valueCount, none);
    } else {
      fillNumbers<true, false>(first, last, column, values, valueCount, none);
    }
  } else {
    for (const NoSignalColumns::Listed* e = first; e != last; ++e)
      fillColumn(column[e->column], e->signal, values, valueCount, none);
  }
  if (count > columns) throw subscriptOutOfRange();
  row.Used = -1;
  known.rowStamp[slot] = none.empty() ? known.stamp : 0;
}

}  // namespace

void SigGraph_RecordInitialRow() {
  guarded("Simulacija_Main", "2.1", [&] {
    globSigGraphWriteRow = 1;
    globSigGraphWrapped = 0;
    forgetNoSignalColumns();
    const bool untouched = Ts_SigGraph.untouched(1);
    fillRow(Ts_SigGraph[1], 1, 0, untouched);
  });
}

void SigGraph_RecordClockRow(std::int32_t time) {
  guarded(
      "Simulacija_Main", "12", [&]() __attribute__((always_inline)) {
        if (globSigGraphWriteRow == 0 && time % 5 != 0) return;
        ++globSigGraphWriteRow;
        if (globSigGraphWriteRow > kSigGraphRingRows) {
          globSigGraphWriteRow = 1;
          globSigGraphWrapped = -1;
        }
        const bool untouched = Ts_SigGraph.untouched(globSigGraphWriteRow);
        fillRow(Ts_SigGraph[globSigGraphWriteRow], globSigGraphWriteRow, time, untouched);
      });
}

void Taster_SignalGraph_Clear(const std::string& mode, const std::string& second) {
  std::string step = "1";
  guarded("Taster_SignalGraph_Clear", step, [&] {
    forgetNoSignalColumns();
    if (mode == "INIT_SG" || mode == "ClearData_SG") {
      globSigGraphViewFrom = -1;
      globSigGraphLastCommand = -1;
      globSigGraphWrapped = 0;
      globSigGraphWriteRow = 0;
      step = "2";
      if (mode == "INIT_SG" && second != "T=0") {
        T_SigGraph_Signal_SpecDelete("Clear", 0);
        T_SigGraph_Clock_SpecDelete("Clear", 0);
      }
      step = "3";
      globSigGraphFirstRow = 1;
      if (second == "StartUp") return;
      if (second != "T=0") {
        windowServices().signalGraph.panesToTop();
        windowServices().signalGraph.clearCanvas();
      }
      windowServices().signalGraph.refreshLabels();
    } else if (mode == "RESTORE_SG") {
      step = "4";
      globSigGraphFirstRow = 1;
      windowServices().signalGraph.panesToTop();
      windowServices().signalGraph.refreshLabels();
      windowServices().signalGraph.redraw();
    } else if (mode == "ClearPointers_SG") {
      globSigGraphViewFrom = -1;
      globSigGraphLastCommand = -1;
    }
  });
}

void Taster_SignalGraph_ExitDialogWithNewSigIDX() {
  std::string step = "1";
  guarded("Taster_SignalGraph_ExitDialogWithNewSigIDX", step, [&] {
    bool same = true;
    for (std::int32_t k = 1; k <= kSigGraphColumns; ++k)
      if (std::as_const(T_SigGraph_SigIDX)[k] != T_SigGraph_SigIDX_Old[k]) same = false;
    if (same) return;

    step = "2";
    // Which old column supplies each new position (0: none, the column becomes "N"); the last
    // old position holding the signal wins.
    CheckedArray<std::int32_t, kSigGraphColumns + 1> source{};
    for (std::int32_t a = 1; a <= T_SigGraph_Sig_cur; ++a) {
      for (std::int32_t k = 1; k <= kSigGraphColumns; ++k) {
        if (T_SigGraph_SigIDX_Old[k] >= 1 && std::as_const(T_SigGraph_SigIDX)[a] >= 1 &&
            T_SigGraph_SigIDX_Old[k] == std::as_const(T_SigGraph_SigIDX)[a])
          source[a] = k;
      }
    }
    step = "3";
    forgetNoSignalColumns();
    std::vector<std::string> copied(kSigGraphColumns + 1);
    for (std::int32_t r = 1; r <= kSigGraphRingRows; ++r) {
      SigGraphRow& row = Ts_SigGraph[r];
      for (std::int32_t k = 1; k <= kSigGraphColumns; ++k) copied[k] = row.SigValue[k];
      for (std::int32_t a = 1; a <= T_SigGraph_Sig_cur; ++a)
        row.SigValue[a] = source[a] > 0 ? copied[source[a]] : std::string(kSigGraphNoData);
    }
  });
}

void Taster_SignalGraph_RangeClocks() {
  guarded("Taster_SignalGraph_RangeClocks", "1", [&] {
    if (globSigGraphWriteRow >= 1) {
      if (globSigGraphWrapped == -1) {
        const std::int32_t oldest =
            globSigGraphWriteRow == kSigGraphRingRows ? 1 : globSigGraphWriteRow + 1;
        const std::int32_t t = std::as_const(Ts_SigGraph)[oldest].Tclk;
        const std::int32_t rest = ((t % 5) + 5) % 5;
        globSigGraphRangeFrom = rest == 0 ? t : t + (5 - rest);
      } else {
        globSigGraphRangeFrom = std::as_const(Ts_SigGraph)[1].Tclk;
      }
      globSigGraphRangeTo = std::as_const(Ts_SigGraph)[globSigGraphWriteRow].Tclk;
    } else {
      globSigGraphRangeFrom = -1;
      globSigGraphRangeTo = -1;
    }
  });
}

void resetHistoryRing() {
  forgetNoSignalColumns();
  globSigGraphWriteRow = 0;
  globSigGraphWrapped = 0;
  T_SigGraph_SigIDX_Old = {};
  globSigGraphViewFrom = -1;
  globSigGraphViewTo = -1;
  globSigGraphLastCommand = -1;
  globSigGraphRangeFrom = -1;
  globSigGraphRangeTo = -1;
  globSigGraphFirstRow = 1;
}

}  // namespace kel
