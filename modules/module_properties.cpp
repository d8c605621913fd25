// The module properties dialog (modules/module_properties.h): its opener, the frame's symbol
// settings and key filters, and the sub-module OK that changes the record and the symbol at once.
#include "modules/module_properties.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "dialog/record_text.h"
#include "editor/frm_ge.h"
#include "modules/module_clocks.h"
#include "platform/rounding.h"
#include "render/hierarchy_tree.h"
#include "render/module_path.h"
#include "render/property_panel.h"
#include "render/render_values.h"
#include "render/screen_repaint.h"
#include "render/selection_frames.h"
#include "render/submodule_symbols.h"

namespace kel {
namespace {

constexpr char kSubModule[] = "SubModule";
constexpr int kKeyBackspace = 8;
constexpr std::int32_t kShownModule = -999;  // globMMImageIDX: the module of the shown screen
constexpr double kTitleInset = 45;           // the title label's inset in the symbol
constexpr double kPortCentreCorrection = 15;
constexpr char kScaleRefusedEnglish[] =
    "There is at least ONE signal on OutPut Port. Scale Width operation is canceled.";
constexpr char kScaleRefusedSerbian[] =
    "Postoji najmanje JEDAN signal vezan na izlazni port. Operacija skaliranja po horizontali je "
    "obustavljena.";

bool separator(int key) { return key == '|' || key == '~'; }

// The number the scale box starts with (a pasted text may hold anything); 0 for none, 9999 at
// most, which the scale's limit cuts anyway.
std::int32_t leadingNumber(const std::string& text) {
  // Blanks at the front are trimmed and the first character that is no digit ends the number:
  // "250%" gives 250 and "abc" gives 0. The cap is applied at every digit, so a long run of digits
  // stays at 9999 and cannot overflow the product.
  std::int32_t value = 0;
  for (char c : trimBlanks(text)) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
    value = std::min(value * 10 + (c - '0'), 9999);
  }
  return value;
}

// The placement behind symbol picture `image` of the shown screen; 0 none.
std::int32_t placementOfImage(std::int32_t image) {
  // Both steps are checked because a live picture row may still name a placement that is no longer
  // in use; callers treat the 0 as "no symbol" and stop there.
  if (!Tp_Image.isLive(image)) return 0;
  const std::int32_t placement = std::as_const(Tp_Image)[image].ScrObj;
  return Ti_ScrObj.isLive(placement) ? placement : 0;
}

// Whether the symbol's object has an OUT connector (a Port Module).
bool hasOutConnector(std::int32_t placement) {
  const std::int32_t object = std::as_const(Ti_ScrObj)[placement].ID_T_Obj;
  return T_Object.isLive(object) && !std::as_const(T_Object)[object].Stanje_Out_ps.empty();
}

// The port rows of the shown screen that belong to placement `placement`.
template <typename Visit>
void forEachPort(std::int32_t placement, Visit visit) {
  // Rows count from 1 to cur with unused ones in between, hence the isLive test. The visitor
  // receives the row itself, so a lambda that takes it by non-const reference changes the table.
  for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row)
    if (Tp_SpSMC.isLive(row) && std::as_const(Tp_SpSMC)[row].ScrObj == placement)
      visit(Tp_SpSMC[row]);
}

void fillClocks(FrmDialog& window, const ModuleRecord& module) {
  // The list of clocks is filled for every module; the four boxes are written only when the
  // module's own clock row is live, otherwise they are left as they stand.
  fillClockRows(window.lstTimeTableMM);
  if (!T_Clock.isLive(module.ID_T_Clock)) return;
  const ClockRecord& own = std::as_const(T_Clock)[module.ID_T_Clock];
  window.txtMMClock[0].setText(std::to_string(module.ID_T_Clock));
  window.txtMMClock[1].setText(own.Naziv);
  window.txtMMClock[2].setText(std::to_string(own.ID_T_SysClock));
  window.txtMMClock[3].setText(std::to_string(own.Clock));
}

void redrawSelectionEdges(const platform::Image& picture) {
  // The old marks go first, then the picture's present rectangle is marked. Callers must therefore
  // have finished moving or resizing the picture before they call this.
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
  Sub_shpEdgeObjSelect(picture.left(), picture.top(), picture.width(), picture.height(), 1, "Sel",
                       true);
}

