// The signal tables: signals, their lines on the screens, signal-state labels, free labels,
// triggers, the clocks that do not stop a run, and the two lists of the signal graph (with the
// graph's ring of recorded values, whose columns follow the signal list). Signal creation, line
// editing, the deletion rules, the project reader and the simulation front end call these.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "core/graph_cell.h"
#include "core/records.h"

namespace kel {

struct SignalRecord {
  std::string SNaziv;
  std::string Naziv;              // second name text; signal creation sets it to SNaziv
  std::string OrigSNaziv;         // implicit clone: its own names joined by "~"
  std::int16_t Bitova = 0;        // width in bits, 1 to 32
  std::string Stanje;             // the signal value
  std::int32_t ID_T_Obj_od = 0;   // driving object; -1 for none
  std::int16_t ID_T_Conn_od = 0;  // driving connector within that object's type; -1 for none
  std::int16_t Grupa = 0;         // feedback group, 0 for none
  std::int16_t Nivo = 0;          // evaluation level
  std::int32_t TipSignala = 0;    // 0 plain, -1 bus, >0 its bus, -3/-5 undriven
  std::uint8_t PortTip = 0;       // port kind, 0 no port
  std::string PortNaziv;
  std::int32_t locCloneSig = 0;    // clone master; 0 for none
  std::uint8_t ClnLOd = 0;         // first (highest) bit of the master taken
  std::uint8_t ClnLDo = 0;         // last (lowest) bit taken
  std::string PartCloneIDs_T_Sig;  // part-clone sources, comma-separated
  std::string PartCloneLines;      // bit ranges taken from them
  std::string ImplicitClone;       // not empty for an implicit clone
  std::int32_t NPMConnSpotID = 0;
  std::int32_t LinkLineIDX = 0;  // link line of an internal bus; -1 unbound implicit clone
  std::uint8_t SigNotSign = 0;   // negation mark
  std::int16_t USimul = 0;       // -1 when the signal takes part in simulation
  std::string InterClock;        // inter-clock marking
  std::int32_t Aux1 = 0;         // scratch fields of the operations
  std::int32_t Aux2 = 0;
  std::int32_t Aux3 = 0;
  std::int32_t Aux4 = 0;
  std::int32_t Aux5 = 0;
  std::int32_t Aux6 = 0;
  std::int32_t Aux7 = 0;
  std::int32_t OrigSpotID = 0;  // spot ID the signal had in a module being imported
  std::string DlgSnapshot;
  std::int16_t VEntry = 0;
};

// The path of a line that is neither drawn nor hit (the hidden lines of an undefined IN port's
// structure, and a new line until its path is written).
inline constexpr char kHiddenLinePath[] = "putanja-false";
// The name-label placements of a hidden line.
inline constexpr char kHiddenLineLabels[] = ",,";

// One polyline of a signal on one screen.
struct LineRecord {
  std::string Tip_od;       // start kind: "O" object connector, "L" another line, "V" free
  std::string Tip_do;       // end kind
  std::int32_t OLV_od = 0;  // at an "O" start the object, else 0
  std::int32_t OLV_do = 0;
  std::int32_t OLVpoz_od = 0;  // at an "O" start the connector (or the sub-module port's signal)
  std::int32_t OLVpoz_do = 0;
  std::int32_t ID_T_Sig = 0;     // the signal; -1 for none
  std::int32_t LabSigNameX = 0;  // position of the signal-name label
  std::int32_t LabSigNameY = 0;
  std::uint8_t LabSigNameTip = 0;
  std::string Putanja;        // the path of the polyline; kHiddenLinePath for a hidden line
  std::string LabSigNamePoz;  // name-label position of every segment; kHiddenLineLabels hidden
  std::int16_t ID_T_Scr = 0;
  std::int32_t ConnBUS = 0;     // on a bus line, the connected signal it carries; else 0
  std::int32_t AuxCompact = 0;  // scratch of line compacting
  std::int16_t VEntry = 0;
};

struct LineSSRecord {
  std::int32_t ID_T_Line = 0;
  std::int16_t IDX_LabSigState = 0;  // state-label control on the canvas
  std::uint8_t LabSigTip = 0;        // 0 hexadecimal, 1 binary
  std::int32_t LabSigStateX = 0;
  std::int32_t LabSigStateY = 0;
  std::int16_t RbrLine = 0;  // number of the segment that carries the label
  std::int16_t VEntry = 0;
};

struct LabelGPRecord {
  std::int32_t ID_T_Scr = 0;
  double LabFontSize = 0;
  std::int16_t LabFontIUB = 0;  // font style digits: 1 bold, 2 underline, 3 italic
  std::int32_t LabGPLeft = 0;
  std::int32_t LabGPTop = 0;
  std::int16_t IDXlblGP = 0;  // label control on the canvas
  std::string Caption;
  std::int16_t VEntry = 0;
};

struct TriggRecord {
  std::int32_t ID_T_Sig = 0;
  std::int16_t EventID = 0;
  std::string PrevState;   // value at the previous test
  std::string EventValue;  // value of a value event
  std::int16_t VEntry = 0;
};

struct TriggClkRecord {
  std::int32_t ID_T_Clock = 0;
  std::int16_t VEntry = 0;
};

inline RecordTable<SignalRecord, 131072, std::int32_t> T_Signal;
inline RecordTable<LineRecord, 262144, std::int32_t> T_Line;
inline RecordTable<LineSSRecord, 32767, std::int32_t> T_LineSS;
inline RecordTable<LabelGPRecord, 32767, std::int32_t> T_LabelGP;
inline RecordTable<TriggRecord, 16, std::int32_t> T_Trigg;
inline RecordTable<TriggClkRecord, 32, std::int32_t> T_TriggClk;

KEL_TABLE_BOOKKEEPING(T_Signal);
KEL_TABLE_BOOKKEEPING(T_Line);
KEL_TABLE_BOOKKEEPING(T_LineSS);
KEL_TABLE_BOOKKEEPING(T_LabelGP);
KEL_TABLE_BOOKKEEPING(T_Trigg);
KEL_TABLE_BOOKKEEPING(T_TriggClk);

// The signal list of the graph, read and written as a CheckedArray (same bounds fault). Every
// writable access to it (an entry taken for writing, the list assigned whole) counts as a change,
// so that what is worked out from the list (the columns the ring's recording writes) is known to
// be current by one comparison of changes().
class SigGraphSignalList {
 public:
  SigGraphSignalList() = default;
  SigGraphSignalList(const SigGraphSignalList& other) : entries_(other.entries_) {}
  SigGraphSignalList& operator=(const SigGraphSignalList& other) {
    entries_ = other.entries_;
    ++changes_;
    return *this;
  }
  std::int32_t& operator[](std::int64_t i) {
    ++changes_;
    return entries_[i];
  }
  const std::int32_t& operator[](std::int64_t i) const { return entries_[i]; }
  const CheckedArray<std::int32_t, 25>& entries() const { return entries_; }
  operator const CheckedArray<std::int32_t, 25>&() const { return entries_; }
  // The number of writable accesses so far.
  std::uint64_t changes() const { return changes_; }

