// Placing a component: the type a key names, the cascade, picture sizes, the memory limit, the
// sub-module taken from the library with its module, screen and tree node, and the shown graph.
#include "editor/component_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "files/submodule_symbol.h"
#include "simulation/signal_graph_values.h"
#include "tests/render/screen_fixture.h"

namespace kel::testing {
namespace {

constexpr std::int16_t kAnd2 = 106;

class ComponentPlacement : public ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    globSubModuleDefaultHeight = 900;
    globSubModuleDefaultWidth = {1600, 900};
    globProjectChanged = 0;
  }
  void TearDown() override {
    globSubModuleDefaultHeight = 0;
    globSubModuleDefaultWidth = {};
    ShownScreen::TearDown();
  }
  static void place(const std::string& key, const std::string& selector = "Naziv",
                    std::int16_t moduleSupplied = 0) {
    Taster_IzborKola_Click(key, selector, moduleSupplied, -1);
  }
  static const ScrObjRecord& lastPlacement() { return Ti_ScrObj[Ti_ScrObj_LastIDX]; }
  platform::Image& lastPicture() { return window->imgObject[lastPlacement().ImageIDX]; }
};

struct KeyCase {
  const char* name;
  const char* key;
  const char* selector;
  std::int16_t type;  // 0: nothing placed
};

const KeyCase kKeyCases[] = {
    {"NameInLowerCase", "k-and2", "Naziv", kAnd2},
    {"Code", "106", "Indeks", kAnd2},
    {"CodeRounded", "105.6", "Indeks", kAnd2},
    {"CodeOfTheMemory", "7", "Indeks", 7},
    {"GroupNode", "K-AND", "Naziv", 0},
    {"RootNode", "STD.Combinational Components", "Naziv", 0},
    {"KeyNoNumber", "AND", "Indeks", 0},
    {"NumberWithText", "106x", "Indeks", 0},
    {"CodeOfNoType", "4000", "Indeks", 0},
    {"NegativeCode", "-106", "Indeks", 0},
    {"OtherSelector", "106", "Tag", 0},
};

class PlacementKey : public ComponentPlacement, public ::testing::WithParamInterface<KeyCase> {};

// A key that names a type places one object of it, selected, and marks the project changed; any
// other key places nothing and leaves the mark as it was.
TEST_P(PlacementKey, PlacesTheNamedTypeOrNothing) {
  const KeyCase& c = GetParam();
  place(c.key, c.selector);
  if (c.type == 0) {
    EXPECT_EQ(T_Object.live(), 0);
    EXPECT_EQ(Ti_ScrObj.live(), 0);
    EXPECT_EQ(globProjectChanged, 0);
    EXPECT_EQ(globPlacementCascade, 0);
    return;
  }
  ASSERT_EQ(T_Object.live(), 1);
  EXPECT_EQ(T_Object[T_Object_LastIDX].ID_T_TObj, c.type);
  EXPECT_EQ(globObjectInsertOK, -1);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(globSelObjImageIDX, lastPlacement().ImageIDX);
  EXPECT_EQ(globSelObjectIDX, T_Object_LastIDX);
  EXPECT_TRUE(lastPicture().visible());
}