// The symbol scaled to the new width scale; returns whether its width changed.
bool applyScale(FrmGE& ge, std::int32_t image, std::int32_t placement, ModuleRecord& module,
                std::int32_t scale) {
  // The check runs over all ports before anything is written, so a refusal leaves ScaleWidth, the
  // picture and the placement as they were. One taken port of Tip 1 is enough to refuse.
  bool outPortInUse = false;
  forEachPort(placement, [&](const SpSMCRecord& row) {
    if (row.Tip == 1 && row.PZauzet == 1) outPortInUse = true;
  });
  if (outPortInUse) {
    GMsgBoxText(kScaleRefusedEnglish, kScaleRefusedSerbian, kMsgWarning, "Edit", -1,
                "Message=730:0.1");
    return false;
  }
  module.ScaleWidth = scale;
  // A damaged record may hold a scale below 100: the symbol was drawn at 100 then.
  const double ratio = static_cast<double>(scale) / std::max(globMMOldScale, 100);
  // The picture still has the width of the old scale, so the new width is the present one times
  // the ratio. From scale 100 to 150 a width of 3000 becomes 4500; back from 150 to 120 the ratio
  // is 0.8 and 4500 becomes 3600. The old width has to be read before setWidth, since the ports
  // are shifted by the difference.
  platform::Image& picture = ge.imgObject[image];
  const double oldWidth = roundHalfEven(picture.width());
  const double newWidth = roundHalfEven(picture.width() * ratio);
  picture.setWidth(newWidth);
  ge.shpObject[image].setWidth(newWidth);
  redrawSelectionEdges(picture);
  ge.lblObject[image].setWidth(newWidth - 3 * kTitleInset);
  Ti_ScrObj[placement].Width = static_cast<std::int32_t>(newWidth);
  // At an unchanged scale the ports need no shift, and the false result spares the caller the
  // redraw of the whole screen.
  if (ratio == 1) return false;
  // Only ports of Tip 1 follow the changed width; the others keep their place. With 3000 grown to
  // 4500 each label and its spot go 1500 to the right, and the row's Left is read back from the
  // moved label so that record and screen agree.
  forEachPort(placement, [&](SpSMCRecord& row) {
    if (row.Tip != 1) return;
    platform::Label& label = ge.lblSpSMConn[row.IDXlblSpSMConn];
    platform::Shape& spot = ge.shpSpSMConn[row.IDXlblSpSMConn];
    label.setLeft(label.left() + newWidth - oldWidth);
    spot.setLeft(spot.left() + newWidth - oldWidth);
    row.Left = roundHalfEven(label.left());
  });
  return true;
}

// The title band added to or taken from the top of the symbol when the title spot moves into or
// out of the top-left corner; the ports stay where they are.
void applyTitleBand(FrmGE& ge, std::int32_t image, std::int32_t placement, std::int32_t spot) {
  // The title spots are 0 hidden, 1 top-left and 2 centre. Only spot 1 needs a band, so leaving it
  // gives 1 (the symbol shrinks), entering it gives -1 (the symbol grows), and a change between 0
  // and 2 gives 0.
  int direction = 0;
  if (globMMOldTitleSpot == 1 && (spot == 0 || spot == 2)) direction = 1;
  if ((globMMOldTitleSpot == 0 || globMMOldTitleSpot == 2) && spot == 1) direction = -1;
  if (direction == 0) return;
  // The band's height comes from the label with index 0, not from this symbol's own label. With a
  // label height of 255 the band is 300 in either direction.
  const double band = roundHalfEven(ge.lblObject[0].height() + kTitleInset) * direction;
  platform::Image& picture = ge.imgObject[image];
  // Top and height change by opposite amounts, which keeps the bottom edge fixed: top 1000 and
  // height 3000 with a band of 300 become 1300 and 2700, and the bottom stays at 4000.
  picture.move(picture.left(), picture.top() + band, picture.width(), picture.height() - band);
  platform::Shape& outline = ge.shpObject[image];
  outline.move(outline.left(), picture.top(), outline.width(), picture.height());
  redrawSelectionEdges(picture);
  platform::Shape& mark = ge.shpOpenMode[image];
  mark.setTop(mark.top() + band);
  ScrObjRecord& record = Ti_ScrObj[placement];
  record.Top = roundHalfEven(picture.top());
  record.Height = roundHalfEven(picture.height());
  // The height is the divisor below, so a symbol with no height left keeps its old port
  // percentages.
  if (picture.height() <= 0) return;
  forEachPort(placement, [&](SpSMCRecord& row) {
    const double labelHeight = ge.lblSpSMConn[row.IDXlblSpSMConn].height();
    // Y is the port's place as a percentage of the symbol's height, so it must be worked out again
    // although the port itself has not moved. With Top 2530 and a label height of 270, a symbol at
    // 1000 with height 3000 gives 1650 * 100 / 3000 = 55; after the band is taken off, at 1300
    // with height 2700, it gives 1350 * 100 / 2700 = 50.
    row.Y = (row.Top - picture.top() + labelHeight / 2 - kPortCentreCorrection) * 100 /
            picture.height();
  });
}

