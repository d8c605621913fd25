// Painting of containers and their windowless children (see qt_canvas.h).
#include "platform/qt/qt_canvas.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStaticText>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"
#include "platform/rounding.h"

namespace kel::platform {

namespace {

const QColor kPlaceholderColor(160, 160, 160);
const QColor kShadowColor(128, 128, 128);
const QColor kLightColor(255, 255, 255);
const QColor kGrayText(128, 128, 128);

Qt::PenStyle penStyle(int borderStyle) {
  switch (borderStyle) {
    case kBorderDash:
      return Qt::DashLine;
    case kBorderDot:
      return Qt::DotLine;
    case kBorderDashDot:
      return Qt::DashDotLine;
    case kBorderDashDotDot:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

Qt::PenStyle drawStylePen(int style) {
  switch (style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

int toPx(Twips t, double tpp) { return roundHalfEven(t / tpp); }

// A caption's line breaks ("\r\n" or "\n") as Qt line separators.
QString captionText(const std::string& caption) {
  QString s = toQt(caption);
  s.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  s.replace(QLatin1Char('\n'), QChar::LineSeparator);
  s.remove(QLatin1Char('\r'));
  return s;
}

}  // namespace

// Sets the pen of a drawing call unless the painter holds it already: a drawing of thousands of
// calls (the signal graph) mostly repeats one pen, and the pen in use is compared field by field
// rather than against a new pen made for each call.
void useDrawPen(QPainter& p, const QColor& color, int drawWidth, Qt::PenStyle style) {
  const int width = drawWidth <= 1 ? 0 : drawWidth;  // 0: cosmetic, exactly one pixel
  const QPen& current = p.pen();
  if (current.width() != width || current.style() != style || current.color() != color ||
      current.capStyle() != Qt::SquareCap || current.joinStyle() != Qt::BevelJoin ||
      current.brush().style() != Qt::SolidPattern || current.isCosmetic() != (width == 0) ||
      current.widthF() != width)
    p.setPen(QPen(color, width, style));
  if (p.brush().style() != Qt::NoBrush) p.setBrush(Qt::NoBrush);
}

void paintDrawOp(QPainter& p, const DrawOp& op, double tpp) {
  const QColor color = toQColor(op.color);
  useDrawPen(p, color, op.width, drawStylePen(op.style));
  const int x1 = toPx(op.x1, tpp), y1 = toPx(op.y1, tpp);
  const int x2 = toPx(op.x2, tpp), y2 = toPx(op.y2, tpp);
  switch (op.op) {
    case DrawOp::Op::Line:
      p.drawLine(x1, y1, x2, y2);
      break;
    case DrawOp::Op::Box:
      // The outline covers both corner pixels, as the filled box does.
      p.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2), std::max(y1, y2)))
                     .adjusted(0, 0, -1, -1));
      break;
    case DrawOp::Op::FilledBox:
      p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2), std::max(y1, y2))),
                 color);
      break;
    case DrawOp::Op::Point:
      p.drawPoint(x1, y1);
      break;
    case DrawOp::Op::Circle: {
      const int r = toPx(op.x2, tpp);
      p.drawEllipse(QPoint(x1, y1), r, r);
      break;
    }
    case DrawOp::Op::Text: {
      p.setFont(toQFont(op.font, tpp));
      p.drawText(QRect(x1, y1, 4096, 4096), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                 captionText(op.text));
      break;
    }
  }
}

// Paints a picture box's drawing. Solid horizontal and vertical lines of one pen that follow one
// another are gathered, and lines of a gathering that lie on one row (or column) and touch are
// painted as one: the pixels are the same (one colour, no smoothing, square ends), but a
// waveform of a few hundred cycles becomes a few long lines. A gathering keeps the last few
// lines it has not painted yet open for the next ones to extend (a bus waveform draws its upper
// and lower edges by turns), and paints a line as the rectangle of pixels its pen covers where
// the painter maps to whole pixels. Everything else is painted call by call, in order.
class DrawingPainter {
 public:
  DrawingPainter(QPainter& p, double tpp) : p_(p), tpp_(tpp) {}
  ~DrawingPainter() { flush(); }

