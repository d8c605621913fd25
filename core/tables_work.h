// The work tables, never saved: the projection of the shown screen onto canvas controls (line
// segments, picture slots, inversion circles, sub-module port rows), the editing tables (group
// selection, knees of a free-style line), the library palette grid and picture sizes, and the
// evaluation lists of the simulator. The screen drawing, the canvas, the library build and the
// simulation preparation fill them; the record store gives their inserts, deletes and clears.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

// The screen, editing and palette tables below pass this as CountsWrites: nothing derived from
// the design reads them, so their writes leave the design generation alone.
inline constexpr bool kScreenTable = false;

// ---------------------------------------------------------------------------------------------
// Screen tables.

// What one screen can show: its line segments (Tp_LineScr rows, each with its line control, name
// label and overline) and its object pictures (Tp_Image slots). The editor draws and places no
// more; the project reader and the module import refuse a file with a screen that holds more.
inline constexpr std::int32_t kScreenSegmentCapacity = 16384;
inline constexpr std::int32_t kScreenPictureCapacity = 4096;
// The junction dots one screen can show: each is a shpConn control of its own, and a segment
// names it by a 16-bit index from 1.
inline constexpr std::int32_t kScreenDotCapacity = 32767;

// One segment of a line of the shown screen.
struct LineScrRecord {
  std::int32_t Line = 0;  // the T_Line record of the segment
  std::int16_t sc1 = 0;   // connection-dot control at the start, 0 for none
  std::int16_t sc2 = 0;   // the same at the end
  std::int16_t scl1 = 0;  // mark of the start kept by line editing; 0 when drawn
  std::int16_t scl2 = 0;  // the same for the end
  std::int32_t X1 = 0;    // start point, twips
  std::int32_t Y1 = 0;
  std::int32_t X2 = 0;  // end point, twips
  std::int32_t Y2 = 0;
  std::int16_t IdxLineConn = 0;  // index of the segment's line control, name label and mark
  std::int32_t LSNameX = 0;      // name-label offset of the segment
  std::int32_t LSNameY = 0;
  std::uint8_t LSNameTip = 0;  // name-label kind
  std::int16_t VEntry = 0;
};

// The segment table is indexed by set and row; only set 1 (TpLSaIDX) exists, and its count is the
// table's count. Its last index is 16-bit, its free-stack entries 32-bit.
class LineScrTable
    : public RecordTable<LineScrRecord, kScreenSegmentCapacity, std::int32_t, std::int32_t,
                         std::int16_t, std::int32_t, true, kScreenTable> {
 public:
  using RecordTable::operator[];
  LineScrRecord& operator()(std::int64_t set, std::int64_t row) {
    checkSet(set);
    return (*this)[row];
  }
  const LineScrRecord& operator()(std::int64_t set, std::int64_t row) const {
    checkSet(set);
    return (*this)[row];
  }
  static void checkSet(std::int64_t set) {
    if (set != 1) throw subscriptOutOfRange();
  }
};

inline LineScrTable Tp_LineScr;
// The set of the segment table in use; always 1.
inline std::int16_t TpLSaIDX = 1;

// The counts of the segment table by set: Tp_LineScr_cur[TpLSaIDX] (or Tp_LineScr_cur(TpLSaIDX)).
struct LineScrSetCounts {
  std::int32_t& operator[](std::int64_t set) const {
    LineScrTable::checkSet(set);
    return Tp_LineScr.cur;
  }
  std::int32_t& operator()(std::int64_t set) const { return (*this)[set]; }
};
inline constexpr LineScrSetCounts Tp_LineScr_cur{};
inline auto& Tp_LineScr_FreeIDX = Tp_LineScr.FreeIDX;
inline auto& Tp_LineScr_FreeCnt = Tp_LineScr.FreeCnt;
inline auto& Tp_LineScr_LastIDX = Tp_LineScr.LastIDX;

// One segment of the selected line or signal: a private copy of a Tp_LineScr row that line
// editing changes and writes back. Rows 1..Tp_SelLineScr_cur (core/editor_window_values.h) are
// in use; the table has no free stack and no VEntry.
struct SelLineScrRecord {
  std::int32_t Line = 0;         // the T_Line record of the segment
  std::int16_t sc1 = 0;          // connection dot at the first point, 0 none
  std::int16_t sc2 = 0;          // the same at the second point
  std::int16_t scl1 = 0;         // LineConn of another segment of the signal under the first point
  std::int16_t scl2 = 0;         // the same for the second point
  std::int32_t IdxLineConn = 0;  // the segment's control index (line, name label, mark, state)
  std::int16_t Putanja = 0;      // the Tp_LineScr row it was copied from; -1 a new end line
  std::int32_t X1 = 0;
  std::int32_t Y1 = 0;
  std::int32_t X2 = 0;
  std::int32_t Y2 = 0;
  std::int16_t Xsmer = 0;  // 0 when filled, only copied otherwise
  std::int16_t Ysmer = 0;
  std::int32_t LSNameX = 0;  // Left and Top of the segment's name label
  std::int32_t LSNameY = 0;
  std::uint8_t LSNameTip = 0;  // name-label kind: 0..5 shown, 6 and above hidden
  std::int32_t LSS_Idx = 0;    // T_LineSS record of the segment's state label, 0 none
};
// Rows 1..8192.
inline LazyArray<SelLineScrRecord, 8193, kScreenTable> Tp_SelLineScr;

