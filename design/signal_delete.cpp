// Signal deletion checks (BazaPodataka_Signal_Delete_Provere with its back-links), the signal
// deletion, the release of ports and non-port connections, the removal of a line from the shown
// screen and the Delete Signal command. See design/signal_delete.h.
#include "design/signal_delete.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/compaction.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/line_delete.h"
#include "platform/services.h"
#include "simulation/bus_links.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

constexpr char kCrLf[] = "\r\n";

// ---------------------------------------------------------------------------------------------
// Texts of the checks and the command (English, Serbian).

constexpr char kCheckCode[] = "Message=340:";
// The owner of the deletion's scratch marks.
constexpr char kSignalDeletion[] = "the signal deletion";
constexpr char kCheckTitle[] = "Conditions Checking for Deleting Signal";
constexpr char kDeleteSignalTitle[] = "Delete Signal";

// Refusals of a port, by PortTip (1, 2, 11 or 6, 12 or 7, any other), with their steps.
struct PortRefusal {
  // Appended to kCheckCode when the refusal is shown, so step "1.5" gives the code
  // "Message=340:1.5".
  const char* step;
  BilingualText text;
};
constexpr PortRefusal kPortMainIn = {
    "1.1",
    {"The selected signal is a 'Main Module IN Port'. If you want to delete the signal, switch OFF "
     "'IN Port' flag.",
     "Izabrani signal je 'Main Module IN Port'. Ako zelite da obrisete signal, iskljucite 'IN "
     "Port' "
     "oznaku."}};
constexpr PortRefusal kPortMainOut = {
    "1.3",
    {"The selected signal is a 'Main Module OUT Port'. If you want to delete the signal, switch "
     "OFF 'OUT Port' flag.",
     "Izabrani signal je 'Main Module OUT Port'. Ako zelite da obrisete signal, iskljucite 'OUT "
     "Port' oznaku."}};
constexpr PortRefusal kPortModuleIn = {
    "1.5",
    {"The selected signal is a 'Module/SubModule IN Port'. It is NOT allowed to delete the signal.",
     "Izabrani signal je 'Module/SubModule IN Port'. NIJE dozvoljeno brisanje signala."}};
constexpr PortRefusal kPortModuleOut = {
    "1.7",
    {"The selected signal is a 'Module/SubModule OUT Port'. It is NOT allowed to delete the "
     "signal.",
     "Izabrani signal je 'Module/SubModule OUT Port'. NIJE dozvoljeno brisanje signala."}};
constexpr PortRefusal kPortOther = {
    "1.9",
    {"The selected signal is a 'Port'. It is NOT allowed to delete the signal.",
     "Izabrani signal je 'Port'. NIJE dozvoljeno brisanje signala."}};
// Closes the port refusals only; the critical refusals of clones and BUS signals close with
// kClosing instead.
constexpr BilingualText kCanceled = {"Operation is canceled.", "Operacija se obustavlja."};
constexpr BilingualText kClosing = {
    "It is NOT allowed to delete the signal. Operation is canceled.",
    "NIJE dozvoljeno brisanje signala. Operacija se obustavlja."};

constexpr BilingualText kImplicitClone = {
    "The selected signal is a 'Implicit Clone'. If you want to delete the signal, disconnect the "
    "signal from 'Master' signal.",
    "Izabrani signal je 'Implicit Clone'. Ako zelite da obrisete signal, odvojite signal od "
    "'Master' signala."};
// Joined with kExplicit, kCloneSuffix and cloneDetail for step 5.1. The quote opened here is
// closed in kCloneSuffix, so the pieces only read correctly in that order.
constexpr BilingualText kMasterPrefix = {
    "The selected signal is a 'Master' signal for at least ONE '",
    "Izabrani signal je 'Master' signal za bar JEDAN '"};
constexpr BilingualText kExplicit = {"Explicit", "Explicit"};
constexpr BilingualText kCloneSuffix = {" Clone' signal.", " Clone' signal."};
constexpr BilingualText kMasterOfPartClone = {
    "The selected signal is a 'Master' signal for at least ONE 'Explicit PartClone' signal.",
    "Izabrani signal je 'Master' signal za bar JEDAN 'Explicit PartClone' signal."};
constexpr BilingualText kExternalBus = {
    "The selected BUS signal has connected External BUS signal.",
    "Izabrani BUS signal ima povezan External BUS signal."};
// First of three texts for one decision: this and kConnectedConfirm form the question, with the
// connected signal's detail between them, and kConnectedDeclined is the refusal after No. The
// kInternal texts work the same way.
constexpr BilingualText kConnectedQuestion = {
    "The selected signal is a BUS signal with at least ONE connected signal.",
    "Izabrani signal je BUS signal sa bar JEDNIM povezanim signalom."};
constexpr BilingualText kConnectedConfirm = {
    "Are you sure you want to delete BUS signal and ALL connected signals?",
    "Da li ste sigurni da zelite da obrisete BUS signal i SVE povezane signale?"};
