// Sub-module symbols on the canvas. Every control of one symbol sits at the index c of its
// picture (the placement's ImageIDX); every port's label and dot at its connector index
// (IDXlblSpSMConn). The port layout beside the symbol's edges is shared with Add Module.
#include "render/submodule_symbols.h"

#include <string>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "files/submodule_symbol.h"
#include "platform/rounding.h"
#include "render/inversion_circles.h"
#include "render/render_values.h"
#include "render/selection_frames.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// The look of the symbol's controls. The window set-up gives these to the templates (element 0);
// a template that lacks them still draws the symbol as it should.
constexpr platform::Rgb kFrameFill = platform::rgb(224, 224, 224);
constexpr int kFrameBorderWidth = 2;
constexpr double kCaptionHeight = 195;
constexpr double kPortDotSize = 80;
const platform::Font kCaptionFont{"Arial", 8.25, true, false, false};

// Two steps lead from a picture slot to its placement: the Tp_Image row c names a Ti_ScrObj row.
// Neither index is checked here, so c must be a slot in use.
const ScrObjRecord& placementOf(std::int32_t c) {
  return std::as_const(Ti_ScrObj)[std::as_const(Tp_Image)[c].ScrObj];
}

// The sub-module's own module: the module of its own screen (the object's Grupa).
const ModuleRecord& moduleOf(const ScrObjRecord& placement) {
  const std::int16_t screen = std::as_const(T_Object)[placement.ID_T_Obj].Grupa;
  return std::as_const(T_Module)[std::as_const(T_Screen)[screen].ID_T_Module];
}

// Only blanks at both ends go; blanks inside and tabs stay. "  CLK 1 " has its first other
// character at 2 and its last at 6, so five characters from 2 remain: "CLK 1". Text of blanks
// alone must leave early, because there is no position to cut from.
std::string trimmedBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The n-th member (from 0) of a comma list; empty past its end.
std::string member(const std::vector<std::string>& members, std::size_t n) {
  return n < members.size() ? members[n] : std::string();
}

// Picture, frame, caption and mark of symbol c to the front, then its inversion circles.
void symbolToFront(FrmGE& ge, std::int32_t c, std::int32_t object) {
  // Each call puts its control above those raised before it, so the order of the calls is the
  // stacking order and the inversion circles end on top. The picture alone is taken without a
  // loaded test: the caller makes sure that it exists.
  if (ge.shpObject.loaded(c)) ge.shpObject[c].zOrder(0);
  ge.imgObject[c].zOrder(0);
  if (ge.lblObject.loaded(c)) ge.lblObject[c].zOrder(0);
  if (ge.shpOpenMode.loaded(c)) ge.shpOpenMode[c].zOrder(0);
  Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
}

// Half of the pixel that a label's text line is taken to sit above its centre (twips).
constexpr double kConnectorCentreCorrection = 15;

const BilingualText kPortStateDamaged = {
    "The occupation mark of a sub-module port is neither '0' nor '1'; the port is taken as free.",
    "Oznaka zauzetosti porta podmodula nije ni '0' ni '1'; port se smatra slobodnim."};

// The occupation state of port n (from 0): 1 for "1", 0 for "0" or past the end of the marks;
// any other character (only a damaged file has one) counts as "0", with a line in the Misc log.
std::int16_t portState(const std::string& marks, std::size_t n, const std::string& portName) {
  // With marks "101" port 1 gives 0 and port 3, past the end, also gives 0, without a log line,
  // since a short list is read as free ports.
  const char mark = n < marks.size() ? marks[n] : '0';
  if (mark == '1') return 1;
  if (mark != '0') {
    const std::string where = " (" + portName + ")";
    GMsgBoxText(kPortStateDamaged.english + where, kPortStateDamaged.serbian + where, kMsgWarning,
                "Misc", 0, "");
  }
  return 0;
}

}  // namespace

