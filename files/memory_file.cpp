// The memory-content file: the template writer, the export and the import of one memory's lane,
// the list of allowed lines, and the small file helpers they share (a reader of CR LF, LF or CR
// lines; the writers put the new file in place through core/file_replace.h).
#include "files/memory_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/regular_file.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/textlines.h"
#include "design/defragment.h"
#include "files/project_format.h"
#include "platform/services.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"

namespace kel {

const char* const kMemoryTemplateLines[39] = {
    "!----------------------------------------",
    "! Kelvatra Memory Content Template File ",
    "!----------------------------------------",
    "!",
    "! Every line started with '!' is comment and do not participate in loading memory procedure",
    "! Every character after '!' in any line will be ignored",
    "!",
    "!-----------------------",
    "! Introductory clause",
    "!-----------------------",
    "[KelvatrA]=Asm",
    "",
    "!-----------------------",
    "! Loading memory clause",
    "!-----------------------",
    "[MEM]=ClearLoadMem  or  [MEM]=UpdateMem          ! [MEM]=ClearLoadMem  - clear all memory "
    "locations and load content described below [CONTENT]",
    "                                                 ! [MEM]=UpdateMem     - load content "
    "described below [CONTENT] without clearing any memory location",
    "",
    "!--------------------------------",
    "! Starting memory content clause",
    "!--------------------------------",
    "[CONTENT]                                        ! [CONTENT] has to be last clause",
    "",
    "! Program",
    "",
    "0100 3122         ! ldimm  x.2, r2  ! r2 = 2",
    "0101 3181         ! ldimm  x.8, r1  ! r1 = 8",
    "0102 4123         ! add r1, r2, r3  ! r3 = r1 + r2",
    "",
    "! Loading data",
    "",
    "0150 0001         ! loading data    ! [x.0150] = 1",
    "0151 0034         ! loading data    ! [x.0151] = 34",
    "",
    "...",
    "adrM dataM        ! comment...",
    "...",
    "adrN dataN        ! comment...",
    "...",
};

namespace {

constexpr char kCrLf[] = "\r\n";

// A message in both languages.

constexpr char kCodeTemplate[] = "Message=408:";
constexpr char kCodeExport[] = "Message=410:";
constexpr char kCodeImport[] = "Message=420:";

constexpr BilingualText kMsgAccess = {
    "There is a problem with accessing the selected Path/File.\r\n"
    "Path/File is in use or folder is protected.",
    "Postoji problem sa pristupom izabranoj putanji/datoteci.\r\n"
    "Datoteka je u upotrebi ili je folder zasticen."};
constexpr BilingualText kMsgAfterContent = {"Bad file line after [CONTENT]: '",
                                            "Neispravan red datoteke posle [CONTENT]: '"};
constexpr BilingualText kMsgLineWord = {"line ", "red "};
constexpr BilingualText kMsgBadLine = {"Bad file line: '", "Neispravan red datoteke: '"};
constexpr BilingualText kMsgCanceledTail = {"'. The operation is canceled.",
                                            "'. Operacija se obustavlja."};
constexpr BilingualText kMsgDuplicated = {"Duplicated line: '", "Ponovljen red: '"};
constexpr BilingualText kMsgNotCanceledTail = {"'. The operation is NOT canceled.",
                                               "'. Operacija se NE obustavlja."};
constexpr BilingualText kMsgBadAddress = {"Bad HEX address value: '", "Neispravna HEX adresa: '"};
constexpr BilingualText kMsgBadData = {"Bad HEX data value: '", "Neispravan HEX podatak: '"};
constexpr BilingualText kMsgBadWidth = {
    "Bad system data for memory module (globSpMemoryDATAlines). The operation is canceled.",
    "Neispravni sistemski podaci memorijskog modula (globSpMemoryDATAlines). Operacija se "
    "obustavlja."};
constexpr BilingualText kMsgImportDone = {"Memory module data import is done.",
                                          "Unos podataka memorijskog modula je zavrsen."};
constexpr BilingualText kMsgImportCanceled = {"Memory module data import is canceled.",
                                              "Unos podataka memorijskog modula je obustavljen."};
constexpr BilingualText kMsgImportFailure = {
    "There are some problems with Memory Content file. Check the file format and content. The "
    "operation is canceled.",
    "Postoje problemi sa datotekom sadrzaja memorije. Proverite format i sadrzaj datoteke. "
    "Operacija se obustavlja."};

// The allowed-lines list, written in this order (the pane shows the newest line on top).
constexpr char kAllowedRule[] = "----------------------------------------";
constexpr char kAllowedData[] =
    "          address   data                           ! Remark: one line for each memory "
    "location.";
constexpr char kAllowedContent[] =
    "          [CONTENT]                              ! Remark: as beginning of memory content. "
    "The last line before memory content.";
constexpr char kAllowedMem[] = "          [MEM]=ClearLoadMem  |  [MEM]=UpdateMem";
constexpr char kAllowedIdent[] =
    "          [Kelvatra]=Asm                      ! Remark: every line that begins with '!' is "
    "remark.";
constexpr char kAllowedTitle[] = "Available Memory Content lines are: ---------";

// The export's header lines.
constexpr const char* kExportHeader[] = {
    "!------------------------------",
    "! Kelvatra Memory Content File ",
    "!------------------------------",
    "[KelvatrA]=Asm",
    "[MEM]=ClearLoadMem",
    "[CONTENT]",
};

// Sentinel put into Aux1 of the current memory object while Defragmentation renumbers it.
constexpr std::int32_t kTrackMark = 0x4B4D454D;

// The three content states.
constexpr const char* kAllStates[] = {kStateInitial, kStateCurrent, kStateTcurr};

void report(const BilingualText& head, const std::string& quoted, const BilingualText& tail,
            std::int16_t kind, const std::string& code) {
  GMsgBoxText(head.english + quoted + tail.english, head.serbian + quoted + tail.serbian, kind,
              "Misc", -1, code);
}
void report(const BilingualText& message, std::int16_t kind, const std::string& code) {
  GMsgBoxText(message.english, message.serbian, kind, "Misc", -1, code);
}

// A message about a line of the file read: its text, then the file and the line on a line of
// their own.
void reportAtLine(const BilingualText& head, const std::string& quoted, const BilingualText& tail,
                  const std::string& path, std::int64_t line, std::int16_t kind,
                  const std::string& code) {
  const std::string file = "\r\n'" + shownFileName(path) + "', ";
  const std::string number = std::to_string(line) + ".";
  GMsgBoxText(head.english + quoted + tail.english + file + kMsgLineWord.english + number,
              head.serbian + quoted + tail.serbian + file + kMsgLineWord.serbian + number, kind,
              "Misc", -1, code);
}

// ---------------------------------------------------------------------------------------------
// Writing: the text goes to a temporary file beside the target, which replaces the target only
// when everything was written, so a failed write leaves the old file as it was.

// What both writers' files start with: a temporary that an interrupted write left holding it is
// removed at the next write of the same target.
constexpr char kWrittenStart[] = "!----------";

// Writes a memory file and sets the writer's flags; reports a failure with `code`, the file and
// the system's reason.
void writeMemoryFile(const std::string& path, const std::string& text, std::int16_t& okFlag,
                     std::string& error, const std::string& code) {
  std::string reason;
  int systemError = 0;
  if (writeFileReplacing(path, text, reason, {}, &systemError, kWrittenStart)) return;
  const bool openFailed = reason == kReplaceOpenFailed;
  report(kMsgAccess, "\r\n" + fileAndReason(path, systemError), {"", ""}, kMsgCritical,
         code + (openFailed ? "0.1" : "0.2"));
  error = openFailed ? kMemFileOpenError : kMemFileWriteError;
  okFlag = 0;
}

// ---------------------------------------------------------------------------------------------
// Reading.

// Reads the lines of a file one at a time; a line ends at CR LF, LF or CR. Only a regular file
// opens, without waiting on it (openRegularFile): a folder, a FIFO, a device or a file that cannot
// be read does not open, and error() says why; a read error shows in failed(). A UTF-8
// byte-order mark at the start of the file is no part of its first line. A line longer than
// kLongestFileLine ends the reading there (tooLong()), having read no more of it.
class LineReader {
 public:
  explicit LineReader(const std::string& path) {
    const int fd = openRegularFile(path, error_);
    if (fd < 0) return;
    file_ = ::fdopen(fd, "rb");
    if (file_ == nullptr) {
      error_ = errno;
      ::close(fd);
      return;
    }
    skipByteOrderMark();
  }
  ~LineReader() { close(); }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  bool isOpen() const { return file_ != nullptr; }
  int error() const { return error_; }
  bool failed() const { return file_ != nullptr && std::ferror(file_) != 0; }
  bool tooLong() const { return tooLong_; }
  // The number of the line read last (from 1).
  std::int64_t lineNumber() const { return lineNumber_; }
  bool next(std::string& line) {
    line.clear();
    if (tooLong_) return false;
    bool any = false;
    while (true) {
      const int c = std::getc(file_);
      if (c == EOF) return any;
      if (!any) ++lineNumber_;
      any = true;
      if (c == '\n') return true;
      if (c == '\r') {
        const int following = std::getc(file_);
        if (following != '\n' && following != EOF) std::ungetc(following, file_);
        return true;
      }
      if (line.size() == kLongestFileLine) {
        tooLong_ = true;
        line.clear();
        return false;
      }
      line.push_back(static_cast<char>(c));
    }
  }
  void close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
  }

