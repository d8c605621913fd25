// The Save, Save As and Open Project commands and the preparation of their file dialog.
//
// The outcome flags globSaveProjectOK and globSaveAsRequired and the project filter
// globFileFilterProject are still held by the main window's headers (app/command_links.h,
// app/startup_values.h); this file only reads and sets those values and calls nothing there.
#include "commands/file_commands.h"

#include <utility>

#include "commands/command_links.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "platform/services.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

// An English text with its Serbian twin.

constexpr char kCrLf[] = "\r\n";
constexpr char kNoFileName[] = "-1";  // the dialog's marker after a cancelled or failed command
constexpr char kProjectEnding[] = "tln";
constexpr int kProjectFilterIndex = 3;
constexpr char kSaveCode[] = "Message=660:";
constexpr char kOpenCode[] = "Message=655:";

constexpr char kTitleOpenDialog[] = " Open Project...";
constexpr char kTitleSaveAsDialog[] = " Save Project As...";
constexpr char kTitleSaveQuestion[] = "Save Project";
constexpr char kTitleSaveAsQuestion[] = "Save Project As";
constexpr char kTitleOpenQuestion[] = "Open Project";
constexpr char kTitleSaveFailedBox[] = "Kelvatra Save/SaveAS";

constexpr BilingualText kMsgRegionalChanged = {
    "There are some changing in Regional Settings - Number interpretation part.",
    "Postoje promene u regionalnim podesavanjima - deo za tumacenje brojeva."};
// The regional-settings question is always asked in English; op goes between the two parts.
constexpr char kRegionalQuestionHead[] =
    "There are some changing in Regional Settings - Number interpretation part.\r\n"
    "It is posible that output file would not be correct.\r\n\r\n"
    "Are you sure you want to continue ";
constexpr char kRegionalQuestionTail[] = " operation?";
// "Operation " op " of Project is canceled." / "... is completed."
constexpr BilingualText kMsgOperation = {"Operation ", "Operacija "};
constexpr BilingualText kMsgOfProjectCanceled = {" of Project is canceled.",
                                                 " nad projektom je otkazana."};
constexpr BilingualText kMsgOfProjectCompleted = {" of Project is completed.",
                                                  " nad projektom je zavrsena."};
constexpr BilingualText kMsgSaveFailedBox = {
    "There are some problems with Save/SaveAs function.\r\n"
    "Do review Messages or Misc Log box for details.",
    "Postoje problemi sa funkcijom Save/SaveAs.\r\nPogledajte poruke ili Misc log za detalje."};
constexpr BilingualText kMsgSaveFailure = {
    "There are some problems with Saving Project. Operation is canceled.",
    "Postoje problemi sa snimanjem projekta. Operacija je otkazana."};
constexpr BilingualText kMsgOpenCompleted = {"Operation 'Open' of Project is completed.",
                                             "Operacija 'Open' nad projektom je zavrsena."};
constexpr BilingualText kMsgOpenFailure = {
    "There are some problems with Opening Project. Current Project is CORRUPTED.",
    "Postoje problemi sa otvaranjem projekta. Tekuci projekat je OSTECEN."};

// The commands' own dialog when the editor window has not handed its own (tests). It is never
// destroyed: it outlives every test and the program's static clean-up.
struct OwnDialog {
  platform::Form form{"frmProjectFiles"};
  platform::CommonDialog CDialog{form, "CDialog"};
};
OwnDialog& ownDialog() {
  static OwnDialog* dialog = new OwnDialog();
  return *dialog;
}

void info(const BilingualText& message, const std::string& code) {
  GMsgBoxText(message.english, message.serbian, kMsgInformation, "Misc", -1, code);
}
void critical(const BilingualText& message, const std::string& code) {
  GMsgBoxText(message.english, message.serbian, kMsgCritical, "Misc", -1, code);
}
// Puts op between the two halves in both languages: with op "'Save As'" and the completed tail,
// the English text reads "Operation 'Save As' of Project is completed." The tails begin with a
// blank for this reason.
void operationInfo(const BilingualText& tail, const std::string& op, const std::string& code) {
  GMsgBoxText(kMsgOperation.english + op + tail.english, kMsgOperation.serbian + op + tail.serbian,
              kMsgInformation, "Misc", -1, code);
}

// With cancelError on, leaving the dialog raises a ControlError with this number; telling it from
// real errors lets the commands end without an error message.
bool isCancel(const platform::ControlError& error) { return error.number == platform::kErrCancel; }

