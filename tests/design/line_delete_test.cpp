// Tests of the signal line deletion: the source-line refusal, the last line turning into a signal
// deletion (and its guards), the connector freed at an object end, free ends of lines that hung
// on the deleted line, and the hand-back of BUS connection lines.
#include "design/line_delete.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "deletion_fixture.h"

namespace kel {
namespace {

class LineDeleteTest : public testing::DeletionTest {
 protected:
  // The pop-up handler of Delete Line Of Signal.
  static void userDeletesLine(std::int32_t line, std::int16_t ask) {
    globDelLineCmd = -1;
    globDelStage = 1;
    Taster_mnu_PM_Signal_DeleteLineOfSignal(line, ask);
  }
};

TEST_F(LineDeleteTest, SourceLineIsRefusedWithMessage325) {
  const std::int32_t gate = placeObject(kAnd2);
  const std::int32_t s = addSignal("S");
  const std::int32_t source = addLine(s, atObject(gate, 3), freeEnd());
  addLine(s, onLine(source), freeEnd());
  userDeletesLine(source, 0);
  EXPECT_EQ(globLineDelOK, 0);
  EXPECT_TRUE(lineLive(source));
  EXPECT_NE(globLogEdit.find("The selected signal line is 'Source Signal Line' for selected "
                             "signal."),
            std::string::npos);
  EXPECT_NE(globLogEdit.find("Operation is canceled. (Message=325:0.1)"), std::string::npos);

  resetMessageService();
  BazaPodataka_SignalLine_Delete_Provere(source, -1);
  EXPECT_EQ(globLineDelOK, 0);
  EXPECT_TRUE(globLogEdit.empty());
}

TEST_F(LineDeleteTest, OnlyLineOfASignalBecomesTheDeleteSignalCommand) {
  const std::int32_t s = addSignal("S");
  const std::int32_t line = addLine(s, freeEnd(), freeEnd());
  backend->answerNextBox(platform::kAnsYes);  // Delete Signal Line
  backend->answerNextBox(platform::kAnsNo);   // Delete Signal
  userDeletesLine(line, -1);
  ASSERT_EQ(backend->boxes().size(), 2u);
  EXPECT_EQ(backend->boxes()[0].title, "Delete Signal Line");
  EXPECT_EQ(backend->boxes()[0].text,
            "Are you sure you want to delete signal line of signal - 'S'?");
  EXPECT_EQ(backend->boxes()[1].title, "Delete Signal");
  EXPECT_TRUE(lineLive(line));
  EXPECT_EQ(globDelStage, 2);

  T_Signal[s].PortTip = 1;                    // the checks refuse: the line stays
  backend->answerNextBox(platform::kAnsYes);  // Delete Signal (asked even from Edit, Undo)
  userDeletesLine(line, 0);
  EXPECT_TRUE(lineLive(line));
  EXPECT_NE(globLogEdit.find("(Message=340:1.1)"), std::string::npos);

  T_Signal[s].PortTip = 0;
  backend->answerNextBox(platform::kAnsYes);
  userDeletesLine(line, 0);
  EXPECT_FALSE(lineLive(line));
  EXPECT_FALSE(signalLive(s));
}

TEST_F(LineDeleteTest, OnlyOwnLineOfABusEscalatesOnlyFromTheDeleteLineCommand) {
  const std::int32_t bus = addSignal("B", -1);
  const std::int32_t own = addLine(bus, freeEnd(), freeEnd());
  mnu_Project_DelSigConfirm.setChecked(false);

  globDelLineCmd = 0;  // Edit, Undo after a Delete Signal command
  globDelStage = 1;
  Taster_mnu_PM_Signal_DeleteLineOfSignal(own, 0);
  EXPECT_TRUE(lineLive(own));
  EXPECT_TRUE(signalLive(bus));

  userDeletesLine(own, -1);
  EXPECT_FALSE(lineLive(own));
  EXPECT_FALSE(signalLive(bus));
}

TEST_F(LineDeleteTest, LineEndingAtAnInputFreesThatConnectorOnly) {
  const std::int32_t driver = placeObject(kAnd2);
  const std::int32_t gate = placeObject(kAnd2);
  const std::int32_t s = addSignal("S");
  const std::int32_t other = addSignal("O");
  const std::int32_t source = addLine(s, atObject(driver, 3), freeEnd());
  const std::int32_t toIn2 = addLine(s, onLine(source), atObject(gate, 2));
  const std::int32_t toIn1 = addLine(s, onLine(source), atObject(gate, 1));
  linkOf(gate, 2) = s;
  linkOf(gate, 1) = other;  // held by another signal: left alone
  userDeletesLine(toIn2, 0);
  EXPECT_FALSE(lineLive(toIn2));
  EXPECT_EQ(linkOf(gate, 2), 0);
  userDeletesLine(toIn1, 0);
  EXPECT_EQ(linkOf(gate, 1), other);
  EXPECT_TRUE(signalLive(s));
}

TEST_F(LineDeleteTest, LineHangingOnTheDeletedLineGetsAFreeEndAndLosesItsDot) {
  const std::int32_t gate = placeObject(kAnd2);
  const std::int32_t s = addSignal("S");
  const std::int32_t source = addLine(s, atObject(gate, 3), freeEnd());
  const std::int32_t middle = addLine(s, onLine(source), freeEnd());
  const std::int32_t hanging = addLine(s, freeEnd(), onLine(middle));
  addSegment(source);
  const std::int32_t middleRow = addSegment(middle);
  addSegment(hanging, 0, 7, 0, static_cast<std::int16_t>(middleRow));
  userDeletesLine(middle, 0);
  EXPECT_FALSE(lineLive(middle));
  ASSERT_TRUE(lineLive(hanging));
  EXPECT_EQ(T_Line[hanging].Tip_do, "V");
  EXPECT_TRUE(wasUnloaded("shpConn", 7));
  ASSERT_EQ(shpConn_FreeCnt, 1);
  EXPECT_EQ(shpConn_FreeIDX[1], 7);
  bool dotCleared = false;
  for (std::int32_t r = 1; r <= Tp_LineScr_cur[TpLSaIDX]; ++r)
    if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == hanging)
      dotCleared = Tp_LineScr[r].sc2 == 0 && Tp_LineScr[r].scl2 == 0;
  EXPECT_TRUE(dotCleared);
}

// A BUS with two own lines and a connected signal C whose connection lines hang on them.
class BusLineDeleteTest : public LineDeleteTest {
 protected:
  void SetUp() override {
    LineDeleteTest::SetUp();
    bus = addSignal("B", -1);
    c = addSignal("C", bus);
    unbound = addImplicitClone("U", c);
    own1 = addLine(bus, freeEnd(), freeEnd());
    own2 = addLine(bus, onLine(own1), freeEnd());
    row1 = static_cast<std::int16_t>(addSegment(own1));
    row2 = static_cast<std::int16_t>(addSegment(own2, 0, 0, row1, 0));
    conn1 = addLine(bus, onLine(own1), freeEnd(), c);
    conn2 = addLine(bus, onLine(own2), freeEnd(), c);
    mnu_Project_DelSigConfirm.setChecked(false);
  }
  std::int32_t bus = 0, c = 0, unbound = 0, own1 = 0, own2 = 0, conn1 = 0, conn2 = 0;
  std::int16_t row1 = 0, row2 = 0;
};

TEST_F(BusLineDeleteTest, ConnectionLineAtOneJunctionHandsTheSignalItsOtherLines) {
  addSegment(conn1, 3, 0, row1, 0);
  addSegment(conn2, 4, 0, row2, 0);
  userDeletesLine(conn1, -1);
  EXPECT_FALSE(lineLive(conn1));
  EXPECT_EQ(T_Signal[c].TipSignala, 0);
  EXPECT_EQ(T_Line[conn2].ID_T_Sig, c);
  EXPECT_EQ(T_Line[conn2].ConnBUS, 0);
  EXPECT_FALSE(signalLive(unbound));
  EXPECT_TRUE(signalLive(c));
}

TEST_F(BusLineDeleteTest, ConnectionLineAtTwoJunctionsKeepsTheSignalInTheBus) {
  addSegment(conn1, 3, 5, row1, row2);
  addSegment(conn2, 4, 0, row2, 0);
  userDeletesLine(conn1, -1);
  EXPECT_FALSE(lineLive(conn1));
  EXPECT_EQ(T_Signal[c].TipSignala, bus);
  EXPECT_EQ(T_Line[conn2].ID_T_Sig, bus);
  EXPECT_TRUE(signalLive(unbound));
}

TEST_F(BusLineDeleteTest, BusLineReleasesTheConnectedSignalsHangingOnIt) {
  addSegment(conn2, 4, 0, row2, 0);
  userDeletesLine(own2, -1);
  EXPECT_FALSE(lineLive(own2));
  EXPECT_EQ(T_Signal[c].TipSignala, 0);
  for (std::int32_t l : {conn1, conn2}) {
    EXPECT_EQ(T_Line[l].ID_T_Sig, c) << l;
    EXPECT_EQ(T_Line[l].ConnBUS, 0) << l;
  }
  EXPECT_EQ(T_Line[conn2].Tip_od, "V");
  EXPECT_TRUE(wasUnloaded("shpConn", 4));
}

TEST_F(LineDeleteTest, SignalDeletionDoesNotRestartItselfThroughALinkLine) {
  // A plain signal whose only line is named as link line by an internal BUS: deleting the link
  // line inside the signal deletion must not start the same deletion again.
  const std::int32_t s = addSignal("S");
  const std::int32_t line = addLine(s, freeEnd(), freeEnd());
  const std::int32_t inner = addSignal("I", -1);
  T_Signal[inner].LinkLineIDX = line;
  globDelLineCmd = -1;
  globDelStage = 1;
  BazaPodataka_Signal_Delete(s, line);
  EXPECT_FALSE(signalLive(s));
  EXPECT_FALSE(lineLive(line));
  EXPECT_TRUE(backend->boxes().empty());
}

}  // namespace
}  // namespace kel
