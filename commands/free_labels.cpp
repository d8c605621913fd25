// The free-label commands (commands/free_labels.h).
#include "commands/free_labels.h"

#include <vector>

#include "core/compaction.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/rounding.h"

namespace kel {
namespace {

constexpr std::int32_t kHighestLabelIndex = 32767;
constexpr double kSizeStep = 0.25;
constexpr int kSizeTries = 20;
// "Up" searches no further than this (its first try is always made).
constexpr double kHighestTriedSize = 27;

// The live record of the shown screen that carries label `label`; 0 none.
std::int32_t recordOf(std::int32_t label) {
  // Rows run from 1 to cur and may include deleted ones, hence the isLive test; the first match
  // wins.
  for (std::int32_t r = 1; r <= T_LabelGP.cur; ++r)
    if (T_LabelGP.isLive(r) && T_LabelGP[r].ID_T_Scr == Screen_ID_show &&
        T_LabelGP[r].IDXlblGP == label)
      return r;
  return 0;
}

// The lowest label index no label of the shown screen carries; 0 when all are taken.
std::int16_t lowestFreeIndex() {
  std::vector<bool> taken(kHighestLabelIndex + 1, false);
  for (std::int32_t r = 1; r <= T_LabelGP.cur; ++r) {
    if (!T_LabelGP.isLive(r) || T_LabelGP[r].ID_T_Scr != Screen_ID_show) continue;
    const std::int32_t index = T_LabelGP[r].IDXlblGP;
    // An index outside the range must not reach the vector. With 1, 2 and 4 taken, the search
    // below gives 3.
    if (index >= 1 && index <= kHighestLabelIndex) taken[static_cast<std::size_t>(index)] = true;
  }
  for (std::int32_t n = 1; n <= kHighestLabelIndex; ++n)
    if (!taken[static_cast<std::size_t>(n)]) return static_cast<std::int16_t>(n);
  return 0;
}

// What every command ends with: no selected segments, the normal pointer.
void finish() {
  Tp_SelLineScr_cur = 0;
  windowServices().pointer.normal();
}

// The new label and its record; 0 and nothing left behind when either cannot be made.
std::int16_t createLabel(FrmGE& ge) {
  // Compacting comes first so that the rows of deleted labels are free again before the room
  // check. Record numbers found earlier may no longer hold afterwards.
  Defragmentation_T_LabelGP();
  if (!fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)) return 0;
  const std::int16_t n = lowestFreeIndex();
  // The control can still be loaded although no live record of the shown screen carries the index;
  // then nothing is created.
  if (n == 0 || ge.lblGP.loaded(n)) return 0;
  platform::Label& label = ge.lblGP.load(n);
  const std::string caption = "General Purpose Label - Idx(" + std::to_string(n) + ")";
  label.setCaption(caption);
  label.move(globCanvasPressX, globCanvasPressY);
  label.setVisible(true);
  label.zOrder(0);
  const platform::Font& font = label.font();
  // The record takes whole coordinates, halves going to the even number (10.5 gives 10, 11.5 gives
  // 12). The control exists already, so a refused insert has to unload it again.
  if (!T_LabelGP_Insert(Screen_ID_show, font.size, font.bold ? 1 : 0, roundHalfEven(label.left()),
                        roundHalfEven(label.top()), n, caption)) {
    ge.lblGP.unload(n);
    return 0;
  }
  return n;
}

}  // namespace

std::int16_t Taster_GeneralPurposeLabelCreate() {
  return guarded("Taster_GeneralPurposeLabelCreate", [&]() -> std::int16_t {
    const std::int16_t n = createLabel(frmGE.get());
    finish();
    return n;
    return 0;
  });
}

