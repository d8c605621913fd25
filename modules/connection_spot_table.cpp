// The connection spot table (modules/connection_spot_table.h): its build for one or two modules
// and its one-pass ordering.
#include "modules/connection_spot_table.h"

#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/errors.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "design/marks.h"
#include "dialog/signal_pickers.h"
#include "editor/object_commands.h"

namespace kel {
namespace {

// Builds one row per signal number and fills a column for each module asked about; a second entry
// point reorders the rows by a key. The build resets the column, notes each signal's screen
// module, then runs steps that lean on each other: spot IDs first because the counters read them,
// then spot types, then membership, by which joins to outside signals are judged. Table and
// counters are shared globals, so a new build replaces the last result for the columns it covers.
constexpr char kSpotTable[] = "the connection spot table";
// The connecting manager's lists that name the spots, in the order the build asks them; the
// index is the spot type.
constexpr const char* kSpotKinds[] = {"NonPortInput", "NonPortOutput"};

const SignalRecord& sig(std::int64_t i) { return std::as_const(T_Signal)[i]; }
bool signalLive(std::int64_t i) { return i >= 1 && i <= T_Signal_cur && T_Signal.isLive(i); }

ConnSpotEntry& entry(int column, std::int64_t signal) {
  return Tp_ConnSpotIDs[signal].column[column];
}
std::int16_t inModule(int column, std::int64_t signal) {
  return std::as_const(Tp_ConnSpotIDs)[signal].column[column].InModule;
}

// A spot of `type` counted in the column's counters.
void countSpot(int column, std::int16_t type, const ConnSpotEntry& e) {
  if (type == 0) {
    ++Tp_ConnSpotIDs_InCnt[column];
    if (e.SpotID > 0) ++Tp_ConnSpotIDs_InSpotCnt[column];
  } else {
    ++Tp_ConnSpotIDs_OutCnt[column];
    if (e.SpotID > 0) ++Tp_ConnSpotIDs_OutSpotCnt[column];
  }
}

// The spot types of module j: every signal the connecting manager's input list, then its output
// list offers (no control filled, any width, outside bus mode).
void markSpotTypes(int column, std::int32_t j) {
  const std::int16_t outsideBusMode = 0;
  // The output round runs last, so a signal that both lists offer ends as type 1.
  for (std::int16_t type = 0; type <= 1; ++type) {
    // The answer comes back as Aux1 = 1 on the offered signals, so it is read out before the next
    // list is asked for.
    Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals(kSpotKinds[type], j, 0, -1, 0,
                                                              outsideBusMode);
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (!signalLive(s) || sig(s).Aux1 != 1) continue;
      ConnSpotEntry& e = entry(column, s);
      e.SpotType = type;
      countSpot(column, type, e);
    }
  }
}

// Fills one column for module m. The rows must already be reset and carry ModuleID: a signal
// without a positive ModuleID gets neither a spot ID nor membership here.
void buildColumn(int column, std::int32_t m) {
  const ScratchClaim signalMarks(kSpotTable, AuxTable::Signal, {1, 5});
  const ScratchClaim moduleMarks(kSpotTable, AuxTable::Module, {1, 2, 5, 6, 7, 9});

  BazaPodataka_T_Signal_AuxLong_PripadnostSignala(m);
  BazaPodataka_T_Module_AuxLong_VidljivostSignala(m);
  // Spot IDs go in before markSpotTypes because countSpot reads them; with SpotID still at -1 a
  // spot would miss the count of spots with an ID. Signals not marked for m keep -1, which stays
  // distinct from 0, a signal inside without an ID.
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!signalLive(s) || sig(s).Aux5 != 1) continue;
    ConnSpotEntry& e = entry(column, s);
    if (e.ModuleID <= 0) continue;
    e.SpotID = column == 1 ? sig(s).NPMConnSpotID : sig(s).OrigSpotID;
  }

  // The module and the modules below it that share its nearest enclosing Port Module.
  BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(m);
  BazaPodataka_T_Module_AuxLong_VidljivostSignala(m);
  // The list is complete before the first picker call, so a change of the module marks during
  // those calls cannot alter which modules are visited.
  std::vector<std::int32_t> scope;
  for (std::int32_t j = 1; j <= T_Module_cur; ++j) {
    if (!T_Module.isLive(j)) continue;
    const ModuleRecord& module = std::as_const(T_Module)[j];
    if ((module.Aux9 == 1 || j == m) && module.Aux1 == 1) scope.push_back(j);
  }
  for (std::int32_t j : scope) markSpotTypes(column, j);

  // The marks are made anew after the picker calls, so that this pass and the caller both read
  // Aux5 for module m. InModule has to be complete before the passes below, which test both ends
  // of a join with it.
  BazaPodataka_T_Signal_AuxLong_PripadnostSignala(m);
  BazaPodataka_T_Module_AuxLong_VidljivostSignala(m);
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!signalLive(s) || sig(s).Aux5 != 1) continue;
    ConnSpotEntry& e = entry(column, s);
    if (e.ModuleID > 0) e.InModule = 1;
  }

  // Implicit clones of signals outside the module, wherever the clone lies: input spots.
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!signalLive(s)) continue;
    const SignalRecord& signal = sig(s);
    if (signal.locCloneSig <= 0 || signal.ImplicitClone.empty()) continue;
    // A master above the table has no row to look up, so it is passed over here; the last pass,
    // over inside signals, takes such a master as outside.
    if (signal.locCloneSig > kConnSpotRows || inModule(column, signal.locCloneSig) == 1) continue;
    ConnSpotEntry& e = entry(column, s);
    e.ExtConn = 1;
    e.SpotType = 0;
    countSpot(column, 0, e);
  }

  // Outside signals joined to inside ones, then inside signals joined to outside ones.
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    // The mark lands on the inside partner, not on s: if outside signal 40 has locCloneSig 12 and
    // 12 is inside, row 12 gets ExtConn 1. SpotType is left alone, so row 12 keeps the type the
    // lists gave it.
    if (!signalLive(s) || inModule(column, s) == 1) continue;
    const SignalRecord& signal = sig(s);
    if (signal.locCloneSig > 0 && signal.locCloneSig <= kConnSpotRows) {
      if (inModule(column, signal.locCloneSig) == 1) entry(column, signal.locCloneSig).ExtConn = 1;
    } else if (!signal.PartCloneIDs_T_Sig.empty()) {
      for (std::int64_t member : fn_CommaListNumbers(signal.PartCloneIDs_T_Sig))
        if (member >= 1 && member <= kConnSpotRows && inModule(column, member) == 1)
          entry(column, member).ExtConn = 1;
    }
  }
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!signalLive(s) || inModule(column, s) != 1) continue;
    const SignalRecord& signal = sig(s);
    bool joined = false;
    if (signal.locCloneSig > 0) {
      joined = signal.locCloneSig > kConnSpotRows || inModule(column, signal.locCloneSig) != 1;
    } else if (!signal.PartCloneIDs_T_Sig.empty()) {
      for (std::int64_t member : fn_CommaListNumbers(signal.PartCloneIDs_T_Sig)) {
        if (member < 1 || member > kConnSpotRows || inModule(column, member) != 1) {
          joined = true;
          break;
        }
      }
    }
    if (!joined) continue;
    ConnSpotEntry& e = entry(column, s);
    // A signal that takes its value from outside is an input, even if the output list had marked
    // it 1.
    e.SpotType = 0;
    e.ExtConn = 1;
  }
}

}  // namespace

