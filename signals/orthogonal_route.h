// The route of a new signal: the automatic router lays two to five horizontal and vertical
// segments between the two connectors of the New Signal record (signals/new_signal_record.h),
// from their side pair and object boxes; a free-style line gets one segment between each pair of
// its knees instead. Both leave the segments in the selected-line table Tp_SelLineScr. The New
// Signal mode calls the builders; the creation of the signal mirrors, clamps and draws the line.
#pragma once

#include <array>
#include <cstdint>

namespace kel {

// The router's distances (twips), set at start-up, with the short names the router gives them:
//   Ch = globRouteStub[0]        horizontal clearance: the run out of a left or right connector
//                                and the distance kept beside boxes
//   Cv = globRouteBoxClearance   vertical clearance: the run out of a top or bottom connector and
//                                the distance kept above and below boxes
//   Ty = globRouteStub[1]        vertical band around the source box for "1-1" and "3-3"
//   Tx = globRouteMargin         horizontal band around the source box for "2-2" and "4-4"
inline std::array<std::int32_t, 2> globRouteStub{400, 200};
inline std::int32_t globRouteBoxClearance = 400;
inline std::int32_t globRouteMargin = 200;

// Empties Tp_SelLineScr and lays the route of the record's side pair (one of "1-1", "3-3",
// "1-3", "2-2", "4-4", "2-4", "1-2", "3-4", "2-3", "4-1"): -1. Any other pair answers 0 and
// leaves the table as it was. "1-1"/"3-3" with both ends at one height move the destination one
// twip down, "2-2"/"4-4" with both in one vertical line one twip right (in the record too).
std::int16_t fn_NewSignal_FormiranjeLinijeSignala();
// Empties Tp_SelLineScr and lays one segment from the centre of each knee of Tp_SSPoint to the
// centre of the next (a knee's marker is the size of shpSigPoint's template); answers -1.
std::int16_t fn_NewSignal_FormiranjeLinijeSignala_MultiPointSignalLine();
// Appends one segment as row count + 1: for k = 0 from (x0, y0), for k > 0 from the previous
// row's end moved by (x0, y0); it ends at its start moved by (dx, dy). The row's other fields
// start blank (the creation of the signal fills them).
void NewSignal_Linija(std::int16_t k, std::int32_t x0, std::int32_t y0, std::int32_t dx,
                      std::int32_t dy);
// Reverses the routed line (row i and row n - i + 1 exchange their segments reversed; only the
// coordinates move), turns the side pair round ("1-2" becomes "2-1") and swaps the record's ends.
void NewSignal_MirroringFormiraneLinije();
// Clamps every segment into the canvas margins of picHW (the upper bound wins) and copies it into
// the screen segment row it was inserted as (Putanja; rows not inserted yet are left alone).
void NewSignal_KorekcijaMargine();
// The margin correction, then each row's line control LineConn (its screen row's IdxLineConn)
// loaded with the segment, the thickness of a signal of `width` bits, visible and in front.
void NewSignal_LinijaCrtanje(std::int16_t width);

}  // namespace kel
