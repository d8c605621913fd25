// A fixture for the project-file tests: the component library and the defragmentation clean-up
// are set up once per suite; every test starts from a New Project in a fresh headless backend
// and gets a temporary folder of its own. buildFullDesign() fills every saved table, with freed
// records in between and a module and screen whose parent has a higher index, and savedRecords()
// lists the saved fields of every record so that two projects can be compared record for record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "design/library.h"
#include "files/new_project.h"
#include "files/project_format.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "platform/headless.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "tests/common/fresh_state.h"
#include "tests/common/test_folder.h"

namespace kel::testing {

// Binary mode keeps each "\r\n" as it is stored, which the tests that search and cut the text
// depend on. A file that cannot be opened gives an empty string, not an error.
inline std::string readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces any earlier content. The stream closes when the function returns, so a reader called
// next finds the whole text on disk.
inline void writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Tests build a design through the table functions, write it with saveAs(), read it back or import
// it, and compare savedRecords() lists. The design lives in global tables, not in the fixture, so
// a test has to take its list before the next New Project or import replaces the records.
class ProjectFileTest : public FreshState {
 protected:
  // GoogleTest runs this once for each suite that uses the fixture, before the suite's first test.
  // What it sets up is shared, so a test that altered the component library would affect the tests
  // after it.
  static void SetUpTestSuite() {
    Init_RegSett();
    resetRecordTables();
    Deklaracija_VelicineSlika();
    Inicijalizacija_Biblioteke_Kola();
  }

  void SetUp() override {
    FreshState::SetUp();
    Taster_mnu_File_NewProject("StartUp", 0);
    dir_ = testFolder("kel-files-");
    // A run that was aborted may have left the folder behind; clearing it first means that a file
    // found later was written by this test.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // A test may have taken rights away from the folder, and removing its content would then fail.
    // Both calls throw on failure, and this one needs the folder to exist, so a test must not
    // delete it.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
    FreshState::TearDown();
  }

  // An empty name gives the folder itself, which the import test uses as a path that is no
  // readable file.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Saves the project and returns the file's bytes.
  std::string saveAs(const std::string& name) {
    ImEx_ExportProject(path(name));
    // Success is -1 and failure 0, as for the other OK flags. The check does not stop the test, so
    // after a failed export the caller still gets whatever bytes are on disk.
    EXPECT_EQ(globExportProjectOK, -1) << globExportProjectError;
    return readFileBytes(path(name));
  }

