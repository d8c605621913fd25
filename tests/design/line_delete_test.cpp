// Tests of the signal line deletion: the source-line refusal, the last line turning into a signal
// deletion (and its guards), the connector freed at an object end, free ends of lines that hung
// on the deleted line, and the hand-back of BUS connection lines; the two delete commands with
// their questions, link notes, answers and clean-up; the unlinking of an internal BUS in the
// right module.
#include "design/line_delete.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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
            "Are you sure you want to delete signal line of signal - 'S'?\r\n\r\n");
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

// ---------------------------------------------------------------------------------------------
// The commands: questions, answers and the clean-up.

// Main module 1 with Q0 (a plain line and a line linking the implicit clone Q0c inside module 2
// "Alu"/"ALU"), the BUS DATA (a plain own line, an own line linking the internal BUS IDATA inside
// module 2, and a connection line of its member D3). The clean-up is recorded.
class DeleteCommandTest : public LineDeleteTest {
 protected:
  void SetUp() override {
    LineDeleteTest::SetUp();
    windowServices().canvas.signalEditClear = [this] { ++cleanUps; };
    ASSERT_TRUE(T_Module_Insert("Alu", 1, 1, 0, 0, "ALU", 0, 100, ""));
    ASSERT_TRUE(T_Screen_Insert("Alu Form", 1, 2, 1, 0, 0, 0, 0));
    q0 = addSignal("Q0");
    q0Plain = addLine(q0, freeEnd(), freeEnd());
    q0Link = addLine(q0, onLine(q0Plain), freeEnd());
    data = addSignal("DATA", -1);
    d3 = addSignal("D3", data);
    dataPlain = addLine(data, freeEnd(), freeEnd());
    dataLink = addLine(data, onLine(dataPlain), freeEnd());
    dataD3 = addLine(data, onLine(dataPlain), freeEnd(), d3);
    q0c = addImplicitClone("Q0c", q0);
    T_Signal[q0c].LinkLineIDX = q0Link;
    addLine(q0c, freeEnd(), freeEnd(), 0, 2);
    idata = addSignal("IDATA", -1);
    T_Signal[idata].LinkLineIDX = dataLink;
    addLine(idata, freeEnd(), freeEnd(), 0, 2);
    ASSERT_EQ(q0c, 4);
    ASSERT_EQ(idata, 5);
  }

 public:  // named by the case tables
  int cleanUps = 0;
  std::int32_t q0 = 0, q0Plain = 0, q0Link = 0, data = 0, d3 = 0, dataPlain = 0, dataLink = 0,
               dataD3 = 0, q0c = 0, idata = 0;
};

struct QuestionCase {
  const char* name;
  std::int32_t DeleteCommandTest::*line;
  const char* question;
  const char* link;  // the text under the question, written to the Misc log on No
};

const QuestionCase kQuestionCases[] = {
    {"PlainLine", &DeleteCommandTest::q0Plain,
     "Are you sure you want to delete signal line of signal - 'Q0'?\r\n\r\n", ""},
    {"BusOwnLine", &DeleteCommandTest::dataPlain,
     "Are you sure you want to delete signal line of BUS - 'DATA'?\r\n\r\n", ""},
    {"BusConnectionLineNamesTheMember", &DeleteCommandTest::dataD3,
     "Are you sure you want to delete signal line of signal - 'D3'?\r\n\r\n", ""},
    {"LinkToAnImplicitClone", &DeleteCommandTest::q0Link,
     "Are you sure you want to delete signal line of signal - 'Q0'?\r\n\r\n",
     "The signal line is a link from selected signal to a 'Implicit Clone' signal.\r\n"
     "(Module: Alu/ALU, ModuleIDX=2, Implicit_Clone: Q0c, SignalIDX=4)."},
    {"LinkToAnInternalBus", &DeleteCommandTest::dataLink,
     "Are you sure you want to delete signal line of BUS - 'DATA'?\r\n\r\n",
     "The signal line is a link from 'External BUS' signal to a 'Internal BUS' signal.\r\n"
     "(Module: Alu/ALU, ModuleIDX=2, Internal_BUS: IDATA, SignalIDX=5)."},
};

class LineQuestionTest : public DeleteCommandTest,
                         public ::testing::WithParamInterface<QuestionCase> {};

