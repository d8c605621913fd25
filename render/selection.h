// Selection of one object picture or one signal on the shown screen: the selection globals every
// object, signal and label command reads, the corner marks or the highlighted segments, the
// controls brought to the front, and the property panel turned to what was selected. Also fills
// the selected-line table Tp_SelLineScr that signal drawing and line editing work on. Called by
// the canvas and object mouse handlers, and through the window services by the commands that
// change what is shown (object deletion, sub-module replacement).
#pragma once

#include <cstdint>

namespace kel {

// The rows of Tp_SelLineScr. A signal or line with more shown segments takes only its first
// this many (in Tp_LineScr order); the rest are neither copied nor highlighted.
inline constexpr std::int32_t kSelLineScrCapacity = 8192;

// Selects picture `picture` (its imgObject index = Tp_Image row), or none when it is below 1.
// `marksVisible` (-1 or 0) shows or hides the corner marks drawn.
void GraphEdit_Reselect_Object(std::int16_t picture, std::int16_t& marksVisible);
// Draws the corner marks around picture globSelObjImageIDX and, for a sub-module, raises its
// picture, frame, caption, open-mode mark and inversion circles.
void GraphEdit_Reselect_Object_shpSelectObject(std::int16_t& marksVisible);
// Selects again after a deletion. `object` above 0: its first live picture, else none. `object`
// 0: the previous picture while it is live, else the first sub-module, else the first object
// that is no screen port, else none.
void GraphEdit_Reselect_Object_MinimalTpImage(std::int32_t object, std::int16_t& marksVisible);
// Selects the signal of segment row globSelLineScrIDX (the bus member its ConnBUS names, when it
// has one): every shown segment of it goes into Tp_SelLineScr and takes the reselect colour, and
// the property panel shows the signal.
void GraphEdit_Reselect_Signal();
// Fills Tp_SelLineScr with the shown segments of T_Line `line`, in row order; nothing is drawn.
// With `keepRow` 0 globSelSegmentRow becomes the row of the segment globSelLineConnIDX.
void GraphEdit_Punjenje_Tp_SelLineScr(std::int32_t line, std::int16_t keepRow);

}  // namespace kel
