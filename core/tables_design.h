// The design tables: the system clocks and the clocks derived from them, the module hierarchy, the
// screens of each module, the placed objects, the links from each object connector to a signal,
// the placements of objects on screens, the contents of memory modules and the port records of
// sub-modules, with their inserts and deletes. The design-rule operations, the project reader and
// New Project create and remove records only through these primitives.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

// A system clock (the table is written directly; in practice only record 1).
struct SysClockRecord {
  std::int16_t SysClock = 0;  // time steps that one tick of the system clock adds to the time
  std::int16_t VEntry = 0;
};

struct ClockRecord {
  std::int16_t Clock = 0;  // period in system-clock steps
  std::string Naziv;       // "-" in a deleted record
  std::int16_t ID_T_SysClock = 0;
  std::int16_t Ts_Rise_edge = 0;   // 1 while the current tick is a rising edge of this clock
  std::uint8_t NextClockStop = 0;  // 1 when a Next Clock run stops at this clock's edge
  std::string DlgSnapshot;         // editable fields joined with "," when a dialog opens
  std::int16_t VEntry = 0;
};

struct ModuleRecord {
  std::string Naziv;             // "-" in a deleted record
  std::int16_t ID_T_Module = 0;  // parent module; 0 for the main module
  std::int16_t ID_T_Clock = 0;
  std::string locDesc;  // several lines
  std::string locNote;
  std::string locMisc;
  std::int16_t TreeHW = 0;        // node expanded in the hierarchy tree
  std::int16_t lblObjectInd = 0;  // title on its symbol: 0 none, 1 top left, 2 centre
  std::string SymbolTitle;
  std::int16_t OpenMode = 0;    // 0 open, 1 closed and openable, 2 locked
  std::int32_t ScaleWidth = 0;  // width scale of its sub-module symbol, percent
  std::string NonPortConn;      // triples side, T_Line index, offset, comma-separated
  std::int32_t Aux1 = 0;        // scratch marks of the module operations
  std::int32_t Aux2 = 0;
  std::int32_t Aux5 = 0;
  std::int32_t Aux6 = 0;
  std::int32_t Aux7 = 0;
  std::int32_t Aux9 = 0;
  std::string DlgSnapshot;
  std::int16_t VEntry = 0;
};

struct ScreenRecord {
  std::string Naziv;
  std::int16_t ID_T_Scr = 0;  // parent screen; 0 for none
  std::int16_t ID_T_Module = 0;
  std::int16_t Nivo = 0;         // level in the screen tree, 1 for the screen without parent
  std::int16_t Object_broj = 0;  // number of objects on the screen
  std::int16_t Line_broj = 0;    // kept and saved; no operation changes it
  std::int32_t Top = 0;          // canvas scroll position on this screen
  std::int32_t Left = 0;
  std::int16_t VEntry = 0;
};

struct ObjectRecord {
  std::string Naziv;
  std::int16_t ID_T_Module = 0;
  std::int16_t ID_T_TObj = 0;            // component type code
  std::int32_t ID_Ti_ObjSig_UL_od = 0;   // first link row of its inputs; 0 for a sub-module
  std::int32_t ID_Ti_ObjSig_IZL_od = 0;  // first link row of its outputs; 0 for a sub-module
  std::string Stanje_In;
  std::string Stanje_Out;
  std::string Stanje_Out_ps;  // output state at time 0
  std::int16_t Grupa = 0;     // sub-module: its own screen; else the feedback group
  std::int16_t Nivo = 0;      // evaluation level; 32767 not yet levelled
  std::int16_t ExpandConn = 0;
  std::string Desc;          // "UP2011" marks the hidden tri-state of an undefined input port
  std::string Stanje_Tcurr;  // output state kept while an earlier snapshot is shown
  std::string ObjNotSign;    // "1" per negated connector
  std::int16_t USimul = 0;   // -1 when the object takes part in simulation
  std::int32_t Aux1 = 0;     // group-selection mark of the editor: 1, -1 or 0
  std::int16_t VEntry = 0;
};

