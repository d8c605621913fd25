// Signal line deletion: the source-line check, the deletion of one line (at the user's request or
// as a step of a signal deletion) and the Delete Line Of Signal command. See design/line_delete.h.
#include "design/line_delete.h"

#include <algorithm>
#include <cstdint>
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
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/signal_delete.h"
#include "platform/services.h"
#include "simulation/bus_links.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// Deletes one signal line and repairs what was attached to it: junction dots on neighbouring
// segments, connectors and ports of the object at its end, state labels, and signals connected
// through a BUS. The command looks up a linked signal, may ask the user, checks that the line is
// not the source line, and then runs the deletion. The deletion may pass the job on to the
// whole-signal deletion; otherwise it studies the drawn junctions while the segments still exist,
// removes them, and only then reassigns the lines left behind. The steps communicate through
// globals such as globLineDelOK and the globLineLink pair, so their order matters.
constexpr char kSourceLineEnglish[] =
    "The selected signal line is 'Source Signal Line' for selected signal.\r\n"
    "If you want to delete the signal line, delete signal.\r\n"
    "Operation is canceled.";
constexpr char kSourceLineSerbian[] =
    "Izabrana linija signala je 'Source Signal Line' izabranog signala.\r\n"
    "Ako zelite da obrisete liniju signala, obrisite signal.\r\n"
    "Operacija se obustavlja.";
constexpr char kSourceLineCode[] = "Message=325:0.1";
constexpr char kDeleteLineTitle[] = "Delete Signal Line";
constexpr BilingualText kDeleteLine = {"Are you sure you want to delete signal line of ",
                                       "Da li ste sigurni da zelite da obrisete liniju "};
constexpr BilingualText kWordSignal = {"signal", "signala"};
constexpr BilingualText kWordBus = {"BUS", "BUS-a"};
constexpr BilingualText kLinkInternalBus = {
    "The signal line is a link from 'External BUS' signal to a 'Internal BUS' signal.",
    "Linija signala je veza od 'External BUS' signala do 'Internal BUS' signala."};
constexpr BilingualText kLinkImplicitClone = {
    "The signal line is a link from selected signal to a 'Implicit Clone' signal.",
    "Linija signala je veza od izabranog signala do 'Implicit Clone' signala."};
// A declined question on a link line leaves its link text in the Misc log under this code.
constexpr char kDeclinedCode[] = "Message=670:0.1";
constexpr char kCrLf[] = "\r\n";

// The mode text that marks a user request. With any other mode the deletion skips the last-line
// check, the BUS analysis, the freeing of connectors and the reassignment of lines.
constexpr char kModeDeleteSignalLine[] = "DeleteSignalLine";

// These three helpers return references into the tables, not copies, so a value read through them
// changes when the record does.
const SignalRecord& sig(std::int32_t s) { return std::as_const(T_Signal)[s]; }
const LineRecord& lin(std::int32_t l) { return std::as_const(T_Line)[l]; }
const LineScrRecord& row(std::int32_t r) { return std::as_const(Tp_LineScr)[r]; }
bool signalInRange(std::int64_t s) { return decltype(T_Signal)::inRange(s); }
bool lineInRange(std::int64_t l) { return decltype(T_Line)::inRange(l); }
// The range test comes first, so signal number 0 or a negative one simply counts as no BUS.
bool isBus(std::int32_t s) { return signalInRange(s) && sig(s).TipSignala == -1; }

// Whether live line l belongs to signal s with the given ConnBUS test.
bool ownLineOf(std::int32_t l, std::int32_t s) {
  // A line of a BUS is either its own, with ConnBUS 0, or a connection line, with ConnBUS holding
  // the number of the connected signal while ID_T_Sig names the BUS. Only the first kind passes
  // here.
  return T_Line.isLive(l) && lin(l).ID_T_Sig == s && lin(l).ConnBUS == 0;
}

