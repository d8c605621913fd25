// The four compactions of the free-label table and the shown screen's work tables. Each packs its
// table through compactTable and renumbers nothing: every row carries its own control index.
#include "core/compaction.h"

#include <string>

#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"

namespace kel {

namespace {

// Runs one compaction under its own failure handler: step "[1]" (during `first`), then the
// table's start and end texts around the packing.
template <class First, class Pack>
void runCompaction(const char* procedure, const char* table, First&& first, Pack&& pack) {
  std::string step = "[1]";
  guarded(procedure, step, [&] {
    first();
    step = std::string(table) + "(start)";
    pack();
    step = std::string(table) + "(end)";
  });
}

}  // namespace

void Defragmentation_T_LabelGP() {
  runCompaction(
      "Defragmentation_T_LabelGP", "T_LabelGP", [] {}, [] { compactTable(T_LabelGP); });
}

void compactShownSegments(const std::function<void()>& writeBack) {
  runCompaction(
      "Defragmentation_Tp_LineScr", "Tp_LineScr",
      [&] {
        if (writeBack) writeBack();
      },
      [] { compactTable(Tp_LineScr); });
}

void Defragmentation_Tp_ONC() {
  runCompaction(
      "Defragmentation_Tp_ONC", "Tp_ONC", [] {}, [] { compactTable(Tp_ONC); });
}

void Defragmentation_Tp_SpSMC() {
  runCompaction(
      "Defragmentation_Tp_SpSMC", "Tp_SpSMC", [] {}, [] { compactTable(Tp_SpSMC); });
}

}  // namespace kel
