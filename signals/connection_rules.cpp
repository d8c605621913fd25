// The connection rules of a new line with an end on an existing line
// (signals/connection_rules.h).
#include "signals/connection_rules.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/comma_list.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "files/project_checks.h"
#include "platform/rounding.h"
#include "render/component_pictures.h"
#include "render/line_segments.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "signals/width_propagation.h"
#include "simulation/bus_links.h"
#include "simulation/propagation.h"
#include "simulation/signal_kind.h"
#include "simulation/triggers.h"
#include "simulation/undefined_port_names.h"
#include "simulation/value_rules.h"

namespace kel {
namespace {

// Signal `absorbed` is merged into `kept`: a sub-module port that had it behind it now has `kept`,
// in the port lists (and in the port rows of the shown screen), and a clone or part-clone whose
// master it was now follows `kept`, so that nothing names a signal that is gone.
void replaceAbsorbedSignal(std::int32_t absorbed, std::int32_t kept) {
  const std::string from = std::to_string(absorbed), to = std::to_string(kept);
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    if (std::as_const(T_Signal)[s].locCloneSig == absorbed) T_Signal[s].locCloneSig = kept;
    const std::string& parts = std::as_const(T_Signal)[s].PartCloneIDs_T_Sig;
    if (parts.empty()) continue;
    std::vector<std::string> members = fn_SplitCommaList(parts);
    bool named = false;
    for (std::string& member : members) {
      if (fn_CommaMemberNumber(member) != absorbed) continue;
      member = to;
      named = true;
    }
    if (named) T_Signal[s].PartCloneIDs_T_Sig = fn_JoinCommaList(members);
  }
  for (std::int32_t row = 1; row <= T_SpSM.cur; ++row) {
    if (!T_SpSM.isLive(row)) continue;
    std::vector<std::string> members = fn_SplitCommaList(std::as_const(T_SpSM)[row].PortSignal);
    if (std::find(members.begin(), members.end(), from) == members.end()) continue;
    std::replace(members.begin(), members.end(), from, to);
    T_SpSM[row].PortSignal = fn_JoinCommaList(members);
  }
  for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row)
    if (Tp_SpSMC.isLive(row) && std::as_const(Tp_SpSMC)[row].Sig == absorbed)
      Tp_SpSMC[row].Sig = kept;
}

constexpr BilingualText kTwoBuses = {
    "You cannot make direct connection between two BUS signals.\r\nOperation is canceled.",
    "Nije moguce direktno povezivanje dva BUS signala.\r\nOperacija se obustavlja."};
constexpr BilingualText kInPort = {
    "You cannot make direct connection with 'Module IN Port' signal.\r\nOperation is canceled.",
    "Nije moguce direktno povezivanje sa 'Module IN Port' signalom.\r\n"
    "Operacija se obustavlja."};
constexpr BilingualText kTwoInPorts = {
    "You cannot make direct connection between TWO 'Module IN Port' signals.\r\n"
    "Operation is canceled.",
    "Nije moguce direktno povezivanje DVA 'Module IN Port' signala.\r\nOperacija se obustavlja."};
constexpr BilingualText kBusSubModuleLine = {
    "You cannot make direct connection between ANY signal line and signal line for connecting "
    "BUS and NonPort SubModule.\r\nOperation is canceled.",
    "Nije moguce direktno povezivanje BILO KOJE linije signala i linije signala za povezivanje "
    "BUS-a i NonPort SubModula.\r\nOperacija se obustavlja."};
constexpr BilingualText kTapLine = {
    "You cannot make direct connection with a signal connected to a BUS.\r\n"
    "Operation is canceled.",
    "Nije moguce direktno povezivanje sa signalom koji je povezan na BUS.\r\n"
    "Operacija se obustavlja."};
constexpr BilingualText kBusWidth = {
    "Connecting signal/connector and BUS with different number of bits is NOT allowed.\r\n"
    "Operation is canceled.",
    "Povezivanje signala/konektora i BUS-a sa razlicitim brojem bitova NIJE dozvoljeno.\r\n"
    "Operacija se obustavlja."};
