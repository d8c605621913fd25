// The memory dump listing: the hexadecimal listing of one memory module's content, one page at a
// time, that the memory dump dialog shows (eight words per line, repeated lines collapsed into a
// dash line, a page cut after more than 316 counted lines), and the conversion of the address
// typed into the dialog's continue field. Callers: the memory dump dialog (open, Refresh,
// Continue) and the memory-content import button, which reopens the dump.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kel {

// Paging shared with the dialog. The listing begins at row globSpMemoryDumpStartRow + 1 (the
// dialog sets 0 for a fresh listing, Int(address / 32) to continue); a full page sets it to the
// last listed row.
inline std::int32_t globSpMemoryDumpStartRow = 0;
// After a call: the address of the first word after a full page (32 x its last row), or -1 when
// the listing reached row 2048.
inline std::int32_t globSpMemoryDumpNext = -1;

// The continue address as typed (at most 4 hexadecimal characters) and its conversions by
// globUnos_HEX4: 16 binary digits, the decimal value as text, 4 upper-case hexadecimal digits.
inline std::string globUnosHEX4;
inline std::string globUnosHEX4_BIN;
inline std::string globUnosHEX4_DEC;
inline std::string globUnosHEX4_HEX;

// The notices that frame a page which is not the end of the listing.
inline constexpr char kMemDumpHeadNotice[] =
    " ***  The list is not finished. Please, press 'Continue' for rest of lines  ***";
inline constexpr char kMemDumpTailNotice[] =
    "               ***  Please, press 'Continue' for rest of lines  ***";
// A page ends after the row at which more than this many lines have been counted.
inline constexpr std::int32_t kMemDumpPageLines = 316;

// The listing of `state` ("TS" current, "PS" starting, "Tcurr" the kept copy) of memory record
// `memoryIdx`, read through the width and lane of the current memory (globSpMemoryDATAlines,
// globSpMemoryLane). Lines are separated by CR LF. Reads globSpMemoryDumpStartRow and sets
// globSpMemoryDumpNext (and the start row when the page is full). A record index outside 1..65
// ends the program through the error reporter.
std::string SpMemoryDump(std::int16_t memoryIdx, const std::string& state);

// Converts globUnosHEX4 (left-padded with "0" to 4 characters, stored back) into
// globUnosHEX4_BIN, _DEC and _HEX; a character that is no hexadecimal digit gives address 0.
void globUnos_HEX4();

// The start state of the globals above (tests and New Project).
void resetMemoryDumpState();

}  // namespace kel