// A connector-to-signal link; each object's links form one contiguous block, inputs first.
struct ObjSigRecord {
  std::int32_t ID_T_Obj = 0;
  std::int16_t ID_T_Conn = 0;    // connector number within the object's type, from 1
  std::int32_t ID_T_Signal = 0;  // 0 when the connector is open
  std::int16_t VEntry = 0;
};

struct ScrObjRecord {
  std::int16_t ID_T_Scr = 0;
  std::int32_t ID_T_Obj = 0;
  std::int32_t Height = 0;  // picture size, twips
  std::int32_t Width = 0;
  std::int32_t Top = 0;  // picture position on the canvas, twips
  std::int32_t Left = 0;
  std::int16_t Ugao = 0;      // angle; 0 as placed
  std::int16_t ImageIDX = 0;  // picture slot (Tp_Image row) of the shown screen
  std::int32_t SpSMC_od = 0;  // first Tp_SpSMC row of a shown sub-module with ports
  std::int32_t SpSMC_do = 0;  // last such row
  std::int16_t VEntry = 0;
};

// 2048 content rows, each a text of 128 hexadecimal digits (empty = a row of zeros); rows 1..2048.
using MemoryRows = CheckedArray<std::string, 2049>;

struct MemoryContainer {
  MemoryRows TekuceStanje;   // current content
  MemoryRows PocetnoStanje;  // initial content (time 0)
  MemoryRows Tcurr;          // kept while an earlier snapshot is shown; not saved
};

struct SpMemoryRecord {
  std::int16_t ADRlines = 0;   // address width in bits
  std::int16_t DATAlines = 0;  // data width in bits
  std::string slogID_T_Obj;    // memory objects using this record, one per lane, comma-separated
  std::int16_t SimulClockPropagation = 0;
  MemoryContainer SpMemoryConteiner;
  std::int16_t VEntry = 0;
};

struct SpSMRecord {
  std::int32_t ID_Ti_ScrObj = 0;  // placement of the sub-module object
  std::int16_t BrInConn = 0;
  std::int16_t BrOutConn = 0;
  std::uint8_t NazivTip = 0;  // kind of the port names; 1 in every record the system creates
  std::string PortNaziv;      // comma-separated
  std::string PortSignal;     // comma-separated T_Signal indexes
  std::string PortZauzet;     // one character per port, "1" in use, "0" free
  std::int16_t VEntry = 0;
};

inline RecordTable<SysClockRecord, 8, std::int16_t> T_SysClock;
inline RecordTable<ClockRecord, 32, std::int16_t> T_Clock;
inline RecordTable<ModuleRecord, 2048, std::int16_t> T_Module;
inline RecordTable<ScreenRecord, 2048, std::int16_t> T_Screen;
inline RecordTable<ObjectRecord, 65536, std::int32_t> T_Object;
inline RecordTable<ObjSigRecord, 262144, std::int32_t> Ti_ObjSig;
inline RecordTable<ScrObjRecord, 65536, std::int32_t> Ti_ScrObj;
inline RecordTable<SpMemoryRecord, 65, std::int16_t> T_SpMemory;
// 32-bit count, 16-bit last index.
inline RecordTable<SpSMRecord, 32767, std::int32_t, std::int32_t, std::int16_t> T_SpSM;

KEL_TABLE_BOOKKEEPING(T_SysClock);
KEL_TABLE_BOOKKEEPING(T_Clock);
KEL_TABLE_BOOKKEEPING(T_Module);
KEL_TABLE_BOOKKEEPING(T_Screen);
KEL_TABLE_BOOKKEEPING(T_Object);
KEL_TABLE_BOOKKEEPING(Ti_ObjSig);
KEL_TABLE_BOOKKEEPING(Ti_ScrObj);
KEL_TABLE_BOOKKEEPING(T_SpMemory);
KEL_TABLE_BOOKKEEPING(T_SpSM);

// Inserts (fields in record order; the tests and their codes beside each).

