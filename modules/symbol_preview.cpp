// The symbol preview (modules/symbol_preview.h): the frame laid over its owner, the rulers, the
// symbol drawn from the edited lists or the saved records, the kind options, Close and scrolling.
#include "modules/symbol_preview.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/textlines.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "files/submodule_symbol.h"
#include "modules/port_manager.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/render_values.h"
#include "render/submodule_symbols.h"

namespace kel {
namespace {

using platform::Twips;

// The symbol on the surface (twips): the box's corner, the title inset and height, the first
// port below the box's top, the port pitch, the label insets, the spot size and drop, the mark.
constexpr Twips kBoxCorner = 400;
constexpr Twips kTitleInset = 45;
constexpr Twips kTitleHeight = 195;
// Measured with the title row included. Without a top-left title the ports move up by 45 + 195 =
// 240, so the first label then starts 105 below the box's top.
constexpr Twips kFirstPort = 345;
constexpr Twips kPortPitch = 200;
// Equal to kSpotSize, so an IN label starts where its spot ends.
constexpr Twips kInLabelInset = 80;
constexpr Twips kOutLabelInset = 100;
// Covers both label insets, 80 + 100, and leaves 140 between the widest IN and the widest OUT
// label.
constexpr Twips kWidthExtra = 320;
constexpr Twips kHeightExtra = 80;
constexpr Twips kSpotSize = 80;
constexpr Twips kSpotDrop = 60;
constexpr Twips kMarkOffset = 10 + 15;
constexpr Twips kMarkWidth = 320;
constexpr Twips kMarkHeight = 60;
constexpr Twips kPlainWidth = 1600;
constexpr Twips kPlainHeight = 900;

FrmDialog& window() { return frmDialog.get(); }

// The captions of one side's ports: from the Port Manager's list, or from the port records of
// kind `tip` in port order.
std::vector<std::string> portCaptions(int side, bool fromLists) {
  // Both sources give one caption per port, in the order in which the ports are drawn from top to
  // bottom.
  std::vector<std::string> captions;
  if (fromLists) {
    const platform::ListBox& list = window().lstPMList[side];
    for (int row = 0; row < list.listCount(); ++row) {
      const std::string& text = list.list(row);
      const std::size_t blank = text.find(' ');
      // The port name is the text before the first blank: "CLK [1]  |  ..." gives "CLK". A row
      // without a blank still adds an empty caption, so the rows below it keep their places.
      captions.push_back(blank == std::string::npos ? "" : trimBlanks(text.substr(0, blank)));
    }
    return captions;
  }
  const std::uint8_t tip = side == 0 ? 1 : 2;
  // GlobT_Signal is a shared work table: it is emptied here, filled from index 1 and emptied again
  // before returning, so whatever a caller had in it is lost.
  GlobT_Signal_Clear();
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
    if (T_Signal.isLive(s) && std::as_const(T_Signal)[s].PortTip == tip)
      GlobT_Signal[++GlobT_Signal_cur] = s;
  // The records were collected in table order; the sort has to come before the captions are read,
  // or the ports would be drawn in the wrong order.
  Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal();
  for (std::int32_t k = 1; k <= GlobT_Signal_cur; ++k) {
    const std::string& portNaziv =
        std::as_const(T_Signal)[std::as_const(GlobT_Signal)[k]].PortNaziv;
    // Everything up to the first dot is dropped: "A.B.C" becomes "B.C", and a name without a dot
    // is kept whole.
    const std::size_t dot = portNaziv.find('.');
    captions.push_back(dot == std::string::npos ? portNaziv : portNaziv.substr(dot + 1));
  }
  GlobT_Signal_Clear();
  return captions;
}

// Keeps element 0, whose font the drawing code measures with, and frees the indexes from 1 up so
// that they can be loaded again.
void unloadAbove(platform::ControlArrayBase& array) {
  for (const int index : array.indexes())
    if (index > 0) array.unload(index);
}

}  // namespace

// Height comes before width in the parameters, while move() takes width first; swapping them
// compiles without complaint. This must run before Dialog_SymbolPreview_SymbolDraw, which relies
// on the surface size and title height set here.
void Dialog_SymbolPreviewFrame_Init(const std::string& owner, Twips left, Twips top, Twips height,
                                    Twips width) {
  guarded("Dialog_SymbolPreviewFrame_Init", [&] {
    FrmDialog& w = window();
    platform::Frame& frame = w.frmPreviewSymbol;
    // The tag records which owner was disabled, "1" or "2"; cmdSymbolPrev_Click reads it to enable
    // the same frame again.
    if (owner == "frmMainModule") {
      w.frmMainModule.setEnabled(false);
      frame.tag = "1";
    } else if (owner == "frmPortMan") {
      w.frmPortMan.setEnabled(false);
      frame.tag = "2";
    }
    frame.move(left, top, width, height);
    platform::CommandButton& close = w.cmdSymbolPrev;
    // Close is placed first because the drawing window's height is taken from its top. Across, the
    // window ends at 120 + width - 540, and the 240 wide vertical bar then ends at width - 180,
    // level with the right edge of Close.
    close.move(width - close.width() - 180, height - close.height() - 180);
    platform::PictureBox& master = w.picSymbolPrevMaster;
    master.move(120, 240, width - 540, close.top() - 620);
    w.SymbolPreviewVScr.move(master.left() + master.width(), master.top(), 240, master.height());
    w.SymbolPreviewHScr.move(master.left(), master.top() + master.height(), master.width(), 240);
    platform::PictureBox& surface = w.picSymbolPrevSlave;
    const platform::PictureBox& canvas = frmGE->picHW;
    surface.move(0, 0, canvas.width(), canvas.height());
    w.shpKontrolaSymbPrev.move(surface.width() - 360, surface.height() - 360);
    // The maximum is the number of whole windows that fit in the surface, plus one: a surface of
    // 20000 under a window of 8000 gives 2 + 1 = 3. It is therefore at least 1.
    const std::pair<platform::ScrollBar*, int> bars[] = {
        {&w.SymbolPreviewHScr, intFloor(surface.width() / master.width()) + 1},
        {&w.SymbolPreviewVScr, intFloor(surface.height() / master.height()) + 1}};
    for (const auto& [bar, maximum] : bars) {
      bar->setMin(0);
      bar->setMax(maximum);
      // Value 0 matches the surface's place at 0, 0 set above.
      bar->setValue(0);
      bar->setSmallChange(1);
      bar->setLargeChange(2);
    }
    w.shpDSpSMConn[0].move(0, 0, kSpotSize, kSpotSize);
    w.shpDSpSMConn[0].setVisible(false);
    w.lblDSpSMConn[0].setAutoSize(true);
    w.lblDSpSMConn[0].setVisible(false);
    // A fixed height: the drawing code takes the height of the title row from this label.
    w.lblDObject.setHeight(kTitleHeight);

    // The rulers of an earlier opening go first, since the same indexes are loaded again below.
    unloadAbove(w.pLineRuler);
    unloadAbove(w.lblDRuler);
    const Twips sw = surface.width();
    const Twips sh = surface.height();
    auto ruler = [&w](int index, Twips x1, Twips y1, Twips x2, Twips y2) {
      platform::Line& line = w.pLineRuler.load(index);
      line.setEnds(x1, y1, x2, y2);
      line.setVisible(true);
      line.zOrder(1);
    };
    auto number = [&w](int index, int caption, Twips x, Twips y) {
      platform::Label& label = w.lblDRuler.load(index);
      label.setCaption(std::to_string(caption));
      label.move(x, y);
      label.setVisible(true);
      label.zOrder(1);
    };
    for (int i = 1; i <= 10; ++i) {
      if (i <= 9) {
        ruler(i, 0, sh * i / 10, sw, sh * i / 10);
        ruler(i + 10, sw * i / 10, 0, sw * i / 10, sh);
      }
      // Middle of cell i: with a height of 10000, cell 3 gives 2500, between the lines at 2000 and
      // 3000. Despite the names, `across` is a vertical position and `down` a horizontal one.
      const Twips across = sh * (2 * i - 1) / 20;
      const Twips down = sw * (2 * i - 1) / 20;
      number(i, i, 25, across);
      number(i + 10, i, sw - 300, across);
      number(i + 20, i, down, 25);
      number(i + 30, i, down, sh - 300);
    }
    w.cmdMMPreviewMode[0].move(w.SymbolPreviewHScr.left() + 320, w.SymbolPreviewHScr.top() + 320);
    w.cmdMMPreviewMode[1].move(w.SymbolPreviewHScr.left() + 320, w.SymbolPreviewHScr.top() + 560);
    // Shown once everything inside has its place.
    frame.setEnabled(true);
    frame.setVisible(true);
    frame.zOrder(0);
  });
}

void Dialog_SymbolPreview_SymbolDraw(const std::string& title, std::int16_t titleSpot,
                                     std::int16_t openMode, std::int32_t scale,
                                     const std::string& owner, const std::string& kind) {
  guarded("Dialog_SymbolPreview_SymbolDraw", [&] {
    FrmDialog& w = window();
    platform::Shape& box = w.shpDObject;
    platform::Label& titleLabel = w.lblDObject;
    const platform::PictureBox& surface = w.picSymbolPrevSlave;
    titleLabel.setCaption(title);
    // Measured from the text, because the label itself has a fixed size and its width says nothing
    // about the title.
    const Twips titleWidth =
        roundHalfEven(platform::services().textWidth(titleLabel.font(), title));
    unloadAbove(w.lblDSpSMConn);
    unloadAbove(w.shpDSpSMConn);
    // The scale stretches the width and leaves the text size alone: 150 gives 1.5, while 100 or
    // less gives 1.
    const double f = scale > 100 ? scale / 100.0 : 1.0;

    box.setVisible(false);
    // A temporary width, needed because the final one depends on labels not yet measured. The OUT
    // side is placed against it and later moved by the difference, so its value cancels out of the
    // result.
    const Twips provisionalWidth = surface.width() - titleLabel.left();
    box.move(kBoxCorner, kBoxCorner, provisionalWidth, surface.height() - titleLabel.top());
    titleLabel.setAutoSize(false);
    titleLabel.move(box.left() + kTitleInset, box.top() + kTitleInset, titleWidth);
    // The height of the title row, 45 + 195 = 240, when no title stands there. Ports are raised by
    // it and the box is shortened by it; with a top-left title it is 0.
    const Twips band =
        titleSpot == 0 || titleSpot == 2 ? titleLabel.top() + titleLabel.height() - box.top() : 0;

    // The labels: IN first, then OUT, in one array.
    const bool fromLists = kind == "Edited" && owner == "frmPortMan";
    const std::vector<std::string> sides[2] = {portCaptions(0, fromLists),
                                               portCaptions(1, fromLists)};
    Twips widest[2] = {0, 0};
    std::vector<int> outLabels;
    // One index runs through both sides, so OUT labels follow the last IN label; outLabels
    // remembers which ones have to move later.
    int next = 0;
    for (const int side : {0, 1}) {
      for (std::size_t j = 0; j < sides[side].size(); ++j) {
        platform::Label& label = w.lblDSpSMConn.load(++next);
        label.setAutoSize(true);
        label.setCaption(sides[side][j]);
        const Twips measured =
            roundHalfEven(platform::services().textWidth(w.lblDSpSMConn[0].font(), sides[side][j]));
        widest[side] = std::max(widest[side], measured);
        // The third port (j = 2) lies at 400 + 345 + 400 = 1145 with a top-left title and at 905
        // without.
        const Twips top = box.top() + kFirstPort + static_cast<Twips>(j) * kPortPitch - band;
        if (side == 0) {
          label.move(box.left() + kInLabelInset, top);
        } else {
          label.move(box.left() + provisionalWidth - label.width() - kOutLabelInset, top);
          outLabels.push_back(next);
        }
        label.setVisible(true);
        label.zOrder(0);
      }
    }
    // Widest labels of 600 and 500 need 1420. A centred title stands between the two columns and
    // adds its full width; a top-left title has its own row and just sets a minimum.
    Twips needed = widest[0] + widest[1] + kWidthExtra;
    if (titleSpot == 2) {
      needed += titleWidth;
    } else if (titleSpot != 0) {
      needed = std::max(needed, titleWidth + 2 * kTitleInset);
    }
    // Negative when the symbol needs more than the temporary width; the OUT side then moves right
    // instead of left.
    const Twips shift = roundHalfEven(provisionalWidth - needed);
    for (const int label : outLabels)
      w.lblDSpSMConn[label].setLeft(w.lblDSpSMConn[label].left() - shift);

    // The spots: IN, then OUT, then the opening-mode mark.
    std::vector<int> outSpots;
    int spot = 0;
    for (const int side : {0, 1}) {
      for (std::size_t i = 0; i < sides[side].size(); ++i) {
        platform::Shape& dot = w.shpDSpSMConn.load(++spot);
        const Twips top =
            box.top() + kFirstPort + static_cast<Twips>(i) * kPortPitch + kSpotDrop - band;
        // The shift is already known here, so OUT spots go straight to the unscaled width, unlike
        // the labels above.
        dot.move(side == 0 ? box.left() : box.left() + provisionalWidth - kSpotSize - shift, top,
                 kSpotSize, kSpotSize);
        if (side == 1) outSpots.push_back(spot);
        dot.setVisible(true);
        dot.zOrder(0);
      }
    }
    // The mark takes the index after the last spot and is drawn even for a symbol without ports.
    platform::Shape& mark = w.shpDSpSMConn.load(++spot);
    mark.move(box.left() + kMarkOffset, box.top() + kMarkOffset, kMarkWidth, kMarkHeight);
    mark.setFillColor(colourOfNumber(fn_Dialog_SymbolPreview_SymbolDraw(openMode)));
    mark.setVisible(true);
    mark.zOrder(0);

    box.setWidth(f * needed);
    // For 1420 at 150 percent the box becomes 2130 wide and the OUT labels and spots move right by
    // 710; the IN side stays at the left edge.
    const Twips widening = roundHalfEven(box.width() - needed);
    if (f > 1) {
      for (const int label : outLabels)
        w.lblDSpSMConn[label].setLeft(w.lblDSpSMConn[label].left() + widening);
      for (const int dot : outSpots)
        w.shpDSpSMConn[dot].setLeft(w.shpDSpSMConn[dot].left() + widening);
    }
    const std::size_t rows = std::max(sides[0].size(), sides[1].size());
    // The longer side decides: 3 IN and 2 OUT ports give 3 * 200 + 345 + 80 = 1025, or 785 once
    // the unused title row is taken off.
    box.setHeight(static_cast<Twips>(rows) * kPortPitch + kFirstPort + kHeightExtra);
    if (band > 0) {
      box.setHeight(box.height() - band);
      titleLabel.setVisible(false);
    }
    // Without ports there is nothing to measure, so a plain box replaces the computed one; here
    // the scale also stretches the height.
    if (sides[0].empty() && sides[1].empty()) {
      box.setHeight(kPlainHeight * f);
      box.setWidth(kPlainWidth * f);
    }

    titleLabel.setVisible(false);
    if (titleSpot == 2) {
      // Placed after the box has its final size, since both the middle and the width depend on it.
      titleLabel.move(titleLabel.left(), box.top() + (box.height() - titleLabel.height()) / 2,
                      box.width() - 2 * kTitleInset);
      titleLabel.setAlignment(platform::kAlignCenter);
    } else if (titleSpot != 0) {
      titleLabel.move(titleLabel.left(), box.top() + kTitleInset, box.width() - 2 * kTitleInset);
      titleLabel.setAlignment(platform::kAlignLeft);
    }
    if (titleSpot != 0) {
      titleLabel.setVisible(true);
      titleLabel.zOrder(0);
    }
    box.setVisible(true);
    // The box goes back first and the rulers after it, so the rulers lie behind the box while
    // ports and title stay in front.
    box.zOrder(1);
    for (platform::Line* line : w.pLineRuler.elements()) line->zOrder(1);
    for (platform::Label* label : w.lblDRuler.elements()) label->zOrder(1);
  });
}

void cmdMMPreviewMode_Click(int index) {
  guarded("cmdMMPreviewMode_Click[frmDialog]", [&] {
    if (globPreviewKindChoosing == -1) return;
    // Option 0 acts as the Port Manager's button 10, the edited symbol, and option 1 as button 11,
    // the saved one.
    cmdPM_Click(10 + index);
  });
}

void cmdSymbolPrev_Click() {
  guarded("cmdSymbolPrev_Click[frmDialog]", [&] {
    FrmDialog& w = window();
    w.frmPreviewSymbol.setEnabled(false);
    w.frmPreviewSymbol.setVisible(false);
    if (w.frmPreviewSymbol.tag == "1") {
      w.frmMainModule.setEnabled(true);
    } else if (w.frmPreviewSymbol.tag == "2") {
      w.frmPortMan.setEnabled(true);
    }
  });
}

namespace {

// The surface's offset in the window for scroll value `value` of `maximum`.
Twips scrolled(Twips surface, Twips window, int value, int maximum) {
  // At value 0 the surface sits at its origin; the test of the maximum also prevents a division by
  // zero.
  if (value == 0 || maximum == 0) return 0;
  // The offset is negative because the surface slides left or up under a fixed window. With 20000,
  // 8000 and a maximum of 3, value 1 gives -4000 and value 3 gives -12000, where the far edges
  // meet.
  return -(surface - window) * value / maximum;
}

}  // namespace

void SymbolPreviewHScr_Change() {
  guarded("SymbolPreviewHScr_Change[frmDialog]", [&] {
    FrmDialog& w = window();
    const platform::ScrollBar& bar = w.SymbolPreviewHScr;
    w.picSymbolPrevSlave.setLeft(scrolled(w.picSymbolPrevSlave.width(),
                                          w.picSymbolPrevMaster.width(), bar.value(), bar.max()));
  });
}

void SymbolPreviewVScr_Change() {
  guarded("SymbolPreviewVScr_Change[frmDialog]", [&] {
    FrmDialog& w = window();
    const platform::ScrollBar& bar = w.SymbolPreviewVScr;
    w.picSymbolPrevSlave.setTop(scrolled(w.picSymbolPrevSlave.height(),
                                         w.picSymbolPrevMaster.height(), bar.value(), bar.max()));
  });
}

}  // namespace kel