constexpr BilingualText kUndefinedOnTap = {
    "You cannot make direct connection between connected 'Undefined' signal and a signal "
    "connected to a BUS.\r\nOperation is canceled.",
    "Nije moguce direktno povezivanje povezanog 'Undefined' signala i signala koji je povezan na "
    "BUS.\r\nOperacija se obustavlja."};
constexpr BilingualText kFalseBus = {
    "False connecting to a BUS. ONLY output connector of TriState buffer is allowed to connect "
    "to a BUS.\r\nOperation is canceled.",
    "Pogresno povezivanje na BUS. SAMO izlazni konektor TriState bafera sme da se poveze na "
    "BUS.\r\nOperacija se obustavlja."};
constexpr BilingualText kTwoSignals = {
    "Connecting two different signals is NOT allowed. Operation is canceled.",
    "Povezivanje dva razlicita signala NIJE dozvoljeno. Operacija se obustavlja."};
constexpr BilingualText kOutputOnBus = {
    "Connecting output connector and BUS is NOT allowed. Operation is canceled.",
    "Povezivanje izlaznog konektora i BUS-a NIJE dozvoljeno. Operacija se obustavlja."};
constexpr BilingualText kWidths = {
    "Connecting signals/connectors with different number of bits is NOT allowed.\r\n"
    "Operation is canceled.",
    "Povezivanje signala/konektora sa razlicitim brojem bitova NIJE dozvoljeno.\r\n"
    "Operacija se obustavlja."};

// Shows a refusal (critical, misc log, alert) under `number` and `step` and takes the new line
// back.
void refuse(const char* number, const std::string& step, const BilingualText& text) {
  GMsgBoxText(text.english, text.serbian, kMsgCritical, "Misc", -1,
              std::string("Message=") + number + ":" + step);
  NewSignal_UnDo_LastLineSignal();
}

const SignalRecord& signalOf(std::int32_t s) { return std::as_const(T_Signal)[s]; }

bool isBus(std::int32_t s) { return s > 0 && signalOf(s).TipSignala == -1; }

bool isScreenPort(std::int16_t type) {
  return type == kTypeScreenStartPort || type == kTypeScreenEndPort;
}

// Whether live link `row` names an input connector of its object.
bool isInputLink(const ObjSigRecord& link) {
  if (!T_Object.isLive(link.ID_T_Obj)) return false;
  const std::int16_t type = std::as_const(T_Object)[link.ID_T_Obj].ID_T_TObj;
  return link.ID_T_Conn <= std::as_const(T_TypeObj)[type].nIn;
}

bool isOutputConnector(std::int32_t object, std::int32_t connector) {
  const std::int16_t type = std::as_const(T_Object)[object].ID_T_TObj;
  return connector > std::as_const(T_TypeObj)[type].nIn;
}

std::int32_t linkRow(std::int32_t object, std::int32_t connector) {
  return std::as_const(T_Object)[object].ID_Ti_ObjSig_UL_od + connector - 1;
}

// Whether some live link points at `signal`.
bool connected(std::int32_t signal) {
  for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row)
    if (Ti_ObjSig.isLive(row) && std::as_const(Ti_ObjSig)[row].ID_T_Signal == signal) return true;
  return false;
}

// The name labels of `line`'s shown segments show the name of `shown`.
void showName(std::int32_t line, std::int32_t shown) {
  FrmGE* ge = frmGE.ifLoaded();
  if (ge == nullptr) return;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
    if (seg.VEntry != -1 || seg.Line != line || !ge->lblSigName.loaded(seg.IdxLineConn)) continue;
    ge->lblSigName[seg.IdxLineConn].setCaption(signalOf(shown).SNaziv);
    Restauracija_XY_lineSigNameNot(seg.IdxLineConn);
  }
}