 private:
  // Reads past the mark when the file starts with it, else reads from the start again.
  void skipByteOrderMark() {
    static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    for (const unsigned char expected : kMark) {
      if (std::getc(file_) != expected) {
        std::fseek(file_, 0, SEEK_SET);
        return;
      }
    }
  }

  std::FILE* file_ = nullptr;
  int error_ = 0;  // why the file did not open
  bool tooLong_ = false;
  std::int64_t lineNumber_ = 0;
};

bool onlyBlanksAndTabs(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// An address or data word padded with "0" to 4 characters or cut to its last 4.
std::string fourCharacters(const std::string& word) {
  if (word.size() >= 4) return word.substr(word.size() - 4);
  return std::string(4 - word.size(), '0') + word;
}

// The part of a 4-digit data word written into a lane of width w; empty for another width.
std::string dataForWidth(const std::string& data, std::int16_t width) {
  switch (width) {
    case 16:
      return data;
    case 8:
      return data.substr(2);
    case 4:
      return data.substr(3);
    case 2:
    case 1: {
      const std::string bits = Fn_Hex2Bin(data.substr(3));
      return Fn_Bin2Hex(bits.substr(bits.size() - static_cast<std::size_t>(width)));
    }
    default:
      return std::string();
  }
}

// The value of the current lane in a 4-digit word, as the export writes it (before padding).
std::string laneValue(const std::string& word) {
  const std::int16_t lane = globSpMemoryLane;
  switch (globSpMemoryDATAlines) {
    case 8:
      return word.substr(static_cast<std::size_t>(2 * (lane - 1)), 2);
    case 4:
      return word.substr(static_cast<std::size_t>(lane - 1), 1);
    case 2:
      return Fn_Bin2Hex(Fn_Hex2Bin(word).substr(static_cast<std::size_t>(2 * (lane - 1)), 2));
    case 1:
      return Fn_Hex2Bin(word).substr(static_cast<std::size_t>(lane - 1), 1);
    default:
      return word;
  }
}

bool isZeroValue(const std::string& value) {
  return value.find_first_not_of('0') == std::string::npos;
}

MemoryRows& stateRows(SpMemoryRecord& record, const char* state) {
  MemoryContainer& content = record.SpMemoryConteiner;
  if (std::string(state) == kStateInitial) return content.PocetnoStanje;
  if (std::string(state) == kStateTcurr) return content.Tcurr;
  return content.TekuceStanje;
}

// Clears the current memory's lane in all three states.
void clearCurrentLane() {
  SpMemoryRecord& record = T_SpMemory[globSpMemoryIDX];
  const std::int16_t width = globSpMemoryDATAlines;
  for (const char* state : kAllStates) {
    MemoryRows& rows = stateRows(record, state);
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
      if (width == 16) {
        rows[row].clear();
        continue;
      }
      if (rows[row].empty()) continue;  // a row of zeros stays as it is
      const std::string zero = width == 8 ? "00" : "0";
      for (std::int32_t word = 0; word < 32 && !rows[row].empty(); ++word) {
        SpMemoryWrite(fn_Math_DecToHex4_OnlyForMemory(32 * (row - 1) + word), zero, state);
      }
    }
  }
}

// The object whose memory is current: globSpMemoryObjectIDX when the current record lists it,
// else the object in the current lane; 0 when none.
std::int32_t currentMemoryObject() {
  if (globSpMemoryIDX < 1 || globSpMemoryIDX > T_SpMemory.capacity()) return 0;
  const SpMemoryRecord& record = std::as_const(T_SpMemory)[globSpMemoryIDX];
  if (record.VEntry == 0) return 0;
  std::vector<std::int32_t> lanes;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = record.slogID_T_Obj.find(',', start);
    const std::string member = record.slogID_T_Obj.substr(
        start, comma == std::string::npos ? std::string::npos : comma - start);
    std::int32_t number = 0;
    for (char c : member) {
      if (c >= '0' && c <= '9' && number < 1000000) number = number * 10 + (c - '0');
    }
    lanes.push_back(number);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  for (std::int32_t object : lanes) {
    if (object > 0 && object == globSpMemoryObjectIDX) return object;
  }
  const std::size_t lane = static_cast<std::size_t>(globSpMemoryLane);
  return lane >= 1 && lane <= lanes.size() ? lanes[lane - 1] : 0;
}

}  // namespace

