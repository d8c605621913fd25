// The connection transfers of the sub-module replacement: by spot ID for a NonPort Module, by port
// order for a Port Module. Every check runs before anything is changed, so a refusal leaves the old
// sub-module with all its connections.
#include "modules/connection_transfer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/compaction.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/marks.h"
#include "design/object_delete.h"
#include "design/signal_delete.h"
#include "files/module_import.h"
#include "simulation/bus_links.h"
#include "simulation/signal_kind.h"
#include "simulation/undefined_port_names.h"

namespace kel {

namespace {

// Moves the outside connections of a replaced sub-module to its successor, matching signals by
// spot ID or ports by position. On the spot ID path the functions share globReplaceModWork: saving
// the links comes first, as it zeroes the OrigSpotID that the later steps read from the new
// signals. The transfer then rewires clone references, the link step moves line ends by following
// those new references, and the translation finally gives the new signals their file spot IDs. The
// port path stands alone and works on snapshots of both port lists.
constexpr char kCrLf[] = "\r\n";
constexpr char kReplaceCode[] = "Message=635:";

// The owner of the scratch marks of the connection spot table and its transfer (one owner, so
// that the transfer may build the table while it holds its marks).
constexpr char kSpotTable[] = "the connection spot table";

// The message texts of the checks and of the spot-ID translation, in both languages.

constexpr BilingualText kCanceled = {"Operation is canceled.", "Operacija se obustavlja."};
constexpr BilingualText kSpotZero = {
    "The Module has at least ONE signal with SpotID=0, and with connection to signal outside the "
    "module.\r\nPlease, set the SpotID>0, and try again.",
    "Modul ima bar JEDAN signal sa SpotID=0, i sa vezom ka signalu van modula.\r\n"
    "Molim, postavite SpotID>0, i pokusajte ponovo."};
constexpr BilingualText kNoSpotInNew = {"There is not signal with SpotID in new module.",
                                        "U novom modulu ne postoji signal sa SpotID."};
constexpr BilingualText kSpotTypes = {
    "The Signals with equal SpotIDs have to have equal type (Input or Output).",
    "Signali sa jednakim SpotID moraju biti istog tipa (Ulaz ili Izlaz)."};
constexpr BilingualText kSpotBits = {
    "The Signals with equal SpotIDs have different number of bits.",
    "Signali sa jednakim SpotID imaju razlicit broj bitova."};
constexpr BilingualText kTwoClaims = {
    "There are at least TWO signals, from original system and new module,",
    "Postoje bar DVA signala, iz originalnog sistema i novog modula,"};
constexpr BilingualText kSameSpot = {"with the same original SpotIDs",
                                     "sa istim originalnim SpotID"};
constexpr BilingualText kParticipate = {
    "The signal(s) from new module PARTICIPATE in reconnecting signals.\r\n"
    "Operation is completed without ANY translating new module signal(s) SpotID(s) to original "
    "values.\r\nPlease, check values for SpotIDs.",
    "Signal(i) iz novog modula UCESTVUJU u prevezivanju signala.\r\n"
    "Operacija je zavrsena BEZ prevodjenja SpotID signala novog modula u originalne vrednosti.\r\n"
    "Molim, proverite vrednosti SpotID."};
constexpr BilingualText kNotParticipate = {
    "The signal(s) from new module DID NOT participate in reconnecting signals.\r\n"
    "Operation is completed without translating SOME new module signal(s) SpotID(s) to original "
    "values.\r\nPlease, check values for SpotIDs.",
    "Signal(i) iz novog modula NISU ucestvovali u prevezivanju signala.\r\n"
    "Operacija je zavrsena bez prevodjenja NEKIH SpotID signala novog modula u originalne "
    "vrednosti.\r\nMolim, proverite vrednosti SpotID."};
constexpr BilingualText kFewPortsHead = {"Module/SubModule for replacing have not enough ",
                                         "Modul/SubModul za zamenu nema dovoljno "};
constexpr BilingualText kFewPortsTail = {" ports. Operation is canceled.",
                                         " portova. Operacija se obustavlja."};
constexpr BilingualText kPortBitsHead = {"At least ONE ", "Bar JEDAN "};
constexpr BilingualText kPortBitsTail = {" port of new Module/SubModule has wrong number of bits.",
                                         " port novog Modula/SubModula ima pogresan broj bitova."};

// Reports only; the caller has to return false itself. The same detail follows both language
// heads, and the step is appended to the code, so step "3.5" gives "Message=635:3.5".
void refuse(const BilingualText& head, const std::string& detail, std::int16_t kind,
            const std::string& step) {
  GMsgBoxText(head.english + detail, head.serbian + detail, kind, "Edit", -1,
              std::string(kReplaceCode) + step);
}

// An index outside the table reads record 0 instead, so a port position without a signal can still
// be compared. Code that writes to a record tests signalLive first or relies on an index already
// checked.
const SignalRecord& sig(std::int64_t i) {
  if (!decltype(T_Signal)::inRange(i)) return std::as_const(T_Signal)[0];
  return std::as_const(T_Signal)[i];
}
bool signalLive(std::int64_t i) { return i >= 1 && i <= T_Signal_cur && T_Signal.isLive(i); }

// Whether record `placement` of Ti_ScrObj shows `object`.
bool placementShows(std::int32_t placement, std::int32_t object) {
  return Ti_ScrObj.isLive(placement) && std::as_const(Ti_ScrObj)[placement].ID_T_Obj == object;
}

// The port record of a sub-module object, 0 when it has none.
std::int32_t portRecordOf(std::int32_t object) {
  // The first live record with a matching placement wins.
  for (std::int32_t r = 1; r <= T_SpSM_cur; ++r)
    if (T_SpSM.isLive(r) && placementShows(std::as_const(T_SpSM)[r].ID_Ti_ScrObj, object)) return r;
  return 0;
}

// The ports of one sub-module in connector order: signals, names and occupancy, inputs first.
struct PortList {
  // 0 means no port record was found; in and out are then 0 too, so loops over the ports do
  // nothing.
  std::int32_t record = 0;
  std::int32_t in = 0;
  std::int32_t out = 0;
  // Indexed by position from 0, with outputs following the inputs: with in = 3, the second output
  // is at position 4. names and occupied use the same positions.
  std::vector<std::int32_t> signals;
  std::vector<std::string> names;
  std::string occupied;
  // A list shorter than the port count yields 0 for the missing positions. The position must not
  // be negative, as only the upper end is tested.
  std::int32_t signal(std::int32_t position) const {
    return position < static_cast<std::int32_t>(signals.size())
               ? signals[static_cast<std::size_t>(position)]
               : 0;
  }
  std::string name(std::int32_t position) const {
    return position < static_cast<std::int32_t>(names.size())
               ? names[static_cast<std::size_t>(position)]
               : std::string();
  }
  bool isOccupied(std::int32_t position) const {
    return position < static_cast<std::int32_t>(occupied.size()) &&
           occupied[static_cast<std::size_t>(position)] == '1';
  }
};

// Takes a copy of the port data, so later changes to the sub-module records do not show in the
// returned list.
PortList portsOf(std::int32_t object) {
  PortList ports;
  ports.record = portRecordOf(object);
  if (ports.record == 0) return ports;
  const SpSMRecord& record = std::as_const(T_SpSM)[ports.record];
  ports.in = std::max<std::int32_t>(0, record.BrInConn);
  ports.out = std::max<std::int32_t>(0, record.BrOutConn);
  // A number outside the signal table is stored as 0 rather than dropped; dropping it would shift
  // each later port by one position.
  for (std::int64_t member : fn_CommaListNumbers(record.PortSignal))
    ports.signals.push_back(
        member >= 1 && member <= T_Signal_cur ? static_cast<std::int32_t>(member) : 0);
  if (!trimBlanks(record.PortNaziv).empty()) ports.names = fn_SplitCommaList(record.PortNaziv);
  ports.occupied = record.PortZauzet;
  return ports;
}

// The port row of the shown screen for a placement and a port signal, 0 when there is none.
std::int32_t portRowOf(std::int32_t object, std::int32_t signal) {
  for (std::int32_t row = 1; row <= Tp_SpSMC_cur; ++row) {
    const SpSMCRecord& port = std::as_const(Tp_SpSMC)[row];
    if (port.VEntry != 0 && port.Sig == signal && placementShows(port.ScrObj, object)) return row;
  }
  return 0;
}

// The line of the shown screen for signal `signal` whose end (`atStart`: its start) lies on
// `object`; the one at position `position` when there is such a line, else the first one.
std::int32_t lineAtObject(std::int32_t signal, std::int32_t object, std::int32_t position,
                          bool atStart) {
  std::int32_t first = 0;
  for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    const LineRecord& line = std::as_const(T_Line)[l];
    if (line.ID_T_Scr != Screen_ID_show || line.ID_T_Sig != signal) continue;
    if ((atStart ? line.OLV_od : line.OLV_do) != object) continue;
    if ((atStart ? line.OLVpoz_od : line.OLVpoz_do) == position) return l;
    if (first == 0) first = l;
  }
  return first;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Transfer by spot ID.

void Taster_ReplaceMod_ClearWork() { globReplaceModWork = ReplaceModWork{}; }

// Packs the signal's present names and sign flag into one text, such as "A~A1~0". It must be taken
// before the names are overwritten, since it reads the record as it stands.
std::string fn_OwnNamesText(std::int32_t signal) {
  const SignalRecord& s = sig(signal);
  return s.SNaziv + "~" + s.Naziv + "~" + std::to_string(s.SigNotSign);
}

void Taster_ReplaceMod_SaveSpotLinks() {
  // With the field cleared everywhere, an OrigSpotID above 0 found later belongs to a signal that
  // received it after this call. Calling this once the new signals have theirs would wipe the IDs
  // that the transfer matches on.
  T_Signal.forEachAllocated([](std::int32_t, SignalRecord& record) { record.OrigSpotID = 0; });
  globReplaceModWork.SavedSpotLinks.clear();
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!signalLive(s)) continue;
    const SignalRecord& signal = sig(s);
    // Aux5 must already be marked for the module being replaced; this function does not set the
    // marks itself.
    if (signal.Aux5 == 1 && signal.NPMConnSpotID > 0 && signal.LinkLineIDX > 0)
      globReplaceModWork.SavedSpotLinks.emplace_back(signal.NPMConnSpotID, signal.LinkLineIDX);
  }
}