// The owner table: for every LineConn control index 1..highest, the live segment row that draws
// with it, or -1.
class OwnerTable {
 public:
  // The table is a snapshot: it keeps naming a row after that row has been deleted, which is how a
  // lost junction partner is recognised later. The highest index comes from the canvas when it
  // offers one, otherwise from the live rows.
  OwnerTable() {
    std::int32_t highest = 0;
    if (windowServices().canvas.lineConnMax) {
      highest = windowServices().canvas.lineConnMax();
    } else {
      for (std::int32_t r = 1; r <= Tp_LineScr_cur[TpLSaIDX]; ++r)
        if (Tp_LineScr.isLive(r)) highest = std::max<std::int32_t>(highest, row(r).IdxLineConn);
    }
    owners_.assign(static_cast<std::size_t>(std::max(highest, 0)) + 1, -1);
    for (std::int32_t r = 1; r <= Tp_LineScr_cur[TpLSaIDX]; ++r) {
      if (!Tp_LineScr.isLive(r)) continue;
      const std::int32_t index = row(r).IdxLineConn;
      // When two live rows carry the same control index, the higher row number wins.
      if (index >= 1 && index <= highest) owners_[static_cast<std::size_t>(index)] = r;
    }
  }
  // The row that drew with control `index`; -1 for none.
  std::int32_t operator[](std::int32_t index) const {
    // Partner fields can be passed in unchecked, since 0, negative and too large indexes all give
    // -1.
    if (index < 1 || static_cast<std::size_t>(index) >= owners_.size()) return -1;
    return owners_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<std::int32_t> owners_;
};

// The connector of object `object` number `connector` (from 1) gets signal 0 when it holds one
// of the given signals.
void freeConnector(std::int32_t object, std::int32_t connector, std::int32_t signal,
                   std::int32_t connected) {
  // Connectors of an object lie next to each other, with number 1 at the object's first link. A
  // first link of 40 and connector 3 give link 42; the 64-bit sum cannot overflow before the range
  // test.
  const std::int64_t link =
      static_cast<std::int64_t>(std::as_const(T_Object)[object].ID_Ti_ObjSig_UL_od) + connector - 1;
  if (!decltype(Ti_ObjSig)::inRange(link)) return;
  const std::int32_t held = std::as_const(Ti_ObjSig)[link].ID_T_Signal;
  // A connector that meanwhile holds some other signal is left alone.
  if (held == signal || held == connected) Ti_ObjSig[link].ID_T_Signal = 0;
}

// Junctions: a segment whose partner at an end is gone loses its dot there and its line gets a
// free end.
void freeOrphanedJunctions(const OwnerTable& owners) {
  for (std::int32_t r = 1; r <= Tp_LineScr_cur[TpLSaIDX]; ++r) {
    if (!Tp_LineScr.isLive(r)) continue;
    LineScrRecord& segment = Tp_LineScr[r];
    // The members are references into the segment record, so clearing them below changes the table
    // itself; `start` tells which end of the line is affected.
    struct End {
      std::int16_t& dot;
      std::int16_t& partner;
      bool start;
    };
    for (End end : {End{segment.sc1, segment.scl1, true}, End{segment.sc2, segment.scl2, false}}) {
      if (end.partner <= 0) continue;
      const std::int32_t owner = owners[end.partner];
      // Only a partner that was known when the table was built and is no longer live counts as
      // gone. An index without an owner is left untouched, as nothing shows that its partner was
      // deleted.
      if (owner < 1 || Tp_LineScr.isLive(owner)) continue;
      // The dot's number is needed to unload its control and to put it on the free stack, so both
      // happen before the field is zeroed. Number 0 means no dot and must not reach the free
      // stack.
      windowServices().canvas.unloadControl("shpConn", end.dot);
      if (end.dot != 0) shpConn_FreePush(end.dot);
      end.dot = 0;
      end.partner = 0;
      if (lineInRange(segment.Line)) {
        if (end.start) {
          T_Line[segment.Line].Tip_od = "V";
        } else {
          T_Line[segment.Line].Tip_do = "V";
        }
      }
    }
  }
}

// The texts of the "Delete Signal Line" question (both languages) and the link text shown under
// it, which a No also writes to the Misc log.
struct LineDeleteQuestion {
  std::string english;
  std::string serbian;
  // Both texts stay empty when no linked signal was found; the command tests this to decide
  // whether a No is logged.
  struct {
    std::string english;
    std::string serbian;
  } link;
};

// Built from the link lookup (globLineLinkModule, globLineLinkSignal) of `line`.
LineDeleteQuestion lineDeleteQuestion(std::int32_t line) {
  // The link globals must already describe this same line, so the lookup has to run before this
  // function.
  const LineRecord& chosen = lin(line);
  const std::int32_t module = globLineLinkModule;
  const std::int32_t linked = globLineLinkSignal;
  // The lookup can find a signal without finding its module, so both are required before the link
  // text is shown.
  const bool linkFound = module > 0 && linked > 0 && signalInRange(linked);
  BilingualText word = kWordSignal;
  std::int32_t named = chosen.ID_T_Sig;
  std::string note;
  if (module > 0 && decltype(T_Module)::inRange(module)) {
    const ModuleRecord& m = std::as_const(T_Module)[module];
    note = std::string(kCrLf) + "(Module: " + m.Naziv + "/" + m.SymbolTitle +
           ", ModuleIDX=" + std::to_string(module) + ",";
  }
  LineDeleteQuestion q;
  const bool busOwnLine = isBus(chosen.ID_T_Sig) && chosen.ConnBUS == 0;
  if (busOwnLine) {
    word = kWordBus;
    if (linkFound) {
      note +=
          " Internal_BUS: " + sig(linked).SNaziv + ", SignalIDX=" + std::to_string(linked) + ").";
      q.link = {kLinkInternalBus.english + note, kLinkInternalBus.serbian + note};
    }
  } else {
    // A connection line is named after the connected signal, not the BUS: with ID_T_Sig 7 (a BUS)
    // and ConnBUS 12, the question names signal 12.
    if (isBus(chosen.ID_T_Sig) && chosen.ConnBUS > 0) named = chosen.ConnBUS;
    if (linkFound) {
      note +=
          " Implicit_Clone: " + sig(linked).SNaziv + ", SignalIDX=" + std::to_string(linked) + ").";
      q.link = {kLinkImplicitClone.english + note, kLinkImplicitClone.serbian + note};
    }
  }
  const std::string name = signalInRange(named) ? sig(named).SNaziv : std::string();
  const std::string tail = " - '" + name + "'?" + kCrLf + kCrLf;
  q.english = kDeleteLine.english + std::string(word.english) + tail + q.link.english;
  q.serbian = kDeleteLine.serbian + std::string(word.serbian) + tail + q.link.serbian;
  return q;
}

}  // namespace

