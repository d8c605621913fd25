// Identification of the hidden tri-state structures of undefined IN ports
// (modules/undefined_ports.h).
#include "modules/undefined_ports.h"

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"

namespace kel {
namespace {

// The signal on the link row `linkRow` of object `object`; 0 when the row is not the object's.
std::int32_t linkedSignal(std::int32_t object, std::int32_t linkRow) {
  // The row must name this object as its owner, or a link index left at 0 or now used by another
  // object would give a foreign signal.
  if (!Ti_ObjSig.isLive(linkRow) || Ti_ObjSig[linkRow].ID_T_Obj != object) return 0;
  return Ti_ObjSig[linkRow].ID_T_Signal;
}

// Whether an end of kind `kind` on object `object` lies on a sub-module.
bool onSubModule(const std::string& kind, std::int32_t object) {
  return kind == "O" && T_Object.isLive(object) && T_Object[object].ID_T_TObj == kTypeSubModule;
}

// The same on a Port Module: a sub-module whose Stanje_Out_ps is "1".
bool onPortModule(const std::string& kind, std::int32_t object) {
  return onSubModule(kind, object) && T_Object[object].Stanje_Out_ps == "1";
}

void clearLineResults() {
  globUP2011_Found = 0;
  globUP2011_LineMark = -1;
  globUP2011_LineCount = 0;
  globUP2011_PortModuleEnds = 0;
}

}  // namespace

void UndefPort2011_Identification(std::int32_t inSignal, std::int32_t outSignal) {
  try {
    globUP2011_Found = 0;
    for (std::int32_t o = 1; o <= T_Object.cur; ++o) {
      if (!T_Object.isLive(o) || T_Object[o].ID_T_TObj != kTypeUndefPortTriState) continue;
      const std::int32_t in = linkedSignal(o, T_Object[o].ID_Ti_ObjSig_UL_od);
      const std::int32_t out = linkedSignal(o, T_Object[o].ID_Ti_ObjSig_IZL_od);
      // A side takes part only when asked for above 0. linkedSignal gives 0 for a missing link, so
      // a search for (0, 7) would otherwise match any object whose input is unlinked. The first
      // match in index order ends the search.
      if ((inSignal > 0 && in == inSignal) || (outSignal > 0 && out == outSignal)) {
        // The two signals are written only on a match; after a failed search they still hold the
        // previous structure's, so Found has to be tested first.
        globUP2011_Found = -1;
        globUP2011_InSignal = in;
        globUP2011_OutSignal = out;
        return;
      }
    }
  } catch (...) {
    MsgCriticalCaught("UndefPort2011_Identification", "[1]", "END");
  }
}

void UndefPort2011_LineIdentification(std::int32_t screenRow) {
  try {
    clearLineResults();
    if (!Tp_LineScr.isLive(screenRow)) return;
    const std::int32_t line = Tp_LineScr[screenRow].Line;
    if (!T_Line.isLive(line)) return;
    const std::int32_t signal = T_Line[line].ID_T_Sig;
    if (signal < 1 || !T_Signal.isLive(signal)) return;
    // Input 0 leaves only the output side to match: the line has to carry the signal that the
    // structure drives.
    UndefPort2011_Identification(0, signal);
    if (globUP2011_Found != -1) return;
    const LineRecord& own = T_Line[line];
    if (onSubModule(own.Tip_od, own.OLV_od) || onSubModule(own.Tip_do, own.OLV_do))
      globUP2011_LineMark = line;
    // Counts the whole signal, including the line asked about.
    for (std::int32_t l = 1; l <= T_Line.cur; ++l) {
      if (!T_Line.isLive(l) || T_Line[l].ID_T_Sig != signal) continue;
      ++globUP2011_LineCount;
      // Both ends are tested separately, so one line between two Port Modules adds 2.
      if (onPortModule(T_Line[l].Tip_od, T_Line[l].OLV_od)) ++globUP2011_PortModuleEnds;
      if (onPortModule(T_Line[l].Tip_do, T_Line[l].OLV_do)) ++globUP2011_PortModuleEnds;
    }
  } catch (...) {
    MsgCriticalCaught("UndefPort2011_LineIdentification", "[1]", "END");
  }
}

// Unlike clearLineResults alone, this also forgets the signals that a failed search leaves
// standing.
void resetUndefinedPortValues() {
  clearLineResults();
  globUP2011_InSignal = 0;
  globUP2011_OutSignal = 0;
}

}  // namespace kel