  // Every saved table in use, with gaps from deleted records.
  static void buildFullDesign() {
    // The calls below name records by fixed numbers, so this needs a fresh New Project, where
    // clock, module and screen 1 already exist. A failed ASSERT_TRUE leaves only this function;
    // the calling test goes on with a half-built design.
    T_SysClock_cur = 2;
    T_SysClock[2].SysClock = 5;
    T_SysClock[2].VEntry = -1;
    ASSERT_TRUE(T_Clock_Insert(4, "Fast", 1));  // clock 2
    // Module 2 is freed and reused by a child of module 3: the child comes first in the file.
    ASSERT_TRUE(T_Module_Insert("Tmp", 1, 1, 0, 0, "", 0, 100, ""));
    ASSERT_TRUE(T_Module_Insert("Parent", 1, 2, 1, 2, "P", 1, 120, ""));
    ASSERT_TRUE(T_Module_Delete(2));
    ASSERT_TRUE(T_Module_Insert("Child", 3, 1, 0, 1, "C", 2, 90, ""));
    // Confirms that the freed row was reused. Module 2 now has parent 3, and module 3 has parent
    // 1, so code that walks the rows upwards meets the child before its parent.
    EXPECT_EQ(T_Module_LastIDX, 2);
    // Line breaks inside a text and at its very end check that the file keeps them apart from the
    // breaks that end its own lines.
    T_Module[2].locDesc = "first\r\nsecond";
    T_Module[3].locNote = "ends with a break\r\n";
    T_Module[3].locMisc = "x";
    ASSERT_TRUE(T_Screen_Insert("Tmp", 1, 1, 2, 0, 0, 0, 0));
    ASSERT_TRUE(T_Screen_Insert("Parent Form", 1, 3, 2, 1, 0, 0, 0));
    ASSERT_TRUE(T_Screen_Delete(2));
    // Takes freed row 2 in the same way: its parent is screen 3 and its module is 2, the child
    // module.
    ASSERT_TRUE(T_Screen_Insert("Child Form", 3, 2, 3, 0, 0, 0, 0));

    // Objects: a gate, a deleted one, a sub-module symbol for module 3 and a memory.
    ASSERT_TRUE(T_Object_Insert("G1", 1, 106, 1, 3, "01", "1", "X", 0, 1, 0, "gate", "000", -1));
    ASSERT_TRUE(T_Object_Insert("Gone", 1, 106, 0, 0, "", "", "", 0, 0, 0, "", "", 0));
    ASSERT_TRUE(T_Object_Insert("Sub", 1, 1, 0, 0, "", "", "1", 3, 0, 0, "", "", -1));
    // The 4 and 10 are rows of the object-signal table that are filled further down: the gate
    // takes rows 1 to 3, the memory's six inputs rows 4 to 9 and its output row 10. Changing the
    // order or number of those inserts breaks these references.
    ASSERT_TRUE(T_Object_Insert("M1", 1, 7, 4, 10, "", "0000", "", 0, 0, 16, "", "", -1));
    // Deleted after the last object insert, so nothing refills row 2. Objects 3 and 4 stay behind
    // a gap and become 2 and 3 once the table is compacted, and whatever names them has to follow.
    ASSERT_TRUE(T_Object_Delete(2));

    ASSERT_TRUE(T_Signal_Insert("a", "a", "", 1, "1", -1, -1, 0, 0, 0, 1, "INa", 0, 0, 0, "", "",
                                "", 7, 0, 0, -1, ""));
    ASSERT_TRUE(T_Signal_Insert("tmp", "tmp", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, 0, ""));
    // Record 3, driven by object 1 at connector 3. The link row for that connector and the first
    // line below state the same connection, so the three must be changed together.
    ASSERT_TRUE(T_Signal_Insert("y", "y", "", 1, "1", 1, 3, 0, 1, 0, 0, "", 0, 0, 0, "", "", "", 0,
                                0, 0, -1, "IC"));
    ASSERT_TRUE(T_Signal_Insert("bus", "bus", "", 8, "Z", -1, -1, 2, 0, -1, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 1, -1, ""));
    // Record 5 clones record 4, the bus, between bits 7 and 4: 7 - 4 + 1 gives its width of 4.
    ASSERT_TRUE(T_Signal_Insert("cl", "cl", "orig~x", 4, "5", -1, -1, 0, 2, 0, 0, "", 4, 7, 4, "",
                                "", "", 0, 0, 0, 0, ""));
    // A part-clone of bit 1 of "a" and bit 1 of "y" (record 6, the fifth after compaction).
    ASSERT_TRUE(T_Signal_Insert("pc", "pc", "", 2, "2", -1, -1, 0, 2, 0, 0, "", 0, 0, 0, "1,3",
                                "1,1,1,1", "", 0, 0, 0, 0, ""));
    // An undriven member of "bus", carried into it by line 3 (record 7, the sixth after
    // compaction).
    ASSERT_TRUE(T_Signal_Insert("m", "m", "", 8, "Z", -1, -1, 0, 0, 4, 0, "", 0, 0, 0, "", "", "",
                                0, 0, 0, -1, ""));
    // Leaves a gap that compaction closes: "y" moves from 3 to 2 and "bus" from 4 to 3. The
    // part-clone list "1,3" must then read "1,2", and the clone's source 4 must become 3.
    ASSERT_TRUE(T_Signal_Delete(2));

    ASSERT_TRUE(Ti_ObjectSignal_Insert(1, 1, 1));
    // Signal 0 means that the connector is open; the row still exists, because an object's links
    // are found by their position.
    ASSERT_TRUE(Ti_ObjectSignal_Insert(1, 2, 0));
    ASSERT_TRUE(Ti_ObjectSignal_Insert(1, 3, 3));
    // The memory's six inputs and its output, all open.
    for (std::int16_t k = 1; k <= 7; ++k) ASSERT_TRUE(Ti_ObjectSignal_Insert(4, k, 0));

    ASSERT_TRUE(
        T_Line_Insert("O", "V", 1, 0, 3, 0, 3, 10, 20, 1, "1000,2000,300,,", "0,0,0", 1, 0));
    // This line ends at object 3, the sub-module symbol, where the position 1 is a signal number.
    // On the line before, the 3 is a connector number of the gate and must not change when signals
    // are renumbered.
    ASSERT_TRUE(T_Line_Insert("V", "O", 0, 3, 0, 1, 1, 0, 0, 6, "500,500,,200,", "", 1, 0));
    // The last argument, 7, is the signal record of "m", the member carried into the bus. It
    // becomes 6 after compaction.
    ASSERT_TRUE(T_Line_Insert("L", "V", 0, 0, 0, 0, 4, 0, 0, 0, "1,1,", "", 2, 7));
    // The index drawing screen 1 from the file gives the label: the row of line 1's segment.
    ASSERT_TRUE(T_LineSS_Insert(1, 1, 1, 1100, 2100, 1));

    ASSERT_TRUE(Ti_ScrObj_Insert(1, 1, 600, 900, 100, 200, 0, 1));
    ASSERT_TRUE(Ti_ScrObj_Insert(1, 3, 900, 1600, 1000, 200, 0, 2));
    ASSERT_TRUE(Ti_ScrObj_Insert(1, 4, 900, 900, 3000, 200, 0, 3));

    ASSERT_TRUE(T_SpMemory_Insert(16, 16, "4", 1, "", ""));
    const std::int32_t memory = T_SpMemory_LastIDX;
    // A row holds 128 characters, here 124 zeros and four digits. With 16 data lines a word takes
    // four hex digits, so a row has 32 words, and 2048 rows give 65536, the range of 16 address
    // lines. The first and the last row are filled to test both ends.
    T_SpMemory[memory].SpMemoryConteiner.TekuceStanje[1] = std::string(124, '0') + "BEEF";
    T_SpMemory[memory].SpMemoryConteiner.PocetnoStanje[2048] = "1" + std::string(127, 'F');

    // The first 2 is a placement row, not an object: the second placement shows object 3. The list
    // "1,3" holds the signal numbers of "a" and "y" in the order of the names.
    ASSERT_TRUE(T_SpSM_Insert(2, 1, 1, 1, "a,y", "1,3", "11"));
    ASSERT_TRUE(T_LabelGP_Insert(1, 9.75, 12, 400, 500, 1, "Note"));
    ASSERT_TRUE(T_Trigg_Insert(4, 81, "00", "1F"));  // a value of the 8-bit bus
    ASSERT_TRUE(T_TriggClk_Insert(2));
    T_SigGraph_Sig_cur = 2;
    // The list is deliberately not in rising order, so a reader that sorted it would be noticed.
    // Its 3 also has to become 2 when the signals are compacted.
    T_SigGraph_SigIDX[1] = 3;
    T_SigGraph_SigIDX[2] = 1;
    T_SigGraph_Clock_cur = 1;
    T_SigGraph_ClockIDX[1] = 2;
    SysClock_NumOfClk = 17;
  }