void placeTitle(FrmGE& ge, std::int32_t image, std::int32_t spot) {
  // The title is placed from the picture's present top and height, so this has to run after
  // applyTitleBand. A hidden title (spot 0) is still put in the centre, only not shown.
  const platform::Image& picture = ge.imgObject[image];
  platform::Label& title = ge.lblObject[image];
  if (spot == 0 || spot == 2) {
    title.setTop(roundHalfEven(picture.top() + (picture.height() - title.height()) / 2));
    title.setAlignment(platform::kAlignCenter);
  } else {
    title.setTop(roundHalfEven(picture.top() + kTitleInset));
    title.setAlignment(platform::kAlignLeft);
  }
  title.setVisible(spot != 0);
}

// The snapshot comparison of OK, the unload and the closing refresh.
void closeComparing() {
  // The comparison belongs to the snapshot that DlgSnapshots_WriteModulesMain took when the dialog
  // opened. It comes before the window is closed, and its result is kept as -1 for true and 0 for
  // false.
  globOKButton_RaditiPripremu = DlgSnapshots_CompareModulesMain() ? -1 : 0;
  CloseDialogWindow();
}

}  // namespace

void FrmDialog::designModuleSymbolFrame() {
  placeControls({
      // The captions of the three text boxes.
      {lblMM[0], 240, 720, 2000, 240},
      {lblMM[1], 240, 1920, 2000, 240},
      {lblMM[2], 240, 3120, 2000, 240},
      // The symbol's properties.
      {frmLabelMM, 3720, 1860, 2920, 2460},
      {lblMM[3], 120, 300, 600, 240},
      {txtMM[1], 720, 270, 2080, 315},
      {optLabelMM[0], 120, 660, 2600, 255},
      {optLabelMM[1], 120, 960, 2600, 255},
      {optLabelMM[2], 120, 1260, 2600, 255},
      {lblPom[68], 120, 1620, 1200, 240},
      {txtMM[3], 1380, 1590, 600, 315},
      {lblMM[4], 2040, 1620, 300, 240},
      {chkLabelMM, 120, 2040, 2600, 255},
      // The clock's fields and the active clocks.
      {lblMM[5], 240, 600, 1200, 240},
      {txtMMClock[0], 1500, 570, 1500, 315},
      {lblMM[6], 240, 930, 1200, 240},
      {txtMMClock[1], 1500, 900, 1500, 315},
      {lblMM[7], 240, 1260, 1200, 240},
      {txtMMClock[2], 1500, 1230, 1500, 315},
      {lblMM[8], 240, 1590, 1200, 240},
      {txtMMClock[3], 1500, 1560, 1500, 315},
      {lblMM[9], 3240, 300, 3000, 240},
      {lblMM[10], 3240, 540, 3000, 240},
      {lstTimeTableMM, 3240, 810, 3120, 1485},
  });
  const char* textCaptions[] = {"Description:", "Note:", "Miscellaneous:"};
  for (int box = 0; box <= 2; ++box) lblMM[box].setCaption(textCaptions[box]);
  txtMM[0].setMaxLength(100);
  for (int box = 0; box <= 2; ++box) txtMMmulti[box].setMaxLength(kModuleTextLength);
  txtMM[0].setFont(platform::Font{"Arial", 8.25, true});
  frmLabelMM.setCaption(" Symbol Properties ");
  lblMM[3].setCaption("Title:");
  txtMM[1].setMaxLength(100);
  // The index of an option is the number stored in lblObjectInd, so the order of these captions
  // must match the spots that applyTitleBand and placeTitle test for.
  const char* spotCaptions[] = {"Dont Show Title", "Show Title,  Top-Left", "Show Title,  Center"};
  for (int option = 0; option <= 2; ++option) optLabelMM[option].setCaption(spotCaptions[option]);
  lblPom[68].setCaption("Scale Width:");
  // Three characters allow 999 at most, the same upper limit that OK applies to the scale.
  txtMM[3].setMaxLength(3);
  txtMM[3].setAlignment(platform::kAlignRight);
  lblMM[4].setCaption("%");
  chkLabelMM.setCaption("Open for Entering Into");

  const char* clockCaptions[] = {"Clock ID:", "Clock Name:", "System Clock:", "Clock:"};
  // Labels 5 to 8 stand beside clock boxes 0 to 3. The boxes are locked because OK reads nothing
  // back from them.
  for (int field = 0; field <= 3; ++field) {
    lblMM[5 + field].setCaption(clockCaptions[field]);
    txtMMClock[field].setLocked(true);
  }
  lblMM[9].setCaption("Active Clocks");
  lblMM[10].setCaption("System Clock, Clock, Clock Name");

  txtMM.keyPress.connect([this](int index, int& key) { txtMM_KeyPress(index, key); });
  txtMMmulti.keyPress.connect([this](int index, int& key) { txtMMmulti_KeyPress(index, key); });
}