// Returns false after showing the reason, before any connection is rewired. Any mode but 1 runs
// only the check for spot ID 0 and then returns true without transferring anything.
bool Taster_ReplaceMod_NonPortTransfer(std::int32_t oldModule, std::int32_t newModule,
                                       std::int16_t mode) {
  Taster_Tp_ConnSpotIDs(oldModule, newModule);
  // After the sort, row s holds in both columns the signals with spot ID s, so a partner is found
  // by looking across one row. Where no signal has the ID, some other entry sits in the row, which
  // is why the SpotID is still compared.
  Taster_Tp_ConnSpotIDs_Sort("SpotID", 2);

  ReplaceModWork& work = globReplaceModWork;
  // Sized after the table build, which defragments the tables and so may change T_Signal_cur. In
  // each pair, first is the spot ID in the old module, second that in the new one, and 0 means
  // none.
  work.SignalSpot.assign(static_cast<std::size_t>(T_Signal_cur) + 1, {0, 0});
  work.OldModuleSpots.clear();
  auto spotOf = [&work](std::int64_t signal) -> std::pair<std::int32_t, std::int32_t>& {
    return work.SignalSpot[static_cast<std::size_t>(signal)];
  };
  auto inSignals = [](std::int64_t signal) { return signal >= 1 && signal <= T_Signal_cur; };
  // The whole table is scanned, not just the rows up to T_Signal_cur, because the sort places
  // entries by spot ID: with 50 signals, spot ID 900 still lies in row 900.
  for (std::int32_t r = 1; r <= kConnSpotRows; ++r) {
    const ConnSpotRow& row = std::as_const(Tp_ConnSpotIDs)[r];
    if (row.column[1].SpotID > 0 && inSignals(row.column[1].SignalID)) {
      spotOf(row.column[1].SignalID).first = row.column[1].SpotID;
      work.OldModuleSpots.push_back(row.column[1].SpotID);
    }
    if (row.column[2].SpotID > 0 && inSignals(row.column[2].SignalID))
      spotOf(row.column[2].SignalID).second = row.column[2].SpotID;
  }

  // An old-module signal joined outside without a spot ID stops the replacement.
  const std::string canceled = std::string(kCrLf) + kCanceled.english;
  for (std::int32_t r = 1; r <= kConnSpotRows; ++r) {
    const ConnSpotEntry& e = std::as_const(Tp_ConnSpotIDs)[r].column[1];
    // Only 0 is caught: signals outside the module carry -1 and need no ID. A joined signal with 0
    // could not be matched to any new signal.
    if (e.SpotID != 0 || e.ExtConn <= 0 || e.InModule != 1) continue;
    const std::string detail = "  (Signal='" + sig(e.SignalID).SNaziv +
                               "', idx=" + std::to_string(e.SignalID) + ")" + kCrLf;
    GMsgBoxText(kSpotZero.english + detail + kCanceled.english,
                kSpotZero.serbian + detail + kCanceled.serbian, kMsgCritical, "Edit", -1,
                std::string(kReplaceCode) + "0.7");
    return false;
  }
  if (mode != 1) return true;

  // Checks of mode 1: every outside connection finds its partner of the same kind and width.
  for (std::int32_t s = 1; s <= kConnSpotRows; ++s) {
    const ConnSpotRow& row = std::as_const(Tp_ConnSpotIDs)[s];
    const ConnSpotEntry& o = row.column[1];
    const ConnSpotEntry& n = row.column[2];
    if (o.ExtConn <= 0 || o.SpotID <= 0 || o.InModule != 1) continue;
    const std::string oldText =
        "('" + sig(o.SignalID).SNaziv + "', idx=" + std::to_string(o.SignalID) + "', SpotID=";
    // Covers a missing partner: if old spot 12 has no counterpart, column 2 of row 12 holds an
    // entry with another SpotID, such as -1. The type and width checks below rely on this test,
    // since they read n as the true partner.
    if (n.SpotID != o.SpotID) {
      const std::string detail = std::string(kCrLf) + oldText + std::to_string(s) + ")" + kCrLf;
      GMsgBoxText(kNoSpotInNew.english + detail + kCanceled.english,
                  kNoSpotInNew.serbian + detail + kCanceled.serbian, kMsgCritical, "Edit", -1,
                  std::string(kReplaceCode) + "3.3");
      return false;
    }
    const std::string pair = std::string(kCrLf) + oldText + std::to_string(o.SpotID) + ")" + " - " +
                             "('" + sig(n.SignalID).SNaziv +
                             "', idx=" + std::to_string(n.SignalID) +
                             "', SpotID=" + std::to_string(n.SpotID) + ")";
    if (o.SpotType != n.SpotType) {
      refuse(kSpotTypes, pair + canceled, kMsgCritical, "3.5");
      return false;
    }
    if (sig(o.SignalID).Bitova != sig(n.SignalID).Bitova) {
      refuse(kSpotBits, pair + canceled, kMsgCritical, "3.1");
      return false;
    }
  }

  // Transfer. The table build left the marks of the new module.
  const ScratchClaim auxMarks(kSpotTable, AuxTable::Signal, {5});
  // From here Aux5 is 1 for signals of the old module and 0 for the rest, the new module's signals
  // included. Both loops below use it to tell inside from outside.
  BazaPodataka_T_Signal_AuxLong_PripadnostSignala(oldModule);
  auto newOf = [](std::int32_t spot) {
    return std::as_const(Tp_ConnSpotIDs)[spot].column[2].SignalID;
  };
  // Inputs: the new signal with the same spot becomes a clone of the outside master. If old signal
  // 20 has spot 7 and master 5, and new signal 80 has spot 7, then 80 gets locCloneSig 5. Old
  // signal 20 is left unchanged.
  for (std::int32_t j = 1; j <= T_Signal_cur; ++j) {
    if (!signalLive(j)) continue;
    const std::int32_t s = spotOf(j).first;
    if (s <= 0) continue;
    const ConnSpotEntry& e = std::as_const(Tp_ConnSpotIDs)[s].column[1];
    if (e.ExtConn != 1 || e.SpotType != 0) continue;
    const SignalRecord& inner = sig(j);
    const std::int32_t master = inner.locCloneSig;
    // A master inside the old module is an internal link and must not be carried over.
    if (master <= 0 || sig(master).Aux5 != 0) continue;
    const std::int32_t n = newOf(s);
    if (!signalLive(n)) continue;
    SignalRecord& target = T_Signal[n];
    target.OrigSNaziv = fn_OwnNamesText(n);
    target.locCloneSig = master;
    target.ClnLOd = inner.ClnLOd;
    target.ClnLDo = inner.ClnLDo;
    target.ImplicitClone = inner.ImplicitClone;
    target.LinkLineIDX = inner.LinkLineIDX;
    if (target.TipSignala == -5) target.TipSignala = 0;
  }
  // Outputs: here the outside signal is changed. If signal 30 is a clone of old signal 22 with
  // spot 9, and spot 9 belongs to new signal 85, its locCloneSig becomes 85. The new inputs
  // rewired above now point to outside masters, so this loop leaves them as they are.
  for (std::int32_t j = 1; j <= T_Signal_cur; ++j) {
    if (!signalLive(j) || sig(j).Aux5 != 0) continue;
    SignalRecord& outer = T_Signal[j];
    const std::int32_t master = outer.locCloneSig;
    if (master > 0) {
      if (inSignals(master) && sig(master).Aux5 == 1 && spotOf(master).first > 0)
        outer.locCloneSig = newOf(spotOf(master).first);
      continue;
    }
    if (outer.PartCloneIDs_T_Sig.empty()) continue;
    // The list is edited member by member as text, so members that are not in the old module, or
    // that cannot be read as a number, keep their place and wording. With old signal 22 replaced
    // by 85, "4,22,6" becomes "4,85,6".
    std::vector<std::string> members = fn_SplitCommaList(outer.PartCloneIDs_T_Sig);
    for (std::string& member : members) {
      std::int64_t x = 0;
      try {
        x = fn_CommaMemberNumber(member);
      } catch (const Failure&) {
        continue;
      }
      if (inSignals(x) && sig(x).Aux5 == 1 && spotOf(x).first > 0)
        member = std::to_string(newOf(spotOf(x).first));
    }
    outer.PartCloneIDs_T_Sig = fn_JoinCommaList(members);
  }
  return true;
}

