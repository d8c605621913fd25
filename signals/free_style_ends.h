// The ends of a line drawn knee by knee that do not lie on a connector: an end on an existing
// signal line (the press point moved onto the segment, and the L-shaped finish that meets the
// segment at a right angle), and the closing at a free point or at the last knee (F9), which
// puts a screen port on the last knee and hands its picture to the New Signal mode as the second
// point. Called by the canvas double-click (editor/canvas_mouse.cpp), the F9 key
// (editor/keyboard.cpp), the knee shaping (signals/free_style_shaping.cpp) and the undo of a new
// line (signals/new_signal_undo.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

class FrmGE;
namespace platform {
class Image;
}

// Moves the press point (mHWx1, mHWy1) onto the segment hit last: a vertical segment gives its X,
// a horizontal one its Y, a slanted one the foot of the perpendicular (not clamped to the
// segment). The second point of a line begun at a free point is nudged 2 twips along the segment.
void NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala();

// Finishes an end on a signal line whose knee the smoothing moved off the pressed point, so that
// the line meets the target segment at a right angle and ends exactly on it: an L beside a
// parallel run (cases A, A'), the previous knee slid to the pressed level (B, B'), or a detour
// beside the start object with a forced end side (C, C'). Marker m is loaded at (l, t), not yet
// shown or recorded; (l0, t0) is its place at the pressed point. pH, pW, pL, pT are not used.
// When the list has no room for every knee of the case, none is added.
void NewSignal_New_Zavrsetak_L_tipa_linije(std::int16_t m, std::int32_t h, std::int32_t w,
                                           std::int32_t l, std::int32_t t, std::int32_t pH,
                                           std::int32_t pW, std::int32_t pL, std::int32_t pT,
                                           std::int32_t l0, std::int32_t t0,
                                           const std::string& kind, std::int32_t x, std::int32_t y,
                                           const std::string& dir);

// Slides end k (1 or 2) of a one-segment line along the line under it (LineConn `line`) so that
// the segment to the other end's marker (left, top) runs straight ("TOP" vertical, "LEFT"
// horizontal): 0 not applicable, 1 applicable but not moved, 2 moved. Flag 0 moves the source
// point with knee 1; flag -1 also the destination point with knee 2.
std::int16_t fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
    std::int32_t line, std::int16_t k, std::int32_t left, std::int32_t top, const std::string& dir,
    std::int32_t w, std::int32_t h, std::int16_t flag);

// Closes the line being drawn at its last knee ("F9") or after a double-click on a line or a
// right double-click at a free point (any other word, which adds the press point once more): a
// screen port goes on the last knee and becomes the second point. One knee only cancels the
// signal. Does nothing while no line is being drawn.
void NewSignal_Zatvaranje_FreeStyle_Linije_Signala(const std::string& word);
// The picture of the screen port of `type` inserted last: loaded at its placement, brought to the
// front, with the type's picture and size. The caller puts its connector where it belongs.
platform::Image& ShowNewScreenPortPicture(FrmGE& ge, std::int16_t type);

}  // namespace kel