void BazaPodataka_SignalLine_Delete_Provere(std::int32_t line, std::int16_t silent) {
  guarded("BazaPodataka_SignalLine_Delete_Provere", [&] {
    // The result is left in globLineDelOK: -1 allows the deletion, 0 refuses it. A line whose
    // start is of type "O" is the source line and is refused; `silent` -1 suppresses only the
    // message, not the refusal.
    globLineDelOK = -1;
    if (lin(line).Tip_od == "O") {
      globLineDelOK = 0;
      if (silent != -1)
        GMsgBoxText(kSourceLineEnglish, kSourceLineSerbian, kMsgCritical, "Edit", -1,
                    kSourceLineCode);
    }
  });
}

void BazaPodataka_SignalLine_Delete(std::int32_t line, const std::string& mode) {
  guarded("BazaPodataka_SignalLine_Delete", [&] {
    // Aux6: the signals whose junction dots the deletion looks at again.
    const ScratchClaim auxMarks("the signal line deletion", AuxTable::Signal, {6});
    // A line that is not in use has nothing left to delete.
    if (line < 1 || !T_Line.isLive(line)) return;
    const bool userRequest = mode == kModeDeleteSignalLine;
    // Taken by value, so the later steps still see the ends and signal numbers the line had at the
    // start.
    const LineRecord deleted = lin(line);
    const std::int32_t s = deleted.ID_T_Sig;
    const std::int32_t c = deleted.ConnBUS;
    const bool bus = s >= 1 && isBus(s);

    // The last line (of a BUS: the last one with this ConnBUS) takes the whole signal, unless a
    // deletion of that signal is already running (it removes the line itself).
    if (userRequest && s >= 1) {
      // Counting stops at 2, since only "the last one" or "not the last one" matters. On a BUS,
      // lines with another ConnBUS are not counted, so the only connection line of signal 12 is
      // the last one even when the BUS has many other lines.
      std::int32_t count = 0;
      for (std::int32_t i = 1; i <= T_Line_cur && count < 2; ++i) {
        if (!T_Line.isLive(i) || lin(i).ID_T_Sig != s) continue;
        if (bus && lin(i).ConnBUS != c) continue;
        ++count;
      }
      if (count == 1) {
        // For a BUS the whole-signal deletion is started only from the command's first stage. The
        // stage moves to 2 before the call, so a nested deletion of a BUS line cannot start it
        // again.
        const bool escalate =
            !fn_SignalDeletionRunning(s) && (!bus || (globDelLineCmd == -1 && globDelStage == 1));
        if (escalate) {
          globDelStage = 2;
          Taster_mnu_PM_Signal_DeleteSignal(s, line, -1, -1);
        }
        return;
      }
    }

    // Must be built before any segment row is removed: the junction analysis and the dot cleanup
    // both ask which row used to own a partner index.
    const OwnerTable owners;

    // BUS analysis: a connection line hanging on the BUS at one junction hands the connected
    // signal's other connection lines back to it; a BUS line releases the connection lines that
    // hang on it.
    bool relink = false;
    std::vector<std::int32_t> released;
    if (userRequest && s > 0) {
      if (c > 0) {
        // Counts the ends of this connection line that meet the BUS's own lines, again stopping at
        // 2. Exactly one junction sets `relink`; with none or several, the connected signal's
        // other lines stay under the BUS.
        std::int32_t junctions = 0;
        for (std::int32_t r = 1; r <= Tp_LineScr_cur[TpLSaIDX] && junctions < 2; ++r) {
          if (!Tp_LineScr.isLive(r) || row(r).Line != line) continue;
          for (std::int16_t partner : {row(r).scl1, row(r).scl2}) {
            if (partner <= 0 || junctions >= 2) continue;
            const std::int32_t owner = owners[partner];
            if (owner >= 1 && Tp_LineScr.isLive(owner) && ownLineOf(row(owner).Line, s))
              ++junctions;
          }
        }
        relink = junctions == 1;
      } else if (c == 0) {
        // The marks are cleared on every live signal first, as leftovers from another use would
        // pass the test at the end.
        for (std::int32_t x = 1; x <= T_Signal_cur; ++x)
          if (T_Signal.isLive(x)) T_Signal[x].Aux6 = 0;
        // The search runs from the other side here: it goes through the segments of the BUS's
        // connection lines and picks those whose partner was drawn by the line being deleted. One
        // signal can be found several times.
        for (std::int32_t r = 1; r <= Tp_LineScr_cur[TpLSaIDX]; ++r) {
          if (!Tp_LineScr.isLive(r)) continue;
          const std::int32_t l = row(r).Line;
          if (!T_Line.isLive(l) || lin(l).ID_T_Sig != s || lin(l).ConnBUS <= 0) continue;
          for (std::int16_t partner : {row(r).scl1, row(r).scl2}) {
            if (partner <= 0) continue;
            const std::int32_t owner = owners[partner];
            if (owner < 1 || !Tp_LineScr.isLive(owner) || row(owner).Line != line) continue;
            const std::int32_t d = lin(l).ConnBUS;
            if (!signalInRange(d)) continue;
            T_Signal[d].Aux6 = 1;
            released.push_back(d);
          }
        }
      }
    }

    // Has to come before freeOrphanedJunctions, which recognises lost partners by rows that are no
    // longer live.
    BazaPodataka_Signal_Delete_DelTp_LineScr(line);
    freeOrphanedJunctions(owners);

    // The end at an object.
    if (deleted.Tip_do == "O") {
      // This part runs in every mode: the first live signal linked through this line is
      // disconnected from the BUS while the line record still exists.
      if (bus) {
        for (std::int32_t j = 1; j <= T_Signal_cur; ++j) {
          if (!T_Signal.isLive(j) || sig(j).LinkLineIDX != line) continue;
          Taster_OutBus2Bus_DisConnecting(s, j);
          break;
        }
      }
      const std::int32_t object = deleted.OLV_do;
      const std::int32_t position = deleted.OLVpoz_do;
      if (userRequest && object > 0 && position > 0 && decltype(T_Object)::inRange(object)) {
        const ObjectRecord& target = std::as_const(T_Object)[object];
        // On a submodule the port is released by its own routine, with 1 for an empty
        // Stanje_Out_ps and 2 for "1"; other values release nothing. Every other object just has
        // the one connector cleared.
        if (target.ID_T_TObj == kTypeSubModule) {
          if (target.Stanje_Out_ps.empty()) {
            BazaPodataka_Signal_Delete_OslobadjanjePorta(s, line, 1);
          } else if (target.Stanje_Out_ps == "1") {
            BazaPodataka_Signal_Delete_OslobadjanjePorta(s, line, 2);
          }
        } else {
          freeConnector(object, position, s, c);
        }
      }
    }

    T_Line_Delete(line);
    // A state label never outlives its line, also when the line was not on the shown screen.
    for (std::int32_t label = 1; label <= T_LineSS_cur; ++label)
      if (T_LineSS.isLive(label) && std::as_const(T_LineSS)[label].ID_T_Line == line)
        T_LineSS_Delete(label);
    // When called as a step of a signal deletion the work ends here, and no remaining line is
    // reassigned.
    if (!userRequest) return;

    // The connection lines left over become ordinary lines of the connected signal: with BUS 7 and
    // signal 12, a line holding (7, 12) in ID_T_Sig and ConnBUS becomes (12, 0). The deleted line
    // is no longer live, so it is not picked up.
    if (relink && signalInRange(c)) {
      for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
        if (!T_Line.isLive(l) || lin(l).ID_T_Sig != s || lin(l).ConnBUS != c) continue;
        T_Signal[c].TipSignala = 0;
        T_Line[l].ID_T_Sig = c;
        T_Line[l].ConnBUS = 0;
      }
      // Implicit clones of the signal that have no link line are removed along with its connection
      // to the BUS.
      for (std::int32_t x = 1; x <= T_Signal_cur; ++x) {
        if (!T_Signal.isLive(x)) continue;
        const SignalRecord& clone = sig(x);
        if (clone.locCloneSig == c && !clone.ImplicitClone.empty() && clone.LinkLineIDX == -1)
          T_Signal_Delete(x);
      }
    }

    if (!released.empty()) {
      // Sorting and removing duplicates makes each released signal come up once, in rising order.
      std::sort(released.begin(), released.end());
      released.erase(std::unique(released.begin(), released.end()), released.end());
      for (std::int32_t d : released) {
        if (!T_Signal.isLive(d) || sig(d).Aux6 != 1) continue;
        T_Signal[d].TipSignala = 0;
        // Unlike the relink loop above, this one matches on ConnBUS alone and does not compare
        // ID_T_Sig with the deleted line's signal.
        for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
          if (!T_Line.isLive(l) || lin(l).ConnBUS != d) continue;
          T_Line[l].ID_T_Sig = d;
          T_Line[l].ConnBUS = 0;
        }
      }
    }
  });
}

