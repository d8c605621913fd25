// Moving between the screens of the module hierarchy and redrawing the shown one: into a
// sub-module's screen, up to the parent screen or straight to the main module, each screen back
// at the scroll position it was left at and its module selected in the hierarchy tree. The full
// redraw of View > Refresh is the screen drawing's (render/screen_restore.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

namespace platform {
class TreeView;
}  // namespace platform

// Shows the screen `screen` of a sub-module (its Grupa; module and screen share the number): the
// shown screen is torn down, the undo and the object selection forgotten, the new screen scrolled
// to its stored offset, built, recoloured and repainted, the property panel turned to "Screen"
// and the module's tree node selected. Returns -1; a screen that is not live changes nothing.
std::int16_t Taster_Control_ChangeScreenINTO(std::int16_t screen);
// Goes up: "MainModule" to screen 1, any other word to the parent of the shown screen (nothing
// when there is none). As above, but the property panel is not turned.
void Taster_Control_ScreenUp(const std::string& word);
// Selects the hierarchy node of module `module`; nothing for a closed module or a module without
// a node.
void Taster_Control_ChangeScreen_SeltreeLHHier(std::int16_t module);

// A click on a module's node shows that module's live screen of the highest index, unless it is
// the shown one already; the stored expansion is applied to the tree again.
void treeLHHier_NodeClick(platform::TreeView& tree, const std::string& key);
// Connects the tree's node click above (the window's load, after the tree's slice is served).
void connectHierarchyTreeNodeClick(platform::TreeView& tree);

}  // namespace kel