constexpr BilingualText kConnectedDeclined = {
    "The selected signal is a BUS signal with at least ONE connected signal. Operation is "
    "canceled.",
    "Izabrani signal je BUS signal sa bar JEDNIM povezanim signalom. Operacija se obustavlja."};
constexpr BilingualText kMasterOfConnected = {
    "The selected signal is a 'Master' signal for at least ONE 'Explicit Clone/PartClone' signal.",
    "Izabrani signal je 'Master' signal za bar JEDAN 'Explicit Clone/PartClone' signal."};
constexpr BilingualText kInternalQuestion = {
    "The selected signal is a BUS signal with at least ONE connected 'Internal BUS' signal.",
    "Izabrani signal je BUS signal sa bar JEDNIM povezanim 'Internal BUS' signalom."};
constexpr BilingualText kInternalConfirm = {
    "Are you sure you want to disconnect 'Internal BUS' signal(s) and delete BUS signal?",
    "Da li ste sigurni da zelite da odvojite 'Internal BUS' signal(e) i obrisete BUS signal?"};
constexpr BilingualText kInternalDeclined = {
    "The selected signal is a BUS signal with at least ONE connected 'Internal BUS' signal. "
    "Operation is canceled.",
    "Izabrani signal je BUS signal sa bar JEDNIM povezanim 'Internal BUS' signalom. Operacija se "
    "obustavlja."};
constexpr BilingualText kDeleteQuestion = {"Are you sure you want to delete ",
                                           "Da li ste sigurni da zelite da obrisete "};

// ---------------------------------------------------------------------------------------------
// Small helpers.

const SignalRecord& sig(std::int32_t s) { return std::as_const(T_Signal)[s]; }
const LineRecord& lin(std::int32_t l) { return std::as_const(T_Line)[l]; }
bool signalLive(std::int32_t s) { return T_Signal.isLive(s); }
bool lineLive(std::int32_t l) { return T_Line.isLive(l); }
// Takes 64 bits so that a number read from a list is tested before it is narrowed to a table
// index.
bool signalInRange(std::int64_t s) { return decltype(T_Signal)::inRange(s); }
bool lineInRange(std::int64_t l) { return decltype(T_Line)::inRange(l); }
// TipSignala -1 marks a BUS. The range test comes first, so an index outside the table answers
// false without reading a record.
bool isBus(std::int32_t s) { return signalInRange(s) && sig(s).TipSignala == -1; }

// Splits a text at `separator`; an empty text gives no members.
std::vector<std::string> splitList(const std::string& text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    // Empty members are kept: "3,5," gives "3", "5" and "". Positions in the list therefore stay
    // meaningful, which the triples of NonPortConn depend on.
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// The number a list member holds (blanks around it allowed); 0 for a text that is no number.
std::int64_t memberValue(const std::string& member) {
  const char* begin = member.c_str();
  char* end = nullptr;
  // Reading stops at the first character that is not part of the number, so "12x" gives 12. A
  // number too large for long long is clamped to its limit, which the callers' range tests or
  // comparisons then see.
  const long long value = std::strtoll(begin, &end, 10);
  return end == begin ? 0 : value;
}

// The module of the screen of line l (0 when the screen lies outside the table).
std::int32_t moduleOfLine(std::int32_t l) {
  const std::int32_t screen = lin(l).ID_T_Scr;
  if (!decltype(T_Screen)::inRange(screen)) return 0;
  return std::as_const(T_Screen)[screen].ID_T_Module;
}

// The module of the first live line of signal s in table order; 0 when it has none.
std::int32_t moduleOfFirstLine(std::int32_t s) {
  // Table order decides, not the screen shown: for a signal with lines on several screens, the
  // live line with the lowest index names the module.
  for (std::int32_t l = 1; l <= T_Line_cur; ++l)
    if (lineLive(l) && lin(l).ID_T_Sig == s) return moduleOfLine(l);
  return 0;
}

// "<Naziv>/<SymbolTitle>, ModuleIDX=<m>" of module m.
std::string moduleText(std::int32_t m) {
  // An index outside the table borrows the names of record 0, while the text still prints the
  // index that was asked for.
  const ModuleRecord& module = std::as_const(T_Module)[decltype(T_Module)::inRange(m) ? m : 0];
  return module.Naziv + "/" + module.SymbolTitle + ", ModuleIDX=" + std::to_string(m);
}

std::string cloneDetail(std::int32_t k) {
  return std::string(kCrLf) + "(Clone_Signal='" + sig(k).SNaziv + "', idx=" + std::to_string(k) +
         ").";
}

std::string connectedDetail(std::int32_t c) {
  return std::string(kCrLf) + "(Connected_signal: " + sig(c).SNaziv +
         ", SignalIDX=" + std::to_string(c) + ").";
}

std::string internalDetail(std::int32_t j) {
  return std::string(kCrLf) + "(Module: " + moduleText(moduleOfFirstLine(j)) + "," + kCrLf +
         " Internal_BUS: " + sig(j).SNaziv + ", SignalIDX=" + std::to_string(j) + ").";
}

// A refusal of the checks: the verdict, and the message unless silent.
void refuse(std::int16_t silent, std::int32_t block, std::int16_t kind, const std::string& step,
            const std::string& english, const std::string& serbian) {
  // The verdict is stored even when silent is -1; only the message is left out. globSigDelBlockIDX
  // receives the index of the blocking signal, -1 when the signal itself is the reason, or 0 for a
  // linked external BUS.
  globSigDelOK = 0;
  globSigDelBlockIDX = block;
  if (silent != -1) GMsgBoxText(english, serbian, kind, "Edit", -1, kCheckCode + step);
}

// A Yes/No question of the checks; true for Yes.
bool askYes(const std::string& english, const std::string& serbian, const std::string& title) {
  // The second button, No, is the default. An answer other than Yes counts as a refusal, including
  // a box closed without a choice.
  const int answer = platform::services().messageBox(
      GPoruka(english, serbian),
      platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2, title);
  return answer == platform::kAnsYes;
}

// Codes 11 and 6 share one refusal, as do 12 and 7. The result refers to constants with static
// storage, so it stays valid after the call.
const PortRefusal& portRefusal(std::int32_t portTip) {
  switch (portTip) {
    case 1:
      return kPortMainIn;
    case 2:
      return kPortMainOut;
    case 11:
    case 6:
      return kPortModuleIn;
    case 12:
    case 7:
      return kPortModuleOut;
    default:
      return kPortOther;
  }
}

// ---------------------------------------------------------------------------------------------
// The hidden tri-state structures of undefined IN ports, as their census gives them.

// Walks the live port rows of the shown sub-modules with their port numbers (the position within
// the run of live rows of one placement, from 1); f(row, portNumber) returns false to stop.
template <class F>
void forEachPortRow(F&& f) {
  std::int32_t previousPlacement = -1;
  std::int16_t portNumber = 0;
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r) {
    if (!Tp_SpSMC.isLive(r)) continue;
    const std::int32_t placement = std::as_const(Tp_SpSMC)[r].ScrObj;
    // Rows of placements 4, 4, 4, 9 get the numbers 1, 2, 3, 1. Rows that are not live are skipped
    // without using up a number. The count is only right while the rows of one placement stand
    // next to each other, because a change of placement restarts it.
    portNumber = placement == previousPlacement ? static_cast<std::int16_t>(portNumber + 1) : 1;
    previousPlacement = placement;
    if (!f(r, portNumber)) return;
  }
}

