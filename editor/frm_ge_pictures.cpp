// The window pictures (see frm_ge_pictures.h), each drawn on a grid of screen pixels at 15 twips
// a pixel: toolbar icons 16 by 16, alert pictures 32 by 32, the emblem 36 by 36.
#include "editor/frm_ge_pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/controls.h"

namespace kel {
namespace {

using platform::DrawOp;
using platform::Rgb;
using platform::rgb;

// Builds display lists for small pictures from lines, boxes, circles and text, and puts them into
// the platform's picture store. Each picture is a Sketch that takes chained shape calls and ends
// with store(), which sets its size and hands it over under a number from the header. Shapes join
// the list in call order, so backgrounds come first and details later. registerWindowPictures()
// runs the drawing groups, which share no picture number, so their order is free;
// fillTreeNodeImages() separately ties the tree pictures to their keys.
constexpr double kTwipsPerCell = 15;

constexpr Rgb kInk = rgb(40, 40, 40);
constexpr Rgb kPaper = rgb(255, 255, 255);
constexpr Rgb kFolder = rgb(232, 192, 72);
constexpr Rgb kFolderEdge = rgb(150, 110, 20);
constexpr Rgb kDisk = rgb(52, 92, 170);
constexpr Rgb kDiskEdge = rgb(20, 45, 100);
constexpr Rgb kGreen = rgb(0, 150, 60);
constexpr Rgb kRed = rgb(200, 30, 30);
constexpr Rgb kBlue = rgb(30, 80, 190);
constexpr Rgb kYellow = rgb(250, 205, 40);
constexpr Rgb kOrange = rgb(230, 120, 0);
constexpr Rgb kDoor = rgb(150, 90, 40);

// A picture under construction; coordinates are grid cells (pixels).
class Sketch {
 public:
  // Makes a square grid. Cells count from 0, so a 16-cell picture ends at cell 15; shapes beyond
  // that are neither clipped nor rejected here.
  explicit Sketch(int cells) : cells_(cells), cellsHigh_(cells) {}
  Sketch(int cellsWide, int cellsHigh) : cells_(cellsWide), cellsHigh_(cellsHigh) {}

  Sketch& line(double x1, double y1, double x2, double y2, Rgb color, int width = 1) {
    add(DrawOp::Op::Line, x1, y1, x2, y2, color, width);
    return *this;
  }
  Sketch& box(double x1, double y1, double x2, double y2, Rgb color) {
    add(DrawOp::Op::Box, x1, y1, x2, y2, color, 1);
    return *this;
  }
  Sketch& fill(double x1, double y1, double x2, double y2, Rgb color) {
    add(DrawOp::Op::FilledBox, x1, y1, x2, y2, color, 1);
    return *this;
  }
  // A filled box with an outline.
  Sketch& panel(double x1, double y1, double x2, double y2, Rgb face, Rgb edge) {
    // The face goes in before the outline; the other way round it would cover the edge.
    return fill(x1, y1, x2, y2, face).box(x1, y1, x2, y2, edge);
  }
  // A filled disc: rings from the rim inwards.
  Sketch& disc(double cx, double cy, double radius, Rgb color) {
    // A Circle carries its radius in the x2 slot, which add() scales like a coordinate. Half-cell
    // steps set the rings closer together than one pixel: a radius of 1.5 gives rings of 1.5, 1
    // and 0.5.
    for (double r = radius; r > 0; r -= 0.5) add(DrawOp::Op::Circle, cx, cy, r, 0, color, 1);
    // The loop stops before radius 0, so the centre needs a point of its own.
    add(DrawOp::Op::Point, cx, cy, cx, cy, color, 1);
    return *this;
  }
  // A filled triangle with its point at `tipX` and its base at `baseX`, centred on `cy`.
  Sketch& arrowHead(double tipX, double baseX, double cy, double halfHeight, Rgb color) {
    // The step leads from the tip towards the base, which makes the length positive for both
    // directions. Tip 15 and base 12 give step -1 and length 3, a head pointing right; a tip left
    // of its base points left.
    const double step = tipX > baseX ? -1 : 1;
    const double length = (baseX - tipX) * step;
    // Draws one upright line per column, taller with the distance from the tip: length 3 and half
    // height 3 give halves of 0, 1, 2 and 3. The length is a divisor, so tip and base must differ.
    for (double d = 0; d <= length; d += 1) {
      const double half = halfHeight * d / length;
      line(tipX + d * step, cy - half, tipX + d * step, cy + half, color);
    }
    return *this;
  }
  Sketch& text(double x, double y, const char* caption, double points, bool bold, Rgb color) {
    DrawOp op;
    op.op = DrawOp::Op::Text;
    // Text has a single anchor point, so it is built here and not through add(). The position is
    // scaled to twips, but `points` is a font size and goes through unchanged.
    op.x1 = x * kTwipsPerCell;
    op.y1 = y * kTwipsPerCell;
    op.text = caption;
    op.font = platform::Font{"Arial", points, bold, false, false};
    op.color = color;
    picture_.ops.push_back(std::move(op));
    return *this;
  }