INSTANTIATE_TEST_SUITE_P(Keys, PlacementKey, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten placements step 250 twips down the diagonal from 500; the eleventh lands on the first. The
// offset counts from the visible corner of a scrolled canvas.
TEST_F(ComponentPlacement, PlacementsCascadeFromTheVisibleCorner) {
  for (int k = 0; k < 11; ++k) {
    place("K-AND2");
    const std::int32_t expected = 500 + 250 * (k % 10);
    EXPECT_EQ(lastPlacement().Left, expected) << k;
    EXPECT_EQ(lastPlacement().Top, expected) << k;
    EXPECT_EQ(lastPicture().left(), expected) << k;
    EXPECT_EQ(lastPicture().top(), expected) << k;
  }
  globPlacementCascade = 0;
  T_Screen[1].Left = -3000;
  T_Screen[1].Top = -1000;
  place("K-AND2");
  EXPECT_EQ(lastPlacement().Left, 3500);
  EXPECT_EQ(lastPlacement().Top, 1500);
}

// Pictures take the size table's size and the placement the picture's; a type without a size row
// shows the warning and is placed at its picture's own size.
TEST_F(ComponentPlacement, PlacementTakesThePictureSizeOfTheTable) {
  struct Case {
    const char* name;
    std::int32_t height, width;
  } const cases[] = {{"K-AND2", 420, 435}, {"Sp-Memory", 750, 1500}, {"S-DFF", 750, 660}};
  for (const Case& c : cases) {
    place(c.name);
    EXPECT_EQ(lastPlacement().Height, c.height) << c.name;
    EXPECT_EQ(lastPlacement().Width, c.width) << c.name;
    EXPECT_EQ(lastPicture().height(), c.height) << c.name;
    EXPECT_EQ(lastPicture().width(), c.width) << c.name;
    EXPECT_EQ(lastPicture().picture(), componentPicture(T_Object[T_Object_LastIDX].ID_T_TObj));
  }
  EXPECT_TRUE(headless->boxes().empty());

  const std::int16_t height = VelicineSlika[kAnd2][1];
  VelicineSlika[kAnd2][1] = 0;
  place("K-AND2");
  VelicineSlika[kAnd2][1] = height;
  ASSERT_EQ(headless->boxes().size(), 1u);
  EXPECT_EQ(headless->boxes()[0].style, 48);
  EXPECT_EQ(headless->boxes()[0].title, "Procedure: Taster_IzborKola_Click");
  EXPECT_NE(headless->boxes()[0].text.find("problems with dimensions of component images"),
            std::string::npos);
  EXPECT_EQ(T_Object.live(), 4);
  EXPECT_EQ(lastPlacement().Width, static_cast<std::int32_t>(lastPicture().width()));
  EXPECT_TRUE(lastPicture().visible());
}

// With 65 live memory records a memory is refused with message 665 and nothing inserted; a record
// left without its owner is freed first, which makes room again.
TEST_F(ComponentPlacement, MemoryLimitRefusesTheSixtySixthUntilAnOwnerGoes) {
  for (int m = 0; m < kMostLiveMemories; ++m) place("Sp-Memory");
  ASSERT_EQ(T_SpMemory.live(), 65);
  const std::int32_t objects = T_Object.live();
  globProjectChanged = 0;
  globLogMisc.clear();
  place("Sp-Memory");
  EXPECT_EQ(T_Object.live(), objects);
  EXPECT_EQ(T_SpMemory.live(), 65);
  EXPECT_EQ(globObjectInsertOK, 0);
  EXPECT_EQ(globProjectChanged, 0);  // a refused placement leaves the project unchanged
  EXPECT_NE(globLogMisc.find("There is not enough room for new 'Sp-Memory' object (max=65)."),
            std::string::npos);
  EXPECT_NE(globLogMisc.find("Operation is canceled. (Message=665:0.1)"), std::string::npos);

  // The owner of one record goes; its record stays until the next memory's clear pass.
  std::int16_t selection = -1;
  BazaPodataka_Object_Delete(Ti_ScrObj[1].ImageIDX, -1, -1, selection);
  place("Sp-Memory");
  EXPECT_EQ(globObjectInsertOK, -1);
  EXPECT_EQ(T_SpMemory.live(), 65);
  EXPECT_EQ(T_Object[T_Object_LastIDX].ID_T_TObj, 7);
}

// A sub-module from the library: the tables compacted first, then its symbol, module, screen and
// tree node; inside a sub-module the node goes under the shown module's node.
TEST_F(ComponentPlacement, SubModuleFromTheLibraryGetsModuleScreenAndNode) {
  place("K-AND2");
  std::int16_t selection = -1;
  BazaPodataka_Object_Delete(Ti_ScrObj[1].ImageIDX, -1, -1, selection);
  ASSERT_GT(T_Object.FreeCnt, 0);
  place("Sp-SubModule");
  EXPECT_EQ(T_Object.FreeCnt, 0);
  const std::int32_t object = T_Object_LastIDX;
  ASSERT_EQ(object, 1);  // compacted before the insert
  const ObjectRecord& o = T_Object[object];
  EXPECT_EQ(lastPlacement().Height, 900);
  EXPECT_EQ(lastPlacement().Width, 1600);
  ASSERT_EQ(T_Module_LastIDX, 2);
  const ModuleRecord& m = T_Module[2];
  EXPECT_EQ(m.Naziv, o.Naziv);
  EXPECT_EQ(m.ID_T_Module, 1);
  EXPECT_EQ(m.ID_T_Clock, T_Module[1].ID_T_Clock);
  EXPECT_EQ(m.TreeHW, 1);
  EXPECT_EQ(m.lblObjectInd, 1);
  EXPECT_EQ(m.ScaleWidth, 100);
  EXPECT_EQ(m.OpenMode, 0);
  EXPECT_EQ(m.SymbolTitle, "SymbolTitle1");
  ASSERT_EQ(T_Screen_LastIDX, 2);
  EXPECT_EQ(T_Screen[2].Naziv, o.Naziv + " Form");
  EXPECT_EQ(T_Screen[2].ID_T_Scr, 1);
  EXPECT_EQ(T_Screen[2].ID_T_Module, 2);
  EXPECT_EQ(o.Grupa, 2);
  const std::int32_t c = lastPlacement().ImageIDX;
  EXPECT_EQ(window->lblObject[c].caption(), "SymbolTitle1");
  EXPECT_TRUE(window->lblObject[c].visible());
  EXPECT_EQ(window->shpOpenMode[c].fillColor(), colourOfNumber(globOpenModeColorOpen));
  EXPECT_TRUE(window->shpObject[c].visible());
  const platform::TreeView& tree = window->treeLHHier;
  ASSERT_TRUE(tree.exists("r2"));
  EXPECT_EQ(tree.node("r2").parentKey, "");
  EXPECT_TRUE(tree.sorted());

  // Inside module 2 the next one hangs under "r2", which opens.
  Module_ID_show = 2;
  Screen_ID_show = 2;
  place("Sp-SubModule");
  ASSERT_EQ(T_Module_LastIDX, 3);
  EXPECT_EQ(T_Module[3].ID_T_Module, 2);
  EXPECT_EQ(T_Screen[3].ID_T_Scr, 2);
  ASSERT_TRUE(tree.exists("r3"));
  EXPECT_EQ(tree.node("r3").parentKey, "r2");
  EXPECT_TRUE(tree.node("r2").expanded);
}

// Add Module's placeholder brings its own module: no module, screen, node or compaction here,
// and the caption stays hidden.
TEST_F(ComponentPlacement, SubModuleWithSuppliedModuleGetsOnlyItsSymbol) {
  place("K-AND2");
  std::int16_t selection = -1;
  BazaPodataka_Object_Delete(Ti_ScrObj[1].ImageIDX, -1, -1, selection);
  const std::int32_t freeObjects = T_Object.FreeCnt;
  const int nodes = window->treeLHHier.count();
  place("Sp-SubModule", "Naziv", -1);
  EXPECT_EQ(globObjectInsertOK, -1);
  EXPECT_EQ(T_Object.FreeCnt, freeObjects > 0 ? freeObjects - 1 : 0);
  EXPECT_EQ(T_Module.live(), 1);
  EXPECT_EQ(T_Screen.live(), 1);
  EXPECT_EQ(T_Object[T_Object_LastIDX].Grupa, 0);
  EXPECT_EQ(window->treeLHHier.count(), nodes);
  EXPECT_FALSE(window->lblObject[lastPlacement().ImageIDX].visible());
  EXPECT_EQ(lastPlacement().Width, 1600);
}

// A shown graph is docked before the placement and the canvas recoloured and repainted after it;
// with the graph docked already nothing is refreshed.
TEST_F(ComponentPlacement, ShownGraphIsDockedAndTheColoursRefreshed) {
  int docked = 0, recoloured = 0;
  windowServices().signalGraph.dockShown = [&docked] {
    ++docked;
    globSigGraphShown = 0;
  };
  windowServices().canvas.recolourLines = [&recoloured] { ++recoloured; };
  for (const char* key : {"K-AND2", "K-AND"}) {
    globSigGraphShown = 1;
    place(key);
    globSigGraphShown = 0;
    place(key);
  }
  EXPECT_EQ(docked, 2);
  EXPECT_EQ(recoloured, 2);
}

}  // namespace
}  // namespace kel::testing
