// The navigation pane of the editor window: the scroll bars scrNavH and scrNavV move the canvas
// picHW inside its frame picCanvas(0) and the frame imgNavScreen over the thumbnail picNavCanvas,
// and store the canvas position in the shown screen's T_Screen Left and Top; a click on the
// thumbnail scrolls so that the frame is centred on the point; lblNavXY reads out the canvas
// point under the pointer. The screen-change commands restore a screen's position through
// Taster_frmGE_picNavCanvas_Pozicioniranje.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace kel {

class FrmGE;

// The point of the last press on the thumbnail, in thumbnail twips (rounded).
inline std::int32_t navClickX = 0;
inline std::int32_t navClickY = 0;

// The thumbnail point whose click puts the bars where the canvas shows the offset (left, top)
// of a screen, or the nearest place the bars reach: how a screen's stored offset is restored
// through the bars. A stored offset the bars put there comes back exactly, however often.
struct NavPoint {
  std::int32_t x = 0, y = 0;
};
NavPoint navPointForOffset(FrmGE& ge, double left, double top);

// The scroll bars changed: canvas and frame move, the shown screen's Left (Top) is stored and the
// property panel is filled again.
void scrNavH_Change(FrmGE& ge);
void scrNavV_Change(FrmGE& ge);

// The thumbnail's mouse: a press stores the point, the click that follows scrolls to it, a move
// shows the canvas point under the pointer. The frame and the read-out pass their events on with
// their own left and top added.
void picNavCanvas_MouseDown(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y);
void picNavCanvas_Click(FrmGE& ge);
void picNavCanvas_MouseMove(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y);
void imgNavScreen_Click(FrmGE& ge);
void imgNavScreen_MouseDown(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y);
void imgNavScreen_MouseMove(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y);
void lblNavXY_Click(FrmGE& ge);
void lblNavXY_MouseDown(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y);
void lblNavXY_MouseMove(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y);

// The read-out shows "(x,y)"; Sub_lblPozicija00 shows "(0,0)" and gives the normal mouse pointer
// back (the pointer left the canvas). Nothing while the editor window is not loaded.
void Sub_lblNavXY(std::int32_t x, std::int32_t y);
void Sub_lblPozicija00();

// Scrolls so that the frame is centred on thumbnail point (x, y): within half a frame of an edge
// the bar goes to that end, in between in proportion. Both bars are set; a bar whose value
// changes runs its change handler.
void Taster_frmGE_picNavCanvas_Pozicioniranje(std::int32_t x, std::int32_t y);

// Connects the pane's scroll bar and mouse events to the handlers above.
void connectNavigationPane(FrmGE& ge);

// Start state of the values above (tests).
void resetNavigationPaneValues();

}  // namespace kel