void Crtanje_ObjectSubModule(std::int32_t c, std::int16_t hideCaption) {
  guarded("Crtanje_ObjectSubModule", [&] {
    FrmGE& ge = *frmGE;
    const ScrObjRecord& placement = placementOf(c);
    const std::int32_t object = placement.ID_T_Obj;
    platform::Image& picture = ge.imgObject[c];
    // The picture keeps its corner and takes only its size from the placement. This comes first
    // because the frame, the caption and the mark below all read their geometry back from the
    // picture.
    picture.move(picture.left(), picture.top(), placement.Width, placement.Height);
    picture.zOrder(0);
    Object_ObjNotSign_DelZOrder("ZOrder", object, 0);

    platform::Shape& frame = ge.shpObject.load(c);
    frame.setBorderWidth(kFrameBorderWidth);
    frame.setFillStyle(platform::kFillSolid);
    frame.setFillColor(kFrameFill);
    frame.move(picture.left(), picture.top(), picture.width(), picture.height());
    frame.zOrder(0);
    frame.setVisible(true);

    platform::Label& caption = ge.lblObject.load(c);
    caption.setFont(kCaptionFont);
    caption.setBackStyle(0);
    // Auto-size goes off before the move, so that the width set there holds and does not shrink to
    // the text.
    caption.setAutoSize(false);
    const double captionHeight = caption.height() > 0 ? caption.height() : kCaptionHeight;
    // One offset is left free on each side: with an offset of 30 and a picture 1200 wide the
    // caption starts 30 in and is 1140 wide.
    caption.move(picture.left() + globSubModuleLabelOffsetX,
                 picture.top() + globSubModuleLabelOffsetY,
                 picture.width() - 2.0 * globSubModuleLabelOffsetX, captionHeight);
    caption.setCaption(std::as_const(T_Object)[object].Naziv);
    caption.setVisible(hideCaption != -1);
    caption.zOrder(0);

    platform::Shape& mark = ge.shpOpenMode.load(c);
    mark.setBorderStyle(platform::kBorderTransparent);
    mark.setFillStyle(platform::kFillSolid);
    // Both sizes must be positive for the mark to keep its own; a zero in either replaces both
    // with the defaults.
    const bool sized = mark.width() > 0 && mark.height() > 0;
    mark.move(picture.left() + globOpenModeMarkOffsetX, picture.top() + globOpenModeMarkOffsetY,
              sized ? mark.width() : globOpenModeMarkWidth,
              sized ? mark.height() : globOpenModeMarkHeight);
    mark.setVisible(true);
    mark.zOrder(0);
  });
}

// Controls already loaded under k are reused, so calling again for the same k only renews their
// look. Neither control is shown or placed here; that is left to the layout, which needs the
// caption set first.
platform::Label& loadConnectorControls(std::int32_t k) {
  FrmGE& ge = *frmGE;
  platform::Label& label = ge.lblSpSMConn.loaded(k) ? ge.lblSpSMConn[k] : ge.lblSpSMConn.load(k);
  label.setFont(globConnectorFont);
  label.setAutoSize(true);
  platform::Shape& dot = ge.shpSpSMConn.loaded(k) ? ge.shpSpSMConn[k] : ge.shpSpSMConn.load(k);
  // One zero side is enough to make the dot the 80 square; its position is kept.
  if (dot.width() == 0 || dot.height() == 0) {
    dot.move(dot.left(), dot.top(), kPortDotSize, kPortDotSize);
  }
  return label;
}

// Works row by row from the label outwards: the label is placed from the row's Top, the dot is
// centred on the label, and the per cent position is computed from the same label height. The
// symbol is raised before the loop, so the labels and dots raised inside it end up over the
// symbol.
void Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1(std::int32_t scrObj, std::int16_t first,
                                                          std::int16_t last,
                                                          std::int32_t /*unused*/) {
  guarded("Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1", [&] {
    FrmGE& ge = *frmGE;
    const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[scrObj];
    const double symbolLeft = placement.Left;
    const double symbolWidth = placement.Width;
    const std::int32_t c = placement.ImageIDX;
    // The picture as shown; the placement stands in for a symbol not drawn.
    double pictureTop = placement.Top;
    double pictureHeight = placement.Height;
    if (c > 0 && ge.imgObject.loaded(c)) {
      symbolToFront(ge, c, placement.ID_T_Obj);
      pictureTop = ge.imgObject[c].top();
      pictureHeight = ge.imgObject[c].height();
    }
    const double inset = globPortSymbolExtra;

    // The counter is wider than the 16-bit bounds, so it can step past a last row of 32767 and end
    // the loop. With last below first nothing is laid out.
    for (std::int32_t r = first; r <= last; ++r) {
      SpSMCRecord& row = Tp_SpSMC[r];
      if (row.VEntry != -1) continue;
      const std::int32_t k = row.IDXlblSpSMConn;
      platform::Label& label = ge.lblSpSMConn[k];
      platform::Shape& dot = ge.shpSpSMConn[k];
      // An IN label starts one inset inside the left edge; an OUT label is set back from the right
      // edge by its own text width and 1.25 insets. With left 1000, width 2000, inset 80 and a
      // text 300 wide, IN starts at 1080 and OUT at 2600, ending 100 short of the edge. The
      // caption must therefore be final before this runs.
      const double labelLeft =
          row.Tip == 0
              ? symbolLeft + inset
              : symbolLeft + symbolWidth - connectorCaptionWidth(label.caption()) - 1.25 * inset;
      label.move(labelLeft, static_cast<double>(row.Top));
      row.Left = roundHalfEven(label.left());
      label.setVisible(true);
      label.zOrder(0);

      const double labelHeight = label.height();
      // The dot's middle is put level with the label's: label height 200, Top 500 and dot height
      // 80 give 100 + 500 - 40 = 560, so the dot spans 560 to 640 around 600. An OUT dot ends
      // exactly on the symbol's right edge.
      dot.move(row.Tip == 0 ? symbolLeft : symbolLeft + symbolWidth - dot.width(),
               labelHeight / 2 + row.Top - dot.height() / 2);
      dot.setVisible(true);
      dot.zOrder(0);

      // X is a per cent of the width like Y of the height, so an IN port is at 0 and an OUT port
      // at 100.
      row.X = row.Tip == 0 ? 0 : 100;
      // A picture of no height gives 0 and avoids a division by zero. Otherwise, with Top 500,
      // picture top 100, label height 200 and picture height 1500, the result is (400 + 100 - 15)
      // * 100 / 1500 = 32.3333, stored below as 32.333.
      const double y = pictureHeight == 0
                           ? 0
                           : (row.Top - pictureTop + labelHeight / 2 - kConnectorCentreCorrection) *
                                 100 / pictureHeight;
      // Cut downwards to three decimals (a tiny allowance keeps exact thousandths whole).
      row.Y = intFloor(y * 1000 + 1e-7) / 1000.0;
    }
  });
}

