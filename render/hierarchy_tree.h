// The module hierarchy tree of the editor window: the main module and its direct sub-modules side
// by side at the top level (sorted by text), deeper modules under their parent's node. Only open
// modules have a node. The nodes' expansion is kept in the modules' TreeHW and saved with them.
// The main module's node and the sub-modules' nodes carry their own node pictures.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

namespace platform {
class TreeView;
}
struct HierarchyTreeSlice;

// Rebuilds `tree` from the module table, applies the stored expansion, sorts the top level and
// selects the node of the shown module.
void fillHierarchyTree(platform::TreeView& tree);
// Expands each node whose module's TreeHW is 1, collapses the others; sorts the top level.
void treeLHHier_TreeHW2Expanded(platform::TreeView& tree);
// Stores each node's expansion into its module's TreeHW and refills the property panel.
void treeLHHier_Expanded2TreeHW(platform::TreeView& tree);
// Adds the node of a newly placed sub-module without a rebuild: at the top level when `parent` is
// The module a node stands for: the number after the key's first character (0 when none).
std::int32_t moduleOfKey(const std::string& key);
// 0 or the main module, else under the parent's node, which is expanded; the top level is sorted.
void addHierarchyNode(platform::TreeView& tree, std::int32_t module, std::int32_t parent);

// A click, a double-click or a released key in the tree: the expansion state goes to the records.
void treeLHHier_Click(platform::TreeView& tree);
void treeLHHier_DblClick(platform::TreeView& tree);
void treeLHHier_KeyUp(platform::TreeView& tree, int& keyCode, int shift);

// Rebuilds the module hierarchy tree (through the editor window's slice).
void TreeView_HierarhyGraph();

// Fills the window services' hierarchy-tree slice with the operations on `tree`, and lets a
// click, double-click or key release in it store the expansion into the modules.
void serveHierarchyTree(HierarchyTreeSlice& slice, platform::TreeView& tree);

}  // namespace kel
