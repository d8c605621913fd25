// The widget of a container (form client area, picture box, frame). It paints the container's
// background, border or caption, a picture box's picture and retained drawing, and every
// windowless child (label, image, shape, line) in z-order beneath its windowed children, which
// are real child widgets. Only the bounding rectangles of changed children are repainted. The
// Qt backend creates one per container and tells it of every change.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qt_value_text.h"

class QPainter;

namespace kel::platform {

class QtBackend;

// Draws a picture of the picture store into `target`; a picture without drawing (component
// pictures come later) or a missing one shows a neutral placeholder frame.
void paintPicture(QPainter& p, int pictureId, const QRect& target, double twipsPerPixel);
// Draws one retained drawing call; coordinates are twips of the surface's origin.
void paintDrawOp(QPainter& p, const DrawOp& op, double twipsPerPixel);

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(QtBackend& backend, Container& model, QWidget* parent);
  ~CanvasWidget() override;

  Container* model() const { return model_; }
  // The model container is going away: paint nothing more from it.
  void detachModel();

  // A windowless child appeared, changed or moved: repaints its old and new rectangle.
  void itemChanged(Control& c, bool textChanged);
  // The same change with its item (what this widget keeps of the child) found already.
  struct Item;
  void itemChanged(Control& c, Item& it, bool textChanged);
  // A windowless child left (destroyed or moved to another container): repaints its old area.
  void itemRemoved(const Control* c);
  // The z-order of the windowless children changed.
  void orderChanged() { orderDirty_ = true; }
  // The retained drawing of a picture box grew by one call, or was cleared.
  void drawingAdded(const DrawOp& op);
  void drawingCleared();

  // What the last paint did (benchmarks and tests).
  struct PaintStats {
    QRect rect;            // bounding rectangle of the painted region
    int itemsPainted = 0;  // windowless children drawn
    int paints = 0;        // paint events so far
  };
  const PaintStats& lastPaint() const { return stats_; }
  // The caption images kept for labels to share: never more than kTextImageBudget bytes.
  static constexpr std::size_t kTextImageBudget = 8u << 20;
  std::size_t textImageBytes() const { return textImageBytes_; }
  int itemCount() const { return static_cast<int>(items_.size()); }

  // A widget kept filling the whole area (the main window's child-window area).
  void setFillChild(QWidget* w);
  // A form's client area asks for the form's size.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  // Being enabled or disabled (its own Enabled or a parent's) greys only labels and a frame's
  // caption: those are repainted, not the whole widget with every widget standing on it (a run
  // disables the canvas frame, which would repaint the whole editor canvas).
  void changeEvent(QEvent* e) override;
  // Nothing painted here shows the focus: gaining or losing it repaints nothing.
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

 public:
  // What painting a windowless child needs, copied from the model whenever the child changes,
  // so that a full repaint reads a few compact records rather than every control. Public as a
  // name only: the backend keeps pointers to items (QtBackend::itemSlots_).
  struct Item {
    Kind kind = Kind::Label;
    QRect bounds;  // pixels covered, pen and border included
    QRect rect;    // the control's own rectangle
    bool visible = false;
    bool enabled = true;  // its own Enabled (the container's is checked per paint)
    QRgb color = 0;       // lines: border colour; labels: fore colour
    QRgb back = 0;        // labels: back colour
    bool opaque = false;  // labels: opaque background
    bool framed = false;  // labels and images: fixed single border
    int align = kAlignLeft;
    bool freeWidth = false;  // labels: auto-size without word wrap (text sets the width)
    QPoint end1, end2;       // lines: end points in pixels
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    int picture = 0;                     // images
    QRect pictureRect;                   // images: where the picture goes
    bool placeholder = false;            // images: a picture without drawing yet
    std::shared_ptr<const QImage> text;  // labels: the caption drawn once, blitted after
    QSizeF textSize;                     // the caption's size in pixels
    QRgb textColor = 0;                  // colour the caption image was drawn in
    bool textReady = false;
    std::size_t slot = 0;  // its place in the paint order (order_, shown_), while that holds
    std::uint32_t backendSlot = 0;  // its slot in the backend's table (QtBackend::itemSlots_)
  };

 private:
  // Keeps the painter's pen across items, setting it only when it changes.
  struct PaintState {
    QRgb penColor = 0;
    int penWidth = -1;
    int penStyle = -1;
  };
  Item& item(const Control& c);
  void refreshItem(const Control& c, Item& it);
  QRect computeBounds(const Control& c, const QRect& rect) const;
  void prepareText(const Label& label, Item& it, QRgb color);
  int fontIndex(const Font& f);
  void setPen(QPainter& p, PaintState& state, Rgb color, int width, Qt::PenStyle style);
  void paintBackground(QPainter& p, const QRect& dirty);
  void paintItem(QPainter& p, PaintState& state, const Control& c, Item& it, bool enabled);
  void paintLabel(QPainter& p, PaintState& state, const Control& c, Item& it, bool enabled);
  void paintShape(QPainter& p, PaintState& state, const Shape& s, const QRect& rect);
  void paintLine(QPainter& p, PaintState& state, const Item& it);
  void paintImage(QPainter& p, PaintState& state, const Item& it);
  void paintBorder(QPainter& p);
  // Asks for a repaint, where it can be seen, of what is drawn otherwise when disabled.
  void invalidateEnabledLook();
  // Asks for a repaint of `r`; after many separate rectangles since the last paint, one repaint
  // of the whole widget instead (a screen of thousands of controls is built at once, and Qt's
  // region of many rectangles grows slower with each one added).
  void invalidate(const QRect& r);

  QtBackend& backend_;
  Container* model_;
  QWidget* fillChild_ = nullptr;
  std::unordered_map<const Control*, Item> items_;       // node-based: items keep their address
  std::vector<std::pair<const Control*, Item*>> order_;  // paint order, back to front
  // Beside the paint order, whether each item is visible and the pixels it covers, kept in step
  // by refreshItem: a paint of a small rectangle (a drag outline moving) looks through thousands
  // of items in one contiguous table instead of visiting each item.
  struct Shown {
    QRect bounds;
    bool visible = false;
  };
  std::vector<Shown> shown_;
  bool orderDirty_ = true;
  std::vector<std::pair<Font, QFont>> fonts_;
  std::vector<ValueTextMetrics> valueTexts_;  // beside fonts_, one per font
  // Caption images shared by labels with the same text, font, colour and layout.
  struct TextKey {
    int font = 0;
    QRgb color = 0;
    int wrapWidth = 0;
    int align = 0;
    qreal dpr = 1;
    QString text;
    friend bool operator==(const TextKey&, const TextKey&) = default;
    friend size_t qHash(const TextKey& k, size_t seed = 0) {
      return qHashMulti(seed, k.font, k.color, k.wrapWidth, k.align, k.dpr, k.text);
    }
  };
  QHash<TextKey, std::shared_ptr<const QImage>> textImages_;
  std::size_t textImageBytes_ = 0;  // what textImages_ holds, its keys and entries included
  PaintStats stats_;
  int pendingRects_ = 0;  // rectangles asked for since the last paint
  QRect pendingBounds_;   // the rectangle that holds them
  // The whole widget is to be painted (its drawing was cleared): further changes before the
  // paint ask for nothing more.
  bool wholePending_ = false;
  // The part of the widget seen (inside the frames it stands in), taken at the first change after
  // a paint, a move or a resize.
  QRect seen_;
  bool seenKnown_ = false;
};

}  // namespace kel::platform
