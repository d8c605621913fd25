// Identification and census of the hidden structures of undefined IN ports, and the transfer of
// names and inversion marks along clone links, structures and linked BUSes
// (simulation/undefined_port_names.h).
#include "simulation/undefined_port_names.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "simulation/bus_resolution.h"

namespace kel {
namespace {

constexpr std::int16_t kInConnector = 1;
constexpr std::int16_t kOutConnector = 2;
constexpr char kUP2011Desc[] = "UP2011";

constexpr std::int32_t kErrPortState = 10901555;
constexpr char kDescPortState[] = "There are some problems with connecting/disconnecting ports.";
// The passes over clone links stopped at their bound: the links form a loop (a damaged file).
constexpr std::int32_t kErrCloneLoop = 10901556;
constexpr char kDescCloneLoop[] =
    "The clone links of some signals form a loop. Names and inversion marks were carried only "
    "part of the way.";

// What the last census filled, so that the next one clears only that.
std::vector<std::int32_t> gCensusObjects;
std::vector<std::int32_t> gCensusSignals;

// The structure of census row `o` becomes the found one.
void takeCensusRow(std::int32_t o) {
  const UP2011CensusRow& row = globUP2011_Census[static_cast<std::size_t>(o)];
  globUP2011_Found = -1;
  globUP2011_Object = row.Object;
  globUP2011_InSignal = row.In;
  globUP2011_OutSignal = row.Out;
  globUP2011_ScrObj = row.ScrObj;
  globUP2011_ImageIDX = row.ImageIDX;
}

// Empties the census rows the last census filled.
void clearLastCensus() {
  for (const std::int32_t s : gCensusSignals) {
    globUP2011_InputOf[static_cast<std::size_t>(s)] = 0;
    globUP2011_OutputOf[static_cast<std::size_t>(s)] = 0;
  }
  gCensusSignals.clear();
  for (const std::int32_t o : gCensusObjects) globUP2011_Census[static_cast<std::size_t>(o)] = {};
  gCensusObjects.clear();
}

void resetResultValues() {
  globUP2011_Found = 0;
  globUP2011_InSignal = -1;
  globUP2011_OutSignal = -1;
  globUP2011_Object = -1;
  globUP2011_ScrObj = -1;
  globUP2011_ImageIDX = -1;
}

bool isStructureObject(std::int32_t object) {
  return T_Object.isLive(object) &&
         std::as_const(T_Object)[object].ID_T_TObj == kTypeUndefPortTriState;
}

bool censusSignal(std::int32_t signal) {
  return signal >= 1 && signal < static_cast<std::int32_t>(globUP2011_InputOf.size());
}

bool censusObject(std::int32_t object) {
  return object >= 1 && object < static_cast<std::int32_t>(globUP2011_Census.size());
}

const SignalRecord& sig(std::int32_t s) { return std::as_const(T_Signal)[s]; }

// The clone master of signal s, 0 for none or for an index outside the table.
std::int32_t cloneOf(std::int32_t s) {
  return decltype(T_Signal)::inRange(s) ? sig(s).locCloneSig : 0;
}

void copyNames(std::int32_t to, std::int32_t from) {
  if (!T_Signal.isLive(to) || !T_Signal.isLive(from) || to == from) return;
  const SignalRecord& source = sig(from);
  if (sig(to).SNaziv == source.SNaziv && sig(to).Naziv == source.Naziv) return;
  SignalRecord& target = T_Signal[to];
  target.SNaziv = source.SNaziv;
  target.Naziv = source.Naziv;
}

void copyNotSign(std::int32_t to, std::int32_t from) {
  if (!T_Signal.isLive(to) || !T_Signal.isLive(from)) return;
  if (sig(to).SigNotSign != sig(from).SigNotSign) T_Signal[to].SigNotSign = sig(from).SigNotSign;
}

// The signals of object o's first connector-1 and connector-2 links (-1 none).
std::pair<std::int32_t, std::int32_t> structureSignals(std::int32_t o) {
  std::pair<std::int32_t, std::int32_t> io{-1, -1};
  for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
    if (!Ti_ObjSig.isLive(r)) continue;
    const ObjSigRecord& link = std::as_const(Ti_ObjSig)[r];
    if (link.ID_T_Obj != o) continue;
    if (link.ID_T_Conn == kInConnector && io.first == -1) io.first = link.ID_T_Signal;
    if (link.ID_T_Conn == kOutConnector) {
      io.second = link.ID_T_Signal;
      break;
    }
  }
  return io;
}

// Fills the result values for object o and tells whether it is the hidden structure asked for.
bool identifyObject(std::int32_t o, std::int32_t in, std::int32_t out) {
  globUP2011_Object = o;
  std::tie(globUP2011_InSignal, globUP2011_OutSignal) = structureSignals(o);
  globUP2011_ScrObj = -1;
  globUP2011_ImageIDX = -1;
  for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p) {
    if (!Ti_ScrObj.isLive(p) || std::as_const(Ti_ScrObj)[p].ID_T_Obj != o) continue;
    globUP2011_ScrObj = p;
    globUP2011_ImageIDX = std::as_const(Ti_ScrObj)[p].ImageIDX;
    break;
  }
  if (globUP2011_ScrObj < 1 ||
      std::as_const(Ti_ScrObj)[globUP2011_ScrObj].Left != kUP2011HiddenLeft)
    return false;
  return (in > 0 && out == 0 && in == globUP2011_InSignal) ||
         (in == 0 && out > 0 && out == globUP2011_OutSignal);
}