// Marks a port row free in the row and in its port record.
void freePortRow(std::int32_t row, std::int16_t portNumber) {
  SpSMCRecord& port = Tp_SpSMC[row];
  port.PZauzet = 0;
  if (decltype(T_SpSM)::inRange(port.SpSM)) {
    SpSMRecord& record = T_SpSM[port.SpSM];
    // portNumber serves as both start and end of the replaced range, so a single position of
    // PortZauzet becomes "0". A wrong number from the walk would free a different port of the same
    // record.
    record.PortZauzet = fn_ZameniDeoStringa(record.PortZauzet, "0", portNumber, portNumber);
  }
  UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(port.Sig, 0, 0);
}

// The signals whose deletion is running (innermost last).
std::vector<std::int32_t> gDeletionsRunning;

// Ties the entry to a scope: the destructor removes it on an early return or an exception too.
// Copying is forbidden because a second destructor would pop an entry belonging to another
// deletion.
class DeletionRunning {
 public:
  explicit DeletionRunning(std::int32_t s) { gDeletionsRunning.push_back(s); }
  ~DeletionRunning() { gDeletionsRunning.pop_back(); }
  DeletionRunning(const DeletionRunning&) = delete;
  DeletionRunning& operator=(const DeletionRunning&) = delete;
};

// The deletion marks of one signal deletion (mirrored in Aux1).
class DeletionMarks {
 public:
  explicit DeletionMarks(std::int32_t tableCount)
      : marked_(static_cast<std::size_t>(tableCount) + 1, 0) {}
  void mark(std::int32_t s) {
    if (!signalInRange(s) || s < 1) return;
    // The vector was sized when the deletion began, so it grows for an index beyond that size.
    if (static_cast<std::size_t>(s) >= marked_.size())
      marked_.resize(static_cast<std::size_t>(s) + 1, 0);
    // Each signal is counted once however many of its lines are deleted. The final loop of the
    // deletion stops on this count.
    if (marked_[static_cast<std::size_t>(s)] != 0) return;
    marked_[static_cast<std::size_t>(s)] = 1;
    T_Signal[s].Aux1 = 1;
    ++count_;
  }
  bool marked(std::int32_t s) const {
    return s >= 1 && static_cast<std::size_t>(s) < marked_.size() &&
           marked_[static_cast<std::size_t>(s)] != 0;
  }
  // Returned by reference because the deletion lowers it as the marked signals go.
  std::int32_t& count() { return count_; }
  std::int32_t highest() const { return static_cast<std::int32_t>(marked_.size()) - 1; }

