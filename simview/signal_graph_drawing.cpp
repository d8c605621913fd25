// The signal graph's drawing (see signal_graph_drawing.h).
#include "simview/signal_graph_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_layout.h"

namespace kel {

namespace {

constexpr platform::Rgb kUndefinedPen = platform::rgb(64, 64, 64);
constexpr std::int32_t kClockPulseDrop = 30;  // a clock pulse is this much lower than a waveform
constexpr platform::Twips kClockBase = 460;   // base line of the first clock row
constexpr platform::Twips kTickHeight = 180;
constexpr platform::Twips kTickWidth = 45;
constexpr platform::Twips kTickTop = 60;

// The pen of one pane: lines run from the pen's position by an offset and leave it at their end.
class Pen {
 public:
  Pen(platform::PictureBox& pane, double x, double y) : pane_(pane), x_(x), y_(y) {}
  void use(int width, platform::Rgb colour) {
    width_ = width;
    colour_ = colour;
  }
  void move(double dx, double dy) {
    x_ += dx;
    y_ += dy;
  }
  void line(double dx, double dy) {
    pane_.setDrawWidth(width_);
    pane_.line(x_, y_, x_ + dx, y_ + dy, colour_);
    move(dx, dy);
  }
  // Three dashes of a fifth of `length` with a gap of a fifth after the first and the second.
  void dashed(double dx, double dy) {
    for (int dash = 0; dash < 3; ++dash) {
      if (dash > 0) move(dx / 5, dy / 5);
      line(dx / 5, dy / 5);
    }
  }

