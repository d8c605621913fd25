// BUS link trees across sub-module borders: root lookup, tree listing, naming of the trees'
// BUSes, removal of their unbound implicit clones, linking and unlinking, and the copying of names
// into implicit clones and linked BUSes. See simulation/bus_links.h.
#include "simulation/bus_links.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "platform/services.h"
#include "simulation/undefined_port_names.h"

namespace kel {

namespace {

// TipSignala of a BUS.
constexpr std::int32_t kBusSignal = -1;
// LinkLineIDX of an implicit clone that the cleaning removes.
constexpr std::int32_t kUnboundImplicitClone = -1;

// The failure messages of the linking procedures.
struct LinkFailureMessage {
  const char* english;
  const char* serbian;
  const char* code;
};
constexpr LinkFailureMessage kMsgReConnecting = {
    "There are some problems with ReConnecting BUSes Operation. Current Project is CORRUPTED.",
    "Problem pri ponovnom povezivanju BUS-ova. Tekuci projekat je OSTECEN.", "Message=6100:0.1"};
constexpr LinkFailureMessage kMsgDisConnecting = {
    "There are some problems with DisConnecting BUSes Operation. Current Project is CORRUPTED.",
    "Problem pri razvezivanju BUS-ova. Tekuci projekat je OSTECEN.", "Message=6105:0.1"};
constexpr LinkFailureMessage kMsgConnecting = {
    "There are some problems with Connecting BUSes Operation. Current Project is CORRUPTED.",
    "Problem pri povezivanju BUS-ova. Tekuci projekat je OSTECEN.", "Message=6110:0.1"};

void showLinkFailure(const LinkFailureMessage& message) {
  GMsgBoxText(message.english, message.serbian, kMsgCritical, "Misc", -1, message.code);
}

bool signalIsLive(std::int32_t s) { return T_Signal.isLive(s); }

// The most steps a link chain without a loop can take: one per signal record.
std::int32_t chainBound() { return T_Signal_cur + 1; }

// The signal that `s` is linked to directly, or 0 when its LinkLineIDX is 0 or below.
std::int32_t linkedTo(std::int32_t s) {
  const std::int32_t line = std::as_const(T_Signal)[s].LinkLineIDX;
  if (line <= 0) return 0;
  return std::as_const(T_Line)[line].ID_T_Sig;
}

// Restarts the tree table with `root` as its only row.
void restartTree(std::int32_t root) {
  Tp_B2B_cur = 1;
  Tp_B2B[1] = B2BRow{1, root, 0};
}

void appendTreeRow(std::int32_t depth, std::int32_t signal) {
  ++Tp_B2B_cur;
  Tp_B2B[Tp_B2B_cur] = B2BRow{depth, signal, 0};
}

// The live signals with LinkLineIDX above 0, in index order.
std::vector<std::int32_t> linkedSignals() {
  std::vector<std::int32_t> linked;
  for (std::int32_t x = 1; x <= T_Signal_cur; ++x)
    if (signalIsLive(x) && std::as_const(T_Signal)[x].LinkLineIDX > 0) linked.push_back(x);
  return linked;
}

// The depth at which the chain of `x` reaches `root` (2 when linked directly), or 0 when it ends,
// breaks or loops without reaching it. The ROOT itself is no member of its own tree.
std::int32_t depthBelow(std::int32_t x, std::int32_t root) {
  if (x == root) return 0;
  const std::int32_t bound = chainBound();
  std::int32_t depth = 1;
  for (std::int32_t y = linkedTo(x); y != 0; y = linkedTo(y)) {
    ++depth;
    if (y == root) return depth;
    if (depth > bound) return 0;  // a loop: the link is broken
  }
  return 0;
}

// Appends the members of the tree of the ROOT in row 1, from a list of linked signals.
void listTree(const std::vector<std::int32_t>& linked) {
  const std::int32_t root = Tp_B2B[1].SigIDX;
  for (std::int32_t x : linked) {
    const std::int32_t depth = depthBelow(x, root);
    if (depth > 0) appendTreeRow(depth, x);
  }
}

// The unbound implicit clones by the BUS they are attached to, each list in index order.
using ClonesByBus = std::unordered_map<std::int32_t, std::vector<std::int32_t>>;

ClonesByBus unboundImplicitClones() {
  ClonesByBus clones;
  for (std::int32_t x = 1; x <= T_Signal_cur; ++x) {
    if (!signalIsLive(x)) continue;
    const SignalRecord& s = std::as_const(T_Signal)[x];
    if (!s.ImplicitClone.empty() && s.TipSignala > 0 && s.LinkLineIDX == kUnboundImplicitClone)
      clones[s.TipSignala].push_back(x);
  }
  return clones;
}

// Deletes the unbound implicit clones of every BUS of the tree in Tp_B2B.
void cleanTree(ClonesByBus& clones) {
  for (std::int32_t row = 1; row <= Tp_B2B_cur; ++row) {
    auto found = clones.find(Tp_B2B[row].SigIDX);
    if (found == clones.end()) continue;
    for (std::int32_t x : found->second)
      if (signalIsLive(x)) T_Signal_Delete(x);
    clones.erase(found);
  }
}

// The numeric value of the leading number of a text (blanks skipped; 0 when there is none), as
// an 8-bit flag; a value outside 0..255 is an overflow.
std::uint8_t flagValue(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  long value = 0;
  for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
    value = value * 10 + (text[pos] - '0');
    if (value > 255) break;
  }
  if (negative) value = -value;
  if (value < 0 || value > 255) throw Failure(kErrOverflow, kProgramName, kDescOverflow);
  return static_cast<std::uint8_t>(value);
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// One census of the undefined IN ports' structures for the whole of an operation (the links do
// not change while the names are rewritten): the outermost scope takes it.
std::int32_t gCensusScopes = 0;

class CensusScope {
 public:
  CensusScope() {
    if (gCensusScopes++ == 0) UndefPort2011_Popis_Identification();
  }
  ~CensusScope() { --gCensusScopes; }
  CensusScope(const CensusScope&) = delete;
  CensusScope& operator=(const CensusScope&) = delete;
};

// The port signal of the structure whose IN-port signal is `signal` (census), 0 none.
std::int32_t structurePortSignal(std::int32_t signal) {
  if (signal < 1 || signal >= static_cast<std::int32_t>(globUP2011_InputOf.size())) return 0;
  const std::int32_t object = globUP2011_InputOf[static_cast<std::size_t>(signal)];
  return object >= 1 ? globUP2011_Census[static_cast<std::size_t>(object)].Out : 0;
}

// Carries the inversion flag of `signal` across its structure.
void transferSigNotSign(std::int32_t signal) {
  Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(signal, gCensusScopes > 0 ? 0 : -1);
}

// Gives signal b its own names back from OrigSNaziv (when that holds any).
void restoreOwnNames(std::int32_t b) {
  SignalRecord& bus = T_Signal[b];
  if (bus.OrigSNaziv.empty()) return;
  const std::vector<std::string> parts = splitAt(bus.OrigSNaziv, '~');
  if (parts.size() >= 2) {
    bus.OrigSNaziv.clear();
    bus.SNaziv = parts[0];
    bus.Naziv = parts[1];
  }
  bus.SigNotSign = parts.size() >= 3 ? flagValue(parts[2]) : 0;
  transferSigNotSign(b);
}

// Gives the non-ROOT BUS b the names of the ROOT, keeping its own first.
void takeRootNames(std::int32_t b, std::int32_t root) {
  SignalRecord& bus = T_Signal[b];
  if (bus.OrigSNaziv.empty())
    bus.OrigSNaziv = bus.SNaziv + "~" + bus.Naziv + "~" + std::to_string(bus.SigNotSign);
  globSigNameChanged = -1;
  const SignalRecord& rootBus = std::as_const(T_Signal)[root];
  bus.SNaziv = rootBus.SNaziv;
  bus.Naziv = rootBus.Naziv;
  bus.SigNotSign = rootBus.SigNotSign;
  transferSigNotSign(b);
}

// Names of the tree in Tp_B2B, after its cleaning.
void renameTree() {
  const std::int32_t root = Tp_B2B[1].SigIDX;
  for (std::int32_t row = 1; row <= Tp_B2B_cur; ++row) {
    const std::int32_t b = Tp_B2B[row].SigIDX;
    if (!signalIsLive(b)) continue;
    if (row == 1) {
      restoreOwnNames(b);
    } else {
      takeRootNames(b, root);
    }
  }
}

// The members of every ROOT's tree by the ROOT: a ROOT's link is 0, so a chain belongs to the
// ROOT it ends at. Members keep index order.
std::unordered_map<std::int32_t, std::vector<B2BRow>> treesByRoot(
    const std::vector<std::int32_t>& linked) {
  std::unordered_map<std::int32_t, std::vector<B2BRow>> trees;
  const std::int32_t bound = chainBound();
  for (std::int32_t x : linked) {
    std::int32_t depth = 2;
    std::int32_t end = linkedTo(x);
    while (end != 0 && depth <= bound) {
      const std::int32_t next = linkedTo(end);
      if (next == 0) break;
      end = next;
      ++depth;
    }
    if (end == 0 || depth > bound) continue;  // a broken chain or a loop
    if (std::as_const(T_Signal)[end].LinkLineIDX != 0) continue;
    trees[end].push_back(B2BRow{depth, x, 0});
  }
  return trees;
}

// Runs `perTree` on the listed tree of every ROOT, in index order over the signals counted at the
// start.
template <class PerTree>
void forEveryRoot(PerTree&& perTree) {
  const std::int32_t count = T_Signal_cur;
  const std::vector<std::int32_t> linked = linkedSignals();
  const auto trees = treesByRoot(linked);
  ClonesByBus clones = unboundImplicitClones();
  for (std::int32_t s = 1; s <= count; ++s) {
    if (!signalIsLive(s)) continue;
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    if (signal.TipSignala != kBusSignal || signal.LinkLineIDX != 0) continue;
    fn_Taster_OutBus2Bus_ROOT(s);
    const auto members = trees.find(Tp_B2B[1].SigIDX);
    if (members != trees.end())
      for (const B2BRow& row : members->second) appendTreeRow(row.Nivo, row.SigIDX);
    perTree(clones);
  }
}

// Removes from the NonPortConn list of the module that holds `bus` every triple of line `line`.
void dropNonPortTriples(std::int32_t bus, std::int32_t line) {
  std::int32_t screen = 0;
  for (std::int32_t l = 1; l <= T_Line_cur && screen == 0; ++l) {
    const LineRecord& record = std::as_const(T_Line)[l];
    if (record.VEntry != 0 && record.ID_T_Sig == bus) screen = record.ID_T_Scr;
  }
  if (screen == 0) return;
  ModuleRecord& module = T_Module[std::as_const(T_Screen)[screen].ID_T_Module];
  if (module.NonPortConn.empty()) return;
  const std::vector<std::string> items = splitAt(module.NonPortConn, ',');
  const std::string lineText = std::to_string(line);
  std::string kept;
  auto keep = [&kept](const std::string& item) { kept += (kept.empty() ? "" : ",") + item; };
  std::size_t i = 0;
  for (; i + 3 <= items.size(); i += 3) {
    if (items[i + 1] == lineText) continue;
    keep(items[i]);
    keep(items[i + 1]);
    keep(items[i + 2]);
  }
  for (; i < items.size(); ++i) keep(items[i]);
  module.NonPortConn = kept;
}

}  // namespace

std::int32_t fn_Taster_OutBus2Bus_ROOT(std::int32_t bus) {
  return guarded("fn_Taster_OutBus2Bus_ROOT", [&]() -> std::int32_t {
    const std::int32_t bound = chainBound();
    std::int32_t root = bus;
    std::int32_t steps = 0;
    for (std::int32_t next = linkedTo(root); next != 0; next = linkedTo(root)) {
      if (++steps > bound) {  // a loop: the BUS's own link counts as broken
        root = bus;
        break;
      }
      root = next;
    }
    restartTree(root);
    return root;
  });
}

void Taster_OutBus2Bus_Tp_B2B() {
  guarded("Taster_OutBus2Bus_Tp_B2B", [&] { listTree(linkedSignals()); });
}

void Taster_OutBus2Bus_Ciscenje_SvihImpliciteCloneSignalaZaZadatiROOT() {
  guarded("Taster_OutBus2Bus_Ciscenje_SvihImpliciteCloneSignalaZaZadatiROOT", [&] {
    ClonesByBus clones = unboundImplicitClones();
    cleanTree(clones);
  });
}

void Taster_OutBus2Bus_ReCreateImplicitCloneS() {
  guarded("Taster_OutBus2Bus_ReCreateImplicitCloneS", [&] {
    ClonesByBus clones = unboundImplicitClones();
    cleanTree(clones);
    CensusScope census;
    renameTree();
  });
}

void Taster_OutBus2Bus_AllROOTs_Clean() {
  forEveryRoot([](ClonesByBus& clones) {
    guarded("Taster_OutBus2Bus_Ciscenje_SvihImpliciteCloneSignalaZaZadatiROOT",
            [&] { cleanTree(clones); });
  });
}

void Taster_OutBus2Bus_AllROOTs_ReCreate() {
  CensusScope census;
  forEveryRoot([](ClonesByBus& clones) {
    guarded("Taster_OutBus2Bus_ReCreateImplicitCloneS", [&] {
      cleanTree(clones);
      renameTree();
    });
  });
}

void Taster_OutBus2Bus_ReConnecting(std::int32_t bus) {
  try {
    fn_Taster_OutBus2Bus_ROOT(bus);
    Taster_OutBus2Bus_Tp_B2B();
    Taster_OutBus2Bus_ReCreateImplicitCloneS();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    showLinkFailure(kMsgReConnecting);
  }
}

void Taster_OutBus2Bus_Connecting(std::int32_t /*unused1*/, std::int32_t /*unused2*/,
                                  std::int32_t outerBus, std::int32_t innerBus) {
  try {
    globBusConnectFailed = 0;
    fn_Taster_OutBus2Bus_ROOT(outerBus);
    T_Signal[innerBus].LinkLineIDX = T_Line_LastIDX;
    Taster_OutBus2Bus_Tp_B2B();
    Taster_OutBus2Bus_ReCreateImplicitCloneS();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    showLinkFailure(kMsgConnecting);
    globBusConnectFailed = -1;
  }
}

void Taster_OutBus2Bus_DisConnecting(std::int32_t outerBus, std::int32_t innerBus) {
  try {
    CensusScope census;
    SignalRecord& inner = T_Signal[innerBus];
    const std::int32_t oldLine = inner.LinkLineIDX;
    inner.LinkLineIDX = 0;
    for (std::int32_t bus : {innerBus, outerBus}) {
      fn_Taster_OutBus2Bus_ROOT(bus);
      Taster_OutBus2Bus_Tp_B2B();
      Taster_OutBus2Bus_ReCreateImplicitCloneS();
    }
    if (signalIsLive(innerBus) && !T_Signal[innerBus].OrigSNaziv.empty()) restoreOwnNames(innerBus);
    dropNonPortTriples(innerBus, oldLine);
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    showLinkFailure(kMsgDisConnecting);
  }
}

void Taster_mnu_PM_Signal_ImplClnSync_NameDesc(std::int16_t force) {
  guarded("Taster_mnu_PM_Signal_ImplClnSync_NameDesc", [&] {
    if (force != -1 && globSigNameChanged != -1) return;
    CensusScope census;
    for (std::int32_t x = 1; x <= T_Signal_cur; ++x) {
      if (!signalIsLive(x)) continue;
      const SignalRecord& signal = std::as_const(T_Signal)[x];
      if (!signal.ImplicitClone.empty() && signal.locCloneSig > 0) {
        const SignalRecord& master = std::as_const(T_Signal)[signal.locCloneSig];
        T_Signal[x].SNaziv = master.SNaziv;
        T_Signal[x].Naziv = master.Naziv;
        const std::int32_t output = structurePortSignal(x);
        if (output >= 1) {
          T_Signal[output].SNaziv = master.SNaziv;
          T_Signal[output].Naziv = master.Naziv;
        }
      }
      if (signal.TipSignala == kBusSignal && signal.LinkLineIDX > 0) {
        const std::int32_t outer = linkedTo(x);
        const SignalRecord& outerBus = std::as_const(T_Signal)[outer];
        T_Signal[x].SNaziv = outerBus.SNaziv;
        T_Signal[x].Naziv = outerBus.Naziv;
      }
    }
  });
}

void resetBusLinkValues() {
  Tp_B2B.clear();
  Tp_B2B_cur = 0;
  globSigNameChanged = 0;
  globBusConnectFailed = 0;
}

}  // namespace kel