bool defragmentKeepingCurrentMemory() {
  const std::int32_t object = currentMemoryObject();
  const bool tracked = object >= 1 && object <= T_Object_cur && T_Object.isLive(object);
  std::int32_t savedMark = 0;
  const ScratchClaim claim("the memory import", AuxTable::Object, {1}, AuxUse::Borrow);
  if (tracked) {
    savedMark = T_Object[object].Aux1;
    T_Object[object].Aux1 = kTrackMark;
  }
  Defragmentation();
  if (!tracked) {
    globSpMemoryIDX = -1;
    return false;
  }
  std::int32_t now = 0;
  for (std::int32_t i = 1; i <= T_Object_cur; ++i) {
    if (std::as_const(T_Object)[i].Aux1 == kTrackMark) {
      now = i;
      T_Object[i].Aux1 = savedMark;
      break;
    }
  }
  if (globSelObjectIDX == object) globSelObjectIDX = now;
  globSpMemoryIDX = -1;
  if (now > 0) Taster_SET_globSpMemoryIDX(now);
  return globSpMemoryIDX >= 1;
}

void ImEx_MemoryTemplate(const std::string& path) {
  globMemoryTemplateError.clear();
  globMemoryTemplateOK = -1;
  std::string text;
  for (const char* line : kMemoryTemplateLines) {
    text += line;
    text += kCrLf;
  }
  writeMemoryFile(path, text, globMemoryTemplateOK, globMemoryTemplateError, kCodeTemplate);
}

