// Add Module and the sub-module symbol: port order, the symbol's size and connector rows for a
// module file with and without ports, the scale, the replace kinds, and the refusals that must
// leave the design untouched (cancelled dialog, damaged file).
#include "commands/submodule_add.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup_values.h"
#include "commands/memory_commands.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "editor/frm_ge.h"
#include "files/module_import.h"
#include "files/project_fixture.h"
#include "files/submodule_symbol.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace kel::testing {
namespace {

// Fixture for a round trip through a file. saveModule builds and saves a small module, a new
// project replaces it, and addModule loads the saved file as a sub-module. saveModule leaves its
// own design open, so each test that adds a file must call Taster_mnu_File_NewProject first.
// Results are read from globals: globImportModuleOK is -1 after success, and globAddModuleObject
// and globAddModuleScrObj index the new object and its placement.
class SubModuleAddTest : public ProjectFileTest {
 protected:
  // The expected sizes below are arithmetic on these numbers, so changing one changes the tests.
  // Three port rows, for example, give 345 + 3 x 200 + 80 = 1025. The base set-up runs first and
  // so cannot overwrite them.
  void SetUp() override {
    ProjectFileTest::SetUp();
    globPortFirstOffset = 345;
    globPortSpacing = 200;
    globPortSymbolExtra = 80;
    globSubModuleLabelOffsetX = 45;
    globSubModuleLabelOffsetY = 45;
    // The first width is that of a symbol without ports, the second the least width of a symbol
    // with ports.
    globSubModuleDefaultWidth = {1600, 900};
    globSubModuleDefaultHeight = 900;
    globFileFilterProject = "All Files (*.*)|*.*|Kelvatra Files (*.tln)|*.tln|";
  }

  // A module file whose main module has the given IN and OUT port names (PortNaziv), in this
  // signal order, and the given title spot and scale.
  std::string saveModule(const std::string& name, const std::vector<std::string>& ins,
                         const std::vector<std::string>& outs, std::int16_t lblObjectInd = 1,
                         std::int32_t scale = 100) {
    Taster_mnu_File_NewProject("StartUp", 0);
    T_Module[1].Naziv = "Adder";
    T_Module[1].SymbolTitle = "ADD";
    T_Module[1].lblObjectInd = lblObjectInd;
    T_Module[1].ScaleWidth = scale;
    // The signal name gets an "s" in front of the port name. A caption "A" on the symbol therefore
    // comes from the port name "1.A" with its number cut off, not from the signal name "s1.A".
    auto port = [](const std::string& portName, int kind) {
      EXPECT_TRUE(T_Signal_Insert("s" + portName, "s" + portName, "", 1, "0", -1, -1, 0, 0, -5,
                                  kind, portName, 0, 0, 0, "", "", "", 0, 0, 0, -1, ""));
    };
    for (const std::string& p : ins) port(p, 1);
    for (const std::string& p : outs) port(p, 2);
    saveAs(name);
    return path(name);
  }

  void addModule(const std::string& file, const std::string& variant = kImportWithPorts,
                 std::int16_t kind = kAddModuleAdd) {
    // The answer has to be queued before the command runs, because the command opens the file
    // dialog itself.
    backend->answerNextFileDialog(file);
    Taster_mnuFile_Project_AddModule_Load(variant, kind);
  }

