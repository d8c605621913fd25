// The signal graph's layout (see signal_graph_layout.h).
#include "simview/signal_graph_layout.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "simulation/history_ring.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_navigation.h"

namespace kel {

namespace {

// Places the signal graph's panes, scroll bar and buttons in one of two modes, either as a
// container over the canvas or filling a tab. Taster_SignalGraph_Resize cuts the chosen row counts
// to what is listed and runs the layout for the mode. Each layout sizes the panes first, then has
// the navigation strip placed from them, and puts its row buttons relative to that strip. The
// scroll bar's range is worked out last, from the finished pane height. SignalGraph_Design gives
// the controls their fixed properties, and the globSigGraph globals carry mode and row counts
// between calls.
constexpr platform::Twips kButtonSize = 240;
constexpr platform::Twips kScrollBarWidth = 240;
constexpr platform::Twips kGoButtonWidth = 480;
constexpr platform::Twips kTimeBoxWidth = 855;
constexpr platform::Twips kStripRowHeight = 240;
constexpr int kTimeBoxMaxLength = 9;

// Captions and tool tips of the row buttons and the navigation strip.
constexpr const char* kRowButtonCaptions[] = {"v", "^", "-", "+", "-", "+", "*", "="};
// The index is the button's number in cmdSG, in step with the captions above; the layouts rely on
// the pairs 0/1, 2/3, 4/5 and 6/7.
constexpr const char* kRowButtonTips[] = {
    "Dock the Signal Graph", "Show the Signal Graph",
    "Fewer Signal Rows",     "More Signal Rows",
    "Fewer Clock Rows",      "More Clock Rows",
    "Show All Signal Rows",  "Back to the Chosen Signal Rows"};
constexpr const char* kStripCaptions[] = {"Go", "|<", "<<", "<", ">", ">>", ">|"};
constexpr const char* kStripTips[] = {
    "Go To the Time in the Box", "Oldest Page",         "Three Pages Back", "One Page Back",
    "One Page Forward",          "Three Pages Forward", "Newest Page"};

// Position 0 is the front, so the order of calls is the stacking order: the control passed last
// lies on top.
void toFront(platform::Control& control) { control.zOrder(0); }

void placeButton(platform::CommandButton& button, platform::Twips left, platform::Twips top) {
  button.move(left, top, kButtonSize, kButtonSize);
}

// Mode 1: the container over the canvas, its height from the chosen rows.
void layoutShown(FrmGE& w) {
  const double n = globSigGraphNameWidth;
  // The height saved against four clock rows; with two rows shown it is two row heights, and
  // everything below the clock rows moves up by it.
  const double c = (4.0 - globSigGraphClkRows) * globSigGraphClkRowHeight;
  // The height added to, or below 12 rows taken from, a container made for 12 signal rows; 12
  // signal and 4 clock rows give exactly 4555.
  const double e = (globSigGraphSigRows - 12.0) * globSigGraphSigRowHeight;
  platform::PictureBox& box = w.picCanvas[1];
  const platform::PictureBox& canvas = w.picCanvas[0];
  box.move(canvas.left() + 85, canvas.top() + 85, globSigGraphWidth, e - c + 4555);
  toFront(box);
  const double width = box.width();
  const double height = box.height();
  platform::PictureBox& values = w.picGraphSig[4];
  // Top and height hold n - c - 45 with opposite signs, so the bottom edge stays 280 above the
  // container's bottom whatever the rows, which leaves room for the 240 high strip.
  values.move(n, n - c - 45, width - n - 280, height - n - 280 + c + 45);
  const double w4 = values.width();
  const double h4 = values.height();
  w.picGraphSig[0].move(0, 0, w4, h4);
  platform::PictureBox& names = w.picGraphSig[5];
  // Starting at -20 puts the left border outside the container, and the extra 20 of width keeps
  // the right edge at n, where the values pane begins.
  names.move(-20, n - c - 45, n + 20, height - n - 280 + c + 45);
  w.picGraphSig[1].move(0, 0, names.width(), names.height());
  w.picGraphSig[2].move(n, -20, width - n - 300 + 20, n - c - 25);
  w.picGraphSig[3].move(-20, -20, n + 20, n - c - 25);
  for (int pane : {4, 5, 1, 2, 3}) toFront(w.picGraphSig[pane]);

  w.scrGraphSigV.move(w4 + n - 20, n - c - 45, kScrollBarWidth, h4);
  w.scrGraphSigV.setVisible(true);
  toFront(w.scrGraphSigV);
  // This has to run before the row buttons are placed, because they take their position from the
  // Go button it moves.
  Taster_SignalGraph_Resize_cmdCmdSG(roundHalfEven(n), roundHalfEven(h4 + n - c - 20 - 45));

  const platform::CommandButton& go = w.cmdCmdSG[0];
  for (int b : {0, 1}) {
    // Go ends up 25 to the right of the strip's start, so taking 25 off puts the button at n + w4,
    // just where the strip ends. Both share the place and only button 0 is shown in this mode.
    placeButton(w.cmdSG[b], go.left() + w4 - 25, go.top());
    w.cmdSG[b].setVisible(false);
  }
  const double namesBottom = names.top() + names.height() - 20;
  // The fewer-rows button has its place also below 3 rows, where the rules below may show it.
  placeButton(w.cmdSG[2], names.left() + 30, namesBottom);
  if (globSigGraphSigRows >= 3) w.cmdSG[2].setVisible(true);
  toFront(w.cmdSG[2]);
  placeButton(w.cmdSG[3], names.left() + 30 + 280, namesBottom);
  w.cmdSG[3].setVisible(true);
  toFront(w.cmdSG[3]);
  w.cmdSG[0].setVisible(true);
  placeButton(w.cmdSG[4], w.scrGraphSigV.left(), 20);
  placeButton(w.cmdSG[5], w.scrGraphSigV.left(), 260);
  for (int b : {4, 5}) {
    w.cmdSG[b].setVisible(true);
    toFront(w.cmdSG[b]);
  }
  for (int b : {6, 7}) {
    placeButton(w.cmdSG[b], names.left() + names.width() - 240, namesBottom);
    w.cmdSG[b].setVisible(false);
  }
  platform::CommandButton& allRows = w.cmdSG[globSigGraphAllRows != 0 ? 7 : 6];
  allRows.setVisible(true);
  toFront(allRows);

  // Which row buttons make sense now.
  const bool all = globSigGraphAllRows == -1;
  // While all rows are shown the count is not chosen by hand, so both buttons go; the cases below
  // refine this for a chosen count.
  w.cmdSG[2].setVisible(!all);
  w.cmdSG[3].setVisible(!all);
  // Three rows is the lower limit for the minus button, and the plus button takes over its place
  // so that no gap is left.
  if (globSigGraphSigRows == 3) {
    w.cmdSG[2].setVisible(false);
    w.cmdSG[3].setLeft(w.cmdSG[2].left());
  } else if (globSigGraphSigRows == T_SigGraph_Sig_cur) {
    w.cmdSG[3].setVisible(false);
  }
  if (T_SigGraph_Sig_cur == 0) {
    w.cmdSG[2].setVisible(false);
    w.cmdSG[3].setVisible(false);
  }
  w.cmdSG[4].setVisible(true);
  w.cmdSG[5].setVisible(true);
  // With 2 of 2 clock rows shown only minus remains; with 0 of 2 only plus, moved up to minus's
  // place; with no clocks listed, neither.
  if (globSigGraphClkRows > 0) {
    if (globSigGraphClkRows == T_SigGraph_Clock_cur) w.cmdSG[5].setVisible(false);
  } else {
    w.cmdSG[4].setVisible(false);
    w.cmdSG[5].setTop(w.cmdSG[4].top());
    if (T_SigGraph_Clock_cur == 0) w.cmdSG[5].setVisible(false);
  }
}

// Mode 0: the container fills the "Signal Graph" tab; only the time row and the signal rows.
void layoutDocked(FrmGE& w) {
  const double n = globSigGraphNameWidth;
  const platform::TabStrip& tab = w.tabControl[0];
  platform::PictureBox& box = w.picCanvas[1];
  // The container keeps 60 free at each side, starts 340 below the tab control's top to clear the
  // tabs, and ends 55 above its bottom.
  box.move(tab.left() + 60, tab.top() + 320 + 20, tab.width() - 120, tab.height() - 400 - 15 + 20);
  toFront(box);
  const double width = box.width();
  const double height = box.height();
  // Only tops and heights are set here; the left edges and the name panes' widths remain from the
  // mode 1 layout, which must therefore have run once before.
  for (int pane : {4, 5}) w.picGraphSig[pane].setTop(235);
  for (int pane : {0, 1}) w.picGraphSig[pane].move(0, 0);
  for (int pane : {2, 3}) w.picGraphSig[pane].setHeight(270);
  platform::PictureBox& values = w.picGraphSig[4];
  values.move(values.left(), values.top(), width - n - 280, height - n - 300 + 240 + 20 + 750 + 30);
  const double w4 = values.width();
  const double h4 = values.height();
  w.picGraphSig[0].move(0, 0, w4 + 30, h4 + 30);
  w.picGraphSig[2].setWidth(w4);
  w.picGraphSig[5].setHeight(h4);
  w.picGraphSig[1].setHeight(h4);
  w.scrGraphSigV.move(w4 + n - 20, n - 1030, kScrollBarWidth, h4);
  // The pane's height is height - n + 740, so this top comes to height - 290 whatever the name
  // width, and the strip ends 50 above the container's bottom.
  Taster_SignalGraph_Resize_cmdCmdSG(roundHalfEven(n), roundHalfEven(h4 + n - 1030));
  const platform::CommandButton& go = w.cmdCmdSG[0];
  placeButton(w.cmdSG[1], go.left() + w4 - 25, go.top() + 10);
  w.cmdSG[1].setVisible(true);
  toFront(w.cmdSG[1]);
  // Rows are added and removed only in the shown mode, so the docked graph hides all six of these
  // buttons.
  for (int b = 2; b <= 7; ++b) {
    w.cmdSG[b].setVisible(false);
    toFront(w.cmdSG[b]);
  }
  for (int pane : {4, 5, 1, 2, 3}) toFront(w.picGraphSig[pane]);
}

}  // namespace

void Taster_SignalGraph_Resize(std::int16_t mode) {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  FrmGE& w = *window;
  std::string step = "1";
  guarded("Taster_SignalGraph_Resize", step, [&] {
    globSigGraphShown = mode;
    // The lists may have become shorter than the chosen counts: 12 chosen rows with 5 signals
    // listed become 5. The layouts compute heights from these counts, so this comes first.
    if (globSigGraphSigRows > T_SigGraph_Sig_cur) globSigGraphSigRows = T_SigGraph_Sig_cur;
    if (globSigGraphClkRows > T_SigGraph_Clock_cur) globSigGraphClkRows = T_SigGraph_Clock_cur;
    if (mode == 1 && globSigGraphAllRows == -1) globSigGraphSigRows = T_SigGraph_Sig_cur;
    step = "2";
    for (int pane = 0; pane <= 5; ++pane) {
      platform::PictureBox& box = w.picGraphSig[pane];
      box.setAutoRedraw(true);
      box.setAppearance(1);
      box.setBackColor(platform::kWhite);
      // Panes 0 and 1 are the canvases that scroll inside panes 4 and 5, so the frame belongs to
      // the outer panes and stays still.
      box.setBorderStyle(pane <= 1 ? 0 : 1);
    }
    globSigGraphFirstRow = 1;
    step = mode == 1 ? "Shown" : "Docked";
    if (mode == 1) layoutShown(w);
    if (mode == 0) layoutDocked(w);

    step = "End";
    // The time label needs the labels built; before that there is nothing to show or hide.
    if (globEditorLoading != -1 && w.lblGSTimeName.loaded(1)) {
      platform::Label& time = w.lblGSTimeName[1];
      time.setVisible(false);
      // Clocks alone justify the "Tclk" label only in mode 1, since the docked graph has no clock
      // rows.
      if (T_SigGraph_Sig_cur > 0 || (T_SigGraph_Clock_cur > 0 && globSigGraphShown == 1))
        time.setVisible(true);
      time.setCaption("Tclk");
    }
    // Must follow the layout: it measures pane 4 as just placed, and replaces the heights the
    // layout gave to panes 0 and 1.
    Taster_SignalGraph_DimVerticalScrollBar();
    w.picCanvas[1].refresh();
  });
}

void Taster_SignalGraph_DimVerticalScrollBar() {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  FrmGE& w = *window;
  std::string step = "1";
  guarded("Taster_SignalGraph_DimVerticalScrollBar", step, [&] {
    // The canvases are as high as the whole signal list, not the visible part, so that scrolling
    // only has to shift them.
    const double listed = static_cast<double>(globSigGraphSigRowHeight) * T_SigGraph_Sig_cur;
    w.picGraphSig[0].setHeight(listed);
    w.picGraphSig[1].setHeight(listed);
    step = "2";
    // Counts whole rows only: a pane 2000 high with rows of 300 fits 6. A row height of 0 gives 0
    // instead of a division by zero.
    const std::int16_t fitting = globSigGraphSigRowHeight > 0
                                     ? static_cast<std::int16_t>(intFloor(
                                           w.picGraphSig[4].height() / globSigGraphSigRowHeight))
                                     : 0;
    step = "3";
    platform::ScrollBar& bar = w.scrGraphSigV;
    if (fitting >= T_SigGraph_Sig_cur) {
      bar.setEnabled(false);
    } else if (fitting > 0) {
      bar.setMin(0);
      // One row is 100 units of the bar. With 20 signals and 6 fitting the maximum is 1400, which
      // is the 14 rows that lie out of view.
      bar.setMax((T_SigGraph_Sig_cur - fitting) * 100);
      bar.setSmallChange(100);
      // One fitting row would give a large step of 0, which a scroll bar does not take.
      bar.setLargeChange(std::max(100, (fitting - 1) * 100));
      // The flag is up only while code sets the value, so this change can be told from a scroll by
      // the user; it must be lowered again afterwards.
      globSigGraphScrollIgnore = -1;
      bar.setValue(0);
      bar.setEnabled(true);
      globSigGraphScrollIgnore = 0;
    }
    globSigGraphVisibleRows = fitting;
  });
}

void Taster_SignalGraph_Resize_cmdCmdSG(std::int32_t left, std::int32_t top) {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  FrmGE& w = *window;
  guarded("Taster_SignalGraph_Resize_cmdCmdSG", "1", [&] {
    platform::CommandButton& go = w.cmdCmdSG[0];
    platform::TextBox& time = w.txtSimul[1];
    go.move(left, go.top(), kGoButtonWidth, go.height());
    time.move(go.left() + go.width(), time.top(), kTimeBoxWidth, 280);
    // Pane 4 must already have its width. What Go and the time box leave is split among six
    // buttons: a width of 7335 gives (7335 - 480 - 855) / 6 = 1000 each.
    const double stepWidth = (w.picGraphSig[4].width() - go.width() - time.width()) / 6;
    for (int i = 0; i <= 6; ++i) {
      platform::CommandButton& button = w.cmdCmdSG[i];
      // Go, button 0, gets its top and height only here; the others are then moved again to their
      // share of the width.
      button.move(button.left(), top, button.width(), kStripRowHeight);
      if (i >= 1) {
        button.move(time.left() + time.width() + (i - 1) * stepWidth, top, stepWidth,
                    kStripRowHeight);
      }
      button.setVisible(true);
      toFront(button);
    }
    // Go's top is final only after the loop, so the box is aligned here. Its text is emptied on
    // each new layout.
    time.setTop(go.top());
    time.setText("");
    time.setVisible(true);
    go.setVisible(true);
    toFront(go);
    toFront(time);
    // The box, in front, covers the button's right 25 twips.
    go.setLeft(go.left() + 25);
  });
}

void SignalGraph_Design(FrmGE& w) {
  for (int b = 0; b <= 7; ++b) {
    platform::CommandButton& button = w.cmdSG[b];
    button.setStyle(1);
    button.setCaption(kRowButtonCaptions[b]);
    button.setToolTipText(kRowButtonTips[b]);
    button.move(0, 0, kButtonSize, kButtonSize);
    button.setVisible(false);
  }
  for (int b = 0; b <= 6; ++b) {
    w.cmdCmdSG[b].setCaption(kStripCaptions[b]);
    w.cmdCmdSG[b].setToolTipText(kStripTips[b]);
    w.cmdCmdSG[b].setVisible(false);
  }
  w.txtSimul[1].setMaxLength(kTimeBoxMaxLength);
  w.txtSimul[1].setVisible(false);
  w.scrGraphSigV.setVisible(false);
  w.picCanvas[1].setBackColor(platform::kWhite);
  w.picCanvas[1].setBorderStyle(0);
  // The templates of the row labels and ruler marks.
  for (platform::Label* label : {&w.lblGSSigName[0], &w.lblGSTimeName[0], &w.lblGSRulerPoint[0]}) {
    label->setBackStyle(0);
    label->setVisible(false);
  }
  for (platform::Label* label : {&w.lblGSSigName[0], &w.lblGSTimeName[0]}) {
    label->setAlignment(platform::kAlignRight);
    label->setHeight(195);
  }
  w.lblGSRulerPoint[0].setAutoSize(true);
  w.lineGSSigNameNot[0].setVisible(false);
  platform::Shape& tick = w.shpGSRulerPoint[0];
  tick.setShape(platform::kShapeRectangle);
  tick.setFillStyle(platform::kFillSolid);
  tick.setFillColor(platform::kBlack);
  tick.setBorderColor(platform::kBlack);
  tick.move(0, 60, 45, 180);
  tick.setVisible(false);
}

void SignalGraph_Load(FrmGE&) {
  // Mode 1 comes first because the docked layout builds on positions it leaves; the click then
  // acts as the user's press on the "v" button.
  Taster_SignalGraph_Resize(1);
  cmdSG_Click(0);
}

void SignalGraph_FillWindowServices(FrmGE& w) {
  SignalGraphSlice& graph = windowServices().signalGraph;
  // The canvases and the bar are reset together, since a bar at 0 stands for the first row. The
  // window is held by reference and must outlive this service.
  graph.panesToTop = [&w] {
    w.picGraphSig[0].setTop(0);
    w.picGraphSig[1].setTop(0);
    w.scrGraphSigV.setValue(0);
  };
  graph.clearCanvas = [] { Taster_SignalGraph_Refresh_ClearCanvas(""); };
  graph.refreshLabels = [] { Taster_SignalGraph_Refresh_LabelSigClk(-1); };
  graph.redraw = [] { Taster_SignalGraph_Refresh(0); };
  graph.restore = [] { Taster_SignalGraph_Clear("RESTORE_SG", ""); };
  // Does nothing unless the graph is in mode 1, so a caller need not check the mode and a docked
  // graph is not toggled.
  graph.dockShown = [] {
    if (globSigGraphShown == 1) cmdSG_Click(0);
  };
}

}  // namespace kel
