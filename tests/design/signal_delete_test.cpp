// Tests of the signal deletion rules: the checks with their refusals, questions and silent mode,
// the deletion of plain signals and BUSes (with the deletion of a BUS without a line, which once
// read a line record -1 and ended the program), implicit clones surviving their master, freed
// ports and non-port connections, and the removal of lines from the shown screen.
#include "design/signal_delete.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "deletion_fixture.h"

namespace kel {
namespace {

using testing::DeletionTest;

// Whether the editor log holds the message text (the log indents every later line of a message by
// six blanks; the check takes them out).
bool logHas(const std::string& text) {
  // The work is done on a copy, so the editor log itself stays as it is for later checks.
  std::string log = globLogEdit;
  // The search resumes at + 2, just past the line break, so each break loses six blanks once and
  // no more. A message line that starts with a blank of its own, such as " Connected_Signal",
  // stands in the log behind seven blanks and keeps one, which is why the expected texts below
  // still have that blank.
  for (std::size_t at = log.find("\r\n      "); at != std::string::npos;
       at = log.find("\r\n      ", at + 2))
    log.erase(at + 2, 6);
  // The text may stand anywhere in the log, so a message left by an earlier call would satisfy the
  // check too. A test that repeats a refusal has to reset the message service in between.
  return log.find(text) != std::string::npos;
}

// ---------------------------------------------------------------------------------------------
// Checks.

class SignalDeleteChecksTest : public DeletionTest {};

// One signal runs through all the rows with a changing PortTip, and each row is checked twice:
// with second argument 0, which writes the refusal to the log, and with -1, which gives the same
// verdict silently.
TEST_F(SignalDeleteChecksTest, PortsAreRefusedFirstByTheirKind) {
  struct Case {
    std::uint8_t portTip;
    // The number after "340:" in the message, which tells the refusing rules apart.
    const char* step;
    const char* phrase;
  };
  // Tips 11 and 6 share step 1.5, and 12 and 7 share 1.7. Tip 3 gets the general 'Port' wording of
  // step 1.9.
  const Case cases[] = {
      {1, "1.1", "'Main Module IN Port'"},         {2, "1.3", "'Main Module OUT Port'"},
      {11, "1.5", "'Module/SubModule IN Port'"},   {6, "1.5", "'Module/SubModule IN Port'"},
      {12, "1.7", "'Module/SubModule OUT Port'"},  {7, "1.7", "'Module/SubModule OUT Port'"},
      {3, "1.9", "is a 'Port'. It is NOT allowed"}};
  const std::int32_t s = addSignal("P");
  const std::int32_t clone = addSignal("C");
  T_Signal[clone].locCloneSig = s;  // also a clone master: the port rule speaks first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    T_Signal[s].PortTip = c.portTip;
    // Empties the log, so that a phrase of the previous row cannot satisfy this one. Rows with the
    // same step and phrase would otherwise prove nothing.
    resetMessageService();
    BazaPodataka_Signal_Delete_Provere(s, 0, 0, 0);
    // The verdict follows the -1/0 convention for true and false: 0 refuses, -1 allows. The block
    // index stays -1 because the signal is refused for what it is, with no other signal to name.
    EXPECT_EQ(globSigDelOK, 0);
    EXPECT_EQ(globSigDelBlockIDX, -1);
    EXPECT_TRUE(logHas(c.phrase));
    EXPECT_TRUE(logHas(std::string("Operation is canceled. (Message=340:") + c.step + ")"));

    resetMessageService();
    BazaPodataka_Signal_Delete_Provere(s, -1, 0, 0);
    EXPECT_EQ(globSigDelOK, 0);
    EXPECT_EQ(globSigDelBlockIDX, -1);
    EXPECT_TRUE(globLogEdit.empty());
  }
}

// The block index stays -1 here although a master exists: the master appears in the message text
// only.
TEST_F(SignalDeleteChecksTest, ImplicitCloneIsRefusedNamingItsMastersModule) {
  T_Module[1].SymbolTitle = "Top";
  // The message prints table indexes, so the order of creation matters: the master must be the
  // first signal to appear as idx=1.
  const std::int32_t master = addSignal("Master");
  addLine(master, freeEnd(), freeEnd());
  const std::int32_t clone = addImplicitClone("Cl", master);
  BazaPodataka_Signal_Delete_Provere(clone, 0, 0, 0);
  EXPECT_EQ(globSigDelOK, 0);
  EXPECT_EQ(globSigDelBlockIDX, -1);
  EXPECT_TRUE(logHas(
      "The selected signal is a 'Implicit Clone'. If you want to delete the signal, disconnect "
      "the signal from 'Master' signal.\r\n(Master Signal:  Module: Main/Top, ModuleIDX=1, "
      "Signal: 'Master', idx=1).\r\nIt is NOT allowed to delete the signal. Operation is "
      "canceled. (Message=340:3.1)"));
}

// Both sorts of clone are tried on the same master: the implicit one alone leaves the deletion
// allowed, and the explicit ones added afterwards turn the same call into a refusal.
TEST_F(SignalDeleteChecksTest, ExplicitClonesBlockTheirMasterImplicitClonesDoNot) {
  const std::int32_t master = addSignal("M");
  addImplicitClone("Impl", master);
  BazaPodataka_Signal_Delete_Provere(master, 0, 0, 0);
  EXPECT_EQ(globSigDelOK, -1);

  const std::int32_t first = addSignal("E1");
  const std::int32_t second = addSignal("E2");
  // An explicit clone is made by setting locCloneSig alone, without the helper used for the
  // implicit clone.
  T_Signal[first].locCloneSig = master;
  T_Signal[second].locCloneSig = master;
  BazaPodataka_Signal_Delete_Provere(master, 0, 0, 0);
  EXPECT_EQ(globSigDelOK, 0);
  // With two blocking clones the lower index is reported. M is 1, Impl 2, E1 3 and E2 4, so the
  // message names E1 with idx=3.
  EXPECT_EQ(globSigDelBlockIDX, first);
  EXPECT_TRUE(logHas("for at least ONE 'Explicit Clone' signal.\r\n(Clone_Signal='E1', idx=3)."));
  EXPECT_TRUE(logHas("(Message=340:5.1)"));
}

// The list is text, so its entries must be compared as whole numbers. With "3,12", a plain
// substring search would also find 1 and 2 inside "12" and block two signals that are not listed.
TEST_F(SignalDeleteChecksTest, PartCloneListBlocksExactlyItsMembers) {
  // The twelve signals take indexes 1 to 12, so the numbers in the list name real signals and the
  // part clone becomes 13.
  for (int i = 1; i <= 12; ++i) addSignal("S" + std::to_string(i));
  const std::int32_t partClone = addSignal("PC");
  T_Signal[partClone].PartCloneIDs_T_Sig = "3,12";
  for (std::int32_t s : {1, 2, 3, 4, 12}) {
    SCOPED_TRACE(s);
    BazaPodataka_Signal_Delete_Provere(s, -1, 0, 0);
    // Only 3 and 12 are entries of the list. Signal 4 is the control that shares no digit with it.
    const bool listed = s == 3 || s == 12;
    EXPECT_EQ(globSigDelOK, listed ? 0 : -1);
    EXPECT_EQ(globSigDelBlockIDX, listed ? partClone : -1);
  }
  // The loop ran silently, so the check is repeated once with messages on to read the wording.
  BazaPodataka_Signal_Delete_Provere(12, 0, 0, 0);
  EXPECT_TRUE(logHas("'Explicit PartClone' signal.\r\n(Clone_Signal='PC', idx=13)."));
  EXPECT_TRUE(logHas("(Message=340:5.3)"));
}

// A BUS with one own line and two connected signals on connection lines.
class BusChecksTest : public DeletionTest {
 protected:
  // The expected messages contain indexes, so this order must stay: B is 1, C1 is 2, C2 is 3, and
  // a signal that a test adds becomes 4. The second argument of addSignal is -1 for a BUS and the
  // BUS's index for a signal connected to it.
  void SetUp() override {
    DeletionTest::SetUp();
    bus = addSignal("B", -1);
    c1 = addSignal("C1", bus);
    c2 = addSignal("C2", bus);
    own = addLine(bus, freeEnd(), freeEnd());
    // A connection line belongs to the BUS as its signal and carries the connected signal as the
    // last argument. The checks use this to tell it from the BUS's own line.
    conn1 = addLine(bus, onLine(own), freeEnd(), c1);
    conn2 = addLine(bus, onLine(own), freeEnd(), c2);
  }
  std::int32_t bus = 0, c1 = 0, c2 = 0, own = 0, conn1 = 0, conn2 = 0;
};

TEST_F(BusChecksTest, DecliningTheConnectedSignalsQuestionRefusesWithAnInformation) {
  // Answers are queued before the call, because the box is answered while the check is still
  // running.
  backend->answerNextBox(platform::kAnsNo);
  // The arguments after the signal are the silent flag, the line the deletion starts from, and
  // whether questions may be asked. The BUS question needs an own line and the last argument -1.
  BazaPodataka_Signal_Delete_Provere(bus, 0, own, -1);
  EXPECT_EQ(globSigDelOK, 0);
  // The first connected signal stands for all of them, in the block index as well as in the texts.
  EXPECT_EQ(globSigDelBlockIDX, c1);
  ASSERT_EQ(backend->boxes().size(), 1u);
  const auto& box = backend->boxes()[0];
  EXPECT_EQ(box.title, "Conditions Checking for Deleting Signal");
  // The style is a sum of flags. The second button is the default, so pressing Enter on this
  // question answers No.
  EXPECT_EQ(box.style, platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2);
  EXPECT_EQ(box.text,
            "The selected signal is a BUS signal with at least ONE connected signal.\r\n"
            "(Connected_signal: C1, SignalIDX=2).\r\n\r\nAre you sure you want to delete BUS "
            "signal and ALL connected signals?");
  // After a No the same fact goes to the log as a refusal, so the cancelled deletion leaves a
  // trace beyond the closed box.
  EXPECT_TRUE(
      logHas("at least ONE connected signal. Operation is canceled.\r\n(Connected_signal: "
             "C1, SignalIDX=2). (Message=340:8.1)"));
}

TEST_F(BusChecksTest, YesIsAskedOnceAndNoQuestionWithoutConfirmationOrInteraction) {
  // Only one answer is queued, for the one question expected in the whole test.
  backend->answerNextBox(platform::kAnsYes);
  BazaPodataka_Signal_Delete_Provere(bus, 0, own, -1);
  EXPECT_EQ(globSigDelOK, -1);
  EXPECT_EQ(backend->boxes().size(), 1u);

  BazaPodataka_Signal_Delete_Provere(bus, 0, own, 0);  // not interactive
  // From here the confirmation menu item is off, so an interactive call passes without asking as
  // well.
  mnu_Project_DelSigConfirm.setChecked(false);
  BazaPodataka_Signal_Delete_Provere(bus, 0, own, -1);
  EXPECT_EQ(globSigDelOK, -1);
  // The count is still 1 after two more calls, which shows that neither of them asked.
  EXPECT_EQ(backend->boxes().size(), 1u);
}

TEST_F(BusChecksTest, ConnectedCloneMasterRefusesThroughAnyLineButNotWithoutOne) {
  const std::int32_t clone = addSignal("K");
  // The clone hangs on C2, not on C1, so the check has to look past the first connected signal to
  // find it.
  T_Signal[clone].locCloneSig = c2;
  // The line given carries C1, yet the clone of C2 refuses the deletion: the rule looks at all
  // signals connected to the BUS, not just at the one on the chosen line.
  BazaPodataka_Signal_Delete_Provere(bus, 0, conn1, -1);  // connection line: no question
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(globSigDelOK, 0);
  EXPECT_EQ(globSigDelBlockIDX, clone);
  EXPECT_TRUE(logHas("'Explicit Clone/PartClone' signal.\r\n(Clone_Signal='K', idx=4)."));
  EXPECT_TRUE(logHas("(Message=340:8.3)"));

  BazaPodataka_Signal_Delete_Provere(bus, 0, 0, 0);  // object deletion: no BUS rule
  EXPECT_EQ(globSigDelOK, -1);
}

TEST_F(BusChecksTest, InternalBusLinkedToAnExternalOneIsRefused) {
  const std::int32_t outer = addSignal("OUTER", -1);
  const std::int32_t outerLine = addLine(outer, freeEnd(), freeEnd());
  // The link is stored on the internal side: its LinkLineIDX holds a line of the external BUS, not
  // that BUS's signal index.
  T_Signal[bus].LinkLineIDX = outerLine;
  BazaPodataka_Signal_Delete_Provere(bus, 0, own, -1);
  EXPECT_EQ(globSigDelOK, 0);
  // The block index is 0 here, not -1 and not the index of OUTER, which is named in the message
  // only.
  EXPECT_EQ(globSigDelBlockIDX, 0);
  EXPECT_TRUE(
      logHas("The selected BUS signal has connected External BUS signal.\r\n(Module: "
             "Main/, ModuleIDX=1,\r\n Connected_Signal: OUTER, idx=4)."));
  EXPECT_TRUE(logHas("(Message=340:7.1)"));
  // This BUS also has connected signals, but step 7.1 refuses before their question would be
  // asked. No answer is queued for that reason.
  EXPECT_TRUE(backend->boxes().empty());
}

TEST_F(BusChecksTest, DecliningToDisconnectInternalBusesRefuses) {
  const std::int32_t inner = addSignal("INNER", -1);
  addLine(inner, freeEnd(), freeEnd());
  // The reverse of the previous test: another BUS links to this one's line, so the BUS being
  // deleted is the external side. That is a question and not a refusal.
  T_Signal[inner].LinkLineIDX = own;
  // The answers are used in the order of the questions, so the Yes has to be queued first to reach
  // the second box.
  backend->answerNextBox(platform::kAnsYes);  // connected signals
  backend->answerNextBox(platform::kAnsNo);   // internal BUS
  BazaPodataka_Signal_Delete_Provere(bus, 0, own, -1);
  EXPECT_EQ(globSigDelOK, 0);
  // The internal BUS that would have been disconnected is reported as the blocking signal.
  EXPECT_EQ(globSigDelBlockIDX, inner);
  ASSERT_EQ(backend->boxes().size(), 2u);
  EXPECT_EQ(backend->boxes()[1].text,
            "The selected signal is a BUS signal with at least ONE connected 'Internal BUS' "
            "signal.\r\n(Module: Main/, ModuleIDX=1,\r\n Internal_BUS: INNER, SignalIDX=4)."
            "\r\n\r\nAre you sure you want to disconnect 'Internal BUS' signal(s) and delete BUS "
            "signal?");
  EXPECT_TRUE(logHas("(Message=340:8.5)"));
}

// ---------------------------------------------------------------------------------------------
// Deletion.

class SignalDeleteTest : public DeletionTest {};

TEST_F(SignalDeleteTest, PlainSignalTakesItsLinesLinksLabelsAndDots) {
  const std::int32_t gate = placeObject(kAnd2);
  const std::int32_t other = placeObject(kAnd2);
  const std::int32_t s = addSignal("S");
  linkOf(gate, 3) = s;
  linkOf(other, 1) = s;
  const std::int32_t source = addLine(s, atObject(gate, 3), atObject(other, 1));
  const std::int32_t branch = addLine(s, onLine(source), freeEnd());
  const std::int32_t elsewhere = addLine(s, freeEnd(), freeEnd(), 0, 2);  // not on the screen
  const std::int32_t keeper = addSignal("Keep");
  const std::int32_t keeperLine = addLine(keeper, freeEnd(), freeEnd());
  // The order of the segments matters: the three that are to go take rows 1 to 3 and the keeper's
  // takes row 4, so that the compaction has something to move. The numbers 5 and 6 are the
  // connection dots looked for at the end.
  const std::int32_t row1 = addSegment(source, 5, 0);
  addSegment(source);
  addSegment(branch, 6, 0, static_cast<std::int16_t>(row1), 0);
  addSegment(keeperLine);
  ASSERT_TRUE(T_LineSS_Insert(source, 9, 0, 0, 0, 1));
  ASSERT_TRUE(T_LineSS_Insert(elsewhere, 10, 0, 0, 0, 1));
  // Read directly after the insert, since the next insert would change the last index.
  const std::int32_t farLabel = T_LineSS_LastIDX;

  // The third argument 0 suppresses the "Are you sure" question, so no answer has to be queued.
  Taster_mnu_PM_Signal_DeleteSignal(s, source, 0, -1);

  EXPECT_FALSE(signalLive(s));
  EXPECT_FALSE(lineLive(source));
  EXPECT_FALSE(lineLive(branch));
  EXPECT_FALSE(lineLive(elsewhere));
  EXPECT_TRUE(lineLive(keeperLine));
  // Both ends are cleared, because a pin that kept the old index would point at a deleted signal.
  EXPECT_EQ(linkOf(gate, 3), 0);
  EXPECT_EQ(linkOf(other, 1), 0);
  // The label of the line on another screen goes with its line, without touching the canvas.
  EXPECT_FALSE(T_LineSS.isLive(farLabel));
  EXPECT_EQ(T_LineSS.live(), 0);
  EXPECT_EQ(Tp_LineScr_cur[TpLSaIDX], 1);  // compacted: the keeper's segment alone
  EXPECT_EQ(Tp_LineScr[1].Line, keeperLine);
  // The controls keep the numbers they were loaded with: 1 to 3 go, and control 4 of the keeper
  // stays loaded although its record has moved from row 4 to row 1.
  for (std::int32_t idx : {1, 2, 3}) EXPECT_TRUE(wasUnloaded("LineConn", idx));
  EXPECT_TRUE(wasUnloaded("lblSigName", 1));
  EXPECT_TRUE(wasUnloaded("lineSigNameNot", 3));
  EXPECT_TRUE(wasUnloaded("lblSigState", 9));
  EXPECT_FALSE(wasUnloaded("lblSigState", 10));
  EXPECT_FALSE(wasUnloaded("LineConn", 4));
  // Dot number 0 stands for no dot. Three segments go, but only the two with a dot, 5 and 6, add
  // to the free list.
  ASSERT_EQ(shpConn_FreeCnt, 2);  // last freed first
  EXPECT_EQ(shpConn_FreeIDX[2], 6);
  EXPECT_EQ(shpConn_FreeIDX[1], 5);
  EXPECT_EQ(globProjectChanged, -1);
}

TEST_F(SignalDeleteTest, SignalWithoutLinesIsStillDeleted) {
  const std::int32_t gate = placeObject(kAnd2);
  const std::int32_t s = addSignal("Lonely");
  linkOf(gate, 3) = s;
  // Line -1 says there is no line to start from. The gate's pin must still be cleared, although no
  // line end leads to it.
  BazaPodataka_Signal_Delete(s, -1);
  EXPECT_FALSE(signalLive(s));
  EXPECT_EQ(linkOf(gate, 3), 0);
}

TEST_F(SignalDeleteTest, ImplicitCloneSurvivesItsMasterWithItsOwnNames) {
  const std::int32_t master = addSignal("M");
  const std::int32_t line = addLine(master, freeEnd(), freeEnd());
  const std::int32_t clone = addImplicitClone("M", master);
  // The clone's saved names form one text of three parts parted by "~". After the deletion they
  // come back as SNaziv "Own", Naziv "OwnLong" and SigNotSign 1, and the saved text is emptied.
  T_Signal[clone].OrigSNaziv = "Own~OwnLong~1";
  // State and level get values other than the expected ones, so that the reset to "X" and 0 can be
  // seen.
  T_Signal[clone].Stanje = "1";
  T_Signal[clone].ClnLOd = 3;
  BazaPodataka_Signal_Delete(master, line);
  ASSERT_TRUE(signalLive(clone));
  const SignalRecord& c = T_Signal[clone];
  EXPECT_EQ(c.locCloneSig, 0);
  EXPECT_EQ(c.ClnLOd, 0);
  EXPECT_EQ(c.ImplicitClone, "");
  EXPECT_EQ(c.LinkLineIDX, 0);
  EXPECT_EQ(c.SNaziv, "Own");
  EXPECT_EQ(c.Naziv, "OwnLong");
  EXPECT_EQ(c.SigNotSign, 1);
  EXPECT_EQ(c.OrigSNaziv, "");
  EXPECT_EQ(c.Stanje, "X");
}

// A port counts as taken by a character in the record's text and by a flag in its work row, and
// the two must change together.
TEST_F(SignalDeleteTest, PortOfAPortModuleIsFreed) {
  const std::int32_t sub = placeObject(1, "1");
  ASSERT_TRUE(Ti_ScrObj_Insert(1, sub, 0, 0, 0, 0, 0, 1));
  const std::int32_t placement = Ti_ScrObj_LastIDX;
  const std::int32_t outer = addSignal("Outer");
  const std::int32_t line = addLine(outer, freeEnd(), freeEnd());
  const std::int32_t p1 = addSignal("P1");
  const std::int32_t p2 = addSignal("P2");
  const std::int32_t p3 = addImplicitClone("P3", outer);
  // The last text holds one character per port, so "111" marks all three as taken before the
  // deletion.
  ASSERT_TRUE(T_SpSM_Insert(placement, 3, 0, 1, "a,b,c", "", "111"));
  const std::int16_t record = static_cast<std::int16_t>(T_SpSM_LastIDX);
  Tp_SpSMC_cur = 3;
  for (std::int32_t r = 1; r <= 3; ++r) {
    Tp_SpSMC[r].ScrObj = placement;
    // Port 3 is fed by P3, the implicit clone of the signal to be deleted. Ports 1 and 2 have
    // signals of their own and must not be touched.
    Tp_SpSMC[r].Sig = r == 1 ? p1 : (r == 2 ? p2 : p3);
    Tp_SpSMC[r].SpSM = record;
    Tp_SpSMC[r].PZauzet = 1;
    Tp_SpSMC[r].VEntry = -1;
  }
  BazaPodataka_Signal_Delete(outer, line);
  // Only the third character changes, from "111" to "110", in step with row 3 below.
  EXPECT_EQ(T_SpSM[record].PortZauzet, "110");
  EXPECT_EQ(Tp_SpSMC[3].PZauzet, 0);
  EXPECT_EQ(Tp_SpSMC[1].PZauzet, 1);
  EXPECT_TRUE(signalLive(p3));
}

TEST_F(SignalDeleteTest, NonPortConnectionTriplesOfItsLinesAreDropped) {
  const std::int32_t filler = addSignal("F");
  // Eleven lines of another signal come first, so that the line of S gets number 12, as the list
  // below needs.
  for (int i = 1; i <= 11; ++i) addLine(filler, freeEnd(), freeEnd());
  const std::int32_t s = addSignal("S");
  ASSERT_EQ(addLine(s, freeEnd(), freeEnd()), 12);
  addLine(filler, freeEnd(), freeEnd());
  addLine(filler, freeEnd(), freeEnd());
  ASSERT_EQ(addLine(filler, freeEnd(), freeEnd()), 15);
  T_Module[1].NonPortConn = "1,12,300,2,15,40";
  BazaPodataka_Signal_Delete(s, 12);
  EXPECT_EQ(T_Module[1].NonPortConn, "2,15,40");
}

// A BUS with an own line, two connected signals (C1 on an AND input, with an unbound implicit
// clone) and their connection lines hanging on the own line.
class BusDeleteTest : public DeletionTest {
 protected:
  // The clone U is added before any line exists, which leaves it unbound. Both connection segments
  // name the own line's row as their parent, so that row must be added first.
  void SetUp() override {
    DeletionTest::SetUp();
    gate = placeObject(kAnd2);
    bus = addSignal("B", -1);
    c1 = addSignal("C1", bus);
    c2 = addSignal("C2", bus);
    unbound = addImplicitClone("U", c1);
    linkOf(gate, 1) = c1;
    own = addLine(bus, freeEnd(), freeEnd());
    conn1 = addLine(bus, onLine(own), atObject(gate, 1), c1);
    conn2 = addLine(bus, onLine(own), freeEnd(), c2);
    ownRow = addSegment(own);
    addSegment(conn1, 1, 0, static_cast<std::int16_t>(ownRow), 0);
    addSegment(conn2, 2, 0, static_cast<std::int16_t>(ownRow), 0);
  }
  std::int32_t gate = 0, bus = 0, c1 = 0, c2 = 0, unbound = 0, own = 0, conn1 = 0, conn2 = 0;
  std::int32_t ownRow = 0;
};

TEST_F(BusDeleteTest, OwnLineDeletesTheWholeBusWithItsConnectedSignals) {
  // The line given decides the extent: from the BUS's own line everything connected goes too. The
  // next test gives a connection line of the same BUS instead.
  Taster_mnu_PM_Signal_DeleteSignal(bus, own, 0, -1);
  for (std::int32_t s : {bus, c1, c2}) EXPECT_FALSE(signalLive(s)) << s;
  for (std::int32_t l : {own, conn1, conn2}) EXPECT_FALSE(lineLive(l)) << l;
  EXPECT_EQ(linkOf(gate, 1), 0);
  EXPECT_TRUE(signalLive(unbound));  // survives its master as an ordinary signal
  EXPECT_EQ(T_Signal[unbound].locCloneSig, 0);
  EXPECT_EQ(Tp_LineScr_cur[TpLSaIDX], 0);
}

TEST_F(BusDeleteTest, ConnectionLineDeletesOnlyItsSignalAndItsUnboundClones) {
  Taster_mnu_PM_Signal_DeleteSignal(bus, conn1, 0, -1);
  EXPECT_FALSE(signalLive(c1));
  // U does not survive here, unlike in the deletion of the whole BUS: it goes together with its
  // master C1.
  EXPECT_FALSE(signalLive(unbound));
  EXPECT_FALSE(lineLive(conn1));
  EXPECT_EQ(linkOf(gate, 1), 0);
  for (std::int32_t s : {bus, c2}) EXPECT_TRUE(signalLive(s)) << s;
  for (std::int32_t l : {own, conn2}) EXPECT_TRUE(lineLive(l)) << l;
}

TEST_F(BusDeleteTest, BusWithoutALineIsDeletedWholeInsteadOfEndingTheProgram) {
  // Object deletion hands over the BUS output signal with line -1 after its own checks.
  globSigDelOK = -1;
  // The last argument is 0 here, where the other deletions pass -1. The verdict was set
  // beforehand, because the caller has already done its checks.
  EXPECT_NO_THROW(Taster_mnu_PM_Signal_DeleteSignal(bus, -1, 0, 0));
  for (std::int32_t s : {bus, c1, c2}) EXPECT_FALSE(signalLive(s)) << s;
  for (std::int32_t l : {own, conn1, conn2}) EXPECT_FALSE(lineLive(l)) << l;
  // Still -1, so nothing asked for the program to end during the deletion.
  EXPECT_EQ(backend->endedWith(), -1);
}

TEST_F(BusDeleteTest, TheQuestionNamesTheBusOrTheConnectedSignal) {
  backend->answerNextBox(platform::kAnsNo);
  backend->answerNextBox(platform::kAnsNo);
  // The third argument -1 turns the question on. A No ends the call at once: two calls give two
  // boxes, so the question about connected signals is never reached.
  Taster_mnu_PM_Signal_DeleteSignal(bus, own, -1, -1);
  Taster_mnu_PM_Signal_DeleteSignal(bus, conn2, -1, -1);
  ASSERT_EQ(backend->boxes().size(), 2u);
  EXPECT_EQ(backend->boxes()[0].text, "Are you sure you want to delete BUS - 'B'?");
  EXPECT_EQ(backend->boxes()[0].title, "Delete Signal");
  // Both calls pass the BUS as the signal. The name C2 comes from the connection line given with
  // it.
  EXPECT_EQ(backend->boxes()[1].text, "Are you sure you want to delete signal - 'C2'?");
  EXPECT_TRUE(signalLive(bus));
  EXPECT_TRUE(signalLive(c2));
}

}  // namespace
}  // namespace kel