// Needs the caption and mark that Crtanje_ObjectSubModule loads at c, and replaces the object's
// name written there. Position and visibility stay as they were.
void Restauracija_seme_SubModuleTitle(std::int32_t c) {
  FrmGE& ge = *frmGE;
  const ModuleRecord& module = moduleOf(placementOf(c));
  platform::Label& caption = ge.lblObject[c];
  caption.setCaption(module.SymbolTitle);
  caption.setAutoSize(false);
  caption.setWidth(ge.imgObject[c].width() - 3.0 * globSubModuleLabelOffsetX);
  ge.shpOpenMode[c].setFillColor(
      colourOfNumber(fn_Dialog_SymbolPreview_SymbolDraw(module.OpenMode)));
}

double fn_SubModuleCaptionLayout(std::int32_t c) {
  FrmGE& ge = *frmGE;
  const std::int16_t kind = moduleOf(placementOf(c)).lblObjectInd;
  const platform::Image& picture = ge.imgObject[c];
  platform::Label& caption = ge.lblObject[c];
  double titleOffset = 0;
  if (kind == 0 || kind == 2) {
    // Measured before the caption moves, since the ports move up by the strip it leaves. With
    // picture top 1000, height 1000, and a caption at 1050 of height 195, the offset is 245 and
    // the new top 1402.5. A second call would measure from there and return 597.5, so only the
    // first layout after drawing gives the ports' offset.
    titleOffset = caption.top() + caption.height() - picture.top();
    caption.setTop(picture.top() + (picture.height() - caption.height()) / 2);
    caption.setAlignment(platform::kAlignCenter);
    caption.setVisible(kind == 2);
  } else {
    caption.setVisible(true);
  }
  return titleOffset;
}

