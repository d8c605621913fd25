// A sheet of every component picture as the Qt backend paints it: the canvas pictures at 15 twips
// a pixel with the type name under each, then the palette pictures. Written to the file named by
// KEL_PICTURE_SHEET (scripts/screenshot-qt); KEL_PICTURE_SHEET_ZOOM enlarges it for a close look.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "core/records.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "design/library_declarations.h"
#include "platform/controls.h"
#include "platform/qt/qt_canvas.h"
#include "render/component_pictures.h"
#include "tests/common/design_start.h"
#include "tests/qt/qt_test_app.h"

namespace kel::platform {
namespace {

// Stored picture sizes are divided by this to get pixels, and the same value goes to paintPicture,
// so a picture 480 wide fills a 32 pixel target.
constexpr double kTpp = 15;

struct Cell {
  int pictureId;
  int width, height;  // pixels
  QString caption;
};

// Lays the cells out in rows of at most `rowWidth` pixels and paints them; returns the height used.
int paintCells(QPainter* p, const std::vector<Cell>& cells, int top, int rowWidth,
               const QString& title) {
  const int gap = 14, captionHeight = 14;
  QFont titleFont("Arial");
  titleFont.setPixelSize(14);
  titleFont.setBold(true);
  // With a null painter only the drawing is skipped; the layout below still runs, so a measuring
  // pass returns the same height as the painting pass.
  if (p) {
    p->setFont(titleFont);
    p->setPen(QColor(30, 30, 30));
    p->drawText(gap, top + 16, title);
  }
  int y = top + 28, x = gap, lineHeight = 0;
  QFont captionFont("Arial");
  captionFont.setPixelSize(10);
  for (const Cell& c : cells) {
    // A column is at least 96 pixels wide to leave room for the caption; a 32 pixel picture is
    // centred in it, 32 pixels from its left edge.
    const int w = std::max(c.width, 96);
    // The x > gap test keeps a cell wider than the row on the row it starts, instead of leaving an
    // empty row above it.
    if (x + w > rowWidth && x > gap) {
      x = gap;
      y += lineHeight + gap;
      lineHeight = 0;
    }
    if (p) {
      const QRect target(x + (w - c.width) / 2, y, c.width, c.height);
      p->setPen(QColor(220, 220, 220));
      // The frame runs one pixel outside the picture on all four sides, so the picture doesn't
      // cover it.
      p->drawRect(target.adjusted(-1, -1, 0, 0));
      paintPicture(*p, c.pictureId, target, kTpp);
      p->setFont(captionFont);
      p->setPen(QColor(90, 90, 90));
      p->drawText(QRect(x - 4, y + c.height + 2, w + 8, captionHeight), Qt::AlignHCenter,
                  c.caption);
    }
    x += w + gap;
    lineHeight = std::max(lineHeight, c.height + captionHeight + 2);
  }
  // The height is relative to `top` and includes the closing gap: an empty list gives 28 + 0 + 14
  // = 42.
  return y + lineHeight + gap - top;
}

TEST(QtScreenshot, ComponentPictureSheet) {
  const QString path = qEnvironmentVariable("KEL_PICTURE_SHEET");
  if (path.isEmpty()) GTEST_SKIP() << "KEL_PICTURE_SHEET not set";
  // An unset or non-numeric zoom reads as 0 and is raised to 1.
  const int zoom = std::max(1, qEnvironmentVariableIntValue("KEL_PICTURE_SHEET_ZOOM"));
  qtTestApp();
  clearPictures();
  kel::testing::buildLibraryForTests();
  registerComponentPictures();

  std::vector<Cell> canvas, palette;
  for (const ComponentDeclaration& decl : kComponentDeclarations) {
    const QString name = QString::fromUtf8(decl.key);
    // A type with no registered canvas picture gets no cell; the palette lookup below is
    // independent of this one.
    if (const Picture* pic = findPicture(componentPicture(decl.typeCode))) {
      canvas.push_back({componentPicture(decl.typeCode), static_cast<int>(pic->width / kTpp),
                        static_cast<int>(pic->height / kTpp), name});
    }
    if (const Picture* pic = findPicture(palettePicture(decl.typeCode))) {
      palette.push_back({palettePicture(decl.typeCode), static_cast<int>(pic->width / kTpp),
                         static_cast<int>(pic->height / kTpp), name});
    }
  }
  const int width = 1000;
  // Both lists are measured first because the image needs its full height before painting, and h1
  // is also where the palette section starts.
  const int h1 = paintCells(nullptr, canvas, 0, width, "");
  const int h2 = paintCells(nullptr, palette, 0, width, "");
  QImage image(width * zoom, (h1 + h2) * zoom, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter p(&image);
    // Scaling here keeps the layout in unzoomed pixels: zoom 3 gives an image 3000 wide with the
    // same rows.
    p.scale(zoom, zoom);
    paintCells(&p, canvas, 0, width, "Canvas pictures (15 twips a pixel)");
    paintCells(&p, palette, h1, width, "Palette pictures");
  }
  // A failed save doesn't end the test, so the shared tables below are still cleared.
  EXPECT_TRUE(image.save(path));
  clearPictures();
  resetRecordTables();
}

}  // namespace
}  // namespace kel::platform