void Taster_ReplaceMod_NonPortLinks(std::int32_t oldModule, std::int32_t newModule,
                                    std::int32_t oldObject, std::int32_t newObject) {
  // Bus link lines of the new signals, by their file spot IDs.
  const std::int32_t base = globImportModuleSignalBase;
  // Only signals above the import base are new. With the pair (7, 3) saved, a new signal whose
  // OrigSpotID is 7 gets LinkLineIDX 3; if a spot was saved twice, the first pair wins.
  for (std::int32_t h = base + 1; h <= T_Signal_cur; ++h) {
    if (!signalLive(h) || sig(h).OrigSpotID <= 0) continue;
    for (const auto& [spot, link] : globReplaceModWork.SavedSpotLinks) {
      if (spot > 0 && spot == sig(h).OrigSpotID) {
        T_Signal[h].LinkLineIDX = link;
        break;
      }
    }
  }

  if (!T_Module.isLive(oldModule) || !T_Module.isLive(newModule)) return;
  const std::string triples = std::as_const(T_Module)[oldModule].NonPortConn;
  // The list is handed over even when blank, so the new module never keeps a list of its own.
  T_Module[newModule].NonPortConn = triples;
  if (trimBlanks(triples).empty()) return;

  // Moves one end of line g from the old object to the new one, and its position to the new
  // inner signal that takes the connection over.
  auto moveEnd = [oldObject, newObject](std::int32_t g, bool atStart) {
    // object and position are references into the line record, so assigning them changes the line
    // directly. An end that is not on the old object is left alone, which lets the caller try both
    // ends of each line.
    LineRecord& line = T_Line[g];
    std::int32_t& object = atStart ? line.OLV_od : line.OLV_do;
    std::int32_t& position = atStart ? line.OLVpoz_od : line.OLVpoz_do;
    if (object != oldObject) return;
    object = newObject;
    for (std::int32_t o = 1; o <= T_Signal_cur; ++o) {
      if (!signalLive(o) || position <= 0 || !signalLive(position)) continue;
      const std::int32_t spot = sig(position).NPMConnSpotID;
      // An input: the new inner signal is the clone of the line's outer signal. An output: the
      // line's outer signal is now a clone of the new inner signal.
      const bool input = sig(o).locCloneSig == line.ID_T_Sig;
      const bool output = signalLive(line.ID_T_Sig) && sig(line.ID_T_Sig).locCloneSig == o;
      if ((input || output) && sig(o).OrigSpotID == spot && spot > 0) position = o;
    }
  };
  const std::vector<std::int64_t> members = fn_CommaListNumbers(triples);
  // The line number is the second member of each group of three: from "12,40,13,15,41,16" the loop
  // takes 40 and 41.
  for (std::size_t k = 1; k < members.size(); k += 3) {
    const std::int64_t g = members[k];
    if (g < 1 || g > T_Line_cur || !T_Line.isLive(g)) continue;
    moveEnd(static_cast<std::int32_t>(g), true);
    moveEnd(static_cast<std::int32_t>(g), false);
  }
}

