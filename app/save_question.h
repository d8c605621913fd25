// The save question that New Project, Open Project, the main window's close box and File > Exit
// ask before they throw the current project away: the test whether only the simulation time has
// moved, the text of the question, and asking it in a Yes/No/Cancel box. The main window's
// closing (app/closing.cpp) uses it; the main window offers it to New Project and Open as its
// askSaveChanges service.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The question as last built, English and Serbian.
inline std::string globSaveQuestionENG;
inline std::string globSaveQuestionSRP;

// -1 when the design has live signals and objects, a simulation ran and the time differs from
// the time at the last New, Open or Save; else 0.
std::int16_t fn_Project_SimulTimeChanged();
// Builds globSaveQuestionENG and globSaveQuestionSRP.
void Taster_mnu_File_SaveChangesQuestion();
// True when the question applies: the simulation time changed or the project has changes.
bool fn_SaveQuestionApplies();
// Builds the question and asks it in a Yes/No/Cancel box with the question icon, Cancel
// preselected, under `title`; returns the answer (platform::kAnsYes, kAnsNo or kAnsCancel).
int fn_AskSaveQuestion(const std::string& title);
// The save that the answer Yes runs for New Project, Open Project and File > Exit: "Save" when
// the project has a file name, else "SaveAs"; true when globSaveProjectOK is -1 afterwards.
bool fn_SaveBeforeDiscard();

}  // namespace kel
