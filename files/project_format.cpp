// The project file format: section headers, the control-line rule and the field codecs.
#include "files/project_format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/tables_design.h"
#include "core/tables_work.h"
#include "simulation/memory_content.h"

namespace kel {

// A line record over every segment of one screen: a start point and a step a segment in its
// path, a label placement a segment, each number at most 11 characters and a comma; its other
// fields (names, ends, screen) take far fewer than 1,000 characters.
static_assert((LineScrTable::capacity() + 1) * (2 + 3) * 12 + 1000 <= kLongestFileLine,
              "the longest line a reader takes is shorter than a line record the writer gives");
// Bounds the digits of one memory content line before they are coded; a layout change that takes
// them to the reader's limit stops the build here.
static_assert(kMemoryLineDigits < kLongestFileLine);

// The name and header text of each section. Treat both as format data: the header need not repeat
// the name, as the last entry shows, so neither can be derived from the other. A new section needs
// an entry here and a higher kSectionCount; with too few entries the array still compiles and its
// last elements are left empty.
const std::array<ProjectSectionInfo, kSectionCount> kProjectSections = {{
    {"Counters",
     "Counters(SysClockCUR, SysClockIDX, SysClock_NumOfClk, *0, Clock_cur, Module_cur, "
     "Module_ID_show, Screen_cur, Screen_ID_show, Object_cur, Signal_cur, Line_cur, LineSS_cur, "
     "ScrObj_cur, ObjSig_cur, SpMemory_cur, SpSM_cur, T_LabelGP_cur, T_Trigg_cur, T_TriggClk_cur, "
     "T_SigGraph_Sig_cur, T_SigGraph_Clock_cur)"},
    {"T_SysClock", "T_SysClock(SysClock)"},
    {"T_Clock", "T_Clock(Clock, Naziv, ID_T_SysClock)"},
    {"T_Module",
     "T_Module(Naziv, ID_T_Module, ID_T_Clock, TreeHW, lblObjectInd, SymbolTitle, OpenMode, "
     "ScaleWidth, NonPortConn, locDesc, locNote, locMisc)"},
    {"T_Screen", "T_Screen(Naziv, ID_T_Scr, ID_T_Module, Nivo, Object_broj, Line_broj)"},
    {"T_Object",
     "T_Object(Naziv, ID_T_Module, ID_T_TObj, ID_Ti_ObjSig_UL_od, ID_Ti_ObjSig_IZL_od , "
     "Stanje_In, Stanje_Out, Stanje_Out_ps, Grupa, Nivo, ExpandConn, Desc, ObjNotSign, USimul)"},
    {"T_Signal",
     "T_Signal(SNaziv, Naziv, OrigSNaziv, Bitova, Stanje, ID_T_Obj_od, ID_T_Conn_od, Grupa, "
     "Nivo, TipSignala, PortTip, PortNaziv, *locCloneSig, PartCloneIDs_T_Sig, PartCloneLines, "
     "ImplicitClone, NPMConnSpotID, LinkLineIDX, SigNotSign, USimul, InterClock)"},
    {"T_Line",
     "T_Line(Tip_od, Tip_do, OLV_od, OLV_do, OLVpoz_od, OLVpoz_do, ID_T_Sig, LabSigNameX, "
     "LabSigNameY, LabSigNameTip, Putanja, LabSigNamePoz, ID_T_Scr, ConnBUS)"},
    {"T_LineSS",
     "T_LineSS(ID_T_Line, IDX_LabSigState, LabSigTip, LabSigStateX, LabSigStateY, RbrLine)"},
    {"Ti_ScrObj", "Ti_ScrObj(ID_T_Scr, ID_T_Obj, Height, Width, Top, Left, Ugao, ImageIDX)"},
    {"Ti_ObjSig", "Ti_ObjSig(ID_T_Obj, ID_T_Conn, ID_T_Signal)"},
    {"T_SpMemory", "T_SpMemory(ADRlines, DATAlines, slogID_T_Obj, SimulClockPropagation)"},
    {"T_SpSM",
     "T_SpSM(ID_Ti_ScrObj, BrInConn, BrOutConn, NazivTip, PortNaziv, PortSignal, PortZauzet)"},
    {"T_LabelGP",
     "T_LabelGP(ID_T_Scr, *fn_RegSettOut(LabFontSize), LabFontIUB, LabGPLeft, LabGPTop, "
     "IDXlblGP, Caption)"},
    {"T_Trigg", "T_Trigg(EventID, ID_T_Sig, PrevState, EventValue)"},
    {"T_TriggClk", "T_TriggClk(ID_T_Clock|ID_T_Clock|...|ID_T_Clock)"},
    {"T_SigGraph_SigIDX", "T_SigGraph_SigIDX(ID_T_Sig|ID_T_Sig|...|ID_T_Sig)"},
    {"T_SigGraph_ClockIDX", "T_SigGraphClk(ID_T_Clock|ID_T_Clock|...|ID_T_Clock)"},
}};

namespace {

// A carriage return is no blank here, so a number followed by one is refused by the field codecs.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the same text, empty when it holds blanks only.
std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The casts matter: std::tolower is undefined for a negative char, which a byte above 127 can be.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Returns one of the kCheck verdicts. Blanks are dropped before anything is compared, so spacing
// within the line makes no difference, and the upper-case copy serves only to find the keyword.
std::string fn_ProjectControlLineCheck(std::string_view line) {
  std::string compact;
  compact.reserve(line.size());
  for (char c : line)
    if (!isBlank(c)) compact += c;
  std::string upper = compact;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.find("CONTROLLINEA") == std::string::npos) return kCheckNoControlLine;
  const std::size_t equals = compact.find('=');
  // At least three characters must follow the first equals sign; "=12" at the end of the line is
  // too short.
  if (equals == std::string::npos || compact.size() - equals - 1 < 3) {
    return kCheckWrongControlLine;
  }
  int version = 0;
  // Takes up to three leading digits: "12x" gives 12, while "x12" gives 0 and is refused below.
  for (std::size_t i = equals + 1; i < equals + 4; ++i) {
    const char c = compact[i];
    if (c < '0' || c > '9') break;
    version = version * 10 + (c - '0');
  }
  if (version == 0 || version == 1) return kCheckWrongControlLine;
  // Every digit in the program's own version text is joined into one number, whatever stands
  // between them: "1.2" would give 12.
  int own = 0;
  for (char c : globFileTypeVersion)
    if (c >= '0' && c <= '9') own = own * 10 + (c - '0');
  // A file passes when its version is not above the program's own; the one exception is own
  // version 3, which also takes 10.
  if (own >= version || (own == 3 && version == 10)) return kCheckOK;
  return kCheckWrongTLNtype;
}

// Only a carriage return and line feed together become a bar, so "a\r\nb" gives "a|b"; a lone one
// of either is copied unchanged.
std::string fn_MultiLine_to_OnlyOneLineWithSep(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += '|';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Pairs are replaced first so that each gives one bar, not two; the loop then turns the lone ones
// into bars, and no line break is left to split the record.
std::string fn_ModuleTextToLine(const std::string& text) {
  std::string out = fn_MultiLine_to_OnlyOneLineWithSep(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = '|';
  return out;
}

// Every bar becomes a full line break. Text whose breaks are all pairs and which holds no bar
// comes back unchanged from fn_ModuleTextToLine; a lone line feed comes back as a pair.
std::string fn_LineToModuleText(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == '|') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Keeps a text inside one field of one line: a bar would start a new field and a line break a new
// line. The replacement is one way, as no reader here turns it back.
std::string fn_SingleLineField(const std::string& text) {
  if (text.find_first_of("|\r\n") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '|') {
      // Byte 166 is the broken bar in Latin-1, which looks like a bar but does not separate
      // fields.
      out += static_cast<char>(166);
    } else if (c == '\r' || c == '\n') {
      // Skips the line feed of a pair, so that the pair gives one space and not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// Writes the shortest of three forms: nothing when all are 0, "12" when both line numbers are 0,
// otherwise "12,1,3". A line number without a master still gives the long form, "0,1,0".
std::string fn_CloneFieldOut(std::int32_t locCloneSig, std::uint8_t ClnLOd, std::uint8_t ClnLDo) {
  if (locCloneSig == 0 && ClnLOd == 0 && ClnLDo == 0) return "";
  if (ClnLOd == 0 && ClnLDo == 0) return std::to_string(locCloneSig);
  return std::to_string(locCloneSig) + "," + std::to_string(ClnLOd) + "," + std::to_string(ClnLDo);
}

// Reads the three forms fn_CloneFieldOut writes. The outputs are cleared first and set only after
// every part has passed, so a refused field leaves them all 0.
bool fn_CloneFieldIn(std::string_view field, std::int32_t& locCloneSig, std::uint8_t& ClnLOd,
                     std::uint8_t& ClnLDo) {
  locCloneSig = 0;
  ClnLOd = 0;
  ClnLDo = 0;
  if (field.empty()) return true;
  std::int64_t value = 0;
  if (field.find(',') == std::string_view::npos) {
    if (!fn_FieldInteger(field, INT32_MIN, INT32_MAX, value)) return false;
    locCloneSig = static_cast<std::int32_t>(value);
    return true;
  }
  std::vector<std::string_view> parts;
  splitCommaList(field, parts);
  // One number or three, nothing between: "12,1" is refused.
  if (parts.size() != 3) return false;
  std::int64_t od = 0;
  std::int64_t to = 0;
  if (!fn_FieldInteger(parts[0], INT32_MIN, INT32_MAX, value) ||
      !fn_FieldInteger(parts[1], 0, 255, od) || !fn_FieldInteger(parts[2], 0, 255, to)) {
    return false;
  }
  locCloneSig = static_cast<std::int32_t>(value);
  ClnLOd = static_cast<std::uint8_t>(od);
  ClnLDo = static_cast<std::uint8_t>(to);
  return true;
}

// Takes blanks around the number and one sign before it; `value` is written only on success, so a
// caller's default survives a refusal.
bool fn_FieldInteger(std::string_view text, std::int64_t low, std::int64_t high,
                     std::int64_t& value) {
  text = trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Eighteen digits always fit in 64 bits, so the sum below cannot overflow; leading zeros count
  // towards the eighteen. A sign alone is refused here as empty.
  if (text.empty() || text.size() > 18) return false;
  std::int64_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  if (negative) number = -number;
  if (number < low || number > high) return false;
  value = number;
  return true;
}

// True is stored as -1. The words match in any case, and a number such as 2 also becomes -1.
bool fn_FieldTruth(std::string_view text, std::int16_t& value) {
  const std::string_view word = trimBlanks(text);
  if (equalsNoCase(word, "True")) {
    value = -1;
    return true;
  }
  if (equalsNoCase(word, "False")) {
    value = 0;
    return true;
  }
  std::int64_t number = 0;
  if (!fn_FieldInteger(word, INT32_MIN, INT32_MAX, number)) return false;
  value = number == 0 ? 0 : -1;
  return true;
}

bool fn_FieldDouble(std::string_view text, double& value) {
  std::string number(trimBlanks(text));
  if (number.empty()) return false;
  for (char& c : number) {
    // A decimal comma is read as a point: "1,5" gives 1.5.
    if (c == ',') c = '.';
    const bool allowed =
        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e';
    // Keeps out the words for infinity and not-a-number, which std::from_chars would take.
    if (!allowed) return false;
  }
  const char* first = number.data();
  // std::from_chars accepts a leading minus but no plus.
  if (*first == '+') ++first;
  double parsed = 0;
  const auto result = std::from_chars(first, number.data() + number.size(), parsed);
  // The whole text must be used up: "1.2.3" parses as 1.2 and is refused for what is left.
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// Writes 15 significant digits with a point whatever the locale, so 0.1 gives "0.1" and 1e20 gives
// "1E+20". Negative zero is written as "0" too.
std::string fn_DoubleFieldOut(double value) {
  if (value == 0) return "0";
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// Gives one field more than the line has bars: "a|b|" gives "a", "b" and an empty field, and an
// empty line gives one empty field.
void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = line.find('|', start);
    if (bar == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return;
    }
    fields.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
}

void splitCommaList(std::string_view text, std::vector<std::string_view>& members) {
  members.clear();
  // Unlike splitFields, empty text gives no members at all, so an empty list differs from a list
  // with one empty member. "1," still gives "1" and an empty member.
  if (text.empty()) return;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      members.push_back(text.substr(start));
      return;
    }
    members.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string fn_MemoryContentLineOut(std::int32_t memory, int j) {
  static const std::string kZeroRow(kMemoryRowDigits, '0');
  const MemoryContainer& content = std::as_const(T_SpMemory)[memory].SpMemoryConteiner;
  std::string line;
  line.reserve(kMemoryLineDigits);
  const int first = kMemoryRowsPerLine * (j - 1) + 1;
  // First the line's rows of TekuceStanje, then the same rows of PocetnoStanje;
  // fn_MemoryContentLineIn relies on this order.
  for (const MemoryRows* rows : {&content.TekuceStanje, &content.PocetnoStanje}) {
    for (int row = first; row < first + kMemoryRowsPerLine; ++row) {
      const std::string& text = (*rows)[row];
      // An empty row stands for all zeros but must take its full width, or the rows after it would
      // shift when read.
      if (text.empty()) {
        line += kZeroRow;
        continue;
      }
      // A row is 128 hexadecimal digits; anything else is written in that form so that the
      // line always reads back.
      std::string digits = text.substr(0, kMemoryRowDigits);
      // A short row is filled with zeros on the right, a long one was cut above, so each row adds
      // exactly kMemoryRowDigits.
      digits.resize(kMemoryRowDigits, '0');
      for (char& c : digits)
        if (!isHexDigit(c)) c = '0';
      line += digits;
    }
  }
  return ShowC_SaveMemZip(line, static_cast<std::int16_t>(kMemoryLineDigits));
}

// The reverse of fn_MemoryContentLineOut. All checks come before the first write, so a refused
// line leaves the memory's rows as they were.
bool fn_MemoryContentLineIn(std::int32_t memory, int j, std::string_view coded) {
  std::string line = ShowC_SaveMemUnZip(std::string(coded));
  // The exact length makes every slice taken below a full row.
  if (line.size() != static_cast<std::size_t>(kMemoryLineDigits)) return false;
  // Digits in lower case (a hand-edited file) are read as the upper-case ones the rows hold.
  for (char& c : line) {
    if (!isHexDigit(c)) return false;
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  MemoryContainer& content = T_SpMemory[memory].SpMemoryConteiner;
  const int first = kMemoryRowsPerLine * (j - 1) + 1;
  // The first kMemoryRowsPerLine pieces go to TekuceStanje, the rest to PocetnoStanje; the
  // remainder in the index starts the second half again at row `first`.
  for (int piece = 0; piece < 2 * kMemoryRowsPerLine; ++piece) {
    std::string text =
        line.substr(static_cast<std::size_t>(piece) * kMemoryRowDigits, kMemoryRowDigits);
    // A row of zeros is stored as empty text, the form the writer expands again.
    if (text.find_first_not_of('0') == std::string::npos) text.clear();
    MemoryRows& rows = piece < kMemoryRowsPerLine ? content.TekuceStanje : content.PocetnoStanje;
    rows[first + piece % kMemoryRowsPerLine] = std::move(text);
  }
  return true;
}

}  // namespace kel