  void paint(const DrawOp& op) {
    if (op.op == DrawOp::Op::Line && drawStylePen(op.style) == Qt::SolidLine) {
      const int x1 = toPx(op.x1, tpp_), y1 = toPx(op.y1, tpp_);
      const int x2 = toPx(op.x2, tpp_), y2 = toPx(op.y2, tpp_);
      if ((x1 == x2) != (y1 == y2)) {
        if (gathering_ && (op.color != colour_ || op.width != width_)) flush();
        if (!gathering_) begin(op.color, op.width);
        if (y1 == y2)
          add({true, y1, std::min(x1, x2), std::max(x1, x2)});
        else
          add({false, x1, std::min(y1, y2), std::max(y1, y2)});
        return;
      }
    }
    flush();
    paintDrawOp(p_, op, tpp_);
  }

 private:
  struct Run {
    bool across;  // horizontal
    int at;       // its row (or column)
    int from, to;
  };
  static constexpr int kOpen = 8;

  void begin(Rgb colour, int width) {
    gathering_ = true;
    colour_ = colour;
    width_ = width;
    qColour_ = toQColor(colour);
    // Pens of one to four pixels on a painter that maps to whole device pixels: a one-pixel pen
    // with square ends covers both end pixels, a wider one of width w reaches w / 2 pixels before
    // the line and (w - 1) / 2 beyond it, across and along. (Past four pixels Qt's outline of a
    // wide pen rounds otherwise now and then.)
    const QTransform& t = p_.deviceTransform();
    filled_ = width <= 4 && t.type() <= QTransform::TxTranslate &&
              t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
    before_ = std::max(1, width) / 2;
    beyond_ = (std::max(1, width) - 1) / 2;
    if (!filled_) useDrawPen(p_, qColour_, width, Qt::SolidLine);
  }

  void add(const Run& r) {
    for (int i = 0; i < open_; ++i) {
      Run& o = runs_[i];
      if (o.across == r.across && o.at == r.at && r.from <= o.to && r.to >= o.from) {
        o.from = std::min(o.from, r.from);
        o.to = std::max(o.to, r.to);
        return;
      }
    }
    if (open_ == kOpen) {
      close(runs_[0]);
      std::move(runs_ + 1, runs_ + kOpen, runs_);
      --open_;
    }
    runs_[open_++] = r;
  }

  void close(const Run& r) {
    if (filled_) {
      p_.fillRect(r.across ? QRect(QPoint(r.from - before_, r.at - before_),
                                   QPoint(r.to + beyond_, r.at + beyond_))
                           : QRect(QPoint(r.at - before_, r.from - before_),
                                   QPoint(r.at + beyond_, r.to + beyond_)),
                  qColour_);
    } else {
      lines_.push_back(r.across ? QLine(r.from, r.at, r.to, r.at)
                                : QLine(r.at, r.from, r.at, r.to));
    }
  }

  void flush() {
    if (!gathering_) return;
    for (int i = 0; i < open_; ++i) close(runs_[i]);
    open_ = 0;
    if (!lines_.empty()) {
      p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
      lines_.clear();
    }
    gathering_ = false;
  }

  QPainter& p_;
  double tpp_;
  Run runs_[kOpen]{};
  int open_ = 0;
  std::vector<QLine> lines_;
  bool gathering_ = false;
  bool filled_ = false;
  Rgb colour_{};
  QColor qColour_;
  int width_ = 0;
  int before_ = 0, beyond_ = 0;
};