// No tests; the third argument is not used: ID_T_SysClock becomes system clock 1's SysClock.
bool T_Clock_Insert(std::int16_t Clock, const std::string& Naziv, std::int16_t sysClock);
// Clock -> 10001; parent, when not 0 -> 10002.
bool T_Module_Insert(const std::string& Naziv, std::int16_t ID_T_Module, std::int16_t ID_T_Clock,
                     std::int16_t TreeHW, std::int16_t lblObjectInd, const std::string& SymbolTitle,
                     std::int16_t OpenMode, std::int32_t ScaleWidth,
                     const std::string& NonPortConn);
// Module -> 10001; parent screen, when not 0 -> 10002.
bool T_Screen_Insert(const std::string& Naziv, std::int16_t ID_T_Scr, std::int16_t ID_T_Module,
                     std::int16_t Nivo, std::int16_t Object_broj, std::int16_t Line_broj,
                     std::int32_t Top, std::int32_t Left);
// Module -> 10001; component type -> 10002. Stanje_Tcurr becomes empty; Aux1 is kept.
bool T_Object_Insert(const std::string& Naziv, std::int16_t ID_T_Module, std::int16_t ID_T_TObj,
                     std::int32_t ID_Ti_ObjSig_UL_od, std::int32_t ID_Ti_ObjSig_IZL_od,
                     const std::string& Stanje_In, const std::string& Stanje_Out,
                     const std::string& Stanje_Out_ps, std::int16_t Grupa, std::int16_t Nivo,
                     std::int16_t ExpandConn, const std::string& Desc,
                     const std::string& ObjNotSign, std::int16_t USimul);
// Object -> 10001; signal, when not 0 -> 10003.
bool Ti_ObjectSignal_Insert(std::int32_t ID_T_Obj, std::int16_t ID_T_Conn,
                            std::int32_t ID_T_Signal);
// Screen -> 10001; object -> 10002.
bool Ti_ScrObj_Insert(std::int16_t ID_T_Scr, std::int32_t ID_T_Obj, std::int32_t Height,
                      std::int32_t Width, std::int32_t Top, std::int32_t Left, std::int16_t Ugao,
                      std::int16_t ImageIDX);
// All 65 live -> 5001; then each listed object above 0 -> 10001. Every current row becomes
// currentRow, every initial row initialRow, every Tcurr row empty.
bool T_SpMemory_Insert(std::int16_t ADRlines, std::int16_t DATAlines,
                       const std::string& slogID_T_Obj, std::int16_t SimulClockPropagation,
                       const std::string& currentRow, const std::string& initialRow);
// All 32767 live -> 5001; placement -> 10001.
bool T_SpSM_Insert(std::int32_t ID_Ti_ScrObj, std::int16_t BrInConn, std::int16_t BrOutConn,
                   std::uint8_t NazivTip, const std::string& PortNaziv,
                   const std::string& PortSignal, const std::string& PortZauzet);

// Deletes (record index -> truth value).

// Refused (code 10001, globSQLxErrIDX = the module) while a live module runs on the clock; else
// blanks and frees it and removes it from the do-not-stop list and the graph clock list.
bool T_Clock_Delete(std::int32_t clock);
// Blanks the name ("-"), parent, clock and the three texts before freeing.
bool T_Module_Delete(std::int32_t module);
bool T_Screen_Delete(std::int32_t screen);
bool T_Object_Delete(std::int32_t object);
bool Ti_ScrObj_Delete(std::int32_t placement);
// Empties all content rows before freeing.
bool T_SpMemory_Delete(std::int32_t memory);
bool T_SpSM_Delete(std::int32_t record);
// Removes the link block first..last, moves the rows after it down, lowers the link fields of the
// objects whose inputs start after it, zeroes the freed rows at the end and lowers the count.
void Ti_ObjectSignal_Delete(std::int32_t first, std::int32_t last);

// Restores the design tables to the start state (tests); the storage is freed or, for a forked
// child, abandoned.
void resetDesignTables();
void resetDesignTables(TableStorage storage);

}  // namespace kel
