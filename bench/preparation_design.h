// The 20 000-object design of the preparation benchmarks: objects placed through the object
// insertion (one in ten a flip-flop, the rest two-input gates and inverters) and 40 000 signals
// (one per output, undriven primary inputs and clones), the gates reading random earlier signals:
// any of them (few levels) or recent ones (hundreds of levelling passes). Used by
// bench/preparation.cpp and by the Next Clock benchmark of the simulation strip.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "design/object_insert.h"

namespace kel::bench {

inline constexpr std::int32_t kPreparationObjects = 20000;
inline constexpr std::int32_t kPreparationSignals = 40000;
inline constexpr std::int32_t kPreparationInputs = 2000;

inline std::int16_t preparationTypeNamed(const std::string& name) {
  for (std::int16_t t = 1; t <= T_TypeObj_cur; ++t)
    if (T_TypeObj[t].Naziv == name) return t;
  return 0;
}

inline std::int32_t preparationSignal(std::int32_t driver, std::int16_t connector) {
  T_Signal_Insert("S", "S", "", 1, "0", driver, connector, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0,
                  0, 0, -1, "");
  return T_Signal_LastIDX;
}

// Adds the design to a started project. window 0: gates read any earlier signal (a shallow
// design); otherwise they read one of the last `window` signals (a deep one, with hundreds of
// levels).
inline void buildPreparationDesign(std::int32_t window) {
  const std::int16_t gates[] = {preparationTypeNamed("AND2/1"), preparationTypeNamed("OR2/1"),
                                preparationTypeNamed("NAND2/1"), preparationTypeNamed("NOT")};
  const std::int16_t dff = preparationTypeNamed("DFF");
  std::mt19937 random(12345);
  std::vector<std::int32_t> available;  // signals a new gate may read
  for (std::int32_t k = 0; k < kPreparationInputs; ++k)
    available.push_back(preparationSignal(-1, -1));

  std::vector<std::int32_t> flipFlops;
  for (std::int32_t n = 0; n < kPreparationObjects; ++n) {
    const bool sequential = n % 10 == 0;
    const std::int16_t type = sequential ? dff : gates[random() % 4];
    BazaPodataka_Object_Insert(type);
    const std::int32_t o = T_Object_LastIDX;
    const TypeObjRecord& info = T_TypeObj[type];
    const std::int32_t firstLink = T_Object[o].ID_Ti_ObjSig_UL_od;
    if (sequential) {
      flipFlops.push_back(o);
    } else {
      for (std::int32_t k = 0; k < info.nIn; ++k) {
        const std::size_t span =
            window > 0 ? std::min<std::size_t>(available.size(), window) : available.size();
        Ti_ObjSig[firstLink + k].ID_T_Signal = available[available.size() - 1 - random() % span];
      }
    }
    for (std::int32_t k = 0; k < info.nOut; ++k) {
      const std::int32_t s = preparationSignal(o, static_cast<std::int16_t>(info.nIn + k + 1));
      Ti_ObjSig[T_Object[o].ID_Ti_ObjSig_IZL_od + k].ID_T_Signal = s;
      available.push_back(s);
    }
  }
  // Flip-flops close the loops through their inputs.
  for (const std::int32_t o : flipFlops) {
    const std::int32_t firstLink = T_Object[o].ID_Ti_ObjSig_UL_od;
    for (std::int32_t k = 0; k < T_TypeObj[dff].nIn; ++k)
      Ti_ObjSig[firstLink + k].ID_T_Signal = available[random() % available.size()];
  }
  // Clones of random driven signals up to the signal count.
  while (T_Signal_cur < kPreparationSignals) {
    const std::int32_t master =
        kPreparationInputs + 1 +
        static_cast<std::int32_t>(random() % (T_Signal_cur - kPreparationInputs));
    const std::int32_t s = preparationSignal(-1, -1);
    T_Signal[s].locCloneSig = master;
  }
}

}  // namespace kel::bench
