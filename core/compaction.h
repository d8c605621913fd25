// Compaction of one record table into 1..n, shared by Defragmentation (core/defragmentation.h),
// and the four procedures that pack the free-label table and the shown screen's work tables
// (segments, inversion circles, sub-module port rows) without renumbering any reference. The
// delete commands, the screen drawing and Data Structure Defragmentation call them.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kel {

// Packs the live rows of `table` (VEntry not 0) into 1..k in their old order. Rows k+1 to the
// old count become free (VEntry 0) and keep their other fields, so that a later insert reusing
// them overwrites only what it writes; the count becomes k and the free stack is emptied; the
// last-inserted index stays. When `oldToNew` is given it receives the old-to-new map: entries
// 0..old count, the new index of each live row, 0 for a freed row. Returns k.
template <class Table>
std::int32_t compactTable(Table& table, std::vector<std::int32_t>* oldToNew = nullptr) {
  const auto& rows = std::as_const(table);
  const std::int32_t count = static_cast<std::int32_t>(table.cur);
  std::int32_t liveRows = 0;
  for (std::int32_t i = 1; i <= count; ++i)
    if (rows[i].VEntry != 0) ++liveRows;
  if (oldToNew != nullptr) oldToNew->assign(static_cast<std::size_t>(count) + 1, 0);
  std::int32_t k = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    if (rows[i].VEntry == 0) continue;
    ++k;
    if (oldToNew != nullptr) (*oldToNew)[static_cast<std::size_t>(i)] = k;
    if (k == i) continue;
    // A row that a later live row will fill can give its fields away; a row of the freed tail
    // keeps a copy of them.
    if (i <= liveRows) {
      table[k] = std::move(table[i]);
    } else {
      table[k] = table[i];
    }
  }
  for (std::int32_t i = k + 1; i <= count; ++i)
    if (rows[i].VEntry != 0) table[i].VEntry = 0;
  table.cur = static_cast<decltype(table.cur)>(k);
  table.FreeCnt = 0;
  return k;
}

// Packs the free labels of all screens (T_LabelGP); each row keeps its label control index.
void Defragmentation_T_LabelGP();
// Runs `writeBack` (the shown screen's line geometry into the line records), then packs the
// segment rows of the current set (Tp_LineScr); each row keeps its control index. The design
// rules' Defragmentation_Tp_LineScr (design/defragment.h) passes the write-back.
void compactShownSegments(const std::function<void()>& writeBack);
// Packs the inversion circles of the shown screen (Tp_ONC).
void Defragmentation_Tp_ONC();
// Packs the port rows of the shown port sub-modules (Tp_SpSMC).
void Defragmentation_Tp_SpSMC();

}  // namespace kel
