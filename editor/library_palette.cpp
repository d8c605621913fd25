// The library palette (editor/library_palette.h).
#include "editor/library_palette.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/tables_work.h"
#include "editor/component_placement.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/rounding.h"
#include "render/component_pictures.h"

namespace kel {

namespace {

// The layout of the pictures (twips): the first line's top, the left margin, the gaps between
// pictures of a line, between lines and, besides that, before a new group.
constexpr platform::Twips kFirstTop = 370;
constexpr platform::Twips kLeftMargin = 120;
constexpr platform::Twips kColumnGap = 105;
constexpr platform::Twips kLineGap = 120;
constexpr platform::Twips kGroupGap = 350;
constexpr platform::Twips kLabelLeft = 40;
// The library tree's roots whose texts the group labels 1 to 3 carry.
constexpr const char* kGroupRootKeys[] = {"", "r2", "r3", "r0"};
// The key of the palette's tab in the library pane.
constexpr char kPaletteTabKey[] = "KombISeqKola";
// One step of the scroll bar moves the palette by this share of the pane's height.
constexpr double kScrollShare = 0.6;

// The group labels: 2 and 3 loaded beside the design element 1, captions and unscrolled tops.
void placeGroupLabels(FrmGE& ge) {
  for (int label = 1; label <= 3; ++label) {
    if (!ge.lblLHLibList.loaded(label)) ge.lblLHLibList.load(label);
    platform::Label& group = ge.lblLHLibList[label];
    const char* root = kGroupRootKeys[label];
    group.setCaption(ge.treeLHLibList.exists(root) ? ge.treeLHLibList.node(root).text : "");
    globLibLabelTop[label] = kLibLabelTops[label];
    group.move(kLabelLeft, globLibLabelTop[label]);
    group.setVisible(true);
  }
}

// The scroll bar: one step per 0.6 pane heights, its maximum the palette's height in pane heights,
// rounded, but at least the steps that bring the palette's bottom into view (the rounded quotient
// alone leaves the last lines out of reach in a low pane).
void setUpScrollBar(FrmGE& ge) {
  platform::ScrollBar& bar = ge.scrLHLibListV;
  bar.setValue(0);
  bar.setMin(0);
  const double paneHeight = ge.picLHLibList.height();
  int max = 0;
  if (paneHeight > 0) {
    max = roundHalfEven(globLibListHeight / paneHeight);
    const double beyondPane = globLibListHeight - paneHeight;
    if (beyondPane > 0)
      max = std::max(max, static_cast<int>(std::ceil(beyondPane / (kScrollShare * paneHeight))));
  }
  bar.setMax(max);
  bar.setSmallChange(1);
  if (max == 1) bar.setLargeChange(2);
  if (max == 2) bar.setLargeChange(1);
}

}  // namespace

void Taster_InitpicLHLibListKola(std::int16_t group) {
  guarded("Taster_InitpicLHLibListKola", [&] {
    FrmGE& ge = frmGE.get();
    for (const int index : ge.imgLHLibList.indexes())
      if (!ge.imgLHLibList.isDesignElement(index)) ge.imgLHLibList.unload(index);
    placeGroupLabels(ge);

    // Pictures of one line stand side by side; a greater row number starts a new line, a new
    // group starts one with the extra gap.
    bool first = true;
    platform::Twips top = 0, left = 0, next = 0;
    for (std::int32_t row = 1; row <= Tp_GOM_cur; ++row) {
      PaletteGridRecord& grid = Tp_GOM[row];
      if (group != 4 && grid.Group != group) continue;
      platform::Image& picture = ge.imgLHLibList.load(row);
      picture.setPicture(palettePicture(grid.TypeCode));
      picture.tag = std::to_string(grid.TypeCode);
      const platform::Twips height = picture.height();
      if (first) {
        top = kFirstTop;
        left = kLeftMargin;
        next = top + height + kLineGap;
        first = false;
      } else {
        const PaletteGridRecord& before = std::as_const(Tp_GOM)[row - 1];
        if (grid.Row <= before.Row && grid.Group == before.Group) {
          left += ge.imgLHLibList[row - 1].width() + kColumnGap;
          if (top + height + kLineGap > next) next = top + height + kLineGap;
        } else {
          if (grid.Row > before.Row) top = next;
          if (grid.Group != before.Group) top = next + kGroupGap;
          left = kLeftMargin;
          next = top + height + kLineGap;
        }
      }
      picture.move(left, top);
      grid.PictureTop = roundHalfEven(top);
      picture.setVisible(true);
      globLibListHeight = static_cast<std::int16_t>(roundHalfEven(next + kLineGap));
    }
    setUpScrollBar(ge);
  });
}

void imgLHLibList_Click(FrmGE& ge, int index) {
  guarded("imgLHLibList_Click[frmGE]", [&] {
    // While the timer runs for any action, a click neither highlights nor places.
    if (ge.TimerHold.running()) return;
    platform::Image& picture = ge.imgLHLibList[index];
    picture.setBorderStyle(1);
    globLibImageIDX = index;
    armHoldTimer(kHoldCodeLibPicture, holdTimerInterval(kHoldCodeLibPicture));
    Taster_IzborKola_Click(picture.tag, "Indeks", 0, -1);
  });
}

void scrLHLibListV_Change(FrmGE& ge) {
  guarded("scrLHLibListV_Change[frmGE]", [&] {
    const std::string key = ge.tabLibHier.selectedKey();
    const std::int32_t offset =
        roundHalfEven(ge.scrLHLibListV.value() * kScrollShare * ge.picLHLibList.height());
    if (key == kPaletteTabKey) {
      for (std::int32_t row = 1; row <= Tp_GOM_cur; ++row)
        if (ge.imgLHLibList.loaded(row))
          ge.imgLHLibList[row].setTop(std::as_const(Tp_GOM)[row].PictureTop - offset);
    }
    for (int label = 1; label <= 3; ++label)
      if (ge.lblLHLibList.loaded(label))
        ge.lblLHLibList[label].setTop(globLibLabelTop[label] - offset);
  });
}

void connectLibraryPalette(FrmGE& ge) {
  ge.imgLHLibList.click.connect([&ge](int index) { imgLHLibList_Click(ge, index); });
  ge.scrLHLibListV.change.connect([&ge] { scrLHLibListV_Change(ge); });
}

void resetLibraryPaletteValues() {
  globLibLabelTop = {};
  globLibListHeight = 0;
}

void treeLHLibList_NodeClick(const std::string& key) {
  Taster_IzborKola_Click(frmGE->treeLHLibList.node(key).text, "Naziv", 0, -1);
}

}  // namespace kel