// False when the decimal separator changed since start-up and the user does not go on.
bool regionalSettingsAccepted(bool saveAs, const std::string& op) {
  Init_RegSett();
  if (globRegSett == globRegSettStart) return true;
  info(kMsgRegionalChanged, std::string(kSaveCode) + "0.1");
  const int answer = platform::services().messageBox(
      kRegionalQuestionHead + op + kRegionalQuestionTail,
      platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2,
      saveAs ? kTitleSaveAsQuestion : kTitleSaveQuestion);
  // Only an explicit No stops the save; No is also the default button, so a plain Enter refuses.
  if (answer != platform::kAnsNo) return true;
  operationInfo(kMsgOfProjectCanceled, op, std::string(kSaveCode) + "0.3");
  return false;
}

// The project counts as unchanged and its time as saved (after a save or an open).
void markProjectSaved() {
  // These flags are -1 for yes and 0 for no. Keeping the clock value with them makes a later run
  // count as a change only once the time differs from it.
  globProjectChanged = 0;
  globSimulationRan = 0;
  globSavedSimulTime = SysClock_NumOfClk;
}

// An edit is enough by itself; a simulation run counts only when it moved the clock. Saved at
// clock 5 and run to 12, the project needs writing; with the clock back at 5 and no edit it does
// not. SomethingToSave holds the same condition for the menu, so the two must change together.
bool projectNeedsWriting() {
  return globProjectChanged == -1 ||
         (globSimulationRan == -1 && globSavedSimulTime != SysClock_NumOfClk);
}

// Writes the project to `path`; true when the writer reports success.
bool writeProject(const std::string& path) {
  // The result comes back in globExportProjectOK, read right after the call before another export
  // can replace it.
  ImEx_ExportProject(path);
  return globExportProjectOK == -1;
}

}  // namespace

platform::CommonDialog& projectFileDialog() {
  if (FrmGE* editor = frmGE.ifLoaded()) return editor->CDialog;
  return ownDialog().CDialog;
}

void PrepareProjectFileDialog(platform::CommonDialog& dialog, const std::string& variant) {
  const bool open = variant == "Open";
  dialog.cancelError = true;
  dialog.filter = globFileFilterProject;
  dialog.filterIndex = kProjectFilterIndex;
  dialog.flags = open ? platform::kOfnFileMustExist : platform::kOfnOverwritePrompt;
  // A cancelled or failed command leaves the marker as the dialog's file name; without this line
  // it would be proposed to the user as a real name.
  if (dialog.fileName == kNoFileName) dialog.fileName.clear();
  // The editor's dialog also serves the memory-content commands, so the name left in it may belong
  // to another kind of file. A result of -1 means the ending fits; other names are dropped rather
  // than proposed for a project.
  if (fn_String_ProveraFileEkstenzije(dialog.fileName, kProjectEnding) != -1)
    dialog.fileName.clear();
  dialog.dialogTitle = open ? kTitleOpenDialog : kTitleSaveAsDialog;
  dialog.cancelError = true;
}

