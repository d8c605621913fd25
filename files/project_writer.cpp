// The project file writer: builds the file text from the tables and replaces the target file
// with it in one rename.
#include "files/project_writer.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/line_geometry.h"
#include "files/project_format.h"
#include "files/project_reader.h"
#include "files/project_records.h"
#include "files/project_state.h"
#include "platform/services.h"
#include "simulation/bus_links.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"

namespace kel {

namespace {

constexpr char kCrLf[] = "\r\n";

void header(std::string& out, ProjectSection section) {
  ImEx_ExportProject_SectionHeader(out, kProjectSections[section].header);
}

// Writes records 1 to `count` of `table` as its section (header included).
template <class Table, class R>
void writeSection(std::string& out, const Table& table, std::int32_t count,
                  const RecordLayout<R>& layout) {
  header(out, layout.section);
  for (std::int32_t i = 1; i <= count; ++i) writeProjectRecord(out, layout, table[i]);
}

// A list line: the entries joined by "|".
template <class Value>
void writeList(std::string& out, ProjectSection section, std::int32_t count, Value value) {
  header(out, section);
  for (std::int32_t i = 1; i <= count; ++i) {
    if (i > 1) out += '|';
    appendInteger(out, value(i));
  }
  out += kCrLf;
}

// The state labels. While its screen is shown, a label's index is its segment's control index,
// which edits of the screen's lines hand out in any order; drawing the screen from the file gives
// each segment its row instead, the segments of the screen's lines counted in line order. Each
// label is written with the index of its segment's row, so that the file reads back as it was
// saved; a label without a segment of its rank keeps its index.
void writeStateLabels(std::string& out) {
  std::vector<std::int32_t> rowsBefore(static_cast<std::size_t>(T_Line_cur) + 1, 0);
  std::vector<std::int32_t> segmentsOf(static_cast<std::size_t>(T_Line_cur) + 1, 0);
  std::unordered_map<std::int16_t, std::int32_t> rowsOfScreen;
  const auto& lines = std::as_const(T_Line);
  for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    std::int32_t& rows = rowsOfScreen[lines[l].ID_T_Scr];
    rowsBefore[static_cast<std::size_t>(l)] = rows;
    forEachLinePathStep(lines[l].Putanja, [&](const LinePathStep&) {
      ++rows;
      ++segmentsOf[static_cast<std::size_t>(l)];
    });
  }
  header(out, kLineSSLayout.section);
  for (std::int32_t i = 1; i <= T_LineSS_cur; ++i) {
    LineSSRecord label = std::as_const(T_LineSS)[i];
    const std::int32_t l = label.ID_T_Line;
    if (T_Line.isLive(l) && l <= T_Line_cur && label.RbrLine >= 1 &&
        label.RbrLine <= segmentsOf[static_cast<std::size_t>(l)]) {
      label.IDX_LabSigState =
          static_cast<std::int16_t>(rowsBefore[static_cast<std::size_t>(l)] + label.RbrLine);
    }
    writeProjectRecord(out, kLineSSLayout, label);
  }
}

void writeSections(std::string& out) {
  header(out, kSecCounters);
  writeProjectCounters(out);
  writeSection(out, std::as_const(T_SysClock), T_SysClock_cur, kSysClockLayout);
  writeSection(out, std::as_const(T_Clock), T_Clock_cur, kClockLayout);
  writeSection(out, std::as_const(T_Module), T_Module_cur, kModuleLayout);
  writeSection(out, std::as_const(T_Screen), T_Screen_cur, kScreenLayout);
  writeSection(out, std::as_const(T_Object), T_Object_cur, kObjectLayout);
  writeSection(out, std::as_const(T_Signal), T_Signal_cur, kSignalLayout);
  writeSection(out, std::as_const(T_Line), T_Line_cur, kLineLayout);
  writeStateLabels(out);
  writeSection(out, std::as_const(Ti_ScrObj), Ti_ScrObj_cur, kScrObjLayout);
  writeSection(out, std::as_const(Ti_ObjSig), Ti_ObjSig_cur, kObjSigLayout);

  const auto& memories = std::as_const(T_SpMemory);
  header(out, kSecSpMemory);
  ImEx_ExportProject_SectionHeader(out, kSpMemorySecondHeader);
  for (std::int32_t i = 1; i <= T_SpMemory_cur; ++i) {
    writeProjectRecord(out, kSpMemoryLayout, memories[i]);
    for (int j = 1; j <= kMemoryContentLines; ++j) {
      out += fn_MemoryContentLineOut(i, j);
      out += kCrLf;
    }
  }

  writeSection(out, std::as_const(T_SpSM), T_SpSM_cur, kSpSMLayout);
  writeSection(out, std::as_const(T_LabelGP), T_LabelGP_cur, kLabelGPLayout);
  writeSection(out, std::as_const(T_Trigg), T_Trigg_cur, kTriggLayout);
  const auto& triggerClocks = std::as_const(T_TriggClk);
  writeList(out, kSecTriggClk, T_TriggClk_cur,
            [&](std::int32_t i) { return std::int64_t{triggerClocks[i].ID_T_Clock}; });
  writeList(out, kSecSigGraphSig, T_SigGraph_Sig_cur,
            [](std::int32_t i) { return std::int64_t{T_SigGraph_SigIDX[i]}; });
  writeList(out, kSecSigGraphClock, T_SigGraph_Clock_cur,
            [](std::int32_t i) { return std::int64_t{T_SigGraph_ClockIDX[i]}; });
}

// The failed write's message; the file and the system's reason follow on a line of their own.
void reportFailure(const std::string& reason, const std::string& path, int error) {
  globExportProjectOK = 0;
  globExportProjectError = reason;
  const std::string which = "\r\n" + fileAndReason(path, error);
  if (reason == kReplaceOpenFailed) {
    GMsgBoxText(
        "There is a problem with accessing the selected Path/File.\r\nPath/File is in use or "
        "folder is protected." +
            which,
        "Postoji problem sa pristupom izabranoj putanji/datoteci.\r\nPutanja/datoteka je u "
        "upotrebi ili je folder zasticen." +
            which,
        kMsgCritical, "Misc", -1, "Message=405:0.1");
  } else {
    GMsgBoxText(
        "There is a problem with writing the selected Path/File.\r\nThe previous file is kept "
        "unchanged." +
            which,
        "Postoji problem sa upisom u izabranu putanju/datoteku.\r\nPrethodna datoteka je "
        "ostala nepromenjena." +
            which,
        kMsgCritical, "Misc", -1, "Message=405:0.2");
  }
}

// The name beside `path` that keeps a text the reader refused: "x.tln" gives "x.unreadable.tln".
std::string unreadableName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const bool hasEnding = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasEnding ? path.substr(0, dot) : path) + ".unreadable" +
         (hasEnding ? path.substr(dot) : std::string(".tln"));
}