void paintPicture(QPainter& p, int pictureId, const QRect& target, double tpp) {
  if (pictureId == 0 || target.isEmpty()) return;
  const Picture* pic = findPicture(pictureId);
  if (!pic || pic->ops.empty()) {
    // Neutral placeholder at the picture's size (or the target's when the picture is unknown).
    QRect r = target;
    if (pic && pic->width > 0 && pic->height > 0) {
      r.setSize(QSize(std::max(1, toPx(pic->width, tpp)), std::max(1, toPx(pic->height, tpp))));
    }
    p.setPen(QPen(kPlaceholderColor, 0, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return;
  }
  p.save();
  p.translate(target.topLeft());
  if (pic->width > 0 && pic->height > 0) {
    const double sx = target.width() * tpp / pic->width;
    const double sy = target.height() * tpp / pic->height;
    if (std::abs(sx - 1.0) > 1e-6 || std::abs(sy - 1.0) > 1e-6) p.scale(sx, sy);
  }
  p.setClipRect(QRect(0, 0, toPx(pic->width, tpp), toPx(pic->height, tpp)));
  for (const DrawOp& op : pic->ops) paintDrawOp(p, op, tpp);
  p.restore();
}

CanvasWidget::CanvasWidget(QtBackend& backend, Container& model, QWidget* parent)
    : QWidget(parent), backend_(backend), model_(&model) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  if (model.kind() == Kind::PictureBox) setFocusPolicy(Qt::ClickFocus);
}

CanvasWidget::~CanvasWidget() {
  for (const auto& [c, it] : items_) {
    backend_.dropItemSlot(it);
    auto owner = backend_.itemOwner_.find(c);
    if (owner != backend_.itemOwner_.end() && owner->second == this) {
      backend_.itemOwner_.erase(owner);
    }
  }
}

void CanvasWidget::setFillChild(QWidget* w) {
  fillChild_ = w;
  w->setGeometry(rect());
  w->lower();
}

QSize CanvasWidget::sizeHint() const {
  if (model_ && model_->kind() == Kind::Form) {
    return QSize(backend_.px(model_->width()), backend_.px(model_->height()));
  }
  return QWidget::sizeHint();
}

void CanvasWidget::resizeEvent(QResizeEvent* e) {
  seenKnown_ = false;
  QWidget::resizeEvent(e);
  if (fillChild_) fillChild_->setGeometry(rect());
  backend_.clientResized(*this);
}

void CanvasWidget::changeEvent(QEvent* e) {
  if (e->type() != QEvent::EnabledChange) {
    QWidget::changeEvent(e);
    return;
  }
  invalidateEnabledLook();
#if QT_CONFIG(accessibility)
  QAccessible::State state;
  state.disabled = true;
  QAccessibleStateChangeEvent changed(this, state);
  QAccessible::updateAccessibility(&changed);
#endif
}

void CanvasWidget::invalidateEnabledLook() {
  if (!model_) return;
  if (model_->kind() == Kind::Frame) {
    const QFontMetrics fm(toQFont(model_->font(), backend_.twipsPerPixel()));
    invalidate(QRect(0, 0, width(), fm.height()));
  }
  // A label without an item yet has never been painted; one disabled on its own stays grey.
  for (const auto& [c, it] : items_) {
    if (it.kind == Kind::Label && it.visible && it.enabled && !it.bounds.isEmpty())
      invalidate(it.bounds);
  }
}

void CanvasWidget::moveEvent(QMoveEvent* e) {
  seenKnown_ = false;
  QWidget::moveEvent(e);
}

void CanvasWidget::detachModel() {
  // The children outlive this widget only as model controls: none may still point here.
  for (const auto& [c, it] : items_) {
    backend_.dropItemSlot(it);
    auto owner = backend_.itemOwner_.find(c);
    if (owner != backend_.itemOwner_.end() && owner->second == this) {
      backend_.itemOwner_.erase(owner);
    }
  }
  model_ = nullptr;
  items_.clear();
  order_.clear();
  orderDirty_ = true;
}

CanvasWidget::Item& CanvasWidget::item(const Control& c) {
  auto [it, fresh] = items_.try_emplace(&c);
  if (fresh) {
    refreshItem(c, it->second);
    backend_.itemOwner_[&c] = this;
    backend_.giveItemSlot(c, *this, it->second);
    orderDirty_ = true;
  }
  return it->second;
}

void CanvasWidget::refreshItem(const Control& c, Item& it) {
  const double tpp = backend_.twipsPerPixel();
  it.kind = c.kind();
  it.rect = backend_.pixelRect(c);
  it.bounds = computeBounds(c, it.rect);
  it.visible = c.visible();
  it.enabled = c.enabled();
  switch (c.kind()) {
    case Kind::Line: {
      const auto& l = static_cast<const Line&>(c);
      it.end1 = QPoint(toPx(l.x1(), tpp), toPx(l.y1(), tpp));
      it.end2 = QPoint(toPx(l.x2(), tpp), toPx(l.y2(), tpp));
      it.color = qRgb(l.borderColor().r, l.borderColor().g, l.borderColor().b);
      it.penWidth = l.borderWidth();
      it.penStyle = l.borderStyle() == kBorderTransparent ? Qt::NoPen
                    : it.penWidth <= 1                    ? penStyle(l.borderStyle())
                                                          : Qt::SolidLine;
      break;
    }
    case Kind::Label: {
      const auto& l = static_cast<const Label&>(c);
      it.color = qRgb(l.foreColor().r, l.foreColor().g, l.foreColor().b);
      it.back = qRgb(l.backColor().r, l.backColor().g, l.backColor().b);
      it.opaque = l.backStyle() == 1;
      it.framed = l.borderStyle() == 1;
      it.align = l.alignment();
      it.freeWidth = l.autoSize() && !l.wordWrap();
      break;
    }
    case Kind::Image: {
      const auto& img = static_cast<const Image&>(c);
      it.picture = img.picture();
      it.framed = img.borderStyle() == 1;
      it.pictureRect = it.rect;
      const Picture* pic = findPicture(img.picture());
      it.placeholder = !pic || pic->ops.empty();
      if (pic && pic->width > 0 && pic->height > 0 && !img.stretch()) {
        it.pictureRect.setSize(QSize(toPx(pic->width, tpp), toPx(pic->height, tpp)));
      }
      break;
    }
    default:
      break;
  }
  // The paint order's table follows, unless the order is to be built again anyway.
  if (!orderDirty_ && it.slot < order_.size() && order_[it.slot].second == &it)
    shown_[it.slot] = {it.bounds, it.visible};
}

QRect CanvasWidget::computeBounds(const Control& c, const QRect& rect) const {
  const double tpp = backend_.twipsPerPixel();
  if (c.kind() == Kind::Line) {
    const auto& l = static_cast<const Line&>(c);
    const QPoint a(toPx(l.x1(), tpp), toPx(l.y1(), tpp));
    const QPoint b(toPx(l.x2(), tpp), toPx(l.y2(), tpp));
    const int pad = l.borderWidth() / 2 + 1;
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-pad, -pad, pad, pad);
  }
  QRect r = rect;
  if (c.kind() == Kind::Shape) {
    const int pad = static_cast<const Shape&>(c).borderWidth() / 2 + 1;
    r.adjust(-pad, -pad, pad, pad);
  } else if (c.kind() == Kind::Image) {
    // Without stretch the picture may be larger than the image (its natural size).
    const auto& img = static_cast<const Image&>(c);
    if (const Picture* pic = findPicture(img.picture()); pic && !img.stretch()) {
      r = r.united(QRect(r.topLeft(), QSize(toPx(pic->width, tpp), toPx(pic->height, tpp))));
    }
  } else if (c.kind() == Kind::Label) {
    // An auto-size label's text may reach past its box by a pixel (italic overhang).
    r.adjust(0, 0, 1, 1);
  }
  return r;
}

