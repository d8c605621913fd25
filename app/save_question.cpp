// The save question of app/save_question.h.
#include "app/save_question.h"

#include "commands/command_links.h"
#include "core/file_names.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "files/project_state.h"
#include "platform/services.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"

namespace kel {

// Decides whether unsaved work calls for a question, words it in two languages, asks it and runs
// the save; globProjectChanged and the simulation clock drive both decision and wording. Asking
// rebuilds the text but does not test whether the question applies, which is left to the caller.
std::int16_t fn_Project_SimulTimeChanged() {
  const bool moved = T_Signal.live() > 0 && T_Object.live() > 0 && globSimulationRan == -1 &&
                     globSavedSimulTime != SysClock_NumOfClk;
  return moved ? -1 : 0;
}

void Taster_mnu_File_SaveChangesQuestion() {
  const std::string tail =
      globProjectFileName.empty() ? "?" : "  '" + shownFileName(globProjectFileName) + "' ?";
  globSaveQuestionENG = "Do you want to save the changes to the Project" + tail;
  globSaveQuestionSRP = "Da li zelite da sacuvate izmene Projekta" + tail;
  // Relies on fn_SaveQuestionApplies having held: without a project change only the clock can be
  // the cause, as when 500 was saved and SysClock_NumOfClk is now 620.
  if (globProjectChanged == 0) {
    globSaveQuestionENG += "\r\n\r\nOnly 'Simulation Time' is changed.";
    globSaveQuestionSRP += "\r\n\r\nPromenjeno je samo 'Vreme simulacije'.";
  }
}

bool fn_SaveQuestionApplies() {
  return fn_Project_SimulTimeChanged() == -1 || globProjectChanged == -1;
}

int fn_AskSaveQuestion(const std::string& title) {
  Taster_mnu_File_SaveChangesQuestion();
  // The third button is Cancel, so pressing Enter at once answers neither Yes nor No.
  return platform::services().messageBox(
      GPoruka(globSaveQuestionENG, globSaveQuestionSRP),
      platform::kYesNoCancel + platform::kIconQuestion + platform::kDefaultButton3, title);
}

bool fn_SaveBeforeDiscard() {
  Taster_mnu_File_SaveProject(globProjectFileName.empty() ? "SaveAs" : "Save");
  return globSaveProjectOK == -1;
}

}  // namespace kel