// Setting the key to 0 drops it. Box 3, the scale, takes digits and backspace only; the other
// boxes refuse the separators '|' and '~'. Pasted text does not have to pass here, which is why OK
// cleans every box once more.
void FrmDialog::txtMM_KeyPress(int index, int& keyCode) {
  guarded("txtMM_KeyPress[frmDialog]", [&] {
    if (index == 3) {
      if ((keyCode < '0' || keyCode > '9') && keyCode != kKeyBackspace) keyCode = 0;
    } else if (separator(keyCode)) {
      keyCode = 0;
    }
  });
}

void FrmDialog::txtMMmulti_KeyPress(int, int& keyCode) {
  if (separator(keyCode)) keyCode = 0;
}

void Taster_mnu_PM_Canvas_MainModule(const std::string& source, std::int32_t shown) {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Canvas_MainModule", step, [&] {
    // There are three ways in. Any source but "SubModule" shows module 1. A sub-module with
    // `shown` not 0 is the module of the shown screen, marked by kShownModule in place of a
    // picture. Otherwise the selected picture leads to its placement, that to its object, and the
    // object's Grupa to the module; a broken link on this way ends the call before anything is
    // stored or opened.
    const bool subModule = source == kSubModule;
    std::int32_t m = 1;
    std::int32_t image = 0;
    if (subModule) {
      if (shown != 0) {
        m = Module_ID_show;
        image = kShownModule;
      } else {
        const std::int32_t placement = placementOfImage(globSelObjImageIDX);
        if (placement == 0) return;
        const std::int32_t object = std::as_const(Ti_ScrObj)[placement].ID_T_Obj;
        if (!T_Object.isLive(object)) return;
        m = std::as_const(T_Object)[object].Grupa;
        image = globSelObjImageIDX;
      }
      if (!T_Module.isLive(m)) return;
      globMMModuleIDX = m;
      globMMImageIDX = image;
    }
    step = "[2]";
    // The snapshot has to be written before OK can change the record, since closeComparing
    // compares against it.
    DlgSnapshots_WriteModulesMain();
    const ModuleRecord& module = std::as_const(T_Module)[m];
    globDialogMode = subModule ? "Canvas_SubModuleProp" : "Canvas_MainModule";
    FrmDialog& window = frmDialog.get();
    if (subModule) {
      // OK needs these values as they were at opening: the old spot decides about the title band,
      // the old scale is the divisor of the width ratio, and the old open mode tells whether the
      // mode may change at all.
      globMMOldTitleSpot = module.lblObjectInd;
      globMMOldScale = module.ScaleWidth;
      globMMOldOpenMode = module.OpenMode;
      // A stored spot outside 0..2 would index past the three options, so no option is set for it
      // here.
      if (module.lblObjectInd >= 0 && module.lblObjectInd <= 2)
        window.optLabelMM[module.lblObjectInd].setValue(true);
      // The box reads the other way round from the number: ticked means OpenMode 0. Mode 2 shows
      // an empty box that cannot be changed.
      window.chkLabelMM.setValue(module.OpenMode == 0 ? 1 : 0);
      window.chkLabelMM.setEnabled(module.OpenMode != 2);
    } else {
      window.frmLabelMM.setEnabled(false);
      window.frmLabelMM.setVisible(false);
      // Without the symbol frame the second and third text boxes can be as wide as the first; for
      // a sub-module they are cut to 3360 to leave room for the frame, which starts at 3720.
      for (int box = 1; box <= 2; ++box)
        window.txtMMmulti[box].setWidth(window.txtMMmulti[0].width());
    }
    if (subModule) {
      for (int box = 1; box <= 2; ++box) window.txtMMmulti[box].setWidth(3360);
    }
    step = "[3]";
    ShowDialogWindow();
    // Name and title are kept trimmed, because OK puts them back when the user leaves the box
    // blank.
    globMMOldName = trimBlanks(module.Naziv);
    globMMOldTitle = trimBlanks(module.SymbolTitle);
    window.txtMM[0].setText(globMMOldName);
    window.txtMM[1].setText(globMMOldTitle);
    window.txtMM[3].setText(std::to_string(module.ScaleWidth));
    window.txtMMmulti[0].setText(module.locDesc);
    window.txtMMmulti[1].setText(module.locNote);
    window.txtMMmulti[2].setText(module.locMisc);
    // The module of the shown screen has no symbol picture here that could be changed, so its
    // title, spot, scale and open mode are locked, while the name and the three texts stay open
    // for editing.
    if (subModule && image == kShownModule) {
      window.txtMM[1].setEnabled(false);
      for (int option = 0; option <= 2; ++option) window.optLabelMM[option].setEnabled(false);
      window.txtMM[3].setEnabled(false);
      window.chkLabelMM.setEnabled(false);
      window.lblPom[68].setCaption("Scale:");
    } else if (subModule && !hasOutConnector(placementOfImage(image))) {
      // A symbol without an OUT connector can neither hide its title nor be scaled. This agrees
      // with OK, which calls applyScale and applyTitleBand only for symbols that have one.
      window.optLabelMM[0].setEnabled(false);
      window.lblPom[68].setCaption("Scale:");
      window.txtMM[3].setEnabled(false);
    }
    step = "[4]";
    fillClocks(window, module);
  });
}