// Reports a pass loop that reached its bound, once per call of the transfer.
void reportCloneLoop(const char* procedure) {
  MsgCritical(kProgramName, kDescCloneLoop, kErrCloneLoop, procedure, "[3]", "Info");
}

// ---------------------------------------------------------------------------------------------
// The chain table of the port-state call.

// One row per live "UP2011" type-9 object in object order, from the census just taken.
std::vector<UP2011ChainRow> chainTable() {
  std::vector<std::int32_t> objects = gCensusObjects;
  std::sort(objects.begin(), objects.end());
  std::vector<UP2011ChainRow> rows;
  rows.reserve(objects.size());
  for (const std::int32_t o : objects) {
    if (!isStructureObject(o) || std::as_const(T_Object)[o].Desc != kUP2011Desc) continue;
    const UP2011CensusRow& census = globUP2011_Census[static_cast<std::size_t>(o)];
    UP2011ChainRow row{o, census.In, census.Out, 0, 0};
    if (row.In == 0 && row.Out == 0) row.Obj = 0;
    rows.push_back(row);
  }
  return rows;
}

// Step 4: passes until nothing changes, at most rows + 1. False when the bound was reached.
bool chainStructures(std::vector<UP2011ChainRow>& rows) {
  const std::size_t bound = rows.size() + 1;
  for (std::size_t pass = 0; pass < bound; ++pass) {
    bool changed = false;
    for (UP2011ChainRow& u : rows) {
      if (u.Obj < 1) continue;
      for (const UP2011ChainRow& v : rows) {
        if (&u == &v || v.Obj < 1) continue;
        const std::int32_t s = u.Src != 0 ? u.Src : u.In;
        if (s < 1) continue;  // no IN-port signal: nothing feeds it
        std::int32_t src = u.Src;
        std::int32_t srcObj = u.SrcObj;
        if (v.Src == 0) {
          if (v.Out >= 1 && cloneOf(s) == v.Out) src = v.Out, srcObj = v.Obj;
        } else if (cloneOf(s) == v.Src || (v.Src > 0 && s == v.Out)) {
          src = v.Src, srcObj = v.SrcObj;
        }
        if (src != u.Src || srcObj != u.SrcObj) {
          u.Src = src;
          u.SrcObj = srcObj;
          changed = true;
        }
      }
    }
    if (!changed) return true;
  }
  return false;
}

