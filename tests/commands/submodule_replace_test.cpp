// Scenario tests of the sub-module replacement: small module files are saved, added to a new
// project as sub-modules, connected to outside signals, and replaced with and without their
// connections; the tests check the records, the line ends and the messages. Unit cases cover the
// spot-ID translation.
#include "commands/submodule_replace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "commands/submodule_add.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "editor/frm_ge.h"
#include "files/module_import.h"
#include "files/project_fixture.h"
#include "files/submodule_symbol.h"
#include "modules/connection_transfer.h"
#include "platform/headless.h"
#include "simulation/run_control.h"
#include "tests/common/simulation_checks.h"

namespace kel::testing {
namespace {

// A module file: a NOT gate with an input and an output signal, with port marks or spot IDs.
struct ModuleFile {
  std::string in = "a";
  std::string out = "b";
  // Spot IDs pair the signals of the old and the new module when there are no ports. Port tests
  // set them to 0 and pair by port order.
  std::int32_t inSpot = 5;
  std::int32_t outSpot = 6;
  std::int16_t inBits = 1;
  std::int16_t outBits = 1;
  bool ports = false;
  bool outDriven = true;  // false: the output signal is drawn but nothing drives it yet
};

// Fixture for replacing one sub-module by another. The usual order is saveModule for the
// replacement, buildDesign, replace, then checks. The replacement must be saved first, because
// saveModule starts a new project both before and after its work and would wipe a finished design.
// After a replacement the tests find signals, lines and objects again by name or owner instead of
// using the indexes kept from before.
class SubModuleReplace : public ProjectFileTest {
 protected:
  // A driver and a connector of -1 mean that no object drives the signal. The helpers that return
  // a value use EXPECT, since ASSERT needs a void function.
  static std::int32_t newSignal(const std::string& name, std::int16_t bits, std::int32_t driver,
                                std::int16_t conn, std::int32_t portTip,
                                const std::string& portName, std::int32_t spot) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "X", driver, conn, 0, 0, 0, portTip, portName,
                                0, 0, 0, "", "", "", spot, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }
  // Each end is a type, an object and a position. "V" is a free end with object 0, and "O" is an
  // end on an object. On a gate the position is the connector number; on a sub-module it is the
  // index of the inner signal.
  static std::int32_t newLine(std::int32_t signal, const std::string& tipOd, std::int32_t olvOd,
                              std::int32_t pozOd, const std::string& tipDo, std::int32_t olvDo,
                              std::int32_t pozDo) {
    EXPECT_TRUE(T_Line_Insert(tipOd, tipDo, olvOd, olvDo, pozOd, pozDo, signal, 0, 0, 0,
                              "1000,1000,500,,", "", Screen_ID_show, 0));
    return T_Line_LastIDX;
  }

  // Saves a module file and starts a new project again.
  void saveModule(const std::string& name, const ModuleFile& spec) {
    Taster_mnu_File_NewProject("StartUp", 0);
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-NOT"));
    ASSERT_EQ(globObjectInsertOK, -1);
    const std::int32_t gate = T_Object_LastIDX;
    const std::int32_t first = T_Object[gate].ID_Ti_ObjSig_UL_od;
    // Connectors are numbered with the inputs first, so the output comes right after them. With
    // one input it is connector 2, and its row in Ti_ObjSig is first + 2 - 1, the one after the
    // input's row.
    const std::int16_t outConn = static_cast<std::int16_t>(T_TypeObj[114].nIn + 1);
    const std::int32_t a = newSignal(spec.in, spec.inBits, -1, -1, spec.ports ? 1 : 0,
                                     spec.ports ? "1." + spec.in : "", spec.inSpot);
    // The gate's input is one bit: a wider IN port stays a port without a reader inside.
    if (spec.inBits == 1) {
      // A connection is held twice, in the gate's connector row and in the line's end, and both
      // must name the same signal.
      Ti_ObjSig[first].ID_T_Signal = a;
      newLine(a, "V", 0, 0, "O", gate, 1);
    } else {
      newLine(a, "V", 0, 0, "V", 0, 1);
    }
    const std::int32_t driver = spec.outDriven ? gate : -1;
    const std::int32_t b =
        newSignal(spec.out, spec.outBits, driver, spec.outDriven ? outConn : std::int16_t{-1},
                  spec.ports ? 2 : 0, spec.ports ? "1." + spec.out : "", spec.outSpot);
    if (spec.outDriven) {
      Ti_ObjSig[first + outConn - 1].ID_T_Signal = b;
      newLine(b, "O", gate, outConn, "V", 0, 1);
    } else {
      // An undriven output still gets a line, but with both ends free and no entry in the gate's
      // connector row.
      newLine(b, "V", 0, 0, "V", 0, 1);
    }
    saveAs(name);
    // The saved design must not stay open: its signals a and b would be found by name in the next
    // design.
    Taster_mnu_File_NewProject("StartUp", 0);
    resetWorkTables();
  }

