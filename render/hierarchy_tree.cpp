// The module hierarchy tree (render/hierarchy_tree.h).
#include "render/hierarchy_tree.h"

#include <algorithm>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "design/marks.h"
#include "editor/frm_ge.h"
#include "editor/frm_ge_pictures.h"
#include "platform/controls.h"
#include "render/library_tree.h"
#include "render/line_colours.h"
#include "render/property_panel.h"
#include "render/screen_restore.h"
#include "simulation/undefined_port_names.h"

namespace kel {

namespace {

// Shows the modules as a tree and keeps each node's expansion in step with the TreeHW field of its
// module. The key, "r" plus the module number, ties a node to its record: nodeKey writes it and
// moduleOfKey reads it back. fillHierarchyTree builds the nodes level by level and then applies
// the stored expansion; clicks and key releases carry it the other way. serveHierarchyTree has to
// bind the tree before TreeView_HierarhyGraph can ask for a rebuild.
std::string nodeKey(std::int32_t module) { return "r" + std::to_string(module); }

// The text of a module other than the main module: "---" when the style gives none.
std::string subModuleText(std::int32_t module) {
  const std::string text = fn_HierarchyTreeView(module);
  return text.empty() ? "---" : text;
}

int subModuleImage(const platform::TreeView& tree) { return treeImage(tree, kTreeImageSubModule); }

}  // namespace

// Digits are gathered from the second character on: "r12" gives 1, then 12. A non-digit gives 0,
// and so does a number above the table's capacity; testing that inside the loop keeps a long key
// from overflowing the integer.
std::int32_t moduleOfKey(const std::string& key) {
  std::int32_t module = 0;
  for (std::size_t i = 1; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return 0;
    module = module * 10 + (key[i] - '0');
    if (module > decltype(T_Module)::kCapacity) return 0;
  }
  return module;
}

void fillHierarchyTree(platform::TreeView& tree) {
  std::int32_t maxLevel = 0;
  const std::int32_t count = T_Module_cur;
  guarded("TreeView_HierarhyGraph", [&] {
    tree.clear();
    tree.addNode("", nodeKey(1), " ...(Main)... " + fn_HierarchyTreeView(1),
                 treeImage(tree, kTreeImageMainModule));
    // The scan for maxLevel and the level loop further down read Aux6 as a module's depth, so this
    // call stays ahead of both.
    BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(0);
    for (std::int32_t i = 2; i <= count; ++i)
      if (T_Module.isLive(i)) maxLevel = std::max(maxLevel, std::as_const(T_Module)[i].Aux6);
    for (std::int32_t i = 2; i <= count; ++i) {
      const ModuleRecord& module = std::as_const(T_Module)[i];
      if (T_Module.isLive(i) && module.ID_T_Module == 1 && module.OpenMode == 0)
        tree.addNode("", nodeKey(i), subModuleText(i), subModuleImage(tree));
    }
  });
  // Deeper modules: one whose parent has no node (closed, or itself skipped) is skipped too.
  for (std::int32_t level = 2; level <= maxLevel; ++level) {
    // Finishing one level before the next puts a parent's node in place before its children are
    // tried. Module 5 at level 2 with parent 3 goes under "r3"; were module 3 closed, "r3" would
    // not exist and 5 would be left out, and with it the modules inside 5.
    for (std::int32_t i = 2; i <= count; ++i) {
      const ModuleRecord& module = std::as_const(T_Module)[i];
      if (!T_Module.isLive(i) || module.Aux6 != level || module.OpenMode != 0) continue;
      const std::string parent = nodeKey(module.ID_T_Module);
      if (!tree.exists(parent)) continue;
      try {
        tree.addNode(parent, nodeKey(i), subModuleText(i), subModuleImage(tree));
      } catch (...) {
      }
    }
  }
  treeLHHier_TreeHW2Expanded(tree);
  const std::string shown = nodeKey(Module_ID_show);
  if (tree.exists(shown)) tree.select(shown);
}

void treeLHHier_TreeHW2Expanded(platform::TreeView& tree) {
  guarded("treeLHHier_TreeHW2Expanded", [&] {
    for (const std::string& key : tree.keys()) {
      const std::int32_t module = moduleOfKey(key);
      tree.setExpanded(key, std::as_const(T_Module)[module].TreeHW == 1);
    }
    // fillHierarchyTree does no sorting of its own and relies on this call for it.
    tree.setSorted(true);
    tree.refresh();
  });
}

// Walks the nodes, not the module table, so a module without a node keeps the TreeHW it had. The
// value stored is 1 or 0, and treeLHHier_TreeHW2Expanded tests for exactly 1.
void treeLHHier_Expanded2TreeHW(platform::TreeView& tree) {
  guarded("treeLHHier_Expanded2TreeHW", [&] {
    for (const std::string& key : tree.keys())
      T_Module[moduleOfKey(key)].TreeHW = tree.node(key).expanded ? 1 : 0;
    Properties_SelectDataAndFillForm("");
  });
}

void addHierarchyNode(platform::TreeView& tree, std::int32_t module, std::int32_t parent) {
  const std::string parentKey = parent <= 1 ? "" : nodeKey(parent);
  tree.addNode(parentKey, nodeKey(module), subModuleText(module), subModuleImage(tree));
  if (!parentKey.empty()) tree.setExpanded(parentKey, true);
  tree.setSorted(true);
}

void treeLHHier_Click(platform::TreeView& tree) { treeLHHier_Expanded2TreeHW(tree); }
void treeLHHier_DblClick(platform::TreeView& tree) { treeLHHier_Expanded2TreeHW(tree); }
void treeLHHier_KeyUp(platform::TreeView& tree, int& /*keyCode*/, int /*shift*/) {
  treeLHHier_Expanded2TreeHW(tree);
}

void serveHierarchyTree(HierarchyTreeSlice& slice, platform::TreeView& tree) {
  slice.count = [&tree] { return static_cast<std::int32_t>(tree.count()); };
  slice.key = [&tree](std::int32_t node) {
    // Callers count nodes from 1 while keys() starts at 0: node 1 is element 0. A number outside
    // the tree makes at() throw.
    return tree.keys().at(static_cast<std::size_t>(node - 1));
  };
  slice.setKey = [&tree](std::int32_t node, const std::string& key) {
    tree.setKey(tree.keys().at(static_cast<std::size_t>(node - 1)), key);
  };
  slice.remove = [&tree](const std::string& key) { tree.remove(key); };
  slice.addNode = [&tree](std::int32_t module, std::int32_t parent) {
    addHierarchyNode(tree, module, parent);
  };
  slice.rebuild = [&tree] { fillHierarchyTree(tree); };
  slice.expansionToRecords = [&tree] { treeLHHier_Expanded2TreeHW(tree); };
  // Dropping the earlier handlers first keeps a second call from storing the expansion twice for
  // each click.
  tree.click.disconnectAll();
  tree.dblClick.disconnectAll();
  tree.keyUp.disconnectAll();
  tree.click.connect([&tree] { treeLHHier_Click(tree); });
  tree.dblClick.connect([&tree] { treeLHHier_DblClick(tree); });
  tree.keyUp.connect([&tree](int& keyCode, int shift) { treeLHHier_KeyUp(tree, keyCode, shift); });
}

void TreeView_HierarhyGraph() { windowServices().hierarchyTree.rebuild(); }

}  // namespace kel