// A picture slot of the shown screen; the record number is the object's picture-control index.
struct ImageRecord {
  std::int32_t ScrObj = 0;  // the placement (Ti_ScrObj record) whose picture occupies the slot
  std::int16_t VEntry = 0;
};
inline RecordTable<ImageRecord, kScreenPictureCapacity, std::int16_t, std::int16_t, std::int16_t,
                   std::int16_t, true, kScreenTable>
    Tp_Image;
KEL_TABLE_BOOKKEEPING(Tp_Image);

// An inversion circle drawn at a negated connector of the shown screen.
struct OncRecord {
  std::int32_t Obj = 0;     // the object
  std::int32_t ONCIDX = 0;  // index of the circle control
  std::int32_t Left = 0;    // twips
  std::int32_t Top = 0;
  std::int16_t VEntry = 0;
};
inline RecordTable<OncRecord, 16384, std::int16_t, std::int16_t, std::int16_t, std::int16_t, true,
                   kScreenTable>
    Tp_ONC;
KEL_TABLE_BOOKKEEPING(Tp_ONC);

// One port of a shown sub-module that has ports (rows 1..Tp_SpSMC_cur; no free stack in use).
struct SpSMCRecord {
  std::int32_t ScrObj = 0;  // placement of the sub-module
  std::int32_t Sig = 0;     // the port's signal
  std::int16_t SpSM = 0;    // the T_SpSM record of the sub-module's ports
  std::uint8_t Tip = 0;     // 0 input port, 1 output port
  std::int32_t Left = 0;    // position of the port's marks, twips
  std::int32_t Top = 0;
  std::string Naziv;  // port name
  double X = 0;       // position of the port as drawn
  double Y = 0;
  std::uint8_t PZauzet = 0;         // 1 when the port is in use
  std::int16_t IDXlblSpSMConn = 0;  // index of the port's label and mark controls
  std::int16_t VEntry = 0;
};
inline RecordTable<SpSMCRecord, 16384, std::int32_t, std::int32_t, std::int32_t, std::int32_t, true,
                   kScreenTable>
    Tp_SpSMC;
KEL_TABLE_BOOKKEEPING(Tp_SpSMC);

// ---------------------------------------------------------------------------------------------
// Editing tables.

// A knee of a free-style line being drawn.
struct SSPointRecord {
  std::int32_t X = 0;  // twips
  std::int32_t Y = 0;
  std::string Tip;  // one character: "O", "L" or "V"
  std::int16_t VEntry = 0;
};
// 16-bit count, 32-bit free count.
inline RecordTable<SSPointRecord, 1024, std::int16_t, std::int32_t, std::int16_t, std::int16_t,
                   true, kScreenTable>
    Tp_SSPoint;
KEL_TABLE_BOOKKEEPING(Tp_SSPoint);

// An object of the group selection.
struct SelObjRecord {
  std::int32_t ImgIDX = 0;  // its picture slot (Tp_Image record)
  std::int16_t VEntry = 0;
};
inline RecordTable<SelObjRecord, 1024, std::int32_t, std::int32_t, std::int32_t, std::int32_t, true,
                   kScreenTable>
    Tp_SelObj;
KEL_TABLE_BOOKKEEPING(Tp_SelObj);

// ---------------------------------------------------------------------------------------------
// Library palette grid and picture sizes (filled by the library build at start).

// One picture of the library palette.
struct PaletteGridRecord {
  std::int16_t Group = 0;       // 1 combinational, 2 sequential, 3 special
  std::int16_t Row = 0;         // line of the group in the palette, from 1
  std::int16_t Column = 0;      // place in the line as declared (stored only)
  std::int16_t TypeCode = 0;    // the component type shown
  std::int32_t PictureTop = 0;  // top of the picture in the palette, twips (written by the palette)
};
// Records 1..512, appended only; Tp_GOM_cur is the number in use. Index 513 and above fault.
inline LazyArray<PaletteGridRecord, 513, kScreenTable> Tp_GOM;
inline std::int32_t Tp_GOM_cur = 0;

// Picture size of each type code 1..4096: [t][1] height, [t][2] width of its canvas picture in
// twips; 0 means no size. (The screen drawing's description calls this table globPictureSize.)
inline LazyArray<std::array<std::int16_t, 3>, 4097, kScreenTable> VelicineSlika;

// ---------------------------------------------------------------------------------------------
// Simulation lists (built by the simulation preparation).

// An object to evaluate.
struct ModuleObjectRecord {
  std::int16_t ID_T_Module = 0;
  std::int32_t ID_T_Obj = 0;
  std::int16_t Nivo = 0;
  std::int16_t ID_T_Clock = 0;
  std::int16_t Clock = 0;       // the clock's period
  std::int16_t InterClock = 0;  // -1 when the object reads values from another clock domain
  std::int16_t ID_T_Function = 0;
  std::int16_t EvalMode = 0;  // 0 every active tick, 1 once, 2 evaluated once already
  std::int16_t VEntry = 0;
};
inline RecordTable<ModuleObjectRecord, 65536, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t, false>
    Ts_ModuleObject;