  // Adds a saved module file to the shown screen; returns the new sub-module object.
  std::int32_t addModule(const std::string& name, bool ports) {
    backend->answerNextFileDialog(path(name));
    Taster_mnuFile_Project_AddModule_Load(ports ? kImportWithPorts : kImportWithOutPorts, 0);
    EXPECT_EQ(globImportModuleOK, -1);
    return globAddModuleObject;
  }

  // The live signal with this own name: its SNaziv, or the first name kept in OrigSNaziv by a
  // clone that shows its master's names.
  static std::int32_t signalNamed(const std::string& name) {
    // Freed records stay in the table with VEntry 0, so they are skipped here as in the other
    // searches. The result 0 means not found, because the records count from 1.
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      const SignalRecord& signal = T_Signal[s];
      if (signal.VEntry == 0) continue;
      // The "~" after the name keeps similar names apart: searching "a" accepts "a~a~0" but not
      // "a2~a2~0". The match has to begin at position 0.
      if (signal.OrigSNaziv.empty() ? signal.SNaziv == name
                                    : signal.OrigSNaziv.rfind(name + "~", 0) == 0)
        return s;
    }
    return 0;
  }
  static std::int32_t lineOf(std::int32_t signal) {
    // Only lines on screen 1, the main screen, count. An inner signal also has a line on its
    // module's own screen, which would otherwise be returned.
    for (std::int32_t l = 1; l <= T_Line_cur; ++l)
      if (T_Line[l].VEntry != 0 && T_Line[l].ID_T_Sig == signal && T_Line[l].ID_T_Scr == 1)
        return l;
    return 0;
  }
  static std::int32_t placementOf(std::int32_t object) {
    for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p)
      if (Ti_ScrObj[p].VEntry != 0 && Ti_ScrObj[p].ID_T_Obj == object) return p;
    return 0;
  }
  // The live sub-module objects of the main screen.
  static std::vector<std::int32_t> subModules() {
    // Object type 1 is the sub-module. The size of this list shows whether a refused replacement
    // left its new module behind or a finished one kept the old.
    std::vector<std::int32_t> found;
    for (std::int32_t o = 1; o <= T_Object_cur; ++o)
      if (T_Object[o].VEntry != 0 && T_Object[o].ID_T_TObj == 1) found.push_back(o);
    return found;
  }

  // The main design: sub-module "sub.tln" (a NonPort Module unless `ports`) with outside signal
  // x feeding its input a and outside signal y taken from its output b.
  struct Design {
    // Indexes as they were before the replacement; x and y stay 0 when the design is built
    // unconnected.
    std::int32_t object = 0;
    std::int32_t placement = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
  };
  Design buildDesign(const ModuleFile& spec, bool connected = true) {
    saveModule("sub.tln", spec);
    Design design;
    design.object = addModule("sub.tln", spec.ports);
    design.placement = globAddModuleScrObj;
    // The inner signals are looked up before anything is connected, while they still go by the
    // names from the file.
    const std::int32_t a = signalNamed(spec.in);
    const std::int32_t b = signalNamed(spec.out);
    if (!spec.ports) {
      // The spot-ID manager's work: the inner signals carry the spot IDs of the module file.
      T_Signal[a].NPMConnSpotID = spec.inSpot;
      T_Signal[b].NPMConnSpotID = spec.outSpot;
    }
    if (!connected) return design;
    design.x = newSignal("x", spec.inBits, -1, -1, 0, "", 0);
    const std::int32_t lineX = newLine(design.x, "V", 0, 0, "O", design.object, a);
    // locCloneSig points from the receiving signal to its master, so the two sides run in opposite
    // directions: inner a follows outside x, and outside y follows inner b.
    T_Signal[a].locCloneSig = design.x;
    T_Signal[a].ImplicitClone = spec.ports ? "" : "I";
    // Without ports a clone keeps its first name here, and signalNamed then relies on this field
    // instead of SNaziv.
    if (!spec.ports) T_Signal[a].OrigSNaziv = spec.in + "~" + spec.in + "~0";
    design.y = newSignal("y", spec.outBits, -1, -1, 0, "", 0);
    const std::int32_t lineY = newLine(design.y, "O", design.object, b, "V", 0, 1);
    T_Signal[design.y].locCloneSig = b;
    T_Signal[design.y].ImplicitClone = spec.ports ? "" : "O";
    if (!spec.ports) T_Signal[design.y].OrigSNaziv = "y~y~0";
    if (spec.ports) {
      // Both ports of this symbol, one IN and one OUT, are marked as occupied, to agree with the
      // two lines just drawn.
      for (std::int32_t r = 1; r <= T_SpSM_cur; ++r)
        if (T_SpSM[r].VEntry != 0 && T_SpSM[r].ID_Ti_ScrObj == design.placement)
          T_SpSM[r].PortZauzet = "11";
    } else {
      // Without ports the outside lines are noted in the module record, reached from the object
      // through its screen. The text must name the lines really inserted, so it is built from
      // their indexes.
      T_Module[T_Screen[T_Object[design.object].Grupa].ID_T_Module].NonPortConn =
          "4," + std::to_string(lineX) + ",300,2," + std::to_string(lineY) + ",300";
    }
    return design;
  }

  // The command takes its target from globPMObjectScrObjIDX, which holds a placement and not an
  // object index. That and the dialog answer must both be set before the call.
  void replace(const Design& design, const std::string& file, std::int16_t mode) {
    globPMObjectScrObjIDX = design.placement;
    backend->answerNextFileDialog(path(file));
    Taster_mnu_PM_Object_SubModule_ReplaceMod(mode);
  }

  static bool logged(const std::string& text) {
    return globLogEdit.find(text) != std::string::npos;
  }

  platform::HeadlessScope backend;
};

