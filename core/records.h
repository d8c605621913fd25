// The record store's common machinery: the table type that every design, library and work table
// is made of, the shared result code of the insert and delete primitives, and the two room checks
// that operations ask before they add records. The tables themselves are declared by group in
// core/tables_design.h, core/tables_signals.h, core/tables_library.h and core/tables_work.h.
//
// A table holds records 1 to its capacity (record 0 exists as a harmless spare, never handed out).
// Storage is reserved lazily in chunks: a record that has never been touched reads as a default,
// free record, so a program that has not used a table's capacity does not pay for it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/design_generation.h"
#include "core/errors.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Shared result values of the primitives.

// The result code of the last insert, delete or clear (see the kSql* codes).
inline std::int16_t globSQLxErrCode = 0;
// The record that blocked the last operation; only the clock delete sets it.
inline std::int32_t globSQLxErrIDX = 0;
// Percentage of every table that the room checks hold back; set at start-up.
inline std::int16_t globRoomReservePercent = 5;

inline constexpr std::int16_t kSqlOk = 0;
inline constexpr std::int16_t kSqlRef1Free = 10001;  // first tested reference not in use
inline constexpr std::int16_t kSqlRef2Free = 10002;  // second tested reference not in use
inline constexpr std::int16_t kSqlRef3Free = 10003;  // third tested reference not in use
inline constexpr std::int16_t kSqlTableFull = 20001;
inline constexpr std::int16_t kSqlAllInUse = 5001;  // every memory or sub-module port record live

// Raised when code reads or writes an element outside an array's bounds; the number and text are
// the ones the error reporter shows for such a fault.
inline Failure subscriptOutOfRange() { return Failure(9, "Kelvatra", "Subscript out of range"); }

// Hands an index outside a table (given to a primitive) to the error reporter, with the
// primitive's name and step "[1]", mode "END".
void reportBadIndex(const std::string& procedure);

// How a table gives up its storage when it goes back to the start state. Abandon is for a forked
// process that ends without returning memory: the storage it shares with its parent is left as it
// is, since freeing it would write the allocator's bookkeeping into the shared pages and hand
// those pages out again, each first write then copying a whole page.
enum class TableStorage { Free, Abandon };

// ---------------------------------------------------------------------------------------------
// LazyArray: N elements indexed 0..N-1, storage taken in chunks when an element is first written
// (or reached through the non-const operator[]). Untouched elements read as T{}. Every writable
// access and every clearing moves the design generation on, unless CountsWrites is false: the
// tables that only project the shown screen or hold editing state, which nothing derived from
// the design reads, leave the counter alone so that a selection or a repaint does not make the
// simulation build its tables again.

template <class T, std::int32_t N, bool CountsWrites = true>
class LazyArray {
 public:
  static constexpr std::int32_t kSize = N;
  static constexpr std::int32_t kChunkLen =
      std::max<std::int32_t>(1, static_cast<std::int32_t>((64 * 1024) / sizeof(T)));
  static constexpr std::int32_t kChunks = (N + kChunkLen - 1) / kChunkLen;

  T& operator[](std::int64_t i) {
    check(i);
    if constexpr (CountsWrites) bumpDesignGeneration();
    auto& chunk = chunks_[static_cast<std::size_t>(i / kChunkLen)];
    if (!chunk) chunk = std::make_unique<T[]>(kChunkLen);
    return chunk[static_cast<std::size_t>(i % kChunkLen)];
  }
  const T& operator[](std::int64_t i) const {
    check(i);
    const auto& chunk = chunks_[static_cast<std::size_t>(i / kChunkLen)];
    if (!chunk) return blank();
    return chunk[static_cast<std::size_t>(i % kChunkLen)];
  }
  // Elements i..i+count-1 as one plain run when they all lie in the bounds and in one chunk that
  // has storage; nullptr otherwise (the caller then reads them one by one through operator[]).
  // For hot loops that read several neighbouring elements.
  const T* run(std::int64_t i, std::int64_t count) const {
    if (i < 0 || count < 1 || i + count > N) return nullptr;
    const std::int64_t c = i / kChunkLen;
    if ((i + count - 1) / kChunkLen != c) return nullptr;
    const auto& chunk = chunks_[static_cast<std::size_t>(c)];
    if (!chunk) return nullptr;
    return chunk.get() + (i % kChunkLen);
  }
  // Whether element i has storage of its own (elements without it hold T{}).
  bool allocated(std::int64_t i) const {
    check(i);
    return chunks_[static_cast<std::size_t>(i / kChunkLen)] != nullptr;
  }
  // Calls f(index, element) for every element that has storage, in index order.
  template <class F>
  void forEachAllocated(F&& f) {
    if constexpr (CountsWrites) bumpDesignGeneration();
    for (std::int32_t c = 0; c < kChunks; ++c) {
      if (!chunks_[static_cast<std::size_t>(c)]) continue;
      const std::int32_t first = c * kChunkLen;
      const std::int32_t last = std::min(N, first + kChunkLen);
      for (std::int32_t i = first; i < last; ++i)
        f(i, chunks_[static_cast<std::size_t>(c)][i - first]);
    }
  }
  // Back to the start state: every element T{}, no storage held.
  void clear(TableStorage storage = TableStorage::Free) {
    if constexpr (CountsWrites) bumpDesignGeneration();
    for (auto& chunk : chunks_) {
      if (storage == TableStorage::Abandon) {
        static_cast<void>(chunk.release());
      } else {
        chunk.reset();
      }
    }
  }