  // The symbol's title label on the canvas.
  static const platform::Label& titleOf(std::int32_t placement) {
    return frmGE->lblObject[Ti_ScrObj[placement].ImageIDX];
  }
};

TEST_F(SubModuleAddTest, PortOrderComparesPortNumbersAsNumbers) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::int32_t> expected;  // signal indexes after the sort
  };
  // The expected lists hold signal indexes, not names. With 2.x, 2.y and 1.z at 1, 2 and 3, port 1
  // comes first and the two equal numbers come out with the later signal ahead: 3, 2, 1. Compared
  // as text, "10" would stand before "9"; as numbers 9.b wins. A name without a number goes before
  // port 3.
  const Case cases[] = {
      {{}, {}},
      {{"2.x", "2.y", "1.z"}, {3, 2, 1}},
      {{"10.a", "9.b"}, {2, 1}},
      {{"noNumber", "3.c"}, {1, 2}},
  };
  for (const Case& c : cases) {
    // Insertion must start again at index 1 in each round, since the expected lists count from
    // there.
    resetSignalTables();
    GlobT_Signal_Clear();
    for (const std::string& n : c.names) {
      ASSERT_TRUE(T_Signal_Insert(n, n, "", 1, "0", -1, -1, 0, 0, 0, 6, n, 0, 0, 0, "", "", "", 0,
                                  0, 0, -1, ""));
      // The list is one-based: the counter is raised before the write, so slot 0 is not filled and
      // the read loop runs from 1 to GlobT_Signal_cur.
      GlobT_Signal[++GlobT_Signal_cur] = T_Signal_LastIDX;
    }
    Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal();
    std::vector<std::int32_t> got;
    for (std::int32_t i = 1; i <= GlobT_Signal_cur; ++i) got.push_back(GlobT_Signal[i]);
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(SubModuleAddTest, ThreeInputsAndOneOutputGiveThePortSymbol) {
  // The inputs are saved out of order so that the sort shows: signal order is B, A, Cin, the
  // symbol's order A, B, Cin.
  const std::string file = saveModule("adder.tln", {"2.B", "1.A", "3.Cin"}, {"1.Sum"});
  Taster_mnu_File_NewProject("StartUp", 0);
  // Cleared after the new project, so that the -1 checked below can only come from adding the
  // module.
  globProjectChanged = 0;
  addModule(file);

  ASSERT_EQ(globImportModuleOK, -1);
  const std::int32_t object = globAddModuleObject;
  const std::int32_t placement = globAddModuleScrObj;
  EXPECT_EQ(T_Object[object].Naziv, "Adder");
  EXPECT_EQ(T_Object[object].Stanje_Out_ps, "1");
  EXPECT_EQ(T_Object[object].Grupa, globImportModuleTopScreen);
  EXPECT_EQ(T_Module[globImportModuleTopModule].TreeHW, 1);
  EXPECT_EQ(globProjectChanged, -1);

  // Title at the top (spot 1): no title cut; 200 x 3 + 345 + 80.
  const ScrObjRecord& p = Ti_ScrObj[placement];
  // The rows are counted per side. Sum shares the first row with A, so four ports need three rows,
  // not four.
  EXPECT_EQ(p.Height, 1025);
  EXPECT_EQ(p.Width, 900);  // the captions are narrow: the least width
  ASSERT_EQ(Tp_SpSMC_cur, 4);
  const char* names[] = {"A", "B", "Cin", "Sum"};
  // The OUT side starts again at the first offset: Sum lies at 345 like A, while each further
  // input is 200 lower.
  const std::int32_t tops[] = {345, 545, 745, 345};
  for (std::int32_t r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    const SpSMCRecord& row = Tp_SpSMC[r];
    EXPECT_EQ(row.Naziv, names[r - 1]);
    EXPECT_EQ(row.Top, p.Top + tops[r - 1]);
    EXPECT_EQ(row.Tip, r == 4 ? 1 : 0);
    EXPECT_EQ(row.IDXlblSpSMConn, r);
    // Ports saved with kind 1 and 2 in the module file are 11 and 12 once they belong to a
    // sub-module.
    EXPECT_EQ(T_Signal[row.Sig].PortTip, r == 4 ? 12 : 11);
    EXPECT_EQ(T_Signal[row.Sig].Stanje, "Z");
    EXPECT_DOUBLE_EQ(row.X, r == 4 ? 100 : 0);
    ASSERT_TRUE(frmGE->lblSpSMConn.loaded(r));
    const platform::Label& label = frmGE->lblSpSMConn[r];
    const platform::Shape& dot = frmGE->shpSpSMConn[r];
    EXPECT_TRUE(label.visible());
    EXPECT_TRUE(dot.visible());
    EXPECT_EQ(label.caption(), names[r - 1]);
    // The tag holds the picture's index and so ties a port label to its symbol.
    EXPECT_EQ(label.tag, std::to_string(p.ImageIDX));
    EXPECT_EQ(label.top(), row.Top);
    EXPECT_EQ(label.left(), row.Left);
    if (r < 4) {
      EXPECT_EQ(row.Left, p.Left + 80);
    }
    // An IN dot starts on the symbol's left edge, an OUT dot 80 inside the right edge: 820 from
    // the left at a width of 900.
    EXPECT_EQ(dot.left(), r == 4 ? p.Left + p.Width - 80 : p.Left);
  }
  // The port record: one occupancy character per port, IN ports first.
  ASSERT_EQ(T_SpSM_cur, 1);
  EXPECT_EQ(T_SpSM[1].ID_Ti_ScrObj, placement);
  EXPECT_EQ(T_SpSM[1].BrInConn, 3);
  EXPECT_EQ(T_SpSM[1].BrOutConn, 1);
  EXPECT_EQ(T_SpSM[1].PortNaziv, "A,B,Cin,Sum");
  EXPECT_EQ(T_SpSM[1].PortZauzet, "0000");
}

TEST_F(SubModuleAddTest, TitleInTheMiddleCutsTheSymbolTopButNotThePorts) {
  const std::string file = saveModule("adder.tln", {"1.A", "2.B"}, {}, 2);
  Taster_mnu_File_NewProject("StartUp", 0);
  addModule(file);
  ASSERT_EQ(globImportModuleOK, -1);
  const ScrObjRecord& p = Ti_ScrObj[globAddModuleScrObj];
  // Ports are still measured from the uncut top, so the first row less 345 gives that top back.
  // After the cut the first port is 345 - 240 = 105 below the symbol's new top.
  const std::int32_t placedTop = Tp_SpSMC[1].Top - 345;
  // Title cut 195 + 45 = 240: the symbol starts 240 lower and is 240 shorter.
  EXPECT_EQ(p.Top, placedTop + 240);
  EXPECT_EQ(p.Height, 200 * 2 + 345 + 80 - 240);
  EXPECT_TRUE(titleOf(globAddModuleScrObj).visible());
  EXPECT_EQ(titleOf(globAddModuleScrObj).alignment(), platform::kAlignCenter);
  const platform::Image& picture = frmGE->imgObject[p.ImageIDX];
  EXPECT_EQ(picture.top(), p.Top);
  EXPECT_EQ(picture.height(), p.Height);
  EXPECT_EQ(frmGE->shpObject[p.ImageIDX].top(), p.Top);

  // What Add Module drew is what the screen restore draws from the records.
  auto drawn = [] {
    // Each control becomes one line of text with name, place, size and visibility, so comparing
    // two lists also catches a missing or an extra control.
    std::vector<std::string> out;
    auto place = [&out](const platform::Control& c) {
      out.push_back(c.name() + "@" + std::to_string(c.left()) + "," + std::to_string(c.top()) +
                    " " + std::to_string(c.width()) + "x" + std::to_string(c.height()) +
                    (c.visible() ? " shown" : " hidden"));
    };
    FrmGE& ge = *frmGE;
    for (const platform::Label* label : ge.lblSpSMConn.elements()) place(*label);
    for (const platform::Shape* dot : ge.shpSpSMConn.elements()) place(*dot);
    for (const platform::Image* picture : ge.imgObject.elements()) place(*picture);
    for (const platform::Shape* frame : ge.shpObject.elements()) place(*frame);
    for (const platform::Shape* mark : ge.shpOpenMode.elements()) place(*mark);
    return out;
  };
  const std::vector<std::string> added = drawn();
  // These are copies: the restore writes the same table rows again, and references would compare
  // the new values with themselves.
  const std::vector<SpSMCRecord> rows{Tp_SpSMC[1], Tp_SpSMC[2]};
  // The canvas is cleared first, so the second list can only hold what the restore drew from the
  // records.
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
  EXPECT_EQ(drawn(), added);
  for (std::int32_t r = 1; r <= 2; ++r) {
    EXPECT_EQ(Tp_SpSMC[r].Left, rows[r - 1].Left);
    EXPECT_EQ(Tp_SpSMC[r].Top, rows[r - 1].Top);
    EXPECT_DOUBLE_EQ(Tp_SpSMC[r].Y, rows[r - 1].Y);
  }
}

TEST_F(SubModuleAddTest, AFileWithoutPortsGivesThePlainSymbolTimesTheScale) {
  struct Case {
    std::int32_t scale;
    std::int32_t width, height;
  };
  // Without ports the scale applies to both sides: at 150 the width is 1600 x 1.5 = 2400 and the
  // height 900 x 1.5 = 1350.
  for (const Case& c : {Case{100, 1600, 900}, Case{150, 2400, 1350}}) {
    SCOPED_TRACE(c.scale);
    resetWorkTables();  // the screen's picture slots of the previous round
    resetSubModuleSymbolState();
    frmGE.unload();  // and the symbol drawn for it
    const std::string file = saveModule("plain.tln", {}, {}, 1, c.scale);
    Taster_mnu_File_NewProject("StartUp", 0);
    addModule(file);
    ASSERT_EQ(globImportModuleOK, -1);
    EXPECT_EQ(T_Object[globAddModuleObject].Stanje_Out_ps, "");
    EXPECT_EQ(Ti_ScrObj[globAddModuleScrObj].Width, c.width);
    EXPECT_EQ(Ti_ScrObj[globAddModuleScrObj].Height, c.height);
    // The import was asked for ports, so the missing port record follows from the file having
    // none.
    EXPECT_EQ(T_SpSM_cur, 0);
    const platform::Image& picture = frmGE->imgObject[Ti_ScrObj[globAddModuleScrObj].ImageIDX];
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
  }
}

TEST_F(SubModuleAddTest, ScaleWidensAPortSymbolButDoesNotHeightenIt) {
  const std::string file = saveModule("wide.tln", {"1.A"}, {"1.Y"}, 1, 150);
  Taster_mnu_File_NewProject("StartUp", 0);
  addModule(file);
  ASSERT_EQ(globImportModuleOK, -1);
  // Only the least width is scaled, 900 x 1.5 = 1350. The height stays 345 + 200 + 80 = 625,
  // because the port rows keep their spacing at any scale.
  EXPECT_EQ(Ti_ScrObj[globAddModuleScrObj].Width, 1350);
  EXPECT_EQ(Ti_ScrObj[globAddModuleScrObj].Height, 625);
}

TEST_F(SubModuleAddTest, WithOutPortsAddsNoConnectors) {
  const std::string file = saveModule("adder.tln", {"1.A"}, {"1.Y"});
  Taster_mnu_File_NewProject("StartUp", 0);
  addModule(file, kImportWithOutPorts);
  ASSERT_EQ(globImportModuleOK, -1);
  EXPECT_EQ(Tp_SpSMC_cur, 0);
  EXPECT_EQ(T_Object[globAddModuleObject].Stanje_Out_ps, "");
  EXPECT_EQ(T_Module[globImportModuleTopModule].OpenMode, 0);
  // The file has ports, but this variant ignores them: the height is the plain 900 and not the 625
  // of one port row.
  EXPECT_EQ(Ti_ScrObj[globAddModuleScrObj].Height, 900);
}

TEST_F(SubModuleAddTest, ReplaceKindsTakeTheReplacedSize) {
  const std::string file = saveModule("plain.tln", {}, {});
  Taster_mnu_File_NewProject("StartUp", 0);
  // These values differ from the file's scale 100 and title spot 1 and from the default 1600 x
  // 900, so each check shows that the replaced symbol's value won. The size is taken as it is:
  // scaled by 120 the width would be 2400.
  globReplacedWidth = 2000;
  globReplacedHeight = 1200;
  globReplacedScaleWidth = 120;
  globReplacedLblObjectInd = 2;
  globReplacedOpenMode = 1;
  addModule(file, kImportWithOutPorts, kAddModuleReplaceWithoutConnections);
  ASSERT_EQ(globImportModuleOK, -1);
  const std::int32_t module = globImportModuleTopModule;
  EXPECT_EQ(Ti_ScrObj[globAddModuleScrObj].Width, 2000);
  EXPECT_EQ(Ti_ScrObj[globAddModuleScrObj].Height, 1200);
  EXPECT_EQ(T_Module[module].ScaleWidth, 120);
  EXPECT_EQ(T_Module[module].lblObjectInd, 2);
  EXPECT_EQ(T_Module[module].OpenMode, 1);
  const std::int32_t picture = Ti_ScrObj[globAddModuleScrObj].ImageIDX;
  EXPECT_EQ(frmGE->shpOpenMode[picture].fillColor(), platform::rgb(0, 0, 0));  // black box
  EXPECT_EQ(frmGE->imgObject[picture].width(), 2000);
  EXPECT_EQ(frmGE->shpObject[picture].height(), 1200);
}

TEST_F(SubModuleAddTest, CancelledDialogAndDamagedFileLeaveTheDesignUntouched) {
  const std::string file = saveModule("adder.tln", {"1.A"}, {});
  // The first 300 bytes are kept, so the file exists and opens but ends too early.
  writeFileBytes(path("broken.tln"), readFileBytes(file).substr(0, 300));
  Taster_mnu_File_NewProject("StartUp", 0);
  // A freed signal: any compaction would close the gap.
  ASSERT_TRUE(T_Signal_Insert("x", "x", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0,
                              0, 0, -1, ""));
  ASSERT_TRUE(T_Signal_Insert("y", "y", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0,
                              0, 0, -1, ""));
  ASSERT_TRUE(T_Signal_Delete(1));
  // One snapshot serves both refusals, so it is compared only after the second.
  const auto before = savedRecords();

  backend->cancelNextFileDialog();
  Taster_mnuFile_Project_AddModule_Load(kImportWithPorts, kAddModuleAdd);
  EXPECT_EQ(memoryFileDialog().fileName, "-1");

  addModule(path("broken.tln"));
  EXPECT_EQ(globImportModuleOK, 0);
  EXPECT_FALSE(backend->boxes().empty());

  EXPECT_EQ(savedRecords(), before);
  // Two slots are still in use although signal 1 was deleted; a compaction would have left one.
  EXPECT_EQ(T_Signal_cur, 2);
  EXPECT_EQ(T_Object_cur, 0);
  // The placeholder drawn for the damaged file is gone from the canvas again.
  for (platform::ControlArrayBase* array :
       {static_cast<platform::ControlArrayBase*>(&frmGE->imgObject),
        static_cast<platform::ControlArrayBase*>(&frmGE->shpObject),
        static_cast<platform::ControlArrayBase*>(&frmGE->lblObject),
        static_cast<platform::ControlArrayBase*>(&frmGE->shpOpenMode)}) {
    // Index 0 is the element each array starts with; a symbol that stayed behind would add a
    // further index.
    EXPECT_EQ(array->indexes(), std::vector<int>{0}) << array->name();
  }
}

}  // namespace
}  // namespace kel::testing
