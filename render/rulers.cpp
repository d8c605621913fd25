// The rulers: marks and numbers on the four edges of the canvas, placed from its size. Each edge
// has 11 marks (the first and last twice as long) and 10 labels, whose left (or top) edge lies
// halfway between two neighbouring marks.
#include "render/rulers.h"

#include <string>

#include "core/errors.h"
#include "editor/frm_ge.h"
#include "platform/controls.h"

namespace kel {
namespace {

constexpr platform::Twips kMarkShort = 60;  // the thickness of every mark, and the short length
constexpr platform::Twips kMarkLong = 120;  // the length of the end marks

// One edge: the first element index of its marks and labels (marks first..first+10, labels
// first..first+9, captions 1 to 10).
constexpr int kTopEdge = 1;
constexpr int kBottomEdge = 101;
constexpr int kLeftEdge = 201;
constexpr int kRightEdge = 301;

platform::Shape& loadMark(FrmGE& ge, int index, platform::Twips left, platform::Twips top,
                          platform::Twips width, platform::Twips height) {
  platform::Shape& mark = ge.shpRuler.load(index);
  mark.move(left, top, width, height);
  mark.setVisible(true);
  return mark;
}

platform::Label& loadLabel(FrmGE& ge, int index, int edgeFirst, platform::Twips left,
                           platform::Twips top) {
  platform::Label& label = ge.lblRuler.load(index);
  label.setCaption(std::to_string(index - edgeFirst + 1));
  // Fitted to the digits' advance; one pixel more each way keeps the drawn glyphs whole.
  label.move(left, top, label.width() + platform::kTwipsPerPixel,
             label.height() + platform::kTwipsPerPixel);
  label.setVisible(true);
  return label;
}

}  // namespace

void designRulerTemplates(FrmGE& ge) {
  const platform::Rgb grey = platform::rgb(128, 128, 128);
  platform::Shape& mark = ge.shpRuler[0];
  mark.setFillStyle(platform::kFillSolid);
  mark.setFillColor(grey);
  mark.setBorderStyle(platform::kBorderTransparent);
  mark.setVisible(false);
  platform::Label& label = ge.lblRuler[0];
  label.setForeColor(grey);
  label.setBackStyle(0);
  label.setAutoSize(true);
  label.setVisible(false);
}

void GraphEdit_Crtanje_Lenjira() {
  guarded("GraphEdit_Crtanje_Lenjira", [&] {
    FrmGE& ge = *frmGE;
    const float canvasWidth = static_cast<float>(ge.picHW.width());
    const float canvasHeight = static_cast<float>(ge.picHW.height());
    // The steps between marks, computed in single precision.
    const float stepX = canvasWidth / 10.0f - 30.0f;
    const float stepY = canvasHeight / 10.0f - 25.0f;
    auto midpoint = [](platform::Twips a, platform::Twips b) { return (a + b) / 2; };

    // Top edge.
    loadMark(ge, kTopEdge, 50, 85, kMarkLong, kMarkShort);
    for (int k = 1; k <= 10; ++k) {
      loadMark(ge, kTopEdge + k, stepX * static_cast<float>(k), 85,
               k == 10 ? kMarkLong : kMarkShort, kMarkShort);
    }
    for (int j = kTopEdge; j < kTopEdge + 10; ++j)
      loadLabel(ge, j, kTopEdge, midpoint(ge.shpRuler[j].left(), ge.shpRuler[j + 1].left()), 0);

    // Bottom edge.
    const platform::Twips bottomTop = canvasHeight - 180;
    loadMark(ge, kBottomEdge, 50, bottomTop, kMarkLong, kMarkShort);
    for (int k = 1; k <= 10; ++k) {
      loadMark(ge, kBottomEdge + k, stepX * static_cast<float>(k), bottomTop,
               k == 10 ? kMarkLong : kMarkShort, kMarkShort);
    }
    for (int l = kBottomEdge; l < kBottomEdge + 10; ++l) {
      loadLabel(ge, l, kBottomEdge, midpoint(ge.shpRuler[l].left(), ge.shpRuler[l + 1].left()),
                bottomTop - 70);
    }

    // Left edge; its last mark stands further out, like the first.
    loadMark(ge, kLeftEdge, 50, 100, kMarkShort, kMarkLong);
    for (int k = 1; k <= 10; ++k) {
      loadMark(ge, kLeftEdge + k, k == 10 ? 50 : 75, stepY * static_cast<float>(k), kMarkShort,
               k == 10 ? kMarkLong : kMarkShort);
    }
    for (int f = kLeftEdge; f < kLeftEdge + 10; ++f) {
      loadLabel(ge, f, kLeftEdge, f == kLeftEdge + 9 ? 0 : 50,
                midpoint(ge.shpRuler[f].top(), ge.shpRuler[f + 1].top()));
    }

    // Right edge; the two-digit label stands further left.
    const platform::Twips rightLeft = canvasWidth - 270 + 25;
    loadMark(ge, kRightEdge, rightLeft, 100, kMarkShort, kMarkLong);
    for (int k = 1; k <= 10; ++k) {
      loadMark(ge, kRightEdge + k, rightLeft, stepY * static_cast<float>(k), kMarkShort,
               k == 10 ? kMarkLong : kMarkShort);
    }
    const platform::Twips labelLeft = canvasWidth - 300 + 25;
    for (int v = kRightEdge; v < kRightEdge + 10; ++v) {
      loadLabel(ge, v, kRightEdge, v == kRightEdge + 9 ? labelLeft - 25 : labelLeft,
                midpoint(ge.shpRuler[v].top(), ge.shpRuler[v + 1].top()));
    }
  });
}

bool GraphEdit_RulersShown() {
  FrmGE* window = frmGE.ifLoaded();
  return window != nullptr && window->lblRuler.loaded(1) && window->lblRuler[1].visible();
}

void GraphEdit_FlipRulers() {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  platform::ControlArrayBase* rulers[] = {&window->lblRuler, &window->shpRuler};
  for (platform::ControlArrayBase* array : rulers) {
    for (const int index : array->indexes()) {
      platform::Control& element = array->element(index);
      element.setVisible(index != 0 && !element.visible());
    }
  }
}

}  // namespace kel
