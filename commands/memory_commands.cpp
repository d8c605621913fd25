// The memory-content file commands: template, export and import through the file dialog, with
// the regional-settings question of the two writers and the backup and restore of the import.
#include "commands/memory_commands.h"

#include <memory>
#include <utility>

#include "commands/file_commands.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/tables_design.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/memory_dialogs.h"
#include "editor/frm_ge.h"
#include "files/memory_file.h"
#include "platform/form.h"
#include "platform/services.h"
#include "simulation/memory_content.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

// Lets the user pick a memory file in one shared dialog and hands the path to a writer or to the
// import. The two save commands are one routine, runSaveCommand, driven by a constant SaveCommand
// each; the import has its own path because it must be able to put the old content back. The entry
// points for a selected object first make its memory current, and the later steps work on
// globSpMemoryIDX. Cancel arrives as an exception from the dialog, so the catch blocks are also
// the normal way out when the user changes their mind.
constexpr char kCrLf[] = "\r\n";
// The filter string holds three description and pattern pairs counted from 1, so 3 preselects
// *.mem. Reordering the pairs in globFileFilterMemory means changing this number too.
constexpr int kMemoryFilterIndex = 3;
// Left in the dialog after a cancel or failure; proposedName turns it back into an empty proposal.
constexpr char kNoFileName[] = "-1";
constexpr char kMemEnding[] = "mem";

constexpr BilingualText kMsgRegionalChanged = {
    "There are some changing in Regional Settings - Number interpretation part.",
    "Postoje promene u regionalnim podesavanjima - deo za tumacenje brojeva."};
constexpr BilingualText kMsgRegionalQuestion = {
    "There are some changing in Regional Settings - Number interpretation part.\r\n"
    "It is posible that output file would not be correct.\r\n\r\n"
    "Are you sure you want to continue Save operation?",
    "Postoje promene u regionalnim podesavanjima - deo za tumacenje brojeva.\r\n"
    "Moguce je da izlazna datoteka ne bude ispravna.\r\n\r\n"
    "Da li ste sigurni da zelite da nastavite snimanje?"};
constexpr BilingualText kMsgReviewLog = {"Do review Messages or Misc Log box for details.",
                                         "Pogledajte poruke ili Misc log za detalje."};
constexpr char kFailureBoxTitle[] = "Kelvatra Export Memory Content";

// What differs between the template and the export command.
struct SaveCommand {
  const char* procedure;
  const char* code;           // message code prefix
  const char* questionTitle;  // title of the regional-settings question
  BilingualText canceled;     // the No answer
  BilingualText completed;
  BilingualText problemBox;  // first line of the critical box after a failed write
  BilingualText failure;     // an unexpected failure of the command
  const char* dialogTitle;
  bool proposeTemplateName;  // else the dialog's own name, when it is a memory file
  void (*writer)(const std::string& path);
  // Result flag: -1 before the writer runs, 0 after a refusal, cancel or failure. Anything nonzero
  // after the writer counts as success.
  std::int16_t* ok;
};

const SaveCommand kTemplateCommand = {
    "Taster_mnuFile_Project_MEMTemplate",
    "Message=638:",
    "Memory Content File Template",
    {"Operation Save of Memory Content File Template is canceled.",
     "Snimanje sablona datoteke sadrzaja memorije je obustavljeno."},
    {"Operation Save of Memory Content File Template is completed.",
     "Snimanje sablona datoteke sadrzaja memorije je zavrseno."},
    {"There are some problems with Save Memory Content File Template function.",
     "Postoje problemi sa snimanjem sablona datoteke sadrzaja memorije."},
    {"There are some problems with Saving Memory Content File Template. Operation is canceled.",
     "Postoje problemi pri snimanju sablona datoteke sadrzaja memorije. Operacija se "
     "obustavlja."},
    " Save Memory Content File Template As...",
    true,
    &ImEx_MemoryTemplate,
    &globMemoryTemplateOK,
};

const SaveCommand kExportCommand = {
    "Taster_mnuFile_Project_MEMExport_Save",
    "Message=640:",
    "Export Memory Content",
    {"Operation Save of Memory Content is canceled.",
     "Snimanje sadrzaja memorije je obustavljeno."},
    {"Operation Save of Memory Content is completed.", "Snimanje sadrzaja memorije je zavrseno."},
    {"There are some problems with Export Memory Content function.",
     "Postoje problemi sa izvozom sadrzaja memorije."},
    {"There are some problems with Saving Memory Content. Operation is canceled.",
     "Postoje problemi pri snimanju sadrzaja memorije. Operacija se obustavlja."},
    " Export Memory Content As...",
    false,
    &ImEx_MemoryExport,
    &globExportMemoryOK,
};

