// The state of the Move Signal press on a segment that the signal pop-up menu's preparation reads
// and clears: whether a segment is grabbed or stretched, and whether the selected line can get a
// new end line or have its end line cut.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/tables_work.h"

namespace kel {

// -1 while a segment is grabbed to be moved (a press that hits nothing leaves it -1 with no
// segment: the drag then moves nothing), or stretched at its free end.
inline std::int16_t globMoveSigDrag = 0;
inline std::int16_t globMoveSigStretch = 0;
// -1 when the grabbed segment is the first or last one of its line and that end lies on another
// line: globMoveSigSc1/2 are its dots, globMoveSigScl1Row/2Row the Tp_LineScr rows of the
// segments they lie on (-1 none).
inline std::int16_t globMoveSigEndDots = 0;
inline std::int16_t globMoveSigSc1 = 0;
inline std::int16_t globMoveSigSc2 = 0;
inline std::int32_t globMoveSigScl1Row = -1;
inline std::int32_t globMoveSigScl2Row = -1;
// Tp_SelLineScr rows of the segments before and after the grabbed one; -1 none.
inline std::int16_t globMoveSigPrevRow = -1;
inline std::int16_t globMoveSigNextRow = -1;
// T_LineSS row of the state label on the grabbed segment; -1 none.
inline std::int32_t globMoveSigLSSRow = -1;
// The range the grabbed segment may move in (twips).
inline std::int32_t globMoveSigXmin = 0;
inline std::int32_t globMoveSigXmax = 0;
inline std::int32_t globMoveSigYmin = 0;
inline std::int32_t globMoveSigYmax = 0;
// Room kept at the low- and high-coordinate ends of a segment that ends on an object.
inline std::int32_t globEndClearLow = 0;
inline std::int32_t globEndClearHigh = 0;
// -1 when the selected line can get a new end line, or its end line can be cut; at which end of
// the line is globEndLineAtStart.
inline std::int16_t globNewEndLineOK = 0;
inline std::int16_t globCutEndLineOK = 0;
// The coordinate of the line's start (1) or end (2) being stretched, as it was at the press: x of
// a "HORI" segment, y of a "VERT" one; -1 for the other and for an end not stretched.
inline std::int32_t globMoveSigStretchX1 = -1;
inline std::int32_t globMoveSigStretchY1 = -1;
inline std::int32_t globMoveSigStretchX2 = -1;
inline std::int32_t globMoveSigStretchY2 = -1;

// One end of a segment of the grabbed segment's signal that lies on the grabbed segment: during
// the drag that end, its dot and the segment's labels follow.
struct MoveSigLLRow {
  std::string Tip;               // "HORI" or "VERT": the attached segment's orientation
  std::int16_t IDXLineConn = 0;  // the attached segment's control index
  std::int16_t IDXshpConn = 0;   // its connection dot on the grabbed segment
  std::int32_t X1 = 0;           // its coordinates at the grab
  std::int32_t Y1 = 0;
  std::int32_t X2 = 0;
  std::int32_t Y2 = 0;
  std::uint8_t SegEnd = 0;         // 0 its start lies on the grabbed segment, 1 its end
  std::int32_t IDXLabelSS = 0;     // T_LineSS record of its state label, 0 none
  std::int32_t IDXTp_LineScr = 0;  // its Tp_LineScr row
  std::int16_t Smer = 0;           // direction, 1 or 2
  std::int32_t LSNamePos = 0;      // its name and state label positions along the moving axis
  std::int32_t LSStatePos = 0;
  std::string PrePosle;  // "PRE" or "POSLE": the side of the junction it lies on
};
// Rows 1..4096, refilled at every grab; the first Tp_MoveSigLL_cur are in use.
inline LazyArray<MoveSigLLRow, 4097> Tp_MoveSigLL;
inline std::int16_t Tp_MoveSigLL_cur = 0;

// Copies of the live segments that carry a connection dot at an end, rebuilt at every grab.
inline LazyArray<LineScrRecord, 16385> Tp_DotLineScr;
inline std::int32_t Tp_DotLineScr_cur = 0;

// The editor window's values of a grab: label positions and directions at the press for the
// grabbed segment and its neighbours, read by the drag and the release.
struct MoveSigPressValues {
  std::int32_t mPrevLSSRow = -1, mNextLSSRow = -1;
  std::int32_t mLSNameOffX = 0, mLSNameOffY = 0, mLSStateOffX = 0, mLSStateOffY = 0;
  std::int32_t mLSNameLeft0 = 0, mLSNameTop0 = 0;
  std::int16_t mSegDirX = 0, mSegDirY = 0;
  std::int32_t mLSStateLeft0 = 0, mLSStateTop0 = 0;
  std::int16_t mSegStateDirX = 0, mSegStateDirY = 0;
  std::int32_t mPrevLSNameLeft0 = 0, mPrevLSNameTop0 = 0;
  std::int16_t mPrevDirX = 0, mPrevDirY = 0;
  std::int32_t mNextLSNameLeft0 = 0, mNextLSNameTop0 = 0;
  std::int16_t mNextDirX = 0, mNextDirY = 0;
  std::int32_t mPrevLSStateLeft0 = 0, mPrevLSStateTop0 = 0;
  std::int16_t mPrevStateDirX = 0, mPrevStateDirY = 0;
  std::int32_t mNextLSStateLeft0 = 0, mNextLSStateTop0 = 0;
  std::int16_t mNextStateDirX = 0, mNextStateDirY = 0;
};
inline MoveSigPressValues moveSigPress;

// For each end of the grabbed line (1 start, 2 end) that lies on a connection spot of a
// sub-module without ports: the sub-module's T_Object index, the list position of the side
// member of the line's triple in its module's NonPortConn, the box's Top (sides 1 and 3) or Left
// (sides 2 and 4), and the lowest and highest coordinate of the spot along the side; entry 3 of
// mNPMin and mNPMax is the range of both ends together. -1 none; element 0 is unused.
inline std::array<std::int32_t, 3> mNPObj{-1, -1, -1};
inline std::array<std::int32_t, 3> mNPConnPos{-1, -1, -1};
inline std::array<std::int32_t, 3> mNPBase{-1, -1, -1};
inline std::array<std::int32_t, 4> mNPMin{-1, -1, -1, -1};
inline std::array<std::int32_t, 4> mNPMax{-1, -1, -1, -1};

// The Move Signal press at (mHWx1, mHWy1): compacts the screen segment table, finds the segment,
// copies its line into the selected-line table (globSelSegmentRow the grabbed row), fixes the
// range it may move in and the segments of the signal that end on it (Tp_MoveSigLL). A first or
// last segment that ends on an object other than a sub-module without ports cannot move
// (globMoveSigDrag 0).
void picHW_MouseDown_MoveSignal();
// The spot range of line end `endNo` (1 start, 2 end) on the sub-module without ports `object`.
// Only complete triples of the module's NonPortConn are read; a member that is not a whole
// number matches nothing.
void picHW_MouseDown_MoveSignal_NPMogranicenja(std::int32_t object, std::int16_t endNo);
// For the grabbed end segment in Tp_SelLineScr row `n`: its end dots and the rows of the segments
// they lie on (globMoveSigEndDots -1).
void gMoveSignal_IDX_Tp_LineScr_N(std::int32_t n);
// The allowed range of the grabbed segment and the attached-segment table; startType and endType
// are the line's end kinds ("O", "L" or "V").
void picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije(const std::string& startType,
                                                        const std::string& endType);
// At the end of the range routine: a press within 120 twips of a free end of the line's first or
// last segment arms a length change of that end (globMoveSigStretch -1, globMoveSigDrag 0), with
// its anchor, a range narrowed along the segment and the end marker; and whether "New End Line of
// Signal" and "Cut End Line of Signal" apply, at which end.
void picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_PromenaDuzine(const std::string& startType,
                                                                      const std::string& endType);
// The room (0 or 100) to keep at the low and high end of segment `row` along `axis` ("X" or
// "Y") where it ends on an object: globEndClearLow, globEndClearHigh. Returns the line's end kind
// when `row` is its last segment, else "".
std::string picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_Korekcija(std::int32_t row,
                                                                         const std::string& axis);
// The width a state label takes while it is pushed along: its Width, plus 50 twips per hex digit
// of the signal's width when it shows a single X or Z ("0xX", "0bX", "0bZ", "0xZ").
std::int32_t fn_LSS_EffectiveWidth(std::int32_t index, std::int32_t lssRow);

// Start state (tests, start-up).
void resetMoveSignalPressValues();

}  // namespace kel