void Taster_mnu_PM_Object_SubModuleProperties() {
  guarded("Taster_mnu_PM_Object_SubModuleProperties",
          [&] { Taster_mnu_PM_Canvas_MainModule(kSubModule, 0); });
}

void OKButton_Canvas_SubModuleProp() {
  std::string step = "[1]";
  guarded("OKButton_Canvas_SubModuleProp[frmDialog]", step, [&] {
    FrmDialog& window = frmDialog.get();
    const std::int32_t m = globMMModuleIDX;
    const std::int32_t image = globMMImageIDX;
    // When the module is no longer live nothing is stored, but the window is still closed in the
    // usual way.
    if (!T_Module.isLive(m)) {
      closeComparing();
      return;
    }
    ModuleRecord& module = T_Module[m];
    platform::TextBox& nameBox = window.txtMM[0];
    // The cleaned text goes back into the box because later steps read the box again, for the
    // object's name and the symbol's caption. A box left blank gets the old name back; the three
    // long texts below may be empty.
    nameBox.setText(withoutSeparators(nameBox.text()));
    if (trimBlanks(nameBox.text()).empty()) nameBox.setText(globMMOldName);
    module.Naziv = trimBlanks(nameBox.text());
    platform::TextBox& titleBox = window.txtMM[1];
    titleBox.setText(withoutSeparators(titleBox.text()));
    if (trimBlanks(titleBox.text()).empty()) titleBox.setText(globMMOldTitle);
    module.SymbolTitle = trimBlanks(titleBox.text());
    module.locDesc = withoutSeparators(window.txtMMmulti[0].text());
    module.locNote = withoutSeparators(window.txtMMmulti[1].text());
    module.locMisc = withoutSeparators(window.txtMMmulti[2].text());

    step = "[2]";
    // The sub-module's object (a gate's Grupa is its feedback group, not a module).
    for (std::int32_t object = 1; object <= T_Object.cur; ++object) {
      if (!T_Object.isLive(object)) continue;
      ObjectRecord& record = T_Object[object];
      if (record.ID_T_TObj != 1 || record.Grupa != m) continue;
      record.Naziv = nameBox.text();
      break;
    }
    FrmGE* editor = frmGE.ifLoaded();
    // For kShownModule (-999) the placement stays 0, so onCanvas is false and every step that
    // touches the symbol is skipped; the record's texts and title spot are stored all the same.
    const std::int32_t placement = image > 0 ? placementOfImage(image) : 0;
    const bool onCanvas = editor != nullptr && placement != 0 && editor->imgObject.loaded(image);
    if (onCanvas) editor->lblObject[image].setCaption(titleBox.text());
    if (editor != nullptr) {
      const std::string caption = fn_AbsoluteModuleName(1);
      if (!caption.empty()) editor->setCaption(caption);
    }
    // With no option set the spot stays 0, the hidden title.
    std::int32_t spot = 0;
    for (int option = 0; option <= 2; ++option)
      if (window.optLabelMM[option].value()) spot = option;
    module.lblObjectInd = static_cast<std::int16_t>(spot);
    // An empty box gives 0 and so becomes 100, "50" becomes 100 as well, and a pasted "12345" is
    // cut to 9999 and then to 999. The result is at least 100, so a symbol cannot be made narrower
    // than at scale 100.
    const std::int32_t scale = std::clamp(leadingNumber(window.txtMM[3].text()), 100, 999);
    window.txtMM[3].setText(std::to_string(scale));

    step = "[3]";
    bool widthChanged = false;
    if (onCanvas) {
      if (hasOutConnector(placement)) {
        // ScaleWidth is stored inside applyScale, so it changes only for a symbol with an OUT
        // connector and only when the scaling is not refused. Title and band are handled even
        // after a refusal.
        widthChanged = applyScale(*editor, image, placement, module, scale);
        applyTitleBand(*editor, image, placement, spot);
      }
      step = "[4]";
      // Mode 2 is fixed and survives OK whatever the box says. Otherwise a ticked box gives 0 and
      // an empty one 1, the reverse of the reading at opening, and the tree is drawn again only
      // when the mode differs from the old one.
      if (globMMOldOpenMode == 2) {
        window.chkLabelMM.setValue(0);
        module.OpenMode = 2;
      } else {
        module.OpenMode = window.chkLabelMM.value() == 1 ? 0 : 1;
        editor->shpOpenMode[image].setFillColor(
            colourOfNumber(fn_Dialog_SymbolPreview_SymbolDraw(module.OpenMode)));
        if (module.OpenMode != globMMOldOpenMode) TreeView_HierarhyGraph();
      }
      placeTitle(*editor, image, spot);
      // The node is looked up by a key made from the module number, such as "r12" for module 12,
      // and its text is changed only if that node exists. The sort is asked for again after the
      // new text, which may belong at another place.
      if (module.OpenMode == 0) {
        std::string text = fn_HierarchyTreeView(m);
        if (text.empty()) text = "---";
        const std::string key = "r" + std::to_string(m);
        if (text != globMMOldTitle && editor->treeLHHier.exists(key)) {
          editor->treeLHHier.setText(key, text);
          editor->treeLHHier.setSorted(true);
        }
      }
    }
    step = "[5]";
    // The panel is filled and the screen redrawn only after all records are written, so both show
    // the new values. The full redraw is needed only when ports moved with the width, and the
    // closing comparison comes last so that it covers every change made above.
    Properties_SelectDataAndFillForm("");
    if (widthChanged) Restauracija_seme_Preview(Screen_ID_show);
    closeComparing();
  });
}

}  // namespace kel
