// The record snapshots of the dialogs (dialog/dialog_snapshots.h).
#include "dialog/dialog_snapshots.h"

#include <utility>

#include "core/tables_design.h"
#include "core/tables_signals.h"

namespace kel {
namespace {

// Turns table rows into comma-separated texts and uses them to tell whether a dialog's records
// changed between its opening and its OK. A Write function stores each row's text in that row's
// DlgSnapshot, and the matching Compare function rebuilds the text with the same builder, compares
// the two and empties the field. Module and signal rows have one DlgSnapshot each, shared by
// several text formats, so a Compare must follow the Write of its own format. The in-use flag is
// reduced to "True" or "False", so a change from one nonzero VEntry to another doesn't count.
std::string inUse(std::int16_t entry) { return entry != 0 ? "True" : "False"; }

// Compares rows first..last of a table with their snapshots and empties them.
template <class Table, class Text>
bool compareRows(Table& table, std::int64_t last, Text text) {
  // With last at 0 the loop doesn't run and the result is false.
  bool changed = false;
  for (std::int64_t row = 1; row <= last; ++row) {
    // The text is rebuilt from the live row and always ends in the flag, so it is never empty. A
    // second comparison without a new write therefore reports every row as changed.
    if (std::as_const(table)[row].DlgSnapshot != text(row)) changed = true;
    // Emptied whether or not the row differed; the loop has no early exit on the first difference,
    // or later rows would keep their old snapshots.
    table[row].DlgSnapshot.clear();
  }
  return changed;
}

// Overwrites whatever snapshot the row still holds, so an opening that was never compared leaves
// nothing behind for the next one.
template <class Table, class Text>
void writeRows(Table& table, std::int64_t last, Text text) {
  for (std::int64_t row = 1; row <= last; ++row) table[row].DlgSnapshot = text(row);
}

}  // namespace

std::string fn_DlgSnapshot_Clock(std::int16_t clock) {
  const ClockRecord& r = std::as_const(T_Clock)[clock];
  return std::to_string(r.ID_T_SysClock) + "," + std::to_string(r.Clock) + "," + r.Naziv + "," +
         inUse(r.VEntry);
}

std::string fn_DlgSnapshot_ModuleMain(std::int16_t module) {
  const ModuleRecord& r = std::as_const(T_Module)[module];
  return std::to_string(r.ID_T_Module) + "," + std::to_string(r.ID_T_Clock) + "," +
         std::to_string(r.TreeHW) + "," + r.NonPortConn + "," + inUse(r.VEntry);
}

// For NonPortConn "A" and VEntry -1 the text is "A,True"; with VEntry 0 it becomes "A,False",
// which counts as a change.
std::string fn_DlgSnapshot_ModuleSpotIDs(std::int16_t module) {
  const ModuleRecord& r = std::as_const(T_Module)[module];
  return r.NonPortConn + "," + inUse(r.VEntry);
}

std::string fn_DlgSnapshot_SignalSpotIDs(std::int32_t signal) {
  const SignalRecord& r = std::as_const(T_Signal)[signal];
  return std::to_string(r.NPMConnSpotID) + "," + inUse(r.VEntry);
}

std::string fn_DlgSnapshot_SignalProperties(std::int32_t signal) {
  const SignalRecord& r = std::as_const(T_Signal)[signal];
  std::string text;
  // The 64 is room for the numbers, separators and flag beside the longer texts; it only spares
  // reallocations, and a longer text still fits.
  text.reserve(64 + r.SNaziv.size() + r.Naziv.size() + r.PartCloneIDs_T_Sig.size() +
               r.PartCloneLines.size() + r.ImplicitClone.size());
  for (const std::string& field :
       {r.SNaziv, r.Naziv, std::to_string(r.Bitova), r.Stanje, std::to_string(r.TipSignala),
        std::to_string(r.locCloneSig), std::to_string(r.ClnLOd), std::to_string(r.ClnLDo),
        r.PartCloneIDs_T_Sig, r.PartCloneLines, r.ImplicitClone, std::to_string(r.NPMConnSpotID),
        std::to_string(r.SigNotSign)}) {
    text += field;
    text += ',';
  }
  // The loop has already put a comma after the last field, so the flag is appended directly.
  return text + inUse(r.VEntry);
}

void DlgSnapshots_WriteClocks() {
  // Runs over the table's capacity instead of a row count, so a clock slot that is taken or freed
  // while the dialog is open shows up through its flag.
  writeRows(T_Clock, T_Clock.capacity(),
            [](std::int64_t row) { return fn_DlgSnapshot_Clock(static_cast<std::int16_t>(row)); });
}

void DlgSnapshots_WriteModulesMain() {
  writeRows(T_Module, T_Module_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_ModuleMain(static_cast<std::int16_t>(row));
  });
}