 private:
  std::vector<char> marked_;
  std::int32_t count_ = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

void shpConn_FreePush(std::int16_t index) {
  // The count is raised before the store, so after a reset the first push lands at index 1 and the
  // count is also the index of the newest entry.
  ++shpConn_FreeCnt;
  shpConn_FreeIDX[shpConn_FreeCnt] = index;
}

bool fn_SignalDeletionRunning(std::int32_t signal) {
  for (std::int32_t s : gDeletionsRunning)
    if (s == signal) return true;
  return false;
}

// -1 in globSigDelOK means deletion is allowed and 0 that it is refused. This reset therefore
// leaves the allowing state, which Taster_mnu_PM_Signal_DeleteSignal acts on when it is told not
// to run the checks.
void resetSignalDeleteVerdicts() {
  globSigDelOK = -1;
  globSigDelBlockIDX = -1;
  globDelSignalDeclined = 0;
}

// Must not run while a deletion is in progress: the destructor of DeletionRunning would then pop
// from an empty vector.
void resetSignalDeleteValues() {
  shpConn_FreeIDX.clear();
  shpConn_FreeCnt = 0;
  gDeletionsRunning.clear();
}

// ---------------------------------------------------------------------------------------------
// Checks.

void BazaPodataka_Signal_Delete_Provere_MasterClnPCln_in_T_Sig_AuxLong2_3() {
  guarded("BazaPodataka_Signal_Delete_Provere_MasterClnPCln_in_T_Sig_AuxLong2_3", [&] {
    const ScratchClaim auxMarks(kSignalDeletion, AuxTable::Signal, {2, 3});
    const std::int32_t count = T_Signal_cur;
    for (std::int32_t s = 1; s <= count; ++s) {
      if (!signalLive(s)) continue;
      // Cleared in a pass of its own, because a clone may stand before its master in the table and
      // clearing during the search would wipe marks already set.
      T_Signal[s].Aux2 = 0;
      T_Signal[s].Aux3 = 0;
    }
    for (std::int32_t j = 1; j <= count; ++j) {
      if (!signalLive(j)) continue;
      const SignalRecord& clone = sig(j);
      if (clone.locCloneSig > 0 && signalInRange(clone.locCloneSig)) {
        if (clone.ImplicitClone.empty()) {
          T_Signal[clone.locCloneSig].Aux2 = j;
        } else {
          T_Signal[clone.locCloneSig].Aux3 = j;
        }
      }
      for (const std::string& member : splitList(clone.PartCloneIDs_T_Sig, ',')) {
        const std::int64_t source = memberValue(member);
        if (signalInRange(source)) T_Signal[source].Aux2 = j;
      }
    }
  });
}

// Runs the rules in a fixed order (ports, implicit clone, clone masters, BUS) and stops at the
// first refusal, so only one reason is reported. The result is left in globSigDelOK and
// globSigDelBlockIDX. The signal's record is read without a range test, so the caller must pass a
// valid index.
void BazaPodataka_Signal_Delete_Provere(std::int32_t signal, std::int16_t silent, std::int32_t line,
                                        std::int16_t interactive) {
  guarded("BazaPodataka_Signal_Delete_Provere", [&] {
    const ScratchClaim auxMarks(kSignalDeletion, AuxTable::Signal, {1, 2, 3});
    globSigDelOK = -1;
    globSigDelBlockIDX = -1;
    // Has to run before the BUS rules, which read Aux2 of the connected signals for step 8.3.
    BazaPodataka_Signal_Delete_Provere_MasterClnPCln_in_T_Sig_AuxLong2_3();
    const SignalRecord& checked = sig(signal);
    const std::string closing = std::string(kCrLf) + kClosing.english;
    const std::string closingSr = std::string(kCrLf) + kClosing.serbian;

    // Ports.
    if (checked.PortTip != 0) {
      const PortRefusal& port = portRefusal(checked.PortTip);
      refuse(silent, -1, kMsgCritical, port.step,
             std::string(port.text.english) + kCrLf + kCanceled.english,
             std::string(port.text.serbian) + kCrLf + kCanceled.serbian);
      return;
    }

    // Implicit clone.
    if (checked.ImplicitClone == "I") {
      const std::int32_t master = checked.locCloneSig;
      const std::string masterName = signalInRange(master) ? sig(master).SNaziv : std::string();
      const std::string detail =
          std::string(kCrLf) + "(Master Signal:  Module: " + moduleText(moduleOfFirstLine(master)) +
          ", Signal: '" + masterName + "', idx=" + std::to_string(master) + ").";
      refuse(silent, -1, kMsgCritical, "3.1", kImplicitClone.english + detail + closing,
             kImplicitClone.serbian + detail + closingSr);
      return;
    }

    // Clone masters.
    const std::int32_t count = T_Signal_cur;
    for (std::int32_t j = 1; j <= count; ++j) {
      if (!signalLive(j)) continue;
      const SignalRecord& other = sig(j);
      // Only explicit clones block their master. Implicit ones are let through, because the
      // deletion detaches them and they live on as signals of their own.
      if (other.ImplicitClone.empty() && other.locCloneSig == signal) {
        refuse(silent, j, kMsgCritical, "5.1",
               std::string(kMasterPrefix.english) + kExplicit.english + kCloneSuffix.english +
                   cloneDetail(j) + closing,
               std::string(kMasterPrefix.serbian) + kExplicit.serbian + kCloneSuffix.serbian +
                   cloneDetail(j) + closingSr);
        return;
      }
      if (!other.PartCloneIDs_T_Sig.empty()) {
        for (const std::string& member : splitList(other.PartCloneIDs_T_Sig, ',')) {
          if (memberValue(member) != signal) continue;
          refuse(silent, j, kMsgCritical, "5.3",
                 kMasterOfPartClone.english + cloneDetail(j) + closing,
                 kMasterOfPartClone.serbian + cloneDetail(j) + closingSr);
          return;
        }
      }
    }

    // BUS rules, for a chosen line of a BUS.
    if (line <= 0) return;
    const LineRecord& chosen = lin(line);
    if (!isBus(chosen.ID_T_Sig) || chosen.ID_T_Sig < 1) return;
    // ConnBUS is 0 on the BUS's own line and holds the index of the connected signal on a
    // connection line. The first choice concerns the whole BUS, the second a single connected
    // signal. A negative value ends the checks with the verdict unchanged.
    const bool ownLine = chosen.ConnBUS == 0;
    if (!ownLine && chosen.ConnBUS <= 0) return;
    const SignalRecord& bus = sig(chosen.ID_T_Sig);
    // Questions need a non-silent, interactive call and the confirmation menu item checked. When
    // one of these is missing, connected signals and linked internal BUSes do not block by
    // themselves; the rules that need no answer still apply.
    const bool mayAsk = silent != -1 && interactive == -1 && mnu_Project_DelSigConfirm.checked();

    if (ownLine && bus.LinkLineIDX > 0) {
      const std::int32_t linkLine = bus.LinkLineIDX;
      const std::int32_t external = lin(linkLine).ID_T_Sig;
      const std::string externalName = signalInRange(external) ? sig(external).SNaziv : "";
      const std::string detail =
          std::string(kCrLf) + "(Module: " + moduleText(moduleOfLine(linkLine)) + "," + kCrLf +
          " Connected_Signal: " + externalName + ", idx=" + std::to_string(external) + ").";
      refuse(silent, 0, kMsgCritical, "7.1", kExternalBus.english + detail + closing,
             kExternalBus.serbian + detail + closingSr);
      return;
    }

    // One Yes covers the remaining connections, so a BUS with five connected signals asks once and
    // names only the first one found.
    bool answeredYes = false;
    const std::int32_t lineCount = T_Line_cur;
    for (std::int32_t l = 1; l <= lineCount; ++l) {
      if (!lineLive(l)) continue;
      const LineRecord& connection = lin(l);
      if (connection.ID_T_Sig != signal || connection.ConnBUS <= 0) continue;
      const std::int32_t c = connection.ConnBUS;
      if (ownLine && mayAsk && !answeredYes) {
        const std::string detail = connectedDetail(c);
        const std::string tail = detail + kCrLf + kCrLf;
        if (!askYes(kConnectedQuestion.english + tail + kConnectedConfirm.english,
                    kConnectedQuestion.serbian + tail + kConnectedConfirm.serbian, kCheckTitle)) {
          refuse(silent, c, kMsgInformation, "8.1", kConnectedDeclined.english + detail,
                 kConnectedDeclined.serbian + detail);
          return;
        }
        answeredYes = true;
      }
      // Tested for each connection even after a Yes, because consent does not lift this rule: a
      // connected signal that still has an explicit clone or part clone blocks the deletion.
      const std::int32_t cloneOfConnected = sig(c).Aux2;
      if (cloneOfConnected > 0) {
        refuse(silent, cloneOfConnected, kMsgCritical, "8.3",
               kMasterOfConnected.english + cloneDetail(cloneOfConnected) + closing,
               kMasterOfConnected.serbian + cloneDetail(cloneOfConnected) + closingSr);
        return;
      }
    }

    // Links from internal BUSes matter only when the whole BUS goes; removing one connected signal
    // leaves the BUS and its own lines in place.
    if (!ownLine) return;
    answeredYes = false;
    for (std::int32_t j = 1; j <= count; ++j) {
      if (!signalLive(j)) continue;
      const std::int32_t linkLine = sig(j).LinkLineIDX;
      if (linkLine <= 0 || !lineInRange(linkLine) || lin(linkLine).ID_T_Sig != signal) continue;
      if (!mayAsk || answeredYes) continue;
      const std::string detail = internalDetail(j);
      const std::string tail = detail + kCrLf + kCrLf;
      if (!askYes(kInternalQuestion.english + tail + kInternalConfirm.english,
                  kInternalQuestion.serbian + tail + kInternalConfirm.serbian, kCheckTitle)) {
        refuse(silent, j, kMsgInformation, "8.5", kInternalDeclined.english + detail + kCrLf,
               kInternalDeclined.serbian + detail + kCrLf);
        return;
      }
      answeredYes = true;
    }
  });
}

// ---------------------------------------------------------------------------------------------
// Deletion.

void BazaPodataka_Signal_Delete(std::int32_t signal, std::int32_t line) {
  guarded("BazaPodataka_Signal_Delete", [&] {
    // Aux1: the signals that go; Aux2, Aux3: clone and part-clone counts of the checks.
    const ScratchClaim auxMarks(kSignalDeletion, AuxTable::Signal, {1, 2, 3});
    if (signal < 1 || !signalLive(signal)) return;
    // Entered only after the liveness test; from here until the function ends,
    // fn_SignalDeletionRunning answers true for this signal.
    const DeletionRunning running(signal);

    // Internal BUSes linked to a line of the signal are unlinked by deleting the link line.
    for (std::int32_t i = 1; i <= T_Signal_cur; ++i) {
      if (!signalLive(i) || sig(i).TipSignala != -1) continue;
      const std::int32_t linkLine = sig(i).LinkLineIDX;
      if (linkLine > 0 && lineInRange(linkLine) && lin(linkLine).ID_T_Sig == signal)
        BazaPodataka_SignalLine_Delete(linkLine, "DeleteSignalLine");
    }

    for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
      if (signalLive(s)) T_Signal[s].Aux1 = 0;
    DeletionMarks marks(T_Signal_cur);

    // A BUS: its own line (or no line at all) takes the whole BUS, a connection line only the
    // signal it connects, whose unbound implicit clones go first.
    const bool bus = sig(signal).TipSignala == -1;
    // Stays 0 for a whole-BUS deletion and for an ordinary signal. For BUS 7 and a line with
    // ConnBUS 12 it becomes 12: only lines of BUS 7 that connect 12 are deleted, 12 is marked, and
    // BUS 7 remains.
    std::int32_t connected = 0;
    if (bus && line >= 1 && lineInRange(line)) connected = lin(line).ConnBUS;
    if (bus && connected != 0) {
      for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
        if (!signalLive(s)) continue;
        const SignalRecord& clone = sig(s);
        if (clone.locCloneSig == connected && !clone.ImplicitClone.empty() &&
            clone.LinkLineIDX == -1)
          T_Signal_Delete(s);
      }
    }

    // Lines.
    const std::int32_t lineCount = T_Line_cur;
    for (std::int32_t i = 1; i <= lineCount; ++i) {
      if (!lineLive(i)) continue;
      const LineRecord& candidate = lin(i);
      bool selected = false;
      if (bus && connected == 0) {
        selected = candidate.ID_T_Sig == signal;
      } else if (bus) {
        selected = candidate.ID_T_Sig == signal && candidate.ConnBUS == connected;
      } else {
        // An ordinary signal loses its own lines and also the BUS lines that connect it.
        selected = candidate.ConnBUS == signal || candidate.ID_T_Sig == signal;
      }
      if (!selected) continue;
      BazaPodataka_SignalLine_Delete(i, "DeleteSignal");
      const LineRecord& deleted = lin(i);  // a freed record keeps its fields
      if (bus && connected == 0) {
        // When a whole BUS goes, its own lines mark the BUS and each connection line marks the
        // signal it connected, so those signals are deleted with it.
        marks.mark(deleted.ConnBUS == 0 ? signal : deleted.ConnBUS);
      } else if (bus) {
        marks.mark(connected);
      } else {
        marks.mark(signal);
      }
    }

    // The signal itself goes also when it has no line left (a connected signal of a BUS goes
    // only with its connection lines).
    if (!bus || connected == 0) marks.mark(signal);

    // Connector links.
    for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
      if (!Ti_ObjSig.isLive(r)) continue;
      if (marks.marked(std::as_const(Ti_ObjSig)[r].ID_T_Signal)) Ti_ObjSig[r].ID_T_Signal = 0;
    }

    // Implicit clones survive their master; the ports a marked clone's master held are freed.
    const std::int32_t signalCount = T_Signal_cur;
    for (std::int32_t d = 1; d <= signalCount; ++d) {
      if (!signalLive(d)) continue;
      if (sig(d).ImplicitClone.empty() || sig(d).locCloneSig <= 0) continue;
      // The call in mode 0 clears the clone's link to its master and restores its saved name, if
      // it has one. It must come before the master is deleted, or the clone would point at a freed
      // record.
      if (marks.marked(sig(d).locCloneSig)) BazaPodataka_Signal_Delete_OslobadjanjePorta(d, 0, 0);
      if (marks.marked(d)) {
        const std::int32_t master = sig(d).locCloneSig;
        forEachPortRow([&](std::int32_t row, std::int16_t portNumber) {
          if (std::as_const(Tp_SpSMC)[row].Sig == master) freePortRow(row, portNumber);
          return true;
        });
      }
    }

    // The marked signals go.
    for (std::int32_t s = 1; s <= marks.highest() && marks.count() > 0; ++s) {
      if (!marks.marked(s) || !signalLive(s)) continue;
      // Ports are released first because the release finds rows and connections by the signal's
      // index and still writes to its record.
      BazaPodataka_Signal_Delete_OslobadjanjePorta(s, 0, 0);
      T_Signal_Delete(s);
      --marks.count();
    }
  });
}

