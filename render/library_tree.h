// The component library tree of the editor window: three roots, the nine groups of combinational
// components and every component a user can place, keyed by a fixed scheme. A click on a node
// hands the node's text to the placement command. Roots, groups and components show their own
// node pictures.
#pragma once

#include <string>
#include <vector>

namespace kel {

namespace platform {
class TreeView;
}

// One node of the library tree: its key, its text and its parent's key ("" for a root).
struct LibraryTreeNode {
  const char* key;
  const char* text;
  const char* parent;
};

// The 78 nodes in the order they are added (each parent directly before its children).
const std::vector<LibraryTreeNode>& libraryTreeNodes();

// The image index of the picture with `key` in the tree's image list; 0 (none) without a list.
int treeImage(const platform::TreeView& tree, const char* key);

// Fills the editor window's library tree once, when the window loads: roots expanded, groups
// collapsed, "Sp-Trans" in view.
void TreeView_Stablo_za_izbor_kola();
// Fills `tree` as above (the window's tree or one under test).
void fillLibraryTree(::kel::platform::TreeView& tree);

}  // namespace kel
