// The pictures of the program's own windows: the icons of the editor window's file, editor-mode
// and simulation toolbars, the four pictures of its message alert box and the About window's
// emblem. Each is a small display list in the picture store, drawn by the backend wherever a
// toolbar, image list or image names its number. The editor window and the About window
// register them when they load.
#pragma once

namespace kel {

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
  kPicModeMoveSignal
};

// Puts every window picture into the picture store (again: the store may have been cleared).
void registerWindowPictures();

}  // namespace kel
