// The New Signal record: the two ends of the signal being drawn, as the router and the mirroring
// of a routed line read and exchange them. "Source" is the end the line starts at after the ends
// are brought into their canonical orientation; NewSignal_Zamena_Koordinata exchanges the fields
// that follow the ends and counts the exchanges. The New Signal mode fills the record.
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
inline std::int16_t gFreeSource = 0;  // -1: the end is a free canvas point
inline std::int16_t gFreeDestination = 0;
inline std::int16_t gSwapCount = 0;  // swaps since the first point; odd: the ends are exchanged

// Exchanges the source and destination fields above and counts the swap; the side pair is left
// to the caller.
void NewSignal_Zamena_Koordinata();

// Restores the record to its start state.
void resetNewSignalRecord();

}  // namespace kel