void Taster_Tp_ConnSpotIDs(std::int32_t firstModule, std::int32_t secondModule) {
  guarded("Taster_Tp_ConnSpotIDs", [&] {
    Taster_mnu_Project_DataDefrag();

    const int columns = secondModule > 0 ? 2 : 1;
    for (int c = 1; c <= 2; ++c) {
      Tp_ConnSpotIDs_InCnt[c] = 0;
      Tp_ConnSpotIDs_OutCnt[c] = 0;
      Tp_ConnSpotIDs_InSpotCnt[c] = 0;
      Tp_ConnSpotIDs_OutSpotCnt[c] = 0;
    }
    for (std::int32_t r = 1; r <= kConnSpotRows; ++r) {
      ConnSpotRow& row = Tp_ConnSpotIDs[r];
      for (int c = 1; c <= columns; ++c) {
        row.column[c] = ConnSpotEntry{};
        row.column[c].SignalID = r;
      }
    }
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (!T_Line.isLive(l)) continue;
      const LineRecord& line = std::as_const(T_Line)[l];
      if (line.ID_T_Sig < 1 || line.ID_T_Sig > kConnSpotRows) continue;
      const std::int16_t module = T_Screen.inRange(line.ID_T_Scr)
                                      ? std::as_const(T_Screen)[line.ID_T_Scr].ID_T_Module
                                      : std::int16_t{-1};
      for (int c = 1; c <= columns; ++c) Tp_ConnSpotIDs[line.ID_T_Sig].column[c].ModuleID = module;
    }
    if (firstModule > 0) buildColumn(1, firstModule);
    if (columns == 2) buildColumn(2, secondModule);
  });
}

void Taster_Tp_ConnSpotIDs_Sort(const std::string& key, std::int16_t columns) {
  guarded("Taster_Tp_ConnSpotIDs_Sort", [&] {
    const bool bySpot = key == "SpotID";
    if (!bySpot && key != "SignalID") return;
    const int last = columns == 1 ? 1 : 2;
    for (int c = 1; c <= last; ++c) {
      // With key "SpotID", if row 5 holds spot 2, position 5 swaps it into row 2. If row 2 holds
      // spot 9 and row 9 spot 1, position 2 swaps them and moves on, so spot 1 is left in row 2.
      // Readers must therefore compare the key in a row with the row number or with the other
      // column.
      for (std::int32_t p = 1; p <= kConnSpotRows; ++p) {
        const ConnSpotEntry& here = std::as_const(Tp_ConnSpotIDs)[p].column[c];
        const std::int32_t v = bySpot ? here.SpotID : here.SignalID;
        // A key beyond the table (a damaged file's spot ID) has no row to go to: it stays.
        if (v < 1 || v == p || v > kConnSpotRows) continue;
        std::swap(Tp_ConnSpotIDs[p].column[c], Tp_ConnSpotIDs[v].column[c]);
      }
    }
  });
}

}  // namespace kel