void CanvasWidget::invalidate(const QRect& r) {
  // Past this many rectangles before a paint, the one rectangle that holds them all is asked for
  // instead: a change of many items (a segment dragged with its branches) paints where they are,
  // not the whole canvas, and the pending region stays one rectangle.
  constexpr int kMostRects = 128;
  // Once that rectangle is asked for, a change inside it asks for nothing more (a run re-captions
  // a screen's thousand state labels after every pass).
  if (wholePending_) return;
  // What cannot be seen (outside the widget, or outside the frame it stands in) is painted when it
  // comes into view: a change there (a state label below the view re-captioned by a run) asks for
  // nothing and leaves the pending rectangle as it is, so that it never widens a repaint of what is
  // seen. The part seen is taken once between two paints; what comes into view later (the canvas
  // moved, its frame grown, a pane over it hidden) Qt asks to be painted itself.
  if (!seenKnown_) {
    seen_ = visibleRegion().boundingRect();
    seenKnown_ = true;
  }
  const QRect shown = r & seen_;
  if (shown.isEmpty()) return;
  const QRect before = pendingBounds_;
  pendingBounds_ = pendingBounds_.united(shown);
  if (++pendingRects_ <= kMostRects)
    update(shown);
  else if (pendingRects_ == kMostRects + 1 || pendingBounds_ != before)
    update(pendingBounds_);
}