 private:
  platform::PictureBox& pane_;
  double x_, y_;
  int width_ = 1;
  platform::Rgb colour_ = platform::kBlack;
};

bool undefined(const std::string& v) { return v == "X" || v == "N"; }
bool highZ(const std::string& v) { return v == "Z"; }
// A wider signal's value counts as valid unless it is "Z", "X" or "N".
bool valid(const std::string& v) { return !highZ(v) && !undefined(v); }

// One cycle of a one-bit waveform from the previous value p to the current value c.
void oneBitCycle(Pen& pen, const std::string& p, const std::string& c, double step, double pulse) {
  const double across = 2 * step;
  const bool pLevel = p == "0" || p == "1";
  const bool cLevel = c == "0" || c == "1";
  if (pLevel && c == p) {
    pen.line(across, 0);
  } else if (pLevel && cLevel) {
    pen.line(0, p == "0" ? -pulse : pulse);
    pen.line(across, 0);
  } else if (pLevel && highZ(c)) {
    pen.line(0, p == "0" ? -pulse / 2 : pulse / 2);
    pen.line(across, 0);
  } else if (pLevel) {  // to "X" or "N"
    pen.move(0, p == "0" ? -pulse / 2 : pulse / 2);
    pen.dashed(across, 0);
  } else if (highZ(p) && cLevel) {
    pen.line(0, c == "0" ? pulse / 2 : -pulse / 2);
    pen.line(across, 0);
  } else if (cLevel) {  // from "X" or "N"
    pen.move(0, c == "0" ? pulse / 2 : -pulse / 2);
    pen.line(across, 0);
  } else if (highZ(c)) {
    pen.line(across, 0);
  } else {
    pen.dashed(across, 0);
  }
}

// One cycle of a wider waveform; `first` is the first cycle of the window.
void busCycle(Pen& pen, const std::string& p, const std::string& c, bool first, double step,
              double pulse) {
  const double across = 2 * step;
  auto band = [&] {
    pen.line(across, 0);
    pen.move(-across, pulse);
    pen.line(across, 0);
  };
  if (valid(p) && valid(c)) {
    if (!first) pen.move(0, -pulse);
    band();
  } else if (valid(c)) {  // opening bar from the middle
    pen.move(0, -pulse / 2);
    pen.line(0, pulse);
    pen.move(0, -pulse);
    band();
  } else if (valid(p) && highZ(c)) {  // closing bar, then the middle
    pen.line(0, -pulse);
    pen.move(0, pulse / 2);
    pen.line(across, 0);
  } else if (valid(p)) {  // a dashed closing bar, then dashed in the middle
    for (int stroke = 0; stroke < 3; ++stroke) {
      if (stroke > 0) pen.move(0, -pulse / 3);
      pen.line(0, -pulse / 3);
    }
    pen.move(0, 5 * pulse / 3 - pulse / 2);
    pen.dashed(across, 0);
  } else if (highZ(c)) {
    pen.line(across, 0);
  } else {
    pen.dashed(across, 0);
  }
}

// The ring row of an unrolled row (above 8000: the newer part of a wrapped ring).
std::int32_t ringRow(std::int32_t row) {
  return row > kSigGraphRingRows ? row - kSigGraphRingRows : row;
}

// The time of an unrolled row of the window [first, last]; a row after the window counts on
// from the window's last row.
std::int32_t rowTime(std::int32_t row, std::int32_t last) {
  const auto& ring = std::as_const(Ts_SigGraph);
  if (row > last) return ring[ringRow(last)].Tclk + (row - last);
  return ring[ringRow(row)].Tclk;
}

// The value of list position k in an unrolled row.
std::string rowValue(std::int32_t row, std::int32_t k) {
  return std::as_const(Ts_SigGraph)[ringRow(row)].SigValue[k].text();
}

// The previous row of an unrolled row: ring row 8000 before ring row 1.
std::int32_t previousRow(std::int32_t row) {
  const std::int32_t r = ringRow(row);
  return r == 1 ? kSigGraphRingRows : r - 1;
}

void drawSignals(FrmGE& w, const SigGraphWindow& win) {
  platform::PictureBox& pane = w.picGraphSig[0];
  const double step = globSigGraphXStep[globSigGraphZoom];
  const double pulse = globSigGraphPulse[globSigGraphZoom];
  const int penWidth = globSigGraphLineWidth[globSigGraphZoom];
  const std::int32_t lastRow = std::min<std::int32_t>(
      globSigGraphFirstRow + globSigGraphVisibleRows - 1, T_SigGraph_Sig_cur);
  for (std::int32_t k = std::max<std::int32_t>(globSigGraphFirstRow, 1); k <= lastRow; ++k) {
    const double y0 = (k - 1.0) * globSigGraphSigRowHeight + 25;
    Pen pen(pane, 0, y0);
    pen.use(penWidth, platform::kBlack);
    const bool oneBit = std::as_const(T_Signal)[std::as_const(T_SigGraph_SigIDX)[k]].Bitova == 1;
    for (std::int32_t r = win.first; r <= win.last; ++r) {
      const std::string c = rowValue(r, k);
      const bool first = r == win.first;
      const std::string p =
          first ? c : std::as_const(Ts_SigGraph)[previousRow(r)].SigValue[k].text();
      if (first) {
        if (oneBit && c == "0")
          pen.move(0, pulse);
        else if (!valid(c))
          pen.move(0, pulse / 2);
      }
      if (undefined(c))
        pen.use(1, kUndefinedPen);
      else
        pen.use(penWidth, platform::kBlack);
      if (oneBit)
        oneBitCycle(pen, p, c, step, pulse);
      else
        busCycle(pen, p, c, first, step, pulse);
    }
  }
}

void drawClocks(FrmGE& w, const SigGraphWindow& win) {
  platform::PictureBox& pane = w.picGraphSig[2];
  const double step = globSigGraphXStep[globSigGraphZoom];
  const double height = globSigGraphPulse[globSigGraphZoom] - kClockPulseDrop;
  const std::int32_t rows = std::min<std::int32_t>(T_SigGraph_Clock_cur, globSigGraphClkRows);
  for (std::int32_t j = 1; j <= rows; ++j) {
    const ClockRecord& clock = std::as_const(T_Clock)[std::as_const(T_SigGraph_ClockIDX)[j]];
    std::int32_t period = clock.Clock;
    if (period < 1) {
      // Only a damaged file lists such a clock: drawn as period 1 instead of dividing by zero.
      const std::string text = "Signal Graph: clock \"" + clock.Naziv + "\" has the period " +
                               std::to_string(period) + "; it is drawn with the period 1.";
      GMsgBoxText(text, text, kMsgWarning, "Misc", 0, "");
      period = 1;
    }
    Pen pen(pane, 0, (j - 1.0) * globSigGraphClkRowHeight + kClockBase);
    pen.use(globSigGraphLineWidth[globSigGraphZoom], platform::kBlack);
    for (std::int32_t r = win.first; r <= win.last; ++r) {
      const std::int32_t t = rowTime(r, win.last);
      if (t != 0 && t % period == 0) {
        pen.line(0, -height);
        pen.line(step, 0);
        pen.line(0, height);
        pen.line(step, 0);
      } else {
        pen.line(2 * step, 0);
      }
    }
  }
}

// The ruler of the last drawing: its ticks 1..positions and the labels at its labelled positions.
struct ShownRuler {
  std::int32_t positions = 0;
  std::int32_t labelOffset = -1;
};
ShownRuler shownRuler;

bool labelledPosition(std::int32_t j, std::int32_t labelOffset) {
  return (j - 1 + labelOffset) % 10 == 0;
}

void unloadRuler(FrmGE& w) {
  for (platform::ControlArrayBase* array :
       {static_cast<platform::ControlArrayBase*>(&w.shpGSRulerPoint),
        static_cast<platform::ControlArrayBase*>(&w.lblGSRulerPoint)}) {
    for (int index : array->indexes())
      if (index > 0) array->unload(index);
  }
}

// Whether the loaded ruler is the last drawing's with the same labelled positions: exactly ticks
// 1..n and the labels at the labelled positions up to n (only the drawing loads them, in that
// order, and a clearing unloads them all).
bool rulerKept(FrmGE& w, std::int32_t labelOffset) {
  const std::int32_t n = shownRuler.positions;
  if (n < 1 || shownRuler.labelOffset != labelOffset) return false;
  std::int32_t labels = 0, lastLabel = 0;
  for (std::int32_t j = 1; j <= n; ++j) {
    if (labelledPosition(j, labelOffset)) {
      ++labels;
      lastLabel = j;
    }
  }
  return w.shpGSRulerPoint.count() == 1 + n && w.shpGSRulerPoint.loaded(n) &&
         w.lblGSRulerPoint.count() == 1 + labels &&
         (labels == 0 || w.lblGSRulerPoint.loaded(lastLabel));
}

// The ruler of the window. The last drawing's ticks and labels are moved and captioned again where
// they can be, rather than unloaded and loaded anew: a run draws the newest clocks after every
// pass, mostly with the same positions. Kept, added and dropped alike, the ticks and labels end as
// a ruler built from nothing has them, in the same front-to-back order.
void drawRuler(FrmGE& w, const SigGraphWindow& win, std::int32_t labelOffset) {
  const double step = globSigGraphXStep[globSigGraphZoom];
  const double labelTop = (w.lblGSTimeName.loaded(1) ? w.lblGSTimeName[1].top() : 15) - 15;
  const bool keep = rulerKept(w, labelOffset);
  if (!keep) unloadRuler(w);
  const std::int32_t kept = keep ? shownRuler.positions : 0;
  std::int32_t value = -1;
  bool fiveMark = false;
  const std::int32_t positions = win.last - win.first + 2;
  for (std::int32_t j = 1; j <= positions; ++j) {
    platform::Shape& tick = j <= kept ? w.shpGSRulerPoint[j] : w.shpGSRulerPoint.load(j);
    double top = kTickTop;
    double height = kTickHeight;
    enum { Quarter, Half, Full } size;
    if (labelledPosition(j, labelOffset)) {
      platform::Label& label = j <= kept ? w.lblGSRulerPoint[j] : w.lblGSRulerPoint.load(j);
      label.move((j - 1) * 2 * step - 15 + 75, labelTop);
      if (j > kept) label.setCaption("");
      label.setVisible(true);
      value = value < 0 ? rowTime(win.first + j - 1, win.last) : value + 10;
      label.setCaption(std::to_string(value));
      if (value % 5 != 0) {
        size = Quarter;
      } else if (value % 10 != 0) {
        size = Half;
        if (j == 1) fiveMark = true;
      } else {
        size = Full;
      }
    } else if ((j - 1) % 5 != 0) {
      size = Quarter;
    } else {
      size = fiveMark ? Full : Half;
    }
    if (size == Quarter) {
      top += 3 * height / 4;
      height /= 4;
    } else if (size == Half) {
      top += height / 2;
      height /= 2;
    }
    tick.move((j - 1) * 2 * step - 15, top, kTickWidth, height);
    tick.setVisible(true);
  }
  for (std::int32_t j = positions + 1; j <= kept; ++j) {
    w.shpGSRulerPoint.unload(j);
    if (w.lblGSRulerPoint.loaded(j)) w.lblGSRulerPoint.unload(j);
  }
  shownRuler = {positions, labelOffset};
}

}  // namespace

std::int32_t fn_Taster_SignalGraph_Refresh_ForOd(std::int32_t row, std::int16_t allowBelowOne) {
  if (row < 1 && allowBelowOne == 0) row = 1;
  const std::int32_t rest = (((row - 1) % 5) + 5) % 5;
  if (rest != 0) row += 5 - rest;
  if (row > kSigGraphRingRows) row = 1;
  return row;
}

std::int32_t SigGraph_PageCycles(double containerWidth) {
  const double width = roundHalfEven(containerWidth - globSigGraphNameWidth - 280);
  std::int32_t cycles = globSigGraphCycles[globSigGraphZoom] - 1;
  const double full = globSigGraphWidth - 1250.0 - 280;
  if (width < full) cycles = intFloor(width * cycles / full);
  return cycles;
}

std::int32_t fn_Taster_SignalGraph_BrojCiklusa() {
  FrmGE* w = frmGE.ifLoaded();
  if (w == nullptr) return SigGraph_PageCycles(globSigGraphWidth);
  return SigGraph_PageCycles(w->picCanvas[1].width());
}

SigGraphWindow SigGraph_Window(std::int32_t command, std::int32_t storedFirst,
                               std::int32_t storedLast, std::int32_t lastCommand,
                               std::int32_t writeRow, std::int16_t wrapped,
                               std::int32_t pageCycles) {
  constexpr std::int16_t kAllow = -1, kNotAllow = 0;
  const bool isWrapped = wrapped == -1;
  const std::int32_t w = writeRow;
  std::int32_t t = command;
  if (storedFirst < 0 && t != kSigGraphNewest && t != kSigGraphFollow) t = kSigGraphNewest;
  if (t == kSigGraphRedraw && lastCommand == kSigGraphFollow) t = kSigGraphFollow;
  std::int32_t u = pageCycles;
  if (t == kSigGraphFollow) u = roundHalfEven(u * 0.8);

  std::int32_t f = 0, l = 0;
  if (t == kSigGraphNewest || t == kSigGraphFollow) {
    std::int32_t a = w - u + 1;
    if (!isWrapped && a < 0) a = 1;
    f = fn_Taster_SignalGraph_Refresh_ForOd(a, kAllow);
    l = w;
  } else if (t == kSigGraphOldest) {
    std::int32_t a = 1;
    if (isWrapped) a = w + 1 > kSigGraphRingRows ? 1 : w + 1;
    f = fn_Taster_SignalGraph_Refresh_ForOd(a, kNotAllow);
    l = f + u - 1;
  } else if (t == kSigGraphRedraw) {
    f = storedFirst;
    l = storedLast;
  } else if (t == 1 || t == -1 || t == 9 || t == -9) {
    const std::int32_t page = u - (u % 5);
    const std::int32_t n = std::abs(t) == 9 ? 3 : 1;
    const bool inOlderPart = w < storedFirst;
    std::int32_t a;
    if (t > 0) {
      a = storedFirst + n * page - 5;
      bool clamp = true;
      if (inOlderPart) {
        if (a > kSigGraphRingRows)
          a -= kSigGraphRingRows;
        else
          clamp = false;
      }
      if (clamp && a > w - u + 1) a = w - u + 1;
    } else {
      a = storedFirst - n * page + 5;
      if (inOlderPart && a <= w) a = w + 1;
    }
    f = fn_Taster_SignalGraph_Refresh_ForOd(a, kAllow);
    l = f + u - 1;
  }

  // A first row below 1: into the older part of a wrapped ring, else row 1.
  if (f < 1) {
    if (isWrapped) {
      if (kSigGraphRingRows - std::abs(f) <= w) f = w - (kSigGraphRingRows - 1);
      f += kSigGraphRingRows;
      if (t != kSigGraphFollow) f = fn_Taster_SignalGraph_Refresh_ForOd(f, kNotAllow);
    } else {
      f = 1;
    }
    l = f + u - 1;
    if (l > w + kSigGraphRingRows) l = w + kSigGraphRingRows;
  }
  // A last row past the newest: the window ends at the newest row, its start on the 5-row grid
  // where it can.
  if (isWrapped && l > w + kSigGraphRingRows) {
    const std::int32_t s = w + kSigGraphRingRows - l;
    f += s - (s % 5);
    l = w + kSigGraphRingRows;
  }
  if (f <= w && l > w) {
    do {
      f -= 5;
      l -= 5;
      if (l < w) {
        f += 5;
        l = w;
      }
      if (f < 1) f += 5;
    } while (l > w);
  }
  return {f, l, t, u};
}

void Taster_SignalGraph_Refresh_ClearCanvas(const std::string& mode) {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  FrmGE& w = *window;
  guarded("Taster_SignalGraph_Refresh_ClearCanvas", "1", [&] {
    auto unloadAll = [](platform::ControlArrayBase& array) {
      for (int index : array.indexes())
        if (index > 0) array.unload(index);
    };
    if (mode != "WithOutSigClkLabels") {
      unloadAll(w.lineGSSigNameNot);
      unloadAll(w.lblGSSigName);
      unloadAll(w.lblGSTimeName);
    }
    unloadAll(w.shpGSRulerPoint);
    unloadAll(w.lblGSRulerPoint);
    w.picGraphSig[0].cls();
    w.picGraphSig[2].cls();
  });
}

void Taster_SignalGraph_Refresh_LabelSigClk(std::int32_t sizeScrollBar) {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  FrmGE& w = *window;
  std::string step = "1";
  guarded("Taster_SignalGraph_Refresh_LabelSigClk", step, [&] {
    Taster_SignalGraph_Refresh_ClearCanvas("");
    step = "2";
    // Names right-aligned in the column: as wide as the text (the height stays the template's
    // row of text), their right edge where the column ends.
    auto placeName = [](platform::Label& label, const std::string& caption, double top,
                        double room) {
      label.setAutoSize(false);
      label.setCaption(caption);
      const double width = platform::services().textWidth(label.font(), caption);
      label.move(std::max(0.0, room - width), top, width);
    };
    const double nameRoom = w.picGraphSig[1].width() - 100;
    for (std::int32_t i = 1; i <= T_SigGraph_Sig_cur; ++i) {
      const SignalRecord& signal = std::as_const(T_Signal)[std::as_const(T_SigGraph_SigIDX)[i]];
      platform::Label& label = w.lblGSSigName.load(i);
      placeName(label, signal.SNaziv, (i - 1.0) * globSigGraphSigRowHeight + 25, nameRoom);
      label.setVisible(true);
      platform::Line& bar = w.lineGSSigNameNot.load(i);
      bar.setEnds(label.left(), label.top(), label.left() + label.width(), label.top());
      bar.setVisible(signal.SigNotSign == 1);
    }
    step = "3";
    const double timeRoom = w.picGraphSig[3].width() - 100;
    for (std::int32_t i = 1; i <= T_SigGraph_Clock_cur + 1; ++i) {
      platform::Label& label = w.lblGSTimeName.load(i);
      if (i == 1) {
        placeName(label, "Tclk", 15, timeRoom);
        label.setVisible(T_SigGraph_Sig_cur > 0 ||
                         (T_SigGraph_Clock_cur > 0 && globSigGraphShown == 1));
      } else {
        const ClockRecord& clock =
            std::as_const(T_Clock)[std::as_const(T_SigGraph_ClockIDX)[i - 1]];
        placeName(label, clock.Naziv, (i - 2.0) * globSigGraphClkRowHeight + 310, timeRoom);
        label.setVisible(true);
      }
    }
    step = "4";
    if (sizeScrollBar == -1) Taster_SignalGraph_DimVerticalScrollBar();
  });
}

void SignalGraph_NamesChanged() {
  Taster_SignalGraph_Refresh_LabelSigClk(0);
  Taster_SignalGraph_Refresh(kSigGraphRedraw);
}

void Taster_SignalGraph_Refresh(std::int16_t command) {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  FrmGE& w = *window;
  std::string step = "1";
  guarded("Taster_SignalGraph_Refresh", step, [&] {
    // The panes are cleared as "WithOutSigClkLabels" clears them; the ruler is taken away here
    // only when no ruler is drawn, and otherwise redrawn over the last one (drawRuler).
    w.picGraphSig[0].cls();
    w.picGraphSig[2].cls();
    if ((globSigGraphWriteRow == 0 && globSigGraphWrapped != -1) || SysClock_NumOfClk == 0) {
      unloadRuler(w);
      return;
    }
    step = "5";
    const SigGraphWindow win = SigGraph_Window(
        command, globSigGraphViewFrom, globSigGraphViewTo, globSigGraphLastCommand,
        globSigGraphWriteRow, globSigGraphWrapped, fn_Taster_SignalGraph_BrojCiklusa());
    globSigGraphViewFrom = win.first;
    globSigGraphViewTo = win.last;
    globSigGraphLastCommand = win.command;
    if (win.first < 1 || win.last < win.first) {
      unloadRuler(w);
      return;
    }
    const std::int32_t firstTime = rowTime(win.first, win.last);
    const std::int32_t labelOffset = firstTime % 10 != 0 && win.command != kSigGraphFollow ? 5 : 0;

    step = "9";
    const double step2 = 2.0 * globSigGraphXStep[globSigGraphZoom];
    const double pulse = globSigGraphPulse[globSigGraphZoom];
    const platform::Rgb grey =
        globSigGraphZoom == 3 ? platform::rgb(128, 128, 128) : platform::rgb(192, 192, 192);
    platform::PictureBox& signals = w.picGraphSig[0];
    platform::PictureBox& clocks = w.picGraphSig[2];
    signals.setDrawWidth(1);
    clocks.setDrawWidth(1);
    const double length = step2 * win.cycles;
    for (std::int32_t k = 1; k <= T_SigGraph_Sig_cur; ++k) {
      const double y = (k - 1.0) * globSigGraphSigRowHeight + 25 + pulse;
      signals.line(0, y, length, y, grey);
    }
    for (std::int32_t j = 1; j <= T_SigGraph_Clock_cur; ++j) {
      const double y = (j - 1.0) * globSigGraphClkRowHeight + kClockBase;
      clocks.line(0, y, length, y, grey);
    }
    step = "10";
    const bool clocksShown = T_SigGraph_Clock_cur > 0 && globSigGraphShown == 1;
    if (T_SigGraph_Sig_cur > 0 || clocksShown) {
      const std::int32_t span = rowTime(win.last, win.last) - firstTime + 1;
      for (std::int32_t q = 5; q <= span; q += 5) {
        if ((labelOffset + q) % 10 != 0) continue;
        double x = q * step2 - 5;
        if (globSigGraphZoom == 3) x -= 10;
        signals.line(x, 0, x, T_SigGraph_Sig_cur * 250.0 - 40, grey);
        clocks.line(x, 120, x, 120 + T_SigGraph_Clock_cur * 250.0 + 60, grey);
      }
    }
    step = "11";
    drawSignals(w, win);
    step = "12";
    drawClocks(w, win);
    if (T_SigGraph_Sig_cur == 0 && !clocksShown) {
      unloadRuler(w);
      w.picCanvas[1].refresh();
      return;
    }
    step = "14";
    drawRuler(w, win, labelOffset);
    w.picCanvas[1].refresh();
  });
}

}  // namespace kel
