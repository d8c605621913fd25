// The cross-record checks of a design read from a project file (see project_checks.h).
#include "files/project_checks.h"

#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "simulation/evaluator_io.h"
#include "simulation/evaluators_generator.h"
#include "simulation/generator_rules.h"
#include "simulation/memory_content.h"
#include "simulation/memory_rules.h"
#include "simulation/value_rules.h"

namespace kel {
namespace {

// The connectors of an object's type: inputs, then outputs.
struct Connectors {
  std::int32_t nIn = 0;
  std::int32_t total = 0;
};

Connectors connectorsOf(const ObjectRecord& object) {
  if (object.ID_T_TObj == kTypeSubModule || !T_TypeObj.isLive(object.ID_T_TObj)) return {};
  const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
  const std::int32_t nIn = type.nIn > 0 ? type.nIn : 0;
  const std::int32_t nOut = type.nOut > 0 ? type.nOut : 0;
  return {nIn, nIn + nOut};
}

bool isScreenPortType(std::int16_t type) {
  return type == kTypeScreenStartPort || type == kTypeScreenEndPort;
}

bool isInputPort(std::uint8_t portTip) { return portTip == 1 || portTip == 6 || portTip == 11; }

// The width of connector `k` (1-based, inputs first) of an object, as the engine reads it.
std::int32_t connectorWidthOf(const ObjectRecord& object, std::int32_t k) {
  const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
  return connectorWidth(std::as_const(T_Connexion)[type.ID_T_Connexion_od + k - 1],
                        object.ExpandConn);
}

// A generator's state text as the settings write it: mode, step, forced output (0 none, 1 "X",
// 2 "Z"), current value and start value.
bool isGeneratorState(std::string_view state) {
  std::vector<std::string_view> fields;
  splitCommaList(state, fields);
  if (fields.size() != kGeneratorStateFields) return false;
  const std::string_view mode = fields[0];
  if (mode != "Const" && mode != "Osc" && mode != "Inc" && mode != "Dec") return false;
  const auto hexNumber = [](std::string_view text) {
    return text.size() <= kGeneratorMaxValueDigits &&
           fn_Math_LogKontrolaHex(std::string(text)) == -1;
  };
  std::int64_t forced = 0;
  return hexNumber(fields[1]) && fn_FieldInteger(fields[2], 0, 2, forced) && hexNumber(fields[3]) &&
         hexNumber(fields[4]) && fn_GeneratorStateIsSound(std::string(state));
}

// The ExpandConn values the program writes for a type: what placement sets (-1 when the type has
// a connector wider than one bit, else 0; always 0 for sub-modules, start ports, buses and
// generators), a width of 1 to 32 when the type has connectors that follow it, and for a memory
// 0 and 16 (a word of its own, as -1) or the lane widths 8, 4, 2 and 1.
bool isExpandValueOf(std::int16_t typeCode, std::int16_t value) {
  const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
  bool wide = false;
  bool follows = false;
  for (std::int32_t row = type.ID_T_Connexion_od; row >= 1 && row <= type.ID_T_Connexion_do;
       ++row) {
    const ConnexionRecord& connector = std::as_const(T_Connexion)[row];
    wide = wide || connector.SirSig > 1;
    follows = follows || connector.Tip == 1;
  }
  if (typeCode == kTypeMemory) {
    return value == -1 || value == 0 || value == 16 || value == 8 || value == 4 || value == 2 ||
           value == 1;
  }
  const bool placedZero = typeCode == kTypeSubModule || typeCode == kTypeScreenStartPort ||
                          typeCode == kTypeBus || typeCode == kTypeGenerator || !wide;
  if (value == (placedZero ? 0 : -1)) return true;
  return follows && value >= 1 && value <= 32;
}

// The data width of a memory object: 16 for one that owns its words, else its lane width.
std::int16_t memoryWidthOf(const ObjectRecord& object) {
  return memoryOwnsWords(object.ExpandConn) ? 16 : object.ExpandConn;
}

std::optional<DesignProblem> checkObjects(const CheckedRange& range) {
  const auto& objects = std::as_const(T_Object);
  const auto& links = std::as_const(Ti_ObjSig);
  for (std::int32_t o = range.firstObject; o <= T_Object_cur; ++o) {
    if (!T_Object.isLive(o)) continue;
    const ObjectRecord& object = objects[o];
    auto problem = [&](std::string reason) {
      return DesignProblem{kSecObject, o, std::move(reason)};
    };
    if (object.ID_T_TObj == kTypeSubModule) {
      if (object.ID_Ti_ObjSig_UL_od > 0 || object.ID_Ti_ObjSig_IZL_od > 0) {
        return problem("fields 4 and 5 give a sub-module connector links of its own");
      }
      continue;
    }
    if (object.ID_T_TObj == kTypeGenerator && !isGeneratorState(object.Stanje_In)) {
      return problem("field 6 is no generator state");
    }
    if (!T_TypeObj.isLive(object.ID_T_TObj)) continue;
    if (!isExpandValueOf(object.ID_T_TObj, object.ExpandConn)) {
      return problem("field 11 (the number of lines) is no width this component can have (" +
                     std::to_string(object.ExpandConn) + ")");
    }
    const Connectors c = connectorsOf(object);
    if (!isOutputStateOf(object, object.Stanje_Out)) {
      return problem("field 7 (the output state) is no value of its outputs (\"" +
                     object.Stanje_Out + "\")");
    }
    // The state at time 0: empty until the first evaluation; a generator's also holds its
    // settings after a "~".
    std::string_view atStart = object.Stanje_Out_ps;
    if (object.ID_T_TObj == kTypeGenerator) {
      const std::size_t mark = atStart.find('~');
      if (mark != std::string_view::npos) {
        if (!isGeneratorState(atStart.substr(mark + 1))) {
          return problem("field 8 (the state at time 0) holds no generator state after its \"~\"");
        }
        atStart = atStart.substr(0, mark);
      }
    }
    if (!atStart.empty() && !isOutputStateOf(object, atStart)) {
      return problem("field 8 (the state at time 0) is no value of its outputs (\"" +
                     object.Stanje_Out_ps + "\")");
    }
    if (!object.ObjNotSign.empty()) {
      bool marks = object.ObjNotSign.size() <= static_cast<std::size_t>(c.total);
      for (char mark : object.ObjNotSign) marks = marks && (mark == '0' || mark == '1');
      if (!marks)
        return problem("field 13 (the inversion marks) is no mark for each of its connectors");
    }
    if (c.total == 0) continue;
    const std::int64_t first = object.ID_Ti_ObjSig_UL_od;
    if (first < range.firstLink || first + c.total - 1 > Ti_ObjSig_cur) {
      return problem("field 4 names no block of links for its " + std::to_string(c.total) +
                     " connectors");
    }
    if (object.ID_Ti_ObjSig_IZL_od != first + c.nIn) {
      return problem("field 5 does not name the link after its input links");
    }
    for (std::int32_t k = 1; k <= c.total; ++k) {
      const std::int64_t row = first + k - 1;
      if (!Ti_ObjSig.isLive(row) || links[row].ID_T_Obj != o || links[row].ID_T_Conn != k) {
        return problem("its link " + std::to_string(row) + " is not the link of its connector " +
                       std::to_string(k));
      }
      // A screen port holds the free end of a line only while that line is drawn; the
      // defragmentation that follows every read removes the ports and cannot remove a connected
      // one.
      if (isScreenPortType(object.ID_T_TObj) && links[row].ID_T_Signal != 0) {
        return problem("a screen port object whose link " + std::to_string(row) +
                       " names a signal");
      }
    }
  }
  return std::nullopt;
}

// Every link lies in its object's block, and an output link's signal is driven by that output.
std::optional<DesignProblem> checkLinks(const CheckedRange& range) {
  const auto& objects = std::as_const(T_Object);
  const auto& links = std::as_const(Ti_ObjSig);
  const auto& signals = std::as_const(T_Signal);
  for (std::int32_t j = range.firstLink; j <= Ti_ObjSig_cur; ++j) {
    if (!Ti_ObjSig.isLive(j)) continue;
    const ObjSigRecord& link = links[j];
    const ObjectRecord& object = objects[link.ID_T_Obj];
    const Connectors c = connectorsOf(object);
    const std::int64_t offset = static_cast<std::int64_t>(j) - object.ID_Ti_ObjSig_UL_od;
    if (c.total == 0 || offset < 0 || offset >= c.total) {
      return DesignProblem{kSecObjSig, j, "the link lies outside its object's links"};
    }
    const std::int32_t s = link.ID_T_Signal;
    // An input takes the widths a new line may bring to it; an output's width is its signal's
    // (checked with the signal).
    if (s > 0 && link.ID_T_Conn <= c.nIn &&
        !fn_ConnectorTakesWidth(link.ID_T_Obj, link.ID_T_Conn, signals[s].Bitova)) {
      return DesignProblem{kSecObjSig, j,
                           "signal " + std::to_string(s) + " is " +
                               std::to_string(signals[s].Bitova) + " bits wide, its connector " +
                               std::to_string(connectorWidthOf(object, link.ID_T_Conn))};
    }
    if (s > 0 && link.ID_T_Conn > c.nIn &&
        (signals[s].ID_T_Obj_od != link.ID_T_Obj || signals[s].ID_T_Conn_od != link.ID_T_Conn)) {
      return DesignProblem{kSecObjSig, j,
                           "the output's signal " + std::to_string(s) + " names another driver"};
    }
  }
  return std::nullopt;
}

// The masters of a clone and the sources of a part-clone.
void parentsOf(const SignalRecord& signal, std::vector<std::int32_t>& parents) {
  parents.clear();
  if (signal.locCloneSig > 0) parents.push_back(signal.locCloneSig);
  std::vector<std::string_view> members;
  splitCommaList(signal.PartCloneIDs_T_Sig, members);
  for (std::string_view member : members) {
    std::int64_t value = 0;
    if (fn_FieldInteger(member, 1, T_Signal_cur, value)) {
      parents.push_back(static_cast<std::int32_t>(value));
    }
  }
}

// The generations of clones from `range` on, walked without recursion (a loop counts nothing).
std::optional<DesignProblem> checkCloneDepth(const CheckedRange& range) {
  const auto& signals = std::as_const(T_Signal);
  const std::size_t size = static_cast<std::size_t>(T_Signal_cur) + 1;
  std::vector<std::int32_t> generation(size, 0);
  std::vector<char> state(size, 0);  // 0 not seen, 1 on the walk, 2 done
  std::vector<std::int32_t> stack;
  std::vector<std::int32_t> parents;
  for (std::int32_t start = range.firstSignal; start <= T_Signal_cur; ++start) {
    if (!T_Signal.isLive(start) || state[static_cast<std::size_t>(start)] == 2) continue;
    stack.push_back(start);
    while (!stack.empty()) {
      const std::int32_t s = stack.back();
      char& seen = state[static_cast<std::size_t>(s)];
      if (seen == 2) {
        stack.pop_back();
        continue;
      }
      parentsOf(signals[s], parents);
      if (seen == 0) {
        seen = 1;
        for (std::int32_t p : parents)
          if (T_Signal.isLive(p) && state[static_cast<std::size_t>(p)] == 0) stack.push_back(p);
        continue;
      }
      std::int32_t deepest = -1;
      for (std::int32_t p : parents)
        if (T_Signal.isLive(p) && state[static_cast<std::size_t>(p)] == 2)
          deepest = std::max(deepest, generation[static_cast<std::size_t>(p)]);
      generation[static_cast<std::size_t>(s)] = deepest + 1;
      seen = 2;
      stack.pop_back();
      if (s >= range.firstSignal && deepest + 1 > kMaxCloneGenerations) {
        return DesignProblem{kSecSignal, s,
                             "its chain of clones is deeper than " +
                                 std::to_string(kMaxCloneGenerations) + " generations"};
      }
    }
  }
  return std::nullopt;
}

// A signal that a signal's value is copied from with no evaluator between them: a clone's master
// (field 13), a part-clone's sources (field 14), and the IN-port signal behind a port signal that
// the hidden tri-state of an undefined IN port drives.
struct ValueSource {
  std::int32_t signal;
  int field;  // 13 or 14 for a clone or part-clone, 0 through a hidden tri-state
};

void valueSourcesOf(std::int32_t s, std::vector<ValueSource>& sources) {
  const SignalRecord& signal = std::as_const(T_Signal)[s];
  sources.clear();
  std::vector<std::int32_t> parents;
  parentsOf(signal, parents);
  for (std::size_t k = 0; k < parents.size(); ++k)
    sources.push_back({parents[k], k == 0 && signal.locCloneSig > 0 ? 13 : 14});
  const std::int32_t driver = signal.ID_T_Obj_od;
  if (driver < 1 || !T_Object.isLive(driver)) return;
  const ObjectRecord& object = std::as_const(T_Object)[driver];
  const std::int64_t inputLink = object.ID_Ti_ObjSig_UL_od;
  if (object.ID_T_TObj == kTypeHiddenTriState && inputLink >= 1 && inputLink <= Ti_ObjSig_cur &&
      Ti_ObjSig.isLive(inputLink) && std::as_const(Ti_ObjSig)[inputLink].ID_T_Signal > 0) {
    sources.push_back({std::as_const(Ti_ObjSig)[inputLink].ID_T_Signal, 0});
  }
}

// A clone or part-clone whose value comes back to itself through an undefined IN port: its value
// would depend on the order it is copied in, and a save would not open to the same values. A loop
// of clones alone is left as it is (every signal of it keeps its value). From `range` on.
std::optional<DesignProblem> checkValueLoops(const CheckedRange& range) {
  struct Frame {
    std::int32_t signal;
    std::vector<ValueSource> sources;
    std::size_t next = 0;  // the source to follow next; the one followed last is next - 1
  };
  std::vector<char> state(static_cast<std::size_t>(T_Signal_cur) + 1, 0);  // 1 walked, 2 done
  std::vector<Frame> walk;
  const auto enter = [&](std::int32_t s) {
    state[static_cast<std::size_t>(s)] = 1;
    walk.push_back({s, {}, 0});
    valueSourcesOf(s, walk.back().sources);
  };
  for (std::int32_t start = range.firstSignal; start <= T_Signal_cur; ++start) {
    if (!T_Signal.isLive(start) || state[static_cast<std::size_t>(start)] != 0) continue;
    enter(start);
    while (!walk.empty()) {
      Frame& top = walk.back();
      if (top.next == top.sources.size()) {
        state[static_cast<std::size_t>(top.signal)] = 2;
        walk.pop_back();
        continue;
      }
      const ValueSource step = top.sources[top.next++];
      if (step.signal > T_Signal_cur || !T_Signal.isLive(step.signal)) continue;
      const char seen = state[static_cast<std::size_t>(step.signal)];
      if (seen == 0) {
        enter(step.signal);
        continue;
      }
      if (seen == 2) continue;
      // A loop: the walk from the step's signal to the top, then the step.
      std::size_t first = walk.size() - 1;
      while (walk[first].signal != step.signal) --first;
      bool throughPort = false;
      std::int32_t named = 0;
      int field = 0;
      for (std::size_t i = first; i < walk.size(); ++i) {
        const ValueSource& taken = walk[i].sources[walk[i].next - 1];
        if (taken.field == 0) {
          throughPort = true;
        } else if (named == 0 || walk[i].signal < named) {
          named = walk[i].signal;
          field = taken.field;
        }
      }
      if (throughPort && named != 0) {
        return DesignProblem{kSecSignal, named,
                             "field " + std::to_string(field) +
                                 (field == 13 ? " (the clone)" : " (the part-clone)") +
                                 " takes its value from itself through an undefined port"};
      }
    }
  }
  return std::nullopt;
}

// The bit ranges of a clone or of one part of a part-clone: both ends within the source's width
// (a clone of a one-bit master may also give none, 0 and 0). Adds the bits taken to `bits`.
bool takesBits(std::int64_t from, std::int64_t to, std::int16_t sourceWidth, std::int32_t& bits) {
  if (from == 0 && to == 0 && sourceWidth == 1) {
    bits += 1;
    return true;
  }
  if (from < 1 || to < 1 || from > sourceWidth || to > sourceWidth) return false;
  bits += static_cast<std::int32_t>(from > to ? from - to : to - from) + 1;
  return true;
}

// What is wrong with a signal's own fields: its width, its value, its kind and the bits it takes
// as a clone or part-clone. Nothing when they are what the program writes.
std::optional<std::string> signalFieldProblem(const SignalRecord& signal) {
  const auto& signals = std::as_const(T_Signal);
  const std::int16_t width = signal.Bitova;
  if (width < 1 || width > 32) return "field 4 (the width) is no width from 1 to 32";
  if (!isValueOfWidth(signal.Stanje, width)) {
    return "field 5 (the value) is no value of " + std::to_string(width) + " bits (\"" +
           signal.Stanje + "\")";
  }
  const std::int32_t kind = signal.TipSignala;
  if (kind > 0) {
    if (!T_Signal.isLive(kind) || kind > T_Signal_cur || signals[kind].TipSignala != -1) {
      return "field 10 (the BUS) names signal " + std::to_string(kind) + ", which is no BUS";
    }
    if (signals[kind].Bitova != width) return "field 10 (the BUS) names a BUS of another width";
  } else if (kind != 0 && kind != -1 && kind != -3 && kind != -5) {
    return "field 10 (the signal kind) is no signal kind (" + std::to_string(kind) + ")";
  } else if (kind == -1 && (signal.ID_T_Obj_od > 0 || signal.locCloneSig != 0 ||
                            !signal.PartCloneIDs_T_Sig.empty() || signal.PortTip != 0)) {
    // A BUS is made of a signal that nothing drives, copies or makes a port.
    return "field 10 (the signal kind) makes a BUS of a signal with a driver, a master or a port";
  }
  const bool partClone = !signal.PartCloneIDs_T_Sig.empty();
  if (signal.locCloneSig < 0 ||
      (signal.locCloneSig == 0 && (signal.ClnLOd != 0 || signal.ClnLDo != 0))) {
    return "field 13 (the clone) is no clone field";
  }
  if (signal.locCloneSig > 0) {
    std::int32_t bits = 0;
    if (partClone) return "field 13 (the clone) makes a part-clone a clone as well";
    if (!takesBits(signal.ClnLOd, signal.ClnLDo, signals[signal.locCloneSig].Bitova, bits) ||
        bits != width) {
      return "field 13 (the clone) takes bits its master does not have or not " +
             std::to_string(width) + " of them";
    }
  }
  if (partClone) {
    std::vector<std::string_view> sources, ends;
    splitCommaList(signal.PartCloneIDs_T_Sig, sources);
    splitCommaList(signal.PartCloneLines, ends);
    if (ends.size() != 2 * sources.size())
      return "field 15 (the bit ranges) is no bit range for each source";
    std::int32_t bits = 0;
    for (std::size_t k = 0; k < sources.size(); ++k) {
      std::int64_t source = 0, from = 0, to = 0;
      if (!fn_FieldInteger(sources[k], 1, T_Signal_cur, source) ||
          !fn_FieldInteger(ends[2 * k], 0, 255, from) ||
          !fn_FieldInteger(ends[2 * k + 1], 0, 255, to) ||
          !takesBits(from, to, signals[source].Bitova, bits)) {
        return "field 15 (the bit ranges) takes bits its sources do not have";
      }
    }
    if (bits != width)
      return "fields 14 and 15 (the part-clone) make no " + std::to_string(width) + " bits";
  }
  return std::nullopt;
}

std::optional<DesignProblem> checkSignals(const CheckedRange& range) {
  const auto& objects = std::as_const(T_Object);
  const auto& links = std::as_const(Ti_ObjSig);
  const auto& signals = std::as_const(T_Signal);
  for (std::int32_t s = range.firstSignal; s <= T_Signal_cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& signal = signals[s];
    const std::int32_t driver = signal.ID_T_Obj_od;
    const std::int32_t connector = signal.ID_T_Conn_od;
    auto problem = [&](std::string reason) {
      return DesignProblem{kSecSignal, s, std::move(reason)};
    };
    if (auto reason = signalFieldProblem(signal)) return problem(std::move(*reason));
    if (driver == -1 && connector == -1) continue;
    if (driver < 1 || !T_Object.isLive(driver) || driver > T_Object_cur) {
      return problem("field 6 names no driving object (" + std::to_string(driver) + ")");
    }
    if (isInputPort(signal.PortTip)) return problem("an input port has a driving object");
    const ObjectRecord& object = objects[driver];
    const Connectors c = connectorsOf(object);
    if (connector <= c.nIn || connector > c.total) {
      return problem("field 7 names no output connector of object " + std::to_string(driver));
    }
    const std::int64_t row = static_cast<std::int64_t>(object.ID_Ti_ObjSig_UL_od) + connector - 1;
    if (!Ti_ObjSig.isLive(row) || row > Ti_ObjSig_cur || links[row].ID_T_Signal != s) {
      return problem("the link of its driving connector names another signal");
    }
    if (signal.locCloneSig != 0 || !signal.PartCloneIDs_T_Sig.empty()) {
      return problem("a clone or part-clone has a driving object");
    }
    const std::int32_t width = connectorWidthOf(object, connector);
    if (signal.Bitova != width) {
      return problem("it is " + std::to_string(signal.Bitova) +
                     " bits wide, its driving connector " + std::to_string(width));
    }
  }
  return std::nullopt;
}

// The BUS of a live line's signal that a BUS linked through that line joins, or 0 when the line's
// signal is no BUS.
std::int32_t busOfLinkLine(std::int32_t line) {
  if (line < 1 || line > T_Line_cur || !T_Line.isLive(line)) return 0;
  const std::int32_t s = std::as_const(T_Line)[line].ID_T_Sig;
  if (s < 1 || s > T_Signal_cur || !T_Signal.isLive(s)) return 0;
  return std::as_const(T_Signal)[s].TipSignala == -1 ? s : 0;
}

// A BUS is linked to nothing (its link line 0: a ROOT of the bus resolution) or, inside a
// sub-module, through a line of an outer BUS of its own width (field 18), and the chain of links
// ends at a ROOT: the resolution gives every BUS of a tree one value of one width, and its ROOT
// lookup follows the links. A link line of -1 is an implicit clone's, never a BUS's.
std::optional<DesignProblem> checkBusLinks(const CheckedRange& range) {
  const auto& signals = std::as_const(T_Signal);
  // 0 not walked, 1 on the walk, 2 reaches a ROOT.
  std::vector<char> state(static_cast<std::size_t>(T_Signal_cur) + 1, 0);
  std::vector<std::int32_t> walk;
  for (std::int32_t s = range.firstSignal; s <= T_Signal_cur; ++s) {
    if (!T_Signal.isLive(s) || signals[s].TipSignala != -1) continue;
    auto problem = [&](std::string reason) {
      return DesignProblem{kSecSignal, s, "field 18 (the link line) " + std::move(reason)};
    };
    const std::int32_t link = signals[s].LinkLineIDX;
    if (link < 0) return problem("of a BUS is no line (" + std::to_string(link) + ")");
    if (link == 0) continue;
    const std::int32_t outer = busOfLinkLine(link);
    if (outer == 0) return problem("is no line of a BUS");
    if (signals[outer].Bitova != signals[s].Bitova) {
      return problem("is a line of a BUS of " + std::to_string(signals[outer].Bitova) +
                     " bits, this BUS " + std::to_string(signals[s].Bitova));
    }
    walk.clear();
    for (std::int32_t at = s; state[static_cast<std::size_t>(at)] != 2;) {
      char& seen = state[static_cast<std::size_t>(at)];
      if (seen == 1) return problem("links the BUS back to itself");
      seen = 1;
      walk.push_back(at);
      const std::int32_t next = busOfLinkLine(signals[at].LinkLineIDX);
      if (signals[at].LinkLineIDX <= 0 || next == 0) break;  // a ROOT, or refused at its own record
      at = next;
    }
    for (std::int32_t walked : walk) state[static_cast<std::size_t>(walked)] = 2;
  }
  return std::nullopt;
}

// Every line shows a signal (a line without one exists only while the New Signal mode creates
// it, and no file holds one), and a line that carries a signal into a BUS (field 14) carries a
// member of the line's own BUS, from a connector of a component that holds that member or the
// BUS.
std::optional<DesignProblem> checkLines(const CheckedRange& range) {
  const auto& lines = std::as_const(T_Line);
  const auto& signals = std::as_const(T_Signal);
  const auto& objects = std::as_const(T_Object);
  const auto& links = std::as_const(Ti_ObjSig);
  for (std::int32_t l = range.firstLine; l <= T_Line_cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    const LineRecord& line = lines[l];
    if (line.ID_T_Sig < 1) {
      return DesignProblem{kSecLine, l,
                           "field 7 names no signal (" + std::to_string(line.ID_T_Sig) + ")"};
    }
    const std::int32_t carried = line.ConnBUS;
    if (carried > 0 && carried <= T_Signal_cur && T_Signal.isLive(carried) &&
        signals[carried].TipSignala != line.ID_T_Sig) {
      return DesignProblem{kSecLine, l,
                           "field 14 names signal " + std::to_string(carried) +
                               ", which is no member of the BUS of field 7"};
    }
    for (int end = 0; end < 2 && carried > 0; ++end) {
      if ((end == 0 ? line.Tip_od : line.Tip_do) != "O") continue;
      const std::int32_t o = end == 0 ? line.OLV_od : line.OLV_do;
      const std::int32_t k = end == 0 ? line.OLVpoz_od : line.OLVpoz_do;
      // A missing object is refused with the references; a sub-module's end names a port signal.
      if (o < 1 || o > T_Object_cur || !T_Object.isLive(o)) continue;
      const Connectors c = connectorsOf(objects[o]);
      if (c.total == 0) continue;
      const std::int32_t held =
          k >= 1 && k <= c.total ? links[objects[o].ID_Ti_ObjSig_UL_od + k - 1].ID_T_Signal : -1;
      if (held == line.ID_T_Sig || held == carried) continue;
      return DesignProblem{kSecLine, l,
                           std::string(end == 0 ? "field 5" : "field 6") +
                               " (an end) names connector " + std::to_string(k) + " of object " +
                               std::to_string(o) +
                               ", which holds neither the BUS nor the member of field 14"};
    }
  }
  return std::nullopt;
}

// Every memory record lists, one per lane, memory objects of its data width (0 for a free lane),
// no more than its words have lanes, and no object is listed twice.
std::optional<DesignProblem> checkMemories(const CheckedRange& range) {
  const auto& objects = std::as_const(T_Object);
  const auto& memories = std::as_const(T_SpMemory);
  std::vector<char> listed(static_cast<std::size_t>(T_Object_cur) + 1, 0);
  std::vector<std::string_view> members;
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
    if (!T_SpMemory.isLive(m)) continue;
    const SpMemoryRecord& memory = memories[m];
    auto problem = [&](std::string reason) {
      return DesignProblem{kSecSpMemory, m, std::move(reason)};
    };
    const bool checked = m >= range.firstMemory;
    splitCommaList(memory.slogID_T_Obj, members);
    if (checked && memory.DATAlines >= 1 &&
        members.size() > static_cast<std::size_t>(16 / memory.DATAlines)) {
      return problem("field 3 (the memories) lists more objects than its " +
                     std::to_string(memory.DATAlines) + "-bit lanes");
    }
    for (std::string_view member : members) {
      std::int64_t o = 0;
      if (!fn_FieldInteger(member, 0, T_Object_cur, o) || o == 0) continue;
      if (listed[static_cast<std::size_t>(o)] != 0) {
        return problem("field 3 (the memories) lists object " + std::to_string(o) +
                       " a second time");
      }
      listed[static_cast<std::size_t>(o)] = 1;
      if (!checked || !T_Object.isLive(o)) continue;
      if (objects[o].ID_T_TObj != kTypeMemory) {
        return problem("field 3 (the memories) lists object " + std::to_string(o) +
                       ", which is no memory");
      }
      if (memoryWidthOf(objects[o]) != memory.DATAlines) {
        return problem("field 3 (the memories) lists object " + std::to_string(o) +
                       ", a memory of " + std::to_string(memoryWidthOf(objects[o])) + " bits");
      }
    }
  }
  return std::nullopt;
}

// A reference field that names a record when above 0: it must name a live one.
template <class Table>
bool refOk(const Table& table, std::int64_t value) {
  return value <= 0 || (value <= static_cast<std::int64_t>(table.cur) && table.isLive(value));
}

// A reference that must name a live record.
template <class Table>
bool liveRef(const Table& table, std::int64_t value) {
  return value >= 1 && refOk(table, value);
}

// Every member of a comma list must name a live record of `table`.
template <class Table>
bool listOk(const Table& table, const std::string& list, std::vector<std::string_view>& members,
            std::size_t* count = nullptr) {
  splitCommaList(list, members);
  if (count != nullptr) *count = members.size();
  for (std::string_view member : members) {
    std::int64_t value = 0;
    if (!fn_FieldInteger(member, 1, static_cast<std::int64_t>(table.cur), value)) return false;
    if (!table.isLive(value)) return false;
  }
  return true;
}

// The references that the inserts do not test, checked once every table is read, so that no
// later operation (compaction, drawing, simulation) meets a record that is not there.
std::optional<DesignProblem> checkReferences() {
  std::vector<std::string_view> members;
  const auto& modules = std::as_const(T_Module);
  for (std::int32_t i = 1; i <= T_Module_cur; ++i) {
    if (!T_Module.isLive(i)) continue;
    const std::string& connections = modules[i].NonPortConn;
    splitCommaList(connections, members);
    bool ok = members.size() % 3 == 0;
    for (std::size_t t = 0; ok && t < members.size(); t += 3) {
      std::int64_t value = 0;
      ok = fn_FieldInteger(members[t], INT32_MIN, INT32_MAX, value) &&
           fn_FieldInteger(members[t + 1], 1, T_Line_cur, value) && T_Line.isLive(value) &&
           fn_FieldInteger(members[t + 2], INT32_MIN, INT32_MAX, value);
    }
    if (!ok) {
      return DesignProblem{kSecModule, i, "field 9 is no list of connections to existing lines"};
    }
  }

  const auto& objects = std::as_const(T_Object);
  for (std::int32_t i = 1; i <= T_Object_cur; ++i) {
    if (!T_Object.isLive(i)) continue;
    const ObjectRecord& r = objects[i];
    const char* problem = nullptr;
    if (!refOk(Ti_ObjSig, r.ID_Ti_ObjSig_UL_od)) problem = "field 4 names a missing link";
    if (!refOk(Ti_ObjSig, r.ID_Ti_ObjSig_IZL_od)) problem = "field 5 names a missing link";
    if (r.ID_T_TObj == kTypeSubModule) {
      if (!refOk(T_Module, r.Grupa)) {
        problem = "field 9 names a missing module";
      } else if (!liveRef(T_Screen, r.Grupa)) {
        // A sub-module is drawn from its own screen and that screen's module.
        problem = "field 9 names no screen of the sub-module";
      }
    }
    if (problem != nullptr) return DesignProblem{kSecObject, i, problem};
  }

  const auto& signals = std::as_const(T_Signal);
  for (std::int32_t i = 1; i <= T_Signal_cur; ++i) {
    if (!T_Signal.isLive(i)) continue;
    const SignalRecord& r = signals[i];
    const char* problem = nullptr;
    std::size_t sources = 0;
    if (!refOk(T_Signal, r.TipSignala)) problem = "field 10 names a missing bus";
    if (!refOk(T_Signal, r.locCloneSig)) problem = "field 13 names a missing master signal";
    if (!refOk(T_Line, r.LinkLineIDX)) problem = "field 18 names a missing line";
    if (!listOk(T_Signal, r.PartCloneIDs_T_Sig, members, &sources)) {
      problem = "field 14 names a missing signal";
    } else if (sources > 0) {
      splitCommaList(r.PartCloneLines, members);
      if (members.size() < 2 * sources) problem = "field 15 lacks the bit ranges of field 14";
    }
    if (problem != nullptr) return DesignProblem{kSecSignal, i, problem};
  }

  const auto& lines = std::as_const(T_Line);
  for (std::int32_t i = 1; i <= T_Line_cur; ++i) {
    if (!T_Line.isLive(i)) continue;
    const LineRecord& r = lines[i];
    const char* problem = nullptr;
    if (r.ID_T_Scr < 1 || !refOk(T_Screen, r.ID_T_Scr)) problem = "field 13 names a missing screen";
    if (!refOk(T_Signal, r.ConnBUS)) problem = "field 14 names a missing signal";
    for (int end = 0; end < 2 && problem == nullptr; ++end) {
      const bool atObject = (end == 0 ? r.Tip_od : r.Tip_do) == "O";
      const std::int32_t object = end == 0 ? r.OLV_od : r.OLV_do;
      const std::int32_t position = end == 0 ? r.OLVpoz_od : r.OLVpoz_do;
      if (!atObject) continue;
      if (!refOk(T_Object, object)) {
        problem = "an end names a missing object";
      } else if (object > 0 && objects[object].ID_T_TObj == kTypeSubModule &&
                 !refOk(T_Signal, position)) {
        problem = "an end names a missing port signal";
      }
    }
    if (problem != nullptr) return DesignProblem{kSecLine, i, problem};
  }

  const auto& ports = std::as_const(T_SpSM);
  for (std::int32_t i = 1; i <= T_SpSM_cur; ++i) {
    if (T_SpSM.isLive(i) && !listOk(T_Signal, ports[i].PortSignal, members))
      return DesignProblem{kSecSpSM, i, "field 6 names a missing signal"};
  }
  return std::nullopt;
}

// The references that the reader tests as it inserts each record (a file that breaks one is
// refused at that record before these run): every record names live records.
std::optional<DesignProblem> checkInsertedReferences() {
  for (std::int32_t i = 1; i <= T_Object_cur; ++i) {
    if (!T_Object.isLive(i)) continue;
    const ObjectRecord& r = std::as_const(T_Object)[i];
    if (!liveRef(T_Module, r.ID_T_Module))
      return DesignProblem{kSecObject, i, "field 2 names a missing module"};
    if (!liveRef(T_TypeObj, r.ID_T_TObj))
      return DesignProblem{kSecObject, i, "field 3 names a missing component type"};
  }
  for (std::int32_t i = 1; i <= T_Signal_cur; ++i) {
    if (!T_Signal.isLive(i)) continue;
    const std::int32_t driver = std::as_const(T_Signal)[i].ID_T_Obj_od;
    if (driver > 0 && !liveRef(T_Object, driver))
      return DesignProblem{kSecSignal, i, "field 6 names a missing object"};
  }
  for (std::int32_t i = 1; i <= Ti_ObjSig_cur; ++i) {
    if (!Ti_ObjSig.isLive(i)) continue;
    const ObjSigRecord& r = std::as_const(Ti_ObjSig)[i];
    if (!liveRef(T_Object, r.ID_T_Obj))
      return DesignProblem{kSecObjSig, i, "field 1 names a missing object"};
    if (r.ID_T_Signal != 0 && !liveRef(T_Signal, r.ID_T_Signal))
      return DesignProblem{kSecObjSig, i, "field 3 names a missing signal"};
  }
  for (std::int32_t i = 1; i <= T_Trigg_cur; ++i) {
    if (T_Trigg.isLive(i) && !liveRef(T_Signal, std::as_const(T_Trigg)[i].ID_T_Sig))
      return DesignProblem{kSecTrigg, i, "field 1 names a missing signal"};
  }
  for (std::int32_t i = 1; i <= T_TriggClk_cur; ++i) {
    if (T_TriggClk.isLive(i) && !liveRef(T_Clock, std::as_const(T_TriggClk)[i].ID_T_Clock))
      return DesignProblem{kSecTriggClk, i,
                           "entry " + std::to_string(i) + " names a missing clock"};
  }
  for (std::int32_t i = 1; i <= T_SigGraph_Sig_cur; ++i) {
    if (!liveRef(T_Signal, std::as_const(T_SigGraph_SigIDX)[i]))
      return DesignProblem{kSecSigGraphSig, i,
                           "entry " + std::to_string(i) + " names a missing signal"};
  }
  for (std::int32_t i = 1; i <= T_SigGraph_Clock_cur; ++i) {
    if (!liveRef(T_Clock, std::as_const(T_SigGraph_ClockIDX)[i]))
      return DesignProblem{kSecSigGraphClock, i,
                           "entry " + std::to_string(i) + " names a missing clock"};
  }
  return std::nullopt;
}

// Every row of every memory's current and starting content is a memory row.
std::optional<DesignProblem> checkMemoryRows() {
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
    if (!T_SpMemory.isLive(m)) continue;
    const MemoryContainer& content = std::as_const(T_SpMemory)[m].SpMemoryConteiner;
    for (const MemoryRows* rows : {&content.TekuceStanje, &content.PocetnoStanje}) {
      for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
        const std::string& digits = std::as_const(*rows)[row];
        if (!isMemoryRow(digits))
          return DesignProblem{kSecSpMemory, m,
                               "row " + std::to_string(row - 1) + " of its " +
                                   (rows == &content.TekuceStanje ? "current" : "starting") +
                                   " content is no 128 hexadecimal digits"};
      }
    }
  }
  return std::nullopt;
}