void hourglass() { windowServices().pointer.hourglass(); }
void normalPointer() { windowServices().pointer.normal(); }

void info(const BilingualText& message, const std::string& code) {
  GMsgBoxText(message.english, message.serbian, kMsgInformation, "Misc", -1, code);
}

// With cancelError set, the Cancel button raises this error number; it is the one ControlError
// that runSaveCommand does not report.
bool isCancel(const platform::ControlError& error) { return error.number == platform::kErrCancel; }

// The name the dialog proposes: its last name when that is a memory file, else none.
std::string proposedName(const std::string& fileName) {
  if (fileName == kNoFileName) return std::string();
  // The check answers -1 when the extension matches, so data.mem is kept, while a name with
  // another extension, left by a project command in the shared dialog, gives an empty proposal.
  if (fn_String_ProveraFileEkstenzije(fileName, kMemEnding) != -1) return std::string();
  return fileName;
}

// False when the regional number settings changed since start-up and the user answers No.
bool regionalSettingsAccepted(const SaveCommand& command) {
  Init_RegSett();
  if (globRegSett == globRegSettStart) return true;
  info(kMsgRegionalChanged, std::string(command.code) + "0.1");
  // The second button, No, is the default, so pressing Enter without reading does not continue the
  // save.
  const int style = platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2;
  const int answer = platform::services().messageBox(
      GPoruka(kMsgRegionalQuestion.english, kMsgRegionalQuestion.serbian), style,
      command.questionTitle);
  if (answer != platform::kAnsNo) return true;
  info(command.canceled, std::string(command.code) + "0.3");
  return false;
}

// The template and the export: question, save dialog, writer, outcome.
void runSaveCommand(const SaveCommand& command) {
  // Progress mark that the catch blocks append to the message code: an error other than Cancel
  // raised by showSave for the template is reported as Message=638:3.3.
  std::string step = "1.1";
  platform::CommonDialog& dialog = memoryFileDialog();
  try {
    hourglass();
    *command.ok = -1;
    if (!regionalSettingsAccepted(command)) {
      *command.ok = 0;
      normalPointer();
      return;
    }
    step = "3.1";
    // Makes Cancel throw out of showSave, so the writer is not reached without a confirmed name.
    dialog.cancelError = true;
    dialog.filter = globFileFilterMemory;
    dialog.filterIndex = kMemoryFilterIndex;
    step = "3.2";
    // The dialog itself asks before an existing file is chosen, so there is no such question
    // before the writer call.
    dialog.flags = platform::kOfnOverwritePrompt;
    step = "3.3";
    dialog.fileName =
        command.proposeTemplateName ? kMemoryTemplateFileName : proposedName(dialog.fileName);
    dialog.dialogTitle = command.dialogTitle;
    dialog.cancelError = true;
    dialog.showSave();
    step = "3.4";
    hourglass();
    // The export needs a current memory with an index from 1 to 65; index 0 fails with code
    // Message=640:3.4. The template does not depend on a memory, so proposeTemplateName also
    // switches this check off.
    if (!command.proposeTemplateName && (globSpMemoryIDX < 1 || globSpMemoryIDX > 65)) {
      throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);  // no memory is current
    }
    step = "3.5";
    command.writer(dialog.fileName);
    // A write that failed in any way leaves the writer's OK flag at 0.
    const bool done = *command.ok != 0;
    step = done ? "3.8" : "3.6";
    step = done ? "3.9" : "3.7";
    normalPointer();
    windowServices().canvas.repaint();
    if (done) {
      info(command.completed, std::string(command.code) + "1.2");
    } else {
      *command.ok = 0;
      platform::services().messageBox(
          GPoruka(std::string(command.problemBox.english) + kCrLf + kMsgReviewLog.english,
                  std::string(command.problemBox.serbian) + kCrLf + kMsgReviewLog.serbian),
          platform::kOkOnly + platform::kIconCritical, kFailureBoxTitle);
    }
    normalPointer();
  } catch (const platform::ProgramEnded&) {
    // Must stay ahead of the catch-all, which would otherwise swallow the end of the program and
    // report it as a failed save.
    throw;
  } catch (const platform::ControlError& error) {
    *command.ok = 0;
    dialog.fileName = kNoFileName;
    // A cancel gets the same cleanup as an error but no message.
    if (!isCancel(error)) {
      GMsgBoxText(command.failure.english, command.failure.serbian, kMsgCritical, "Misc", -1,
                  std::string(command.code) + step);
    }
    normalPointer();
  } catch (...) {
    *command.ok = 0;
    GMsgBoxText(command.failure.english, command.failure.serbian, kMsgCritical, "Misc", -1,
                std::string(command.code) + step);
    dialog.fileName = kNoFileName;
    normalPointer();
  }
}

}  // namespace