// The distance, squared, from (x, y) to the segment of screen row `row`.
double distanceSquared(double x, double y, const LineScrRecord& seg) {
  const double dx = seg.X2 - seg.X1, dy = seg.Y2 - seg.Y1;
  const double length = dx * dx + dy * dy;
  double t = length > 0 ? ((x - seg.X1) * dx + (y - seg.Y1) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = seg.X1 + t * dx - x, ey = seg.Y1 + t * dy - y;
  return ex * ex + ey * ey;
}

// A new tap line shows the name of its BUS member, as a tap read from a file does: the name
// label of its segment at the end on the tap (`tapRow`), placed at that end. New name labels
// stay hidden while "Create Signal Name" is unchecked.
void showTapName(std::int32_t line, std::int32_t member, std::int32_t tapRow) {
  FrmGE* ge = frmGE.ifLoaded();
  if (ge == nullptr || !mnu_Project_LSN_Create.checked() || !Tp_LineScr.isLive(tapRow)) return;
  std::vector<std::int32_t> rows;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row)
    if (Tp_LineScr.isLive(row) && std::as_const(Tp_LineScr)[row].Line == line) rows.push_back(row);
  if (rows.empty()) return;
  const LineScrRecord& tap = std::as_const(Tp_LineScr)[tapRow];
  const LineScrRecord& first = std::as_const(Tp_LineScr)[rows.front()];
  const LineScrRecord& last = std::as_const(Tp_LineScr)[rows.back()];
  const bool atStart =
      distanceSquared(first.X1, first.Y1, tap) <= distanceSquared(last.X2, last.Y2, tap);
  LineScrRecord& seg = Tp_LineScr[atStart ? rows.front() : rows.back()];
  if (!ge->lblSigName.loaded(seg.IdxLineConn)) return;
  platform::Label& label = ge->lblSigName[seg.IdxLineConn];
  label.setCaption(signalOf(member).SNaziv);
  std::tie(seg.LSNameX, seg.LSNameY) =
      NameLabelBesideSegmentEnd(seg.X1, seg.Y1, seg.X2, seg.Y2, !atStart,
                                roundHalfEven(label.width()), roundHalfEven(label.height()));
  seg.LSNameTip = 1;
  T_Line[line].LabSigNameTip = 1;
  label.move(seg.LSNameX, seg.LSNameY);
  label.setVisible(true);
  if (ge->lineSigNameNot.loaded(seg.IdxLineConn))
    ge->lineSigNameNot[seg.IdxLineConn].setVisible(fn_lineSigNameNot_Visible(member));
  Restauracija_XY_lineSigNameNot(seg.IdxLineConn);
}

// One point of the new line as the rules see it: the line it lay on, if any.
struct Point {
  std::int32_t signal = -1;  // the hit line's signal, -1 off any line
  std::int32_t bus = -1;     // the hit line's ConnBUS
  std::int32_t row = 0;      // the hit segment's Tp_LineScr row
  std::string kind;          // the signal's kind
  bool mark = false;         // a main module IN port signal
  bool innerInPort = false;  // an IN port of an imported module or of a sub-module's screen
  bool onLine() const { return signal != -1; }
};

// The object data of one slot.
struct Slot {
  std::int16_t type = 0;
  std::int32_t object = 0;
  std::int32_t connector = 0;
  std::string direction;
};

enum class Outcome { Final, Stop };

class Rules {
 public:
  explicit Rules(std::string& step) : step_(step) {
    own_ = globNewSignalMadeSignal;
    line_ = globNewSignalMadeLine;
    first_ = Point{gEndSigSource, gEndBusSource, gHitLineRowSource, "", false};
    second_ = Point{gEndSigDestination, gEndBusDestination, gHitLineRowDestination, "", false};
    source_ = Slot{gObjTipSource, gObjIDXSource, gConnSource, gTipConnSource};
    destination_ =
        Slot{gObjTipDestination, gObjIDXDestination, gConnDestination, gTipConnDestination};
  }

