// The signal-drawing procedures that the canvas gestures call: the ends of a new signal on a
// line and closing it. Until the free-style ends are built they only note each call with its
// arguments in globSignalDrawingCalls; an end on a line records its knee, and closing a line
// leaves the finished state and arms the hold timer, so that the canvas's state machine runs.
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
// Completes an end on a signal line whose knee the smoothing moved off the pressed point: marker
// m is loaded at (l, t) but neither shown nor recorded; (l0, t0) is its place at the pressed
// point. Until the line's end on a line is built it shows and records the knee where the
// smoothing put it.
void NewSignal_New_Zavrsetak_L_tipa_linije(std::int16_t m, std::int32_t h, std::int32_t w,
                                           std::int32_t l, std::int32_t t, std::int32_t pH,
                                           std::int32_t pW, std::int32_t pL, std::int32_t pT,
                                           std::int32_t l0, std::int32_t t0,
                                           const std::string& kind, std::int32_t x, std::int32_t y,
                                           const std::string& dir);
// Slides end k of a one-segment line along the line under it (LineConn `line`) so that the
// segment to the other end's marker (left, top) runs straight ("TOP" vertical, "LEFT"
// horizontal): 0 not applicable, 1 not moved, 2 moved. Answers 0 until built.
std::int16_t fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
    std::int32_t line, std::int16_t k, std::int32_t left, std::int32_t top, const std::string& dir,
    std::int32_t w, std::int32_t h, std::int16_t flag);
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