void ImEx_MemoryExport(const std::string& path) {
  globExportMemoryError.clear();
  globExportMemoryOK = -1;
  std::string text;
  guarded("ImEx_MemoryExport", [&] {
    for (const char* line : kExportHeader) {
      text += line;
      text += kCrLf;
    }
    if (globSpMemoryIDX < 1 || globSpMemoryIDX > T_SpMemory.capacity()) {
      throw subscriptOutOfRange();
    }
    const MemoryRows& rows =
        std::as_const(T_SpMemory)[globSpMemoryIDX].SpMemoryConteiner.TekuceStanje;
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
      if (rows[row].empty()) continue;  // every word of an empty row is 0000
      for (std::int32_t word = 0; word < 32; ++word) {
        const std::string address = fn_Math_DecToHex4_OnlyForMemory(32 * (row - 1) + word);
        SpMemoryRead(address, kStateCurrent);
        if (globSpMemoryWord == "0000") continue;
        const std::string value = laneValue(globSpMemoryWord);
        if (isZeroValue(value)) continue;
        text += address + " " + fourCharacters(value) + kCrLf;
      }
    }
  });
  writeMemoryFile(path, text, globExportMemoryOK, globExportMemoryError, kCodeExport);
}

void ImEx_MemoryAllowedLines(const std::string& which) {
  const bool all = which == "SVE";
  const auto line = [](const char* text) {
    GMsgBoxText(text, text, kMsgInformation, "Edit", -1, "");
  };
  line(kAllowedRule);
  if (all) {
    line(kAllowedData);
    line(kAllowedContent);
  }
  if (all || which == "MEM") line(kAllowedMem);
  if (all) {
    line(kAllowedIdent);
    line(kAllowedTitle);
  } else if (which == "MEM") {
    line(kAllowedRule);
  }
}