KEL_TABLE_BOOKKEEPING_NO_LAST(Ts_ModuleObject);

// A signal to propagate.
struct NivoSignalRecord {
  std::int16_t Nivo = 0;
  std::int32_t ID_T_Sig = 0;
  std::string InterClock;       // a copy of the signal's InterClock
  std::int32_t CloneDepth = 0;  // 0 plain, n an n-th generation clone, -1 never reached
  std::int16_t VEntry = 0;
};
inline RecordTable<NivoSignalRecord, 131072, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   false>
    Ts_NivoSignal;
KEL_TABLE_BOOKKEEPING_NO_LAST(Ts_NivoSignal);

// The clone lists; rows 1..count written directly by the simulation preparation.
struct CloneSignalRow {
  std::int32_t ID_T_Sig = 0;     // the clone
  std::int32_t locCloneSig = 0;  // its master
  std::int32_t CloneDepth = 0;   // -1 until the spreading reaches the clone
};
struct PartCloneSignalRow {
  std::int32_t PartCloneSigID = 0;  // the part-clone signal
  std::int32_t SourceSigID = 0;     // one of its sources
  std::int16_t LineOd = 0;          // the pair of line numbers of that source
  std::int16_t LineDo = 0;
  std::int32_t CloneDepth = 0;  // -1 until levelled; set on the part-clone's first row only
};
struct PartCloneSigIDRow {
  std::int32_t PartCloneSigID = 0;
  std::int32_t SourceSigID = 0;
  std::int16_t LineOd = 0;
  std::int16_t LineDo = 0;
};
inline LazyArray<CloneSignalRow, 131073> Ts_CloneSignal;
inline std::int32_t Ts_CloneSignal_cur = 0;
inline LazyArray<PartCloneSignalRow, 131073> Ts_PartCloneSignal;
inline std::int32_t Ts_PartCloneSignal_cur = 0;
inline LazyArray<PartCloneSigIDRow, 131073> Ts_PartCloneSigID;
inline std::int32_t Ts_PartCloneSigID_cur = 0;

// ---------------------------------------------------------------------------------------------
// Primitives. Every one sets globSQLxErrCode to 0 first; inserts and deletes return a truth value.

// Line -> 10001; writes row (TpLSaIDX, index).
bool Tp_LineScreen_Insert(std::int32_t Line, std::int16_t sc1, std::int16_t sc2, std::int16_t scl1,
                          std::int16_t scl2, std::int32_t X1, std::int32_t Y1, std::int32_t X2,
                          std::int32_t Y2, std::int16_t IdxLineConn, std::int32_t LSNameX,
                          std::int32_t LSNameY, std::uint8_t LSNameTip);
bool Tp_LineScreen_Delete(std::int32_t row);
// The junction dots of the shown screen: the dot ends (sc1, sc2) of its live segment rows.
std::int32_t Tp_LineScr_DotCount();
// The count of the current set and the free count become 0.
void Tp_LineScr_Clear();

// No test of the placement beyond its range 1..65536.
bool Tp_Image_Insert(std::int32_t ScrObj);
bool Tp_Image_Delete(std::int32_t slot);

// Object -> 10001.
bool Tp_ONC_Insert(std::int32_t Obj, std::int32_t ONCIDX, std::int32_t Left, std::int32_t Top);
bool Tp_ONC_Delete(std::int32_t row);

// The count becomes 0.
void Tp_SpSMC_Clear();

// No tests; Tip keeps the first character of the text, a blank when it is empty.
bool Tp_SSPoint_Insert(std::int32_t X, std::int32_t Y, const std::string& Tip);

// Picture slot -> 10001.
bool Tp_SelObj_Insert(std::int32_t ImgIDX);
bool Tp_SelObj_Delete(std::int32_t row);
void Tp_SelObj_Clear();

// Module -> 10001, object -> 10002, clock -> 10003.
bool Ts_ModuleObject_Insert(std::int16_t ID_T_Module, std::int32_t ID_T_Obj, std::int16_t Nivo,
                            std::int16_t ID_T_Clock, std::int16_t Clock, std::int16_t InterClock,
                            std::int16_t ID_T_Function, std::int16_t EvalMode);
void Ts_ModuleObject_Clear();

// Signal -> 10001.
bool Ts_NivoSignal_Insert(std::int16_t Nivo, std::int32_t ID_T_Sig, const std::string& InterClock,
                          std::int32_t CloneDepth);
void Ts_NivoSignal_Clear();

void Ts_PartCloneSignal_Clear();
void Ts_PartCloneSigID_Clear();
void Ts_CloneSignal_Clear();

// Restores every work table to the start state; the palette grid and picture sizes go with the
// library (resetLibraryTables). The tables' storage is freed or, for a forked child, abandoned.
void resetWorkTables();
void resetWorkTables(TableStorage storage);

}  // namespace kel
