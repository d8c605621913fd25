#include "render/line_colours.h"

namespace kel {

void Farbanje_linija() {}
std::string fn_LSS_Caption(const std::string& text, std::int32_t, const std::string&) {
  return text;
}

}  // namespace kel