TEST_F(SubModuleReplace, NonPortWithConnectionsMovesEveryConnectionByFileSpotID) {
  // The new signals have other names but the same spot IDs 5 and 6, so only the spot IDs can lead
  // from a to a2 and from b to b2.
  saveModule("next.tln", ModuleFile{"a2", "b2", 5, 6, 1, 1, false});
  const Design design = buildDesign(ModuleFile{});
  // A copy, because the old placement is removed by the replacement and its record can no longer
  // be read afterwards.
  const ScrObjRecord oldPlace = Ti_ScrObj[design.placement];
  const std::int32_t modulesBefore = T_Module.live();

  replace(design, "next.tln", kReplaceWithConnections);

  EXPECT_TRUE(logged("Module replacing with ALL connections is done.")) << globLogEdit;
  ASSERT_EQ(subModules().size(), 1u);
  // One module came in and one went out, so the number of live modules is the same.
  EXPECT_EQ(T_Module.live(), modulesBefore);
  EXPECT_EQ(signalNamed("a"), 0);
  EXPECT_EQ(signalNamed("b"), 0);
  const std::int32_t object = subModules()[0];
  const ScrObjRecord& place = Ti_ScrObj[placementOf(object)];
  EXPECT_EQ(place.Left, oldPlace.Left);
  EXPECT_EQ(place.Top, oldPlace.Top);

  const std::int32_t x = signalNamed("x");
  const std::int32_t y = signalNamed("y");
  const std::int32_t a2 = signalNamed("a2");
  const std::int32_t b2 = signalNamed("b2");
  // Stops the test if a name is missing; index 0 would make the checks below read a record that is
  // no signal.
  ASSERT_GT(a2, 0);
  ASSERT_GT(b2, 0);
  EXPECT_EQ(T_Signal[a2].locCloneSig, x);
  EXPECT_EQ(T_Signal[a2].ImplicitClone, "I");
  EXPECT_EQ(T_Signal[a2].OrigSNaziv, "a2~a2~0");
  EXPECT_EQ(T_Signal[y].locCloneSig, b2);
  // Line ends on the symbol's sides follow the new object and inner signals.
  EXPECT_EQ(T_Line[lineOf(x)].OLV_do, object);
  EXPECT_EQ(T_Line[lineOf(x)].OLVpoz_do, a2);
  EXPECT_EQ(T_Line[lineOf(y)].OLV_od, object);
  EXPECT_EQ(T_Line[lineOf(y)].OLVpoz_od, b2);
  // With the old module gone, the new signals get their file spot IDs back.
  EXPECT_EQ(T_Signal[a2].NPMConnSpotID, 5);
  EXPECT_EQ(T_Signal[b2].NPMConnSpotID, 6);
}

