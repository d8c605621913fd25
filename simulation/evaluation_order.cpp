// Orderings of the simulation lists and the index structures over them (see evaluation_order.h).
// The lists are copied out, ordered with a stable sort on the keys the tick relies on and
// written back; equal keys keep the order in which the preparation added the rows.
#include "simulation/evaluation_order.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"

namespace kel {

namespace {

const std::string kNoObjectsEnglish = "Thera are no any object for simulation.";
const std::string kNoObjectsSerbian = "Nema objekata za simulaciju.";

// Builds a pointer table from a list ordered by `key`: the first and last row of every key.
template <class Ptr, class Rows, class Key>
void buildPointers(Ptr& pointers, const Rows& rows, std::int32_t count, Key key) {
  // The start value lies outside the signal indexes 1..131072, so row 1 opens a run and sets its
  // Od. The rows must already be in key order: keys 5, 5, 9 give signal 5 the rows 1..2 and signal
  // 9 the rows 3..3. If 5 came back later, its Od would be overwritten and the earlier rows lost
  // to the lookup.
  std::int32_t previous = -9999;
  for (std::int32_t row = 1; row <= count; ++row) {
    const std::int32_t signal = key(rows[row]);
    if (signal != previous) pointers[signal].Od = row;
    // Rewritten on every row of a run, so the last write leaves the end of the run and no closing
    // step is needed after the loop.
    pointers[signal].Do = row;
    previous = signal;
  }
}

// Orders rows 1..count of a lazily stored list by `key` (stable).
template <class Rows, class Key>
void sortRows(Rows& rows, std::int32_t count, Key key) {
  using Row = std::decay_t<decltype(rows[1])>;
  // List rows count from 1 and the vector from 0, hence row - 1 on the way back. The rows are
  // moved out, so the list holds usable contents again only after the write-back loop has
  // finished.
  std::vector<Row> copy;
  copy.reserve(static_cast<std::size_t>(count));
  for (std::int32_t row = 1; row <= count; ++row) copy.push_back(std::move(rows[row]));
  std::stable_sort(copy.begin(), copy.end(),
                   [&](const Row& a, const Row& b) { return key(a) < key(b); });
  for (std::int32_t row = 1; row <= count; ++row) rows[row] = std::move(copy[row - 1]);
}

// Orders rows first..last of Ts_NivoSignal by CloneDepth; a row only changes place with rows of
// the same InterClock text, so each text keeps the positions it held.
void sortByCloneDepth(std::int32_t first, std::int32_t last) {
  // Covers an empty range as well as a single row: the caller passes PdoIC + 1 as the first row,
  // which lies past Pdo when the whole level is inter-clock.
  if (last <= first) return;
  std::vector<std::string> texts;
  for (std::int32_t row = first; row <= last; ++row) {
    const std::string& text = Ts_NivoSignal[row].InterClock;
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  }
  // One pass per distinct text. With texts "1", "0", "1", "0" and depths 2, 1, 0, 0 in rows 4..7,
  // text "1" owns rows 4 and 6 and swaps them, then text "0" does the same with rows 5 and 7. Each
  // pass puts its moved rows back before the next one compares InterClock again.
  for (const std::string& text : texts) {
    std::vector<std::int32_t> positions;
    std::vector<NivoSignalRecord> rows;
    for (std::int32_t row = first; row <= last; ++row) {
      if (Ts_NivoSignal[row].InterClock != text) continue;
      positions.push_back(row);
      rows.push_back(std::move(Ts_NivoSignal[row]));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NivoSignalRecord& a, const NivoSignalRecord& b) {
                       return a.CloneDepth < b.CloneDepth;
                     });
    for (std::size_t k = 0; k < positions.size(); ++k)
      Ts_NivoSignal[positions[k]] = std::move(rows[k]);
  }
}

}  // namespace

void Simulacija_priprema_Sort_Ts_CloneSignal_poID_T_Signal_plus_Pointers() {
  std::string step = "1";
  guarded("Simulacija_priprema_Sort_Ts_CloneSignal_poID_T_Signal_plus_Pointers", step, [&] {
    // Cleared ahead of the count test, so that an empty list leaves no pointers from an earlier
    // preparation.
    Ts_CloneSignalPtr.clear();
    if (Ts_CloneSignal_cur <= 0) return;
    step = "2";
    sortRows(Ts_CloneSignal, Ts_CloneSignal_cur,
             [](const CloneSignalRow& r) { return r.locCloneSig; });
    step = "3";
    buildPointers(Ts_CloneSignalPtr, std::as_const(Ts_CloneSignal), Ts_CloneSignal_cur,
                  [](const CloneSignalRow& r) { return r.locCloneSig; });
  });
}

