// The cross-record checks of a design read from a project file (see project_checks.h).
#include "files/project_checks.h"

#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/evaluator_io.h"
#include "simulation/evaluators_generator.h"
#include "simulation/generator_rules.h"
#include "simulation/memory_content.h"
#include "simulation/memory_rules.h"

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

// Whether `text` is a value of a `width`-bit line: "X", "Z", or exactly the upper-case
// hexadecimal digits the width needs, the first of them within the width.
bool isValueOfWidth(std::string_view text, std::int32_t width) {
  if (text == "X" || text == "Z") return true;
  if (width < 1 || width > 32) return false;
  const auto digits = static_cast<std::size_t>((width + 3) / 4);
  if (text.size() != digits) return false;
  for (char c : text)
    if (hexDigitValue(c) < 0 || (c >= 'a' && c <= 'f')) return false;
  const std::int32_t topBits = width - 4 * static_cast<std::int32_t>(digits - 1);
  return hexDigitValue(text[0]) < (1 << topBits);
}

// Whether `text` is the joined values of the object's outputs in connector order: each output
// is "X", "Z" or the digits of its width, as the engine cuts an output state.
bool isOutputText(const ObjectRecord& object, const Connectors& c, std::string_view text) {
  std::size_t pos = 0;
  for (std::int32_t k = c.nIn + 1; k <= c.total; ++k) {
    const std::int32_t width = connectorWidthOf(object, k);
    std::size_t length = static_cast<std::size_t>((width + 3) / 4);
    if (pos < text.size() && (text[pos] == 'X' || text[pos] == 'Z')) length = 1;
    if (pos + length > text.size() || !isValueOfWidth(text.substr(pos, length), width)) {
      return false;
    }
    pos += length;
  }
  return pos == text.size();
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
    if (!isOutputText(object, c, object.Stanje_Out)) {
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
    if (!atStart.empty() && !isOutputText(object, c, atStart)) {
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

}  // namespace

std::int32_t lineOfRecord(const FirstRecordLines& first, ProjectSection section,
                          std::int32_t record) {
  switch (section) {
    case kSecObject:
      return first.object + record - 1;
    case kSecSignal:
      return first.signal + record - 1;
    case kSecSpMemory:
      return first.memory + (record - 1) * (1 + kMemoryContentLines);
    default:
      return first.link + record - 1;
  }
}

std::optional<DesignProblem> checkReadDesign(const CheckedRange& range) {
  if (auto problem = checkObjects(range)) return problem;
  if (auto problem = checkSignals(range)) return problem;
  if (auto problem = checkLinks(range)) return problem;
  if (auto problem = checkMemories(range)) return problem;
  return checkCloneDepth(range);
}

}  // namespace kel
