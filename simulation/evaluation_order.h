// The evaluation order of the simulator: ordering of the lists that the preparation fills
// (objects to evaluate, signals to propagate, clones and part-clones) and the index structures
// built over them: the pointer tables from a signal to its clone rows, the object level table
// Ts_NTV and the signal level table Ts_NSP. The preparation (simulation/preparation.h) calls the
// orderings; the clock tick and the propagation walk the tables until the next preparation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/textlines.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Pointer tables, indexed by signal (1..131072); a signal without rows holds 0 and 0.

struct ClonePtrEntry {
  std::int32_t Od = 0;  // first row of the list that belongs to the signal
  std::int32_t Do = 0;  // last such row
};
struct PartClonePtrEntry {
  std::int32_t Od = 0;
  std::int32_t Do = 0;
  std::int16_t Done = 0;  // 1 once the level spreading has levelled the part-clone
};

// Rows of Ts_CloneSignal whose master is the signal.
inline LazyArray<ClonePtrEntry, 131073> Ts_CloneSignalPtr;
// Rows of Ts_PartCloneSignal whose part-clone is the signal, with the done mark.
inline LazyArray<PartClonePtrEntry, 131073> Ts_PartCloneSignalPtr;
// Rows of Ts_PartCloneSigID whose source is the signal.
inline LazyArray<ClonePtrEntry, 131073> Ts_PartCloneSigIDPtr;

// ---------------------------------------------------------------------------------------------
// Object level table: one entry per pair of level and clock period of Ts_ModuleObject, in
// increasing level and, within a level, increasing period.

struct NtvEntry {
  std::int16_t Nivo = 0;
  std::int16_t Clock = 0;  // the clock period of the entry
  std::int32_t Od = 0;     // first and last Ts_ModuleObject row of the entry
  std::int32_t Do = 0;
  std::int32_t DoIC = 0;    // last row of the leading inter-clock block; 0 none (always at level 0)
  std::int16_t Active = 0;  // set by the clock tick for the current time
  std::int32_t RupaOd = 0;  // the levels missing before this entry; 0 and 0 when none
  std::int32_t RupaDo = 0;
  std::int16_t VEntry = 0;
};
inline LazyArray<NtvEntry, 32768> Ts_NTV;  // entries 1..Ts_NTV_cur
inline std::int32_t Ts_NTV_cur = 0;
// The first entry of level 0 and the first of a level above 0; -1 when there is none.
inline std::int16_t Ts_NTV_FirstNivo0 = -1;
inline std::int16_t Ts_NTV_FirstNivoPlus = -1;

// ---------------------------------------------------------------------------------------------
// Signal level table: one entry per level of Ts_NivoSignal, in increasing level.

struct NspEntry {
  std::int16_t Nivo = 0;
  std::int32_t Pod = 0;  // first and last Ts_NivoSignal row of the level
  std::int32_t Pdo = 0;
  std::int32_t PdoIC = 0;  // last row of the leading inter-clock block; 0 none (always at level 0)
  // -1 when a live BUS of this level is the master of a clone or a source of a part-clone: the
  // propagation then refreshes the level again after the buses next to it change.
  std::int16_t BUSClonePClone = 0;
};
inline LazyArray<NspEntry, 32768> Ts_NSP;  // entries 1..Ts_NSP_cur
inline std::int32_t Ts_NSP_cur = 0;

// ---------------------------------------------------------------------------------------------
// Orderings (rows with equal keys keep no particular order).

// Orders Ts_CloneSignal by master and builds Ts_CloneSignalPtr.
void Simulacija_priprema_Sort_Ts_CloneSignal_poID_T_Signal_plus_Pointers();
// Orders Ts_PartCloneSignal by part-clone and Ts_PartCloneSigID by source, and builds their
// pointer tables (the done marks start at 0).
void Simulacija_priprema_Sort_Ts_PartCloneSignal_poPartCloneSigID_plus_Pointers();
// Empties Ts_NTV (both markers -1) and Ts_NSP, whose rows index the object and signal lists: the
// preparation empties them with those lists, so that one that gives up before ordering them
// leaves no entry over rows that are gone.
void clearLevelTables();
// Orders Ts_ModuleObject by level and period (inter-clock rows first within an entry above
// level 0) and builds Ts_NTV with its two markers. An empty list gives message 905.
void Simulacija_priprema_Sort_Ts_ModuleObject_NivoTaktValue();
// Orders Ts_NivoSignal by level (inter-clock signals first above level 0, masters before their
// clones), builds Ts_NSP and sets its bus clone marks.
void Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock();
// Sets BUSClonePClone of the Ts_NSP entries from the live BUS signals and their clones.
void Simulacija_priprema_BUSClonePClone();
// Swaps Nivo, ID_T_Sig, InterClock and CloneDepth of two Ts_NivoSignal rows (VEntry stays).
void Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock_ZamenaVrednosti(std::int32_t rowA,
                                                                           std::int32_t rowB);

// Reading the comma lists of part-clones (shared with the preparation).

// (The blanks at either end go with trimBlanks of core/textlines.h.)
// The number at the start of a list element: leading blanks, an optional sign and decimal
// digits; 0 when the element starts with none.
std::int64_t numericValue(const std::string& element);
// The elements of a comma-separated list; an empty text gives one empty element.
std::vector<std::string> splitAtCommas(const std::string& text);

// Restores the tables of this file to the start state (tests and New Project).
void resetEvaluationOrder();

}  // namespace kel
