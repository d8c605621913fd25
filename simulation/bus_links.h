// BUS links across sub-module borders: a BUS inside a sub-module whose LinkLineIDX names a line of
// an outer BUS is linked to it, and linked BUSes form a tree under the one BUS linked to nothing
// (its ROOT). This file finds ROOTs, lists a tree into Tp_B2B, gives every BUS of a tree the
// ROOT's names (keeping its own in OrigSNaziv), removes the trees' unbound implicit clones, links
// and unlinks BUSes, and copies names into implicit clones and linked BUSes. The preparation, the
// project reader and writer, the module import, the defragmentation, signal creation and the
// non-port connection dialog call it.
//
// Every walk along a LinkLineIDX chain is bounded by the signal table's count: a chain that loops
// (or steps to a line or signal outside its table) is treated as a broken link, so a damaged file
// cannot make the walks run forever.
#pragma once

#include <cstdint>
#include <functional>

#include "core/records.h"

namespace kel {

// One row of the link-tree table.
struct B2BRow {
  std::int32_t Nivo = 0;    // depth: 1 the ROOT, 2 linked directly to it, one more per link
  std::int32_t SigIDX = 0;  // the BUS signal
  std::int32_t BrSSig = 0;  // written 0
};

// The tree listed last (rows 1..Tp_B2B_cur, row 1 its ROOT); overwritten by every root lookup.
inline LazyArray<B2BRow, 131073> Tp_B2B;
inline std::int32_t Tp_B2B_cur = 0;

// -1 after a signal name changed; the name copying runs only while it is set (or forced).
inline std::int16_t globSigNameChanged = 0;
// -1 when the last Taster_OutBus2Bus_Connecting failed; read by its caller.
inline std::int16_t globBusConnectFailed = 0;

// Returns the ROOT of the tree of `bus` and restarts Tp_B2B with the ROOT as its only row.
std::int32_t fn_Taster_OutBus2Bus_ROOT(std::int32_t bus);
// Appends to Tp_B2B every live signal whose link chain reaches the ROOT in row 1, in index order.
void Taster_OutBus2Bus_Tp_B2B();
// For the tree in Tp_B2B: removes its implicit clones, gives the ROOT its own names back and
// every other BUS the ROOT's names.
void Taster_OutBus2Bus_ReCreateImplicitCloneS();
// For the tree in Tp_B2B: deletes every live implicit clone attached to one of its BUSes with
// LinkLineIDX -1.
void Taster_OutBus2Bus_Ciscenje_SvihImpliciteCloneSignalaZaZadatiROOT();
// Root lookup, tree listing and re-creation (or cleaning) for every ROOT in index order.
void Taster_OutBus2Bus_AllROOTs_ReCreate();
void Taster_OutBus2Bus_AllROOTs_Clean();
// Rebuilds the naming of the tree of `bus` (signal creation, for each BUS end of a new line).
void Taster_OutBus2Bus_ReConnecting(std::int32_t bus);
// Links `innerBus` to `outerBus` through the line inserted last and rebuilds the tree; the first
// two arguments are not used. A failure shows message 6110 and sets globBusConnectFailed.
void Taster_OutBus2Bus_Connecting(std::int32_t unused1, std::int32_t unused2, std::int32_t outerBus,
                                  std::int32_t innerBus);
// Unlinks `innerBus` from `outerBus`, renews both trees' naming, gives the inner BUS its own names
// back and drops the old link line's triples from its module's NonPortConn.
void Taster_OutBus2Bus_DisConnecting(std::int32_t outerBus, std::int32_t innerBus);
// Copies names from their masters into implicit clones (and through a hidden tri-state into its
// output signal) and from the BUS they are linked to into linked BUSes; runs only when `force` is
// -1 or globSigNameChanged is -1.
void Taster_mnu_PM_Signal_ImplClnSync_NameDesc(std::int16_t force);

// Start state of this group (tests): empty tree table, flags 0.
void resetBusLinkValues();

}  // namespace kel
