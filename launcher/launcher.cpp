// The launcher's one run: existence test, start, end; or the error box.
#include "launcher/launcher.h"

#include <sys/stat.h>

#include "platform/services.h"

namespace kel {

std::string fn_LauncherProgramPath(const std::string& launcherFolder) {
  return launcherFolder + "/" + kProgramSubfolder + "/" + kProgramFileName;
}

int Rontevik_Main(const std::string& launcherFolder, const std::vector<std::string>& args) {
  auto& svc = platform::services();
  const std::string path = fn_LauncherProgramPath(launcherFolder);
  struct stat st {};
  // The file's size is asked only as the existence test; a folder of that name is no program.
  bool found = stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (found && svc.startProgram(path, args)) return 0;
  svc.messageBox(kLauncherNotFound, platform::kOkOnly | platform::kIconCritical, kLauncherTitle);
  return 1;
}

}  // namespace kel
