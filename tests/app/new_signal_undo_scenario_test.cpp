// Taking back a new line and a signal's width and name on all its shown lines: the width
// mismatch drawn by double-clicks, the take-back's guards, Edit, Undo through the menu, the
// refresh of thickness and names (a BUS with a tap line built from records), and the two width
// procedures of a line joining an existing signal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "signals/move_signal_press.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "signals/width_propagation.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

// Base for the tests here. They compare record tables with the canvas, so the helpers turn a
// picture into its object and a connector into its link. The gUndone flag tells the outcome: 0
// while the new line stands, -1 once it was taken back.
class NewLineTakeBack : public NewSignalScenario {
 protected:
  static std::int32_t objectOf(std::int16_t picture) {
    return Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  }
  // An object's link rows lie side by side from ID_Ti_ObjSig_UL_od and connectors count from 1, so
  // connector 3, the gate's output, is row UL_od + 2. A result of 0 means the connector holds no
  // signal.
  static std::int32_t linkOf(std::int32_t object, std::int32_t connector) {
    return Ti_ObjSig[T_Object[object].ID_Ti_ObjSig_UL_od + connector - 1].ID_T_Signal;
  }
  // The example signal from A's output to B's first input, drawn by double-clicks.
  void drawExampleSignal() {
    placeExampleGates();
    doubleClick(gateA, 880, 300);
    doubleClick(gateB, 20, 150);
    // Both flags must be 0 here, or a later check of gUndone could pass on a state left by the
    // drawing itself. A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(gCreateRefused, 0);
    ASSERT_EQ(gUndone, 0);
  }
  // Notes the refreshes' recolouring and repainting from now on.
  void TearDown() override {
    // The replaced hooks capture this fixture, so the originals go back before it is destroyed.
    // Without the flag, a test that never watched would overwrite working hooks with the empty
    // saved ones.
    if (watched) {
      windowServices().canvas.recolourLines = savedRecolour;
      windowServices().canvas.repaint = savedRepaint;
    }
    NewSignalScenario::TearDown();
  }
  // Wraps both hooks so that their order is recorded while the real work still runs. Call it once
  // per test: a second call would save the wrappers as the originals, and TearDown would put those
  // back.
  void watchRefreshes() {
    CanvasSlice& canvas = windowServices().canvas;
    // Copies the hook twice: the member serves the restore in TearDown, the local is captured by
    // the wrapper, which would call itself without end if it went through the canvas slice.
    auto recolour = savedRecolour = canvas.recolourLines;
    auto repaint = savedRepaint = canvas.repaint;
    watched = true;
    canvas.recolourLines = [this, recolour] {
      refreshSteps.push_back("recolour");
      recolour();
    };
    canvas.repaint = [this, repaint] {
      refreshSteps.push_back("repaint");
      repaint();
    };
  }
  std::vector<std::string> refreshSteps;
  bool watched = false;
  decltype(CanvasSlice::recolourLines) savedRecolour;
  decltype(CanvasSlice::repaint) savedRepaint;
};

