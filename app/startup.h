// Start-up of the program: the entry that the executable calls, the start-up initialisation
// Init_MDI_Load with the command-line switches and every default of the running program, the
// "Help" switch's list, and the helper that gives tests a fresh program state. The About
// window's first load runs the initialisation (app/frm_about.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// The command line as the program received it (the arguments joined by blanks).
inline std::string globCommandLine;
// The program's folder; empty means the folder of the running executable. Tests and the start-up
// benchmark set it to a folder of their own.
inline std::string globProgramFolderOverride;
// The start-up project's file name in the program folder.
inline constexpr char kStartUpProjectName[] = "New-UndefPort2011-MainModul.tln";
// The "Help" switch's list.
inline constexpr char kSwitchList[] =
    "Switches: -Help, -nonXPtitle, -ExtraDebug, -HlpFile HlpFileNameWoPath";

// The folder of the program (the override when set), without a trailing "/".
std::string fn_ProgramFolder();

// Starts the program with its command-line arguments (argv[1..]): creates the main window and
// the splash screen, whose load runs the whole initialisation, and arms the main window's timer.
// Returns 0; the caller then runs the event loop of its backend, and the program ends through
// the platform's program end (File > Exit, or the timer tick after the farewell screen).
int RunKelvatra(const std::vector<std::string>& args);

// The start-up initialisation (the About window's first load calls it).
void Init_MDI_Load();
// Sets the four switches and globHlpFileName from a command line.
void Init_MDI_Load_Switches(const std::string& commandLine);
// The "Help" switch: the list to the misc log (and the alert box), then out of the message pane.
void Init_MDI_Load_HelpSwitch();

// The end of the splash screen (the About window's first unload): the editor window is shown,
// the screen drawn, the simulation prepared and the changed flags cleared.
void Taster_SplashDone();

// Gives tests a fresh program: every window unloaded, every table and value of the program in
// its state before start-up, the message service unbound.
void resetProgramState();

}  // namespace kel