  // The saved fields of every live record, one text per record, prefixed by its table.
  static std::vector<std::string> savedRecords() {
    // A saved field that is not printed below can be lost without any test noticing, so a new one
    // has to be added here too.
    std::vector<std::string> out;
    auto add = [&](const char* table, std::int64_t i, std::ostringstream& s) {
      // The index is part of the text, so a record that moved to another row counts as a
      // difference even when its fields are equal. Compare a design that has gaps only with one
      // that has the same gaps.
      out.push_back(std::string(table) + "#" + std::to_string(i) + ":" + s.str());
    };
    for (std::int32_t i = 1; i <= T_SysClock_cur; ++i) {
      std::ostringstream s;
      s << T_SysClock[i].SysClock << ',' << T_SysClock[i].VEntry;
      add("SysClock", i, s);
    }
    for (std::int32_t i = 1; i <= T_Clock_cur; ++i) {
      if (!T_Clock.isLive(i)) continue;
      const ClockRecord& r = T_Clock[i];
      std::ostringstream s;
      s << r.Clock << ',' << r.Naziv << ',' << r.ID_T_SysClock;
      add("Clock", i, s);
    }
    for (std::int32_t i = 1; i <= T_Module_cur; ++i) {
      if (!T_Module.isLive(i)) continue;
      const ModuleRecord& r = T_Module[i];
      std::ostringstream s;
      s << r.Naziv << ',' << r.ID_T_Module << ',' << r.ID_T_Clock << ',' << r.TreeHW << ','
        << r.lblObjectInd << ',' << r.SymbolTitle << ',' << r.OpenMode << ',' << r.ScaleWidth << ','
        << r.NonPortConn << ',' << r.locDesc << ',' << r.locNote << ',' << r.locMisc;
      add("Module", i, s);
    }
    for (std::int32_t i = 1; i <= T_Screen_cur; ++i) {
      if (!T_Screen.isLive(i)) continue;
      const ScreenRecord& r = T_Screen[i];
      std::ostringstream s;
      s << r.Naziv << ',' << r.ID_T_Scr << ',' << r.ID_T_Module << ',' << r.Nivo << ','
        << r.Object_broj << ',' << r.Line_broj;
      add("Screen", i, s);
    }
    for (std::int32_t i = 1; i <= T_Object_cur; ++i) {
      // Freed rows are left out while later ones keep their numbers: the full design lists
      // Object#1, Object#3 and Object#4.
      if (!T_Object.isLive(i)) continue;
      const ObjectRecord& r = T_Object[i];
      std::ostringstream s;
      s << r.Naziv << ',' << r.ID_T_Module << ',' << r.ID_T_TObj << ',' << r.ID_Ti_ObjSig_UL_od
        << ',' << r.ID_Ti_ObjSig_IZL_od << ',' << r.Stanje_In << ',' << r.Stanje_Out << ','
        << r.Stanje_Out_ps << ',' << r.Grupa << ',' << r.Nivo << ',' << r.ExpandConn << ','
        << r.Desc << ',' << r.ObjNotSign << ',' << r.USimul;
      add("Object", i, s);
    }
    for (std::int32_t i = 1; i <= T_Signal_cur; ++i) {
      if (!T_Signal.isLive(i)) continue;
      const SignalRecord& r = T_Signal[i];
      std::ostringstream s;
      s << r.SNaziv << ',' << r.Naziv << ',' << r.OrigSNaziv << ',' << r.Bitova << ',' << r.Stanje
        << ',' << r.ID_T_Obj_od << ',' << r.ID_T_Conn_od << ',' << r.Grupa << ',' << r.Nivo << ','
        << r.TipSignala << ',' << int{r.PortTip} << ',' << r.PortNaziv << ',' << r.locCloneSig
        << ',' << int{r.ClnLOd} << ',' << int{r.ClnLDo} << ',' << r.PartCloneIDs_T_Sig << ','
        << r.PartCloneLines << ',' << r.ImplicitClone << ',' << r.NPMConnSpotID << ','
        << r.LinkLineIDX << ',' << int{r.SigNotSign} << ',' << r.USimul << ',' << r.InterClock;
      add("Signal", i, s);
    }
    for (std::int32_t i = 1; i <= T_Line_cur; ++i) {
      if (!T_Line.isLive(i)) continue;
      const LineRecord& r = T_Line[i];
      std::ostringstream s;
      s << r.Tip_od << ',' << r.Tip_do << ',' << r.OLV_od << ',' << r.OLV_do << ',' << r.OLVpoz_od
        << ',' << r.OLVpoz_do << ',' << r.ID_T_Sig << ',' << r.LabSigNameX << ',' << r.LabSigNameY
        << ',' << int{r.LabSigNameTip} << ',' << r.Putanja << ',' << r.LabSigNamePoz << ','
        << r.ID_T_Scr << ',' << r.ConnBUS;
      add("Line", i, s);
    }
    for (std::int32_t i = 1; i <= T_LineSS_cur; ++i) {
      // This table is listed without a live check. VEntry is printed instead, so a row whose mark
      // changed shows up as a difference.
      const LineSSRecord& r = T_LineSS[i];
      std::ostringstream s;
      s << r.ID_T_Line << ',' << r.IDX_LabSigState << ',' << int{r.LabSigTip} << ','
        << r.LabSigStateX << ',' << r.LabSigStateY << ',' << r.RbrLine << ',' << r.VEntry;
      add("LineSS", i, s);
    }
    for (std::int32_t i = 1; i <= Ti_ScrObj_cur; ++i) {
      const ScrObjRecord& r = Ti_ScrObj[i];
      std::ostringstream s;
      s << r.ID_T_Scr << ',' << r.ID_T_Obj << ',' << r.Height << ',' << r.Width << ',' << r.Top
        << ',' << r.Left << ',' << r.Ugao << ',' << r.ImageIDX << ',' << r.VEntry;
      add("ScrObj", i, s);
    }
    for (std::int32_t i = 1; i <= Ti_ObjSig_cur; ++i) {
      const ObjSigRecord& r = Ti_ObjSig[i];
      std::ostringstream s;
      s << r.ID_T_Obj << ',' << r.ID_T_Conn << ',' << r.ID_T_Signal << ',' << r.VEntry;
      add("ObjSig", i, s);
    }
    for (std::int32_t i = 1; i <= T_SpMemory_cur; ++i) {
      const SpMemoryRecord& r = T_SpMemory[i];
      std::ostringstream s;
      s << r.ADRlines << ',' << r.DATAlines << ',' << r.slogID_T_Obj << ','
        << r.SimulClockPropagation << ',' << r.VEntry;
      // Rows count from 1, so the bound has to include 2048, the last row that the full design
      // fills.
      for (std::int32_t row = 1; row <= 2048; ++row)
        s << ',' << r.SpMemoryConteiner.TekuceStanje[row] << '/'
          << r.SpMemoryConteiner.PocetnoStanje[row];
      add("SpMemory", i, s);
    }
    for (std::int32_t i = 1; i <= T_SpSM_cur; ++i) {
      const SpSMRecord& r = T_SpSM[i];
      std::ostringstream s;
      s << r.ID_Ti_ScrObj << ',' << r.BrInConn << ',' << r.BrOutConn << ',' << int{r.NazivTip}
        << ',' << r.PortNaziv << ',' << r.PortSignal << ',' << r.PortZauzet << ',' << r.VEntry;
      add("SpSM", i, s);
    }
    for (std::int32_t i = 1; i <= T_LabelGP_cur; ++i) {
      const LabelGPRecord& r = T_LabelGP[i];
      std::ostringstream s;
      s << r.ID_T_Scr << ',' << r.LabFontSize << ',' << r.LabFontIUB << ',' << r.LabGPLeft << ','
        << r.LabGPTop << ',' << r.IDXlblGP << ',' << r.Caption << ',' << r.VEntry;
      add("LabelGP", i, s);
    }
    for (std::int32_t i = 1; i <= T_Trigg_cur; ++i) {
      const TriggRecord& r = T_Trigg[i];
      std::ostringstream s;
      s << r.ID_T_Sig << ',' << r.EventID << ',' << r.PrevState << ',' << r.EventValue << ','
        << r.VEntry;
      add("Trigg", i, s);
    }
    for (std::int32_t i = 1; i <= T_TriggClk_cur; ++i) {
      std::ostringstream s;
      s << T_TriggClk[i].ID_T_Clock << ',' << T_TriggClk[i].VEntry;
      add("TriggClk", i, s);
    }
    // One entry for the values that belong to no table, added even when both lists are empty. For
    // the full design it starts with "3,1,;2,;", followed by SysClockIDX and the count 17.
    std::ostringstream lists;
    for (std::int32_t i = 1; i <= T_SigGraph_Sig_cur; ++i) lists << T_SigGraph_SigIDX[i] << ',';
    lists << ';';
    for (std::int32_t i = 1; i <= T_SigGraph_Clock_cur; ++i) lists << T_SigGraph_ClockIDX[i] << ',';
    lists << ";" << SysClockIDX << ',' << SysClock_NumOfClk;
    add("Lists", 0, lists);
    return out;
  }

  // GoogleTest creates a new fixture object for each test, so the backend exists before SetUp()
  // and lasts until after TearDown(), and recorded boxes do not carry over to the next test.
  platform::HeadlessScope backend;
  // Empty until SetUp() fills it, so path() gives a usable place only from then on.
  std::filesystem::path dir_;
};

}  // namespace kel::testing