void CanvasWidget::itemChanged(Control& c, bool textChanged) { itemChanged(c, item(c), textChanged); }

void CanvasWidget::itemChanged(Control& c, Item& it, bool textChanged) {
  if (it.visible && !it.bounds.isEmpty()) invalidate(it.bounds);
  refreshItem(c, it);
  if (textChanged) it.textReady = false;
  if (it.visible && !it.bounds.isEmpty()) invalidate(it.bounds);
}

void CanvasWidget::itemRemoved(const Control* c) {
  auto it = items_.find(c);
  if (it == items_.end()) return;
  if (it->second.visible && !it->second.bounds.isEmpty()) invalidate(it->second.bounds);
  backend_.dropItemSlot(it->second);
  items_.erase(it);
  orderDirty_ = true;
  auto owner = backend_.itemOwner_.find(c);
  if (owner != backend_.itemOwner_.end() && owner->second == this) {
    backend_.itemOwner_.erase(owner);
  }
}

int CanvasWidget::fontIndex(const Font& f) {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i].first == f) return static_cast<int>(i);
  }
  fonts_.emplace_back(f, toQFont(f, backend_.twipsPerPixel()));
  valueTexts_.emplace_back(fonts_.back().second);
  return static_cast<int>(fonts_.size()) - 1;
}

void CanvasWidget::setPen(QPainter& p, PaintState& state, Rgb color, int width,
                          Qt::PenStyle style) {
  const QRgb rgbValue = qRgb(color.r, color.g, color.b);
  if (state.penColor == rgbValue && state.penWidth == width && state.penStyle == style) return;
  state.penColor = rgbValue;
  state.penWidth = width;
  state.penStyle = style;
  QPen pen(QColor(rgbValue), width <= 1 ? 0 : width, style);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
}

void CanvasWidget::drawingAdded(const DrawOp& op) {
  // A drawing of thousands of calls after a clear (the signal graph each pass) asks for no
  // rectangle of its own: the clear asked for the whole widget.
  if (wholePending_) return;
  const double tpp = backend_.twipsPerPixel();
  if (op.op == DrawOp::Op::Text) {
    update();
    wholePending_ = true;
    return;
  }
  const int pad = std::max(1, op.width) + 1;
  QRect r(QPoint(toPx(std::min(op.x1, op.x2), tpp), toPx(std::min(op.y1, op.y2), tpp)),
          QPoint(toPx(std::max(op.x1, op.x2), tpp), toPx(std::max(op.y1, op.y2), tpp)));
  if (op.op == DrawOp::Op::Circle) {
    const int radius = toPx(op.x2, tpp);
    r = QRect(toPx(op.x1, tpp) - radius, toPx(op.y1, tpp) - radius, 2 * radius, 2 * radius);
  } else if (op.op == DrawOp::Op::Point) {
    r = QRect(toPx(op.x1, tpp), toPx(op.y1, tpp), 1, 1);
  }
  invalidate(r.adjusted(-pad, -pad, pad, pad));
}

void CanvasWidget::drawingCleared() {
  update();
  wholePending_ = true;
}

void CanvasWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  seenKnown_ = false;
  pendingRects_ = 0;
  pendingBounds_ = QRect();
  wholePending_ = false;
  const QRect dirty = e->rect();
  stats_.rect = dirty;
  stats_.itemsPainted = 0;
  ++stats_.paints;
  paintBackground(p, dirty);
  if (!model_) return;
  if (orderDirty_) {
    order_.clear();
    order_.reserve(model_->windowlessChildren().size());
    for (Control* c : model_->windowlessChildren()) order_.emplace_back(c, &item(*c));
    shown_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
      Item& it = *order_[i].second;
      it.slot = i;
      shown_[i] = {it.bounds, it.visible};
    }
    orderDirty_ = false;
  }
  PaintState state;
  p.setBrush(Qt::NoBrush);
  const bool enabled = model_->effectivelyEnabled();
  // A paint of a few separate rectangles (the labels greyed when a run disables the canvas) paints
  // the items under them, not every item in the rectangle that holds them: Qt clips the painting
  // to the rectangles anyway. Past a few dozen rectangles the tests would cost more than they save.
  constexpr int kMostRectsTested = 64;
  const QRegion& region = e->region();
  const bool separate = region.rectCount() > 1 && region.rectCount() <= kMostRectsTested;
  auto under = [&](const QRect& bounds) {
    if (!bounds.intersects(dirty)) return false;
    if (!separate) return true;
    for (const QRect& r : region) {
      if (bounds.intersects(r)) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (!shown_[i].visible || !under(shown_[i].bounds)) continue;
    const auto& [c, it] = order_[i];
    paintItem(p, state, *c, *it, enabled);
    ++stats_.itemsPainted;
  }
  paintBorder(p);
}

void CanvasWidget::paintBackground(QPainter& p, const QRect& dirty) {
  if (!model_) {
    p.fillRect(dirty, palette().window());
    return;
  }
  p.fillRect(dirty, toQColor(model_->backColor()));
  const double tpp = backend_.twipsPerPixel();
  if (model_->kind() == Kind::PictureBox) {
    const auto& box = static_cast<const PictureBox&>(*model_);
    if (box.picture()) {
      const Picture* pic = findPicture(box.picture());
      QRect r(0, 0, width(), height());
      if (pic) r.setSize(QSize(toPx(pic->width, tpp), toPx(pic->height, tpp)));
      paintPicture(p, box.picture(), r, tpp);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawingPainter drawing(p, tpp);
    for (const DrawOp& op : box.drawing()) drawing.paint(op);
  } else if (model_->kind() == Kind::Frame) {
    const auto& frame = static_cast<const Frame&>(*model_);
    const QFont font = toQFont(frame.font(), tpp);
    p.setFont(font);
    const QFontMetrics fm(font);
    const int top = fm.height() / 2;
    if (frame.borderStyle() != 0) {
      // Etched border: a shadow line and a light line beside it.
      const QRect r = rect().adjusted(0, top, -2, -2);
      p.setPen(kShadowColor);
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
      p.setPen(kLightColor);
      p.drawRect(r.translated(1, 1));
    }
    const QString caption = toQt(frame.caption());
    if (!caption.isEmpty()) {
      const int w = fm.horizontalAdvance(caption);
      const QRect textRect(8, 0, w + 2, fm.height());
      p.fillRect(textRect, toQColor(frame.backColor()));
      p.setPen(frame.effectivelyEnabled() ? toQColor(frame.foreColor()) : kGrayText);
      p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, caption);
    }
  }
}