  void run() {
    step_ = "[2]";
    for (Point* p : {&first_, &second_}) {
      if (p->signal <= 0) continue;
      p->kind = fn_SigProp_TipSig(p->signal);
      const std::uint8_t port = signalOf(p->signal).PortTip;
      p->mark = port == 1;
      p->innerInPort = port == 6 || port == 11;
    }
    Outcome outcome = Outcome::Final;
    const std::string types = std::to_string(source_.type) + std::to_string(destination_.type);
    if (types == "32" || types == "23") {
      step_ = "[3]";
      outcome = canvasToCanvas();
    } else if (first_.onLine()) {
      step_ = "[4]";
      outcome = lineToObject(first_, true);
    } else if (second_.onLine()) {
      step_ = "[5]";
      outcome = lineToObject(second_, false);
    }
    if (outcome == Outcome::Final) finalStep();
  }

 private:
  void dropOwn() {
    T_Signal_Delete(own_);
    if (globNewSignalMadeSignal == own_) globNewSignalMadeSignal = -1;
  }
  LineRecord& newLine() { return T_Line[line_]; }

  Outcome stop(const std::string& code, const BilingualText& text) {
    refuse("520", code, text);
    return Outcome::Stop;
  }

  Outcome canvasToCanvas() {
    if (!first_.onLine() || !second_.onLine()) {
      dropOwn();
      const std::int32_t joined = first_.onLine() ? first_.signal : second_.signal;
      newLine().ID_T_Sig = joined;
      const std::int32_t row = first_.row > 0 ? first_.row : second_.row > 0 ? second_.row : 0;
      // A row the screen no longer holds names no line.
      if (row > 0 && Tp_LineScr.isLive(row)) {
        const std::int32_t hit = std::as_const(Tp_LineScr)[row].Line;
        const std::int32_t member = T_Line.isLive(hit) ? std::as_const(T_Line)[hit].ConnBUS : 0;
        if (member > 0) {
          newLine().ConnBUS = member;
          showName(line_, member);
        } else {
          showName(line_, joined);
        }
      }
      NewSignal_AzurDebljinaLinijeINazivSignala(joined, 0);
      return Outcome::Final;
    }
    const bool bus1 = isBus(first_.signal), bus2 = isBus(second_.signal);
    if (!bus1 && !bus2) return twoSignals();
    if (bus1 && bus2) {
      if (first_.signal != second_.signal || first_.bus != second_.bus)
        return stop("0.1", kTwoBuses);
      dropOwn();
      newLine().ID_T_Sig = first_.signal;
      newLine().ConnBUS = first_.bus;
      return Outcome::Final;
    }
    const Point& b = bus1 ? first_ : second_;
    const Point& u = bus1 ? second_ : first_;
    return busAndSignal(b, u);
  }

  // Two ordinary signals, both points on lines.
  Outcome twoSignals() {
    const bool undef1 = first_.kind == "Undef", undef2 = second_.kind == "Undef";
    if (undef1 && undef2) {
      if (first_.mark && second_.mark) return stop("1.0a", kTwoInPorts);
      if (first_.mark || second_.mark) return stop("1.0b", kInPort);
      NewSignal_Objedinjavanje_2_Sig_plus_KreiranaLinSig("1.1", first_.signal, second_.signal);
      return Outcome::Final;
    }
    if (!undef1 && !undef2) {
      if (first_.signal != second_.signal) return stop("1.3", kTwoSignals);
      dropOwn();
      newLine().ID_T_Sig = first_.signal;
      NewSignal_AzurDebljinaLinijeINazivSignala(first_.signal, -1);
      return Outcome::Final;
    }
    // The undefined signal is merged into the other one. Where it feeds an undefined IN port
    // whose port signal the other one is a clone of (or copies through further ones), the clone
    // would take its value from itself: no file may hold that. So would a clone of the undefined
    // signal itself, which the merge would make its own master.
    if (undef2) {
      if (second_.mark) return stop("1.0c", kInPort);
      if (valueComesThroughUndefinedPort(first_.signal, second_.signal))
        return stop("1.4", kTwoSignals);
      NewSignal_Objedinjavanje_2_Sig_plus_KreiranaLinSig("1.5", first_.signal, second_.signal);
      return Outcome::Final;
    }
    if (first_.mark) return stop("1.0d", kInPort);
    if (valueComesThroughUndefinedPort(second_.signal, first_.signal))
      return stop("1.6", kTwoSignals);
    NewSignal_Objedinjavanje_2_Sig_plus_KreiranaLinSig("1.7", second_.signal, first_.signal);
    return Outcome::Final;
  }

