// The component library tree (render/library_tree.h).
#include "render/library_tree.h"

#include <set>

#include "core/errors.h"
#include "editor/frm_ge.h"
#include "editor/frm_ge_pictures.h"
#include "platform/controls.h"

namespace kel {

namespace {

// tvwTreelines | tvwPlusMinus | tvwPictureText, and lines below the roots only.
constexpr int kTreeStyleAll = 7;
constexpr int kLinesBelowRoots = 0;

}  // namespace

// Looks the picture up by its key, so callers need not know its place in the image list. A tree
// without an image list gives 0. The hierarchy tree takes its node pictures through here too.
int treeImage(const platform::TreeView& tree, const char* key) {
  const platform::ImageList* images = tree.imageList();
  return images != nullptr ? images->indexOf(key) : 0;
}

// Each row holds a key, a text and the key of the parent, which is empty for a root. Order
// matters: fillLibraryTree adds the rows as they stand, so a parent has to come before its
// children, as "k100" does before "k001". The table is built on the first call, and later calls
// return the same one.
const std::vector<LibraryTreeNode>& libraryTreeNodes() {
  static const std::vector<LibraryTreeNode> nodes = {
      {"r2", "STD.Combinational Components", ""},
      {"r3", "STD.Sequential Components", ""},
      {"r0", "Special Objects", ""},
      {"k000", "K-NOT", "r2"},
      {"k100", "K-AND", "r2"},
      {"k001", "K-AND2", "k100"},
      {"k002", "K-AND3", "k100"},
      {"k003", "K-AND4", "k100"},
      {"k004", "K-AND8", "k100"},
      {"k005", "K-gAND", "k100"},
      {"k200", "K-NAND", "r2"},
      {"k006", "K-NAND2", "k200"},
      {"k007", "K-NAND3", "k200"},
      {"k008", "K-NAND4", "k200"},
      {"k009", "K-NAND8", "k200"},
      {"k010", "K-gNAND", "k200"},
      {"k300", "K-OR", "r2"},
      {"k011", "K-OR2", "k300"},
      {"k012", "K-OR3", "k300"},
      {"k013", "K-OR4", "k300"},
      {"k014", "K-OR8", "k300"},
      {"k015", "K-gOR", "k300"},
      {"k400", "K-NOR", "r2"},
      {"k016", "K-NOR2", "k400"},
      {"k017", "K-NOR3", "k400"},
      {"k018", "K-NOR4", "k400"},
      {"k019", "K-NOR8", "k400"},
      {"k020", "K-gNOR", "k400"},
      {"k500", "K-Ex", "r2"},
      {"k021", "K-ExOR2", "k500"},
      {"k022", "K-ExNOR2", "k500"},
      {"k600", "K-DC", "r2"},
      {"k024", "K-DC2-4", "k600"},
      {"k025", "K-DC3-8", "k600"},
      {"k026", "K-DC4-16", "k600"},
      {"k027", "K-gDC2-4", "k600"},
      {"k028", "K-gDC3-8", "k600"},
      {"k029", "K-gDC4-16", "k600"},
      {"k700", "K-CDp", "r2"},
      {"k030", "K-CDp4-2", "k700"},
      {"k031", "K-CDp8-3", "k700"},
      {"k032", "K-CDp16-4", "k700"},
      {"k033", "K-gCDp4-2", "k700"},
      {"k034", "K-gCDp8-3", "k700"},
      {"k035", "K-gCDp16-4", "k700"},
      {"k800", "K-MP", "r2"},
      {"k036", "K-MP2-1", "k800"},
      {"k037", "K-MP4-1", "k800"},
      {"k038", "K-MP8-1", "k800"},
      {"k039", "K-gMP2-1", "k800"},
      {"k040", "K-gMP4-1", "k800"},
      {"k041", "K-gMP8-1", "k800"},
      {"k900", "K-DP", "r2"},
      {"k048", "K-DP1-2", "k900"},
      {"k049", "K-DP1-4", "k900"},
      {"k050", "K-DP1-8", "k900"},
      {"k051", "K-gDP1-2", "k900"},
      {"k052", "K-gDP1-4", "k900"},
      {"k053", "K-gDP1-8", "k900"},
      {"k042", "K-SHIFT", "r2"},
      {"k043", "K-INC-DEC", "r2"},
      {"k044", "K-ADD", "r2"},
      {"k045", "K-CG4", "r2"},
      {"k046", "K-CMP", "r2"},
      {"k047", "K-ALU", "r2"},
      {"s001", "S-DFF", "r3"},
      {"s002", "S-RSFF", "r3"},
      {"s004", "S-TFF", "r3"},
      {"s005", "S-JKFF", "r3"},
      {"s006", "S-REG", "r3"},
      {"s007", "S-ShiftREG", "r3"},
      {"s008", "S-COUNTERinc", "r3"},
      {"s009", "S-COUNTER", "r3"},
      {"sp001", "Sp-SubModule", "r0"},
      {"sp005", "Sp-TriState", "r0"},
      {"sp006", "Sp-Generator", "r0"},
      {"sp007", "Sp-Memory", "r0"},
      {"sp008", "Sp-Trans", "r0"},
  };
  return nodes;
}

// Adds to whatever the tree already holds, without clearing it, so it expects an empty tree.
void fillLibraryTree(platform::TreeView& tree) {
  tree.style = kTreeStyleAll;
  tree.lineStyle = kLinesBelowRoots;
  std::set<std::string> groups;
  // A group's row comes before the rows that name it as parent, so the parents are collected in a
  // pass of their own before any picture is chosen. The roots put an empty string into the set,
  // which matches no node's key.
  for (const LibraryTreeNode& node : libraryTreeNodes()) groups.insert(node.parent);
  for (const LibraryTreeNode& node : libraryTreeNodes()) {
    // The root test has to come first, because a root is named as a parent too. "r2" has no parent
    // and gets the root picture; "k100" is the parent of "k001" and gets the group picture; "k000"
    // is nobody's parent and gets the component picture.
    const char* picture = *node.parent == '\0'          ? kTreeImageLibraryRoot
                          : groups.count(node.key) != 0 ? kTreeImageComponentGroup
                                                        : kTreeImageComponent;
    tree.addNode(node.parent, node.key, node.text, treeImage(tree, picture));
    // Making the last node of each root visible expands that root; the last one, "Sp-Trans",
    // stays in view.
    const std::string key = node.key;
    // These keys are tied to the order of libraryTreeNodes: "k047", "s009" and "sp008" are the
    // last rows directly under "r2", "r3" and "r0". A row added after one of them under the same
    // root needs its key here instead.
    if (key == "r0" || key == "k047" || key == "s009" || key == "sp008") tree.ensureVisible(key);
  }
}

// Needs frmGE to point at the editor window already, since its treeLHLibList is the tree being
// filled.
void TreeView_Stablo_za_izbor_kola() {
  guarded("TreeView_Stablo_za_izbor_kola", [&] { fillLibraryTree(frmGE->treeLHLibList); });
}

}  // namespace kel