void ImEx_MemoryImport(const std::string& path) {
  enum class LoadMode { kNone, kClearLoad, kUpdate };
  std::string step = "0.0";
  std::unique_ptr<LineReader> reader;
  std::string notOpened;  // the file and why it did not open, added to the failure message
  bool reading = false;   // the lines are being read: a failure is met at the line read last
  try {
    const bool memoryCurrent = defragmentKeepingCurrentMemory();
    globImportMemoryOK = -1;
    step = "0.0";
    LoadMode mode = LoadMode::kNone;
    if (!memoryCurrent) throw subscriptOutOfRange();
    reader = std::make_unique<LineReader>(path);
    if (!reader->isOpen()) {
      notOpened = "\r\n'" + shownFileName(path) + "': " + describeFileError(reader->error()) + ".";
      throw Failure(53, kProgramName, "File not found");
    }

    const std::string code = kCodeImport;
    // Refuses the line read last, naming it with the file.
    const auto stop = [&](const BilingualText& head, const std::string& quoted,
                          const char* lineStep) {
      ImEx_MemoryAllowedLines("SVE");
      reportAtLine(head, quoted, kMsgCanceledTail, path, reader->lineNumber(), kMsgCritical,
                   code + lineStep);
      globImportMemoryOK = 0;
    };

    std::vector<std::pair<std::string, std::string>> pairs;
    bool contentSeen = false;
    std::string raw;
    reading = true;
    while (globImportMemoryOK == -1 && reader->next(raw)) {
      const std::string line = fn_String_UkidanjeVodecihSpaceITabChar(raw);
      if (onlyBlanksAndTabs(line) || line[0] == '!') continue;
      if (line[0] == '[') {
        const std::string clause = upper(fn_String_UkidanjeSvihSpaceITabKaraktera(
            fn_String_UkidanjeKomentaraUReduKojiNijeSamoKomentar(line)));
        if (contentSeen) {
          stop(kMsgAfterContent, line, "0.2");
        } else if (clause == "[KELVATRA]=ASM") {
          continue;
        } else if (clause == "[MEM]=CLEARLOADMEM" || clause == "[MEM]=UPDATEMEM") {
          const bool clearLoad = clause == "[MEM]=CLEARLOADMEM";
          if (mode != LoadMode::kNone) {
            step = clearLoad ? "0.4" : "0.5";
            ImEx_MemoryAllowedLines("MEM");
            reportAtLine(kMsgDuplicated, line, kMsgNotCanceledTail, path, reader->lineNumber(),
                         kMsgInformation, code + step);
          }
          mode = clearLoad ? LoadMode::kClearLoad : LoadMode::kUpdate;
        } else if (clause == "[CONTENT]") {
          contentSeen = true;
        } else if (clause.compare(0, 10, "[KELVATRA]") == 0) {
          continue;
        } else {
          stop(kMsgBadLine, line, "0.9");
        }
        continue;
      }
      // A tab between the words of a line separates them as a blank does.
      std::string spaced = line;
      std::replace(spaced.begin(), spaced.end(), '\t', ' ');
      const std::string body = fn_String_UkidanjeKomentaraUReduKojiNijeSamoKomentar(spaced);
      const std::string address = fourCharacters(fn_String_IzdvajanjeReci(body, 1));
      if (fn_Math_LogKontrolaHex(address) != -1) {
        stop(kMsgBadAddress, fn_String_IzdvajanjeReci(spaced, 1), "1.1");
        continue;
      }
      const std::string data = fourCharacters(fn_String_IzdvajanjeReci(body, 2));
      if (fn_Math_LogKontrolaHex(data) != -1) {
        stop(kMsgBadData, fn_String_IzdvajanjeReci(spaced, 2), "1.2");
        continue;
      }
      const std::string part = dataForWidth(data, globSpMemoryDATAlines);
      if (part.empty()) {
        reportAtLine(kMsgBadWidth, "", {"", ""}, path, reader->lineNumber(), kMsgCritical,
                     code + "2.9");
        globImportMemoryOK = 0;
        continue;
      }
      if (pairs.size() >= static_cast<std::size_t>(kMemImportMaxPairs)) {
        throw Failure(kErrSubscript, kProgramName, kDescSubscript);
      }
      pairs.emplace_back(address, part);
    }
    reading = false;
    if (reader->tooLong()) {
      const std::string head = "File line " + std::to_string(reader->lineNumber()) +
                               " is longer than " + std::to_string(kLongestFileLine) +
                               " characters, the longest line a memory content file holds: '";
      const std::string headSerbian = "Red datoteke " + std::to_string(reader->lineNumber()) +
                                      " je duzi od " + std::to_string(kLongestFileLine) +
                                      " znakova, najduzeg reda datoteke sadrzaja memorije: '";
      // This text names the file and the line itself.
      ImEx_MemoryAllowedLines("SVE");
      report({head.c_str(), headSerbian.c_str()}, shownFileName(path), kMsgCanceledTail,
             kMsgCritical, code + "0.8");
      globImportMemoryOK = 0;
    }
    if (reader->failed()) throw Failure(62, kProgramName, "Input past end of file");
    reader->close();

    if (mode != LoadMode::kUpdate) clearCurrentLane();
    const bool atTimeZero = SysClock_NumOfClk == 0;
    for (const auto& [address, value] : pairs) {
      SpMemoryWrite(address, value, kStateCurrent);
      if (atTimeZero) SpMemoryWrite(address, value, kStateInitial);
    }
    if (globImportMemoryOK == -1) {
      report(kMsgImportDone, kMsgInformation, code + "9.9");
    } else {
      report(kMsgImportCanceled, kMsgCritical, code + "8.8");
    }
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    // A failed read's reason: nothing since the read that failed has set errno.
    const int readError = errno;
    if (reader && reader->failed() && notOpened.empty()) {
      notOpened = "\r\n" + fileAndReason(path, readError != 0 ? readError : EIO);
    }
    const bool atLine = reader && reading && notOpened.empty();
    if (reader) reader->close();
    globImportMemoryOK = 0;
    if (atLine) {
      reportAtLine(kMsgImportFailure, "", {"", ""}, path, reader->lineNumber(), kMsgCritical,
                   kCodeImport + step);
    } else {
      report(kMsgImportFailure, notOpened, {"", ""}, kMsgCritical, kCodeImport + step);
    }
  }
}

void resetMemoryFileState() {
  globImportMemoryOK = -1;
  globExportMemoryOK = -1;
  globExportMemoryError.clear();
  globMemoryTemplateOK = -1;
  globMemoryTemplateError.clear();
}

}  // namespace kel