struct RefusalCase {
  const char* name;
  ModuleFile next;
  const char* code;
  const char* text;
};

class NonPortRefusal : public SubModuleReplace,
                       public ::testing::WithParamInterface<RefusalCase> {};

// After a refusal the old links must be intact and the imported module gone again. Both are
// checked: a still follows x, y still follows b, the lines still end on the old object, and "c",
// which each of these files brings, is not found.
TEST_P(NonPortRefusal, RefusesBeforeAnyChangeAndRemovesTheNewSubModule) {
  saveModule("next.tln", GetParam().next);
  const Design design = buildDesign(ModuleFile{});
  const std::int32_t modulesBefore = T_Module.live();

  replace(design, "next.tln", kReplaceWithConnections);

  EXPECT_TRUE(logged(GetParam().text)) << globLogEdit;
  EXPECT_TRUE(logged(GetParam().code)) << globLogEdit;
  EXPECT_FALSE(logged("Module replacing"));
  ASSERT_EQ(subModules().size(), 1u);
  EXPECT_EQ(T_Module.live(), modulesBefore);
  const std::int32_t object = subModules()[0];
  const std::int32_t a = signalNamed("a");
  const std::int32_t x = signalNamed("x");
  ASSERT_GT(a, 0);
  EXPECT_EQ(T_Signal[a].locCloneSig, x);
  EXPECT_EQ(T_Signal[signalNamed("y")].locCloneSig, signalNamed("b"));
  EXPECT_EQ(T_Line[lineOf(x)].OLV_do, object);
  EXPECT_EQ(T_Line[lineOf(x)].OLVpoz_do, a);
  EXPECT_EQ(signalNamed("c"), 0);
}