void Restauracija_seme_SpSM(std::int16_t screen) {
  // The port ranges of placements on all screens are cleared first, so a placement that gets no
  // rows below keeps 0 to 0, which the z-order pass reads as having no ports.
  for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
    ScrObjRecord& placement = Ti_ScrObj[row];
    if (placement.VEntry != -1) continue;
    placement.SpSMC_od = 0;
    placement.SpSMC_do = 0;
  }
  UndefPort2011_Popis_Identification();
  for (std::int32_t spsm = 1; spsm <= T_SpSM.cur; ++spsm) {
    const SpSMRecord& ports = std::as_const(T_SpSM)[spsm];
    if (ports.VEntry != -1) continue;
    const std::int32_t placementRow = ports.ID_Ti_ScrObj;
    ScrObjRecord& placement = Ti_ScrObj[placementRow];
    if (placement.VEntry != -1 || placement.ID_T_Scr != screen) continue;
    const std::int32_t c = placement.ImageIDX;
    const double titleOffset = fn_SubModuleCaptionLayout(c);
    // New rows go behind those present, so each symbol's ports form one unbroken block. With cur
    // at 4, three inputs and two outputs take rows 5 to 9; with no ports last is one below first
    // and both loops over the block do nothing.
    const std::int32_t first = Tp_SpSMC.cur + 1;
    const std::int32_t last = Tp_SpSMC.cur + ports.BrInConn + ports.BrOutConn;
    placement.SpSMC_od = first;
    placement.SpSMC_do = last;
    // Names, signals and occupation marks run in parallel, inputs first: place n in each belongs
    // to the same port. A list that is too short gives empty names for the rest.
    const std::vector<std::string> names = fn_SplitCommaList(ports.PortNaziv);
    const std::vector<std::string> signals = fn_SplitCommaList(ports.PortSignal);
    const std::string tag = std::to_string(c);
    for (std::int32_t j = first; j <= last; ++j) {
      // The row first, so that a refused row leaves no control without a row behind.
      const std::size_t n = static_cast<std::size_t>(j - first);
      SpSMCRecord port;
      port.ScrObj = placementRow;
      port.Naziv = member(names, n);
      port.Sig = static_cast<std::int32_t>(fn_CommaMemberNumber(member(signals, n)));
      port.IDXlblSpSMConn = static_cast<std::int16_t>(j);
      port.SpSM = static_cast<std::int16_t>(spsm);
      port.PZauzet = portState(ports.PortZauzet, n, port.Naziv);
      port.VEntry = -1;
      const bool input = static_cast<std::int32_t>(n) < ports.BrInConn;
      port.Tip = input ? 0 : 1;
      // Ranks restart at 1 for the outputs, so both columns begin at the same height. With three
      // inputs, n = 2 is input rank 3 and n = 3 is output rank 1.
      const std::int32_t rank = static_cast<std::int32_t>(n) + 1 - (input ? 0 : ports.BrInConn);
      // With placement top 1000, first offset 300, spacing 200 and no title offset, rank 2 lands
      // at 1500; a title offset of 245 lifts it to 1255.
      port.Top = static_cast<std::int32_t>(roundHalfEven(
          placement.Top + globPortFirstOffset + (rank - 1.0) * globPortSpacing - titleOffset));
      Tp_SpSMC[j] = port;
      Tp_SpSMC.cur = j;
      platform::Label& label = loadConnectorControls(j);
      // The label's tag carries the symbol's picture slot, while the label's own index is the port
      // row.
      label.tag = tag;
      label.setCaption(trimmedBlanks(port.Naziv));
      UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(port.Sig, port.PZauzet, -1);
    }
    // Runs after the whole block is filled, because it needs every control loaded and every
    // caption set.
    Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1(
        placementRow, static_cast<std::int16_t>(first), static_cast<std::int16_t>(last), 0);
    // The layout has just raised the symbol and its ports, which would cover the selection marks,
    // so the marks are raised again. The zeros are mere fillers for this action.
    if (globProgramMode == "Edit") Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
  }
}

void Restauracija_seme_lblObject() {
  for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) {
    if (std::as_const(Tp_Image)[slot].VEntry != -1) continue;
    const ObjectRecord& object = std::as_const(T_Object)[placementOf(slot).ID_T_Obj];
    if (object.ID_T_TObj == kTypeSubModule && object.Stanje_Out_ps.empty()) {
      // The returned offset is dropped on purpose: the ports already stand, and a caption centred
      // before would give a different figure. Only the caption's place and visibility are renewed.
      fn_SubModuleCaptionLayout(slot);
    }
  }
}

void Restauracija_seme_ObjZorder_SubModules() {
  FrmGE& ge = *frmGE;
  for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) {
    if (std::as_const(Tp_Image)[slot].VEntry != -1 || !ge.imgObject.loaded(slot)) continue;
    const std::int32_t placementRow = std::as_const(Tp_Image)[slot].ScrObj;
    const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[placementRow];
    if (std::as_const(T_Object)[placement.ID_T_Obj].ID_T_TObj != kTypeSubModule) continue;
    symbolToFront(ge, slot, placement.ID_T_Obj);
    // A range starting at 0 means that the symbol has no port rows; its picture and frame have
    // been raised all the same.
    if (placement.VEntry != -1 || placement.SpSMC_od <= 0) continue;
    // Ports follow their own symbol and come before the next slot's, so where two symbols overlap,
    // the later slot covers the earlier one together with its ports.
    for (std::int32_t row = placement.SpSMC_od; row <= placement.SpSMC_do; ++row) {
      const std::int16_t index = std::as_const(Tp_SpSMC)[row].IDXlblSpSMConn;
      if (ge.lblSpSMConn.loaded(index)) ge.lblSpSMConn[index].zOrder(0);
      if (ge.shpSpSMConn.loaded(index)) ge.shpSpSMConn[index].zOrder(0);
    }
  }
  // Last of all, so that no symbol raised above lies over a selection mark.
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
}

std::int32_t fn_Dialog_SymbolPreview_SymbolDraw(std::int32_t openMode) {
  // A colour number: red + 256 * green + 65536 * blue.
  auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
  if (openMode == 1) return rgb(0, 0, 0);
  if (openMode == 2) return rgb(255, 0, 0);
  // As a number this green is 0 + 256 * 192 = 49152.
  return rgb(0, 192, 0);
}

}  // namespace kel