 private:
  static void check(std::int64_t i) {
    if (i < 0 || i >= N) throw subscriptOutOfRange();
  }
  static const T& blank() {
    static const T value{};
    return value;
  }
  std::array<std::unique_ptr<T[]>, static_cast<std::size_t>(kChunks)> chunks_{};
};

// Item i of a std::array with the bounds fault; the writable form counts as a write to the design.
template <class T, std::size_t N>
T& checkedItem(std::array<T, N>& items, std::int64_t i) {
  if (i < 0 || i >= static_cast<std::int64_t>(N)) throw subscriptOutOfRange();
  bumpDesignGeneration();
  return items[static_cast<std::size_t>(i)];
}
template <class T, std::size_t N>
const T& checkedItem(const std::array<T, N>& items, std::int64_t i) {
  if (i < 0 || i >= static_cast<std::int64_t>(N)) throw subscriptOutOfRange();
  return items[static_cast<std::size_t>(i)];
}

// CheckedArray: a small eager array of N elements indexed 0..N-1 with the same bounds fault.
template <class T, std::int32_t N>
struct CheckedArray {
  std::array<T, static_cast<std::size_t>(N)> items{};
  T& operator[](std::int64_t i) { return checkedItem(items, i); }
  const T& operator[](std::int64_t i) const { return checkedItem(items, i); }
};

// ---------------------------------------------------------------------------------------------
// RecordTable: a fixed-capacity table of records 1..Cap with its bookkeeping.
//   cur      the highest index handed out since the table was last emptied or compacted
//   FreeIDX  the stack of freed indexes (positions 1..FreeCnt), top = FreeIDX[FreeCnt]
//   FreeCnt  the number of indexes on the free stack
//   LastIDX  the index written by the last successful insert; -1 from the start of an insert
//            until it succeeds (only when KeepsLast)
// Rec must end with an int16_t field `VEntry` (-1 in use, 0 free). CountsWrites as for LazyArray.

template <class Rec, std::int32_t Cap, class CountT, class FreeCntT = CountT, class LastT = CountT,
          class FreeEntryT = CountT, bool KeepsLast = true, bool CountsWrites = true>
class RecordTable {
 public:
  using Record = Rec;
  static constexpr std::int32_t kCapacity = Cap;
  static constexpr bool kKeepsLast = KeepsLast;

  CountT cur = 0;
  FreeCntT FreeCnt = 0;
  LastT LastIDX = 0;
  LazyArray<FreeEntryT, Cap + 1, CountsWrites> FreeIDX;

  Rec& operator[](std::int64_t i) { return rows_[i]; }
  const Rec& operator[](std::int64_t i) const { return rows_[i]; }

  static constexpr std::int32_t capacity() { return Cap; }
  static bool inRange(std::int64_t i) { return i >= 1 && i <= Cap; }
  // Live records: the count minus the free count.
  std::int32_t live() const {
    return static_cast<std::int32_t>(cur) - static_cast<std::int32_t>(FreeCnt);
  }
  // Whether record i lies in 1..Cap and is in use; never takes storage.
  bool isLive(std::int64_t i) const { return inRange(i) && rows_[i].VEntry != 0; }
  // Whether record i has storage of its own.
  bool allocated(std::int64_t i) const { return rows_.allocated(i); }
  // Records i..i+count-1 as one plain run when they lie in 1..Cap and share storage; nullptr
  // otherwise (read them through operator[] then).
  const Rec* run(std::int64_t i, std::int64_t count) const {
    return i >= 1 ? rows_.run(i, count) : nullptr;
  }

  // Back to the start state: empty, every record free with zero fields, no storage held.
  void reset(TableStorage storage = TableStorage::Free) {
    cur = 0;
    FreeCnt = 0;
    LastIDX = 0;
    FreeIDX.clear(storage);
    rows_.clear(storage);
  }

  // --- The steps of the insert and delete contract, used by the primitives. ---