  // A BUS line `b` and another signal's line `u`.
  Outcome busAndSignal(const Point& b, const Point& u) {
    if (b.mark || u.mark) return stop("0.2", kInPort);
    if (fn_NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_OutBus2Bus_Line() == -1)
      return stop("0.3", kBusSubModuleLine);
    const std::int32_t bus = b.signal, member = b.bus, other = u.signal;
    if (u.kind != "Undef" && member > 0) return stop("0.4", kTapLine);
    if (u.kind == "Undef") {
      for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row) {
        if (!Ti_ObjSig.isLive(row)) continue;
        const ObjSigRecord& link = std::as_const(Ti_ObjSig)[row];
        if (link.ID_T_Signal != other || !isInputLink(link)) continue;
        if (signalOf(bus).Bitova != signalOf(other).Bitova) return stop("0.5", kBusWidth);
        if (member > 0) return stop("0.6", kUndefinedOnTap);
      }
      dropOwn();
      newLine().ID_T_Sig = bus;
      newLine().ConnBUS = member;
      if (signalOf(bus).Bitova == 1 && signalOf(other).Bitova > 1)
        Taster_DeleteAllLabSigSTateForSigIDX(other);
      T_Signal_Delete(other);
      replaceAbsorbedSignal(other, member > 0 ? member : bus);
      for (std::int32_t l = 1; l <= T_Line.cur; ++l) {
        if (!T_Line.isLive(l) || std::as_const(T_Line)[l].ID_T_Sig != other) continue;
        T_Line[l].ID_T_Sig = bus;
        T_Line[l].ConnBUS = member;
      }
      for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row) {
        if (!Ti_ObjSig.isLive(row)) continue;
        const ObjSigRecord& link = std::as_const(Ti_ObjSig)[row];
        if (link.ID_T_Signal == other && isInputLink(link))
          Ti_ObjSig[row].ID_T_Signal = member > 0 ? member : bus;
      }
      NewSignal_AzurDebljinaLinijeINazivSignala(member != 0 ? member : bus, -1);
      return Outcome::Final;
    }
    if (u.kind == "PartClone" || u.kind == "Clone" || u.kind == "Allocated")
      return stop("0.9", kFalseBus);
    return Outcome::Final;
  }

  // One point on the line `p`, the other on an object; `lineFirst` when it is the first point.
  Outcome lineToObject(const Point& p, bool lineFirst) {
    const std::string d = lineFirst ? "4." : "7.", b = lineFirst ? "5." : "8.";
    // The object end's slot: the destination for a line at the first point, unless swapped.
    const bool odd = gSwapCount % 2 != 0;
    const Slot& end = lineFirst == odd ? source_ : destination_;
    const std::int32_t s = p.signal;
    UndefPort2011_Identification(0, s);
    const bool recognised = globUP2011_Found == -1;
    const bool driven = p.kind == "Clone" || p.kind == "PartClone" || signalOf(s).ID_T_Obj_od != -1;
    if (driven && !recognised) {
      dropOwn();
      newLine().ID_T_Sig = s;
      if (end.direction == "I") {
        NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine(d + "9", end.object, end.connector,
                                                                 s);
      } else if (!lineFirst && (source_.connector == -999 || destination_.connector == -999)) {
        // A spot on a sub-module without ports passes the width check of its module.
        const Slot& spot = source_.connector == -999 ? source_ : destination_;
        NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine(d + "9", spot.object, -999, s);
      } else if (end.direction == "O") {
        return stop(d + "7", kTwoSignals);
      }
      return Outcome::Final;
    }
    if (!lineFirst && (p.mark || recognised)) return stop("7.1", kInPort);
    // From a module IN port's line to an object's output: the output would drive the port's
    // signal, which only the outside of the module drives (and which no file may hold). The
    // signal of an undefined IN port is driven by its hidden structure: a second driver as well.
    if (lineFirst && (p.mark || recognised) && end.direction == "O") return stop("4.1", kInPort);
    // The same holds inside a module: its IN ports are driven from the symbol's outside only.
    if (p.innerInPort && end.direction == "O") return stop(lineFirst ? "4.1" : "7.1", kInPort);
    dropOwn();
    newLine().ID_T_Sig = s;
    newLine().ConnBUS = p.bus;
    if (isBus(s)) {
      if (p.bus > 0) return stop(d + "3", kTapLine);
      if (end.type != kTypeTriState && !isScreenPort(end.type)) {
        // A sub-module's spot is connected by its own dialog, after the rules.
        if (end.type == kTypeSubModule) return Outcome::Stop;
        if (isOutputConnector(end.object, end.connector)) return stop(d + "41", kOutputOnBus);
      }
      if (signalOf(own_).Bitova != signalOf(s).Bitova) return stop(d + "5", kBusWidth);
      if (isScreenPort(destination_.type)) {
        const std::int32_t q = source_.object;
        const std::string name =
            "Sig" + std::as_const(T_Object)[q].Naziv + "--" + std::to_string(source_.connector);
        // The member holds its driver's output value in the BUS's width.
        const std::int16_t width = signalOf(s).Bitova;
        const std::string state = isOutputConnector(q, source_.connector)
                                      ? Simulacija_NewSignalValue(q, source_.connector, width)
                                      : "X";
        NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_CreateNewSignal(name, width, state, q,
                                                                   source_.connector, s);
        newLine().ConnBUS = T_Signal_LastIDX;
        // The tap line shows its member's name, as it does once read back from a file.
        showName(line_, T_Signal_LastIDX);
      } else if (isScreenPort(source_.type)) {
        if (destination_.object > 0 && destination_.connector > 0)
          Ti_ObjSig[linkRow(destination_.object, destination_.connector)].ID_T_Signal = s;
        showName(line_, s);
      }
      return Outcome::Final;
    }
    if (end.direction == "O")
      NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_PodesavanjeSirine(b + "1", end.object,
                                                                   end.connector, s);
    else if (end.direction == "I")
      NewSignal_Vezivanje_OB_ULAZ_UndefinedSignal(b + "3", s, end.object, end.connector);
    return Outcome::Final;
  }

  // A BUS at either end, not a tap, has its tree of linked BUSes rebuilt.
  void finalStep() {
    step_ = "[6]";
    for (const Point* p : {&first_, &second_})
      if (p->bus > 0 && p->row > 0 && newLine().ConnBUS == p->bus) {
        showTapName(line_, p->bus, p->row);
        break;
      }
    for (const Point* p : {&first_, &second_})
      if (p->signal > 0 && p->bus == 0 && T_Signal.isLive(p->signal) && isBus(p->signal))
        Taster_OutBus2Bus_ReConnecting(p->signal);
  }

  std::string& step_;
  std::int32_t own_ = 0, line_ = 0;
  Point first_, second_;
  Slot source_, destination_;
};

