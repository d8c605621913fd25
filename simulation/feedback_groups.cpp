// Feedback groups of the preparation (see feedback_groups.h).
#include "simulation/feedback_groups.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "simulation/preparation.h"

namespace kel {

namespace {

// Highest number given to a separate group; 0 means not yet grouped, and 513 is the shared group
// for whatever is left over.
constexpr std::int16_t kGroupLimit = 512;

const char kGroupsLine[] =
    "Simulacija - Priprema - GRUPE: Grupisanje kola prema delovanju 'povratnih sprega'.";

// Live, simulated, combinational and not levelled.
bool eligible(std::int32_t o) {
  // The live test must precede the record access, and the type range test the type lookup; the
  // helpers below index T_TypeObj without checking again.
  if (!T_Object.isLive(o)) return false;
  const ObjectRecord& object = std::as_const(T_Object)[o];
  if (object.USimul != -1 || object.Nivo != globNivoUndefined) return false;
  if (!T_TypeObj.inRange(object.ID_T_TObj)) return false;
  return std::as_const(T_TypeObj)[object.ID_T_TObj].Klasa == "K";
}

std::int16_t typeInputs(const ObjectRecord& object) {
  return std::as_const(T_TypeObj)[object.ID_T_TObj].nIn;
}
std::int16_t typeOutputs(const ObjectRecord& object) {
  return std::as_const(T_TypeObj)[object.ID_T_TObj].nOut;
}

// Whether one of the object's connected inputs carries a signal of group g.
bool readsGroup(const ObjectRecord& object, std::int16_t g) {
  for (std::int32_t k = 0; k < typeInputs(object); ++k) {
    // Inputs are nIn consecutive rows; a signal number of 0 or less counts as unconnected and must
    // not index T_Signal.
    const std::int32_t s = std::as_const(Ti_ObjSig)[object.ID_Ti_ObjSig_UL_od + k].ID_T_Signal;
    if (s > 0 && std::as_const(T_Signal)[s].Grupa == g) return true;
  }
  return false;
}

// Puts the object and the signals on its connected outputs into group g.
void join(std::int32_t o, std::int16_t g) {
  ObjectRecord& object = T_Object[o];
  object.Grupa = g;
  for (std::int32_t k = 0; k < typeOutputs(object); ++k) {
    const std::int32_t s = std::as_const(Ti_ObjSig)[object.ID_Ti_ObjSig_IZL_od + k].ID_T_Signal;
    // Marking the outputs lets readsGroup find the objects fed by this one, so a group grows
    // downstream from its seed.
    if (s > 0) T_Signal[s].Grupa = g;
  }
}

}  // namespace

// Expects Grupa to be 0 on entry for candidates and their signals: an object with an old number is
// skipped, so the grouped count could never reach the total.
void Simulacija_priprema_OdredjivanjeGrupe() {
  std::string step = "1";
  guarded("Simulacija_priprema_OdredjivanjeGrupe", step, [&] {
    GraphEdit_Poruka(kGroupsLine);
    step = "2";
    std::vector<std::int32_t> candidates;  // the eligible objects, in index order
    for (std::int32_t o = 1; o <= T_Object_cur; ++o)
      if (eligible(o)) candidates.push_back(o);
    const std::size_t total = candidates.size();
    if (total == 0) return;
    std::size_t grouped = 0;

    step = "3";
    for (std::int16_t g = 1; g <= kGroupLimit; ++g) {
      bool seedChosen = false;
      bool added = true;
      // Sweeps repeat until one adds nothing, since a reader may have a lower index than its
      // source. If 4 feeds 9, 9 feeds 7 and 7 feeds 4, the first sweep joins 4 and 9, the second
      // 7, and the third ends the group.
      while (added) {
        added = false;
        for (const std::int32_t o : candidates) {
          const ObjectRecord& object = std::as_const(T_Object)[o];
          if (object.Grupa != 0) continue;
          // The first ungrouped candidate is taken as seed without this test, because no signal
          // carries g yet.
          if (seedChosen && !readsGroup(object, g)) continue;
          seedChosen = true;
          join(o, g);
          ++grouped;
          added = true;
        }
      }
      // Tested after each complete group, so exactly 512 groups still finish without the message.
      if (grouped == total) return;
    }

    step = "4";
    GraphEdit_Poruka(std::string("\t") +
                     "Prekoracen je maksimalni dozvoljeni broj nezavisnih grupa kombinacionih kola "
                     "koja zatvaraju 'povratne sprege' (max=" +
                     std::to_string(kGroupLimit) + ") !!! " + "\r\n" + "\t" +
                     "SVA preostala kombinaciona kola i SVI izlazni signali tih kola dodeljuju se "
                     "jednoj grupi ciji rad se NE SIMULIRA !!!");
    for (const std::int32_t o : candidates)
      if (std::as_const(T_Object)[o].Grupa == 0) join(o, kGroupLimit + 1);
  });
}

}  // namespace kel
