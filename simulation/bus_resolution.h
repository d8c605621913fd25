// Tri-state bus resolution: the table of every BUS and every signal attached to one, each with
// the ROOT of its bus tree (a tree is a BUS with the BUSes of sub-modules linked to it,
// simulation/bus_links.h); the level of every tree; and the value of every tree in each tick:
// "Z" when nothing drives it, the driven value when every driver that is not "Z" agrees, "X"
// otherwise. The preparation (simulation/preparation.h) fills and levels the table; the clock tick
// resolves the buses after every level.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

// One row of the bus table.
struct OutBus4BusRow {
  std::int32_t Idx = 0;             // the signal of the row
  std::int32_t MatBUS = 0;          // its BUS: the signal itself for a BUS row, else its TipSignala
  std::int32_t MastBUS = 0;         // the ROOT of that BUS's tree
  std::int32_t MaxNivo = 0;         // the level of the tree; -1 after the fill
  std::int16_t BUSbezTriState = 0;  // 1 when the tree has no attached signal at all
  std::string Stanje;    // the value of Idx as the last resolution saw it; "X" after the fill
  std::int16_t Tip = 0;  // 1 a BUS row, 0 an attached-signal row
};

// Rows 1..Tp_OutBus4Bus_cur; rebuilt by every fill, never saved.
inline LazyArray<OutBus4BusRow, 131073> Tp_OutBus4Bus;
inline std::int32_t Tp_OutBus4Bus_cur = 0;

// Rebuilds Tp_OutBus4Bus from the live signals and the ROOT list Ts_ROOTs (simulation/
// preparation.h) of the last preparation.
void Taster_OutBus4Bus_PunjenjeStrukture();
// Gives every tree of Ts_ROOTs its level: one above its highest attached signal, 1 without
// attached signals, unchanged while an attached signal is unlevelled; spreads a changed level to
// the clones of the tree's BUSes (Simulacija_Priprema_CloneSignali_PlusBus).
void Taster_OutBus4Bus_PunjenjeStrukture_MaxNivo();
// Resolves every tree for the current tick and gives every BUS of a tree its ROOT's value.
void Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();

// Gives every BUS the value the resolution of the next tick leaves in it, from the values of the
// signals attached to its tree as they stand (one that nothing drives with the value the
// preparation starts it with): "Z" without a value, the value when all agree, "X" otherwise.
// Open and the module import run it on what they read, before the first refresh, so that the
// refresh's readers of a BUS read what they read after any later Open of the saved file.
void BusResolution_ValuesAsRead();

// Within a run: whether every BUS takes its value from the resolution after each level alone,
// as the merged value of its one group of members (the tick schedule's BUS groups). The
// propagation then only notes that the members wrote their BUS in the tick: a member that
// changed has counted a change of the resolution's signals, which runs the resolution again.
bool BusResolution_ByGroups();
// Within a run, where the BUSes were given what the resolution would give them now: it is left
// out until another change of its signals is counted.
void BusResolution_RecordResolved();

// Takes the rows as the runs read them until the next preparation (the tick schedule's build).
void BusResolution_TakeRows();

// Empties the bus table (tests and New Project).
void resetBusResolution();

}  // namespace kel