// The centre rule: the side pair from the first knee's centre towards the destination point.
void centreRule() {
  const SSPointRecord& knee = std::as_const(Tp_SSPoint)[1];
  double w = 120, h = 120;
  if (FrmGE* ge = frmGE.ifLoaded()) {
    const platform::Shape& marker =
        ge->shpSigPoint.loaded(1) ? ge->shpSigPoint[1] : ge->shpSigPoint[0];
    w = marker.width();
    h = marker.height();
  }
  const std::int32_t cx = roundHalfEven(knee.X + w / 2), cy = roundHalfEven(knee.Y + h / 2);
  const std::int32_t dx = gXDestination, dy = gYDestination;
  if (dx < cx)
    gSidePair = "1-3";
  else if (dx > cx)
    gSidePair = "3-1";
  else if (cy < dy)
    gSidePair = "4-2";
  else if (cy == dy)
    gSidePair = "1-3";
  else
    gSidePair = "2-4";
}

}  // namespace

void NewSignal_KorekcijaZatvaranjaVeze_V_O() {
  std::string step = "[1]";
  guarded("NewSignal_KorekcijaZatvaranjaVeze_V_O", step, [&] {
    if (globNewSignalState == 2) {
      FrmGE* ge = frmGE.ifLoaded();
      platform::Image* port = ge != nullptr && ge->imgObject.loaded(gFirstImage)
                                  ? &ge->imgObject[gFirstImage]
                                  : nullptr;
      if (gTipConnDestination == "O") {
        step = "[1.1]";
        // The start port becomes an end port: the line runs from the output to it.
        gObjTipSource = kTypeScreenEndPort;
        if (T_Object.isLive(gObjIDXSource)) T_Object[gObjIDXSource].ID_T_TObj = kTypeScreenEndPort;
        if (port != nullptr) {
          port->setPicture(componentPicture(kTypeScreenEndPort));
          port->setLeft(port->left() + port->width());
        }
        gTipConnSource = "I";
      }
      if (Tp_SSPoint_cur == 1) {
        step = "[1.2]";
        const std::string types =
            std::to_string(gObjTipSource) + std::to_string(gObjTipDestination);
        if (types != "23") {
          const bool right = port != nullptr && port->left() > gXDestination;
          gSidePair = (right ? "1-" : "3-") + gSidePair;
        } else {
          centreRule();
        }
      }
    } else if (globNewSignalState == 1) {
      step = "[2]";
      const bool port =
          gObjTipSource == kTypeScreenStartPort || gObjTipSource == kTypeScreenEndPort ||
          gObjTipDestination == kTypeScreenStartPort || gObjTipDestination == kTypeScreenEndPort;
      if (Tp_SSPoint_cur == 1 && port && gOnLineDestination != -1) centreRule();
    }
  });
}