// One pass over the connector links in order: the port signal of each structure takes the names
// of the IN-port signal linked just before it.
void copyNamesAcrossStructures() {
  std::int32_t inputObject = 0;
  std::int32_t input = 0;
  for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
    if (!Ti_ObjSig.isLive(r)) continue;
    const ObjSigRecord& link = std::as_const(Ti_ObjSig)[r];
    if (!isStructureObject(link.ID_T_Obj)) continue;
    if (link.ID_T_Conn == kInConnector) {
      inputObject = link.ID_T_Obj;
      input = link.ID_T_Signal;
    } else if (link.ID_T_Conn == kOutConnector && inputObject == link.ID_T_Obj && input >= 1 &&
               link.ID_T_Signal >= 1) {
      copyNames(link.ID_T_Signal, input);
    }
  }
}

// Rebuilds the BUS rows and hands each BUS row what its ROOT gives.
template <class F>
void forEachBusRow(F&& give) {
  Taster_OutBus4Bus_PunjenjeStrukture();
  for (std::int32_t r = 1; r <= Tp_OutBus4Bus_cur; ++r) {
    const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
    if (row.Tip == 1) give(row.MatBUS, row.MastBUS);
  }
}

// The depth of every live screen in the hierarchy (screen 1 is 1, a screen one more than its
// parent; 0 for a screen that is not live or hangs under none), by screen index.
std::vector<std::int16_t> screenLevels() {
  std::vector<std::int16_t> levels(static_cast<std::size_t>(T_Screen_cur) + 1, 0);
  auto at = [&levels](std::int32_t s) -> std::int16_t& {
    return levels[static_cast<std::size_t>(s)];
  };
  if (T_Screen.isLive(1)) at(1) = 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (std::int32_t s = 1; s <= T_Screen_cur; ++s) {
      if (!T_Screen.isLive(s) || at(s) != 0) continue;
      const std::int16_t parent = std::as_const(T_Screen)[s].ID_T_Scr;
      if (!T_Screen.isLive(parent) || parent > T_Screen_cur || at(parent) == 0) continue;
      at(s) = static_cast<std::int16_t>(at(parent) + 1);
      changed = true;
    }
  }
  return levels;
}

// `depth` passes of names copied into implicit clones and across structures (one level of the
// hierarchy each), then the BUS rows' names from their ROOTs.
void carryNamesDown(std::int16_t depth) {
  for (std::int16_t pass = 0; pass < depth; ++pass) {
    for (std::int32_t j = 1; j <= T_Signal_cur; ++j)
      if (T_Signal.isLive(j) && sig(j).ImplicitClone == "I") copyNames(j, sig(j).locCloneSig);
    copyNamesAcrossStructures();
  }
  forEachBusRow([](std::int32_t bus, std::int32_t root) { copyNames(bus, root); });
}

}  // namespace

void UndefPort2011_Identification(std::int32_t inSignal, std::int32_t outSignal) {
  guarded("UndefPort2011_Identification[frmGE]", [&] {
    resetResultValues();
    if (inSignal <= 0 && outSignal <= 0) return;
    for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
      if (!Ti_ObjSig.isLive(r)) continue;
      const ObjSigRecord& link = std::as_const(Ti_ObjSig)[r];
      const bool match =
          (inSignal > 0 && link.ID_T_Conn == kInConnector && link.ID_T_Signal == inSignal) ||
          (outSignal > 0 && link.ID_T_Conn == kOutConnector && link.ID_T_Signal == outSignal);
      if (!match || !isStructureObject(link.ID_T_Obj)) continue;
      if (identifyObject(link.ID_T_Obj, inSignal, outSignal)) {
        globUP2011_Found = -1;
        return;
      }
    }
  });
}

