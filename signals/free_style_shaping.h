// The shaping of a line drawn knee by knee in the New Signal mode: the knee list Tp_SSPoint and
// its markers shpSigPoint (row k and marker k belong together; a row holds the marker's top-left
// corner), one knee per point of the line, snapped so that each segment runs horizontally or
// vertically, and the corrections of the last knees where the line ends: in front of an end
// connector, and after a line closed at a free point or on a line. Called by the New Signal mode
// (signals/new_signal_mode.cpp), the canvas double-click (editor/canvas_mouse.cpp) and the
// closing of a free-style line.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The base smoothing tolerance (twips, 130 at start-up): a knee closer than this to the line of
// the knee before it is snapped onto it. Longer segments widen it.
inline std::int16_t globFreeStyleSnapBase = 0;

// The knee rows that finishing a line can still need once its intermediate knees are placed: the
// end knee at a connector, up to three knees in front of it, the second addition of a closing,
// and three knees of an end on a line. Intermediate knees leave these free.
inline constexpr std::int32_t kKneeFinishingReserve = 8;

// The smoothing tolerance for the distance |a - b|: the base up to 1000 twips, then a fifth more
// for every whole 1000 twips.
std::int32_t fn_NewSignal_GranicaPeglanjaLinije(std::int32_t a, std::int32_t b);

// Adds the knee wanted at (x, y), the centre of its marker; kind "O" a connector, "V" free, "L"
// on a signal line. Keeps it inside the canvas margin, adds an extra knee behind a start
// connector when the point lies behind the connector's side, snaps it (while "Peglanje signala"
// is checked) and, at the end connector, aligns the knee before it. May move the previous knee,
// the first knee and the source point and rewrite the side pair. A knee for which the list has no
// row is ignored: no marker, no row.
void NewSignal_New_ShapeSignalPoint(std::int32_t x, std::int32_t y, const std::string& kind);

// Before the end knee at the connector point (x, y): brings the last knee beyond the connector's
// clearance line and makes the number of knees such that the line enters the connector straight
// from its side. Adds free knees through NewSignal_New_ShapeSignalPoint or moves the last knee.
void NewSignal_KorekcijaKolenaIzaHorizonta(std::int32_t x, std::int32_t y);

// After a line closed at a free point or on a line: a last segment shorter than the smoothing
// tolerance of the segment before it collapses onto the knee before it.
void NewSignal_New_ShapeSignalPoint_KorekcijaPoslednjegKolena();

// Whether an intermediate knee (a left double-click at a free point) may still be placed: true
// while, with it and the finishing reserve, the knees stay within the share of the list that the
// room check of a new signal allows.
bool fn_NewSignal_RoomForIntermediateKnee();

}  // namespace kel
