// The project file writer: builds the file text from the tables and replaces the target file
// with it in one rename.
#include "files/project_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "design/defragment.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "files/project_format.h"
#include "files/project_state.h"
#include "platform/services.h"
#include "simulation/bus_links.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"
#include "core/window_services.h"

namespace kel {

namespace {

constexpr char kCrLf[] = "\r\n";

// Appends the fields of one record line, "|" between them.
class LineBuilder {
 public:
  explicit LineBuilder(std::string& out) : out_(out) {}
  ~LineBuilder() { out_ += kCrLf; }
  LineBuilder& num(std::int64_t value) {
    sep();
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = value < 0;
    std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    do {
      *--p = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (negative) *--p = '-';
    out_.append(p, end);
    return *this;
  }
  // A single-line text field, freed of "|" and line breaks.
  LineBuilder& text(const std::string& value) {
    sep();
    if (value.find_first_of("|\r\n") == std::string::npos) {
      out_ += value;
    } else {
      out_ += fn_SingleLineField(value);
    }
    return *this;
  }
  // A field written as it is (already free of separators).
  LineBuilder& raw(const std::string& value) {
    sep();
    out_ += value;
    return *this;
  }
  LineBuilder& truthWord(std::int16_t value) { return raw(value != 0 ? "True" : "False"); }

 private:
  void sep() {
    if (started_) out_ += '|';
    started_ = true;
  }
  std::string& out_;
  bool started_ = false;
};

void writeCounters(std::string& out) {
  LineBuilder line(out);
  line.num(T_SysClock_cur)
      .num(SysClockIDX)
      .num(SysClock_NumOfClk)
      .num(0)
      .num(T_Clock_cur)
      .num(T_Module_cur)
      .num(Module_ID_show)
      .num(T_Screen_cur)
      .num(Screen_ID_show)
      .num(T_Object_cur)
      .num(T_Signal_cur)
      .num(T_Line_cur)
      .num(T_LineSS_cur)
      .num(Ti_ScrObj_cur)
      .num(Ti_ObjSig_cur)
      .num(T_SpMemory_cur)
      .num(T_SpSM_cur)
      .num(T_LabelGP_cur)
      .num(T_Trigg_cur)
      .num(T_TriggClk_cur)
      .num(T_SigGraph_Sig_cur)
      .num(T_SigGraph_Clock_cur);
}

void header(std::string& out, ProjectSection section) {
  ImEx_ExportProject_SectionHeader(out, kProjectSections[section].header);
}

void writeDesignTables(std::string& out) {
  const auto& sysClocks = std::as_const(T_SysClock);
  header(out, kSecSysClock);
  for (std::int32_t i = 1; i <= T_SysClock_cur; ++i)
    LineBuilder(out).num(sysClocks[i].SysClock).num(sysClocks[i].VEntry == -1 ? -1 : 0);

  const auto& clocks = std::as_const(T_Clock);
  header(out, kSecClock);
  for (std::int32_t i = 1; i <= T_Clock_cur; ++i)
    LineBuilder(out).num(clocks[i].Clock).text(clocks[i].Naziv).num(clocks[i].ID_T_SysClock);

  const auto& modules = std::as_const(T_Module);
  header(out, kSecModule);
  for (std::int32_t i = 1; i <= T_Module_cur; ++i) {
    const ModuleRecord& r = modules[i];
    LineBuilder(out)
        .text(r.Naziv)
        .num(r.ID_T_Module)
        .num(r.ID_T_Clock)
        .num(r.TreeHW)
        .num(r.lblObjectInd)
        .text(r.SymbolTitle)
        .num(r.OpenMode)
        .num(r.ScaleWidth)
        .text(r.NonPortConn);
    for (const std::string* moduleText : {&r.locDesc, &r.locNote, &r.locMisc}) {
      out += fn_ModuleTextToLine(*moduleText);
      out += kCrLf;
    }
  }

  const auto& screens = std::as_const(T_Screen);
  header(out, kSecScreen);
  for (std::int32_t i = 1; i <= T_Screen_cur; ++i) {
    const ScreenRecord& r = screens[i];
    LineBuilder(out)
        .text(r.Naziv)
        .num(r.ID_T_Scr)
        .num(r.ID_T_Module)
        .num(r.Nivo)
        .num(r.Object_broj)
        .num(r.Line_broj);
  }

  const auto& objects = std::as_const(T_Object);
  header(out, kSecObject);
  for (std::int32_t i = 1; i <= T_Object_cur; ++i) {
    const ObjectRecord& r = objects[i];
    LineBuilder(out)
        .text(r.Naziv)
        .num(r.ID_T_Module)
        .num(r.ID_T_TObj)
        .num(r.ID_Ti_ObjSig_UL_od)
        .num(r.ID_Ti_ObjSig_IZL_od)
        .text(r.Stanje_In)
        .text(r.Stanje_Out)
        .text(r.Stanje_Out_ps)
        .num(r.Grupa)
        .num(r.Nivo)
        .num(r.ExpandConn)
        .text(r.Desc)
        .text(r.ObjNotSign)
        .truthWord(r.USimul);
  }
}

void writeSignalTables(std::string& out) {
  const auto& signals = std::as_const(T_Signal);
  header(out, kSecSignal);
  for (std::int32_t i = 1; i <= T_Signal_cur; ++i) {
    const SignalRecord& r = signals[i];
    LineBuilder(out)
        .text(r.SNaziv)
        .text(r.Naziv)
        .text(r.OrigSNaziv)
        .num(r.Bitova)
        .text(r.Stanje)
        .num(r.ID_T_Obj_od)
        .num(r.ID_T_Conn_od)
        .num(r.Grupa)
        .num(r.Nivo)
        .num(r.TipSignala)
        .num(r.PortTip)
        .text(r.PortNaziv)
        .raw(fn_CloneFieldOut(r.locCloneSig, r.ClnLOd, r.ClnLDo))
        .text(r.PartCloneIDs_T_Sig)
        .text(r.PartCloneLines)
        .text(r.ImplicitClone)
        .num(r.NPMConnSpotID)
        .num(r.LinkLineIDX)
        .num(r.SigNotSign)
        .truthWord(r.USimul)
        .text(r.InterClock);
  }

  const auto& lines = std::as_const(T_Line);
  header(out, kSecLine);
  for (std::int32_t i = 1; i <= T_Line_cur; ++i) {
    const LineRecord& r = lines[i];
    LineBuilder(out)
        .text(r.Tip_od)
        .text(r.Tip_do)
        .num(r.OLV_od)
        .num(r.OLV_do)
        .num(r.OLVpoz_od)
        .num(r.OLVpoz_do)
        .num(r.ID_T_Sig)
        .num(r.LabSigNameX)
        .num(r.LabSigNameY)
        .num(r.LabSigNameTip)
        .text(r.Putanja)
        .text(r.LabSigNamePoz)
        .num(r.ID_T_Scr)
        .num(r.ConnBUS);
  }

  const auto& stateLabels = std::as_const(T_LineSS);
  header(out, kSecLineSS);
  for (std::int32_t i = 1; i <= T_LineSS_cur; ++i) {
    const LineSSRecord& r = stateLabels[i];
    LineBuilder(out)
        .num(r.ID_T_Line)
        .num(r.IDX_LabSigState)
        .num(r.LabSigTip)
        .num(r.LabSigStateX)
        .num(r.LabSigStateY)
        .num(r.RbrLine);
  }

  const auto& placements = std::as_const(Ti_ScrObj);
  header(out, kSecScrObj);
  for (std::int32_t i = 1; i <= Ti_ScrObj_cur; ++i) {
    const ScrObjRecord& r = placements[i];
    LineBuilder(out)
        .num(r.ID_T_Scr)
        .num(r.ID_T_Obj)
        .num(r.Height)
        .num(r.Width)
        .num(r.Top)
        .num(r.Left)
        .num(r.Ugao)
        .num(r.ImageIDX);
  }

  const auto& links = std::as_const(Ti_ObjSig);
  header(out, kSecObjSig);
  for (std::int32_t i = 1; i <= Ti_ObjSig_cur; ++i)
    LineBuilder(out).num(links[i].ID_T_Obj).num(links[i].ID_T_Conn).num(links[i].ID_T_Signal);
}

void writeRemainingTables(std::string& out) {
  const auto& memories = std::as_const(T_SpMemory);
  header(out, kSecSpMemory);
  ImEx_ExportProject_SectionHeader(out, kSpMemorySecondHeader);
  for (std::int32_t i = 1; i <= T_SpMemory_cur; ++i) {
    const SpMemoryRecord& r = memories[i];
    LineBuilder(out)
        .num(r.ADRlines)
        .num(r.DATAlines)
        .text(r.slogID_T_Obj)
        .num(r.SimulClockPropagation);
    for (int j = 1; j <= kMemoryContentLines; ++j) {
      out += fn_MemoryContentLineOut(i, j);
      out += kCrLf;
    }
  }

  const auto& ports = std::as_const(T_SpSM);
  header(out, kSecSpSM);
  for (std::int32_t i = 1; i <= T_SpSM_cur; ++i) {
    const SpSMRecord& r = ports[i];
    LineBuilder(out)
        .num(r.ID_Ti_ScrObj)
        .num(r.BrInConn)
        .num(r.BrOutConn)
        .num(r.NazivTip)
        .text(r.PortNaziv)
        .text(r.PortSignal)
        .text(r.PortZauzet);
  }

  const auto& labels = std::as_const(T_LabelGP);
  header(out, kSecLabelGP);
  for (std::int32_t i = 1; i <= T_LabelGP_cur; ++i) {
    const LabelGPRecord& r = labels[i];
    LineBuilder(out)
        .num(r.ID_T_Scr)
        .raw(fn_DoubleFieldOut(r.LabFontSize))
        .num(r.LabFontIUB)
        .num(r.LabGPLeft)
        .num(r.LabGPTop)
        .num(r.IDXlblGP)
        .text(r.Caption);
  }

  const auto& triggers = std::as_const(T_Trigg);
  header(out, kSecTrigg);
  for (std::int32_t i = 1; i <= T_Trigg_cur; ++i) {
    const TriggRecord& r = triggers[i];
    LineBuilder(out).num(r.ID_T_Sig).num(r.EventID).text(r.PrevState).text(r.EventValue);
  }

  header(out, kSecTriggClk);
  {
    LineBuilder line(out);
    const auto& triggerClocks = std::as_const(T_TriggClk);
    for (std::int32_t i = 1; i <= T_TriggClk_cur; ++i) line.num(triggerClocks[i].ID_T_Clock);
  }
  header(out, kSecSigGraphSig);
  {
    LineBuilder line(out);
    for (std::int32_t i = 1; i <= T_SigGraph_Sig_cur; ++i) line.num(T_SigGraph_SigIDX[i]);
  }
  header(out, kSecSigGraphClock);
  {
    LineBuilder line(out);
    for (std::int32_t i = 1; i <= T_SigGraph_Clock_cur; ++i) line.num(T_SigGraph_ClockIDX[i]);
  }
}

// The folder part of a path ("." when it names none) and its last part.
void splitPath(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, p, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

void reportFailure(const std::string& reason) {
  globExportProjectOK = 0;
  globExportProjectError = reason;
  if (reason == "Open File") {
    GMsgBoxText(
        "There is a problem with accessing the selected Path/File.\r\nPath/File is in use or "
        "folder is protected.",
        "Postoji problem sa pristupom izabranoj putanji/datoteci.\r\nPutanja/datoteka je u "
        "upotrebi ili je folder zasticen.",
        kMsgCritical, "Misc", -1, "Message=405:0.1");
  } else {
    GMsgBoxText(
        "There is a problem with writing the selected Path/File.\r\nThe previous file is kept "
        "unchanged.",
        "Postoji problem sa upisom u izabranu putanju/datoteku.\r\nPrethodna datoteka je "
        "ostala nepromenjena.",
        kMsgCritical, "Misc", -1, "Message=405:0.2");
  }
}

}  // namespace

void ImEx_ExportProject_SectionHeader(std::string& out, const std::string& headerText) {
  out += kSectionRule;
  out += kCrLf;
  out += '[';
  out += headerText;
  out += ']';
  out += kCrLf;
  out += kSectionRule;
  out += kCrLf;
}

std::string ImEx_ProjectFileText() {
  std::string out;
  out.reserve(static_cast<std::size_t>(T_Object_cur) * 80 +
              static_cast<std::size_t>(T_Signal_cur) * 60 +
              static_cast<std::size_t>(T_Line_cur) * 80 + 8192);
  out += globControlLineHead;
  out += globFileTypeVersion;
  out += globControlLineTail;
  out += kCrLf;
  header(out, kSecCounters);
  writeCounters(out);
  writeDesignTables(out);
  writeSignalTables(out);
  writeRemainingTables(out);
  return out;
}

bool writeFileReplacing(const std::string& path, const std::string& text, std::string& reason) {
  reason = "Open File";
  std::string target = path;
  struct stat info {};
  bool exists = false;
  if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // Replace the file the link names, not the link.
    char resolved[PATH_MAX];
    if (::realpath(target.c_str(), resolved) != nullptr) target = resolved;
  }
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) || ::access(target.c_str(), W_OK) != 0) return false;
    exists = true;
  }
  std::string folder;
  std::string name;
  splitPath(target, folder, name);
  if (name.empty()) return false;
  std::string temporary = folder + "/." + name + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  mode_t mode = 0;
  if (exists) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  reason = "Write File";
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  reason.clear();
  return true;
}

void ImEx_ExportProject(const std::string& path) {
  std::string step = "[1]";
  try {
    globExportProjectError.clear();
    globExportProjectOK = -1;
    Taster_OutBus2Bus_AllROOTs_Clean();
    Defragmentation();
    windowServices().hierarchyTree.expansionToRecords();
    step = "[2]";
    const std::string text = ImEx_ProjectFileText();
    step = "[Open File]";
    std::string reason;
    if (!writeFileReplacing(path, text, reason)) reportFailure(reason);
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    // An unexpected failure never ends the program here: the save is reported as failed and the
    // previous file stays as it was.
    MsgCriticalCaught("ImEx_ExportProject", step, "Info");
    globExportProjectOK = 0;
    globExportProjectError = "Write File";
  }
}

}  // namespace kel
