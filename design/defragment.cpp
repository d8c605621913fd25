// The defragmentation sequences of design/defragment.h.
#include "design/defragment.h"

#include "core/compaction.h"
#include "core/defragmentation.h"
#include "design/line_geometry.h"
#include "simulation/defrag_cleanup.h"

namespace kel {

// Hands the line-geometry write-back and the simulation clean-up, in that order, to the record
// store's defragmentation as one callback. DefragmentAndCompact runs this first and packs the
// label, segment, circle and port rows after it.
void Defragmentation() {
  DefragmentationOfRecords([] {
    BazaPodataka_Tp_LineScr_u_T_Line();
    Defragmentation_SimulationCleanup();
  });
}

void Defragmentation_Tp_LineScr() { compactShownSegments(BazaPodataka_Tp_LineScr_u_T_Line); }

void DefragmentAndCompact() {
  Defragmentation();
  Defragmentation_T_LabelGP();
  Defragmentation_Tp_LineScr();
  Defragmentation_Tp_ONC();
  Defragmentation_Tp_SpSMC();
}

}  // namespace kel
