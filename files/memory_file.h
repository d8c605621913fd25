// The memory-content file (extension "mem"): the content of one memory module outside the
// project, one line of address and data per location, with "!" comments and a few clauses.
// Writes the commented template file and the export of the current memory's lane, reads a file
// into the current memory's lane with a check of every line, and lists the lines a file may hold.
// Callers: the memory-content file commands (files/memory_commands.h) and the fuzz target of the
// reader.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Result flags read by the commands right after a call.

// Import: -1 from the start; 0 when it stopped on a wrong line or failed.
inline std::int16_t globImportMemoryOK = -1;
// Export: -1 and "" from the start; 0 and "Open File" when the file cannot be created, 0 and
// "Write File" when writing it or putting it in place failed.
inline std::int16_t globExportMemoryOK = -1;
inline std::string globExportMemoryError;
// Template: as the export.
inline std::int16_t globMemoryTemplateOK = -1;
inline std::string globMemoryTemplateError;

// The values of the error globals.
inline constexpr char kMemFileOpenError[] = "Open File";
inline constexpr char kMemFileWriteError[] = "Write File";

// An import holds at most this many address and data pairs.
inline constexpr std::int32_t kMemImportMaxPairs = 65536;

// The 39 lines of the template file, in order.
extern const char* const kMemoryTemplateLines[39];

// Writes the template file to `path` (an existing file is replaced only once the new one is
// complete). Lines end with CR LF.
void ImEx_MemoryTemplate(const std::string& path);
// Writes the current memory's lane of its current state to `path`: a 6-line header, then one
// line "AAAA DDDD" per location whose lane value is not 0.
void ImEx_MemoryExport(const std::string& path);
// Reads the file at `path` into the current memory's lane. Runs Defragmentation first and keeps
// the current memory on the same object across it. Reports every wrong line and the outcome
// through the message service; the outcome is in globImportMemoryOK. A stopped import still
// applies the clear of a ClearLoad file and the pairs read before the wrong line; the import
// command puts the content back.
void ImEx_MemoryImport(const std::string& path);
// Writes the lines a file may hold to the message pane and the "Edit" log: all of them for
// "SVE", only the load-mode line for "MEM".
void ImEx_MemoryAllowedLines(const std::string& which);

// Runs Defragmentation and makes the memory of the current memory object current again (its
// record and lane may have moved). The current object is globSpMemoryObjectIDX when the current
// record lists it, else the object in the current lane. False when no memory is current after.
bool defragmentKeepingCurrentMemory();

// The start state of the result flags (tests).
void resetMemoryFileState();

}  // namespace kel
