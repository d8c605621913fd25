// The Counters layout and the integer form shared by the record layouts (see project_records.h).
#include "files/project_records.h"

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"

namespace kel {

// Drives the Counters line in both directions: the writer calls each entry's current() in table
// order, and the reader checks each field against the same entry's low and high. An entry's
// position is its place in the file and must agree with ProjectCounter. The older line form is the
// leading part of this table, so an entry inserted or moved there shifts old files' values into
// the wrong counters.
const std::array<CounterField, kCountersFieldsFull> kCounterFields = {{
    {"SysClockCUR", 1, kMaxSysClocks, [] { return std::int64_t{T_SysClock_cur}; }},
    {"SysClockIDX", INT16_MIN, INT16_MAX, [] { return std::int64_t{SysClockIDX}; }},
    {"SysClock_NumOfClk", 0, INT32_MAX, [] { return std::int64_t{SysClock_NumOfClk}; }},
    // Written 0; read as the latest simulation time.
    {"*0", INT16_MIN, INT16_MAX, [] { return std::int64_t{0}; }},
    {"Clock_cur", 1, 32, [] { return std::int64_t{T_Clock_cur}; }},
    {"Module_cur", 1, 2048, [] { return std::int64_t{T_Module_cur}; }},
    {"Module_ID_show", INT16_MIN, INT16_MAX, [] { return std::int64_t{Module_ID_show}; }},
    {"Screen_cur", 1, 2048, [] { return std::int64_t{T_Screen_cur}; }},
    {"Screen_ID_show", INT16_MIN, INT16_MAX, [] { return std::int64_t{Screen_ID_show}; }},
    {"Object_cur", 0, 65536, [] { return std::int64_t{T_Object_cur}; }},
    {"Signal_cur", 0, 131072, [] { return std::int64_t{T_Signal_cur}; }},
    {"Line_cur", 0, 262144, [] { return std::int64_t{T_Line_cur}; }},
    {"LineSS_cur", 0, 32767, [] { return std::int64_t{T_LineSS_cur}; }},
    {"ScrObj_cur", 0, 65536, [] { return std::int64_t{Ti_ScrObj_cur}; }},
    {"ObjSig_cur", 0, 262144, [] { return std::int64_t{Ti_ObjSig_cur}; }},
    {"SpMemory_cur", 0, kMaxMemories, [] { return std::int64_t{T_SpMemory_cur}; }},
    {"SpSM_cur", 0, 32767, [] { return std::int64_t{T_SpSM_cur}; }},
    {"T_LabelGP_cur", 0, 32767, [] { return std::int64_t{T_LabelGP_cur}; }},
    {"T_Trigg_cur", 0, 16, [] { return std::int64_t{T_Trigg_cur}; }},
    {"T_TriggClk_cur", 0, 32, [] { return std::int64_t{T_TriggClk_cur}; }},
    {"T_SigGraph_Sig_cur", 0, kMaxGraphSignals, [] { return std::int64_t{T_SigGraph_Sig_cur}; }},
    {"T_SigGraph_Clock_cur", 0, kMaxGraphClocks, [] { return std::int64_t{T_SigGraph_Clock_cur}; }},
}};

// Builds the digits from the last to the first, backwards from the buffer's end, then appends them
// in one piece. The longest value takes 20 characters, 19 digits and a sign.
void appendInteger(std::string& out, std::int64_t value) {
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  const bool negative = value < 0;
  // Adding 1 before negating keeps the lowest 64-bit value from overflowing: -9223372036854775808
  // becomes 9223372036854775807, and the final 1 is added unsigned.
  std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  // The body runs at least once, so 0 is written as "0".
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) *--p = '-';
  out.append(p, end);
}

void writeProjectCounters(std::string& out) {
  for (std::size_t i = 0; i < kCounterFields.size(); ++i) {
    if (i > 0) out += '|';
    appendInteger(out, kCounterFields[i].current());
  }
  out += "\r\n";
}

bool readProjectCounters(const ProjectRecordFields& r, std::vector<std::int64_t>& counters) {
  const std::size_t n = r.size();
  // With 18 and 22 as the two sizes, 19 to 21 fields fit neither form and are refused, as are
  // fewer than 18.
  if (n < static_cast<std::size_t>(kCountersFieldsOld) ||
      (n > static_cast<std::size_t>(kCountersFieldsOld) &&
       n < static_cast<std::size_t>(kCountersFieldsFull))) {
    r.fail("the line has " + std::to_string(n) + " fields instead of 22 (or 18)");
  }
  const bool fullForm = n >= static_cast<std::size_t>(kCountersFieldsFull);
  const std::size_t taken = fullForm ? kCountersFieldsFull : kCountersFieldsOld;
  // Sizes the vector for the full form even after a short line, so every ProjectCounter index
  // stays valid.
  counters.assign(kCountersFieldsFull, 0);
  // Fields count from 1 and the table from 0: Clock_cur, entry 4, is field 5 and must lie within 1
  // to 32.
  for (std::size_t i = 0; i < taken; ++i)
    counters[i] = r.integer(i + 1, kCounterFields[i].low, kCounterFields[i].high);
  return fullForm;
}

}  // namespace kel