void CanvasWidget::paintBorder(QPainter& p) {
  if (model_->kind() != Kind::PictureBox) return;
  const auto& box = static_cast<const PictureBox&>(*model_);
  if (box.borderStyle() == 0) return;
  p.setBrush(Qt::NoBrush);
  if (box.appearance() == 0) {
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  // Sunken 3-D border, two pixels.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.setPen(kShadowColor);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(kLightColor);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
  p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
}

void CanvasWidget::paintItem(QPainter& p, PaintState& state, const Control& c, Item& it,
                             bool enabled) {
  switch (it.kind) {
    case Kind::Label:
      paintLabel(p, state, c, it, enabled && it.enabled);
      break;
    case Kind::Shape:
      paintShape(p, state, static_cast<const Shape&>(c), it.rect);
      break;
    case Kind::Line:
      paintLine(p, state, it);
      break;
    case Kind::Image:
      paintImage(p, state, it);
      break;
    default:
      break;
  }
}

void CanvasWidget::prepareText(const Label& label, Item& it, QRgb color) {
  const int font = fontIndex(label.font());
  const bool free = label.autoSize() && !label.wordWrap();
  const int wrapWidth = free ? -1 : std::max(1, it.rect.width());
  const QString text = captionText(label.caption());
  const qreal dpr = devicePixelRatioF();
  const TextKey key{font, color, wrapWidth, label.alignment(), dpr, text};
  it.textColor = color;
  it.textReady = true;
  if (auto cached = textImages_.constFind(key); cached != textImages_.constEnd()) {
    it.text = *cached;
    it.textSize = it.text->deviceIndependentSize();
    return;
  }
  // A one-line value text in a free, left-aligned label (a signal's state) is placed glyph by
  // glyph from its font's measured advances, without laying it out: the same glyphs at the same
  // places, so the same pixels.
  const bool valueText =
      free && label.alignment() == kAlignLeft && dpr == 1.0 && isValueText(label.caption());
  QStaticText layout;
  QGlyphRun glyphs;
  QSizeF size;
  if (valueText) {
    glyphs = valueTexts_[static_cast<std::size_t>(font)].glyphRun(label.caption(), size);
  } else {
    layout.setText(text);
    layout.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setAlignment(label.alignment() == kAlignRight    ? Qt::AlignRight
                        : label.alignment() == kAlignCenter ? Qt::AlignHCenter
                                                            : Qt::AlignLeft);
    option.setWrapMode(free ? QTextOption::NoWrap : QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setTextWidth(wrapWidth);
    layout.prepare(QTransform(), fonts_[font].second);
    size = layout.size();
  }
  // One spare pixel on the right for the overhang of italic and bold glyphs.
  const QSize logical(std::max(1, static_cast<int>(std::ceil(size.width())) + 1),
                      std::max(1, static_cast<int>(std::ceil(size.height()))));
  auto image = std::make_shared<QImage>(logical * dpr, QImage::Format_ARGB32_Premultiplied);
  image->setDevicePixelRatio(dpr);
  image->fill(Qt::transparent);
  {
    QPainter ip(image.get());
    ip.setPen(QColor::fromRgb(color));
    if (valueText) {
      ip.drawGlyphRun(QPointF(0, 0), glyphs);
    } else {
      ip.setFont(fonts_[font].second);
      ip.drawStaticText(QPointF(0, 0), layout);
    }
  }
  // A run re-captions its time label after every pass, each time with a text not seen before: the
  // images are kept up to a budget, then let go together (the labels keep their own images).
  constexpr std::size_t kEntryBytes = 256;  // the hash node, the key and the image's own record
  const std::size_t bytes =
      static_cast<std::size_t>(image->sizeInBytes()) + kEntryBytes + 2u * text.size();
  if (textImageBytes_ + bytes > kTextImageBudget) {
    textImages_.clear();
    textImageBytes_ = 0;
  }
  textImages_.insert(key, image);
  textImageBytes_ += bytes;
  it.text = std::move(image);
  it.textSize = it.text->deviceIndependentSize();
}

void CanvasWidget::paintLabel(QPainter& p, PaintState& state, const Control& c, Item& it,
                              bool enabled) {
  const QRect& r = it.rect;
  if (it.opaque) p.fillRect(r, QColor::fromRgb(it.back));
  if (it.framed) {
    setPen(p, state, kBlack, 1, Qt::SolidLine);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  const QRgb color = enabled ? it.color : qRgb(128, 128, 128);
  if (!it.textReady || it.textColor != color) {
    const auto& label = static_cast<const Label&>(c);
    if (label.caption().empty()) {
      it.text.reset();
      it.textReady = true;
      it.textColor = color;
    } else {
      prepareText(label, it, color);
    }
  }
  if (!it.text) return;
  QPoint at = r.topLeft();
  if (it.freeWidth && it.align != kAlignLeft) {
    const int spare = r.width() - static_cast<int>(it.textSize.width()) + 1;
    at.rx() += it.align == kAlignRight ? spare : spare / 2;
  }
  // The caption is clipped to the label's box.
  const qreal w = std::min<qreal>(it.textSize.width(), r.right() + 1 - at.x());
  const qreal h = std::min<qreal>(it.textSize.height(), r.bottom() + 1 - at.y());
  if (w <= 0 || h <= 0) return;
  const qreal dpr = it.text->devicePixelRatio();
  if (w == it.textSize.width() && h == it.textSize.height()) {
    p.drawImage(at, *it.text);
  } else {
    p.drawImage(QRectF(at, QSizeF(w, h)), *it.text, QRectF(0, 0, w * dpr, h * dpr));
  }
}

void CanvasWidget::paintImage(QPainter& p, PaintState& state, const Item& it) {
  if (it.picture) {
    if (it.placeholder) {
      // The neutral placeholder: four one-pixel fills, the fastest outline there is.
      const QRect f = it.pictureRect.adjusted(0, 0, -1, -1);
      p.fillRect(f.left(), f.top(), f.width() + 1, 1, kPlaceholderColor);
      p.fillRect(f.left(), f.bottom(), f.width() + 1, 1, kPlaceholderColor);
      p.fillRect(f.left(), f.top(), 1, f.height() + 1, kPlaceholderColor);
      p.fillRect(f.right(), f.top(), 1, f.height() + 1, kPlaceholderColor);
    } else {
      paintPicture(p, it.picture, it.pictureRect, backend_.twipsPerPixel());
      state = PaintState{};
    }
  }
  if (it.framed) {
    setPen(p, state, kBlack, 1, Qt::SolidLine);
    p.drawRect(it.rect.adjusted(0, 0, -1, -1));
  }
}

void CanvasWidget::paintShape(QPainter& p, PaintState& state, const Shape& s, const QRect& rect) {
  QRect r = rect;
  const int kind = s.shape();
  if (kind == kShapeSquare || kind == kShapeCircle || kind == kShapeRoundedSquare) {
    const int side = std::min(r.width(), r.height());
    r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
  }
  const int bw = std::max(1, s.borderWidth());
  const bool border = s.borderStyle() != kBorderTransparent;
  if ((kind == kShapeRectangle || kind == kShapeSquare) && s.fillStyle() == kFillSolid &&
      s.borderStyle() == kBorderSolid && bw == 1 && s.fillColor() == s.borderColor() &&
      r.width() >= 2 && r.height() >= 2) {
    // A solid rectangle framed in its own colour (a ruler's tick) covers its rectangle: one fill
    // paints the pixels the fill and the one-pixel frame paint together.
    p.fillRect(r, toQColor(s.fillColor()));
    return;
  }
  // The border lies inside the shape's rectangle.
  QRectF shapeRect = QRectF(r).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
  if (bw == 1) shapeRect = QRectF(r.adjusted(0, 0, -1, -1));
  const bool round = kind == kShapeOval || kind == kShapeCircle;
  const bool rounded = kind == kShapeRoundedRectangle || kind == kShapeRoundedSquare;
  const double radius = std::min(shapeRect.width(), shapeRect.height()) / 6.0;
  p.setRenderHint(QPainter::Antialiasing, round || rounded);
  auto drawPath = [&](const QBrush& brush, const QPen& pen) {
    p.setBrush(brush);
    p.setPen(pen);
    if (round) {
      p.drawEllipse(shapeRect);
    } else if (rounded) {
      p.drawRoundedRect(shapeRect, radius, radius);
    } else {
      p.drawRect(shapeRect);
    }
  };
  if (s.backStyle() == 1) drawPath(toQColor(s.backColor()), Qt::NoPen);
  if (s.fillStyle() == kFillSolid) drawPath(toQColor(s.fillColor()), Qt::NoPen);
  if (border) {
    QPen pen(toQColor(s.borderColor()), bw == 1 ? 0 : bw,
             bw == 1 ? penStyle(s.borderStyle()) : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    drawPath(Qt::NoBrush, pen);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  state = PaintState{};
}

void CanvasWidget::paintLine(QPainter& p, PaintState& state, const Item& it) {
  if (it.penStyle == Qt::NoPen) return;
  if (state.penColor != it.color || state.penWidth != it.penWidth ||
      state.penStyle != it.penStyle) {
    state.penColor = it.color;
    state.penWidth = it.penWidth;
    state.penStyle = it.penStyle;
    QPen pen(QColor::fromRgb(it.color), it.penWidth <= 1 ? 0 : it.penWidth, it.penStyle);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
  }
  p.drawLine(it.end1, it.end2);
}

}  // namespace kel::platform
