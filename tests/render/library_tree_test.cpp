// The library tree: its shape after the editor window loads, the type each node names, and what a
// click on a node hands to the placement command.
#include "render/library_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "design/object_insert.h"
#include "editor/frm_ge_pictures.h"
#include "tests/render/screen_fixture.h"

namespace kel::testing {
namespace {

// The cast to unsigned char matters: std::toupper is undefined for negative values other than EOF,
// and a plain char may be negative.
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The tests read the tree as the fixture's window holds it; none of them adds nodes or asks for a
// rebuild, so they check what loading alone produces.
class LibraryTree : public ShownScreen {
 protected:
  platform::TreeView& tree() { return window->treeLHLibList; }
};

TEST_F(LibraryTree, LoadedWindowHasRootsOpenGroupsClosedAndTheLastSpecialObjectInView) {
  const platform::TreeView& t = tree();
  // 78 nodes are 3 roots, 9 groups and 66 components; the loop below splits them the same way.
  ASSERT_EQ(t.count(), 78);
  EXPECT_EQ(t.roots(), (std::vector<std::string>{"r2", "r3", "r0"}));
  std::vector<std::string> groups, leaves;
  for (const std::string& key : t.keys()) {
    // A node without a parent is a root, one with a parent and children is a group, and the rest
    // are leaves. A group that lost its children would therefore be counted as a leaf and upset
    // both lists.
    const platform::TreeView::Node& node = t.node(key);
    if (node.parentKey.empty()) {
      EXPECT_TRUE(node.expanded) << key;
    } else if (!node.children.empty()) {
      groups.push_back(key);
      EXPECT_FALSE(node.expanded) << key;
    } else {
      leaves.push_back(key);
    }
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"k100", "k200", "k300", "k400", "k500", "k600",
                                              "k700", "k800", "k900"}));
  EXPECT_EQ(leaves.size(), 66u);
  // Children keep the order they were added in: groups first met in key order, then k042..k047.
  const std::vector<std::string>& top = t.node("r2").children;
  // The first ten children fill positions 0 to 9, so the slice from position 10 holds the last
  // six, k042 to k047.
  ASSERT_EQ(top.size(), 16u);
  EXPECT_EQ(top.front(), "k000");
  EXPECT_EQ(std::vector<std::string>(top.begin() + 10, top.end()),
            (std::vector<std::string>{"k042", "k043", "k044", "k045", "k046", "k047"}));
  EXPECT_EQ(t.node("k500").children, (std::vector<std::string>{"k021", "k022"}));
  EXPECT_EQ(t.node("r0").children,
            (std::vector<std::string>{"sp001", "sp005", "sp006", "sp007", "sp008"}));
  // The keys have gaps. The node count cannot tell which key is absent, so two absent ones are
  // asked for by name.
  EXPECT_FALSE(t.exists("k023"));
  EXPECT_FALSE(t.exists("s003"));
  const std::vector<std::string> rows = t.visibleRows();
  EXPECT_EQ(rows.back(), "sp008");
  EXPECT_EQ(t.node("sp008").text, "Sp-Trans");
  // Closed groups hide their children, so the rows are the 3 roots and their direct children: 16 +
  // 8 + 5. That makes 32 rows; the other 46 of the 78 nodes lie inside groups.
  EXPECT_EQ(rows.size(), 3u + 16u + 8u + 5u);
}

// Every leaf names a distinct component of the library; roots and groups name none.
TEST_F(LibraryTree, LeavesNameDistinctComponentsAndOtherNodesNone) {
  std::set<std::int16_t> types;
  for (const std::string& key : tree().keys()) {
    const platform::TreeView::Node& node = tree().node(key);
    // The lookup gets the node's text in upper case, so a mixed-case text such as K-gAND is looked
    // up as K-GAND. A result of 0 means the text names no component.
    const std::int16_t type = fn_BazaPodataka_Object_Insert_TipObjekta(upper(node.text));
    if (node.children.empty()) {
      EXPECT_NE(type, 0) << node.text;
      types.insert(type);
    } else {
      EXPECT_EQ(type, 0) << node.text;
    }
  }
  // The set drops duplicates, so two leaves that resolve to the same type would leave fewer than
  // 66 entries.
  EXPECT_EQ(types.size(), 66u);
  for (std::int16_t unlisted : {2, 3, 4, 9, 2110}) EXPECT_EQ(types.count(unlisted), 0u);
}

// Roots, groups and components each show their own node picture, drawn in the picture store.
TEST_F(LibraryTree, NodesShowThePictureOfTheirKind) {
  const platform::ImageList* images = tree().imageList();
  ASSERT_NE(images, nullptr);
  const int root = images->indexOf(kTreeImageLibraryRoot);
  const int group = images->indexOf(kTreeImageComponentGroup);
  const int component = images->indexOf(kTreeImageComponent);
  for (const int image : {root, group, component}) {
    // Stops the test before an index that belongs to no picture is used for the lookup below.
    ASSERT_GT(image, 0);
    const platform::Picture* picture = platform::findPicture(images->picture(image));
    ASSERT_NE(picture, nullptr);
    // A picture can be registered and still have nothing drawn in it, so its drawing operations
    // are checked too.
    EXPECT_FALSE(picture->ops.empty());
  }
  std::map<int, int> perImage;
  for (const std::string& key : tree().keys()) ++perImage[tree().node(key).image];
  // Comparing whole maps also proves the three indices differ: if root and group shared a picture,
  // the tree would count 12 under one index while the expected map held 3.
  EXPECT_EQ(perImage, (std::map<int, int>{{root, 3}, {group, 9}, {component, 66}}));
  EXPECT_EQ(tree().node("r0").image, root);
  EXPECT_EQ(tree().node("k800").image, group);
  EXPECT_EQ(tree().node("k000").image, component);
}

struct ClickCase {
  const char* name;
  const char* key;
  const char* text;
  std::int16_t type;  // what the placement command makes of the text; 0 places nothing
};

const ClickCase kClickCases[] = {
    {"And2", "k001", "K-AND2", 106},         {"GroupAndInUpperCase", "k005", "K-gAND", 133},
    {"Counter", "s009", "S-COUNTER", 2116},  {"Not", "k000", "K-NOT", 114},
    {"Trans", "sp008", "Sp-Trans", 8},       {"GroupNode", "k100", "K-AND", 0},
    {"MultiplexerGroup", "k800", "K-MP", 0}, {"Root", "r2", "STD.Combinational Components", 0},
};

class LibraryTreeClick : public LibraryTree, public ::testing::WithParamInterface<ClickCase> {};

// The changed flag is cleared first, so its value afterwards comes from the click. The live counts
// of 0 and 1 rely on the fixture starting with an empty object table.
TEST_P(LibraryTreeClick, PlacesTheTypeTheNodeNamesAndNothingForAGroup) {
  const ClickCase& c = GetParam();
  globProjectChanged = 0;
  tree().raiseNodeClick(c.key);
  if (c.type == 0) {
    EXPECT_EQ(T_Object.live(), 0);
    EXPECT_EQ(globProjectChanged, 0);
    return;
  }
  ASSERT_EQ(T_Object.live(), 1);
  EXPECT_EQ(T_Object[T_Object_LastIDX].ID_T_TObj, c.type);
  // Placing also selects: the new object becomes the selected one, and the project is marked as
  // changed with -1.
  EXPECT_EQ(globSelObjectIDX, T_Object_LastIDX);
  EXPECT_EQ(globProjectChanged, -1);
}

// The name field becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Nodes, LibraryTreeClick, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