  // Call this once, after the last shape: it moves the picture out, so the sketch must not be
  // drawn on or stored again. A 16-cell side becomes 240 twips.
  void store(int pictureId) {
    picture_.width = cells_ * kTwipsPerCell;
    picture_.height = cellsHigh_ * kTwipsPerCell;
    platform::setPicture(pictureId, std::move(picture_));
  }

 private:
  // The one place where the non-text shapes turn from cells into twips. Fractions of a cell are
  // allowed, and `width` is passed on unscaled.
  void add(DrawOp::Op kind, double x1, double y1, double x2, double y2, Rgb color, int width) {
    DrawOp op;
    op.op = kind;
    op.x1 = x1 * kTwipsPerCell;
    op.y1 = y1 * kTwipsPerCell;
    op.x2 = x2 * kTwipsPerCell;
    op.y2 = y2 * kTwipsPerCell;
    op.color = color;
    op.width = width;
    picture_.ops.push_back(std::move(op));
  }

  int cells_;      // width
  int cellsHigh_;  // height
  // Gathers the shapes in drawing order; its width and height are not set until store().
  platform::Picture picture_;
};

// ---------------------------------------------------------------------------------------------
// File toolbar

void floppy(Sketch& s) {
  // Both the Save and the Save As pictures start from this drawing, so a change here shows in
  // both. The large body panel has to come first because the other parts lie on it.
  s.panel(1, 1, 14, 14, kDisk, kDiskEdge)
      .panel(4, 1, 11, 6, kPaper, kDiskEdge)
      .fill(8, 2, 9, 5, kDiskEdge)
      .panel(4, 9, 11, 14, rgb(210, 210, 210), kDiskEdge);
}

void moduleSymbol(Sketch& s, bool withPorts) {
  s.panel(4, 2, 11, 12, kPaper, kInk);
  if (withPorts) {
    // The stubs end exactly on the frame's side lines, columns 4 and 11, so no gap shows between
    // port and frame.
    for (int y : {4, 7, 10}) s.line(1, y, 4, y, kInk).line(11, y, 14, y, kInk);
  }
  // Two crossing bars form a plus sign. It overlaps the frame's lower right corner and so is drawn
  // after it.
  s.fill(10, 10, 15, 11, kGreen).fill(12, 8, 13, 13, kGreen);
}

void fileToolbarPictures() {
  Sketch exit(16);
  exit.panel(2, 1, 9, 14, kDoor, kInk).fill(7, 7, 7, 8, kYellow);
  // The shaft runs to column 13 while the head's base is at 12, so the two overlap and join
  // without a gap.
  exit.line(9, 8, 13, 8, kGreen, 2).arrowHead(15, 12, 8, 3, kGreen);
  exit.store(kPicExit);

  Sketch page(16);
  page.panel(3, 1, 12, 14, kPaper, kInk).line(9, 1, 12, 4, kInk).line(9, 1, 9, 4, kInk);
  page.line(9, 4, 12, 4, kInk);
  page.store(kPicNewProject);

  Sketch folder(16);
  // The tab ends on row 5, where the body begins; the body is drawn second, so its edge closes the
  // join.
  folder.panel(1, 3, 6, 5, kFolder, kFolderEdge).panel(1, 5, 14, 13, kFolder, kFolderEdge);
  folder.line(2, 6, 13, 6, rgb(250, 230, 150));
  folder.store(kPicOpenProject);

  Sketch save(16);
  floppy(save);
  save.store(kPicSaveProject);

  Sketch saveAs(16);
  floppy(saveAs);
  // A paper-coloured patch first clears the disk's lower right corner, so that the three dark
  // marks of the next line stand out.
  saveAs.fill(9, 12, 15, 15, kPaper);
  for (int x : {10, 12, 14}) saveAs.fill(x, 13, x, 14, kInk);
  saveAs.store(kPicSaveProjectAs);

  Sketch withPorts(16);
  moduleSymbol(withPorts, true);
  withPorts.store(kPicAddModuleWithPorts);

  Sketch withoutPorts(16);
  moduleSymbol(withoutPorts, false);
  withoutPorts.store(kPicAddModuleWithoutPorts);
}

// ---------------------------------------------------------------------------------------------
// Simulation toolbar

void simulationToolbarPictures() {
  Sketch reset(16);
  // The tip at 4 lies left of the base at 13, so the head points left, towards the bar.
  reset.fill(2, 3, 3, 12, kBlue).arrowHead(4, 13, 7.5, 5, kBlue);
  reset.store(kPicResetSimulation);

  Sketch fastBackward(16);
  // The heads cover columns 1 to 8 and 7 to 14, so they overlap slightly and read as one double
  // arrow.
  fastBackward.arrowHead(1, 8, 7.5, 5, kBlue).arrowHead(7, 14, 7.5, 5, kBlue);
  fastBackward.store(kPicFastBackward);

  Sketch backward(16);
  backward.arrowHead(4, 12, 7.5, 5, kBlue);
  backward.store(kPicBackward);

  Sketch fastForward(16);
  // Mirror image of the fast-backward picture: each column x becomes 15 - x, so tip 1 moves to 14
  // and base 8 to 7. Change the two together.
  fastForward.arrowHead(8, 1, 7.5, 5, kBlue).arrowHead(14, 7, 7.5, 5, kBlue);
  fastForward.store(kPicFastForward);

  Sketch stop(16);
  stop.panel(3, 3, 12, 12, kRed, rgb(120, 0, 0));
  stop.store(kPicStopSimulation);

  // A signal edge with the trigger's flag on it.
  Sketch triggers(16);
  // Rows count downwards, so the step from row 12 to row 4 is a rising edge.
  triggers.line(1, 12, 6, 12, kInk).line(6, 12, 6, 4, kInk).line(6, 4, 14, 4, kInk);
  triggers.line(9, 4, 9, 14, kRed).panel(9, 9, 14, 12, kOrange, kRed);
  triggers.store(kPicTriggers);

  // Two traces of a timing diagram.
  Sketch graph(16);
  graph.panel(0, 0, 15, 15, kPaper, kInk);
  // The upper trace is a pulse, high on row 3 between columns 5 and 9; the lower one rises once,
  // at column 7, and stays high. The traces keep to separate rows, 3 to 6 and 9 to 12.
  graph.line(2, 6, 5, 6, kGreen).line(5, 6, 5, 3, kGreen).line(5, 3, 9, 3, kGreen);
  graph.line(9, 3, 9, 6, kGreen).line(9, 6, 13, 6, kGreen);
  graph.line(2, 12, 7, 12, kRed).line(7, 12, 7, 9, kRed).line(7, 9, 13, 9, kRed);
  graph.store(kPicSignalGraph);

  Sketch goTo(16);
  goTo.text(1, 1, "T=", 8, true, kBlue);
  goTo.store(kPicGoToTime);

  // The Stop picture: the Run button's place, pressed in, with the stop square and "Stop".
  Sketch runStop(55, 23);
  runStop.panel(0, 0, 54, 22, rgb(236, 236, 236), rgb(120, 120, 120));
  // Darker lines just inside the top and left edges act as a shadow, which gives the pressed-in
  // look.
  runStop.line(1, 1, 53, 1, rgb(160, 160, 160)).line(1, 1, 1, 21, rgb(160, 160, 160));
  runStop.panel(7, 6, 17, 16, kRed, rgb(120, 0, 0));
  runStop.text(21, 4, "Stop", 8, true, kRed);
  runStop.store(kPicRunStop);
}

// ---------------------------------------------------------------------------------------------
// Editor-mode toolbar

void modeToolbarPictures() {
  // The pointer arrow.
  Sketch select(16);
  // Each row starts at column 3 and reaches 0.7 cells further than the one above: row 1 is a
  // single cell, row 6 ends at 6.5 and row 11 at 10.
  for (int y = 1; y <= 11; ++y) select.line(3, y, 3 + (y - 1) * 0.7, y, kInk);
  select.line(5, 10, 8, 15, kInk, 2);
  select.store(kPicModeSelect);

  // Two stacked screens with the arrow down into the lower one.
  Sketch screen(16);
  screen.panel(1, 1, 9, 7, kPaper, kInk).panel(6, 8, 14, 14, kPaper, kInk);
  // The shaft goes down from the upper screen, then the head turns right; its tip at column 6
  // touches the lower screen's left edge.
  screen.line(4, 7, 4, 11, kBlue).arrowHead(6, 3, 11, 2, kBlue);
  screen.store(kPicModeChangeScreen);

  // A box with the four-way arrows.
  Sketch move(16);
  move.panel(5, 5, 10, 10, rgb(210, 220, 240), kInk);
  // Centre lines at 7.5 match the middle of the box (5 to 10) and of the grid (0 to 15), which
  // keeps the four arms symmetrical.
  move.line(7.5, 1, 7.5, 4, kInk).line(7.5, 11, 7.5, 14, kInk);
  move.line(1, 7.5, 4, 7.5, kInk).line(11, 7.5, 14, 7.5, kInk);
  move.line(6, 2, 9, 2, kInk).line(6, 13, 9, 13, kInk);
  move.line(2, 6, 2, 9, kInk).line(13, 6, 13, 9, kInk);
  move.store(kPicModeMoveObject);

  // A module frame with its corner handle pulled outwards.
  Sketch resize(16);
  resize.panel(1, 1, 10, 10, kPaper, kInk).fill(9, 9, 11, 11, kInk);
  // The two thin fills meet at cell 14, 14 and form the arrow's tip at the end of the diagonal.
  resize.line(11, 11, 14, 14, kBlue, 2).fill(12, 14, 14, 14, kBlue).fill(14, 12, 14, 14, kBlue);
  resize.store(kPicModeResizeModule);

  // A line with a knee and its junction dot.
  Sketch newSignal(16);
  newSignal.line(1, 12, 8, 12, kBlue, 2).line(8, 12, 8, 3, kBlue, 2).line(8, 3, 14, 3, kBlue, 2);
  // The dot sits on the knee at 8, 12. The small panel is centred on 13, 11, where the strokes of
  // the plus sign cross.
  newSignal.disc(8, 12, 1.5, kBlue).panel(11, 9, 15, 13, kPaper, kGreen);
  newSignal.line(13, 10, 13, 12, kGreen).line(12, 11, 14, 11, kGreen);
  newSignal.store(kPicModeNewSignal);

  // A line segment shifted by the arrows.
  Sketch moveSignal(16);
  moveSignal.line(1, 10, 6, 10, kBlue, 2).line(6, 10, 6, 5, kBlue, 2).line(6, 5, 14, 5, kBlue, 2);
  moveSignal.line(10, 8, 10, 14, kInk);
  moveSignal.line(8, 12, 10, 14, kInk).line(12, 12, 10, 14, kInk);
  moveSignal.store(kPicModeMoveSignal);
}

// ---------------------------------------------------------------------------------------------
// Message alert box and the About window

void alertPictures() {
  Sketch critical(32);
  // Centre 15.5 is the middle of cells 0 to 31, so radius 14 leaves the same margin on each side,
  // from 1.5 to 29.5.
  critical.disc(15.5, 15.5, 14, kRed);
  critical.line(10, 10, 21, 21, kPaper, 3).line(21, 10, 10, 21, kPaper, 3);
  critical.store(kPicMsgCritical);

  Sketch question(32);
  question.disc(15.5, 15.5, 14, kBlue).text(10, 4, "?", 17, true, kPaper);
  question.store(kPicMsgQuestion);

  Sketch warning(32);
  for (int y = 2; y <= 29; ++y) {
    // The half width grows evenly from 0 on row 2 to 14 on row 29; row 11 gives 9 * 14 / 27, about
    // 4.7. The constants must agree with the corners of the outline drawn after the loop.
    const double half = (y - 2) * 14.0 / 27.0;
    warning.line(15.5 - half, y, 15.5 + half, y, kYellow);
  }
  warning.line(15.5, 2, 1.5, 29, kInk).line(15.5, 2, 29.5, 29, kInk).line(1.5, 29, 29.5, 29, kInk);
  warning.fill(15, 10, 16, 21, kInk).fill(15, 24, 16, 26, kInk);
  warning.store(kPicMsgWarning);

  Sketch information(32);
  information.disc(15.5, 15.5, 14, kBlue);
  information.fill(14, 7, 17, 10, kPaper).fill(14, 13, 17, 24, kPaper);
  information.store(kPicMsgInformation);

  // An AND gate driven by a clock, the program's mark.
  Sketch emblem(36);
  emblem.panel(0, 0, 35, 35, rgb(236, 240, 250), kDiskEdge);
  emblem.line(3, 26, 7, 26, kBlue).line(7, 26, 7, 20, kBlue).line(7, 20, 11, 20, kBlue);
  emblem.line(11, 20, 11, 26, kBlue).line(11, 26, 13, 26, kBlue);
  emblem.line(4, 11, 13, 11, kInk, 2).line(13, 23, 13, 17, kInk);
  emblem.line(13, 7, 13, 27, kInk, 2).line(13, 7, 21, 7, kInk, 2).line(13, 27, 21, 27, kInk, 2);
  for (int y = 7; y <= 27; ++y) {
    const double dy = (y - 17.0) / 10.0;
    // Traces the right half of an ellipse centred on 21, 17: row 7 gives x 21, row 11 (dy -0.6)
    // gives 28.2 and row 17 gives 30. The max() keeps the root's argument from falling below zero.
    const double x = 21 + 9 * std::sqrt(std::max(0.0, 1 - dy * dy));
    emblem.fill(x, y, x + 1, y, kInk);
  }
  // Starts at column 31, where the curve's strip ends on its middle row, so the output line joins
  // the gate.
  emblem.line(31, 17, 34, 17, kRed, 2);
  emblem.store(kPicEmblem);
}

// ---------------------------------------------------------------------------------------------
// Tree nodes

// A module frame with two ports on each side and a title bar in `bar`.
void moduleFrame(Sketch& s, Rgb bar) {
  // The bar stays one cell inside the frame so that the outline remains visible around it.
  s.panel(3, 2, 12, 13, kPaper, kInk).fill(4, 3, 11, 4, bar);
  for (int y : {7, 10}) s.line(0, y, 3, y, kInk).line(12, y, 15, y, kInk);
}

void treeNodePictures() {
  // The library root: a cabinet of three drawers.
  Sketch root(16);
  root.panel(1, 1, 14, 14, rgb(190, 205, 230), kDiskEdge);
  // Each y is one row above its drawer: 1, 5 and 10 give drawers on rows 2 to 4, 6 to 8 and 11 to
  // 13, with the handle on the middle row.
  for (int y : {1, 5, 10}) {
    root.panel(2, y + 1, 13, y + 3, rgb(225, 232, 245), kDiskEdge);
    root.fill(6, y + 2, 9, y + 2, kDiskEdge);
  }
  root.store(kPicTreeLibraryRoot);

  // A group of components: a folder with a gate's outline on it.
  Sketch group(16);
  group.panel(0, 3, 6, 5, kFolder, kFolderEdge).panel(0, 5, 15, 14, kFolder, kFolderEdge);
  group.line(5, 7, 9, 7, kFolderEdge)
      .line(5, 12, 9, 12, kFolderEdge)
      .line(5, 7, 5, 12, kFolderEdge);
  // The slanted sides meet at row 9.5, halfway between the straight edges on rows 7 and 12.
  group.line(9, 7, 11, 9.5, kFolderEdge).line(9, 12, 11, 9.5, kFolderEdge);
  group.store(kPicTreeComponentGroup);

  // A component: a chip with its pins.
  Sketch component(16);
  component.panel(4, 1, 11, 14, rgb(60, 60, 60), kInk).fill(6, 2, 9, 2, rgb(150, 150, 150));
  for (int y : {3, 6, 9, 12}) component.line(1, y, 3, y, kInk).line(12, y, 14, y, kInk);
  component.store(kPicTreeComponent);

  Sketch mainModule(16);
  moduleFrame(mainModule, kBlue);
  // The letter and the blue bar set this node apart from the submodule, which has the same frame
  // with a green bar.
  mainModule.text(5, 4, "M", 6, true, kBlue);
  mainModule.store(kPicTreeMainModule);

  Sketch subModule(16);
  moduleFrame(subModule, kGreen);
  subModule.store(kPicTreeSubModule);
}

}  // namespace

void registerWindowPictures() {
  // Each call draws the pictures afresh and stores them under the same numbers, so it can be
  // repeated. Every number of the header's enum is stored once by these groups; a new one needs a
  // drawing in one of them.
  fileToolbarPictures();
  modeToolbarPictures();
  simulationToolbarPictures();
  treeNodePictures();
  alertPictures();
}

void fillTreeNodeImages(platform::ImageList& images) {
  // Emptying the list first keeps a repeated call from adding the same keys a second time.
  images.clear();
  images.add(kPicTreeLibraryRoot, kTreeImageLibraryRoot);
  images.add(kPicTreeComponentGroup, kTreeImageComponentGroup);
  images.add(kPicTreeComponent, kTreeImageComponent);
  images.add(kPicTreeMainModule, kTreeImageMainModule);
  images.add(kPicTreeSubModule, kTreeImageSubModule);
}

}  // namespace kel
