// The bounds of a dragged label: the zone of a name or state label around its segment, shown as
// the frame shpGrpObjSelect while the label is dragged, and the canvas margin that holds a free
// label. The two bound procedures leave the corrected position in globGraniceLeft/Top.
#pragma once

#include <cstdint>

namespace kel {

// The corrected Left and Top of the last bound procedure, twips.
inline std::int32_t globGraniceLeft = 0;
inline std::int32_t globGraniceTop = 0;

// The zone of a name or state label (width w, height h) of segment LineConn(index): 50 twips
// beyond a label's size around the segment (swapped to run right or down), nothing for a slanted
// one, cut at the canvas margin. The frame shpGrpObjSelect takes it, in front, shown.
void lblSigName_Granica(std::int32_t index, std::int32_t w, std::int32_t h);
// A label at (left, top) of that size kept inside the frame shpGrpObjSelect; the right and
// bottom edges win over the left and top ones.
void shpGrpObjSelect_Granice(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height);
// A label at (left, top) of that size kept inside the canvas margin (globCanvasMargin).
void Margina_Granice(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

void resetLabelBoundsValues();

}  // namespace kel
