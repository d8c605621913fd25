// The New Signal mode: a double-click on an object takes the connection point nearest to the
// press as the first end of a new signal, a double-click on a second object the second end. The
// ends are written into the New Signal record (signals/new_signal_record.h), oriented and routed;
// then the signal is made, the undo record stored, the hold timer armed and the simulation
// refreshed. Called by the editor window's picture double-click (editor/object_mouse.cpp), the
// canvas's free-style double-clicks and every command that abandons a drawing.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// One double-click on the object of picture `picture` (1..4096): the first call while
// globNewSignalFirstPoint is 0 takes the first point, the next one the second point and finishes
// the signal. The press inside the picture is the one the picture's mouse-down stored
// (globDragStartX/Y).
void NewSignal_Main(std::int16_t picture);

// Clears the line fields of the ends: "1vaTacka" starts a new drawing (outcome flags, live counts
// taken now, side pair, swap count, both ends), "2gaTacka" the second point's only; any other
// word does nothing.
void NewSignal_Main_StartCiscenje(const std::string& word);

// Abandons a signal being drawn: the ends cleared, the press forgotten, the temporary start port
// of an unfinished free-style line deleted, the knees removed (state 0), and with -1 every
// selection frame removed and the rubber band hidden; the canvas is repainted. gFirstImage stays.
void NewSignal_Main_CancelNewSignal(std::int16_t clearSelection);

// The canonical orientation of two connector ends: a pair outside the ten the router knows is
// turned round with a swap of the ends; in a same-side pair the end lying further out on that
// side becomes the source.
void NewSignal_CanonicalOrientation();

// The nearest connection point of the object of picture `picture` to the press (px, py) inside
// it, written into the source (`source` true) or destination fields: object, type, connector or
// port or spot, direction, canvas point and box. Returns the side of the point (1..4).
std::int16_t NewSignal_TakeEnd(std::int16_t picture, double px, double py, bool source);

// A source spot on a sub-module without ports takes its direction from the destination: "I"
// when the destination is "O", else "O".
void NewSignal_ResolveSourceDirection();

}  // namespace kel
