// Start state of the start-up values (app/startup_values.h), for tests that start the program
// again in the same process.
#include "app/startup_values.h"

#include "design/line_geometry.h"
#include "files/submodule_symbol.h"

namespace kel {

// Puts the start-up values back to their state before Init_MDI_Load, handing the symbol layout and
// render values to their own reset functions. resetProgramState calls it after the windows are
// unloaded, and the next start-up assigns the running values again.
void resetStartupValues() {
  resetSubModuleSymbolLayout();
  globSplashDone = 0;
  globTimerMDIMode = 0;
  globAboutFromMenu = 0;
  globAppCaptionShort.clear();
  globAppTitle.clear();
  globSwitch_HlpFile = 0;
  globSwitch_Help = 0;
  globHlpFileName.clear();
  globAppClosing = 0;
  globObjNameChanged = 0;
  globLblGPChanged = 0;
  resetRenderValues();
  globTimerHoldInterval = 0;
  globTimerHoldIntervalFileOp = 0;
  globResizeMargin = 0;
  globConnClearance = 100;
  globEndMarkerOffset = 100;
  globNewEndLineLength = 0;
  globNewSignalFirstPoint = 0;
  globUP2011HiddenPos = 0;
  globDeclarationsBuiltIn = 0;
  globFreeStyleSnapBase = 0;
  globTriggEventID = 0;
  globExpandDialogOpening = 0;
  // Not 0 like its neighbours: -1 is the declared initial value, which Init_MDI_Load replaces from
  // the menu's check mark.
  globReConfigOn = -1;
  globLastPrepStamp = 0;
  globSimulTipStamp = 0;
  globStateLabelsFollowColour = 0;
  globNewEndLineNameShown = 0;
  globFileFilterMemory.clear();
}

}  // namespace kel
