// The module hierarchy tree: its shape from the module table, the node texts by the tree style,
// and the expansion kept in the modules' TreeHW across rebuilds.
#include "render/hierarchy_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "commands/command_links.h"
#include "core/editor_window_values.h"
#include "core/window_services.h"
#include "editor/frm_ge_pictures.h"
#include "files/project_writer.h"
#include "files/submodule_symbol.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "tests/render/screen_fixture.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::testing {
namespace {

class HierarchyTree : public ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    T_Module[1].Naziv = "Top";
    T_Module[1].SymbolTitle = "TopTitle";
    globHierarchyTreeStyle = 1;
  }
  std::int16_t module(const std::string& name, std::int16_t parent, std::int16_t treeHW = 0,
                      std::int16_t openMode = 0, const std::string& title = "T") {
    EXPECT_TRUE(T_Module_Insert(name, parent, 1, treeHW, 0, title, openMode, 100, ""));
    return static_cast<std::int16_t>(T_Module_LastIDX);
  }
  void rebuild() { windowServices().hierarchyTree.rebuild(); }
  platform::TreeView& tree() { return window->treeLHHier; }
  std::vector<std::string> texts(const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const std::string& key : keys) out.push_back(tree().node(key).text);
    return out;
  }
};

TEST_F(HierarchyTree, MainModuleAloneIsOneSelectedNode) {
  rebuild();
  ASSERT_EQ(tree().count(), 1);
  EXPECT_EQ(tree().node("r1").text, " ...(Main)... Top");
  EXPECT_EQ(tree().selectedKey(), "r1");
}

// Main with Beta and Alpha, Gamma inside Alpha, Delta inside Gamma.
TEST_F(HierarchyTree, TopLevelHoldsMainAndItsChildrenSortedDeeperModulesUnderTheirParent) {
  const std::int16_t beta = module("Beta", 1);
  const std::int16_t alpha = module("Alpha", 1, 1);
  const std::int16_t gamma = module("Gamma", alpha);
  const std::int16_t delta = module("Delta", gamma);
  rebuild();
  EXPECT_EQ(texts(tree().roots()),
            (std::vector<std::string>{" ...(Main)... Top", "Alpha", "Beta"}));
  EXPECT_TRUE(tree().node("r1").children.empty());
  EXPECT_EQ(tree().node("r" + std::to_string(alpha)).children,
            (std::vector<std::string>{"r" + std::to_string(gamma)}));
  EXPECT_EQ(tree().node("r" + std::to_string(delta)).parentKey, "r" + std::to_string(gamma));
  EXPECT_TRUE(tree().node("r" + std::to_string(alpha)).expanded);
  EXPECT_FALSE(tree().node("r" + std::to_string(beta)).expanded);
  EXPECT_FALSE(tree().node("r" + std::to_string(gamma)).expanded);
  // The main module's node has its own picture; every sub-module node, at any depth, another.
  const platform::ImageList* images = tree().imageList();
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(tree().node("r1").image, images->indexOf(kTreeImageMainModule));
  for (const std::int16_t sub : {alpha, beta, gamma, delta})
    EXPECT_EQ(tree().node("r" + std::to_string(sub)).image, images->indexOf(kTreeImageSubModule));
  EXPECT_NE(images->indexOf(kTreeImageMainModule), images->indexOf(kTreeImageSubModule));
}

TEST_F(HierarchyTree, ClosedModuleAndEverythingInsideItHaveNoNode) {
  const std::int16_t closed = module("Closed", 1, 0, 1);
  const std::int16_t inner = module("Inner", closed);
  const std::int16_t innermost = module("Innermost", inner);
  const std::int16_t open = module("Open", 1);
  const std::int16_t orphan = module("Orphan", 0);
  ASSERT_NO_THROW(rebuild());
  for (std::int16_t gone : {closed, inner, innermost, orphan})
    EXPECT_FALSE(tree().exists("r" + std::to_string(gone))) << gone;
  EXPECT_TRUE(tree().exists("r" + std::to_string(open)));
  EXPECT_EQ(tree().count(), 2);
}

struct StyleCase {
  const char* name;
  std::int16_t style;
  const char* title;
  const char* main;
  const char* sub;
};

