// The signal-drawing procedures that the canvas gestures call: the ends and knee points of a new
// signal and closing it. Until the shaping of free-style lines is built they only note each call
// with its arguments in globSignalDrawingCalls; a knee point also
// gets its row and marker, and closing a line leaves the finished state and arms the hold timer,
// so that the canvas's state machine runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

struct SignalDrawingCall {
  std::string name;  // the procedure
  std::string args;  // its arguments and the values it read, as text
};
// The calls since start-up (or the last reset), last one at the back.
inline std::vector<SignalDrawingCall> globSignalDrawingCalls;

// The enable state of "Expand BUS..." that Taster_mnu_PM_Signal_BUSManager_MnuAble leaves.
inline std::int16_t globExpandBUSMnuAble = 0;

// Moves the press point (mHWx1, mHWy1) onto the segment hit last.
void NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala();
// Adds a knee at (x, y), kind "O" (a connector), "V" (free) or "L" (on a line): the point kept
// the canvas margin inside picHW, a Tp_SSPoint row with its marker's top-left corner, and the
// marker shpSigPoint of that row, the template's size centred on the point, bordered in the
// kind's colour. Only "V" and "L" are noted (connector ends need nothing more).
void NewSignal_New_ShapeSignalPoint(std::int32_t x, std::int32_t y, const std::string& kind);
// Closes the line being drawn ("Not_F9": a free end gets a screen end port): state 99, hold timer
// code 1.
void NewSignal_Zatvaranje_FreeStyle_Linije_Signala(const std::string& word);
// -1 when "Make New BUS" may be offered for the hit segment's signal; leaves
// globExpandBUSMnuAble. Offers neither until buses are managed.
std::int16_t Taster_mnu_PM_Signal_BUSManager_MnuAble();
// The check marks of the special-value items of the selected generator.
void Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked();

// Start state (tests).
void resetSignalDrawingCalls();

}  // namespace kel