void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(std::int16_t routed) {
  std::string step = "[1]";
  guarded("NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom", step, [&] {
    if (routed != -1 || (gEndSigSource == -1 && gEndSigDestination == -1)) return;
    Rules rules(step);
    rules.run();
  });
}

std::int16_t fn_NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_OutBus2Bus_Line() {
  return guarded("fn_NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_OutBus2Bus_Line",
                 [&]() -> std::int16_t {
                   for (const std::int32_t row : {gHitLineRowSource, gHitLineRowDestination}) {
                     if (row <= 0 || !Tp_LineScr.isLive(row)) continue;
                     const std::int32_t line = std::as_const(Tp_LineScr)[row].Line;
                     for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
                       if (T_Signal.isLive(s) && signalOf(s).LinkLineIDX == line) return -1;
                   }
                   return 0;
                 });
}

void NewSignal_Vezivanje_OB_ULAZ_UndefinedSignal(const std::string& step, std::int32_t signal,
                                                 std::int32_t object, std::int32_t connector) {
  std::string marker = "[1]";
  guarded("NewSignal_Vezivanje_OB_ULAZ_UndefinedSignal", marker, [&] {
    if (connector == -999) {
      NewSignal_AzurDebljinaLinijeINazivSignala(signal, -1);
      return;
    }
    marker = "[2]";
    const std::int16_t width = Fun_SirinaSig(object, static_cast<std::int16_t>(connector), "BIN");
    if (connected(signal) && signalOf(signal).Bitova != width) {
      refuse("525", step, kWidths);
      return;
    }
    marker = "[3]";
    Ti_ObjSig[linkRow(object, connector)].ID_T_Signal = signal;
    T_Signal[signal].Bitova = width;
    Trigg_FitToSignalWidth(signal);
    NewSignal_AzurDebljinaLinijeINazivSignala(signal, -1);
  });
}