// The value of a trigger's event is a value of its signal's width (for a value event; empty for
// the other events). The state the trigger saw last is taken again before every run.
std::optional<DesignProblem> checkTriggers() {
  for (std::int32_t i = 1; i <= T_Trigg_cur; ++i) {
    if (!T_Trigg.isLive(i)) continue;
    const TriggRecord& trigger = std::as_const(T_Trigg)[i];
    if (!liveRef(T_Signal, trigger.ID_T_Sig)) continue;
    const std::int16_t width = std::as_const(T_Signal)[trigger.ID_T_Sig].Bitova;
    const bool valueEvent = trigger.EventID == 81 || trigger.EventID == 82;
    if ((valueEvent || !trigger.EventValue.empty()) && !isValueOfWidth(trigger.EventValue, width)) {
      return DesignProblem{kSecTrigg, i,
                           "field 4 (the event value) is no value of " + std::to_string(width) +
                               " bits, the width of its signal (\"" + trigger.EventValue + "\")"};
    }
  }
  return std::nullopt;
}

}  // namespace

std::int32_t lineOfRecord(const FirstRecordLines& first, ProjectSection section,
                          std::int32_t record) {
  switch (section) {
    case kSecModule:
      return record >= 1 && static_cast<std::size_t>(record) < first.modules.size()
                 ? first.modules[static_cast<std::size_t>(record)]
                 : 0;
    case kSecObject:
      return first.object + record - 1;
    case kSecSignal:
      return first.signal + record - 1;
    case kSecLine:
      return first.line + record - 1;
    case kSecSpMemory:
      return first.memory + (record - 1) * (1 + kMemoryContentLines);
    case kSecSpSM:
      return first.port + record - 1;
    case kSecTrigg:
      return first.trigger + record - 1;
    case kSecTriggClk:
      return first.triggerClocks;
    case kSecSigGraphSig:
      return first.graphSignals;
    case kSecSigGraphClock:
      return first.graphClocks;
    default:
      return first.link + record - 1;
  }
}

