// The label font sizes (platform/font_sizes.h).
#include "platform/font_sizes.h"

#include <cmath>

namespace kel::platform {
namespace {

// The sizes between whole points: the window template's, and the one that saved labels use.
constexpr double kBetweenWholeSizes[] = {8.25, 9.75};

}  // namespace

double offeredLabelFontSize(double requested) {
  if (!(requested > kSmallestLabelFontSize)) return kSmallestLabelFontSize;  // also NaN
  if (requested >= kLargestLabelFontSize) return kLargestLabelFontSize;
  // The nearest whole point, ties up; then a size between whole points where it is nearer, or as
  // near and larger.
  double offered = std::floor(requested + 0.5);
  for (const double between : kBetweenWholeSizes) {
    const double toOffered = std::fabs(requested - offered);
    const double toBetween = std::fabs(requested - between);
    if (toBetween < toOffered || (toBetween == toOffered && between > offered)) offered = between;
  }
  return offered;
}

}  // namespace kel::platform
