// The New Signal record: the two ends of the signal being drawn, as the New Signal mode takes
// them (signals/new_signal_mode.h), the router and the mirroring of a routed line read and
// exchange them, and the creation of the signal writes it. "Source" is the end the line starts at
// after the ends are brought into their canonical orientation; NewSignal_Zamena_Koordinata
// exchanges the fields that follow the ends and counts the exchanges. The drawing state itself
// (globNewSignalState, globNewSignalFirstPoint) lives with the hold timer (editor/hold_timer.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// An object's picture on the canvas, rounded to whole twips.
struct NewSignalBox {
  std::int32_t Top = 0;
  std::int32_t Left = 0;
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  friend bool operator==(const NewSignalBox&, const NewSignalBox&) = default;
};

// The fields exchanged by the swap.
inline std::int16_t gObjTipSource = 0;  // component type code of the end's object
inline std::int16_t gObjTipDestination = 0;
inline std::int32_t gObjIDXSource = 0;  // object record of the end
inline std::int32_t gObjIDXDestination = 0;
inline std::int16_t gConnSource = -1;  // connector from 1; -1 none yet; -999 on a sub-module
inline std::int16_t gConnDestination = -1;
inline std::string gTipConnSource = "-";  // "O" output, "I" input, "-" not yet known
inline std::string gTipConnDestination = "-";
inline std::int16_t gPortOrdSource = 0;  // ordinal of the chosen sub-module port, 0 none
inline std::int16_t gPortOrdDestination = 0;
inline std::int32_t gSpSMCSource = -1;  // Tp_SpSMC row of that port; -999 a spot; -1 none
inline std::int32_t gSpSMCDestination = -1;
inline std::int32_t gXSource = 0;  // canvas point of the end, twips
inline std::int32_t gYSource = 0;
inline std::int32_t gXDestination = 0;
inline std::int32_t gYDestination = 0;
inline NewSignalBox gBoxSource;  // picture of the end's object
inline NewSignalBox gBoxDestination;
inline std::int16_t gHitLineConnSource = 0;  // LineConn of the segment the end lies on
inline std::int16_t gHitLineConnDestination = 0;

// Fields that stay with the first and second point.
inline std::string gSidePair;  // source side, "-", destination side ("3-1"); sides 1..4 L T R B
inline std::string gSideLast;  // side of the last end taken that is not a screen port
inline std::string gSidePairSuffix;   // "-1"/"-2": a destination side forced by an L-type end
inline std::int16_t gFreeSource = 0;  // -1: the end is a free canvas point
inline std::int16_t gFreeDestination = 0;
inline std::int16_t gSwapCount = 0;   // swaps since the first point; odd: the ends are exchanged
inline std::int16_t gFirstImage = 0;  // picture of the first point's object (kept by the cancel)
inline double gSavedPressX = 0;       // press of the first double-click inside its picture
inline double gSavedPressY = 0;
inline std::int32_t gOwnModuleSource = -1;  // module a sub-module end shows (its Grupa); -1
inline std::int32_t gOwnModuleDestination = -1;
inline std::int32_t gSpotXSource = 0;  // non-port spot of a sub-module end, picture twips
inline std::int32_t gSpotYSource = 0;
inline std::int32_t gSpotXDestination = 0;
inline std::int32_t gSpotYDestination = 0;
// The segment an end lies on (a free-style end on a line): its Tp_LineScr row, its orientation
// ("VERT", "HORI", "KOSA"), its line's signal and ConnBUS (-1 none), and the on-line flag (-1).
inline std::int32_t gHitLineRowSource = 0;
inline std::int32_t gHitLineRowDestination = 0;
inline std::string gHitLineTipSource = "    ";
inline std::string gHitLineTipDestination = "    ";
inline std::int32_t gEndSigSource = -1;
inline std::int32_t gEndSigDestination = -1;
inline std::int32_t gEndBusSource = -1;
inline std::int32_t gEndBusDestination = -1;
inline std::int16_t gOnLineSource = 0;
inline std::int16_t gOnLineDestination = 0;

// Outcome of the creation and of the rules that follow it.
inline std::int16_t gWidthMismatch = 0;  // -1: the two connector widths differ
inline std::int16_t gCreateRefused = 0;  // -1: the creation refused or failed
inline std::int16_t gUndone = 0;         // -1: the last new line was taken back
// Live signals and lines when the first point was taken.
inline std::int32_t gLiveSignalsBefore = 0;
inline std::int32_t gLiveLinesBefore = 0;

// Exchanges the source and destination fields above and counts the swap; the side pair is left
// to the caller.
void NewSignal_Zamena_Koordinata();

// Restores the record to its start state.
void resetNewSignalRecord();

}  // namespace kel
