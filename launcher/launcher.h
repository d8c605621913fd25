// Rontevik, the launcher: starts the main program from a fixed subfolder of its own folder with
// its own arguments, and ends.
#pragma once

#include <string>
#include <vector>

namespace kel {

inline constexpr const char* kLauncherTitle = "Rontevik";
inline constexpr const char* kProgramSubfolder = "Kelvatra";
inline constexpr const char* kProgramFileName = "kelvatra";
inline constexpr const char* kLauncherNotFound = "File has not been found (Error: Prg-Not-Exist) !";

// <launcher folder>/Kelvatra/kelvatra
std::string fn_LauncherProgramPath(const std::string& launcherFolder);

// Starts the main program with args; on failure shows the one critical box. Returns the
// launcher's exit code (0 started, 1 not found).
int Rontevik_Main(const std::string& launcherFolder, const std::vector<std::string>& args);

}  // namespace kel