TEST_F(NewLineTakeBack, AWidthMismatchLeavesNothingOfTheNewLine) {
  mnu_View_MsgAlert.setChecked(true);
  const std::int16_t gate = place("K-AND2", 990, 990);
  const std::int16_t reg = place("S-REG", 4000, 3000);
  // Widens the register to 4 bits against the gate's 1-bit output, which is the mismatch the
  // second double-click runs into.
  T_Object[objectOf(reg)].ExpandConn = 4;
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(gate, 880, 300);
  // Watching starts between the two double-clicks, so the list compared below holds the steps of
  // the second one alone.
  watchRefreshes();
  doubleClick(reg, 450, 10);

  const platform::Rgb red = platform::rgb(255, 0, 0);
  EXPECT_EQ(ge().txtMessages[1].text(), "The signals/connectors have different number of bits.");
  EXPECT_EQ(ge().txtMessages[2].text(), "      Operation is canceled. (Message=505:0.1)");
  EXPECT_EQ(ge().txtMessages[1].foreColor(), red);
  EXPECT_EQ(ge().txtMessages[2].foreColor(), red);
  const std::string entry =
      "The signals/connectors have different number of bits.\r\n"
      "      Operation is canceled. (Message=505:0.1)";
  // With start position 0, rfind can match at index 0 only, so this asks whether the log begins
  // with the entry, not merely contains it.
  EXPECT_EQ(globLogMisc.rfind(entry, 0), 0u) << globLogMisc;
  EXPECT_TRUE(ge().frmMsgBox.visible());
  EXPECT_EQ(ge().lblMsgBox[0].caption(), entry);

  const std::int32_t made = T_Signal.cur;
  EXPECT_FALSE(T_Signal.isLive(made));
  EXPECT_EQ(linkOf(objectOf(gate), 3), 0);
  EXPECT_EQ(linkOf(objectOf(reg), 1), 0);
  EXPECT_EQ(T_Line.live(), 0);
  EXPECT_EQ(Tp_LineScr.live(), 0);
  for (std::int32_t i = 1; i <= ge().LineConn.ubound(); ++i)
    EXPECT_FALSE(ge().LineConn.loaded(i)) << i;
  // After a take-back both last-inserted indexes read -1, so no row number is left that a further
  // call could mistake for the new line or its signal.
  EXPECT_EQ(T_Signal_LastIDX, -1);
  EXPECT_EQ(T_Line_LastIDX, -1);
  EXPECT_EQ(gUndone, -1);
  EXPECT_EQ(globUndoKind, 0);
  EXPECT_EQ(refreshSteps, (std::vector<std::string>{"recolour", "repaint", "recolour"}));

  backend->advance(500);
  // Opening the Edit menu is what brings the Undo item up to date, so the click comes before its
  // caption and state are read.
  frmMDI->mnu_Edit.raiseMenuClick();
  EXPECT_EQ(frmMDI->mnu_Edit_Undo.caption(), "Undo");
  EXPECT_FALSE(frmMDI->mnu_Edit_Undo.enabled());
}

// Lays a trap for a repeated call: a live signal is linked at exactly the row the take-back would
// clear. If the call did not stop on the earlier take-back, the link would be lost or a refresh
// recorded.
TEST_F(NewLineTakeBack, ASecondCallChangesNothing) {
  const std::int16_t gate = place("K-AND2", 990, 990);
  const std::int16_t reg = place("S-REG", 4000, 3000);
  T_Object[objectOf(reg)].ExpandConn = 4;
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(gate, 880, 300);
  doubleClick(reg, 450, 10);
  ASSERT_EQ(gUndone, -1);
  // Whatever the next drawing may leave: the second call must not touch it.
  const std::int32_t s = signal("KEEP", 1);
  // Inserting KEEP moves the last-inserted index to it; -1 restores the value the first take-back
  // left.
  T_Signal_LastIDX = -1;
  Ti_ObjSig[T_Object[objectOf(gate)].ID_Ti_ObjSig_UL_od + 2].ID_T_Signal = s;
  globNewSignalLinkRow1 = T_Object[objectOf(gate)].ID_Ti_ObjSig_UL_od + 2;
  watchRefreshes();
  NewSignal_UnDo_LastLineSignal();
  EXPECT_TRUE(T_Signal.isLive(s));
  EXPECT_EQ(linkOf(objectOf(gate), 3), s);
  EXPECT_TRUE(refreshSteps.empty());
}

// Each case sets one of the two move flags to -1 and leaves the other 0, so each flag has to block
// the take-back by itself.
struct MoveStateCase {
  const char* name;
  std::int16_t grabbed, stretching;
};

class TakeBackDuringMove : public NewLineTakeBack,
                           public ::testing::WithParamInterface<MoveStateCase> {};

TEST_P(TakeBackDuringMove, DoesNothing) {
  drawExampleSignal();
  globMoveSigDrag = GetParam().grabbed;
  globMoveSigStretch = GetParam().stretching;
  NewSignal_UnDo_LastLineSignal();
  EXPECT_EQ(gUndone, 0);
  EXPECT_EQ(T_Signal.live(), 1);
  EXPECT_EQ(T_Line.live(), 1);
  // A positive index shows there was still a signal to take back, so the call was stopped by the
  // move state and not by a lack of work.
  EXPECT_GT(T_Signal_LastIDX, 0);
}

