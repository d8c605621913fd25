/*
 * Swaps the two ends of the signal being drawn in place and puts the record back to its defaults,
 * both directly on the inline globals that the mode code reads.
 */
#include "signals/new_signal_record.h"

#include <utility>

#include "core/errors.h"

namespace kel {

void NewSignal_Zamena_Koordinata() {
  guarded("NewSignal_Zamena_Koordinata", [&] {
    // An odd count means the swapped fields and the unswapped ones name different points. A "3-1"
    // pair becomes "1-3" with one swap: gObjIDXSource then holds the second object, while
    // gOwnModuleSource still belongs to the first.
    ++gSwapCount;
    std::swap(gXSource, gXDestination);
    std::swap(gYSource, gYDestination);
    std::swap(gBoxSource, gBoxDestination);
    std::swap(gObjTipSource, gObjTipDestination);
    std::swap(gConnSource, gConnDestination);
    std::swap(gSpSMCSource, gSpSMCDestination);
    std::swap(gTipConnSource, gTipConnDestination);
    std::swap(gHitLineConnSource, gHitLineConnDestination);
    std::swap(gObjIDXSource, gObjIDXDestination);
    std::swap(gPortOrdSource, gPortOrdDestination);
  });
}

// Goes further than NewSignal_Main_StartCiscenje, which leaves objects, connectors, coordinates,
// gSideLast and gCreateRefused as they were.
void resetNewSignalRecord() {
  gObjTipSource = gObjTipDestination = 0;
  gObjIDXSource = gObjIDXDestination = 0;
  gConnSource = gConnDestination = -1;
  gTipConnSource = gTipConnDestination = "-";
  gPortOrdSource = gPortOrdDestination = 0;
  gSpSMCSource = gSpSMCDestination = -1;
  gXSource = gYSource = gXDestination = gYDestination = 0;
  gBoxSource = gBoxDestination = {};
  gHitLineConnSource = gHitLineConnDestination = 0;
  gSidePair.clear();
  gSideLast.clear();
  gSidePairSuffix.clear();
  gFreeSource = gFreeDestination = 0;
  gSwapCount = 0;
  gFirstImage = 0;
  gSavedPressX = gSavedPressY = 0;
  gOwnModuleSource = gOwnModuleDestination = -1;
  gSpotXSource = gSpotYSource = gSpotXDestination = gSpotYDestination = 0;
  gHitLineRowSource = gHitLineRowDestination = 0;
  gHitLineTipSource = gHitLineTipDestination = "    ";
  gEndSigSource = gEndSigDestination = -1;
  gEndBusSource = gEndBusDestination = -1;
  gOnLineSource = gOnLineDestination = 0;
  gWidthMismatch = gCreateRefused = gUndone = 0;
  // Zero is only a placeholder: the first point takes the live counts that storeUndoRecord
  // subtracts.
  gLiveSignalsBefore = gLiveLinesBefore = 0;
}

}  // namespace kel
