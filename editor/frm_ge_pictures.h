// The pictures of the program's own windows: the icons of the editor window's file, editor-mode
// and simulation toolbars, the node pictures of its library and hierarchy trees, the four
// pictures of its message alert box and the About window's
// emblem. Each is a small display list in the picture store, drawn by the backend wherever a
// toolbar, image list or image names its number. The editor window and the About window
// register them when they load.
#pragma once

namespace kel {

namespace platform {
class ImageList;
}

// Picture numbers (above every component picture of the library).
enum WindowPicture : int {
  kPicExit = 20001,
  kPicNewProject,
  kPicOpenProject,
  kPicSaveProject,
  kPicSaveProjectAs,
  kPicAddModuleWithPorts,
  kPicAddModuleWithoutPorts,
  kPicResetSimulation,
  kPicFastBackward,
  kPicBackward,
  kPicFastForward,
  kPicStopSimulation,
  kPicTriggers,
  kPicSignalGraph,
  kPicGoToTime,
  kPicMsgCritical,
  kPicMsgQuestion,
  kPicMsgWarning,
  kPicMsgInformation,
  kPicEmblem,
  kPicModeSelect,
  kPicModeChangeScreen,
  kPicModeMoveObject,
  kPicModeResizeModule,
  kPicModeNewSignal,
  kPicModeMoveSignal,
  kPicTreeLibraryRoot,
  kPicTreeComponentGroup,
  kPicTreeComponent,
  kPicTreeMainModule,
  kPicTreeSubModule,
  kPicRunStop  // the Stop picture laid over the Run button while a run goes on
};

// The keys of the tree-node pictures in the trees' image list.
inline constexpr char kTreeImageLibraryRoot[] = "LibraryRoot";
inline constexpr char kTreeImageComponentGroup[] = "ComponentGroup";
inline constexpr char kTreeImageComponent[] = "Component";
inline constexpr char kTreeImageMainModule[] = "MainModule";
inline constexpr char kTreeImageSubModule[] = "SubModule";

// Puts every window picture into the picture store (again: the store may have been cleared).
void registerWindowPictures();

// Fills the image list of the library and hierarchy trees with the node pictures, under the keys
// above.
void fillTreeNodeImages(platform::ImageList& images);

}  // namespace kel