// Mode 0 releases what belongs to the signal, both port row and non-port connections. Mode 1
// releases only the non-port connections of the given line, and mode 2 only the port row at its
// end. Afterwards the signal behind the connection is reset to an independent one; modes 1 and 2
// find that signal from the line, not from the first argument.
void BazaPodataka_Signal_Delete_OslobadjanjePorta(std::int32_t signal, std::int32_t line,
                                                  std::int16_t mode) {
  guarded("BazaPodataka_Signal_Delete_OslobadjanjePorta", [&] {
    const bool haveLine = line > 0 && lineInRange(line);
    // An empty record to refer to when no line is given, so the reference below is always bound.
    // Uses that depend on a real line test haveLine first.
    const LineRecord noLine{};
    const LineRecord& released = haveLine ? lin(line) : noLine;

    // Port rows.
    if (mode == 0 || mode == 2) {
      forEachPortRow([&](std::int32_t row, std::int16_t portNumber) {
        const SpSMCRecord& port = std::as_const(Tp_SpSMC)[row];
        bool matches = false;
        if (mode == 2) {
          // The row names the sub-module by its placement, the line by its object.
          const std::int32_t portObject =
              Ti_ScrObj.isLive(port.ScrObj) ? std::as_const(Ti_ScrObj)[port.ScrObj].ID_T_Obj : 0;
          // Signal and object must both match, since the same signal may also appear in a row of
          // another sub-module.
          matches = haveLine && port.Sig == released.OLVpoz_do && portObject == released.OLV_do;
        } else {
          matches = port.Sig == signal;
        }
        if (!matches) return true;
        freePortRow(row, portNumber);
        // Stops the walk, so one call frees at most one port row.
        return false;
      });
    }

    // Non-port connections.
    if (mode == 0 || mode == 1) {
      for (std::int32_t m = 1; m <= T_Module_cur; ++m) {
        if (!T_Module.isLive(m) || std::as_const(T_Module)[m].NonPortConn.empty()) continue;
        const std::vector<std::string> members =
            splitList(std::as_const(T_Module)[m].NonPortConn, ',');
        std::vector<std::string> kept;
        bool dropped = false;
        for (std::size_t t = 0; t < members.size(); t += 3) {
          if (t + 2 < members.size()) {
            const std::int64_t tripleLine = memberValue(members[t + 1]);
            bool drop = false;
            if (mode == 0) {
              drop = lineInRange(tripleLine) &&
                     lin(static_cast<std::int32_t>(tripleLine)).ID_T_Sig == signal;
            } else {
              drop = tripleLine == line;
            }
            if (drop) {
              dropped = true;
              continue;
            }
          }
          for (std::size_t k = t; k < t + 3 && k < members.size(); ++k) kept.push_back(members[k]);
        }
        // A module is written only when a group was removed; if all its groups went, the stored
        // text becomes empty.
        if (!dropped) continue;
        std::string text;
        for (std::size_t k = 0; k < kept.size(); ++k) text += (k == 0 ? "" : ",") + kept[k];
        T_Module[m].NonPortConn = text;
      }
    }

    // The signal behind the connection.
    std::int32_t behind = 0;
    if (mode == 0) {
      behind = signal;
    } else if (haveLine) {
      // Both ends of the line are tried. An end qualifies when it is a clone whose master is the
      // line's signal or the signal connected through it; if both qualify, the higher index is
      // taken.
      for (std::int32_t candidate : {released.OLVpoz_do, released.OLVpoz_od}) {
        if (candidate < 1 || !signalInRange(candidate)) continue;
        const std::int32_t master = sig(candidate).locCloneSig;
        if (master > 0 && (master == released.ID_T_Sig || master == released.ConnBUS) &&
            candidate > behind)
          behind = candidate;
      }
    }
    // No clone at either end of the line means there is nothing to detach. The port row or
    // connections released above stay released.
    if (behind < 1 || !signalInRange(behind)) return;

    SignalRecord& t = T_Signal[behind];
    t.locCloneSig = 0;
    t.ClnLOd = 0;
    t.ClnLDo = 0;
    t.ImplicitClone.clear();
    t.LinkLineIDX = 0;
    UndefPort2011_Popis_Identification();
    if (!t.OrigSNaziv.empty()) {
      // OrigSNaziv holds up to three parts: "A~B~1" restores SNaziv "A", Naziv "B" and SigNotSign
      // 1. Missing parts give an empty Naziv and 0. The first part always exists, because a
      // non-empty text yields at least one member.
      const std::vector<std::string> names = splitList(t.OrigSNaziv, '~');
      t.SNaziv = names[0];
      t.Naziv = names.size() >= 2 ? names[1] : std::string();
      t.SigNotSign = names.size() >= 3 ? static_cast<std::uint8_t>(memberValue(names[2])) : 0;
      Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(behind, 0);
      // Emptied once used, so that a later release of the same signal does not overwrite a newer
      // name with the old one.
      T_Signal[behind].OrigSNaziv.clear();
    }
    UndefPort2011_Identification(behind, 0);
    if (globUP2011_Found == -1) {
      // The search answers through globals, so both indices are copied before further calls are
      // made. When a structure is found, its output signal takes over the names and SigNotSign of
      // its input signal.
      const std::int32_t input = globUP2011_InSignal;
      const std::int32_t output = globUP2011_OutSignal;
      if (output >= 1 && T_Signal.isLive(output)) {
        SignalRecord& port = T_Signal[output];
        const SignalRecord& fed = sig(input);
        port.Naziv = fed.Naziv;
        port.SNaziv = fed.SNaziv;
        port.SigNotSign = fed.SigNotSign;
        Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(output, 0);
      }
      UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(behind, 0, 0);
    }
    T_Signal[behind].Stanje = "X";
  });
}