 private:
  CheckedArray<std::int32_t, 25> entries_{};
  std::uint64_t changes_ = 0;
};

// The signal-graph lists: entries 1..24 (signals) and 1..32 (clocks); the first _cur entries are
// used, the rest hold 0.
inline SigGraphSignalList T_SigGraph_SigIDX;
inline std::int16_t T_SigGraph_Sig_cur = 0;
inline CheckedArray<std::int16_t, 33> T_SigGraph_ClockIDX;
inline std::int16_t T_SigGraph_Clock_cur = 0;

// The columns of a ring row, read and written as a CheckedArray (same bounds fault, same
// generation bump) but with no member initialiser: all-zero cells are empty texts, so a row is
// trivially constructible and a block of rows is made by one zero-fill.
struct GraphCells {
  std::array<GraphCell, 25> items;
  GraphCell& operator[](std::int64_t i) { return checkedItem(items, i); }
  const GraphCell& operator[](std::int64_t i) const { return checkedItem(items, i); }
};
// One row of the signal-graph ring: column k holds the value of the k-th graph signal. Rows live
// only in the ring, which value-initialises them (every field 0, every cell the empty text).
struct SigGraphRow {
  std::int32_t Tclk;
  GraphCells SigValue;  // columns 1..24
  std::int16_t Used;    // set whenever the row is written; read by nothing
};
static_assert(std::is_trivially_default_constructible_v<SigGraphRow>);
static_assert(std::is_trivially_destructible_v<SigGraphRow>);
// The rows of the ring. Their storage is one zero-filled block, taken when a row is first reached
// for writing and given back by clearing; it is asked for zeroed (a block of that size is mapped
// fresh from the system, which hands it out zeroed, so nothing fills it), and the system backs
// only the pages whose rows are written. A row is counted as reached (with the rows of its
// block, see allocated) when it is reached for writing. Clearing frees the longer texts of the
// cells (when any cell holds one) and the storage.
class SigGraphRing {
 public:
  static constexpr std::int32_t kRows = 8001;
  // The rows counted as reached together.
  static constexpr std::int32_t kBlockRows =
      std::max<std::int32_t>(1, static_cast<std::int32_t>((64 * 1024) / sizeof(SigGraphRow)));
  static constexpr std::int32_t kBlocks = (kRows + kBlockRows - 1) / kBlockRows;