void Simulacija_priprema_Sort_Ts_PartCloneSignal_poPartCloneSigID_plus_Pointers() {
  std::string step = "1";
  guarded("Simulacija_priprema_Sort_Ts_PartCloneSignal_poPartCloneSigID_plus_Pointers", step, [&] {
    Ts_PartCloneSignalPtr.clear();
    Ts_PartCloneSigIDPtr.clear();
    if (Ts_PartCloneSignal_cur <= 0) return;
    step = "2";
    sortRows(Ts_PartCloneSignal, Ts_PartCloneSignal_cur,
             [](const PartCloneSignalRow& r) { return r.PartCloneSigID; });
    // Only Od and Do are written here; Done keeps the 0 that the clearing above gave it.
    buildPointers(Ts_PartCloneSignalPtr, std::as_const(Ts_PartCloneSignal), Ts_PartCloneSignal_cur,
                  [](const PartCloneSignalRow& r) { return r.PartCloneSigID; });
    // Part-clones without any source rows leave Ts_PartCloneSigIDPtr empty, as cleared above.
    if (Ts_PartCloneSigID_cur <= 0) return;
    step = "3";
    sortRows(Ts_PartCloneSigID, Ts_PartCloneSigID_cur,
             [](const PartCloneSigIDRow& r) { return r.SourceSigID; });
    buildPointers(Ts_PartCloneSigIDPtr, std::as_const(Ts_PartCloneSigID), Ts_PartCloneSigID_cur,
                  [](const PartCloneSigIDRow& r) { return r.SourceSigID; });
  });
}

// Only the counts and markers are reset and the stored entries remain, so readers must stay within
// 1..cur. The orderings overwrite an entry with a fresh one when they open it, which keeps old
// values from showing through.
void clearLevelTables() {
  Ts_NTV_cur = 0;
  Ts_NTV_FirstNivo0 = -1;
  Ts_NTV_FirstNivoPlus = -1;
  Ts_NSP_cur = 0;
}

void Simulacija_priprema_Sort_Ts_ModuleObject_NivoTaktValue() {
  std::string step = "1";
  guarded("Simulacija_priprema_Sort_Ts_ModuleObject_NivoTaktValue", step, [&] {
    Ts_NTV_cur = 0;
    Ts_NTV_FirstNivo0 = -1;
    Ts_NTV_FirstNivoPlus = -1;
    const std::int32_t count = Ts_ModuleObject_cur;
    if (count <= 0) {
      step = "2";
      GMsgBoxText(kNoObjectsEnglish, kNoObjectsSerbian, kMsgInformation, "Simul", -1,
                  std::string("Message=905:") + "0.1");
      return;
    }
    // Level, then period; above level 0 the inter-clock rows lead their entry.
    step = "3";
    // Copied rather than moved, because the loop that builds the entries reads these rows again
    // after they have been written back.
    std::vector<ModuleObjectRecord> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::int32_t row = 1; row <= count; ++row) rows.push_back(Ts_ModuleObject[row]);
    // At level 0 every row ranks 1, so rows of equal period there keep the order in which they
    // were added.
    auto interClockRank = [](const ModuleObjectRecord& r) {
      return (r.Nivo > 0 && r.InterClock == -1) ? 0 : 1;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const ModuleObjectRecord& a, const ModuleObjectRecord& b) {
                       if (a.Nivo != b.Nivo) return a.Nivo < b.Nivo;
                       if (a.Clock != b.Clock) return a.Clock < b.Clock;
                       return interClockRank(a) < interClockRank(b);
                     });
    for (std::int32_t row = 1; row <= count; ++row) Ts_ModuleObject[row] = rows[row - 1];

    for (std::int32_t row = 1; row <= count; ++row) {
      const ModuleObjectRecord& r = rows[row - 1];
      // Sorted rows 0/2, 0/5, 0/5, 1/2 (level/period) give three entries with rows 1..1, 2..3 and
      // 4..4, and the markers become 1 and 3. The level test is needed beside the period test
      // because the period may fall when the level rises, as it does at row 4.
      const bool open =
          Ts_NTV_cur == 0 || r.Nivo > Ts_NTV[Ts_NTV_cur].Nivo || r.Clock > Ts_NTV[Ts_NTV_cur].Clock;
      if (open) {
        if (Ts_NTV_cur > 0) Ts_NTV[Ts_NTV_cur].Do = row - 1;
        ++Ts_NTV_cur;
        NtvEntry& entry = Ts_NTV[Ts_NTV_cur];
        // The slot may still hold an entry of an earlier preparation; without this reset an old
        // DoIC would survive in an entry that has no inter-clock rows.
        entry = NtvEntry{};
        entry.Nivo = r.Nivo;
        entry.Clock = r.Clock;
        entry.Od = row;
        entry.VEntry = -1;
        if (r.Nivo == 0 && Ts_NTV_FirstNivo0 == -1)
          Ts_NTV_FirstNivo0 = static_cast<std::int16_t>(Ts_NTV_cur);
        if (r.Nivo > 0 && Ts_NTV_FirstNivoPlus == -1)
          Ts_NTV_FirstNivoPlus = static_cast<std::int16_t>(Ts_NTV_cur);
      }
      // The sort put these rows first in their entry, so the last write marks the end of the
      // leading block.
      if (r.Nivo > 0 && r.InterClock == -1) Ts_NTV[Ts_NTV_cur].DoIC = row;
    }
    step = "4";
    // No later entry closes the last one. The count is above 0 here, so at least one entry exists.
    Ts_NTV[Ts_NTV_cur].Do = count;
    step = "6";
    // Level 1 followed by level 4 gives the gap 2..3. Two entries of the same level 4 with
    // different periods give 5 and 3, a range whose start lies past its end. Entry 1 has no
    // predecessor and keeps 0 and 0.
    for (std::int32_t e = 2; e <= Ts_NTV_cur; ++e) {
      const std::int32_t c = Ts_NTV[e - 1].Nivo;
      const std::int32_t d = Ts_NTV[e].Nivo;
      Ts_NTV[e].RupaOd = d == c + 1 ? 0 : c + 1;
      Ts_NTV[e].RupaDo = d == c + 1 ? 0 : d - 1;
    }
  });
}

void Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock() {
  std::string step = "1";
  guarded("Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock", step, [&] {
    Ts_NSP_cur = 0;
    const std::int32_t count = Ts_NivoSignal_cur;
    if (count > 0) {
      // Level; above level 0 the inter-clock signals ("1") lead their entry.
      step = "2";
      sortRows(Ts_NivoSignal, count, [](const NivoSignalRecord& r) {
        // Pairs compare by level first and by the second number only on a tie, where 0 puts the
        // inter-clock signals in front.
        return std::pair<std::int16_t, int>(r.Nivo, (r.Nivo > 0 && r.InterClock != "1") ? 1 : 0);
      });
      for (std::int32_t row = 1; row <= count; ++row) {
        const NivoSignalRecord& r = std::as_const(Ts_NivoSignal)[row];
        if (Ts_NSP_cur == 0 || r.Nivo > Ts_NSP[Ts_NSP_cur].Nivo) {
          if (Ts_NSP_cur > 0) Ts_NSP[Ts_NSP_cur].Pdo = row - 1;
          ++Ts_NSP_cur;
          NspEntry& entry = Ts_NSP[Ts_NSP_cur];
          entry = NspEntry{};
          entry.Nivo = r.Nivo;
          entry.Pod = row;
        }
        if (r.Nivo > 0 && r.InterClock == "1") Ts_NSP[Ts_NSP_cur].PdoIC = row;
      }
      Ts_NSP[Ts_NSP_cur].Pdo = count;
      // Masters before their clones, inside each block.
      step = "4";
      // The depth sort runs after the boundaries are set and moves rows only inside the range it
      // is given, so Pod, Pdo and PdoIC remain valid. A level with an inter-clock block is sorted
      // in two parts, split after PdoIC.
      for (std::int32_t e = 1; e <= Ts_NSP_cur; ++e) {
        const NspEntry& entry = std::as_const(Ts_NSP)[e];
        if (entry.PdoIC == 0) {
          sortByCloneDepth(entry.Pod, entry.Pdo);
        } else {
          sortByCloneDepth(entry.Pod, entry.PdoIC);
          sortByCloneDepth(entry.PdoIC + 1, entry.Pdo);
        }
      }
    }
    step = "5";
    // Must come last, since it searches the finished Ts_NSP by level. With an empty signal list it
    // finds no entries and returns.
    Simulacija_priprema_BUSClonePClone();
  });
}

