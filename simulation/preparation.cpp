// The simulation preparation (see preparation.h): start signals, fixed levels of sequential
// objects, the levelling passes of combinational objects with the level spreading into clones,
// part-clones and buses, the signal list and the "X" marking of what stays unlevelled.
#include "simulation/preparation.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "simulation/bus_links.h"
#include "simulation/bus_resolution.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/feedback_groups.h"
#include "simulation/signal_kind.h"

namespace kel {

namespace {

constexpr std::size_t kMsgSimulLimit = 14000;
constexpr std::int16_t kPassLimit = 512;
constexpr std::int32_t kIdlePassLimit = 255;

const char kPrepLine[] =
    "Simulacija - Priprema: Priprema struktura podataka neophodnih za simulaciju.";

// What the passes need of a component type, read once per preparation.
struct TypeInfo {
  char klasa = ' ';  // 'K', 'S' or ' '
  std::int16_t nIn = 0;
  std::int16_t nOut = 0;
  std::int16_t functionRow = 0;  // first live T_Function row of the type; 0 none
};

std::vector<TypeInfo> gTypes;

void readTypes() {
  gTypes.assign(static_cast<std::size_t>(T_TypeObj_cur) + 1, TypeInfo{});
  for (std::int32_t t = 1; t <= T_TypeObj_cur; ++t) {
    const TypeObjRecord& type = std::as_const(T_TypeObj)[t];
    TypeInfo& info = gTypes[static_cast<std::size_t>(t)];
    info.klasa = type.Klasa.empty() ? ' ' : type.Klasa[0];
    if (type.Klasa.size() != 1) info.klasa = ' ';
    info.nIn = type.nIn;
    info.nOut = type.nOut;
  }
  for (std::int32_t f = T_Function_cur; f >= 1; --f) {
    const FunctionRecord& function = std::as_const(T_Function)[f];
    if (!T_Function.isLive(f)) continue;
    if (function.ID_T_TypeObj >= 1 && function.ID_T_TypeObj <= T_TypeObj_cur)
      gTypes[static_cast<std::size_t>(function.ID_T_TypeObj)].functionRow =
          static_cast<std::int16_t>(f);
  }
}

const TypeInfo& typeOf(const ObjectRecord& object) {
  static const TypeInfo none{};
  const std::int32_t t = object.ID_T_TObj;
  return (t >= 1 && t < static_cast<std::int32_t>(gTypes.size()))
             ? gTypes[static_cast<std::size_t>(t)]
             : none;
}

const SignalRecord& sig(std::int32_t s) { return std::as_const(T_Signal)[s]; }

// Nothing drives the signal and it is neither a clone nor a part-clone.
bool isUndef(std::int32_t s) { return fn_SigProp_TipSig(s) == "Undef"; }
bool isCloneKind(std::int32_t s) { return fn_SigProp_TipSig(s) == "Clone"; }

// The clock of an object's module and its period (0 and 0 when the module or clock is unknown).
std::pair<std::int16_t, std::int16_t> clockOf(std::int32_t objectIdx) {
  if (!T_Object.inRange(objectIdx)) return {0, 0};
  const std::int16_t module = std::as_const(T_Object)[objectIdx].ID_T_Module;
  if (!T_Module.inRange(module)) return {0, 0};
  const std::int16_t clock = std::as_const(T_Module)[module].ID_T_Clock;
  if (!T_Clock.inRange(clock)) return {clock, 0};
  return {clock, std::as_const(T_Clock)[clock].Clock};
}

void recomputeBusLevels() { Taster_OutBus4Bus_PunjenjeStrukture_MaxNivo(); }

// Per signal of the last clone list: 3 when its clone master chain runs in a circle.
std::vector<char> gCloneCircle;

// Signals whose clone master chain runs in a circle: they are left out of the clone list, so
// that the level spreading never follows the circle.
std::vector<char> cyclicClones() {
  const std::int32_t count = T_Signal_cur;
  std::vector<char> state(static_cast<std::size_t>(count) + 1, 0);  // 1 on path, 2 done, 3 cyclic
  std::vector<std::int32_t> path;
  for (std::int32_t start = 1; start <= count; ++start) {
    if (state[static_cast<std::size_t>(start)] != 0) continue;
    path.clear();
    std::int32_t s = start;
    while (s >= 1 && s <= count && state[static_cast<std::size_t>(s)] == 0 && T_Signal.isLive(s) &&
           sig(s).locCloneSig >= 1) {
      state[static_cast<std::size_t>(s)] = 1;
      path.push_back(s);
      s = sig(s).locCloneSig;
    }
    const bool closes = s >= 1 && s <= count && state[static_cast<std::size_t>(s)] == 1;
    bool inCircle = false;
    for (const std::int32_t member : path) {
      if (closes && member == s) inCircle = true;
      state[static_cast<std::size_t>(member)] = inCircle ? 3 : 2;
    }
  }
  return state;
}

// Step [2.2a]: the clone list and the part-clone lists, ordered, with their pointer tables.
void fillCloneLists() {
  Ts_CloneSignal_Clear();
  Ts_PartCloneSignal_Clear();
  Ts_PartCloneSigID_Clear();
  gCloneCircle = cyclicClones();
  const std::int32_t count = T_Signal_cur;
  for (std::int32_t s = 1; s <= count; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const std::int32_t master = sig(s).locCloneSig;
    if (master < 1 || gCloneCircle[static_cast<std::size_t>(s)] == 3) continue;
    if (Ts_CloneSignal_cur >= Ts_CloneSignal.kSize - 1) break;
    ++Ts_CloneSignal_cur;
    Ts_CloneSignal[Ts_CloneSignal_cur] = CloneSignalRow{s, master, -1};
  }
  Simulacija_priprema_Sort_Ts_CloneSignal_poID_T_Signal_plus_Pointers();

  for (std::int32_t s = 1; s <= count; ++s) {
    if (!T_Signal.isLive(s)) continue;
    SignalRecord& signal = T_Signal[s];
    signal.PartCloneIDs_T_Sig = trimBlanks(signal.PartCloneIDs_T_Sig);
    if (signal.PartCloneIDs_T_Sig.empty()) continue;
    const std::vector<std::string> sources = splitAtCommas(signal.PartCloneIDs_T_Sig);
    const std::vector<std::string> lines = splitAtCommas(signal.PartCloneLines);
    auto lineAt = [&](std::size_t k) {
      return static_cast<std::int16_t>(k < lines.size() ? numericValue(lines[k]) : 0);
    };
    for (std::size_t i = 0; i < sources.size(); ++i) {
      // An element that names no signal index is left out (it could never be levelled).
      const std::int64_t source = numericValue(sources[i]);
      if (!T_Signal.inRange(source)) continue;
      if (Ts_PartCloneSignal_cur >= Ts_PartCloneSignal.kSize - 1) break;
      const std::int16_t lineOd = lineAt(2 * i);
      const std::int16_t lineDo = lineAt(2 * i + 1);
      ++Ts_PartCloneSignal_cur;
      Ts_PartCloneSignal[Ts_PartCloneSignal_cur] =
          PartCloneSignalRow{s, static_cast<std::int32_t>(source), lineOd, lineDo, -1};
      ++Ts_PartCloneSigID_cur;
      Ts_PartCloneSigID[Ts_PartCloneSigID_cur] =
          PartCloneSigIDRow{s, static_cast<std::int32_t>(source), lineOd, lineDo};
    }
  }
  Simulacija_priprema_Sort_Ts_PartCloneSignal_poPartCloneSigID_plus_Pointers();
}

// Whether the tick finds a value for the signal where it looks for one: the master of a clone,
// the sources of a part-clone, else an output of the driving object. Needs the clone lists.
// Without one the signal is undriven: an OUT port not yet connected inside, a signal that nothing
// drives, or what only a damaged file holds (a freed master or source, a clone chain running in a
// circle, a driver that is freed or whose connector is no output of it).
bool hasSource(std::int32_t s) {
  const SignalRecord& signal = sig(s);
  if (signal.locCloneSig >= 1)
    return T_Signal.isLive(signal.locCloneSig) && gCloneCircle[static_cast<std::size_t>(s)] != 3;
  if (!signal.PartCloneIDs_T_Sig.empty()) {
    const PartClonePtrEntry& own = std::as_const(Ts_PartCloneSignalPtr)[s];
    if (own.Od < 1) return false;
    for (std::int32_t row = own.Od; row <= own.Do; ++row)
      if (!T_Signal.isLive(std::as_const(Ts_PartCloneSignal)[row].SourceSigID)) return false;
    return true;
  }
  if (!T_Object.isLive(signal.ID_T_Obj_od)) return false;
  const TypeInfo& type = typeOf(std::as_const(T_Object)[signal.ID_T_Obj_od]);
  return signal.ID_T_Conn_od > type.nIn && signal.ID_T_Conn_od <= type.nIn + type.nOut;
}

// Step [2.2b]: start values and levels of buses, input ports and undriven signals. A member of a
// bus keeps its bus (its readers read the bus); an undriven one is left out of the signal list.
void startSignals() {
  const bool mode1 = globUndrivenSignalMode == 1;
  const std::int32_t count = T_Signal_cur;
  for (std::int32_t s = 1; s <= count; ++s) {
    if (!T_Signal.isLive(s)) continue;
    SignalRecord& signal = T_Signal[s];
    const bool notClone = signal.locCloneSig == 0 && signal.PartCloneIDs_T_Sig.empty();
    if (signal.TipSignala == -1) {
      Simulacija_Priprema_CloneSignali_PlusBus(s, signal.Nivo, 1);
    } else if (signal.PortTip == 1 || signal.PortTip == 6 || signal.PortTip == 11) {
      // An IN port that copies an outside signal (the port of a placed module, connected) takes
      // its level and value from its master like any clone; only a port that nothing feeds
      // starts undriven, with its test value.
      if (notClone) {
        signal.Nivo = mode1 ? 0 : globNivoUndefined;
        signal.Stanje = Simulacija_UndrivenStartValue(signal);
        if (signal.TipSignala < 1) signal.TipSignala = -3;
      }
      Simulacija_Priprema_CloneSignali_PlusBus(s, signal.Nivo, 1);
    } else if (!hasSource(s)) {
      signal.Nivo = mode1 ? 0 : globNivoUndefined;
      if (signal.TipSignala != -5) {
        signal.Stanje = Simulacija_UndrivenStartValue(signal);
        if (signal.TipSignala < 1) signal.TipSignala = -3;
      }
      Simulacija_Priprema_CloneSignali_PlusBus(s, signal.Nivo, 1);
    }
  }
}

// Step [3]: sub-modules and screen ports at -1, sequential objects at 0. Returns the number of
// objects levelled.
std::int32_t fixedLevels() {
  std::int32_t levelled = 0;
  const std::int32_t count = T_Object_cur;
  for (std::int32_t o = 1; o <= count; ++o) {
    if (!T_Object.isLive(o)) continue;
    ObjectRecord& object = T_Object[o];
    if (object.USimul != -1) continue;
    const std::int16_t typeCode = object.ID_T_TObj;
    if (typeCode == kTypeSubModule || typeCode == kTypeScreenStartPort ||
        typeCode == kTypeScreenEndPort) {
      object.Nivo = -1;
      ++levelled;
      continue;
    }
    const TypeInfo& type = typeOf(object);
    if (type.klasa != 'S') continue;
    object.Nivo = 0;
    bool anyOutput = false;
    for (std::int32_t k = 0; k < type.nOut; ++k) {
      const std::int32_t s = std::as_const(Ti_ObjSig)[object.ID_Ti_ObjSig_IZL_od + k].ID_T_Signal;
      if (s <= 0) continue;
      anyOutput = true;
      T_Signal[s].Nivo = 0;
      Simulacija_Priprema_CloneSignali_PlusBus(s, 0, 1);
    }
    const std::int16_t evalMode = (!anyOutput && typeCode != 6) ? 1 : 0;
    if (type.functionRow > 0) {
      const auto [clock, period] = clockOf(o);
      Ts_ModuleObject_Insert(object.ID_T_Module, o, 0, clock, period, 0, type.functionRow,
                             evalMode);
    }
    ++levelled;
  }
  return levelled;
}

// One combinational object in pass p: closes it, levels it or lets it wait. Returns 0 when it
// counts as levelled, else the counted input signal that keeps it waiting.
std::int32_t tryLevel(std::int32_t o, std::int16_t p) {
  ObjectRecord& object = T_Object[o];
  const TypeInfo& type = typeOf(object);
  const std::int32_t inFirst = object.ID_Ti_ObjSig_UL_od;
  const std::int32_t outFirst = object.ID_Ti_ObjSig_IZL_od;
  bool anyOutput = false;
  for (std::int32_t k = 0; k < type.nOut && !anyOutput; ++k)
    anyOutput = std::as_const(Ti_ObjSig)[outFirst + k].ID_T_Signal > 0;
  if (!anyOutput) {
    object.Nivo = -1;
    return 0;
  }
  for (std::int32_t k = 0; k < type.nIn; ++k) {
    const std::int32_t s = std::as_const(Ti_ObjSig)[inFirst + k].ID_T_Signal;
    if (s <= 0) continue;
    const SignalRecord& input = sig(s);
    const bool counted = !isUndef(s) || input.TipSignala == -1;
    if (counted && input.Nivo >= p) return s;
  }

  object.Nivo = p;
  for (std::int32_t k = 0; k < type.nOut; ++k) {
    const std::int32_t s = std::as_const(Ti_ObjSig)[outFirst + k].ID_T_Signal;
    if (s <= 0) continue;
    const SignalRecord& output = sig(s);
    if (isUndef(s) && output.TipSignala != -1) continue;
    T_Signal[s].Nivo = p;
    Simulacija_Priprema_CloneSignali_PlusBus(s, p, 1);
    recomputeBusLevels();
  }

  const auto [clock, period] = clockOf(o);
  bool interClock = false;
  for (std::int32_t k = 0; k < type.nIn && !interClock; ++k) {
    const std::int32_t s = std::as_const(Ti_ObjSig)[inFirst + k].ID_T_Signal;
    if (s <= 0) continue;
    const SignalRecord& input = sig(s);
    if (isUndef(s) || isCloneKind(s)) continue;
    const std::int16_t driverPeriod =
        input.ID_T_Obj_od > 0 ? clockOf(input.ID_T_Obj_od).second : period;
    interClock = driverPeriod != period || input.InterClock == "1";
  }
  if (interClock) {
    for (std::int32_t k = 0; k < type.nOut; ++k) {
      const std::int32_t s = std::as_const(Ti_ObjSig)[outFirst + k].ID_T_Signal;
      if (s <= 0) continue;
      const SignalRecord& output = sig(s);
      if ((isUndef(s) && output.TipSignala != -1) || isCloneKind(s)) continue;
      T_Signal[s].InterClock = "1";
    }
  }
  if (type.functionRow > 0)
    Ts_ModuleObject_Insert(object.ID_T_Module, o, p, clock, period,
                           static_cast<std::int16_t>(interClock ? -1 : 0), type.functionRow, 0);
  return 0;
}

// Step [4]: the levelling passes. Returns false when the pass limit was reached.
bool levellingPasses(std::int32_t toLevel, std::int32_t levelled) {
  // The objects still to level, in index order, each with the input that kept it waiting last:
  // while that input's level is p or more the object waits again without a full look.
  struct Waiting {
    std::int32_t object;
    std::int32_t blocker;
  };
  std::vector<Waiting> waiting;
  const std::int32_t count = T_Object_cur;
  for (std::int32_t o = 1; o <= count; ++o) {
    if (!T_Object.isLive(o)) continue;
    const ObjectRecord& object = std::as_const(T_Object)[o];
    if (object.USimul == -1 && object.Nivo == globNivoUndefined && typeOf(object).klasa == 'K')
      waiting.push_back({o, 0});
  }
  std::int16_t p = 0;
  std::int32_t idle = 0;
  while (true) {
    ++p;
    if (p > kPassLimit) return false;
    const std::int32_t before = levelled;
    std::size_t kept = 0;
    for (Waiting& entry : waiting) {
      if (entry.blocker > 0 && sig(entry.blocker).Nivo >= p) {
        waiting[kept++] = entry;
        continue;
      }
      entry.blocker = tryLevel(entry.object, p);
      if (entry.blocker == 0) {
        ++levelled;
      } else {
        waiting[kept++] = entry;
      }
    }
    waiting.resize(kept);
    if (levelled == before) {
      ++idle;
      if (idle > kIdlePassLimit) {
        Simulacija_priprema_OdredjivanjeGrupe();
        return true;
      }
      if (idle == 1 && Ts_ModuleObject_cur == 0) {
        --p;
        recomputeBusLevels();
      }
    }
    if (levelled >= toLevel) return true;
  }
}

// Step [7]: the signal list with the clone depth of every simulated signal.
void fillSignalList() {
  const std::int32_t count = T_Signal_cur;
  std::vector<std::int32_t> cloneRow(static_cast<std::size_t>(count) + 1, 0);
  for (std::int32_t row = Ts_CloneSignal_cur; row >= 1; --row) {
    const std::int32_t clone = std::as_const(Ts_CloneSignal)[row].ID_T_Sig;
    if (clone >= 1 && clone <= count) cloneRow[static_cast<std::size_t>(clone)] = row;
  }
  for (std::int32_t s = 1; s <= count; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& signal = sig(s);
    if (signal.USimul != -1) continue;
    if (signal.TipSignala >= 1 && !hasSource(s)) continue;  // nothing to propagate
    std::int32_t depth = 0;
    if (signal.locCloneSig > 0) {
      const std::int32_t row = cloneRow[static_cast<std::size_t>(s)];
      depth = row > 0 ? std::as_const(Ts_CloneSignal)[row].CloneDepth : -1;
    } else if (!signal.PartCloneIDs_T_Sig.empty()) {
      depth = -1;
      const PartClonePtrEntry& ptr = std::as_const(Ts_PartCloneSignalPtr)[s];
      for (std::int32_t row = ptr.Od; row >= 1 && row <= ptr.Do; ++row) {
        const std::int32_t d = std::as_const(Ts_PartCloneSignal)[row].CloneDepth;
        if (d >= 0) {
          depth = d;
          break;
        }
      }
    }
    Ts_NivoSignal_Insert(signal.Nivo, s, signal.InterClock, depth);
  }
}

// Step [8.1]: "X" on the outputs of every object left unlevelled and on their signals.
void markUnlevelled() {
  const std::int32_t count = T_Object_cur;
  for (std::int32_t o = 1; o <= count; ++o) {
    if (!T_Object.isLive(o)) continue;
    if (std::as_const(T_Object)[o].Nivo != globNivoUndefined) continue;
    ObjectRecord& object = T_Object[o];
    const TypeInfo& type = typeOf(object);
    object.Stanje_Out.assign(static_cast<std::size_t>(std::max<std::int16_t>(type.nOut, 0)), 'X');
    if (SysClock_NumOfClk == 0) object.Stanje_Out_ps = object.Stanje_Out;
    for (std::int32_t k = 0; k < type.nOut; ++k) {
      const std::int32_t row = object.ID_Ti_ObjSig_IZL_od + k;
      if (!Ti_ObjSig.isLive(row)) continue;
      const std::int32_t s = std::as_const(Ti_ObjSig)[row].ID_T_Signal;
      if (s > 0) T_Signal[s].Stanje = "X";
    }
  }
}

}  // namespace

std::string Simulacija_PassLimitText(bool english, const std::string& between) {
  const std::string limit = std::to_string(kPassLimit);
  if (english)
    return "The largest allowed number of combinational gates in a chain (max=" + limit +
           ") is exceeded !!!" + between + "The preparation for simulation is stopped !!!";
  return "Prekoracen je maksimalni dozvoljeni broj kombinacionih kola u nizu (max=" + limit +
         ") !!!" + between + "Priprema za simulaciju se prekida !!!";
}

void GraphEdit_Poruka(const std::string& text) {
  if (globTextMsgSimul.size() > kMsgSimulLimit) globTextMsgSimul.clear();
  globTextMsgSimul += text;
  globTextMsgSimul += "\r\n";
  windowServices().canvas.simulationTextChanged();
}

std::string Simulacija_UndrivenStartValue(const SignalRecord& signal) {
  const bool inPort = signal.PortTip == 1 || signal.PortTip == 6 || signal.PortTip == 11;
  const bool ownValue =
      inPort ? signal.Stanje != "Z" && signal.Stanje != "X" : signal.TipSignala == -5;
  if (ownValue) return signal.Stanje;
  return globUndrivenSignalMode == 1 ? "Z" : "X";
}

void Simulacija_Priprema() {
  std::string step = "1";
  guarded("Simulacija_Priprema", step, [&] {
    // Aux1..Aux3 of the BUS signals: highest member level, inter-clock member, members to go.
    const ScratchClaim busCounters("the preparation", AuxTable::Signal, {1, 2, 3});
    GraphEdit_Poruka(kPrepLine);
    readTypes();

    step = "1.2";
    Ts_ModuleObject_Clear();
    Ts_NivoSignal_Clear();
    Ts_PartCloneSignal_Clear();
    Ts_PartCloneSigID_Clear();
    Ts_CloneSignal_Clear();
    // (A preparation that gives up returns before the ordering builds the level tables anew: a
    // tick after it, at a time past 0 or on an earlier snapshot, then finds nothing to pass.)
    clearLevelTables();
    step = "1.2a";
    Defragmentation_ClearStartEndPortsObjects();
    Defragmentation_ClearSpMemory();
    Taster_OutBus2Bus_AllROOTs_Clean();

    step = "1.2b";
    const std::int32_t signals = T_Signal_cur;
    for (std::int32_t s = 1; s <= signals; ++s) {
      if (!T_Signal.isLive(s)) continue;
      SignalRecord& signal = T_Signal[s];
      signal.Aux1 = -1;
      if (signal.TipSignala == -1) {
        signal.Aux2 = 0;
        signal.Aux3 = 0;
      }
    }
    for (std::int32_t s = 1; s <= signals; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const std::int32_t bus = sig(s).TipSignala;
      if (bus > 0) T_Signal[bus].Aux3 += 1;
    }

    step = "1.2c";
    Ts_BUS.clear();
    Ts_BUS_cur = 0;
    Ts_ROOT.clear();
    Ts_ROOT_cur = 0;
    for (std::int32_t s = 1; s <= signals; ++s)
      if (T_Signal.isLive(s) && sig(s).TipSignala == -1) Ts_BUS[++Ts_BUS_cur] = s;
    step = "1.2d";
    for (std::int32_t s = 1; s <= signals; ++s)
      if (T_Signal.isLive(s) && sig(s).TipSignala == -1 && sig(s).LinkLineIDX == 0)
        Ts_ROOT[++Ts_ROOT_cur] = s;
    Taster_OutBus4Bus_PunjenjeStrukture();

    step = "1.3";
    globSimulPrepFailed = 0;
    step = "1.4";
    std::int32_t toLevel = 0;
    const std::int32_t objects = T_Object_cur;
    for (std::int32_t o = 1; o <= objects; ++o)
      if (T_Object.isLive(o) && std::as_const(T_Object)[o].USimul == -1) ++toLevel;

    step = "2";
    for (std::int32_t o = 1; o <= objects; ++o) {
      if (std::as_const(T_Object)[o].ID_T_TObj == kTypeSubModule) continue;
      ObjectRecord& object = T_Object[o];
      object.Grupa = 0;
      object.Nivo = globNivoUndefined;
    }
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      SignalRecord& signal = T_Signal[s];
      signal.Nivo = globNivoUndefined;
      signal.InterClock = "0";
      signal.Grupa = 0;
      if (signal.TipSignala == -3) signal.TipSignala = 0;
    }

    step = "2.2a";
    fillCloneLists();
    step = "2.2b";
    startSignals();
    step = "3";
    const std::int32_t levelled = fixedLevels();
    step = "4";
    if (levelled < toLevel && !levellingPasses(toLevel, levelled)) {
      globSimulPrepFailed = -1;
      GraphEdit_Poruka(Simulacija_PassLimitText(false, "   "));
      return;
    }

    step = "5";
    recomputeBusLevels();
    step = "6";
    Simulacija_priprema_Sort_Ts_ModuleObject_NivoTaktValue();
    step = "7";
    fillSignalList();
    step = "7.1";
    Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock();
    step = "8.1";
    markUnlevelled();
  });
}