void Taster_ReplaceMod_SpotIDTranslation() {
  // Each live signal claims at most one ID, the one it should end with: its file ID if that
  // differs from the present one, otherwise its present ID. This has to run once the old module's
  // signals are no longer live; otherwise an old signal with spot 7 and its successor with file ID
  // 7 would both claim 7 and the translation would stop.
  const std::int32_t count = T_Signal_cur;
  std::vector<std::int32_t> current(static_cast<std::size_t>(count) + 1, 0);
  std::vector<std::int32_t> file(static_cast<std::size_t>(count) + 1, 0);
  std::vector<std::int32_t> claims(static_cast<std::size_t>(kConnSpotRows) + 1, 0);
  auto claim = [&claims](std::int32_t value) {
    if (value >= 1 && value <= kConnSpotRows) ++claims[static_cast<std::size_t>(value)];
  };
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!signalLive(i)) continue;
    const SignalRecord& s = sig(i);
    if (s.NPMConnSpotID != s.OrigSpotID) {
      current[static_cast<std::size_t>(i)] = s.NPMConnSpotID;
      file[static_cast<std::size_t>(i)] = s.OrigSpotID;
    }
    if (s.NPMConnSpotID > 0) current[static_cast<std::size_t>(i)] = s.NPMConnSpotID;
  }
  // Claims count final IDs, not the temporary ones being given up. If one signal goes from 150 to
  // 151 and another from 151 to 150, each ID has one claim and both changes are made.
  for (std::int32_t i = 1; i <= count; ++i) {
    if (file[static_cast<std::size_t>(i)] != 0) {
      claim(file[static_cast<std::size_t>(i)]);
    } else if (current[static_cast<std::size_t>(i)] > 0) {
      claim(current[static_cast<std::size_t>(i)]);
    }
  }

  std::vector<char> oldSpot(static_cast<std::size_t>(kConnSpotRows) + 1, 0);
  for (std::int32_t v : globReplaceModWork.OldModuleSpots)
    if (v >= 1 && v <= kConnSpotRows) oldSpot[static_cast<std::size_t>(v)] = 1;
  std::int32_t participating = 0;
  std::int32_t other = 0;
  // A doubled ID from the old module outweighs any other, so the search goes on past the first
  // ordinary conflict and ends only at one that took part in the reconnection. Of the ordinary
  // conflicts the lowest ID is reported.
  for (std::int32_t v = 1; v <= kConnSpotRows; ++v) {
    if (claims[static_cast<std::size_t>(v)] < 2) continue;
    if (oldSpot[static_cast<std::size_t>(v)] != 0) {
      participating = v;
      break;
    }
    if (other == 0) other = v;
  }

  auto head = [](const BilingualText& text, std::int32_t v, bool english) {
    const BilingualText& same = kSameSpot;
    return std::string(english ? text.english : text.serbian) + kCrLf + std::string(35, ' ') +
           (english ? same.english : same.serbian) + " (SpotID=" + std::to_string(v) + ")." + kCrLf;
  };
  if (participating > 0) {
    GMsgBoxText(head(kTwoClaims, participating, true) + kParticipate.english,
                head(kTwoClaims, participating, false) + kParticipate.serbian, kMsgCritical, "Edit",
                -1, std::string(kReplaceCode) + "22.1");
    // Leaves before the first write, so not one spot ID is translated. The milder conflict below
    // only warns and goes on.
    return;
  }
  if (other > 0)
    GMsgBoxText(head(kTwoClaims, other, true) + kNotParticipate.english,
                head(kTwoClaims, other, false) + kNotParticipate.serbian, kMsgWarning, "Edit", -1,
                std::string(kReplaceCode) + "33.1");
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int32_t f = file[static_cast<std::size_t>(i)];
    if (f <= 0 || f > kConnSpotRows || current[static_cast<std::size_t>(i)] == f) continue;
    // An ID claimed twice is skipped and the signal keeps its present one. With a present ID of
    // 150, a file ID of 7 and a single claim on 7, the signal gets 7.
    if (claims[static_cast<std::size_t>(f)] < 2) T_Signal[i].NPMConnSpotID = f;
  }
}