void Simulacija_priprema_BUSClonePClone() {
  std::string step = "1";
  guarded("Simulacija_priprema_BUSClonePClone", step, [&] {
    const std::int32_t signals = T_Signal_cur;
    auto isLiveBus = [](std::int64_t s) {
      return T_Signal.isLive(s) && std::as_const(T_Signal)[s].TipSignala == -1;
    };
    // The search below only ever sets marks, so the old ones have to be removed first.
    for (std::int32_t e = 1; e <= Ts_NSP_cur; ++e) Ts_NSP[e].BUSClonePClone = 0;
    if (Ts_NSP_cur == 0) return;
    // The entries are in increasing level, one per level.
    auto markLevelOf = [](std::int32_t bus) {
      const std::int16_t level = std::as_const(T_Signal)[bus].Nivo;
      // Binary search, which relies on the strictly increasing levels. With levels 0, 1, 3, 7 and
      // a bus at level 3, mid is 2 (level 1, too low), then 3, which is marked. A level without an
      // entry marks nothing.
      std::int32_t lo = 1;
      std::int32_t hi = Ts_NSP_cur;
      while (lo <= hi) {
        const std::int32_t mid = (lo + hi) / 2;
        const std::int16_t midLevel = std::as_const(Ts_NSP)[mid].Nivo;
        if (midLevel == level) {
          Ts_NSP[mid].BUSClonePClone = -1;
          return;
        }
        if (midLevel < level) {
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
    };
    step = "3";
    for (std::int32_t s = 1; s <= signals; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const SignalRecord& signal = std::as_const(T_Signal)[s];
      // The level marked is that of the master, not of the clone that refers to it.
      if (signal.locCloneSig > 0 && isLiveBus(signal.locCloneSig)) markLevelOf(signal.locCloneSig);
      const std::string sources = trimBlanks(signal.PartCloneIDs_T_Sig);
      // Without this test an empty list would still yield one empty element, which reads as signal
      // 0.
      if (sources.empty()) continue;
      for (const std::string& element : splitAtCommas(sources)) {
        const std::int64_t source = numericValue(element);
        if (isLiveBus(source)) markLevelOf(static_cast<std::int32_t>(source));
      }
    }
  });
}

void Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock_ZamenaVrednosti(std::int32_t rowA,
                                                                           std::int32_t rowB) {
  // VEntry stays with its row number here, whereas the sorts above move whole records.
  guarded("Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock_ZamenaVrednosti", "1", [&] {
    NivoSignalRecord& a = Ts_NivoSignal[rowA];
    NivoSignalRecord& b = Ts_NivoSignal[rowB];
    std::swap(a.Nivo, b.Nivo);
    std::swap(a.ID_T_Sig, b.ID_T_Sig);
    std::swap(a.InterClock, b.InterClock);
    std::swap(a.CloneDepth, b.CloneDepth);
  });
}

std::int64_t numericValue(const std::string& element) {
  std::size_t pos = element.find_first_not_of(' ');
  if (pos == std::string::npos) return 0;
  bool negative = false;
  if (element[pos] == '-' || element[pos] == '+') {
    negative = element[pos] == '-';
    ++pos;
  }
  std::int64_t value = 0;
  // Reading stops at the first character that is not a digit: " -12a" gives -12, and a sign alone
  // gives 0.
  for (; pos < element.size() && element[pos] >= '0' && element[pos] <= '9'; ++pos) {
    value = value * 10 + (element[pos] - '0');
    // Before each step the value is at most 2^40, so ten times it plus a digit still fits in 64
    // bits however long the digit string is.
    if (value > (std::int64_t{1} << 40)) break;  // far beyond any index
  }
  return negative ? -value : value;
}

// Gives one element more than there are commas, so "3,,5" yields "3", "" and "5", and a trailing
// comma yields a last empty element. Blanks are kept; numericValue skips the leading ones.
std::vector<std::string> splitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// Unlike clearLevelTables, this also clears the stored entries and the three pointer tables.
void resetEvaluationOrder() {
  Ts_CloneSignalPtr.clear();
  Ts_PartCloneSignalPtr.clear();
  Ts_PartCloneSigIDPtr.clear();
  Ts_NTV.clear();
  Ts_NTV_cur = 0;
  Ts_NTV_FirstNivo0 = -1;
  Ts_NTV_FirstNivoPlus = -1;
  Ts_NSP.clear();
  Ts_NSP_cur = 0;
}

}  // namespace kel
