// The checks of a design read from a project file that no single record can make: that objects,
// their connector links and the signals they drive agree with each other, that generator states
// can be stepped and that clone chains stay within a bounded depth. Preparation, the clock tick,
// the evaluators, defragmentation and the writer rely on these; the project reader runs them over
// the whole design it read, the module import over the records it appended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/project_format.h"

namespace kel {

// The deepest chain of clones and part-clones a file may hold (generations from a signal that is
// no clone to the last clone built on it).
inline constexpr std::int32_t kMaxCloneGenerations = 1000;

// The first record of each table that the checks look at (the records before it are known to be
// sound): 1 for a whole design.
struct CheckedRange {
  std::int32_t firstObject = 1;
  std::int32_t firstSignal = 1;
  std::int32_t firstLink = 1;
  std::int32_t firstMemory = 1;
  std::int32_t firstLine = 1;
};

// What is wrong, and with which record (its index in its table).
struct DesignProblem {
  ProjectSection section;
  std::int32_t record;
  std::string reason;
};

// The file lines of the first record of each section the checks name (0 for a section the file
// does not hold), and the line of each module record (from index 1), whose texts follow it.
struct FirstRecordLines {
  std::int32_t object = 0;
  std::int32_t signal = 0;
  std::int32_t link = 0;
  std::int32_t memory = 0;
  std::int32_t line = 0;
  std::int32_t port = 0;
  std::int32_t trigger = 0;
  std::int32_t triggerClocks = 0;  // the list lines
  std::int32_t graphSignals = 0;
  std::int32_t graphClocks = 0;
  std::vector<std::int32_t> modules;
};

// The file line of record `record` (from 1 in the file) of a section the checks name; a memory
// record takes its own line and its content lines, and the entries of a list share its line.
std::int32_t lineOfRecord(const FirstRecordLines& first, ProjectSection section,
                          std::int32_t record);

// Checks the objects, connector links, signals, BUS links and lines from `range` on; the first
// problem found, or nothing.
std::optional<DesignProblem> checkReadDesign(const CheckedRange& range);

// Every check the project reader makes of a design once all its records are read, run on the
// tables as they stand: the references of every record, checkReadDesign over the whole design,
// the memory rows and the triggers (each trigger value a value of its signal's width). The reader
// refuses a file by it (after the checks of each field and insert, which the tables in memory
// keep by their types and inserts); the tests run it on the tables after a gesture, so that
// anything the program holds is known to save and open again. The first problem, or nothing.
std::optional<DesignProblem> checkDesignRecords();

// Whether the value of `signal` is copied from `source` along a chain of clone and part-clone
// masters and undefined IN ports (a port signal from its structure's IN-port signal) that takes
// at least one clone or part-clone link (undefined ports or none). A merge of `source` into
// `signal` would close that chain into a loop the checks refuse (a clone of `source` itself would
// become its own master); the New Signal mode refuses the line, and
// the Signal Properties dialog refuses `source` as a part of `signal`'s composition.
bool valueComesThroughUndefinedPort(std::int32_t signal, std::int32_t source);

// The reader's text of a problem: "<section> record <n>: <reason>".
std::string describeProblem(const DesignProblem& problem);

}  // namespace kel
