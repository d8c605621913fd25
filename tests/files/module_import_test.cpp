// Module import: a small design is saved as a module file and read into another project below
// its shown module; the tests check every displaced reference, the clock merging, the new spot
// IDs, the port modes, and that a damaged or unreadable file changes nothing.
#include "files/module_import.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "files/project_writer.h"
#include "project_fixture.h"

namespace kel::testing {
namespace {

class ModuleImportTest : public ProjectFileTest {
 protected:
  // The module file: the main module runs on a clock of period 10 and holds an IN port "a"
  // (spot 7), a plain signal (no spot), an OUT port "y" (spot 3) driven by a gate, a clone and a
  // part clone, and a nested sub-module "Inner" with its own screen, port record and free label;
  // a line ends at the nested sub-module on its port signal. Saved under `name`.
  std::string saveModuleFile(const std::string& name, int extraClocks = 0) {
    Taster_mnu_File_NewProject("StartUp", 0);
    EXPECT_TRUE(T_Clock_Insert(10, "Ten", 1));  // clock 2
    for (int c = 0; c < extraClocks; ++c) EXPECT_TRUE(T_Clock_Insert(7 + c, "Extra", 1));
    T_Module[1].ID_T_Clock = 2;
    T_Module[1].Naziv = "Counter";
    T_Module[1].SymbolTitle = "CNT";
    T_Module[1].OpenMode = 1;
    EXPECT_TRUE(T_Module_Insert("Inner", 1, 1, 0, 1, "IN", 0, 100, "1,1,300,3,2,0"));
    EXPECT_TRUE(T_Screen_Insert("Inner Form", 1, 2, 2, 0, 0, 0, 0));
    EXPECT_TRUE(T_Object_Insert("G1", 1, 106, 1, 3, "", "X", "X", 0, 1, 0, "", "", -1));
    EXPECT_TRUE(T_Object_Insert("Inner", 1, 1, 0, 0, "", "", "1", 2, 0, 0, "", "", -1));
    EXPECT_TRUE(T_Signal_Insert("a", "a", "", 1, "0", -1, -1, 0, 0, 0, 1, "1.a", 0, 0, 0, "", "",
                                "", 7, 0, 0, -1, ""));
    EXPECT_TRUE(T_Signal_Insert("b", "b", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 1, 1, 1, "", "", "",
                                0, 0, 0, -1, ""));
    EXPECT_TRUE(T_Signal_Insert("y", "y", "", 1, "0", 1, 3, 0, 0, 0, 2, "1.y", 0, 0, 0, "", "", "",
                                3, 0, 0, -1, ""));
    EXPECT_TRUE(T_Signal_Insert("c", "c", "", 2, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "1,3",
                                "1,1,1,1", "", 0, 2, 0, -1, ""));
    EXPECT_TRUE(T_Signal_Insert("p", "p", "", 1, "0", -1, -1, 0, 0, 0, 11, "1.p", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    EXPECT_TRUE(Ti_ObjectSignal_Insert(1, 1, 1));
    EXPECT_TRUE(Ti_ObjectSignal_Insert(1, 2, 2));
    EXPECT_TRUE(Ti_ObjectSignal_Insert(1, 3, 3));
    EXPECT_TRUE(T_Line_Insert("O", "V", 1, 0, 3, 0, 3, 0, 0, 0, "1,1,", "", 1, 0));
    EXPECT_TRUE(T_Line_Insert("V", "O", 0, 2, 0, 5, 1, 0, 0, 0, "1,1,", "", 1, 0));
    EXPECT_TRUE(T_Line_Insert("V", "O", 0, 1, 0, 4, 2, 0, 0, 0, "1,1,", "", 2, 0));
    EXPECT_TRUE(T_LineSS_Insert(2, 1, 0, 10, 20, 1));
    EXPECT_TRUE(Ti_ScrObj_Insert(1, 1, 600, 900, 100, 200, 0, 1));
    EXPECT_TRUE(Ti_ScrObj_Insert(1, 2, 900, 1600, 1000, 200, 0, 2));
    EXPECT_TRUE(T_SpSM_Insert(2, 1, 0, 1, "p", "5", "0"));
    EXPECT_TRUE(T_LabelGP_Insert(2, 8, 0, 10, 10, 1, "Note"));
    EXPECT_TRUE(T_Trigg_Insert(3, 81, "0", "1"));
    saveAs(name);
    return path(name);
  }

  // The open project: spot IDs 1, 2 and 5 in use, a freed signal between them, a gate with its
  // three links, one line and one placement; a clock of period 10 only when asked.
  static void buildCurrentProject(bool withPeriod10) {
    Taster_mnu_File_NewProject("StartUp", 0);
    if (withPeriod10) {
      ASSERT_TRUE(T_Clock_Insert(5, "Five", 1));
      ASSERT_TRUE(T_Clock_Insert(10, "Ten here", 1));  // clock 3
    }
    ASSERT_TRUE(T_Object_Insert("Here", 1, 106, 1, 3, "", "X", "X", 0, 1, 0, "", "", -1));
    for (int id : {1, 0, 2, 5}) {
      ASSERT_TRUE(T_Signal_Insert("s", "s", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "",
                                  id, 0, 0, -1, ""));
    }
    ASSERT_TRUE(T_Signal_Delete(2));
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(Ti_ObjectSignal_Insert(1, k, 0));
    ASSERT_TRUE(T_Line_Insert("O", "V", 1, 0, 3, 0, 1, 0, 0, 0, "1,1,", "", 1, 0));
    ASSERT_TRUE(Ti_ScrObj_Insert(1, 1, 600, 900, 100, 200, 0, 1));
    ASSERT_TRUE(T_Trigg_Insert(1, 81, "0", "1"));
  }
};

TEST_F(ModuleImportTest, DisplacesEveryReferenceAndHangsTheTreeBelowTheShownModule) {
  const std::string file = saveModuleFile("module.tln");
  buildCurrentProject(false);

  ImEx_ImportModule(file, kImportWithPorts);
  ASSERT_EQ(globImportModuleOK, -1);

  // Bases after the compaction: 1 module, 1 screen, 1 object, 3 signals, 1 line, 1 placement,
  // 3 links.
  EXPECT_EQ(globImportModuleSignalBase, 3);
  EXPECT_EQ(globImportModuleTopModule, 2);
  EXPECT_EQ(globImportModuleTopScreen, 2);
  EXPECT_EQ(globImportModuleName, "Counter");
  EXPECT_EQ(globImportModuleSymbolTitle, "CNT");
  EXPECT_EQ(globImportModuleOpenMode, 1);

  // The clock of period 10 is inserted once and runs every imported module.
  ASSERT_EQ(T_Clock_cur, 2);
  EXPECT_EQ(T_Clock[2].Clock, 10);
  EXPECT_EQ(T_Module[2].ID_T_Module, 1);
  EXPECT_EQ(T_Module[3].ID_T_Module, 2);
  EXPECT_EQ(T_Module[2].ID_T_Clock, 2);
  EXPECT_EQ(T_Module[3].ID_T_Clock, 2);
  EXPECT_EQ(T_Module[2].NonPortConn, "");
  EXPECT_EQ(T_Module[3].NonPortConn, "1,2,300,3,3,0");  // line base 1
  EXPECT_EQ(T_Screen[2].ID_T_Scr, 1);
  EXPECT_EQ(T_Screen[3].ID_T_Scr, 2);
  EXPECT_EQ(T_Screen[3].ID_T_Module, 3);
  // The file's screens take the depths below the shown screen: 2 and 3.
  EXPECT_EQ(T_Screen[2].Nivo, 2);
  EXPECT_EQ(T_Screen[3].Nivo, 3);

  // Objects: the gate's links and its level; the nested sub-module's own module.
  EXPECT_EQ(T_Object[2].ID_T_Module, 2);
  EXPECT_EQ(T_Object[2].ID_Ti_ObjSig_UL_od, 4);
  EXPECT_EQ(T_Object[2].ID_Ti_ObjSig_IZL_od, 6);
  EXPECT_EQ(T_Object[2].Grupa, globNivoUndefined);
  EXPECT_EQ(T_Object[3].Grupa, 3);
  EXPECT_EQ(T_Object[3].ID_Ti_ObjSig_UL_od, 0);

  // Signals 4..8: ports, driver, clone, part clone, link line, new spot IDs.
  EXPECT_EQ(T_Signal[4].PortTip, 6);
  EXPECT_EQ(T_Signal[4].PortNaziv, "1.a");
  EXPECT_EQ(T_Signal[6].PortTip, 7);
  EXPECT_EQ(T_Signal[8].PortTip, 11);
  EXPECT_EQ(T_Signal[6].ID_T_Obj_od, 2);
  EXPECT_EQ(T_Signal[6].ID_T_Conn_od, 3);
  EXPECT_EQ(T_Signal[5].locCloneSig, 4);
  EXPECT_EQ(T_Signal[7].PartCloneIDs_T_Sig, "4,6");
  EXPECT_EQ(T_Signal[7].LinkLineIDX, 3);
  EXPECT_EQ(T_Signal[7].Nivo, globNivoUndefined);
  EXPECT_EQ(T_Signal[4].NPMConnSpotID, 3);
  EXPECT_EQ(T_Signal[5].NPMConnSpotID, 0);
  EXPECT_EQ(T_Signal[6].NPMConnSpotID, 4);
  EXPECT_EQ(T_Signal[4].OrigSpotID, 7);
  EXPECT_EQ(T_Signal[5].OrigSpotID, 0);
  EXPECT_EQ(T_Signal[6].OrigSpotID, 3);

  // Lines: a gate end keeps its connector number, a sub-module end names the port signal.
  EXPECT_EQ(T_Line[2].OLV_od, 2);
  EXPECT_EQ(T_Line[2].OLVpoz_od, 3);
  EXPECT_EQ(T_Line[2].ID_T_Sig, 6);
  EXPECT_EQ(T_Line[2].ID_T_Scr, 2);
  EXPECT_EQ(T_Line[3].OLV_do, 3);
  EXPECT_EQ(T_Line[3].OLVpoz_do, 8);
  EXPECT_EQ(T_Line[4].OLV_do, 2);
  EXPECT_EQ(T_Line[4].OLVpoz_do, 4);
  EXPECT_EQ(T_Line[4].ID_T_Scr, 3);
  EXPECT_EQ(T_LineSS[1].ID_T_Line, 3);
  EXPECT_EQ(Ti_ScrObj[3].ID_T_Scr, 2);
  EXPECT_EQ(Ti_ScrObj[3].ID_T_Obj, 3);
  EXPECT_EQ(Ti_ObjSig[6].ID_T_Obj, 2);
  EXPECT_EQ(Ti_ObjSig[6].ID_T_Signal, 6);
  EXPECT_EQ(T_SpSM[1].ID_Ti_ScrObj, 3);
  EXPECT_EQ(T_SpSM[1].PortSignal, "8");
  EXPECT_EQ(T_LabelGP[1].ID_T_Scr, 3);

  // The project's own trigger stays; the file's is not imported.
  EXPECT_EQ(T_Trigg_cur, 1);
  EXPECT_EQ(T_Trigg[1].ID_T_Sig, 1);
}

TEST_F(ModuleImportTest, WithOutPortsTurnsTheMainModulePortsIntoPlainSignals) {
  const std::string file = saveModuleFile("module.tln");
  buildCurrentProject(false);
  ImEx_ImportModule(file, kImportWithOutPorts);
  ASSERT_EQ(globImportModuleOK, -1);
  EXPECT_EQ(T_Signal[4].PortTip, 0);
  EXPECT_EQ(T_Signal[4].PortNaziv, "");
  EXPECT_EQ(T_Signal[6].PortTip, 0);
  EXPECT_EQ(T_Signal[8].PortTip, 11);  // deeper modules keep theirs
}

TEST_F(ModuleImportTest, MergesClocksIntoAnExistingClockOfTheSamePeriod) {
  const std::string file = saveModuleFile("module.tln", 1);
  buildCurrentProject(true);
  resetMessageService();
  ImEx_ImportModule(file, kImportWithPorts);
  ASSERT_EQ(globImportModuleOK, -1);
  EXPECT_EQ(T_Clock_cur, 3);  // nothing inserted
  EXPECT_EQ(T_Module[2].ID_T_Clock, 3);
  EXPECT_EQ(T_Module[3].ID_T_Clock, 3);
  EXPECT_NE(globLogEdit.find("There are more than ONE clock in Imported Module/SubModule."),
            std::string::npos);
  EXPECT_NE(globLogEdit.find("Message=430:0.1"), std::string::npos);
}

TEST_F(ModuleImportTest, OneClockGivesNoMergeMessage) {
  Taster_mnu_File_NewProject("StartUp", 0);
  saveAs("plain.tln");
  Taster_mnu_File_NewProject("StartUp", 0);
  resetMessageService();
  ImEx_ImportModule(path("plain.tln"), kImportWithPorts);
  ASSERT_EQ(globImportModuleOK, -1);
  EXPECT_EQ(globLogEdit.find("Message=430"), std::string::npos);
  EXPECT_EQ(T_Clock_cur, 1);  // same period 1
}

TEST_F(ModuleImportTest, RefusesWhenNoClockRoomIsLeftBeforeInsertingAnything) {
  const std::string file = saveModuleFile("module.tln");
  buildCurrentProject(false);
  for (int c = 2; c <= 32; ++c)
    ASSERT_TRUE(T_Clock_Insert(static_cast<std::int16_t>(100 + c), "k", 1));
  ImEx_ImportModule(file, kImportWithPorts);
  EXPECT_EQ(globImportModuleOK, 0);
  EXPECT_EQ(T_Module_cur, 1);
  EXPECT_EQ(T_Signal_cur, 3);
  EXPECT_EQ(T_Clock_cur, 32);
  EXPECT_NE(globLogMisc.find("Message=440:"), std::string::npos);
}

// Damaged or unreadable files: a message, no change of any record, and the program goes on.
struct DamagedCase {
  const char* name;
  // Changes the saved text; returns the text to import.
  std::string (*damage)(std::string text);
};

std::string replaceLine(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const DamagedCase kDamagedCases[] = {
    {"cut short", [](std::string t) { return t.substr(0, t.size() / 2); }},
    {"empty", [](std::string) { return std::string(); }},
    {"line names a missing object",
     [](std::string t) { return replaceLine(t, "\r\nO|V|1|0|3|", "\r\nO|V|99|0|3|"); }},
    {"placement names a missing screen",
     [](std::string t) { return replaceLine(t, "\r\n1|2|900|1600|", "\r\n9|2|900|1600|"); }},
    {"port record names a missing signal",
     [](std::string t) { return replaceLine(t, "|p|5|0\r\n", "|p|500|0\r\n"); }},
    {"signal field is no number",
     [](std::string t) { return replaceLine(t, "a|a||1|", "a|a||one|"); }},
    {"module loops", [](std::string t) { return replaceLine(t, "Inner|1|", "Inner|2|"); }},
    {"newer version", [](std::string t) { return replaceLine(t, "= 003", "= 999"); }},
};

TEST_F(ModuleImportTest, RefusesADamagedFileWithAMessageAndChangesNothing) {
  const std::string good = readFileBytes(saveModuleFile("module.tln"));
  for (const DamagedCase& c : kDamagedCases) {
    SCOPED_TRACE(c.name);
    buildCurrentProject(false);
    const auto before = savedRecords();
    backend->clearBoxes();
    resetMessageService();
    writeFileBytes(path("damaged.tln"), c.damage(good));
    ImEx_ImportModule(path("damaged.tln"), kImportWithPorts);
    EXPECT_EQ(globImportModuleOK, 0);
    EXPECT_EQ(savedRecords(), before);
    EXPECT_EQ(T_Signal_cur, 4);  // not even compacted
    EXPECT_TRUE(!backend->boxes().empty() || !globLogEdit.empty());
  }
}

TEST_F(ModuleImportTest, RefusesAMissingFileAndAFolder) {
  buildCurrentProject(false);
  const auto before = savedRecords();
  for (const std::string& name : {path("missing.tln"), path("")}) {
    backend->clearBoxes();
    ImEx_ImportModule(name, kImportWithPorts);
    EXPECT_EQ(globImportModuleOK, 0);
    ASSERT_EQ(backend->boxes().size(), 1u);
    EXPECT_NE(backend->boxes()[0].text.find("cannot be imported"), std::string::npos);
  }
  EXPECT_EQ(savedRecords(), before);
}

TEST_F(ModuleImportTest, ReadsTheOldFormWithoutTriggerSections) {
  std::string text = readFileBytes(saveModuleFile("module.tln"));
  // Cut the Counters line to its 18 fields and drop the four trailing sections.
  const std::size_t counters = text.find("\r\n", text.find("Counters(")) + 2;
  const std::size_t counters2 = text.find("\r\n", counters) + 2;
  std::string line = text.substr(counters2, text.find("\r\n", counters2) - counters2);
  std::size_t cut = 0;
  for (int i = 0; i < 18; ++i) cut = line.find('|', cut) + 1;
  text.replace(counters2, line.size(), line.substr(0, cut - 1));
  text = text.substr(0, text.find("[---------------\r\n[T_Trigg("));
  writeFileBytes(path("old.tln"), text);
  buildCurrentProject(false);
  ImEx_ImportModule(path("old.tln"), kImportWithPorts);
  EXPECT_EQ(globImportModuleOK, -1);
  EXPECT_EQ(T_Module_cur, 3);
}

}  // namespace
}  // namespace kel::testing