const StyleCase kStyleCases[] = {
    {"Title", 0, "Adder", " ...(Main)... TopTitle", "Adder"},
    {"Name", 1, "Adder", " ...(Main)... Top", "Sub"},
    {"TitleAndName", 2, "Adder", " ...(Main)... TopTitle   [Top]", "Adder   [Sub]"},
    {"NameAndTitle", 3, "Adder", " ...(Main)... Top   [TopTitle]", "Sub   [Adder]"},
    {"EmptyTitle", 0, "", " ...(Main)... TopTitle", "---"},
    {"UnknownStyle", 7, "Adder", " ...(Main)... ", "---"},
};

class HierarchyTreeStyle : public HierarchyTree, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(HierarchyTreeStyle, NodeTextsFollowTheStyle) {
  const StyleCase& c = GetParam();
  const std::int16_t sub = module("Sub", 1, 0, 0, c.title);
  globHierarchyTreeStyle = c.style;
  rebuild();
  EXPECT_EQ(tree().node("r1").text, c.main);
  EXPECT_EQ(tree().node("r" + std::to_string(sub)).text, c.sub);
}

INSTANTIATE_TEST_SUITE_P(Styles, HierarchyTreeStyle, ::testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HierarchyTree, ExpansionChangedByTheUserSurvivesARebuild) {
  const std::int16_t alpha = module("Alpha", 1, 1);
  const std::int16_t beta = module("Beta", 1, 0);
  module("Gamma", alpha);
  module("Delta", beta);
  const std::int16_t closed = module("Closed", 1, 1, 1);
  rebuild();
  const std::string a = "r" + std::to_string(alpha), b = "r" + std::to_string(beta);
  tree().setExpanded(a, false);
  tree().setExpanded(b, true);
  tree().click.emit();
  EXPECT_EQ(T_Module[alpha].TreeHW, 0);
  EXPECT_EQ(T_Module[beta].TreeHW, 1);
  EXPECT_EQ(T_Module[closed].TreeHW, 1);  // no node: left as it was
  rebuild();
  EXPECT_FALSE(tree().node(a).expanded);
  EXPECT_TRUE(tree().node(b).expanded);
  // The project writer stores the expansion through the window services as well.
  tree().setExpanded(b, false);
  windowServices().hierarchyTree.expansionToRecords();
  EXPECT_EQ(T_Module[beta].TreeHW, 0);
}

TEST_F(HierarchyTree, ServicesAddRenameAndRemoveNodes) {
  const std::int16_t alpha = module("Alpha", 1);
  rebuild();
  const HierarchyTreeSlice& slice = windowServices().hierarchyTree;
  const std::int16_t zeta = module("Zeta", 1);
  const std::int16_t beta = module("Beta", 1);
  const std::int16_t inner = module("Inner", alpha);
  slice.addNode(zeta, 0);
  slice.addNode(beta, 1);
  slice.addNode(inner, alpha);
  const std::string a = "r" + std::to_string(alpha);
  EXPECT_EQ(texts(tree().roots()),
            (std::vector<std::string>{" ...(Main)... Top", "Alpha", "Beta", "Zeta"}));
  EXPECT_EQ(tree().node(a).children, (std::vector<std::string>{"r" + std::to_string(inner)}));
  EXPECT_TRUE(tree().node(a).expanded);

  ASSERT_EQ(slice.count(), 5);
  EXPECT_EQ(slice.key(2), a);
  EXPECT_THROW(slice.setKey(2, "r1"), platform::ControlError);
  slice.setKey(2, "t9");
  EXPECT_EQ(slice.key(2), "t9");
  EXPECT_EQ(tree().node("r" + std::to_string(inner)).parentKey, "t9");
  EXPECT_EQ(texts(tree().roots())[1], "Alpha");
  slice.remove("t9");
  EXPECT_EQ(slice.count(), 3);
}

// A click on a module's node shows its live screen of the highest index; a click on the shown
// module or on a module without a live screen changes nothing.
TEST_F(HierarchyTree, NodeClickShowsTheModulesHighestLiveScreen) {
  const std::int16_t alpha = module("Alpha", 1, 1);
  const std::int16_t beta = module("Beta", 1);
  const std::int16_t gamma = module("Gamma", alpha);
  ASSERT_TRUE(T_Screen_Insert("A1", 0, alpha, 1, 0, 0, 0, 0));
  ASSERT_TRUE(T_Screen_Insert("A2", 0, alpha, 1, 0, 0, 0, 0));
  const std::int16_t alphaScreen = static_cast<std::int16_t>(T_Screen_LastIDX);
  ASSERT_TRUE(T_Screen_Insert("B1", 0, beta, 1, 0, 0, 0, 0));
  rebuild();
  const std::string a = "r" + std::to_string(alpha);
  globUndoKind = 3;

  tree().raiseNodeClick("r" + std::to_string(gamma));  // no screen of its own
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_EQ(globUndoKind, 3);

  tree().setExpanded(a, false);  // not yet stored: the switch applies TreeHW again
  tree().raiseNodeClick(a);
  EXPECT_EQ(Screen_ID_show, alphaScreen);
  EXPECT_EQ(Module_ID_show, alpha);
  EXPECT_EQ(globUndoKind, 0);
  EXPECT_TRUE(tree().node(a).expanded);

  globUndoKind = 3;
  tree().raiseNodeClick(a);  // the shown module
  EXPECT_EQ(globUndoKind, 3);
  tree().raiseNodeClick("r1");
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_EQ(Module_ID_show, 1);
}

