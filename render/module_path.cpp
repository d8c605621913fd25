// The shown module's path and the editor caption made of it. While the path is built its names
// are joined by "|"; the finished path joins them by "\". From seven names on, the middle is
// replaced by dots: the first three names stay, then 3 (N - 1) - 15 dots, then the last two or
// three names.
#include "render/module_path.h"

#include <algorithm>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/textlines.h"
#include "render/render_values.h"

namespace kel {
namespace {

// Shortens a path of more than six names in the middle; `path` joins names by "|".
std::string shortened(const std::string& path) {
  std::vector<std::size_t> separators;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '|') separators.push_back(i);
  }
  const std::size_t count = separators.size();
  if (count <= 5) return path;
  const std::size_t third = separators[2];
  std::size_t tailFrom = 0;  // the last separator of ordinal 4, 7, 10, ... and of 6, 9, 12, ...
  std::size_t last41 = 0, last60 = 0;
  for (std::size_t k = 4; k <= count; ++k) {
    if (k % 3 == 1) last41 = separators[k - 1];
    if (k >= 6 && k % 3 == 0) last60 = separators[k - 1];
  }
  tailFrom = std::min(last41, last60);
  return path.substr(0, third) + "|" + std::string(3 * count - 15, '.') + "|" +
         path.substr(tailFrom + 1);
}

}  // namespace

std::string fn_AbsoluteModuleName(std::int16_t) {
  return guarded("fn_AbsoluteModuleName", [&]() -> std::string {
    globModulePathText.clear();
    fn_ModuleNamesString(Module_ID_show);
    if (globProgramMode != "Edit") return {};
    return globEditorCaption + "   -   Module:   " + globModulePathText;
  });
}

void fn_ModuleNamesString(std::int16_t module) {
  guarded("fn_ModuleNamesString", [&] {
    // Climb to the main module; the walk is bounded by the module count, so a damaged parent
    // chain (a loop) cannot run for ever.
    std::int32_t steps = 0;
    for (std::int16_t m = module;; ++steps) {
      const std::string name = trimBlanks(T_Module[m].Naziv);
      globModulePathText = globModulePathText.empty() ? name : name + "|" + globModulePathText;
      const std::int16_t parent = T_Module[m].ID_T_Module;
      if (parent <= 0 || steps >= T_Module_cur) break;
      m = parent;
    }
    std::string path = shortened(globModulePathText);
    std::replace(path.begin(), path.end(), '|', '\\');
    globModulePathText = path;
  });
}

std::int32_t fn_ParentModuleName(std::int16_t module) {
  return guarded("fn_ParentModuleName", [&]() -> std::int32_t {
    std::int16_t m = module;
    for (std::int32_t steps = 0; steps <= T_Module_cur; ++steps) {
      if (m <= 1) return -1;
      const std::int16_t parent = T_Module[m].ID_T_Module;
      if (parent == 1) return m;
      m = parent;
    }
    return -1;
  });
}

}  // namespace kel