// Two local flags steer the end of the command: written for success, meantToWrite for an attempt.
// When neither is set, there was nothing to write or Save As must follow, and no message is shown.
void FileCommand_SaveProject(const std::string& variant) {
  const PointerSlice& pointer = windowServices().pointer;
  const bool saveAs = variant == "SaveAs";
  const std::string op = saveAs ? "'Save As'" : "'Save'";
  // The last step reached, added to the message code if something throws: an exception out of the
  // writer during Save reports "Message=660:2.3".
  std::string step = "1.1";
  platform::CommonDialog& dialog = projectFileDialog();
  try {
    pointer.editorHourglass();
    // Success is assumed and taken back on refusal, cancel or failure, so a Save with nothing to
    // write also reports -1.
    globSaveProjectOK = -1;
    if (!regionalSettingsAccepted(saveAs, op)) {
      globSaveProjectOK = 0;
      pointer.normal();
      return;
    }

    bool meantToWrite = false;
    bool written = false;
    if (!saveAs) {
      if (globProjectFileName.empty()) {
        // globSaveProjectOK stays -1 here, so a caller has to look at this flag to know that
        // nothing was written yet.
        globSaveAsRequired = -1;  // neither success nor failure: Save As follows
      } else if (projectNeedsWriting()) {
        step = "2.1";
        pointer.hourglass();
        step = "2.2";
        meantToWrite = true;
        step = "2.3";
        written = writeProject(globProjectFileName);
        if (written) {
          step = "2.6";
          markProjectSaved();
          step = "2.7";
        } else {
          step = "2.4";
          step = "2.5";
        }
        pointer.normal();
      }
    } else {
      step = "3.1";
      step = "3.2";
      PrepareProjectFileDialog(dialog, "SaveAs");
      step = "3.3";
      // Throws when the user cancels, because the preparation switched cancelError on; the rest of
      // the block is skipped then and the project keeps its name.
      dialog.showSave();
      step = "3.4";
      pointer.hourglass();
      step = "3.5";
      meantToWrite = true;
      const std::string chosen = dialog.fileName;
      written = writeProject(chosen);
      if (written) {
        // The project takes the new name only once it was written there.
        step = "3.8";
        globProjectFileName = chosen;
        markProjectSaved();
        step = "3.9";
      } else {
        step = "3.6";
        step = "3.7";
      }
      pointer.normal();
    }

    windowServices().canvas.repaint();
    if (written) {
      operationInfo(kMsgOfProjectCompleted, op, std::string(kSaveCode) + (saveAs ? "1.2" : "1.1"));
      windowServices().mainWindow.showProjectFileName(globProjectFileName);
    } else if (meantToWrite) {
      // The writer reported failure without throwing. The box points to the messages for details,
      // and this function leaves the project name and the change flags as they were, so the save
      // can be tried again.
      globSaveProjectOK = 0;
      platform::services().messageBox(GPoruka(kMsgSaveFailedBox.english, kMsgSaveFailedBox.serbian),
                                      platform::kOkOnly + platform::kIconCritical,
                                      kTitleSaveFailedBox);
    }
    pointer.normal();
  } catch (const platform::ProgramEnded&) {
    // Must pass through, and its handler must come before the general one, or the end of the
    // program would be taken for a failed save.
    throw;
  } catch (const platform::ControlError& error) {
    if (!isCancel(error)) critical(kMsgSaveFailure, kSaveCode + step);
    // Set after a cancel too: the next preparation finds the marker and starts with an empty name.
    dialog.fileName = kNoFileName;
    pointer.normal();
    globSaveProjectOK = 0;
  } catch (...) {
    critical(kMsgSaveFailure, kSaveCode + step);
    dialog.fileName = kNoFileName;
    pointer.normal();
    globSaveProjectOK = 0;
  }
}

void FileCommand_OpenProject() {
  const PointerSlice& pointer = windowServices().pointer;
  std::string step = "1.1";
  platform::CommonDialog& dialog = projectFileDialog();
  try {
    globOpenProjectOK = -1;
    // Asked before the dialog, since reading replaces the current project. A false answer ends the
    // command with 0 and leaves the dialog and the pointer alone.
    if (!windowServices().mainWindow.askSaveChanges(kTitleOpenQuestion)) {
      globOpenProjectOK = 0;
      return;
    }
    step = "1.2";
    PrepareProjectFileDialog(dialog, "Open");
    dialog.showOpen();
    step = "1.3";
    pointer.hourglass();
    const std::string chosen = dialog.fileName;
    step = "1.4";
    ImEx_ImportProject(chosen, "NonStartUp");
    // Any nonzero value counts as read here, while the export result must be exactly -1.
    if (globImportProjectOK != 0) {
      globProjectFileName = chosen;
      step = "1.5";
      info(kMsgOpenCompleted, std::string(kOpenCode) + "0.1");
      windowServices().mainWindow.showProjectFileName(globProjectFileName);
      step = "1.6";
      windowServices().canvas.redrawMiniMap();
      Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      // Comes last so that the clock value it keeps is the one left after reading and refreshing;
      // the freshly opened project then counts as unchanged.
      markProjectSaved();
    } else {
      // Whatever the reader refused or could not read, Open did not read a project.
      globOpenProjectOK = 0;
    }
    pointer.normal();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (const platform::ControlError& error) {
    if (!isCancel(error)) critical(kMsgOpenFailure, kOpenCode + step);
    globOpenProjectOK = 0;
    dialog.fileName = kNoFileName;
    pointer.normal();
  } catch (...) {
    critical(kMsgOpenFailure, kOpenCode + step);
    globOpenProjectOK = 0;
    dialog.fileName = kNoFileName;
    pointer.normal();
  }
}

void resetFileCommandState() {
  platform::CommonDialog& dialog = ownDialog().CDialog;
  dialog.cancelError = false;
  dialog.filter.clear();
  dialog.filterIndex = 1;
  dialog.flags = 0;
  dialog.fileName.clear();
  dialog.fileTitle.clear();
  dialog.dialogTitle.clear();
}

// Looks at changes only, not at whether the project has a file name; for an unnamed project the
// Save command asks for Save As instead of writing.
bool SomethingToSave() {
  return globProjectChanged == -1 ||
         (globSimulationRan == -1 && globSavedSimulTime != SysClock_NumOfClk);
}

}  // namespace kel
