// The sizes a label's font can take. Scalable fonts would take any size, so the control model
// offers labels one fixed table, the same in every backend: the window template's 8.25 points, the
// 9.75 points of saved labels and the whole points from 6 to 72. A label given another size takes
// the nearest entry; of two entries equally near, the larger.
#pragma once

namespace kel::platform {

// The table's smallest and largest entries.
inline constexpr double kSmallestLabelFontSize = 6;
inline constexpr double kLargestLabelFontSize = 72;

// The entry of the table nearest to `requested` points.
double offeredLabelFontSize(double requested);

}  // namespace kel::platform
