// Module and signal marks: depth, level-1 ancestor and subtree of the module hierarchy, module
// kinds and signal domains, and the membership of signals in a subtree. The object and sub-module
// deletion, the hierarchy tree and the module commands read the marks right after the call.
#include "design/marks.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"

namespace kel {
namespace {

constexpr std::int32_t kModuleSlots = decltype(T_Module)::kCapacity;

bool moduleIsLive(std::int32_t m) { return T_Module.isLive(m); }

// The parent of module m (0 for none or for a slot outside the table).
std::int32_t parentOf(std::int32_t m) {
  if (!decltype(T_Module)::inRange(m)) return 0;
  return std::as_const(T_Module)[m].ID_T_Module;
}

// The depth mark of module m; a parent outside 1..2048 (0 for none) has no depth.
std::int32_t depthOf(std::int32_t m) {
  if (!decltype(T_Module)::inRange(m)) return -1;
  return std::as_const(T_Module)[m].Aux6;
}

std::int32_t kindOf(std::int32_t m) {
  if (!decltype(T_Module)::inRange(m)) return 0;
  return std::as_const(T_Module)[m].Aux2;
}

// The nearest Port Module at or above x, or the main module (0 for a broken chain).
std::int32_t domainOf(std::int32_t x) {
  if (x <= 1) return x;
  for (std::int32_t steps = 0; steps <= kModuleSlots; ++steps) {
    if (kindOf(x) == 2) return x;
    const std::int32_t parent = parentOf(x);
    if (parent == 1 || parent == 0) return parent;
    x = parent;
  }
  return 0;  // the chain loops
}

}  // namespace

void BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(std::int32_t a) {
  guarded("BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel", [&] {
    for (std::int32_t m = 1; m <= kModuleSlots; ++m) {
      T_Module[m].Aux5 = -1;
      T_Module[m].Aux6 = -1;
    }
    T_Module[1].Aux5 = 0;
    T_Module[1].Aux6 = 0;
    const std::int32_t count = T_Module_cur;
    for (std::int32_t level = 1; level <= kModuleSlots; ++level) {
      bool setAny = false;
      for (std::int32_t j = 2; j <= count; ++j) {
        if (!moduleIsLive(j)) continue;
        const std::int32_t parent = parentOf(j);
        if (depthOf(parent) != level - 1) continue;
        ModuleRecord& module = T_Module[j];
        module.Aux6 = level;
        if (level == 1) {
          module.Aux5 = 0;
        } else if (level == 2) {
          module.Aux5 = parent;
        } else {
          module.Aux5 = std::as_const(T_Module)[parent].Aux5;
        }
        setAny = true;
      }
      if (!setAny) break;
    }
    if (a <= 0) return;

    for (std::int32_t m = 1; m <= kModuleSlots; ++m) T_Module[m].Aux9 = 0;
    T_Module[a].Aux9 = 1;
    std::vector<std::int32_t> subtree{a};
    for (std::size_t next = 0; next < subtree.size(); ++next) {
      const std::int32_t entry = subtree[next];
      for (std::int32_t m = 1; m <= count; ++m) {
        if (!moduleIsLive(m) || parentOf(m) != entry) continue;
        if (std::as_const(T_Module)[m].Aux9 == 1) continue;  // listed already
        T_Module[m].Aux9 = 1;
        subtree.push_back(m);
      }
    }
  });
}

void BazaPodataka_T_Module_AuxLong_VidljivostSignala(std::int32_t a) {
  guarded("BazaPodataka_T_Module_AuxLong_VidljivostSignala", [&] {
    for (std::int32_t m = 1; m <= kModuleSlots; ++m) {
      ModuleRecord& module = T_Module[m];
      module.Aux1 = 0;
      module.Aux2 = 0;
      module.Aux7 = 0;
    }
    if (a == 0) return;

    T_Module[1].Aux2 = 1;
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (!T_Object.isLive(o)) continue;
      const ObjectRecord& object = std::as_const(T_Object)[o];
      if (object.ID_T_TObj != kTypeSubModule || !decltype(T_Screen)::inRange(object.Grupa))
        continue;
      const std::int32_t module = std::as_const(T_Screen)[object.Grupa].ID_T_Module;
      if (!decltype(T_Module)::inRange(module)) continue;
      T_Module[module].Aux2 = object.Stanje_Out_ps.empty() ? 1 : 2;
    }

    const std::int32_t count = T_Module_cur;
    const std::int32_t domainOfA = domainOf(a);
    for (std::int32_t j = 1; j <= count; ++j)
      if (moduleIsLive(j)) T_Module[j].Aux1 = domainOf(j) == domainOfA ? 1 : 0;

    for (std::int32_t k = 1; k <= count; ++k) {
      if (!moduleIsLive(k)) continue;
      std::int32_t c = k;
      if (k > 1) {
        for (std::int32_t steps = 0; steps <= kModuleSlots; ++steps) {
          if (kindOf(c) == 2) break;
          c = parentOf(c);
          if (c == 1 || c == 0 || c == a) break;
        }
      }
      T_Module[k].Aux7 = c == a ? 1 : 0;
    }
  });
}

void BazaPodataka_T_Signal_AuxLong_PripadnostSignala(std::int32_t a) {
  guarded("BazaPodataka_T_Signal_AuxLong_PripadnostSignala", [&] {
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) T_Signal[s].Aux5 = 0;
    BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(a);
    for (std::int32_t i = 1; i <= T_Line_cur; ++i) {
      if (!T_Line.isLive(i)) continue;
      const LineRecord& line = std::as_const(T_Line)[i];
      if (!decltype(T_Screen)::inRange(line.ID_T_Scr)) continue;
      const std::int32_t module = std::as_const(T_Screen)[line.ID_T_Scr].ID_T_Module;
      if (!decltype(T_Module)::inRange(module) || std::as_const(T_Module)[module].Aux9 != 1)
        continue;
      if (decltype(T_Signal)::inRange(line.ID_T_Sig)) T_Signal[line.ID_T_Sig].Aux5 = 1;
    }
  });
}

}  // namespace kel