INSTANTIATE_TEST_SUITE_P(States, TakeBackDuringMove,
                         ::testing::Values(MoveStateCase{"Drag", -1, 0},
                                           MoveStateCase{"Stretch", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewLineTakeBack, AnEndOnASubModuleKeepsItsLinks) {
  drawExampleSignal();
  ASSERT_TRUE(T_Module_Insert("SUB", 1, 1, 0, 0, "", 0, 0, ""));
  ASSERT_TRUE(T_Object_Insert("S1", 1, kTypeSubModule, 0, 0, "", "", "", T_Module.LastIDX, 0, 0, "",
                              "", 0));
  // The module went in first because the object refers to it through T_Module.LastIDX; this index
  // is likewise read straight after the insert, before another one can change it.
  const std::int32_t sub = T_Object.LastIDX;
  // Its one link row: a spare row (A's second input) holding a port signal of its own.
  T_Object[sub].ID_Ti_ObjSig_UL_od = T_Object[objectOf(gateA)].ID_Ti_ObjSig_UL_od + 1;
  // 77 is no signal made in this test, merely a value that must survive. Treated as an ordinary
  // end, connector 1 of the sub-module would lead to row UL_od + 1 - 1, this very row, and be
  // cleared to 0.
  Ti_ObjSig[T_Object[sub].ID_Ti_ObjSig_UL_od].ID_T_Signal = 77;
  // The line's end lies on the sub-module, which the creation did not link.
  LineRecord& line = T_Line[T_Line_LastIDX];
  line.OLV_do = sub;
  line.OLVpoz_do = 1;
  // B's first input loses its link and the second link row becomes -1, matching a creation that
  // linked the output end alone.
  Ti_ObjSig[T_Object[objectOf(gateB)].ID_Ti_ObjSig_UL_od].ID_T_Signal = 0;
  globNewSignalLinkRow2 = -1;
  NewSignal_UnDo_LastLineSignal();
  EXPECT_EQ(Ti_ObjSig[T_Object[sub].ID_Ti_ObjSig_UL_od].ID_T_Signal, 77);
  EXPECT_EQ(linkOf(objectOf(gateA), 3), 0);
  EXPECT_EQ(T_Line.live(), 0);
}

TEST_F(NewLineTakeBack, ALineOnAnExistingSignalRemovesOnlyItself) {
  drawExampleSignal();
  const std::int32_t kept = T_Signal_LastIDX;
  const std::int32_t keptLine = T_Line_LastIDX;
  backend->advance(500);
  const std::int16_t c = place("K-AND2", 990, 4000);
  const std::int16_t d = place("K-AND2", 3990, 5000);
  doubleClick(c, 880, 300);
  doubleClick(d, 20, 150);
  ASSERT_EQ(gCreateRefused, 0);
  // As the connection rules leave a line joined to the kept signal: its own signal deleted,
  // the line and its connector links moved over.
  const std::int32_t own = T_Signal_LastIDX;
  T_Line[T_Line_LastIDX].ID_T_Sig = kept;
  Ti_ObjSig[T_Object[objectOf(c)].ID_Ti_ObjSig_UL_od + 2].ID_T_Signal = kept;
  Ti_ObjSig[T_Object[objectOf(d)].ID_Ti_ObjSig_UL_od].ID_T_Signal = kept;
  // The line and both connector links name the kept signal by now, so none of them still depends
  // on the row deleted here.
  T_Signal_Delete(own);
  NewSignal_UnDo_LastLineSignal();
  EXPECT_TRUE(T_Signal.isLive(kept));
  EXPECT_TRUE(T_Line.isLive(keptLine));
  // Two lines stood before the call; the one left is the kept line, checked by its own index
  // above. Its signal and both its links must survive although the removed line carried the same
  // signal.
  EXPECT_EQ(T_Line.live(), 1);
  EXPECT_EQ(T_Signal.live(), 1);
  EXPECT_EQ(linkOf(objectOf(gateA), 3), kept);
  EXPECT_EQ(linkOf(objectOf(gateB), 1), kept);
  EXPECT_EQ(linkOf(objectOf(c), 3), 0);
  EXPECT_EQ(linkOf(objectOf(d), 1), 0);
  EXPECT_FALSE(rowsOf(keptLine).empty());
}

TEST_F(NewLineTakeBack, EditUndoDeletesTheSignalWithoutAQuestion) {
  // With the confirmation option on, an ordinary deletion would ask first, so the empty box list
  // below shows that Undo goes past the question.
  mnu_Project_DelSigConfirm.setChecked(true);
  drawExampleSignal();
  backend->advance(500);
  frmMDI->mnu_Edit.raiseMenuClick();
  ASSERT_EQ(frmMDI->mnu_Edit_Undo.caption(), "Undo Signal");
  ASSERT_TRUE(frmMDI->mnu_Edit_Undo.enabled());
  // Boxes shown during the drawing are dropped, so that one found afterwards can only come from
  // Undo.
  backend->clearBoxes();
  frmMDI->mnu_Edit_Undo.raiseMenuClick();
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(T_Signal.live(), 0);
  EXPECT_EQ(T_Line.live(), 0);
  frmMDI->mnu_Edit.raiseMenuClick();
  EXPECT_EQ(frmMDI->mnu_Edit_Undo.caption(), "Undo");
  EXPECT_FALSE(frmMDI->mnu_Edit_Undo.enabled());
}

// ---- Thickness and names on the shown screen ----

// A 16-bit BUS with its own line and a tap line carrying its 4-bit member K, and K's own line.
class SignalRefresh : public NewLineTakeBack {
 protected:
  void SetUp() override {
    NewLineTakeBack::SetUp();
    member = signal("K", 4);
    bus = signal("BUS", 16);
    memberLine = line(member, "1000,1500,3000,,", ",,1,");
    busLine = line(bus, "1000,3000,3000,,", ",,1,");
    // The tap line belongs to BUS but carries K, given as the last argument. Its name and
    // thickness must therefore follow K, whichever of the two signals is refreshed.
    tapLine = line(bus, "2000,3000,0,,,1500,,", ",,1,,,1,", member);
    draw();
    // The helpers below take the first segment of a line without checking, so a line that was not
    // drawn has to stop the test here.
    for (std::int32_t l : {memberLine, busLine, tapLine}) ASSERT_FALSE(rowsOf(l).empty()) << l;
    // Names and widths changed after the drawing, as a properties dialog leaves them.
    T_Signal[member].SNaziv = "K2";
    // Only the records change (K from 4 to 2 bits, BUS from 16 to 32); the controls keep showing
    // the old values until a refresh runs, which is how the tests tell a refreshed line from an
    // untouched one.
    T_Signal[member].Bitova = 2;
    T_Signal[bus].SNaziv = "BUS2";
    T_Signal[bus].Bitova = 32;
  }
  std::int16_t control(std::int32_t l) const { return Tp_LineScr[rowsOf(l).front()].IdxLineConn; }
  double thickness(std::int32_t l) { return ge().LineConn[control(l)].borderWidth(); }
  std::string name(std::int32_t l) { return ge().lblSigName[control(l)].caption(); }
  std::int32_t member = 0, bus = 0, memberLine = 0, busLine = 0, tapLine = 0;
};

struct RefreshCase {
  const char* name;
  bool refreshBus;
  // Selects the call: 0 runs the names-only procedure, other values go to the combined one as its
  // second argument, where 1 leaves names alone and -1 refreshes both.
  std::int16_t names;
};

class TapLineRefresh : public SignalRefresh, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(TapLineRefresh, ShowsTheMemberItCarries) {
  const RefreshCase& c = GetParam();
  const std::string tapNameBefore = name(tapLine);
  if (c.names == 0)
    NewSignal_AzurNazivSignala(c.refreshBus ? bus : member);
  else
    NewSignal_AzurDebljinaLinijeINazivSignala(c.refreshBus ? bus : member, c.names);
  const bool thick = c.names != 0;
  if (thick) {
    // K's 2 bits give 3 even when BUS is the signal refreshed, while the 32-bit BUS line itself
    // gets 5 below.
    EXPECT_EQ(thickness(tapLine), 3);
  }
  EXPECT_EQ(name(tapLine), c.names == 1 ? tapNameBefore : "K2");
  const std::int32_t own = c.refreshBus ? busLine : memberLine;
  if (thick) {
    EXPECT_EQ(thickness(own), c.refreshBus ? 5 : 3);
  }
  if (c.names != 1) {
    EXPECT_EQ(name(own), c.refreshBus ? "BUS2" : "K2");
  }
}

INSTANTIATE_TEST_SUITE_P(Refreshes, TapLineRefresh,
                         ::testing::Values(RefreshCase{"MemberBoth", false, -1},
                                           RefreshCase{"BusBoth", true, -1},
                                           RefreshCase{"MemberThicknessOnly", false, 1},
                                           RefreshCase{"BusNamesOnly", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignalRefresh, AOneBitSignalLosesAllItsStateLabels) {
  T_Signal[member].Bitova = 1;
  ASSERT_TRUE(T_LineSS_Insert(memberLine, 5, 0, 1500, 1300, 1));
  ASSERT_TRUE(T_LineSS_Insert(memberLine, 6, 1, 2500, 1300, 1));
  ASSERT_TRUE(T_LineSS_Insert(busLine, 7, 0, 1500, 2800, 1));
  NewSignal_AzurDebljinaLinijeINazivSignala(member, 0);
  // Three labels went in, two on K's line and one on the BUS line; the one left is that of BUS,
  // which was not refreshed.
  EXPECT_EQ(T_LineSS.live(), 1);
  EXPECT_EQ(thickness(memberLine), 2);
}

TEST_F(SignalRefresh, AnIndexOfZeroOrLessAndRowsOffTheScreenAreLeftAlone) {
  const std::string before = name(memberLine);
  const double thick = thickness(memberLine);
  for (std::int32_t index : {0, -1}) {
    NewSignal_AzurDebljinaLinijeINazivSignala(index, -1);
    NewSignal_AzurNazivSignala(index);
  }
  EXPECT_EQ(name(memberLine), before);
  // A freed row is no segment of the shown screen.
  const std::int32_t row = rowsOf(busLine).front();
  // Control and caption are read while the row is live, before VEntry = 0 frees it. BUS is already
  // BUS2 in its record, so a refresh that still touched the freed row would show in the caption.
  const std::int16_t busControl = Tp_LineScr[row].IdxLineConn;
  const std::string busBefore = ge().lblSigName[busControl].caption();
  Tp_LineScr[row].VEntry = 0;
  NewSignal_AzurDebljinaLinijeINazivSignala(bus, -1);
  EXPECT_EQ(ge().lblSigName[busControl].caption(), busBefore);
  EXPECT_EQ(thickness(memberLine), thick);
}

// Goes through the canvas service instead of the procedure, and expects the same reach: K's own
// line and the BUS tap line that carries K.
TEST_F(SignalRefresh, ASubModuleReplacementRenamesThroughTheCanvas) {
  windowServices().canvas.refreshSignalNameLabels(member);
  EXPECT_EQ(name(memberLine), "K2");
  EXPECT_EQ(name(tapLine), "K2");
}

// ---- A new line joining an existing signal at an object connector ----

// The example signal stands for the new line (its signal the one inserted last, its end at B's
// first input); `joined` is the existing signal the rules join it to.
class WidthProcedures : public NewLineTakeBack {
 protected:
  void SetUp() override {
    NewLineTakeBack::SetUp();
    drawExampleSignal();
    newSignal = T_Signal_LastIDX;
    // The two names differ from each other and from those of the joined signals, so the adoption
    // test can tell where a name came from and whether the two were swapped.
    T_Signal[newSignal].Naziv = "NEWN";
    T_Signal[newSignal].SNaziv = "NEWS";
  }
  // Counts occurrences of a message code, moving on one character after each hit. The refusal
  // tests use it to show that a message was logged once, not twice.
  static int logCount(const std::string& code) {
    int count = 0;
    for (std::size_t at = globLogMisc.find(code); at != std::string::npos;
         at = globLogMisc.find(code, at + 1))
      ++count;
    return count;
  }
  // An existing signal; the new line's signal stays the one inserted last.
  std::int32_t existing(const char* name, std::int16_t bits) {
    const std::int32_t s = signal(name, bits);
    // The width procedures run on the signal inserted last, so the index goes back to the drawn
    // one; otherwise the joined signal would pass for the new line's own.
    T_Signal_LastIDX = newSignal;
    return s;
  }
  std::int32_t newSignal = 0;
};

// Nothing is connected to U, so its 8 bits are free to change: it takes the 1 bit of A's output,
// records that output as its source and replaces the new signal in the link row.
TEST_F(WidthProcedures, AnUndefinedSignalTakesTheOutputsWidthAndTheNewNames) {
  const std::int32_t joined = existing("U", 8);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_PodesavanjeSirine("5.1", objectOf(gateA), 3, joined);
  const SignalRecord& s = T_Signal[joined];
  EXPECT_EQ(s.Bitova, 1);
  EXPECT_EQ(s.Naziv, "NEWN");
  EXPECT_EQ(s.SNaziv, "NEWS");
  EXPECT_EQ(s.ID_T_Obj_od, objectOf(gateA));
  EXPECT_EQ(s.ID_T_Conn_od, 3);
  EXPECT_EQ(s.TipSignala, 0);
  EXPECT_EQ(linkOf(objectOf(gateA), 3), joined);
  EXPECT_EQ(gUndone, 0);
}

// -999 in place of a connector number marks a spot without ports. The procedure then has no width
// to adopt, so the joined signal keeps its 8 bits and A's output its link to the new signal.
TEST_F(WidthProcedures, ASpotWithoutPortsChangesNothing) {
  const std::int32_t joined = existing("U", 8);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_PodesavanjeSirine("8.1", objectOf(gateA), -999,
                                                               joined);
  EXPECT_EQ(T_Signal[joined].Bitova, 8);
  EXPECT_EQ(T_Signal[joined].SNaziv, "U");
  EXPECT_EQ(linkOf(objectOf(gateA), 3), newSignal);
}

struct RefusalCase {
  const char* name;
  bool adoption;  // the width adoption, else the width check
  const char* step;
  const char* code;
};

class WidthRefusal : public WidthProcedures, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WidthRefusal, TakesTheNewLineBack) {
  const RefusalCase& c = GetParam();
  const std::int32_t joined = existing("J", 8);
  const std::int16_t other = place("K-AND2", 990, 4000);
  // This connected input fixes J at 8 bits. Unlike the unconnected U above, J cannot take over the
  // 1 bit of the gate, so the join is refused in both procedures.
  Ti_ObjSig[T_Object[objectOf(other)].ID_Ti_ObjSig_UL_od].ID_T_Signal = joined;  // connected
  if (c.adoption)
    NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_PodesavanjeSirine(c.step, objectOf(gateA), 3,
                                                                 joined);
  else
    NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine(c.step, objectOf(gateB), 1, joined);
  const std::string entry =
      "Connecting signals/connectors with different number of bits is NOT allowed.\r\n"
      "      Operation is canceled. (" +
      std::string(c.code) + ")";
  EXPECT_NE(globLogMisc.find(entry), std::string::npos) << globLogMisc;
  EXPECT_EQ(logCount(c.code), 1);
  EXPECT_EQ(gUndone, -1);
  EXPECT_FALSE(T_Signal.isLive(newSignal));
  EXPECT_EQ(T_Line.live(), 0);
  // The refusal removes the new line's side alone: J keeps its width and its link at the other
  // gate.
  EXPECT_EQ(T_Signal[joined].Bitova, 8);
  EXPECT_EQ(linkOf(objectOf(gateA), 3), 0);
  EXPECT_EQ(linkOf(objectOf(gateB), 1), 0);  // also the link the check made
  EXPECT_EQ(linkOf(objectOf(other), 1), joined);
}

INSTANTIATE_TEST_SUITE_P(Refusals, WidthRefusal,
                         ::testing::Values(RefusalCase{"Adoption", true, "5.1", "Message=530:5.1"},
                                           RefusalCase{"Check", false, "4.9", "Message=535:4.9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidthProcedures, AnExpandedObjectPassesOnItsExpandedWidth) {
  const std::int32_t joined = existing("J", 8);
  // Expansion to 8 makes B's input as wide as J, so the check passes and moves the link from the
  // new signal to J.
  T_Object[objectOf(gateB)].ExpandConn = 8;
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine("7.9", objectOf(gateB), 1, joined);
  EXPECT_EQ(gUndone, 0);
  EXPECT_EQ(linkOf(objectOf(gateB), 1), joined);
  EXPECT_EQ(logCount("Message=535"), 0);
}

TEST_F(WidthProcedures, ASubModuleEndPassesWithoutALink) {
  ASSERT_TRUE(T_Module_Insert("SUB", 1, 1, 0, 0, "", 0, 0, ""));
  ASSERT_TRUE(T_Object_Insert("S1", 1, kTypeSubModule, 0, 0, "", "", "", T_Module.LastIDX, 0, 0, "",
                              "", 0));
  const std::int32_t sub = T_Object.LastIDX;
  const std::int32_t joined = existing("J", 8);
  // Two checks work together: the row count would show a link row added for the sub-module, the
  // scan below an existing row overwritten with the joined signal.
  const std::int32_t linksBefore = Ti_ObjSig.live();
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine("4.9", sub, 1, joined);
  EXPECT_EQ(gUndone, 0);
  EXPECT_EQ(Ti_ObjSig.live(), linksBefore);
  for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row)
    EXPECT_NE(Ti_ObjSig[row].ID_T_Signal, joined) << row;
}

}  // namespace
}  // namespace kel::testing