// Because the dialog is shared, its name, filter and title survive from one command to the next.
// Each command therefore sets them again before showing it.
platform::CommonDialog& memoryFileDialog() { return projectFileDialog(); }

void Taster_mnuFile_Project_MEMTemplate() { runSaveCommand(kTemplateCommand); }

void Taster_mnuFile_Project_MEMExport_Save() { runSaveCommand(kExportCommand); }

void Taster_mnuFile_Project_MEMExport() {
  guardedInfo("Taster_mnuFile_Project_MEMExport", [&] {
    // Has to come first: the save routine takes the memory from globSpMemoryIDX and knows nothing
    // of the selected object.
    Taster_SET_globSpMemoryIDX(globSelObjectIDX);
    Taster_mnuFile_Project_MEMExport_Save();
  });
}

void Taster_mnuFile_Project_MEMImport() {
  guardedInfo("Taster_mnuFile_Project_MEMImport", [&] {
    Taster_SET_globSpMemoryIDX(globSelObjectIDX);
    Taster_mnuFile_Project_MEMImport_Load();
  });
}

void Taster_mnuFile_Project_MEMImport_Load() {
  platform::CommonDialog& dialog = memoryFileDialog();
  try {
    dialog.cancelError = true;
    dialog.filter = globFileFilterMemory;
    dialog.filterIndex = kMemoryFilterIndex;
    dialog.fileName = proposedName(dialog.fileName);
    dialog.dialogTitle = " Import Memory Content...";
    dialog.showOpen();

    hourglass();
    // Compaction can move records, so it must precede the backup; a copy taken under an old index
    // could be put back into a different memory.
    if (!defragmentKeepingCurrentMemory()) {
      throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);  // no memory is current
    }
    // A copy and not a reference, since a reference would show whatever the import writes into the
    // record.
    const MemoryContainer backup = std::as_const(T_SpMemory)[globSpMemoryIDX].SpMemoryConteiner;
    ImEx_MemoryImport(dialog.fileName);
    // Kept so that an unsuccessful import restores the exact flag: a project already at -1 stays
    // changed, one at 0 goes back to 0.
    const std::int16_t changedBefore = globProjectChanged;
    globProjectChanged = -1;
    // Zero means the import did not go through; content and changed flag are then put back
    // together so that they keep matching.
    if (globImportMemoryOK == 0) {
      // The import keeps the memory on the same record (the tables were compacted just before).
      if (globSpMemoryIDX >= 1) T_SpMemory[globSpMemoryIDX].SpMemoryConteiner = backup;
      globProjectChanged = changedBefore;
    }
    normalPointer();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    // Cancel and a missing current memory both end here without a message; the reset name keeps
    // the path from being proposed next time.
    dialog.fileName = kNoFileName;
    normalPointer();
  }
}

// The dialog window's Import and Export buttons of the memory dump.
void FrmDialog::cmdMemImpExp_Click(int index) {
  // The two commands report their own failures.
  if (index == 0) {
    Taster_mnuFile_Project_MEMImport();
    // The dump is built again after the import so that it shows the new content in the state the
    // option buttons select. This also runs after a cancel, as the command returns no result.
    const std::string state = optMemStanje[1].value() ? "PS" : "TS";
    globDialogMode = "MemoryDump";
    Taster_SpMemoryDump(globSpMemoryObjectIDX, state);
  } else {
    // Any index other than 0 exports. The export needs no rebuilt dump, because it only reads the
    // memory for display purposes already shown.
    Taster_mnuFile_Project_MEMExport();
  }
}

}  // namespace kel
