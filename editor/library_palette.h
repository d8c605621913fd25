// The palette of the library pane: one small picture per component, laid out in lines from the
// palette grid Tp_GOM under three underlined group labels inside picLHLibList, with its own
// vertical scroll bar. The window's load builds it (Taster_InitpicLHLibListKola); a click on a
// picture highlights it until the next hold-timer tick and asks the placement command for its
// component by type code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

class FrmGE;

// Tops of the three group labels before any scrolling (elements 1 to 3; twips).
inline constexpr std::array<std::int32_t, 4> kLibLabelTops{0, 80, 10080, 12780};
inline std::array<std::int32_t, 4> globLibLabelTop{};
// The palette's whole height in twips, written by the build and read by the scroll bar's set-up.
inline std::int16_t globLibListHeight = 0;

// Lays out the pictures of group 1, 2 or 3 (4: all groups) from Tp_GOM, gives the group labels
// the captions of the library tree's roots (so the tree is filled first) and sets up the scroll
// bar. Each picture's tag holds its type code; its unscrolled top goes to the row's PictureTop.
void Taster_InitpicLHLibListKola(std::int16_t group);

// A click on palette picture `index`: nothing at all while the hold timer runs (whatever its
// code); else the picture's border, code 5 for 80 ms (its tick drops the border) and one
// placement of the picture's type.
void imgLHLibList_Click(FrmGE& ge, int index);
// The palette's scroll bar moved: pictures (under the palette tab only) and labels move up by
// 0.6 of the pane's height per step.
void scrLHLibListV_Change(FrmGE& ge);

// Connects the palette's click and scroll events to the handlers above.
void connectLibraryPalette(FrmGE& ge);

// Start state of the values above (tests).
void resetLibraryPaletteValues();

// A click on a library tree node: asks the placement command for the component named by the
// node's text (roots and groups name no component and place nothing).
void treeLHLibList_NodeClick(const std::string& key);

}  // namespace kel