  // Insert step 1: code 0 and, for a table that keeps one, the last index -1.
  void beginInsert() {
    globSQLxErrCode = kSqlOk;
    if constexpr (KeepsLast) LastIDX = -1;
  }
  // Insert step 3: the index on top of the free stack, else count + 1; 0 with code 20001 when
  // the table is full.
  std::int32_t takeIndex() {
    if (FreeCnt > 0) {
      const std::int32_t idx = FreeIDX[FreeCnt];
      FreeCnt = static_cast<FreeCntT>(FreeCnt - 1);
      return idx;
    }
    if (cur < Cap) {
      cur = static_cast<CountT>(cur + 1);
      return cur;
    }
    globSQLxErrCode = kSqlTableFull;
    return 0;
  }
  // Insert step 4, after the fields: mark the record in use and remember it.
  void commit(std::int32_t idx) {
    rows_[idx].VEntry = -1;
    if constexpr (KeepsLast) LastIDX = static_cast<LastT>(idx);
  }
  // Delete step 2: every record is already on the free stack.
  bool stackFull() const { return FreeCnt >= Cap; }
  // Delete step 3: when record i is in use, mark it free and push it; true when it was in use.
  bool release(std::int32_t i) {
    if (rows_[i].VEntry == 0) return false;
    rows_[i].VEntry = 0;
    FreeCnt = static_cast<FreeCntT>(FreeCnt + 1);
    FreeIDX[FreeCnt] = static_cast<FreeEntryT>(i);
    return true;
  }

  // Calls f(index, record) for every record with storage, in index order (includes record 0).
  template <class F>
  void forEachAllocated(F&& f) {
    rows_.forEachAllocated(std::forward<F>(f));
  }

 private:
  LazyArray<Rec, Cap + 1, CountsWrites> rows_;
};

// Declares the bookkeeping names of a table after it: name_cur, name_FreeIDX, name_FreeCnt and
// name_LastIDX, each a reference to the table's own member.
#define KEL_TABLE_BOOKKEEPING(name)           \
  inline auto& name##_cur = name.cur;         \
  inline auto& name##_FreeIDX = name.FreeIDX; \
  inline auto& name##_FreeCnt = name.FreeCnt; \
  inline auto& name##_LastIDX = name.LastIDX

// The same for a table without a last index.
#define KEL_TABLE_BOOKKEEPING_NO_LAST(name)   \
  inline auto& name##_cur = name.cur;         \
  inline auto& name##_FreeIDX = name.FreeIDX; \
  inline auto& name##_FreeCnt = name.FreeCnt

// ---------------------------------------------------------------------------------------------
// Helpers shared by the primitives.

// A reference test of an insert: the record must lie in the table (else the error reporter ends
// the program) and be in use.
template <class Table>
bool refIsLive(const Table& table, std::int64_t idx, const std::string& procedure) {
  if (!Table::inRange(idx)) {
    reportBadIndex(procedure);
    return false;
  }
  return table[idx].VEntry != 0;
}

// Refuses an insert with a reference code: sets it and answers false.
inline bool refuse(std::int16_t code) {
  globSQLxErrCode = code;
  return false;
}

// The common delete of a table without extra work: code 0; false when every record is already
// free; frees record i when it is in use; true. An index outside the table ends the program.
template <class Table>
bool deleteRecord(Table& table, std::int64_t i, const std::string& procedure) {
  globSQLxErrCode = kSqlOk;
  if (!Table::inRange(i)) {
    reportBadIndex(procedure);
    return false;
  }
  if (table.stackFull()) return false;
  table.release(static_cast<std::int32_t>(i));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Room checks and the start state.

// Room for new records in the design tables: the new numbers plus the live records may not
// exceed 8 system clocks, 32 clocks, 65 memories nor (100 - reserve) % of any other table.
// Gives one message ("Message=440:") when any table is short.
bool fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(std::int32_t sysClocks, std::int32_t clocks,
                                                 std::int32_t modules, std::int32_t screens,
                                                 std::int32_t objects, std::int32_t memories,
                                                 std::int32_t subModulePorts,
                                                 std::int32_t placements, std::int32_t signals,
                                                 std::int32_t links, std::int32_t lines,
                                                 std::int32_t stateLabels, std::int32_t freeLabels);

// Room in the library tables and the screen work tables (the fifth and ninth numbers are not
// looked at, nor a table asked for 0). Gives one message ("Message=450:") when any table is short.
bool fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(
    std::int32_t typeObjs, std::int32_t typeFuns, std::int32_t functions, std::int32_t funDetails,
    std::int32_t unused5, std::int32_t images, std::int32_t connexions, std::int32_t lineSegments,
    std::int32_t unused9, std::int32_t ssPoints, std::int32_t oncs);

// The one rule of every gesture that adds to the shown screen: room for `pictures` object
// pictures, `segments` line segments and `dots` junction dots within (100 - reserve) % of what
// one screen can show (3891 pictures, 15564 segments, 31128 dots). A screen read from a file may
// lie between that mark and what one screen can show; it is drawn and can be edited, but nothing
// is added to it. Gives the message of the check above when short.
bool fn_ScreenRoom(std::int32_t pictures, std::int32_t segments, std::int32_t dots);

// Room for `rows` new port rows of the shown sub-modules (Tp_SpSMC): each takes a row and a
// connector control, and both run to 16384 for the shown screen, all of which may be used. Gives
// the message of the work tables ("Message=450:") when they are short.
bool fn_TpSpSMC_DaLiImaProstoraZaDodavanjeNovihSlogova(std::int32_t rows);

// Restores every table of the record store and the shared result values to the start state
// (tests call it to start clean).
void resetRecordTables();

}  // namespace kel
