// The content of memory modules: the current-memory selection (record, lane, width), reading and
// writing one 16-bit word of a memory record's content rows through the selected lane, the small
// hexadecimal helpers that the memory users share, and the run-length code of the content lines
// in the project file. Callers: the memory evaluator (simulation/memory_eval.h), the memory dump
// and dialogs, the memory-content file commands, the project file writer and readers.
//
// Row layout: each content state of a record holds rows 1..2048 of 128 upper-case hexadecimal
// digits (32 words of 4 digits, word 0 leftmost); the empty text is the normal form of a row of
// zeros. Word address A lies in row A div 32 + 1 at digits 4·(A mod 32) + 1..+4. A record of
// width w below 16 holds up to 16 / w memory objects, one lane of w bits per word each; lane 1
// is the most significant part of the word.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// ---------------------------------------------------------------------------------------------
// Current memory: set together by Taster_SET_globSpMemoryIDX (the memory evaluator and the
// operations that move memory data between records set them directly). Valid until the next
// defragmentation.

// Record index of the current memory; -1 when the chosen object has no record.
inline std::int16_t globSpMemoryIDX = -1;
// The object through which the current record was found.
inline std::int32_t globSpMemoryObjectIDX = 0;
// That object's lane: its 1-based position in the record's slogID_T_Obj.
inline std::int16_t globSpMemoryLane = 1;
// Data width (DATAlines) of the current record: 1, 2, 4, 8 or 16.
inline std::int16_t globSpMemoryDATAlines = 16;

// Results of the last read (SpMemoryRead, and the read inside SpMemoryWrite).
inline std::string globSpMemoryRowText;  // the whole row, 128 digits (an empty row as 128 "0")
inline std::string globSpMemoryWord;     // the addressed word, 4 digits, all lanes
inline std::int32_t globSpMemoryAddress = 0;
inline std::int32_t globSpMemoryRow = 0;

// The names of the content states.
inline constexpr char kStateCurrent[] = "TekuceStanje";
inline constexpr char kStateInitial[] = "PocetnoStanje";
inline constexpr char kStateTcurr[] = "Tcurr";

// Digits of a content row, and the number of rows of a state.
inline constexpr std::int32_t kMemoryRowDigits = 128;
inline constexpr std::int32_t kMemoryRows = 2048;

// Restores the start state of the globals above (tests and New Project).
void resetMemoryContentState();

// Makes the memory record that lists `objectIdx` in its slogID_T_Obj the current memory (the
// last live record that lists it wins); when none does, globSpMemoryIDX becomes -1 and the
// other three globals keep their values.
void Taster_SET_globSpMemoryIDX(std::int32_t objectIdx);

// Reads the word at `address` (1 to 4 hexadecimal digits, either case) of `state` of the current
// record into the read globals. An unknown state word reads as zeros.
void SpMemoryRead(const std::string& address, const std::string& state);
// Writes `value` into the current lane of the word at `address` of `state` (the other lanes stay):
// width 1 and 2 the last 1 or 2 bits of the value, width 4 its last digit, 8 its last two, 16 its
// last four, left-padded with zeros where it has fewer (a character that is no hexadecimal digit
// counts for none), so that a row keeps its 128 digits whatever the value. A row that becomes all
// zero is stored as the empty text; an unknown state word stores nothing.
void SpMemoryWrite(const std::string& address, const std::string& value, const std::string& state);

// Hexadecimal helpers.

// "0000" for "0" or a blank; the four bits of 1-9, A-F, a-f; empty for any other character.
std::string fn_Math_HexToBin4(char digit);
// The text (at most 4 characters) left-padded with "0" to 4 and converted digit by digit.
std::string fn_Math_HexToBin16e_OnlyForMemory(const std::string& hex);
// 4 upper-case hexadecimal digits of 0..65535.
std::string fn_Math_DecToHex4_OnlyForMemory(std::int32_t number);
// -1 when the text is not empty and every character is a hexadecimal digit, else 0.
std::int16_t fn_Math_LogKontrolaHex(const std::string& text);
// `text` with `insert` written over it from position p (1-based), keeping the length: p = 1
// replaces the first characters, p = Len(text) the last Len(insert) characters.
std::string fn_UmetniString(const std::string& text, const std::string& insert, std::int16_t p);

// Run-length code of the project file's memory lines: "#", a decimal count, "/" and a character
// stand for that many copies of the character.

// Codes the first n characters of `text` (a run of 6 or more inside the text, of 9 or more at
// its end, becomes "#count/c").
std::string ShowC_SaveMemZip(const std::string& text, std::int16_t n);
// Decodes a coded line; never refuses input. The decoded text is cut at kMemUnZipMaxLength
// characters, far beyond any line the project file holds.
std::string ShowC_SaveMemUnZip(const std::string& coded);
inline constexpr std::size_t kMemUnZipMaxLength = 1u << 20;

}  // namespace kel