// A design of three levels made as a user makes it: the half adder of tests/data added to the
// main module, entered through its node in the hierarchy tree, and added once more inside it.
class ThreeLevelHierarchy : public ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    circuit::startProject();  // resets the window services: the window is loaded again
    setSubModuleSymbolLayout();
    frmGE.unload();
    window = &frmGE.get();
  }
  void TearDown() override {
    resetSubModuleSymbolLayout();
    ShownScreen::TearDown();
  }
  // Add Module with ports, answered with the half adder; returns the new module.
  std::int16_t addHalfAdder() {
    headless->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_half_adder.tln");
    Taster_mnuFile_Project_AddModule("WithPorts", 0);
    return static_cast<std::int16_t>(T_Module_cur);
  }
  // The screen of a module.
  std::int16_t screenOf(std::int16_t module) {
    for (std::int32_t s = 1; s <= T_Screen_cur; ++s)
      if (T_Screen.isLive(s) && T_Screen[s].ID_T_Module == module)
        return static_cast<std::int16_t>(s);
    return 0;
  }
  void clickNode(std::int16_t module) {
    platform::input().clickNode(window->treeLHHier, "r" + std::to_string(module));
  }
};

TEST_F(ThreeLevelHierarchy, NodeClicksShowEachLevelsScreen) {
  platform::input().clickTab(window->tabLibHier, 3);  // "H.Hierarchy"
  ASSERT_TRUE(window->treeLHHier.visible());
  const std::int16_t outer = addHalfAdder();
  ASSERT_EQ(outer, 2);
  clickNode(outer);
  ASSERT_EQ(Module_ID_show, outer);
  ASSERT_EQ(Screen_ID_show, screenOf(outer));
  const std::int16_t inner = addHalfAdder();
  ASSERT_EQ(inner, 3);
  EXPECT_EQ(T_Module[inner].ID_T_Module, outer);
  windowServices().hierarchyTree.rebuild();
  const platform::TreeView& tree = window->treeLHHier;
  EXPECT_EQ(tree.roots(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(tree.node("r2").children, (std::vector<std::string>{"r3"}));

  // Scrolled on the outer half adder's screen; the hierarchy path leaves the position alone.
  platform::input().scrollTo(window->scrNavH, 100);
  const double scrolledLeft = window->picHW.left();
  clickNode(inner);
  EXPECT_EQ(Module_ID_show, inner);
  EXPECT_EQ(Screen_ID_show, screenOf(inner));
  EXPECT_EQ(tree.selectedKey(), "r3");
  EXPECT_EQ(window->imgObject.count(), 1 + 2);  // the two gates
  EXPECT_EQ(window->lblSpSMConn.count(), 1);    // no sub-module inside
  EXPECT_EQ(window->scrNavH.value(), 100);
  EXPECT_EQ(window->picHW.left(), scrolledLeft);
  EXPECT_EQ(T_Screen[screenOf(inner)].Left, 0);

  clickNode(1);
  EXPECT_EQ(Module_ID_show, 1);
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_EQ(window->imgObject.count(), 1 + 1);    // the outer half adder's symbol
  EXPECT_EQ(window->lblSpSMConn.count(), 1 + 4);  // its ports A, B, S and C
  clickNode(outer);
  EXPECT_EQ(Screen_ID_show, screenOf(outer));
  EXPECT_EQ(window->imgObject.count(), 1 + 2 + 1);  // the gates and the inner symbol
  EXPECT_EQ(T_Screen[screenOf(outer)].Left, roundHalfEven(scrolledLeft));
  // The design of tests/data/hierarchy_three_levels.tln (the screenshots of the hierarchy tree).
  if (const char* out = std::getenv("KEL_THREE_LEVEL_OUT")) ImEx_ExportProject(out);
}

}  // namespace
}  // namespace kel::testing
