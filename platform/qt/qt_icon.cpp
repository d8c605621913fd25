// The program's icon (see qt_icon.h). The drawing is made on a 64-unit square and scaled.
#include "platform/qt/qt_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kel::platform {
namespace {

const QColor kTile(0x1F, 0x4E, 0x8C);
const QColor kTileEdge(0x12, 0x30, 0x58);
const QColor kGate(0xFF, 0xFF, 0xFF);

QPixmap drawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);

  p.setPen(QPen(kTileEdge, 2));
  p.setBrush(kTile);
  p.drawRoundedRect(QRectF(3, 3, 58, 58), 11, 11);

  // The wires: two inputs and the output.
  p.setPen(QPen(kGate, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QLineF(8, 24, 18, 24));
  p.drawLine(QLineF(8, 40, 18, 40));
  p.drawLine(QLineF(48, 32, 57, 32));

  // The gate: a flat back and a round front.
  QPainterPath gate;
  gate.moveTo(16, 15);
  gate.lineTo(31, 15);
  gate.arcTo(QRectF(14, 15, 34, 34), 90, -180);
  gate.lineTo(16, 49);
  gate.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kGate);
  p.drawPath(gate);

  // A clock wave inside the gate.
  QPainterPath wave;
  wave.moveTo(19, 38);
  for (const QPointF& point : {QPointF(24, 38), QPointF(24, 26), QPointF(31, 26), QPointF(31, 38),
                               QPointF(38, 38), QPointF(38, 26), QPointF(42, 26)})
    wave.lineTo(point);
  p.setPen(QPen(kTile, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  return pixmap;
}

}  // namespace

QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawIcon(size));
  return icon;
}

}  // namespace kel::platform