// Removes the line's segments from the table of the shown screen, selected by TpLSaIDX, together
// with their controls and signal state labels. The line's own record in T_Line is not touched
// here.
void BazaPodataka_Signal_Delete_DelTp_LineScr(std::int32_t line) {
  guarded("BazaPodataka_Signal_Delete_DelTp_LineScr", [&] {
    for (std::int32_t r = 1; r <= Tp_LineScr_cur[TpLSaIDX]; ++r) {
      if (!Tp_LineScr.isLive(r) || std::as_const(Tp_LineScr)[r].Line != line) continue;
      const LineScrRecord& segment = std::as_const(Tp_LineScr)[r];
      // The connector, the name label and the mark beside the name share one control index per
      // segment, so they are unloaded together.
      windowServices().canvas.unloadControl("LineConn", segment.IdxLineConn);
      windowServices().canvas.unloadControl("lblSigName", segment.IdxLineConn);
      windowServices().canvas.unloadControl("lineSigNameNot", segment.IdxLineConn);
      for (std::int32_t s = 1; s <= T_LineSS_cur; ++s) {
        if (!T_LineSS.isLive(s) || std::as_const(T_LineSS)[s].ID_T_Line != line) continue;
        windowServices().canvas.unloadControl("lblSigState",
                                              std::as_const(T_LineSS)[s].IDX_LabSigState);
        T_LineSS_Delete(s);
      }
      for (std::int16_t dot : {segment.sc1, segment.sc2}) {
        // 0 means the segment has no dot at that end. The index of an unloaded dot goes on the
        // free list, from which it can be taken again.
        if (dot == 0) continue;
        windowServices().canvas.unloadControl("shpConn", dot);
        shpConn_FreePush(dot);
      }
      // Comes last because segment refers to this record, and its control and dot indices are
      // needed up to this point.
      Tp_LineScreen_Delete(r);
    }
  });
}

