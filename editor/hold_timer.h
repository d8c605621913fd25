// The editor window's hold timer: one deferred clean-up shortly after an action (short-lived
// highlights, the knee markers of a finished signal, the growing break-point circle, the message
// alert box) and the re-enabling of the window after a file command. Any subsystem arms it with a
// code and an interval; the tick (FrmGE::TimerHold_Timer) runs holdTimerTick.
#pragma once

#include <cstdint>

namespace kel {

class FrmGE;

// The codes of the hold timer.
inline constexpr std::int16_t kHoldCodeNewSignal = 1;   // a new signal was finished
inline constexpr std::int16_t kHoldCodeDrop = 2;        // a drop on a picture, label or canvas
inline constexpr std::int16_t kHoldCodeLabelHit = 3;    // a press hit a signal or free label
inline constexpr std::int16_t kHoldCodeBreakPoint = 4;  // the new break-point circle grows
inline constexpr std::int16_t kHoldCodeLibPicture = 5;  // a library picture was clicked
inline constexpr std::int16_t kHoldCodeAlert = 6;       // the message alert box is shown
inline constexpr std::int16_t kHoldCodeFileOp = 7;      // a file command disabled the window
// The fixed intervals of codes 5 and 6, ms.
inline constexpr int kHoldLibPictureMs = 80;
inline constexpr int kHoldAlertMs = 500;
// The break-point circle is hidden when its border has grown to this width.
inline constexpr int kBreakPointCircleLastWidth = 6;

// The base interval of the hold timer and its interval after file commands, ms; set at start-up.
inline std::int16_t globTimerHoldInterval = 0;
inline std::int16_t globTimerHoldIntervalFileOp = 0;

// The highlighted labels whose border the tick removes (0 or less: none).
inline std::int32_t globLblSigNameIDX = 0;
inline std::int32_t globLblSigStateIDX = 0;
inline std::int32_t globLblGPIDX = 0;
// The library picture the last palette click gave a border (0 or less: none).
inline std::int32_t globLibImageIDX = 0;
// The state of a signal being drawn: 0 none, 1 started at a connector, 2 started at a free point
// or on a line, 99 ended at a connector (just made).
inline std::int16_t globNewSignalState = 0;
// 1 once the first point of a signal being drawn is taken (the next double-click on an object is
// its second point), else 0.
inline std::int16_t globNewSignalFirstPoint = 0;
// -1 from the arming of a file command's tick until a tick has enabled the window again. Kept
// apart from the code so that arming another code before that tick cannot leave the window
// disabled.
inline std::int16_t globHoldReEnablePending = 0;

// Arms the hold timer: the code, the interval, and a fresh countdown. Arming again before the
// tick replaces code and interval (a pending re-enabling stays pending).
void armHoldTimer(std::int16_t code, int intervalMs);
// The interval of a code from the base interval globTimerHoldInterval (codes 5 and 6 are fixed,
// code 7 is globTimerHoldIntervalFileOp).
int holdTimerInterval(std::int16_t code);
// The tick: see the comments of its steps.
void holdTimerTick(FrmGE& ge);
// Ends the drawing of a signal: frees the knee rows of Tp_SSPoint, unloads their markers
// shpSigPoint, empties the list (count and free stack) and resets the new-signal state and its
// first point; nothing when no signal is being drawn.
void Taster_TimerUkidanjeKolenaNovogSignala();

// Start state of these values (tests).
void resetHoldTimerValues();

}  // namespace kel