void Taster_GeneralPurposeLabelCreateCopy() {
  std::string step = "[1]";
  guarded("Taster_GeneralPurposeLabelCreateCopy", step, [&] {
    FrmGE& ge = frmGE.get();
    const std::int16_t n = createLabel(ge);
    finish();
    step = "[2]";
    // Looked up only after createLabel, whose compaction may move records. When the source is
    // missing, the new label stays as created.
    const std::int32_t source = recordOf(globLblGPIDX);
    const std::int32_t copy = recordOf(n);
    if (n == 0 || source == 0 || copy == 0) return;
    step = "[3]";
    const LabelGPRecord from = T_LabelGP[source];
    LabelGPRecord& to = T_LabelGP[copy];
    to.Caption = from.Caption;
    to.LabFontIUB = from.LabFontIUB;
    to.LabFontSize = from.LabFontSize;
    if (!ge.lblGP.loaded(globLblGPIDX)) return;
    const platform::Label& original = ge.lblGP[globLblGPIDX];
    platform::Label& label = ge.lblGP[n];
    label.setCaption(original.caption());
    // Starting from the new label's own font and changing four properties keeps the rest of it as
    // it was.
    platform::Font font = label.font();
    font.size = original.font().size;
    font.bold = original.font().bold;
    font.italic = original.font().italic;
    font.underline = original.font().underline;
    label.setFont(font);
  });
}

void Taster_GeneralPurposeLabelDelete(std::int32_t label) {
  guarded("Taster_GeneralPurposeLabelDelete", [&] {
    FrmGE& ge = frmGE.get();
    // Goes through the whole table rather than stopping at the first match, so duplicate records
    // of the label go too; the loaded test keeps the control from being unloaded twice.
    for (std::int32_t r = 1; r <= T_LabelGP.cur; ++r) {
      if (!T_LabelGP.isLive(r) || T_LabelGP[r].ID_T_Scr != Screen_ID_show ||
          T_LabelGP[r].IDXlblGP != label)
        continue;
      if (ge.lblGP.loaded(label)) ge.lblGP.unload(label);
      T_LabelGP_Delete(r);
      if (label == globLblGPIDX) globLblGPIDX = -1;
    }
    finish();
  });
}

void Taster_GeneralPurposeLabelFont(std::int32_t label, const std::string& word, std::int16_t value,
                                    std::int16_t style) {
  guarded("Taster_GeneralPurposeLabelFont", [&] {
    FrmGE& ge = frmGE.get();
    const std::int32_t r = recordOf(label);
    if (r == 0 || !ge.lblGP.loaded(label)) return;
    platform::Label& control = ge.lblGP[label];
    LabelGPRecord& record = T_LabelGP[r];
    if (word == "Down" || word == "Up") {
      const double step = word == "Up" ? kSizeStep : -kSizeStep;
      const double before = control.font().size;
      double target = before + step;
      // The control may settle on another size than asked, so each try reads the size back and
      // stops at the first change. From 8 points, "Up" tries 8.25, 8.5 and so on, at most to 13 at
      // the 20th try; from 27 it tries 27.25 and then stops, as 27.5 is past the limit.
      for (int tries = 1;; ++tries) {
        control.setFontSize(target);
        if (control.font().size != before || tries >= kSizeTries) break;
        target += step;
        if (step > 0 && target > kHighestTriedSize) break;
      }
      // Stores the size the control took, not the target, so that record and screen agree.
      record.LabFontSize = control.font().size;
    } else if (word == "IUB") {
      const bool on = value != 0;
      if (style == 0) control.setFontBold(on);
      if (style == 1) control.setFontItalic(on);
      if (style == 2) control.setFontUnderline(on);
      // The style being set comes from on, the other two from the old digits. With 101 (italic and
      // bold) and underline switched on, the result is 100 + 10 + 1 = 111; switching bold off then
      // gives 110.
      const std::int16_t digits = record.LabFontIUB;
      const bool italic = style == 1 ? on : (digits / 100) % 10 == 1;
      const bool underline = style == 2 ? on : (digits / 10) % 10 == 1;
      const bool bold = style == 0 ? on : digits % 10 == 1;
      record.LabFontIUB = static_cast<std::int16_t>(italic * 100 + underline * 10 + bold);
    }
  });
}

}  // namespace kel