  SigGraphRing() = default;
  SigGraphRing(const SigGraphRing&) = delete;
  SigGraphRing& operator=(const SigGraphRing&) = delete;
  ~SigGraphRing() { clear(); }

  // Every writable access counts as a write to the design.
  SigGraphRow& operator[](std::int64_t i) {
    check(i);
    bumpDesignGeneration();
    if (rows_ == nullptr) take();
    const auto slot = static_cast<std::size_t>(i);
    reached_[slot / kBlockRows] = 1;
    if (i > highest_) highest_ = static_cast<std::int32_t>(i);
    return rows_.get()[slot];
  }
  const SigGraphRow& operator[](std::int64_t i) const {
    check(i);
    if (rows_ == nullptr) return blank();
    return rows_.get()[static_cast<std::size_t>(i)];
  }
  // Whether row i (or another of its block) has been reached for writing since the last clearing.
  bool allocated(std::int64_t i) const {
    check(i);
    return reached_[static_cast<std::size_t>(i) / kBlockRows] != 0;
  }
  // Whether row i has not been reached for writing since the last clearing (no row above it has
  // either): every field of it 0, every cell the empty text.
  bool untouched(std::int64_t i) const {
    check(i);
    return i > highest_;
  }
  // Calls f(index, row) for every row of a reached block, in index order (each of them counted
  // as reached for writing).
  template <class F>
  void forEachAllocated(F&& f) {
    bumpDesignGeneration();
    for (std::int32_t b = 0; b < kBlocks; ++b) {
      if (reached_[static_cast<std::size_t>(b)] == 0) continue;
      const std::int32_t first = b * kBlockRows;
      const std::int32_t last = std::min(kRows, first + kBlockRows);
      highest_ = std::max(highest_, last - 1);
      for (std::int32_t i = first; i < last; ++i) f(i, rows_.get()[static_cast<std::size_t>(i)]);
    }
  }
  void clear() {
    if (GraphCell::longTexts() > 0) {
      forEachAllocated([](std::int32_t, SigGraphRow& row) {
        for (GraphCell& cell : row.SigValue.items) cell.release();
      });
    }
    bumpDesignGeneration();
    rows_.reset();
    reached_ = {};
    highest_ = -1;
  }

