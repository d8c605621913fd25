#include "render/module_path.h"

namespace kel {

std::string fn_AbsoluteModuleName(std::int16_t) { return {}; }
void fn_ModuleNamesString(std::int16_t) {}
std::int32_t fn_ParentModuleName(std::int16_t) { return -1; }

}  // namespace kel
