// The cross-record checks of a design read from a project file (see project_checks.h).
#include "files/project_checks.h"

#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/evaluators_generator.h"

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
    if (object.ID_T_TObj == kTypeGenerator && !fn_GeneratorStateIsSound(object.Stanje_In)) {
      return problem("field 6 is no generator state");
    }
    const Connectors c = connectorsOf(object);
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
  }
  return std::nullopt;
}

}  // namespace

std::optional<DesignProblem> checkReadDesign(const CheckedRange& range) {
  if (auto problem = checkObjects(range)) return problem;
  if (auto problem = checkSignals(range)) return problem;
  if (auto problem = checkLinks(range)) return problem;
  return checkCloneDepth(range);
}

}  // namespace kel
