// The label font sizes (platform/font_sizes.h).
#include "platform/font_sizes.h"

#include <cmath>

namespace kel::platform {
namespace {

// The one size between whole points: the window template's.
constexpr double kTemplateSize = 8.25;

}  // namespace

double offeredLabelFontSize(double requested) {
  if (!(requested > kSmallestLabelFontSize)) return kSmallestLabelFontSize;  // also NaN
  if (requested >= kLargestLabelFontSize) return kLargestLabelFontSize;
  // The nearest whole point, ties up; then the template size where it is at least as near.
  const double whole = std::floor(requested + 0.5);
  const double toWhole = std::fabs(requested - whole);
  const double toTemplate = std::fabs(requested - kTemplateSize);
  if (toTemplate < toWhole || (toTemplate == toWhole && kTemplateSize > whole))
    return kTemplateSize;
  return whole;
}

}  // namespace kel::platform