void Simulacija_Priprema_CloneSignali_PlusBus(std::int32_t signal, std::int16_t level,
                                              std::int16_t depth) {
  // The spreading goes from a signal to its clones, then to the part-clones it completes, then to
  // its bus; each of those is spread the same way before the next one. The walk keeps its own
  // stack of visits, so that a long chain of clones cannot exhaust the program's stack.
  struct Visit {
    std::int32_t signal;
    std::int16_t level;
    std::int16_t depth;
    int stage = 0;  // 0 start, 1 clones, 2 part-clones, 3 bus, 4 after the bus's own spreading
    std::int32_t row = 0;
    ClonePtrEntry rows{};
  };
  std::string step = "1";
  guarded("Simulacija_Priprema_CloneSignali_PlusBus", step, [&] {
    std::vector<Visit> stack;
    stack.push_back(Visit{signal, level, depth});
    while (!stack.empty()) {
      Visit& visit = stack.back();
      const std::int32_t s = visit.signal;
      const std::int16_t L = visit.level;
      const std::int16_t d = visit.depth;
      switch (visit.stage) {
        case 0:
          if (!T_Signal.inRange(s)) {
            stack.pop_back();
            break;
          }
          step = "1";
          visit.rows = std::as_const(Ts_CloneSignalPtr)[s];
          visit.row = visit.rows.Od;
          visit.stage = 1;
          break;
        case 1: {
          step = "1";
          const std::int32_t row = visit.row;
          if (row < 1 || row > visit.rows.Do) {
            step = "2";
            visit.rows = std::as_const(Ts_PartCloneSigIDPtr)[s];
            visit.row = visit.rows.Od;
            visit.stage = 2;
            break;
          }
          ++visit.row;
          Ts_CloneSignal[row].CloneDepth = d;
          const std::int32_t clone = std::as_const(Ts_CloneSignal)[row].ID_T_Sig;
          T_Signal[clone].Nivo = L;
          stack.push_back(Visit{clone, L, static_cast<std::int16_t>(d + 1)});
          break;
        }
        case 2: {
          step = "2";
          const std::int32_t row = visit.row;
          if (row < 1 || row > visit.rows.Do) {
            visit.stage = 3;
            break;
          }
          ++visit.row;
          const std::int32_t partClone = std::as_const(Ts_PartCloneSigID)[row].PartCloneSigID;
          if (std::as_const(Ts_PartCloneSignalPtr)[partClone].Done != 0) break;
          const PartClonePtrEntry own = std::as_const(Ts_PartCloneSignalPtr)[partClone];
          bool allLevelled = true;
          for (std::int32_t r = own.Od; r >= 1 && r <= own.Do && allLevelled; ++r)
            allLevelled =
                sig(std::as_const(Ts_PartCloneSignal)[r].SourceSigID).Nivo != globNivoUndefined;
          if (!allLevelled) break;
          Ts_PartCloneSignal[own.Od].CloneDepth = d;
          T_Signal[partClone].Nivo = L;
          Ts_PartCloneSignalPtr[partClone].Done = 1;
          stack.push_back(Visit{partClone, L, static_cast<std::int16_t>(d + 1)});
          break;
        }
        case 3: {
          step = "3";
          const std::int32_t bus = sig(s).TipSignala;
          visit.stage = 4;
          if (bus <= 0) {
            stack.pop_back();
            break;
          }
          SignalRecord& b = T_Signal[bus];
          if (b.Aux1 == -1 || b.Aux1 < L) b.Aux1 = L;
          if (b.Aux2 == 0 && numericValue(sig(s).InterClock) == 1) b.Aux2 = 1;
          b.Aux3 -= 1;
          if (b.Aux3 != 0) {
            stack.pop_back();
            break;
          }
          b.InterClock = std::to_string(b.Aux2);
          // A level taken from an unlevelled member stays unlevelled.
          const std::int16_t busLevel =
              L >= globNivoUndefined ? globNivoUndefined : static_cast<std::int16_t>(L + 1);
          stack.push_back(Visit{bus, busLevel, 1});
          break;
        }
        default:
          step = "3";
          recomputeBusLevels();
          stack.pop_back();
          break;
      }
    }
  });
}

void resetPreparation() {
  globSimulPrepFailed = 0;
  Ts_BUS.clear();
  Ts_BUS_cur = 0;
  Ts_ROOT.clear();
  Ts_ROOT_cur = 0;
  globTextMsgSimul.clear();
  resetEvaluationOrder();
}

}  // namespace kel
