// The kind of a signal (simulation/signal_kind.h).
#include "simulation/signal_kind.h"

#include <utility>

#include "core/errors.h"
#include "core/tables_signals.h"

namespace kel {

// Sorts a signal by its driver columns first; only when both are -1 do the part-clone list and
// clone master decide, and having both gives "*".
std::string fn_SigProp_TipSig(std::int32_t signal) {
  return guarded("fn_SigProp_TipSig", [&]() -> std::string {
    if (signal < 0 || signal > decltype(T_Signal)::capacity()) return "*";
    const SignalRecord& record = std::as_const(T_Signal)[signal];
    if (record.ID_T_Obj_od == -1 && record.ID_T_Conn_od == -1) {
      // A list of nothing but spaces counts as empty, just like a zero-length one.
      const bool noParts = record.PartCloneIDs_T_Sig.find_first_not_of(' ') == std::string::npos;
      const std::int32_t master = record.locCloneSig;
      if (noParts && master == 0) return "Undef";
      if (noParts && master > 0) return "Clone";
      if (!noParts && master == 0) return "PartClone";
      return "*";
    }
    // One positive column is not enough: object 5 with connector -1 gives "*".
    return record.ID_T_Obj_od > 0 && record.ID_T_Conn_od > 0 ? "Allocated" : "*";
    return "*";
  });
}

}  // namespace kel
