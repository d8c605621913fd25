// The hidden structures of undefined IN ports (a type-9 object whose connector-1 signal is the
// IN-port signal outside and whose connector-2 signal is the port signal it drives), found from
// the records alone, and the names and inversion marks that follow their ultimate sources along
// clone links, through those structures and along linked BUSes.
//
// The identification finds one structure from one of its two signals; the census lists every
// type-9 object by object and by signal so that callers testing many signals index directly. The
// transfers are called after deletions, new signals, name edits, port occupation changes, screen
// changes, BUS relinking, module imports and the reading of a file. The results stand in the shared
// values below, read right after a call; any change of the tables leaves them stale.
#pragma once

#include <cstdint>
#include <vector>

namespace kel {

// The Left (and Top) of the placement of a hidden structure.
inline constexpr std::int32_t kUP2011HiddenLeft = -5555;

// ---------------------------------------------------------------------------------------------
// Result values of the identification and of the census lookup.

inline std::int16_t globUP2011_Found = 0;       // -1 when the last one found a structure
inline std::int32_t globUP2011_InSignal = -1;   // its IN-port signal (connector 1), -1 none
inline std::int32_t globUP2011_OutSignal = -1;  // its port signal (connector 2), -1 none
inline std::int32_t globUP2011_Object = -1;     // its hidden object, -1 none
inline std::int32_t globUP2011_ScrObj = -1;     // the object's placement, -1 none
inline std::int32_t globUP2011_ImageIDX = -1;   // the placement's picture slot, -1 none

// Result values of the line classification: the line's T_Line index when one of its ends lies on
// a sub-module (-1 else), the live lines of its signal and those lines' ends on Port Modules. The
// two counts are written only when the line's signal is a structure's port signal.
inline std::int32_t globUP2011_LineResult = -1;
inline std::int32_t globUP2011_LineCount = 0;
inline std::int32_t globUP2011_PortModuleLineCount = 0;

// ---------------------------------------------------------------------------------------------
// The census: a row per object record (Object is the row's own index for a type-9 object, else
// 0) and, per signal record, the type-9 object whose connector 1 or 2 carries it (0 none). Taken
// on demand, never saved; a census clears only what the previous one filled.

struct UP2011CensusRow {
  std::int32_t Object = 0;
  std::int32_t In = 0;        // connector-1 signal
  std::int32_t Out = 0;       // connector-2 signal
  std::int32_t ScrObj = 0;    // placement
  std::int32_t ImageIDX = 0;  // picture slot of the placement
};

inline std::vector<UP2011CensusRow> globUP2011_Census(65537);
inline std::vector<std::int32_t> globUP2011_InputOf(131073);
inline std::vector<std::int32_t> globUP2011_OutputOf(131073);

// ---------------------------------------------------------------------------------------------
// Identification.

// Finds the hidden structure (placed at kUP2011HiddenLeft) whose IN-port signal is `inSignal`
// (with outSignal 0) or whose port signal is `outSignal` (with inSignal 0). (0, 0) finds nothing.
// Only type-9 objects' connectors are matched, so another object using the signal first in link
// order does not hide the structure.
void UndefPort2011_Identification(std::int32_t inSignal, std::int32_t outSignal);

// Rebuilds the census from the live connector links and placements of every type-9 object,
// hidden or not.
void UndefPort2011_Popis_Identification();

// The result values from the census for `signal` taken as a port signal: found when a type-9
// object's connector 2 carries it. The census must have been taken before.
void UndefPort2011_Popis_Identification_TransferIntoGlobValuesUP2011(std::int32_t signal);

// Classifies the line of Tp_LineScr row `screenRow` (the signal pop-up menu's selected segment).
void UndefPort2011_LineIdentification(std::int32_t screenRow);

// ---------------------------------------------------------------------------------------------
// Names and inversion marks.

// One structure ("UP2011" type-9 object) of the chains that feed each other.
struct UP2011ChainRow {
  std::int32_t Obj = 0;     // the object; 0 when it has neither signal (takes no part)
  std::int32_t In = 0;      // IN-port signal
  std::int32_t Out = 0;     // port signal
  std::int32_t Src = 0;     // port signal of the top of its chain, 0 while a top
  std::int32_t SrcObj = 0;  // object of that top, 0 while none
};

// The chain table from the census taken last, in object order, after its passes (at most the
// rows + 1; a loop of clone links is reported with one "Info" box). A structure is fed by another
// when its IN-port signal is a clone of the other's port signal.
std::vector<UP2011ChainRow> fn_UndefPort2011_Chains();

// A port of a Port Module became occupied or free (`state` 0 or 1; any other value ends the
// program). Finds the structure whose IN-port signal is `signal` (censusFlag -1: from the census
// just taken, else by the identification), chains the structures that feed each other through
// clone links, gives a top structure's port signal its IN-port signal's names and every structure
// below a top the top's object inversion marks. The chain passes stop after the rows + 1.
void UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(std::int32_t signal, std::int16_t state,
                                                      std::int16_t censusFlag);

// The port-state call (census flag -1, after one census) for every port of the sub-module symbols
// of T_SpSM rows `firstRow` and up, as drawing their screens calls it: after an import, whose
// file may hold names and marks that the drawing of its screens would bring in line.
void UndefPort2011_SettleSymbolPorts(std::int32_t firstRow);

// A signal name was edited: runs Taster_TransferSigNotSign_ALL.
void UndefPort2011_Taster_TransferSigName(std::int32_t signal);

// Every screen's depth (Nivo) in the screen tree, from 1 for the main screen down; a screen the
// tree does not reach gets 0. Returns the deepest.
std::int16_t UndefPort2011_NumberScreenLevels();

// Before another screen is shown, once Open has read a file and once Add Module has hung a
// file's screens under the shown one: screen depths, then one pass per level of copying names
// into implicit clones and across structures, then the BUS rows' names from their ROOTs.
void UndefPort2011_TransferSigNameUlazIzlazUP2011triState();

// Every clone and every structure's port signal takes the names and inversion mark of its
// ultimate source (clone links followed upwards, structures crossed from port signal to IN-port
// signal; a structure without an IN-port signal ends the chain); a port signal that no clone
// reaches takes the names (not the mark) of its IN-port signal, as a screen change gives them;
// every linked BUS takes its ROOT's inversion mark. The passes stop after the live signals + 1.
void Taster_TransferSigNotSign_ALL();

// The part of Taster_TransferSigNotSign_ALL that crosses the structures, run once Open has read a
// file and once Add Module has hung a file's screens under the shown one: every signal whose way
// up to its ultimate source crosses a structure takes that source's names and inversion mark, and
// every structure's port signal its IN-port signal's names. The next line end then changes no
// signal it does not touch. A loop of clone links is left without a box (a line end tells of it).
void UndefPort2011_SettleAcrossStructures();

// The port signal of the structure whose IN-port signal is `signal` takes its inversion mark.
// censusFlag -1 takes a census first, else the census taken last is used.
void Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(std::int32_t signal,
                                                           std::int16_t censusFlag);

// Start state (tests, start-up): result values reset, census empty.
void resetUndefinedPortValues();

}  // namespace kel
