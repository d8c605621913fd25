// The project file format ("tln") in one place: the control line and its version rule, the
// section headers in file order, the forms of the field values (integers, truth words, the font
// size with "." as decimal separator, the packed clone field, the module texts on one line) and
// the cutting of memory content into its 64 coded lines. The project writer and reader and the
// module import use these; the editing dialogs use fn_SingleLineField to keep "|" and line breaks
// out of the texts they store.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

// ---------------------------------------------------------------------------------------------
// Control line.

// The three parts of the control line, joined without separator (set again at start-up).
inline std::string globControlLineHead = "! Control Line A: Kelvatra File Type Indicator = ";
inline std::string globFileTypeVersion = "003";
inline std::string globControlLineTail = "      ! do not edit this or any other line";
// The program's version text (major.minor.revision), set at start-up; shown by the newer-version
// warning.
inline std::string globProgramVersion;

// Verdicts of the control-line rule.
inline constexpr char kCheckOK[] = "OK";
inline constexpr char kCheckWrongControlLine[] = "WrongControlLine";
inline constexpr char kCheckWrongTLNtype[] = "WrongTLNtype";
// The line holds no control line: the file of the older form starts with its Counters section.
inline constexpr char kCheckNoControlLine[] = "NoControlLine";

// Applies the control-line rule to the first line of a file: kCheckNoControlLine, kCheckOK,
// kCheckWrongControlLine or kCheckWrongTLNtype (the program's version is globFileTypeVersion).
std::string fn_ProjectControlLineCheck(std::string_view line);

// ---------------------------------------------------------------------------------------------
// Sections.

inline constexpr char kSectionRule[] = "[---------------";

// The sections in file order.
enum ProjectSection : int {
  kSecCounters,
  kSecSysClock,
  kSecClock,
  kSecModule,
  kSecScreen,
  kSecObject,
  kSecSignal,
  kSecLine,
  kSecLineSS,
  kSecScrObj,
  kSecObjSig,
  kSecSpMemory,
  kSecSpSM,
  kSecLabelGP,
  kSecTrigg,
  kSecTriggClk,
  kSecSigGraphSig,
  kSecSigGraphClock,
  kSectionCount
};

struct ProjectSectionInfo {
  const char* name;    // the name in step markers and messages ("T_Module")
  const char* header;  // the header text written between the brackets
};
// Indexed by ProjectSection.
extern const std::array<ProjectSectionInfo, kSectionCount> kProjectSections;
// The second header of the memory section.
inline constexpr char kSpMemorySecondHeader[] = "T_SpMemory.SpMemoryConteiner()";

// Number of fields of each record line (the Counters line: the full form).
inline constexpr int kCountersFieldsFull = 22;
inline constexpr int kCountersFieldsOld = 18;

// Limits the file may not exceed.
inline constexpr int kMaxSysClocks = 8;
inline constexpr int kMaxMemories = 65;
inline constexpr int kMaxGraphSignals = 24;
inline constexpr int kMaxGraphClocks = 32;

// ---------------------------------------------------------------------------------------------
// Field values.

// Every CR LF pair becomes "|", scanning left to right; everything else is copied.
std::string fn_MultiLine_to_OnlyOneLineWithSep(const std::string& text);
// A module text as written on its line: CR LF pairs, and lone CR or LF characters too, become "|",
// so that the line never breaks.
std::string fn_ModuleTextToLine(const std::string& text);
// A module text line read back: the pieces between "|" joined with CR LF.
std::string fn_LineToModuleText(std::string_view line);
// A text for a single-line field: every "|" becomes the broken bar (character 166), every line
// break (CR LF, CR or LF) a blank. Texts without them are returned unchanged.
std::string fn_SingleLineField(const std::string& text);

// The clone field of a signal: "" (all 0), "m" (ClnLOd and ClnLDo 0) or "m,od,do".
std::string fn_CloneFieldOut(std::int32_t locCloneSig, std::uint8_t ClnLOd, std::uint8_t ClnLDo);
// Reads a clone field back; false when it is not of one of the three forms with numbers that fit.
bool fn_CloneFieldIn(std::string_view field, std::int32_t& locCloneSig, std::uint8_t& ClnLOd,
                     std::uint8_t& ClnLDo);

// An integer field: blanks around, an optional sign, decimal digits; false when the text is not
// such a number or lies outside [low, high].
bool fn_FieldInteger(std::string_view text, std::int64_t low, std::int64_t high,
                     std::int64_t& value);
// The simulation-membership flag: "True" -1, "False" 0 (any letter case), or a number (0 false,
// any other -1); false for any other text.
bool fn_FieldTruth(std::string_view text, std::int16_t& value);
// The font size: "." (or ",") as decimal separator, optional exponent; false for any other text
// and for values that are not finite.
bool fn_FieldDouble(std::string_view text, double& value);
// The general number text of a font size with "." as decimal separator (at most 15 significant
// digits, "E" exponent for very large or small values).
std::string fn_DoubleFieldOut(double value);

// Splits a line at every "|" (an empty line gives one empty field).
void splitFields(std::string_view line, std::vector<std::string_view>& fields);
// Splits a comma list (an empty text gives no members).
void splitCommaList(std::string_view text, std::vector<std::string_view>& members);

// ---------------------------------------------------------------------------------------------
// Memory content lines.

inline constexpr int kMemoryContentLines = 64;
inline constexpr int kMemoryRowsPerLine = 32;
inline constexpr int kMemoryLineDigits = 8192;

// The longest line a reader takes, in characters; no line the program writes is longer. The
// longest record line is that of a signal line over all the 16,384 segments one screen shows:
// its path holds two numbers a segment (and a start point), its label placements three, each of
// at most 11 characters and a comma: 983,100 characters, and its other fields a few dozen.
// Every other line is shorter: a memory content line holds 8,192 characters, a module text at
// most 1,000, a text typed in a one-line box at most 32,767, and each state of a sub-module 8
// digits for each of the 4,096 ports its screen can show. The project reader, Add Module and the
// memory-content reader refuse a longer line at that line, having read no more of it.
inline constexpr std::size_t kLongestFileLine = std::size_t{1} << 20;

// The coded text of content line j (1..64) of memory record `memory`.
std::string fn_MemoryContentLineOut(std::int32_t memory, int j);
// Puts decoded content line j of memory record `memory` into its rows; false when the decoded
// text is not 8192 hexadecimal digits.
bool fn_MemoryContentLineIn(std::int32_t memory, int j, std::string_view coded);

}  // namespace kel