void UndefPort2011_Popis_Identification() {
  guarded("UndefPort2011_PopisIdentification[frmGE]", [&] {
    clearLastCensus();

    for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
      if (!Ti_ObjSig.isLive(r)) continue;
      const ObjSigRecord& link = std::as_const(Ti_ObjSig)[r];
      const std::int32_t o = link.ID_T_Obj;
      if (!censusObject(o) || !isStructureObject(o)) continue;
      UP2011CensusRow& row = globUP2011_Census[static_cast<std::size_t>(o)];
      if (row.Object == 0) gCensusObjects.push_back(o);
      row.Object = o;
      const std::int32_t s = link.ID_T_Signal;
      if (link.ID_T_Conn == kInConnector) {
        row.In = s;
        if (censusSignal(s)) globUP2011_InputOf[static_cast<std::size_t>(s)] = o;
      } else if (link.ID_T_Conn == kOutConnector) {
        row.Out = s;
        if (censusSignal(s)) globUP2011_OutputOf[static_cast<std::size_t>(s)] = o;
      } else {
        continue;
      }
      if (censusSignal(s)) gCensusSignals.push_back(s);
    }

    for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p) {
      if (!Ti_ScrObj.isLive(p)) continue;
      const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[p];
      if (!censusObject(placement.ID_T_Obj)) continue;
      UP2011CensusRow& row = globUP2011_Census[static_cast<std::size_t>(placement.ID_T_Obj)];
      if (row.Object < 1) continue;
      row.ScrObj = p;
      row.ImageIDX = placement.ImageIDX;
    }
  });
}

void UndefPort2011_Popis_Identification_TransferIntoGlobValuesUP2011(std::int32_t signal) {
  guarded("UndefPort2011_Popis_Identification_TransferIntoGlobValuesUP2011[frmGE]", [&] {
    const std::int32_t o =
        censusSignal(signal) ? globUP2011_OutputOf[static_cast<std::size_t>(signal)] : 0;
    if (o < 1) {
      resetResultValues();
      return;
    }
    takeCensusRow(o);
  });
}

void UndefPort2011_LineIdentification(std::int32_t screenRow) {
  guarded("UndefPort2011_LineIdentification[frmGE]", [&] {
    globUP2011_LineResult = -1;
    if (screenRow < 1 || !Tp_LineScr.isLive(screenRow)) return;
    const std::int32_t line = std::as_const(Tp_LineScr)[screenRow].Line;
    if (line < 1 || !T_Line.isLive(line)) return;
    const std::int32_t signal = std::as_const(T_Line)[line].ID_T_Sig;
    if (signal < 1 || !T_Signal.isLive(signal)) return;
    UndefPort2011_Identification(0, signal);
    if (globUP2011_Found != -1) return;

    auto onSubModule = [](const std::string& kind, std::int32_t object) {
      return kind == "O" && object >= 1 && T_Object.isLive(object) &&
             std::as_const(T_Object)[object].ID_T_TObj == kTypeSubModule;
    };
    auto onPortModule = [&](const std::string& kind, std::int32_t object) {
      return onSubModule(kind, object) && std::as_const(T_Object)[object].Stanje_Out_ps == "1";
    };
    const LineRecord& own = std::as_const(T_Line)[line];
    if (onSubModule(own.Tip_od, own.OLV_od) || onSubModule(own.Tip_do, own.OLV_do))
      globUP2011_LineResult = line;
    globUP2011_LineCount = 0;
    globUP2011_PortModuleLineCount = 0;
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (!T_Line.isLive(l)) continue;
      const LineRecord& other = std::as_const(T_Line)[l];
      if (other.ID_T_Sig != signal) continue;
      ++globUP2011_LineCount;
      if (onPortModule(other.Tip_od, other.OLV_od)) ++globUP2011_PortModuleLineCount;
      if (onPortModule(other.Tip_do, other.OLV_do)) ++globUP2011_PortModuleLineCount;
    }
  });
}

std::vector<UP2011ChainRow> fn_UndefPort2011_Chains() {
  std::vector<UP2011ChainRow> rows = chainTable();
  if (!chainStructures(rows))
    reportCloneLoop("UndefPort2011_Taster_AddRemoveNotSign_PortZauzet[frmGE]");
  return rows;
}

void UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(std::int32_t signal, std::int16_t state,
                                                      std::int16_t censusFlag) {
  std::string step = "[1]";
  guarded("UndefPort2011_Taster_AddRemoveNotSign_PortZauzet[frmGE]", step, [&] {
    if (state != 0 && state != 1) {
      MsgCritical(kProgramName, kDescPortState, kErrPortState,
                  "UndefPort2011_Taster_AddRemoveNotSign_PortZauzet", step, "END");
      return;
    }
    step = "[2]";
    if (censusFlag == -1) {
      // The census was just taken: the signal is looked up as an IN-port signal.
      const std::int32_t o =
          censusSignal(signal) ? globUP2011_InputOf[static_cast<std::size_t>(signal)] : 0;
      resetResultValues();
      if (o < 1) return;
      takeCensusRow(o);
    } else {
      UndefPort2011_Identification(signal, 0);
      if (globUP2011_Found != -1) return;
      UndefPort2011_Popis_Identification();
    }
    step = "[3]";
    const std::vector<UP2011ChainRow> rows = fn_UndefPort2011_Chains();
    step = "[5]";
    for (const UP2011ChainRow& row : rows)
      if (row.Obj == globUP2011_Object && row.Src == 0)
        copyNames(globUP2011_OutSignal, globUP2011_InSignal);
    step = "[6]";
    for (const UP2011ChainRow& row : rows) {
      if (row.SrcObj == 0 || !T_Object.isLive(row.SrcObj)) continue;
      const std::string& marks = std::as_const(T_Object)[row.SrcObj].ObjNotSign;
      if (std::as_const(T_Object)[row.Obj].ObjNotSign != marks)
        T_Object[row.Obj].ObjNotSign = marks;
    }
  });
}

void UndefPort2011_SettleSymbolPorts(std::int32_t firstRow) {
  guarded("UndefPort2011_SettleSymbolPorts", [&] {
    UndefPort2011_Popis_Identification();
    for (std::int32_t row = std::max(firstRow, 1); row <= T_SpSM_cur; ++row) {
      if (!T_SpSM.isLive(row)) continue;
      const SpSMRecord& ports = std::as_const(T_SpSM)[row];
      if (!Ti_ScrObj.isLive(ports.ID_Ti_ScrObj)) continue;
      const std::vector<std::string> signals = fn_SplitCommaList(ports.PortSignal);
      const std::size_t count =
          static_cast<std::size_t>(std::max(ports.BrInConn + ports.BrOutConn, 0));
      for (std::size_t n = 0; n < count && n < signals.size(); ++n) {
        // The drawing takes any mark but "1" as a free port.
        const std::int16_t state = n < ports.PortZauzet.size() && ports.PortZauzet[n] == '1';
        UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(
            static_cast<std::int32_t>(fn_CommaMemberNumber(signals[n])), state, -1);
      }
    }
  });
}

void UndefPort2011_Taster_TransferSigName(std::int32_t /*signal*/) {
  Taster_TransferSigNotSign_ALL();
}