void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_CreateNewSignal(
    const std::string& name, std::int16_t width, const std::string& state, std::int32_t object,
    std::int32_t connector, std::int32_t bus) {
  std::string marker = "[1]";
  guarded("NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_CreateNewSignal", marker, [&] {
    if (!T_Signal_Insert(name, name, "", width, state, object, static_cast<std::int16_t>(connector),
                         0, globNivoUndefined, bus, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1, ""))
      throw Failure(kErrOverflow, kProgramName, "The signal table is full.");
    marker = "[2]";
    Ti_ObjSig[linkRow(object, connector)].ID_T_Signal = T_Signal_LastIDX;
    // The member stands for the drawing's own signal: a take-back of the drawing removes it.
    globNewSignalMadeSignal = T_Signal_LastIDX;
  });
}

void NewSignal_Objedinjavanje_2_Sig_plus_KreiranaLinSig(const std::string& step, std::int32_t keep,
                                                        std::int32_t absorb) {
  std::string marker = "[1]";
  guarded("NewSignal_Objedinjavanje_2_Sig_plus_KreiranaLinSig", marker, [&] {
    bool keepConnected = false, absorbConnected = false;
    for (std::int32_t row = 1; row <= Ti_ObjSig.cur && !(keepConnected && absorbConnected); ++row) {
      if (!Ti_ObjSig.isLive(row)) continue;
      const std::int32_t s = std::as_const(Ti_ObjSig)[row].ID_T_Signal;
      if (s == keep) keepConnected = true;
      if (s == absorb) absorbConnected = true;
    }
    marker = "[2]";
    const bool keepFixed = fn_SigProp_TipSig(keep) != "Undef" || keepConnected;
    const bool absorbFixed = fn_SigProp_TipSig(absorb) != "Undef" || absorbConnected;
    if (signalOf(keep).Bitova != signalOf(absorb).Bitova && keepFixed && absorbFixed) {
      refuse("540", step, kWidths);
      return;
    }
    marker = "[3]";
    const auto onLineOf = [](const LineSSRecord& label, std::int32_t signal) {
      return T_Line.isLive(label.ID_T_Line) &&
             std::as_const(T_Line)[label.ID_T_Line].ID_T_Sig == signal;
    };
    for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
      if (!T_LineSS.isLive(s) || !onLineOf(std::as_const(T_LineSS)[s], keep)) continue;
      globNextLabSigTip = std::as_const(T_LineSS)[s].LabSigTip;
      break;
    }
    for (std::int32_t s = 1; s <= T_LineSS.cur; ++s)
      if (T_LineSS.isLive(s) && onLineOf(std::as_const(T_LineSS)[s], absorb))
        T_LineSS[s].LabSigTip = static_cast<std::uint8_t>(globNextLabSigTip);
    marker = "[4]";
    if (signalOf(keep).Bitova == 1 && signalOf(absorb).Bitova > 1)
      Taster_DeleteAllLabSigSTateForSigIDX(absorb);
    marker = "[5]";
    for (std::int32_t l = 1; l <= T_Line.cur; ++l)
      if (T_Line.isLive(l) && std::as_const(T_Line)[l].ID_T_Sig == absorb)
        T_Line[l].ID_T_Sig = keep;
    marker = "[6]";
    if (keep != absorb) {
      T_Signal_Delete(absorb);
      replaceAbsorbedSignal(absorb, keep);
    }
    marker = "[7]";
    if (globNewSignalMadeSignal > 0) T_Signal_Delete(globNewSignalMadeSignal);
    globNewSignalMadeSignal = -1;
    if (globNewSignalMadeLine > 0) T_Line[globNewSignalMadeLine].ID_T_Sig = keep;
    marker = "[8]";
    NewSignal_AzurDebljinaLinijeINazivSignala(keep, -1);
    marker = "[9]";
    for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row)
      if (Ti_ObjSig.isLive(row) && std::as_const(Ti_ObjSig)[row].ID_T_Signal == absorb)
        Ti_ObjSig[row].ID_T_Signal = keep;
  });
}

}  // namespace kel