// No keeps the line, sets the declined flag, skips the clean-up and leaves the link text (only
// that) in the Misc log.
TEST_P(LineQuestionTest, NoKeepsTheLineAndLogsOnlyALinkNote) {
  const QuestionCase& c = GetParam();
  const std::int32_t line = this->*c.line;
  backend->answerNextBox(platform::kAnsNo);
  userDeletesLine(line, -1);
  ASSERT_EQ(backend->boxes().size(), 1u);
  const auto& box = backend->boxes()[0];
  EXPECT_EQ(box.text, std::string(c.question) + c.link);
  EXPECT_EQ(box.title, "Delete Signal Line");
  EXPECT_EQ(box.style, platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2);
  EXPECT_EQ(globDelLineDeclined, -1);
  EXPECT_TRUE(lineLive(line));
  EXPECT_EQ(cleanUps, 0);
  if (*c.link == '\0') {
    EXPECT_TRUE(globLogMisc.empty());
  } else {
    std::string log = globLogMisc;  // later rows of a message are indented by six blanks
    for (std::size_t at = log.find("\r\n      "); at != std::string::npos;
         at = log.find("\r\n      ", at + 2))
      log.erase(at + 2, 6);
    EXPECT_EQ(log.rfind(std::string(c.link) + " (Message=670:0.1)", 0), 0u) << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineQuestionTest, ::testing::ValuesIn(kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeleteCommandTest, LinkLookupTakesTheFirstLiveLinkedSignalAndItsFirstLine) {
  Taster_mnu_PM_Signal_DeleteLineOfSignal_Link(dataLink);
  EXPECT_EQ(globLineLinkSignal, idata);
  EXPECT_EQ(globLineLinkModule, 2);
  T_Signal_Delete(idata);  // a freed signal links nothing
  Taster_mnu_PM_Signal_DeleteLineOfSignal_Link(dataLink);
  EXPECT_EQ(globLineLinkSignal, -1);
  EXPECT_EQ(globLineLinkModule, -1);
  T_Signal[q0c].LinkLineIDX = q0Plain;  // linked, but without a line: no module
  for (std::int32_t l = 1; l <= T_Line_cur; ++l)
    if (lineLive(l) && T_Line[l].ID_T_Sig == q0c) T_Line_Delete(l);
  Taster_mnu_PM_Signal_DeleteLineOfSignal_Link(q0Plain);
  EXPECT_EQ(globLineLinkSignal, q0c);
  EXPECT_EQ(globLineLinkModule, -1);
}

// Yes on the signal's source line: the check refuses with its three rows, nothing is compacted or
// marked changed, the clean-up runs.
TEST_F(DeleteCommandTest, YesOnASourceLineIsRefusedAndStillCleansUp) {
  const std::int32_t gate = placeObject(kAnd2);
  T_Line[q0Plain].Tip_od = "O";
  T_Line[q0Plain].OLV_od = gate;
  addSegment(q0Link);
  addSegment(q0Plain);
  addSegment(q0Link);
  Tp_LineScreen_Delete(1);  // a hole a compaction would close
  globProjectChanged = 0;
  backend->answerNextBox(platform::kAnsYes);
  userDeletesLine(q0Plain, -1);
  EXPECT_TRUE(lineLive(q0Plain));
  EXPECT_NE(globLogEdit.find("The selected signal line is 'Source Signal Line' for selected "
                             "signal.\r\n      If you want to delete the signal line, delete "
                             "signal.\r\n      Operation is canceled. (Message=325:0.1)"),
            std::string::npos)
      << globLogEdit;
  EXPECT_EQ(Tp_LineScr_cur[TpLSaIDX], 3);
  EXPECT_EQ(Tp_LineScr[2].Line, q0Plain);
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(globDelLineDeclined, 0);
  EXPECT_EQ(cleanUps, 1);
}

// Both commands: asked only with the option checked and ask -1; Yes or no question deletes,
// compacts the segment table, marks the project changed and cleans up; No changes nothing.
struct AnswerCase {
  const char* name;
  bool signalCommand;
  bool confirm;  // "Delete Signal Confirmation"
  std::int16_t ask;
  int answer;  // 0: no question expected
};

const AnswerCase kAnswerCases[] = {
    {"LineYes", false, true, -1, platform::kAnsYes},
    {"LineNo", false, true, -1, platform::kAnsNo},
    {"LineUnconfirmed", false, false, -1, 0},
    {"LineFromUndo", false, true, 0, 0},
    {"SignalYes", true, true, -1, platform::kAnsYes},
    {"SignalNo", true, true, -1, platform::kAnsNo},
    {"SignalUnconfirmed", true, false, -1, 0},
    {"SignalFromUndo", true, true, 0, 0},
};

class AnswerTest : public DeleteCommandTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, OnlyNoKeepsTheRecordsAndSkipsTheCleanUp) {
  const AnswerCase& c = GetParam();
  mnu_Project_DelSigConfirm.setChecked(c.confirm);
  addSegment(q0Link);
  addSegment(q0Plain);
  addSegment(q0Link);
  Tp_LineScreen_Delete(1);  // a hole the deletion's compaction closes
  globProjectChanged = 0;
  if (c.answer != 0) backend->answerNextBox(c.answer);
  if (c.signalCommand) {
    Taster_mnu_PM_Signal_DeleteSignal(q0, q0Plain, c.ask, -1);
  } else {
    userDeletesLine(q0Plain, c.ask);
  }
  EXPECT_EQ(backend->boxes().size(), c.answer != 0 ? 1u : 0u);
  if (c.answer != 0) {
    EXPECT_EQ(backend->boxes()[0].title, c.signalCommand ? "Delete Signal" : "Delete Signal Line");
  }
  const bool declined = c.answer == platform::kAnsNo;
  EXPECT_EQ(c.signalCommand ? globDelSignalDeclined : globDelLineDeclined, declined ? -1 : 0);
  EXPECT_EQ(lineLive(q0Plain), declined);
  EXPECT_EQ(signalLive(q0), declined || !c.signalCommand);
  EXPECT_EQ(globProjectChanged, declined ? 0 : -1);
  EXPECT_EQ(Tp_LineScr_cur[TpLSaIDX], declined ? 3 : (c.signalCommand ? 0 : 1));
  EXPECT_EQ(cleanUps, declined ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, AnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The unlinking of an internal BUS rewrites the NonPortConn of the internal BUS's own module, not
// the module the link lookup of an earlier line deletion left behind. The parameter is the kind of
// the sub-module symbols: "" without ports, "1" shown with its ports (where the unlinking alone
// rewrites NonPortConn).
class InternalBusUnlinkTest : public LineDeleteTest,
                              public ::testing::WithParamInterface<const char*> {
 protected:
  struct Linked {
    std::int32_t module = 0, outer = 0, own = 0, link = 0, inner = 0, innerLine = 0;
  };
  // Module `name` below the main module, its symbol there, an outer BUS whose second own line
  // links the internal BUS of the module.
  static Linked linkedBus(const std::string& name) {
    Linked b;
    EXPECT_TRUE(T_Module_Insert(name, 1, 1, 0, 0, name, 0, 100, ""));
    b.module = T_Module_LastIDX;
    EXPECT_TRUE(
        T_Screen_Insert(name + " Form", 1, static_cast<std::int16_t>(b.module), 1, 0, 0, 0, 0));
    const std::int32_t symbol = placeObject(1, GetParam());
    T_Object[symbol].ID_T_Module = 1;
    T_Object[symbol].Grupa = static_cast<std::int16_t>(b.module);
    b.outer = addSignal(name + "_OUT", -1);
    b.own = addLine(b.outer, freeEnd(), freeEnd());
    b.link = addLine(b.outer, onLine(b.own), atObject(symbol, 1));
    b.inner = addSignal(name + "_IN", -1);
    T_Signal[b.inner].LinkLineIDX = b.link;
    b.innerLine = addLine(b.inner, freeEnd(), freeEnd(), 0, static_cast<std::int16_t>(b.module));
    return b;
  }
};

TEST_P(InternalBusUnlinkTest, SignalDeletionUnlinksInTheInternalBussOwnModule) {
  const Linked alu = linkedBus("Alu");
  const Linked mem = linkedBus("Mem");
  const std::string aluKept = "2," + std::to_string(alu.innerLine) + ",50";
  const std::string memKept = "4," + std::to_string(mem.innerLine) + ",60";
  T_Module[alu.module].NonPortConn = "1," + std::to_string(alu.link) + ",300," + aluKept;
  T_Module[mem.module].NonPortConn = "1," + std::to_string(mem.link) + ",200," + memKept;

  userDeletesLine(alu.link, 0);
  EXPECT_EQ(globLineLinkModule, alu.module);
  EXPECT_EQ(T_Module[alu.module].NonPortConn, aluKept);

  Taster_mnu_PM_Signal_DeleteSignal(mem.outer, mem.own, 0, -1);
  EXPECT_FALSE(signalLive(mem.outer));
  EXPECT_EQ(T_Signal[mem.inner].LinkLineIDX, 0);
  EXPECT_EQ(T_Module[mem.module].NonPortConn, memKept);
  EXPECT_EQ(T_Module[alu.module].NonPortConn, aluKept);
}

INSTANTIATE_TEST_SUITE_P(Symbols, InternalBusUnlinkTest, ::testing::Values("", "1"),
                         [](const auto& info) {
                           return std::string(*info.param == '1' ? "WithPorts" : "WithoutPorts");
                         });

}  // namespace
}  // namespace kel