// ---------------------------------------------------------------------------------------------
// The Delete Signal command.

void Taster_mnu_PM_Signal_DeleteSignal(std::int32_t signal, std::int32_t line, std::int16_t ask,
                                       std::int16_t check) {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Signal_DeleteSignal", step, [&] {
    if (ask == -1 && mnu_Project_DelSigConfirm.checked()) {
      step = "[2]";
      std::string word = "signal";
      std::int32_t named = signal;
      // The question names what will really go. On the BUS's own line it reads "BUS - 'D'?" with
      // the name of the signal passed in; on a connection line it keeps the word "signal" but
      // shows the connected signal's name.
      if (line >= 1 && lineInRange(line) && isBus(lin(line).ID_T_Sig) && lin(line).ID_T_Sig >= 1) {
        if (lin(line).ConnBUS == 0) {
          word = "BUS";
        } else if (lin(line).ConnBUS > 0) {
          named = lin(line).ConnBUS;
        }
      }
      const std::string name = signalInRange(named) ? sig(named).SNaziv : std::string();
      const std::string question = word + " - '" + name + "'?";
      if (!askYes(kDeleteQuestion.english + question, kDeleteQuestion.serbian + question,
                  kDeleteSignalTitle)) {
        // Tells the caller that the user said No, as opposed to a refusal by the checks. It is not
        // cleared here, so an old value remains until resetSignalDeleteVerdicts runs.
        globDelSignalDeclined = -1;
        return;
      }
    }
    step = "[3]";
    // A non-zero ask also permits the BUS questions inside the checks. Without the check,
    // globSigDelOK keeps its earlier value and decides the next step, so the caller must have set
    // it by an earlier check or a reset.
    if (check == -1) BazaPodataka_Signal_Delete_Provere(signal, 0, line, ask != 0 ? -1 : 0);
    step = "[4]";
    if (globSigDelOK == -1) {
      BazaPodataka_Signal_Delete(signal, line);
      Defragmentation_Tp_LineScr();
      if (check == -1) Taster_TransferSigNotSign_ALL();
      globProjectChanged = -1;
    }
    step = "[5]";
    windowServices().canvas.signalEditClear();
  });
}

}  // namespace kel
