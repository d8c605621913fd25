// The bounds of a dragged label: the zone of a name or state label around its segment, shown as
// the frame shpGrpObjSelect while the label is dragged, and the canvas margin that holds a free
// label. The two clamp procedures leave the corrected position in globClampX/Y. (They draw on the
// editor window's frame, so they live beside it; the other line geometry helpers are in
// design/line_geometry.h.)
#pragma once

#include <cstdint>

namespace kel {

// The corrected Left and Top of the last clamp procedure, twips.
inline std::int32_t globClampX = 0;
inline std::int32_t globClampY = 0;

// The zone of a name or state label (width w, height h) of segment LineConn(index): 50 twips
// beyond a label's size around the segment (swapped to run right or down), nothing for a slanted
// one, cut at the canvas margin. The frame shpGrpObjSelect takes it, in front, shown.
void lblSigName_Granica(std::int32_t index, std::int32_t w, std::int32_t h);
// A label dropped at (left, top) of that size kept inside the frame shpGrpObjSelect; every test
// reads the dropped point, and the right and bottom edges win over the left and top ones.
void shpGrpObjSelect_Granice(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height);
// A label dropped at (left, top) of that size kept inside the canvas less the margin
// (globCanvasMargin) on every side; the same order of tests.
void Margina_Granice(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

void resetLabelBoundsValues();

}  // namespace kel
