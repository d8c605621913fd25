// The navigation pane (editor/navigation_pane.h).
#include "editor/navigation_pane.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/property_panel.h"

namespace kel {

namespace {

// At the far end of a bar the canvas moves this much further, so that a strip beyond its edge
// shows.
constexpr platform::Twips kScrollMargin = 50;
// The frame's travel over the thumbnail at the far end of each bar.
constexpr double kFrameTravelH = 0.965;
constexpr double kFrameTravelV = 0.9525;

// The share of a bar's travel its value stands for: 0 at value 0, 1 at the maximum.
double barShare(const platform::ScrollBar& bar) {
  if (bar.value() == 0 || bar.max() == 0) return 0.0;
  return static_cast<double>(bar.value()) / bar.max();
}

// The shown screen's record, when it is live.
ScreenRecord* shownScreen() {
  return T_Screen.isLive(Screen_ID_show) ? &T_Screen[Screen_ID_show] : nullptr;
}

// The fraction of the bar's travel that centres the frame (of size `frame`) on `point` of a
// thumbnail of size `whole`.
double centringShare(std::int32_t point, double frame, double whole) {
  if (point < roundHalfEven(frame / 2)) return 0.0;
  if (point > roundHalfEven(whole - frame / 2)) return 1.0;
  if (whole - frame <= 0) return 0.0;  // the frame covers the whole thumbnail
  return (point - frame / 2) / (whole - frame);
}

// The value of a bar (0 to `max`) whose placement of the canvas comes nearest to `offset`: the
// change handlers' placement turned round, the margin included.
int barValueFor(double offset, double view, double surface, int max) {
  const double travel = surface - view;
  if (travel <= 0 || max <= 0) return 0;
  return std::clamp(roundHalfEven(max * (-offset - kScrollMargin) / travel), 0, max);
}

// The thumbnail point on which the positioning centres the frame for that value. The point is
// a whole twip and the positioning rounds back to a whole value, so the value comes back
// unchanged as long as the frame's travel is wider than the bar's range.
std::int32_t centringPoint(int value, int max, double frame, double whole) {
  if (max <= 0) return 0;
  return roundHalfEven(frame / 2 + (whole - frame) * value / max);
}

}  // namespace

NavPoint navPointForOffset(FrmGE& ge, double left, double top) {
  const int h = barValueFor(left, ge.picCanvas[0].width(), ge.picHW.width(), ge.scrNavH.max());
  const int v = barValueFor(top, ge.picCanvas[0].height(), ge.picHW.height(), ge.scrNavV.max());
  return {centringPoint(h, ge.scrNavH.max(), ge.imgNavScreen.width(), ge.picNavCanvas.width()),
          centringPoint(v, ge.scrNavV.max(), ge.imgNavScreen.height(), ge.picNavCanvas.height())};
}

void scrNavH_Change(FrmGE& ge) {
  guarded("scrNavH_Change[frmGE]", [&] {
    const double share = barShare(ge.scrNavH);
    const platform::Twips margin = share == 0.0 ? 0 : kScrollMargin;
    ge.picHW.setLeft(share * (ge.picCanvas[0].width() - ge.picHW.width()) - margin);
    ge.imgNavScreen.setLeft(kFrameTravelH * share *
                            (ge.picNavCanvas.width() - ge.imgNavScreen.width()));
    if (ScreenRecord* screen = shownScreen()) screen->Left = roundHalfEven(ge.picHW.left());
    Properties_SelectDataAndFillForm("");
  });
}

void scrNavV_Change(FrmGE& ge) {
  guarded("scrNavV_Change[frmGE]", [&] {
    const double share = barShare(ge.scrNavV);
    const platform::Twips margin = share == 0.0 ? 0 : kScrollMargin;
    ge.picHW.setTop(share * (ge.picCanvas[0].height() - ge.picHW.height()) - margin);
    ge.imgNavScreen.setTop(kFrameTravelV * share *
                           (ge.picNavCanvas.height() - ge.imgNavScreen.height()));
    if (ScreenRecord* screen = shownScreen()) screen->Top = roundHalfEven(ge.picHW.top());
    Properties_SelectDataAndFillForm("");
  });
}

void picNavCanvas_MouseDown(FrmGE&, int, int, platform::Twips x, platform::Twips y) {
  navClickX = roundHalfEven(x);
  navClickY = roundHalfEven(y);
}

void picNavCanvas_Click(FrmGE&) { Taster_frmGE_picNavCanvas_Pozicioniranje(navClickX, navClickY); }

void picNavCanvas_MouseMove(FrmGE& ge, int, int, platform::Twips x, platform::Twips y) {
  const double thumbWidth = ge.picNavCanvas.width(), thumbHeight = ge.picNavCanvas.height();
  if (thumbWidth <= 0 || thumbHeight <= 0) return;
  Sub_lblNavXY(roundHalfEven(ge.picHW.width() * x / thumbWidth),
               roundHalfEven(ge.picHW.height() * y / thumbHeight));
}

void imgNavScreen_Click(FrmGE& ge) {
  guarded("imgNavScreen_Click[frmGE]", [&] { picNavCanvas_Click(ge); });
}

void imgNavScreen_MouseDown(FrmGE& ge, int button, int shift, platform::Twips x,
                            platform::Twips y) {
  guarded("imgNavScreen_MouseDown[frmGE]", [&] {
    picNavCanvas_MouseDown(ge, button, shift, x + ge.imgNavScreen.left(),
                           y + ge.imgNavScreen.top());
  });
}

void imgNavScreen_MouseMove(FrmGE& ge, int button, int shift, platform::Twips x,
                            platform::Twips y) {
  guarded("imgNavScreen_MouseMove[frmGE]", [&] {
    picNavCanvas_MouseMove(ge, button, shift, x + ge.imgNavScreen.left(),
                           y + ge.imgNavScreen.top());
  });
}

void lblNavXY_Click(FrmGE& ge) { picNavCanvas_Click(ge); }

void lblNavXY_MouseDown(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y) {
  picNavCanvas_MouseDown(ge, button, shift, x + ge.lblNavXY.left(), y + ge.lblNavXY.top());
}

void lblNavXY_MouseMove(FrmGE& ge, int button, int shift, platform::Twips x, platform::Twips y) {
  picNavCanvas_MouseMove(ge, button, shift, x + ge.lblNavXY.left(), y + ge.lblNavXY.top());
}

void Sub_lblNavXY(std::int32_t x, std::int32_t y) {
  guarded("Sub_lblNavXY[frmGE]", [&] {
    if (FrmGE* ge = frmGE.ifLoaded())
      ge->lblNavXY.setCaption("(" + std::to_string(x) + "," + std::to_string(y) + ")");
  });
}

void Sub_lblPozicija00() {
  guarded("Sub_lblPozicija00[frmGE]", [&] {
    FrmGE* ge = frmGE.ifLoaded();
    if (ge == nullptr) return;
    ge->lblNavXY.setCaption("(0,0)");
    windowServices().pointer.normal();
  });
}

void Taster_frmGE_picNavCanvas_Pozicioniranje(std::int32_t x, std::int32_t y) {
  guarded("Taster_frmGE_picNavCanvas_Pozicioniranje", [&] {
    FrmGE& ge = frmGE.get();
    const double horizontal = centringShare(x, ge.imgNavScreen.width(), ge.picNavCanvas.width());
    const double vertical = centringShare(y, ge.imgNavScreen.height(), ge.picNavCanvas.height());
    ge.scrNavH.setValue(roundHalfEven(ge.scrNavH.max() * horizontal));
    ge.scrNavV.setValue(roundHalfEven(ge.scrNavV.max() * vertical));
  });
}

void connectNavigationPane(FrmGE& ge) {
  ge.scrNavH.change.connect([&ge] { scrNavH_Change(ge); });
  ge.scrNavV.change.connect([&ge] { scrNavV_Change(ge); });
  ge.picNavCanvas.mouseDown.connect(
      [&ge](int button, int shift, platform::Twips x, platform::Twips y) {
        picNavCanvas_MouseDown(ge, button, shift, x, y);
      });
  ge.picNavCanvas.click.connect([&ge] { picNavCanvas_Click(ge); });
  ge.picNavCanvas.mouseMove.connect(
      [&ge](int button, int shift, platform::Twips x, platform::Twips y) {
        picNavCanvas_MouseMove(ge, button, shift, x, y);
      });
  ge.imgNavScreen.mouseDown.connect(
      [&ge](int button, int shift, platform::Twips x, platform::Twips y) {
        imgNavScreen_MouseDown(ge, button, shift, x, y);
      });
  ge.imgNavScreen.click.connect([&ge] { imgNavScreen_Click(ge); });
  ge.imgNavScreen.mouseMove.connect(
      [&ge](int button, int shift, platform::Twips x, platform::Twips y) {
        imgNavScreen_MouseMove(ge, button, shift, x, y);
      });
  ge.lblNavXY.mouseDown.connect([&ge](int button, int shift, platform::Twips x, platform::Twips y) {
    lblNavXY_MouseDown(ge, button, shift, x, y);
  });
  ge.lblNavXY.click.connect([&ge] { lblNavXY_Click(ge); });
  ge.lblNavXY.mouseMove.connect([&ge](int button, int shift, platform::Twips x, platform::Twips y) {
    lblNavXY_MouseMove(ge, button, shift, x, y);
  });
}

void resetNavigationPaneValues() {
  navClickX = 0;
  navClickY = 0;
}

}  // namespace kel
