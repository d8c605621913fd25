// The module import: reads a saved project file into the open project as a module tree hung
// below the shown module (ImEx_ImportModule). The file is read and checked in full before any
// table changes; a file that cannot be read or does not follow the format is refused with a
// message and the project stays as it was. Callers: Add Module (commands/submodule_add.h), and
// through it the sub-module replacement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_signals.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Results of the last import (valid until the next compaction of the tables).

// -1 when the import went through; 0 when the file was refused (unreadable, damaged, control
// line, version, room).
inline std::int16_t globImportModuleOK = 0;
// T_Signal_cur right after the initial compaction: imported signal k of the file got index
// base + k.
inline std::int32_t globImportModuleSignalBase = 0;
// The module and screen made of the file's first module and screen record (its main ones); the
// screen is -1 from the start of the screen section. Read them only when globImportModuleOK is -1.
inline std::int32_t globImportModuleTopModule = 0;
inline std::int32_t globImportModuleTopScreen = 0;
// Naziv, SymbolTitle and OpenMode of the file's main module.
inline std::string globImportModuleName;
inline std::string globImportModuleSymbolTitle;
inline std::int32_t globImportModuleOpenMode = 0;

// The two mode words.
inline constexpr char kImportWithPorts[] = "WithPorts";
inline constexpr char kImportWithOutPorts[] = "WithOutPorts";

// The filter of the project-file dialogs as start-up sets it.
const std::string& fn_ProjectFileFilter();

// Imports the project file at `path` below the shown module and screen (Module_ID_show,
// Screen_ID_show). mode "WithOutPorts" turns the ports of the file's main module into plain
// signals; any other word keeps them as module ports (PortTip 6 and 7). The outcome is left in
// globImportModuleOK and the values above. Draws nothing and sets no changed flag.
void ImEx_ImportModule(const std::string& path, const std::string& mode);

// Reads and checks the project file at `path` as the import would, without changing anything;
// false (after the refusal message) when the import would refuse it for being unreadable or not
// following the format. Add Module asks this before it places anything. `portSignals` is set to
// the number of ports of the file's main module (its signals of PortTip 1 and 2), which the
// import "WithPorts" turns into module ports.
bool ImEx_ImportModule_Check(const std::string& path, std::int32_t& portSignals);

// The same for a file already read into memory (tests and the fuzzing driver);
// `nameForMessages` names the file in the refusal message.
void ImEx_ImportModuleText(std::string text, const std::string& mode,
                           const std::string& nameForMessages);

// The counts of the record tables, taken after a compaction: every record above a count was
// appended since.
struct ImportTableCounts {
  std::int32_t clock = 0, module = 0, screen = 0, object = 0, signal = 0, line = 0, lineSS = 0,
               scrObj = 0, objSig = 0, memory = 0, spSM = 0, label = 0;
};

// The project as it stands before a command appends an imported module to it: the table counts,
// and the signal and object records, whose names and inversion marks the settling after an import
// passes on across the whole project.
struct ImportTakeBack {
  ImportTableCounts counts;
  std::vector<SignalRecord> signals;  // records 1 to the count, in order
  std::vector<ObjectRecord> objects;
};

// What the project holds now; taken right after a compaction, before anything is appended.
ImportTakeBack ImEx_ImportModule_Before();

// Frees every record appended since `before` was taken (with no deletion rule asked) and gives
// every signal and object its record back. The canvas controls are the caller's.
void ImEx_ImportModule_TakeBack(const ImportTakeBack& before);

// Start state of the results (tests).
void resetModuleImportValues();

}  // namespace kel