// The old module has its input at spot 5 and its output at 6. In the first case the new output has
// spot 7, so nothing answers to 6. In the second the IDs are swapped, so old input a meets new
// output d at 5. In the third both spots fit, but the new input has 4 bits against 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NonPortRefusal,
    ::testing::Values(
        RefusalCase{"MissingSpot", ModuleFile{"c", "d", 5, 7, 1, 1, false}, "635:3.3",
                    "There is not signal with SpotID in new module."},
        RefusalCase{"InputMatchedWithOutput", ModuleFile{"c", "d", 6, 5, 1, 1, false}, "635:3.5",
                    "The Signals with equal SpotIDs have to have equal type (Input or Output)."},
        RefusalCase{"DifferentWidth", ModuleFile{"c", "d", 5, 6, 4, 1, false}, "635:3.1",
                    "The Signals with equal SpotIDs have different number of bits."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(SubModuleReplace, OutsideConnectionWithoutSpotIDRefusesInBothModes) {
  for (const std::int16_t mode : {kReplaceWithConnections, kReplaceWithoutConnections}) {
    // The framework runs SetUp once per test, so the second mode calls it by hand to begin again
    // from the fixture's start values.
    if (mode != kReplaceWithConnections) SetUp();
    saveModule("next.tln", ModuleFile{"c", "d", 5, 6, 1, 1, false});
    Design design = buildDesign(ModuleFile{});
    // Signal b still feeds y, so this is a connected signal without a spot ID. Both modes refuse
    // it, even the one that moves no connection.
    T_Signal[signalNamed("b")].NPMConnSpotID = 0;

    replace(design, "next.tln", mode);

    EXPECT_TRUE(logged("The Module has at least ONE signal with SpotID=0")) << mode;
    EXPECT_TRUE(logged("(Signal='b', idx=")) << mode;
    EXPECT_TRUE(logged("635:0.7")) << mode;
    EXPECT_EQ(subModules().size(), 1u) << mode;
    EXPECT_EQ(signalNamed("c"), 0) << mode;
  }
}

TEST_F(SubModuleReplace, WithoutConnectionsPlacesBesideAndDeletesTheOldOutputs) {
  saveModule("next.tln", ModuleFile{"c", "d", 5, 6, 1, 1, false});
  const Design design = buildDesign(ModuleFile{});
  const ScrObjRecord oldPlace = Ti_ScrObj[design.placement];

  replace(design, "next.tln", kReplaceWithoutConnections);

  EXPECT_TRUE(logged("Module replacing without ANY connection is done.")) << globLogEdit;
  ASSERT_EQ(subModules().size(), 1u);
  const ScrObjRecord& place = Ti_ScrObj[placementOf(subModules()[0])];
  // The new symbol is put 100 to the right and 100 below the old spot, with the old width.
  EXPECT_EQ(place.Left, oldPlace.Left + 100);
  EXPECT_EQ(place.Top, oldPlace.Top + 100);
  EXPECT_EQ(place.Width, oldPlace.Width);
  EXPECT_EQ(signalNamed("y"), 0);  // went with the old sub-module's outputs
  EXPECT_GT(signalNamed("x"), 0);
  // Input c has no master: outside signal x survives but is no longer connected to the sub-module.
  EXPECT_EQ(T_Signal[signalNamed("c")].locCloneSig, 0);
}

TEST_F(SubModuleReplace, WithoutConnectionsGoesLeftNearTheCanvasEdge) {
  saveModule("next.tln", ModuleFile{"c", "d", 5, 6, 1, 1, false});
  const Design design = buildDesign(ModuleFile{}, false);
  // This puts the symbol's right edge at 31500 - 500 - 50 = 30950. A step of 100 to the right
  // would bring it to 31050, past 31000, so the step goes left while the step down stays the same.
  Ti_ScrObj[design.placement].Left = 31500 - 500 - Ti_ScrObj[design.placement].Width - 50;
  const ScrObjRecord oldPlace = Ti_ScrObj[design.placement];

  replace(design, "next.tln", kReplaceWithoutConnections);

  ASSERT_EQ(subModules().size(), 1u);
  const ScrObjRecord& place = Ti_ScrObj[placementOf(subModules()[0])];
  EXPECT_EQ(place.Left, oldPlace.Left - 100);
  EXPECT_EQ(place.Top, oldPlace.Top + 100);
}

// An outside clone of the sub-module's output that is itself the master of an explicit clone
// protects the old sub-module from deletion with its outputs.
TEST_F(SubModuleReplace, DeletionIsCheckedBeforeTheImport) {
  for (const std::int16_t mode : {kReplaceWithoutConnections, kReplaceWithConnections}) {
    if (mode != kReplaceWithoutConnections) SetUp();
    saveModule("next.tln", ModuleFile{"c", "d", 5, 6, 1, 1, false});
    const Design design = buildDesign(ModuleFile{});
    const std::int32_t z = newSignal("z", 1, -1, -1, 0, "", 0);
    // This makes a chain in which z follows y and y follows b. Deleting the old module with its
    // outputs would take y away from under z.
    T_Signal[z].locCloneSig = design.y;
    newLine(z, "V", 0, 0, "V", 0, 1);
    // buildDesign has already opened a dialog to add the module, so only the difference from this
    // count matters.
    const std::size_t dialogsBefore = backend->fileDialogs().size();

    if (mode == kReplaceWithoutConnections) {
      // No dialog answer is queued here, because the refusal has to come before the command asks
      // for a file.
      globPMObjectScrObjIDX = design.placement;
      Taster_mnu_PM_Object_SubModule_ReplaceMod(mode);
    } else {
      replace(design, "next.tln", mode);
    }

    if (mode == kReplaceWithoutConnections) {
      // Refused before anything is imported: no file dialog, no new sub-module.
      EXPECT_TRUE(logged("Existing Modul cannot be deleted. Operation is canceled."));
      EXPECT_TRUE(logged("635:0.1"));
      EXPECT_EQ(backend->fileDialogs().size(), dialogsBefore);
      EXPECT_EQ(subModules().size(), 1u);
      EXPECT_GT(signalNamed("a"), 0);
    } else {
      // With connections the outside clone moves to the new module first, so the old one goes.
      EXPECT_FALSE(logged("Existing Modul cannot be deleted."));
      EXPECT_TRUE(logged("Module replacing with ALL connections is done."));
      EXPECT_EQ(subModules().size(), 1u);
      EXPECT_EQ(signalNamed("a"), 0);
      EXPECT_EQ(T_Signal[signalNamed("y")].locCloneSig, signalNamed("d"));
      // The chain is kept and only its root has changed: z follows y as before, and y now follows
      // d instead of b.
      EXPECT_EQ(T_Signal[signalNamed("z")].locCloneSig, signalNamed("y"));
    }
  }
}

TEST_F(SubModuleReplace, CancelledDialogChangesNothing) {
  const Design design = buildDesign(ModuleFile{});
  // Building the design marks the project as changed, so the flag is cleared before the cancelled
  // command.
  globProjectChanged = 0;
  const std::int32_t signals = T_Signal.live();
  globPMObjectScrObjIDX = design.placement;
  backend->cancelNextFileDialog();

  Taster_mnu_PM_Object_SubModule_ReplaceMod(kReplaceWithConnections);

  EXPECT_EQ(subModules().size(), 1u);
  EXPECT_EQ(T_Signal.live(), signals);
  EXPECT_EQ(globProjectChanged, 0);
  // A refusal writes a message with a 635 code, while cancelling the dialog is the user's choice
  // and logs neither a code nor a success.
  EXPECT_FALSE(logged("Message=635:"));
  EXPECT_FALSE(logged("Module replacing"));
}

TEST_F(SubModuleReplace, PortModuleWithConnectionsMovesConnectionsByPortOrder) {
  // Both spot IDs are 0 in both files, so the connections can only be paired by the order of the
  // ports.
  saveModule("next.tln", ModuleFile{"c", "d", 0, 0, 1, 1, true});
  const Design design = buildDesign(ModuleFile{"a", "b", 0, 0, 1, 1, true});

  replace(design, "next.tln", kReplaceWithConnections);

  EXPECT_TRUE(logged("Module replacing with ALL connections is done.")) << globLogEdit;
  ASSERT_EQ(subModules().size(), 1u);
  const std::int32_t object = subModules()[0];
  const std::int32_t x = signalNamed("x");
  // The new input port shows the outside signal's name and keeps its own in OrigSNaziv.
  std::int32_t c = 0;
  // The exact text is required: the port's SNaziv is now "a", and only the kept first name tells
  // that it came in as c.
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
    if (T_Signal[s].VEntry != 0 && T_Signal[s].OrigSNaziv == "c~c~0") c = s;
  ASSERT_GT(c, 0);
  EXPECT_EQ(T_Signal[c].locCloneSig, x);
  EXPECT_EQ(T_Signal[c].SNaziv, "a");  // the names of the old port signal
  // Outside clones of the output port follow the new port and take its name.
  std::int32_t y = 0;
  // Two live signals are called "d" now, the port itself and the outside signal that took its
  // name. The port has type 12, so type 0 picks the outside one; a search for "y" would find
  // nothing.
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
    if (T_Signal[s].VEntry != 0 && T_Signal[s].SNaziv == "d" && T_Signal[s].PortTip == 0) y = s;
  ASSERT_GT(y, 0);
  // The inner port is reached from the outside clone through its master, which also proves that
  // the link leads to an OUT port.
  const std::int32_t d = T_Signal[y].locCloneSig;
  EXPECT_EQ(T_Signal[d].PortTip, 12);
  EXPECT_EQ(T_Line[lineOf(x)].OLV_do, object);
  EXPECT_EQ(T_Line[lineOf(x)].OLVpoz_do, c);
  EXPECT_EQ(T_Line[lineOf(y)].OLV_od, object);
  EXPECT_EQ(T_Line[lineOf(y)].OLVpoz_od, d);
  bool found = false;
  for (std::int32_t r = 1; r <= T_SpSM_cur; ++r) {
    if (T_SpSM[r].VEntry == 0) continue;
    // Without this flag the loop would pass just as well if no port record were left at all.
    found = true;
    EXPECT_EQ(T_SpSM[r].PortZauzet, "11");
  }
  EXPECT_TRUE(found);
  // The new symbol and its ports were moved onto the old one's spot on the canvas.
  const ScrObjRecord& place = Ti_ScrObj[placementOf(object)];
  const FrmGE& ge = *frmGE;
  for (const platform::Control* control :
       {static_cast<const platform::Control*>(&ge.imgObject[place.ImageIDX]),
        static_cast<const platform::Control*>(&ge.shpObject[place.ImageIDX])}) {
    EXPECT_EQ(control->left(), place.Left) << control->name();
    EXPECT_EQ(control->top(), place.Top) << control->name();
  }
  std::int32_t ports = 0;
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r) {
    const SpSMCRecord& row = Tp_SpSMC[r];
    // Rows of other placements are passed over, and the count of 2 after the loop proves that both
    // ports were really checked.
    if (row.VEntry == 0 || row.ScrObj != placementOf(object)) continue;
    ++ports;
    const platform::Label& label = ge.lblSpSMConn[row.IDXlblSpSMConn];
    EXPECT_EQ(label.left(), row.Left);
    EXPECT_EQ(label.top(), row.Top);
    EXPECT_TRUE(label.visible());
    // An IN dot lies on the symbol's left edge and an OUT dot 80 inside its right edge, so both
    // must have moved with the symbol.
    EXPECT_EQ(ge.shpSpSMConn[row.IDXlblSpSMConn].left(),
              row.Tip == 0 ? place.Left : place.Left + place.Width - 80);
  }
  EXPECT_EQ(ports, 2);
}

// A user replaces a sub-module with the next version of a module still being drawn: its OUT
// port is not driven yet. The replacement's refresh prepares the design and the clocks run.
TEST_F(SubModuleReplace, PortModuleWhoseOutPortIsNotDrivenYetIsSimulated) {
  ModuleFile halfBuilt{"c", "d", 0, 0, 1, 1, true};
  // The file then holds an OUT port with driver -1 and a line with two free ends.
  halfBuilt.outDriven = false;
  saveModule("next.tln", halfBuilt);
  const Design design = buildDesign(ModuleFile{"a", "b", 0, 0, 1, 1, true});

  ASSERT_NO_THROW(replace(design, "next.tln", kReplaceWithConnections));
  EXPECT_TRUE(logged("Module replacing with ALL connections is done.")) << globLogEdit;
  std::int32_t y = 0;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
    if (T_Signal[s].VEntry != 0 && T_Signal[s].SNaziv == "d" && T_Signal[s].PortTip == 0) y = s;
  ASSERT_GT(y, 0);
  const std::int32_t d = T_Signal[y].locCloneSig;
  ASSERT_EQ(T_Signal[d].PortTip, 12);
  // The missing driver must survive the import and the transfer, or the run below would not test
  // an undriven port.
  EXPECT_EQ(T_Signal[d].ID_T_Obj_od, -1);

  ASSERT_NO_THROW(Simulacija_Running("FullSimulation", 10, 0));
  EXPECT_EQ(SysClock_NumOfClk, 10);
  // Nothing drives the port, so it stays at "Z" through all ten clocks. That counts as a value,
  // which is why the check for signals without one finds none.
  EXPECT_EQ(T_Signal[d].Stanje, "Z");
  EXPECT_EQ(signalsWithoutAValue(), "");
}

TEST_F(SubModuleReplace, PortOfAnotherWidthRefusesWithBothPortNames) {
  // Only the input differs, 4 bits against 1, so the message must name the IN side with old port a
  // and new port c.
  saveModule("next.tln", ModuleFile{"c", "d", 0, 0, 4, 1, true});
  const Design design = buildDesign(ModuleFile{"a", "b", 0, 0, 1, 1, true});

  replace(design, "next.tln", kReplaceWithConnections);

  EXPECT_TRUE(
      logged("At least ONE 'IN' port of new Module/SubModule has wrong number of bits."
             "\r\n"))
      << globLogEdit;
  EXPECT_TRUE(logged("(Old_Port: a, New_Port: c). Operation is canceled."));
  EXPECT_TRUE(logged("635:5.3"));
  ASSERT_EQ(subModules().size(), 1u);
  // The refusal comes before any connection is moved, so the old input still follows x.
  EXPECT_EQ(T_Signal[signalNamed("a")].locCloneSig, signalNamed("x"));
}

TEST_F(SubModuleReplace, FileWithoutPortsRefusesAnOccupiedPortModule) {
  // The new file offers no port at all, while the old symbol has an occupied IN and an occupied
  // OUT port. The refusal names the OUT side.
  saveModule("next.tln", ModuleFile{"c", "d", 0, 0, 1, 1, false});
  const Design design = buildDesign(ModuleFile{"a", "b", 0, 0, 1, 1, true});

  replace(design, "next.tln", kReplaceWithConnections);

  EXPECT_TRUE(logged("Module/SubModule for replacing have not enough 'OUT' ports.")) << globLogEdit;
  EXPECT_TRUE(logged("635:5.1"));
  EXPECT_EQ(subModules().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Unit cases.

class SpotIDTranslation : public SubModuleReplace {
 protected:
  // npm is the spot ID the signal has now and orig the one it had in its file; the translation may
  // put orig back in place of npm.
  std::int32_t spotSignal(const std::string& name, std::int32_t npm, std::int32_t orig) {
    const std::int32_t s = newSignal(name, 1, -1, -1, 0, "", npm);
    T_Signal[s].OrigSpotID = orig;
    return s;
  }
};

// Only this signal claims spot 7, so its 3 is turned back into 7 and nothing is logged.
TEST_F(SpotIDTranslation, RestoresUnclaimedFileSpotIDs) {
  const std::int32_t imported = spotSignal("n", 3, 7);
  Taster_ReplaceMod_SpotIDTranslation();
  EXPECT_EQ(T_Signal[imported].NPMConnSpotID, 7);
  EXPECT_TRUE(globLogEdit.empty());
}

TEST_F(SpotIDTranslation, DoubleClaimOnAnOldSpotStopsEveryRestore) {
  const std::int32_t imported = spotSignal("n", 3, 7);
  const std::int32_t other = spotSignal("m", 4, 9);
  spotSignal("old", 7, 7);
  // Signals n and old both claim spot 7, and listing 7 here makes it a spot of the replaced
  // module. Such a clash stops the whole translation: even m, the only one to claim 9, keeps its
  // 4.
  globReplaceModWork.OldModuleSpots = {7};
  Taster_ReplaceMod_SpotIDTranslation();
  EXPECT_NE(globLogEdit.find("with the same original SpotIDs (SpotID=7)."), std::string::npos);
  EXPECT_NE(globLogEdit.find("PARTICIPATE"), std::string::npos);
  EXPECT_NE(globLogEdit.find("635:22.1"), std::string::npos);
  EXPECT_EQ(T_Signal[imported].NPMConnSpotID, 3);
  EXPECT_EQ(T_Signal[other].NPMConnSpotID, 4);
}

TEST_F(SpotIDTranslation, DoubleClaimElsewhereStopsOnlyItsOwnSignals) {
  const std::int32_t imported = spotSignal("n", 3, 7);
  const std::int32_t other = spotSignal("m", 4, 9);
  // The same clash on spot 7, but OldModuleSpots is not filled, so the replacement does not depend
  // on that spot. Only the clashing signal n keeps its 3, while m is restored from 4 to 9.
  spotSignal("old", 7, 7);
  Taster_ReplaceMod_SpotIDTranslation();
  EXPECT_NE(globLogEdit.find("DID NOT participate"), std::string::npos);
  EXPECT_NE(globLogEdit.find("635:33.1"), std::string::npos);
  EXPECT_EQ(T_Signal[imported].NPMConnSpotID, 3);
  EXPECT_EQ(T_Signal[other].NPMConnSpotID, 9);
}

}  // namespace
}  // namespace kel::testing