void DlgSnapshots_WriteSpotIDs() {
  writeRows(T_Module, T_Module_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_ModuleSpotIDs(static_cast<std::int16_t>(row));
  });
  writeRows(T_Signal, T_Signal_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_SignalSpotIDs(static_cast<std::int32_t>(row));
  });
}

bool DlgSnapshots_CompareClocks() {
  return compareRows(T_Clock, T_Clock.capacity(), [](std::int64_t row) {
    return fn_DlgSnapshot_Clock(static_cast<std::int16_t>(row));
  });
}

bool DlgSnapshots_CompareModulesMain() {
  return compareRows(T_Module, T_Module_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_ModuleMain(static_cast<std::int16_t>(row));
  });
}

// Empties the module snapshots only; the signal snapshots written by the same opener stay until
// DlgSnapshots_CompareSignalsSpotIDs runs.
bool DlgSnapshots_CompareModulesSpotIDs() {
  return compareRows(T_Module, T_Module_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_ModuleSpotIDs(static_cast<std::int16_t>(row));
  });
}

bool DlgSnapshots_CompareSignalsSpotIDs() {
  return compareRows(T_Signal, T_Signal_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_SignalSpotIDs(static_cast<std::int32_t>(row));
  });
}

std::string fn_DlgSnapshot_ModulePorts(std::int16_t module) {
  const ModuleRecord& r = std::as_const(T_Module)[module];
  return std::to_string(r.lblObjectInd) + "," + r.SymbolTitle + "," + std::to_string(r.OpenMode) +
         "," + std::to_string(r.ScaleWidth) + "," + inUse(r.VEntry);
}

std::string fn_DlgSnapshot_SignalPorts(std::int32_t signal) {
  const SignalRecord& r = std::as_const(T_Signal)[signal];
  return r.Stanje + "," + r.PortNaziv + "," + std::to_string(r.PortTip) + "," + inUse(r.VEntry);
}

void DlgSnapshots_WritePorts() {
  writeRows(T_Module, T_Module_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_ModulePorts(static_cast<std::int16_t>(row));
  });
  writeRows(T_Signal, T_Signal_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_SignalPorts(static_cast<std::int32_t>(row));
  });
}

bool DlgSnapshots_ComparePorts() {
  // Both results are stored before they are combined: with the calls placed inside the ||, a
  // changed module would skip the signal pass and leave its snapshots filled.
  const bool modules = compareRows(T_Module, T_Module_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_ModulePorts(static_cast<std::int16_t>(row));
  });
  const bool signals = compareRows(T_Signal, T_Signal_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_SignalPorts(static_cast<std::int32_t>(row));
  });
  return modules || signals;
}

void DlgSnapshots_WriteSignalProperties() {
  writeRows(T_Signal, T_Signal_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_SignalProperties(static_cast<std::int32_t>(row));
  });
}

bool DlgSnapshots_CompareSignalProperties() {
  return compareRows(T_Signal, T_Signal_cur, [](std::int64_t row) {
    return fn_DlgSnapshot_SignalProperties(static_cast<std::int32_t>(row));
  });
}

}  // namespace kel