// ---------------------------------------------------------------------------------------------
// Transfer by port order.

bool Taster_ReplaceMod_PortTransfer(std::int32_t oldObject, std::int32_t newObject) {
  // Both lists are snapshots: marking new ports as occupied further down does not affect the
  // loops, which go by the occupancy of the old sub-module.
  PortList oldPorts = portsOf(oldObject);
  PortList newPorts = portsOf(newObject);

  // Port counts: the last occupied input and output of the old sub-module must exist in the new.
  std::int32_t lastIn = 0;
  std::int32_t lastOut = 0;
  // Only the highest occupied position counts. Old inputs with occupancy "1010" give lastIn = 3,
  // so a new sub-module with three inputs is enough although the old one had four.
  for (std::int32_t p = 0; p < oldPorts.in; ++p)
    if (oldPorts.isOccupied(p)) lastIn = p + 1;
  for (std::int32_t p = 0; p < oldPorts.out; ++p)
    if (oldPorts.isOccupied(oldPorts.in + p)) lastOut = p + 1;
  std::string kind;
  if (newPorts.in < lastIn) kind = "'IN'";
  // When both sides fall short, the message names 'OUT', because this assignment replaces 'IN'.
  if (newPorts.out < lastOut) kind = "'OUT'";
  if (!kind.empty()) {
    GMsgBoxText(kFewPortsHead.english + kind + kFewPortsTail.english,
                kFewPortsHead.serbian + kind + kFewPortsTail.serbian, kMsgCritical, "Edit", -1,
                std::string(kReplaceCode) + "5.1");
    return false;
  }

  // Widths of the connected ports, all of them before any new port becomes occupied: the message
  // names the last pair that does not match, outputs after inputs.
  const std::int32_t inPairs = std::min(newPorts.in, oldPorts.in);
  // Limiting to the smaller count loses no connection, because the check above has made sure that
  // every occupied old port lies within the new port counts.
  const std::int32_t outPairs = std::min(newPorts.out, oldPorts.out);
  std::string oldName;
  std::string newName;
  kind.clear();
  // Calls `pair` for every occupied old port and its new port of the same position.
  auto forEachConnectedPair = [&](auto&& pair) {
    for (std::int32_t p = 0; p < inPairs; ++p)
      if (oldPorts.isOccupied(p)) pair(p, p, "'IN'");
    // Outputs are matched by their place among the outputs, so each side adds its own input count.
    // With 2 old and 3 new inputs, the first output pairs position 2 with position 3.
    for (std::int32_t p = 0; p < outPairs; ++p)
      if (oldPorts.isOccupied(oldPorts.in + p)) pair(oldPorts.in + p, newPorts.in + p, "'OUT'");
  };
  forEachConnectedPair(
      [&](std::int32_t oldPosition, std::int32_t newPosition, const char* portKind) {
        if (sig(oldPorts.signal(oldPosition)).Bitova == sig(newPorts.signal(newPosition)).Bitova)
          return;
        kind = portKind;
        oldName = oldPorts.name(oldPosition);
        newName = newPorts.name(newPosition);
      });
  if (!kind.empty()) {
    const std::string names =
        std::string(kCrLf) + "(Old_Port: " + oldName + ", New_Port: " + newName + ").";
    GMsgBoxText(
        kPortBitsHead.english + kind + kPortBitsTail.english + names + " " + kCanceled.english,
        kPortBitsHead.serbian + kind + kPortBitsTail.serbian + names + " " + kCanceled.serbian,
        kMsgCritical, "Edit", -1, std::string(kReplaceCode) + "5.3");
    return false;
  }
  // The new ports that take a connection become occupied.
  forEachConnectedPair([&](std::int32_t, std::int32_t newPosition, const char*) {
    const std::int32_t n = newPorts.signal(newPosition);
    // 0 means the port has no row on the shown screen; the port record is updated all the same.
    const std::int32_t row = portRowOf(newObject, n);
    if (row > 0) Tp_SpSMC[row].PZauzet = 1;
    // newPorts.record cannot be 0 here: without a record the new port counts are 0 and no pair is
    // visited.
    SpSMRecord& record = T_SpSM[newPorts.record];
    // Positions count from 0 in the lists and from 1 in the replace call, hence the added 1. An
    // occupancy text too short for the position is left as it is.
    if (newPosition < static_cast<std::int32_t>(record.PortZauzet.size()))
      record.PortZauzet =
          fn_ZameniDeoStringa(record.PortZauzet, "1", newPosition + 1, newPosition + 1);
    UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(n, 1, 0);
  });

  // Inputs: the new port signal becomes the clone of the outside signal that fed the old port.
  for (std::int32_t p = 0; p < inPairs; ++p) {
    const std::int32_t o = oldPorts.signal(p);
    const std::int32_t n = newPorts.signal(p);
    // The test is the old port's master, not its occupancy mark: an input without an outside
    // source has nothing to pass on.
    if (!signalLive(o) || !signalLive(n) || sig(o).locCloneSig <= 0) continue;
    const SignalRecord& from = sig(o);
    SignalRecord& to = T_Signal[n];
    to.locCloneSig = from.locCloneSig;
    to.ClnLOd = from.ClnLOd;
    to.ClnLDo = from.ClnLDo;
    to.ImplicitClone = from.ImplicitClone;
    to.LinkLineIDX = from.LinkLineIDX;
    if (to.TipSignala == -5) to.TipSignala = 0;
    globSigNameChanged = -1;
    // Must come before the three assignments below, otherwise the saved text would hold the names
    // taken from the old port instead of the new port's own.
    to.OrigSNaziv = fn_OwnNamesText(n);
    to.SNaziv = from.SNaziv;
    to.Naziv = from.Naziv;
    to.SigNotSign = from.SigNotSign;
    Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(o, -1);
    // The old port signal serves as the position, which matters when one source feeds two inputs
    // of the same sub-module: each port then finds its own line. A line already moved no longer
    // ends on the old object and cannot be picked again.
    const std::int32_t g = lineAtObject(from.locCloneSig, oldObject, o, false);
    if (g > 0) {
      T_Line[g].OLV_do = newObject;
      T_Line[g].OLVpoz_do = n;
    }
  }

  // Outputs: outside clones of an old output port follow the new port of the same position.
  for (std::int32_t j = 1; j <= T_Signal_cur; ++j) {
    // Running after the input pass matters for feedback. If old input 20 was a clone of old output
    // 22, new input 80 has just received master 22; this scan finds 80 as well and moves it on to
    // the new output.
    if (!signalLive(j)) continue;
    for (std::int32_t p = 0; p < outPairs; ++p) {
      const std::int32_t o = oldPorts.signal(oldPorts.in + p);
      const std::int32_t n = newPorts.signal(newPorts.in + p);
      if (o <= 0 || sig(j).locCloneSig != o) continue;
      SignalRecord& clone = T_Signal[j];
      clone.locCloneSig = n;
      globSigNameChanged = -1;
      // Names run the opposite way from the inputs: the outside clone takes the names of the new
      // port, so its labels have to be refreshed.
      clone.SNaziv = sig(n).SNaziv;
      clone.Naziv = sig(n).Naziv;
      windowServices().canvas.refreshSignalNameLabels(j);
      const std::int32_t g = lineAtObject(j, oldObject, o, true);
      if (g > 0) {
        T_Line[g].OLV_od = newObject;
        T_Line[g].OLVpoz_od = n;
      }
      // A signal has a single master, so no further output position can apply to it.
      break;
    }
  }
  return true;
}

}  // namespace kel