 private:
  struct FreeRows {
    void operator()(SigGraphRow* rows) const { std::free(rows); }
  };
  static void check(std::int64_t i) {
    if (i < 0 || i >= kRows) throw subscriptOutOfRange();
  }
  static const SigGraphRow& blank() {
    static const SigGraphRow row{};
    return row;
  }
  void take() {
    void* block = std::calloc(static_cast<std::size_t>(kRows), sizeof(SigGraphRow));
    if (block == nullptr) throw std::bad_alloc();
    rows_.reset(static_cast<SigGraphRow*>(block));
  }
  std::unique_ptr<SigGraphRow[], FreeRows> rows_;
  std::array<std::uint8_t, static_cast<std::size_t>(kBlocks)> reached_{};
  std::int32_t highest_ = -1;
};
// The ring of the last 8000 simulated clocks (rows 1..8000), written by the clock tick.
inline SigGraphRing Ts_SigGraph;
inline std::int32_t Ts_SigGraph_Pos = 0;      // row last written; 0 when empty
inline std::int16_t Ts_SigGraph_Wrapped = 0;  // -1 once the ring has wrapped around

// Inserts.

// Driving object, when not -1 -> 10002; driving connector, when not -1 -> 10003 (a connector
// number of the driving object's type). PortTip outside 0..255 ends the program.
bool T_Signal_Insert(const std::string& SNaziv, const std::string& Naziv,
                     const std::string& OrigSNaziv, std::int16_t Bitova, const std::string& Stanje,
                     std::int32_t ID_T_Obj_od, std::int16_t ID_T_Conn_od, std::int16_t Grupa,
                     std::int16_t Nivo, std::int32_t TipSignala, std::int32_t PortTip,
                     const std::string& PortNaziv, std::int32_t locCloneSig, std::uint8_t ClnLOd,
                     std::uint8_t ClnLDo, const std::string& PartCloneIDs_T_Sig,
                     const std::string& PartCloneLines, const std::string& ImplicitClone,
                     std::int32_t NPMConnSpotID, std::int32_t LinkLineIDX, std::uint8_t SigNotSign,
                     std::int16_t USimul, const std::string& InterClock);
// Signal, when not -1 -> 10001. The screen is not tested.
bool T_Line_Insert(const std::string& Tip_od, const std::string& Tip_do, std::int32_t OLV_od,
                   std::int32_t OLV_do, std::int32_t OLVpoz_od, std::int32_t OLVpoz_do,
                   std::int32_t ID_T_Sig, std::int32_t LabSigNameX, std::int32_t LabSigNameY,
                   std::uint8_t LabSigNameTip, const std::string& Putanja,
                   const std::string& LabSigNamePoz, std::int16_t ID_T_Scr, std::int32_t ConnBUS);
// Line -> 10001.
bool T_LineSS_Insert(std::int32_t ID_T_Line, std::int16_t IDX_LabSigState, std::uint8_t LabSigTip,
                     std::int32_t LabSigStateX, std::int32_t LabSigStateY, std::int16_t RbrLine);
// Screen -> 10001.
bool T_LabelGP_Insert(std::int32_t ID_T_Scr, double LabFontSize, std::int16_t LabFontIUB,
                      std::int32_t LabGPLeft, std::int32_t LabGPTop, std::int16_t IDXlblGP,
                      const std::string& Caption);
// Signal -> 10001.
bool T_Trigg_Insert(std::int32_t ID_T_Sig, std::int16_t EventID, const std::string& PrevState,
                    const std::string& EventValue);
// Clock -> 10001.
bool T_TriggClk_Insert(std::int32_t ID_T_Clock);

// Deletes. The signal delete also removes the signal's triggers and graph entries (even when the
// signal was already free).
bool T_Signal_Delete(std::int32_t signal);
bool T_Line_Delete(std::int32_t line);
bool T_LineSS_Delete(std::int32_t label);
bool T_LabelGP_Delete(std::int32_t label);
bool T_Trigg_Delete(std::int32_t trigger);
bool T_TriggClk_Delete(std::int32_t row);

// Signal-graph list operations (they leave globSQLxErrCode alone).

// Moves the entries and ring columns after position k down by one (k to 23 take k+1 to 24).
void T_SigGraph_SignalShift(std::int16_t k);
// "Clear" empties the list; "Signal" removes every entry of signal n; "RbSloga" removes the entry
// at position n (with -1 only closes gaps left by entries of 0).
void T_SigGraph_Signal_SpecDelete(const std::string& mode, std::int32_t n);
// The same for the clock list with "Clear", "Clock" and "RbSloga".
void T_SigGraph_Clock_SpecDelete(const std::string& mode, std::int32_t n);

// Restores the signal tables, the graph lists and the ring to the start state (tests); the
// tables' storage is freed or, for a forked child, abandoned.
void resetSignalTables();
void resetSignalTables(TableStorage storage);

}  // namespace kel