void Taster_mnu_PM_Signal_DeleteLineOfSignal_Link(std::int32_t line) {
  guarded("Taster_mnu_PM_Signal_DeleteLineOfSignal_Link", [&] {
    // Both results are reset first, so -1 reliably means "not found" and nothing survives from an
    // earlier line.
    globLineLinkModule = -1;
    globLineLinkSignal = -1;
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (T_Signal.isLive(s) && sig(s).LinkLineIDX == line) {
        globLineLinkSignal = s;
        break;
      }
    }
    if (globLineLinkSignal == -1) return;
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (!T_Line.isLive(l) || lin(l).ID_T_Sig != globLineLinkSignal) continue;
      const std::int32_t screen = lin(l).ID_T_Scr;
      if (decltype(T_Screen)::inRange(screen))
        globLineLinkModule = std::as_const(T_Screen)[screen].ID_T_Module;
      // Only the first live line of the linked signal is consulted. If its screen number is out of
      // range, the module stays -1 although the signal was found.
      break;
    }
  });
}

void Taster_mnu_PM_Signal_DeleteLineOfSignal(std::int32_t line, std::int16_t ask) {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Signal_DeleteLineOfSignal", step, [&] {
    // Runs even when no question is asked; the question text below depends on it.
    Taster_mnu_PM_Signal_DeleteLineOfSignal_Link(line);
    // The question appears only if the caller asks for it and the confirmation menu item is
    // checked.
    if (ask == -1 && mnu_Project_DelSigConfirm.checked()) {
      step = "[2]";
      const LineDeleteQuestion q = lineDeleteQuestion(line);
      const int answer = platform::services().messageBox(
          GPoruka(q.english, q.serbian),
          platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2, kDeleteLineTitle);
      // Anything but an explicit Yes counts as a refusal, and No is the default button. This path
      // leaves before the edit state on the canvas is cleared.
      if (answer != platform::kAnsYes) {
        if (!q.link.english.empty())
          GMsgBoxText(q.link.english, q.link.serbian, kMsgInformation, "Misc", -1, kDeclinedCode);
        globDelLineDeclined = -1;
        return;
      }
    }
    step = "[3]";
    BazaPodataka_SignalLine_Delete_Provere(line, 0);
    if (globLineDelOK == -1) {
      step = "[4]";
      BazaPodataka_SignalLine_Delete(line, kModeDeleteSignalLine);
      // Follows the deletion because the deletion keeps segment row numbers in its owner table
      // while it runs.
      Defragmentation_Tp_LineScr();
      Taster_TransferSigNotSign_ALL();
      globProjectChanged = -1;
    }
    step = "[5]";
    // Reached after a deletion and also after a refused source line.
    windowServices().canvas.signalEditClear();
  });
}

}  // namespace kel