namespace {

// Which signals Taster_TransferSigNotSign_ALL's passing-on reaches: every one, or only those whose
// source lies across an undefined-IN-port structure.
enum class TransferScope { kAll, kAcrossStructures };

void transferSigNotSign(TransferScope scope, const char* procedure) {
  std::string step = "[1]";
  guarded(procedure, step, [&] {
    UndefPort2011_Popis_Identification();
    step = "[2]";
    const std::int32_t count = T_Signal_cur;
    std::vector<std::int32_t> clone(static_cast<std::size_t>(count) + 1, 0);
    std::vector<std::int32_t> live;
    live.reserve(static_cast<std::size_t>(T_Signal.live()));
    for (std::int32_t j = 1; j <= count; ++j) {
      if (!T_Signal.isLive(j)) continue;
      live.push_back(j);
      const std::int32_t master = sig(j).locCloneSig;
      if (master >= 1 && master <= count) clone[static_cast<std::size_t>(j)] = master;
    }
    std::vector<std::int32_t> src(static_cast<std::size_t>(count) + 1, 0);
    // 1 where the signal's way to its source crossed a structure.
    std::vector<char> crossed(static_cast<std::size_t>(count) + 1, 0);
    auto at = [](std::vector<std::int32_t>& v, std::int32_t i) -> std::int32_t& {
      return v[static_cast<std::size_t>(i)];
    };

    step = "[3]";
    bool settled = false;
    for (std::size_t pass = 0; pass <= live.size() && !settled; ++pass) {
      settled = true;
      for (const std::int32_t j : live) {
        std::int32_t& s = at(src, j);
        if (s > 0) {
          if (at(clone, s) >= 1) {
            s = at(clone, s);
            settled = false;
          }
          const std::int32_t b = s;
          const std::int32_t o = censusSignal(b) ? at(globUP2011_OutputOf, b) : 0;
          if (o < 1) continue;
          const UP2011CensusRow& row = globUP2011_Census[static_cast<std::size_t>(o)];
          // A structure without an IN-port signal ends the chain at its port signal.
          if (row.Object < 1 || row.In < 1 || row.In > count || row.In == b) continue;
          s = row.In;
          at(src, b) = row.In;
          crossed[static_cast<std::size_t>(j)] = 1;
          crossed[static_cast<std::size_t>(b)] = 1;
          settled = false;
        } else if (at(clone, j) >= 1) {
          s = at(clone, j);
          settled = false;
        }
      }
    }
    // A loop of clone links is told of by the line ends' passing-on; Open and Add Module settle
    // what they can without a box.
    if (!settled && scope == TransferScope::kAll) reportCloneLoop(procedure);

    step = "[4]";
    const bool all = scope == TransferScope::kAll;
    for (const std::int32_t j : live) {
      const std::int32_t s = at(src, j);
      if (s == 0 || s == j) continue;
      if (!all && crossed[static_cast<std::size_t>(j)] == 0) continue;
      copyNotSign(j, s);
      copyNames(j, s);
    }
    // A port signal that no clone reaches keeps its inversion mark but shows the names of its
    // IN-port signal, as the next screen change would give them.
    copyNamesAcrossStructures();
    step = "[5]";
    if (all) forEachBusRow([](std::int32_t bus, std::int32_t root) { copyNotSign(bus, root); });
  });
}

}  // namespace

void Taster_TransferSigNotSign_ALL() {
  transferSigNotSign(TransferScope::kAll, "Taster_TransferSigNotSign_ALL");
}

void UndefPort2011_SettleAcrossStructures() {
  transferSigNotSign(TransferScope::kAcrossStructures, "UndefPort2011_SettleAcrossStructures");
}

void Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(std::int32_t signal,
                                                           std::int16_t censusFlag) {
  guarded("Taster_TransferSigNotSign_ForSigUlazUndefPortTriState", [&] {
    if (censusFlag == -1) UndefPort2011_Popis_Identification();
    const std::int32_t o =
        censusSignal(signal) ? globUP2011_InputOf[static_cast<std::size_t>(signal)] : 0;
    if (o < 1) return;
    const UP2011CensusRow& row = globUP2011_Census[static_cast<std::size_t>(o)];
    if (row.In >= 1 && row.Out >= 1) copyNotSign(row.Out, row.In);
  });
}

std::int16_t UndefPort2011_NumberScreenLevels() {
  const std::vector<std::int16_t> levels = screenLevels();
  for (std::int32_t s = 1; s <= T_Screen_cur; ++s)
    if (T_Screen.isLive(s) && std::as_const(T_Screen)[s].Nivo != 0) T_Screen[s].Nivo = 0;
  for (std::int32_t s = 1; s <= T_Screen_cur; ++s)
    if (levels[static_cast<std::size_t>(s)] != 0)
      T_Screen[s].Nivo = levels[static_cast<std::size_t>(s)];
  return *std::max_element(levels.begin(), levels.end());
}

void UndefPort2011_TransferSigNameUlazIzlazUP2011triState() {
  std::string step = "[1]";
  guarded("UndefPort2011_TransferSigNameUlazIzlazUP2011triState[frmGE]", step, [&] {
    const std::int16_t depth = UndefPort2011_NumberScreenLevels();
    step = "[3]";
    carryNamesDown(depth);
  });
}

void resetUndefinedPortValues() {
  resetResultValues();
  globUP2011_LineResult = -1;
  globUP2011_LineCount = 0;
  globUP2011_PortModuleLineCount = 0;
  clearLastCensus();
}

}  // namespace kel
