/*
 * Works out which dialog must complete a new line that touches a sub-module, and fills the globNPC
 * values that the dialog reads. The New Signal record is first reduced to one EndFacts per end.
 * Then exactly one of three branches runs: an end on an existing line goes before a free end, and
 * object to object is what remains. A branch fills the ConnectingDialog, leaves it at None, or
 * refuses, which shows a message and takes the line back. Choosing is kept apart from opening, so
 * the globNPC values are set before a window is asked for.
 */
#include "signals/non_port_connecting.h"

#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "signals/width_propagation.h"
#include "simulation/signal_kind.h"

namespace kel {
namespace {

constexpr std::int16_t kSpot = -999;  // the connector number of an end on a sub-module

constexpr BilingualText kOpeningProblem = {
    "There are some problems with opening 'NonPort/Port Module/SubModule Connecting Manager'."
    "\r\nOperation is canceled.",
    "Postoje problemi pri otvaranju 'NonPort/Port Module/SubModule Connecting Manager'."
    "\r\nOperacija se obustavlja."};
constexpr BilingualText kModuleInPort = {
    "You cannot make direct connection with 'Module IN Port' signal.\r\nOperation is canceled.",
    "Ne mozete direktno povezati signal 'Module IN Port'.\r\nOperacija se obustavlja."};
constexpr BilingualText kOutPortOnBus = {
    "Connecting Out Port of Port Module and BUS signal is NOT allowed.\r\nOperation is canceled.",
    "Povezivanje Out porta Port modula i BUS signala NIJE dozvoljeno.\r\nOperacija se "
    "obustavlja."};

// Refuses the line with message text `text` under step `step` and takes it back.
void refuse(const BilingualText& text, const std::string& step) {
  // The step goes into the message tag, so refusals that share one text can still be told apart.
  // Callers write `return refuse(...)` before they fill the choice, so it stays at None and
  // nothing opens.
  GMsgBoxText(text.english, text.serbian, kMsgCritical, "Misc", -1, "Message=510:" + step);
  NewSignal_UnDo_LastLineSignal();
}

// One end of the line as the dialogs need it.
struct EndFacts {
  // For a sub-module the width stays -1. For another object only the width is filled and the other
  // fields keep these defaults, so module 0 there means that there is no sub-module.
  bool subModule = false;
  std::int32_t module = 0;    // a sub-module's own module
  std::int16_t portFlag = 0;  // -1: the sub-module is a Port Module
  bool inPort = false;        // the end is on an IN port of a Port Module
  std::int16_t width = -1;    // another object's connector width
};

// The width of connector `connector` of `object`: declared, or the object's expand value when
// the connector follows it and that is a width (an object placed with -1 keeps the declared
// widths).
std::int16_t connectorWidth(std::int32_t object, std::int32_t connector) {
  // A connector number below 1 is turned away here, which includes kSpot, so an end on a
  // sub-module cannot be taken for a row of the connector table.
  if (object <= 0 || !T_Object.isLive(object) || connector < 1) return -1;
  const ObjectRecord& o = std::as_const(T_Object)[object];
  if (o.ID_T_TObj < 1 || !T_TypeObj.isLive(o.ID_T_TObj)) return -1;
  const TypeObjRecord& type = std::as_const(T_TypeObj)[o.ID_T_TObj];
  // Connectors count from 1 within the type's row range. With a range of 40 to 43, connector 3 is
  // row 42, while connector 5 would be row 44, which belongs to another type, and gives -1.
  const std::int32_t row = type.ID_T_Connexion_od + connector - 1;
  if (row < type.ID_T_Connexion_od || row > type.ID_T_Connexion_do) return -1;
  const ConnexionRecord& c = std::as_const(T_Connexion)[row];
  if (c.Tip == 1 && o.ExpandConn >= 1) return o.ExpandConn;
  return c.SirSig;
}

// The type comes from the New Signal record, but the object must also be live. A sub-module type
// with a dead object is handled as an ordinary end, gets width -1, and is refused later by the
// branches that require a sub-module.
EndFacts slotOf(std::int16_t type, std::int32_t object, std::int16_t connector,
                std::int32_t portRow) {
  EndFacts s;
  if (type != kTypeSubModule || object <= 0 || !T_Object.isLive(object)) {
    s.width = connectorWidth(object, connector);
    return s;
  }
  const ObjectRecord& o = std::as_const(T_Object)[object];
  s.subModule = true;
  s.module = o.Grupa;
  if (o.Stanje_Out_ps == "1") {
    s.portFlag = -1;
    // The port row is looked up only for a Port Module and only inside the filled part of
    // Tp_SpSMC. A row outside it leaves inPort false, which sideWord then counts as "Out".
    s.inPort = portRow >= 1 && portRow <= Tp_SpSMC_cur &&
               std::as_const(Tp_SpSMC)[portRow].VEntry != 0 &&
               std::as_const(Tp_SpSMC)[portRow].Tip == 0;
  }
  return s;
}

bool isScreenPort(std::int16_t type) {
  return type == kTypeScreenStartPort || type == kTypeScreenEndPort;
}

// Only records the choice; no window opens here. The two flags follow the order in which the ends
// are passed, so a caller that exchanges the modules must exchange the EndFacts too.
void openManager(ConnectingDialog& chosen, std::int16_t ends, std::int32_t module1,
                 std::int32_t module2, const std::string& side, const EndFacts& source,
                 const EndFacts& destination) {
  chosen = {ConnectingDialog::Manager, ends, module1, module2, side, source.portFlag,
            destination.portFlag};
}

// The connector numbers say which ends should be sub-modules and the EndFacts say which really
// are. A disagreement is refused. When neither end is a spot, the function does nothing and the
// choice stays at None.
void objectToObject(ConnectingDialog& chosen, const EndFacts& source, const EndFacts& destination) {
  const bool sourceSpot = gConnSource == kSpot, destinationSpot = gConnDestination == kSpot;
  if (destinationSpot && !sourceSpot) {
    if (!destination.subModule) return refuse(kOpeningProblem, "0.1");
    globNPCKind = "1In";
    // The ordinary connector dictates the width: an 8-bit connector leaves 8 here, so the inner
    // signal must have 8 bits as well. With two sub-modules there is no such connector, and the
    // value stays -1.
    globNPCBits = source.width;
    openManager(chosen, 1, destination.module, kSpot, "In", source, destination);
  } else if (sourceSpot && !destinationSpot) {
    if (!source.subModule) return refuse(kOpeningProblem, "0.2");
    globNPCKind = "1Out";
    globNPCBits = destination.width;
    openManager(chosen, 1, source.module, kSpot, "Out", source, destination);
  } else if (sourceSpot && destinationSpot) {
    if (!source.subModule || !destination.subModule) return refuse(kOpeningProblem, "0.3");
    globNPCKind = "2NonPort";
    // The manager's first row is the sub-module where the drawing began (its "Input" side), also
    // when the route exchanged the two ends.
    const bool exchanged = gSwapCount % 2 != 0;
    // With gSwapCount at 1 the ends were exchanged once, so the present destination is where the
    // drawing began and becomes the first module. At 0 or 2 the source is first.
    const EndFacts& first = exchanged ? destination : source;
    const EndFacts& second = exchanged ? source : destination;
    openManager(chosen, 2, first.module, second.module, "", first, second);
  }
}

// The side word of an end on a line or a free point: "In" when a Port Module end is on an IN
// port, else "Out".
std::string sideWord(const EndFacts& source, const EndFacts& destination) {
  return source.inPort || destination.inPort ? "In" : "Out";
}

void onLine(ConnectingDialog& chosen, const EndFacts& source, const EndFacts& destination) {
  globNPCEndKind = "L";
  std::int32_t u = 0;
  // When both ends lie on lines, the signal at the source end is taken first. The destination's is
  // used only if the source gives none, and if u stays 0 the line is refused.
  if (gOnLineSource == -1 && gEndSigSource > 0)
    u = gEndSigSource;
  else if (gOnLineDestination == -1 && gEndSigDestination > 0)
    u = gEndSigDestination;
  if (u == 0 || !T_Signal.isLive(u)) return refuse(kOpeningProblem, "0.7");
  if (!source.subModule && !destination.subModule) return refuse(kOpeningProblem, "0.8");
  std::string side = sideWord(source, destination);
  const std::int32_t module = source.subModule ? source.module : destination.module;
  const bool portModule = source.portFlag == -1 || destination.portFlag == -1;
  const SignalRecord& signal = std::as_const(T_Signal)[u];
  const std::string kind = fn_SigProp_TipSig(u);
  // This test has to precede the general "Undef" branches, which would otherwise open a dialog for
  // such a signal.
  if (kind == "Undef" && signal.PortTip == 1) return refuse(kModuleInPort, "0.9");
  // For these kinds the signal's own Bitova is the required width. A plain sub-module is forced to
  // the "In" side, while a Port Module keeps the side of the port that was hit.
  if (kind == "PartClone" || kind == "Clone" || kind == "Allocated") {
    if (!portModule) side = "In";
    globNPCKind = side == "In" ? "1In" : "1Out";
    globNPCBits = signal.Bitova;
    globNPCEndSignal = u;
    openManager(chosen, 1, module, kSpot, side, source, destination);
  } else if (kind == "Undef" && signal.TipSignala == -1) {
    if (destination.portFlag == -1) {
      std::int32_t v = u;
      if (gOnLineSource != -1) {
        if (gEndBusDestination > 0) v = gEndBusDestination;
      } else {
        if (gOnLineDestination == -1) return;
        if (gEndBusSource > 0) v = gEndBusSource;
      }
      // v may be another signal than u, so the width is read from T_Signal[v] after this call and
      // not through the `signal` reference, which still stands for u.
      NewSignal_AzurDebljinaLinijeINazivSignala(v, -1);
      globNPCKind = "1In";
      globNPCBits = std::as_const(T_Signal)[v].Bitova;
      globNPCEndSignal = v;
      chosen = {ConnectingDialog::Manager, 1, module, kSpot, "In", source.portFlag, -1};
    } else if (source.portFlag == -1) {
      refuse(kOutPortOnBus, "1.1");
    } else {
      // The bus dialog needs just the module. globNPCKind stays empty and the manager fields of
      // the choice keep their defaults.
      globNPCBusModule = module;
      chosen.dialog = ConnectingDialog::Bus;
    }
  } else if (kind == "Undef") {
    // The opposite of the kinds above: here a plain sub-module is put on the "Out" side. The width
    // comes from a connector linked to the signal, and is -1, any width, when there is none.
    if (!portModule) side = "Out";
    globNPCKind = side == "In" ? "1In" : "1Out";
    globNPCBits = fn_NewSignal_NonPortModuleConnecting_SirinaUndefSig(u);
    globNPCEndSignal = u;
    openManager(chosen, 1, module, kSpot, side, source, destination);
  }
}

// A free end has no signal or connector to match, so any width is accepted. An end on an IN port
// gives "1In"; other ends, plain sub-modules among them, give "1Out".
void freeEnd(ConnectingDialog& chosen, const EndFacts& source, const EndFacts& destination) {
  globNPCEndKind = "V";
  if (!source.subModule && !destination.subModule) return refuse(kOpeningProblem, "0.5");
  const std::string side = sideWord(source, destination);
  globNPCKind = side == "In" ? "1In" : "1Out";
  globNPCBits = -1;
  openManager(chosen, 1, source.subModule ? source.module : destination.module, kSpot, side, source,
              destination);
}

}  // namespace

// The kind, end kind and width are cleared first because some branches leave them alone.
// globNPCEndSignal and globNPCBusModule are not cleared, so they have a meaning only after a
// branch that sets them.
ConnectingDialog chooseConnectingDialog() {
  std::string marker = "[1]";
  return guarded("NewSignal_NonPortModuleConnecting", marker, [&]() -> ConnectingDialog {
    ConnectingDialog chosen;
    globNPCKind.clear();
    globNPCEndKind.clear();
    globNPCBits = -1;
    marker = "[2]";
    const EndFacts source = slotOf(gObjTipSource, gObjIDXSource, gConnSource, gSpSMCSource);
    const EndFacts destination =
        slotOf(gObjTipDestination, gObjIDXDestination, gConnDestination, gSpSMCDestination);
    // The free flags alone do not decide. Between two sub-modules the line is never treated as
    // free, and with one sub-module it is free only if an end is a screen port. Otherwise the line
    // goes to objectToObject.
    bool free = gFreeSource == -1 || gFreeDestination == -1;
    if (source.subModule && destination.subModule) free = false;
    if ((source.subModule || destination.subModule) && !isScreenPort(gObjTipSource) &&
        !isScreenPort(gObjTipDestination))
      free = false;
    const bool line = gOnLineSource == -1 || gOnLineDestination == -1;
    marker = "[3]";
    if (line)
      onLine(chosen, source, destination);
    else if (free)
      freeEnd(chosen, source, destination);
    else
      objectToObject(chosen, source, destination);
    return chosen;
  });
}

void NewSignal_NonPortModuleConnecting() {
  const ConnectingDialog chosen = chooseConnectingDialog();
  if (chosen.dialog == ConnectingDialog::Manager) {
    FrmDialog::openConnectingManager(chosen.ends, chosen.module1, chosen.module2, chosen.side,
                                     chosen.portModule1, chosen.portModule2);
  } else if (chosen.dialog == ConnectingDialog::Bus) {
    FrmDialog::openBusDialog();
  }
}

std::int16_t fn_NewSignal_NonPortModuleConnecting_SirinaUndefSig(std::int32_t signal) {
  return guarded("fn_NewSignal_NonPortModuleConnecting_SirinaUndefSig", [&]() -> std::int16_t {
    for (std::int32_t k = 1; k <= Ti_ObjSig.cur; ++k) {
      if (!Ti_ObjSig.isLive(k)) continue;
      const ObjSigRecord& link = std::as_const(Ti_ObjSig)[k];
      if (link.ID_T_Signal != signal) continue;
      // The first live link decides even if its width comes out as -1; later links are not tried.
      // With links of 8 and then 16 bits the answer is 8.
      return connectorWidth(link.ID_T_Obj, link.ID_T_Conn);
    }
    return -1;
  });
}

// globNPCKind is not reset here; chooseConnectingDialog clears it at the start of each choice.
void resetNonPortConnecting() {
  globNPCBits = -1;
  globNPCEndKind.clear();
  globNPCEndSignal = 0;
  globNPCBusModule = 0;
}

}  // namespace kel