// The text to be saved would be refused by Open: the previous file stays, the text is kept beside
// it, and the save fails with the reader's reason.
void reportUnreadable(const std::string& path, const std::string& text,
                      const ProjectFileRefusal& refusal) {
  globExportProjectOK = 0;
  globExportProjectError = "Check";
  const std::string besidePath = unreadableName(path);
  std::string ignored;
  const bool kept = writeFileReplacing(besidePath, text, ignored);
  const std::string beside = shownFileName(besidePath);
  const std::string where = "Line " + std::to_string(refusal.line) + ": " + refusal.reason + ".";
  GMsgBoxText("The project was not saved: Open would refuse the saved text (" + where +
                  ")\r\nThe previous file is kept unchanged." +
                  (kept ? "\r\nThe new text is kept in '" + beside + "'." : ""),
              "Projekat nije snimljen: otvaranje bi odbilo snimljeni tekst (" + where +
                  ")\r\nPrethodna datoteka je ostala nepromenjena." +
                  (kept ? "\r\nNovi tekst je sacuvan u '" + beside + "'." : ""),
              kMsgCritical, "Misc", -1, "Message=405:0.3");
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
  writeSections(out);
  return out;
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
    step = "[Check]";
    // A save must open again: the text goes through the reader's checks (in a child process,
    // while the temporary file is written) before it replaces the previous file.
    ProjectTextCheck check(text);
    step = "[Open File]";
    std::string reason;
    int error = 0;
    if (writeFileReplacing(
            path, text, reason, [&check] { return !check.result(); }, &error,
            globControlLineHead)) {
      return;
    }
    if (const auto& refusal = check.result()) {
      reportUnreadable(path, text, *refusal);
    } else {
      reportFailure(reason, path, error);
    }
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