std::optional<DesignProblem> checkReadDesign(const CheckedRange& range) {
  if (auto problem = checkObjects(range)) return problem;
  if (auto problem = checkSignals(range)) return problem;
  if (auto problem = checkBusLinks(range)) return problem;
  if (auto problem = checkLines(range)) return problem;
  if (auto problem = checkLinks(range)) return problem;
  if (auto problem = checkMemories(range)) return problem;
  if (auto problem = checkCloneDepth(range)) return problem;
  return checkValueLoops(range);
}

std::optional<DesignProblem> checkDesignRecords() {
  if (auto problem = checkReferences()) return problem;
  if (auto problem = checkReadDesign(CheckedRange{})) return problem;
  if (auto problem = checkMemoryRows()) return problem;
  if (auto problem = checkTriggers()) return problem;
  return checkInsertedReferences();
}

bool valueComesThroughUndefinedPort(std::int32_t signal, std::int32_t source) {
  if (signal == source || signal < 1 || signal > T_Signal_cur || !T_Signal.isLive(signal) ||
      source < 1 || source > T_Signal_cur || !T_Signal.isLive(source))
    return false;
  // What a walk to a signal has taken: 1 a clone or part-clone link, 2 an undefined port. Each
  // signal is walked on at most once for each of the four combinations.
  constexpr std::uint8_t kClone = 1, kPort = 2;
  std::vector<std::uint8_t> walked(static_cast<std::size_t>(T_Signal_cur) + 1, 0);
  std::vector<std::pair<std::int32_t, std::uint8_t>> stack{{signal, 0}};
  std::vector<ValueSource> sources;
  while (!stack.empty()) {
    const auto [s, taken] = stack.back();
    stack.pop_back();
    valueSourcesOf(s, sources);
    for (const ValueSource& step : sources) {
      if (step.signal < 1 || step.signal > T_Signal_cur || !T_Signal.isLive(step.signal)) continue;
      const auto now = static_cast<std::uint8_t>(taken | (step.field == 0 ? kPort : kClone));
      if (step.signal == source) {
        // A chain of clone links alone closes too: the merge makes the clone its own master.
        if ((now & kClone) != 0) return true;
        continue;
      }
      std::uint8_t& seen = walked[static_cast<std::size_t>(step.signal)];
      if ((seen & (1u << now)) != 0) continue;
      seen = static_cast<std::uint8_t>(seen | (1u << now));
      stack.emplace_back(step.signal, now);
    }
  }
  return false;
}

std::string describeProblem(const DesignProblem& problem) {
  return std::string(kProjectSections[problem.section].name) + " record " +
         std::to_string(problem.record) + ": " + problem.reason;
}

}  // namespace kel
