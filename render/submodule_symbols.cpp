// Sub-module symbols on the canvas. Every control of one symbol sits at the index c of its
// picture (the placement's ImageIDX); every port's label and dot at its Tp_SpSMC row. The port
// layout beside the symbol's edges is the one Add Module uses
// (Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1), which works on the symbol geometry kept
// in globSymbolControls / globConnectorControls: the drawing here keeps that geometry equal to
// the controls and copies the layout it computes back onto them.
#include "render/submodule_symbols.h"

#include <string>
#include <utility>
#include <vector>

#include "commands/submodule_add.h"
#include "core/comma_list.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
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

namespace kel {
namespace {

// The look of the symbol's controls. The window set-up gives these to the templates (element 0);
// a template that lacks them still draws the symbol as it should.
constexpr platform::Rgb kFrameFill = platform::rgb(224, 224, 224);
constexpr int kFrameBorderWidth = 2;
constexpr double kCaptionHeight = 195;
constexpr double kPortDotSize = 80;
const platform::Font kCaptionFont{"Arial", 8.25, true, false, false};

const ScrObjRecord& placementOf(std::int32_t c) {
  return std::as_const(Ti_ScrObj)[std::as_const(Tp_Image)[c].ScrObj];
}

// The sub-module's own module: the module of its own screen (the object's Grupa).
const ModuleRecord& moduleOf(const ScrObjRecord& placement) {
  const std::int16_t screen = std::as_const(T_Object)[placement.ID_T_Obj].Grupa;
  return std::as_const(T_Module)[std::as_const(T_Screen)[screen].ID_T_Module];
}

std::string trimmedBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The n-th member (from 0) of a comma list; empty past its end.
std::string member(const std::vector<std::string>& members, std::size_t n) {
  return n < members.size() ? members[n] : std::string();
}

SymbolControl geometryOf(const platform::Control& control) {
  SymbolControl kept{control.left(),   control.top(),     control.width(),
                     control.height(), control.visible(), 0};
  bringToFront(kept);
  return kept;
}

// Makes the kept geometry of symbol c equal to its controls.
void keepSymbolGeometry(FrmGE& ge, std::int32_t c) {
  ObjectSymbolControls& kept = globSymbolControls[c];
  kept.imgObject = geometryOf(ge.imgObject[c]);
  kept.shpObject = geometryOf(ge.shpObject[c]);
  kept.lblObject = geometryOf(ge.lblObject[c]);
  kept.shpOpenMode = geometryOf(ge.shpOpenMode[c]);
  kept.titleCaption = ge.lblObject[c].caption();
  kept.titleAutoSize = ge.lblObject[c].autoSize();
  kept.titleCentred = ge.lblObject[c].alignment() == platform::kAlignCenter;
  const platform::Rgb fill = ge.shpOpenMode[c].fillColor();
  kept.openModeColour = colourNumber(fill.r, fill.g, fill.b);
}

// Picture, frame, caption and mark of symbol c to the front, then its inversion circles.
void symbolToFront(FrmGE& ge, std::int32_t c, std::int32_t object) {
  if (ge.shpObject.loaded(c)) ge.shpObject[c].zOrder(0);
  ge.imgObject[c].zOrder(0);
  if (ge.lblObject.loaded(c)) ge.lblObject[c].zOrder(0);
  if (ge.shpOpenMode.loaded(c)) ge.shpOpenMode[c].zOrder(0);
  Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
}

// Places the labels and dots of port rows first..last beside the edges of the symbol of
// `placementRow` (shown at picture c) and fills the rows' Left, X and Y.
void layOutPorts(FrmGE& ge, std::int32_t placementRow, std::int32_t c, std::int32_t first,
                 std::int32_t last) {
  for (std::int32_t j = first; j <= last; ++j) {
    ConnectorControls& kept = globConnectorControls[j];
    kept = ConnectorControls{};
    kept.caption = ge.lblSpSMConn[j].caption();
    kept.tag = ge.lblSpSMConn[j].tag;
    kept.dot.Width = ge.shpSpSMConn[j].width();
    kept.dot.Height = ge.shpSpSMConn[j].height();
  }
  Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1(
      placementRow, static_cast<std::int16_t>(first), static_cast<std::int16_t>(last), 0);
  symbolToFront(ge, c, std::as_const(Ti_ScrObj)[placementRow].ID_T_Obj);
  for (std::int32_t j = first; j <= last; ++j) {
    if (std::as_const(Tp_SpSMC)[j].VEntry != -1) continue;
    const ConnectorControls& kept = globConnectorControls[j];
    platform::Label& label = ge.lblSpSMConn[j];
    label.move(kept.label.Left, kept.label.Top);
    label.setVisible(kept.label.Visible);
    label.zOrder(0);
    platform::Shape& dot = ge.shpSpSMConn[j];
    dot.move(kept.dot.Left, kept.dot.Top);
    dot.setVisible(kept.dot.Visible);
    dot.zOrder(0);
  }
}

// Loads port label and dot j with the look they need; returns the label.
platform::Label& loadPortControls(FrmGE& ge, std::int32_t j) {
  platform::Label& label = ge.lblSpSMConn.load(j);
  label.setFont(globConnectorFont);
  label.setAutoSize(true);
  platform::Shape& dot = ge.shpSpSMConn.load(j);
  if (dot.width() == 0 || dot.height() == 0) {
    dot.move(dot.left(), dot.top(), kPortDotSize, kPortDotSize);
  }
  return label;
}

}  // namespace

void Crtanje_ObjectSubModule(std::int32_t c, std::int16_t hideCaption) {
  try {
    FrmGE& ge = *frmGE;
    const ScrObjRecord& placement = placementOf(c);
    const std::int32_t object = placement.ID_T_Obj;
    platform::Image& picture = ge.imgObject[c];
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
    caption.setAutoSize(false);
    const double captionHeight = caption.height() > 0 ? caption.height() : kCaptionHeight;
    caption.move(picture.left() + globSubModuleLabelOffsetX,
                 picture.top() + globSubModuleLabelOffsetY,
                 picture.width() - 2.0 * globSubModuleLabelOffsetX, captionHeight);
    caption.setCaption(std::as_const(T_Object)[object].Naziv);
    caption.setVisible(hideCaption != -1);
    caption.zOrder(0);

    platform::Shape& mark = ge.shpOpenMode.load(c);
    mark.setBorderStyle(platform::kBorderTransparent);
    mark.setFillStyle(platform::kFillSolid);
    const bool sized = mark.width() > 0 && mark.height() > 0;
    mark.move(picture.left() + globOpenModeMarkOffsetX, picture.top() + globOpenModeMarkOffsetY,
              sized ? mark.width() : globOpenModeMarkWidth,
              sized ? mark.height() : globOpenModeMarkHeight);
    mark.setVisible(true);
    mark.zOrder(0);

    keepSymbolGeometry(ge, c);
  } catch (...) {
    MsgCriticalCaught("Crtanje_ObjectSubModule", "[1]", "END");
  }
}

void Restauracija_seme_SubModuleTitle(std::int32_t c) {
  FrmGE& ge = *frmGE;
  const ModuleRecord& module = moduleOf(placementOf(c));
  platform::Label& caption = ge.lblObject[c];
  caption.setCaption(module.SymbolTitle);
  caption.setAutoSize(false);
  caption.setWidth(ge.imgObject[c].width() - 3.0 * globSubModuleLabelOffsetX);
  ge.shpOpenMode[c].setFillColor(
      colourOfNumber(fn_Dialog_SymbolPreview_SymbolDraw(module.OpenMode)));
  keepSymbolGeometry(ge, c);
}

double fn_SubModuleCaptionLayout(std::int32_t c) {
  FrmGE& ge = *frmGE;
  const std::int16_t kind = moduleOf(placementOf(c)).lblObjectInd;
  const platform::Image& picture = ge.imgObject[c];
  platform::Label& caption = ge.lblObject[c];
  double titleOffset = 0;
  if (kind == 0 || kind == 2) {
    titleOffset = caption.top() + caption.height() - picture.top();
    caption.setTop(picture.top() + (picture.height() - caption.height()) / 2);
    caption.setAlignment(platform::kAlignCenter);
    caption.setVisible(kind == 2);
  } else {
    caption.setVisible(true);
  }
  keepSymbolGeometry(ge, c);
  return titleOffset;
}

void Restauracija_seme_SpSM(std::int16_t screen) {
  FrmGE& ge = *frmGE;
  for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
    ScrObjRecord& placement = Ti_ScrObj[row];
    if (placement.VEntry != -1) continue;
    placement.SpSMC_od = 0;
    placement.SpSMC_do = 0;
  }
  // The census of the hidden tri-state structures behind undefined IN ports belongs here; those
  // structures are not built yet, so the ports below bring nothing in line.
  for (std::int32_t spsm = 1; spsm <= T_SpSM.cur; ++spsm) {
    const SpSMRecord& ports = std::as_const(T_SpSM)[spsm];
    if (ports.VEntry != -1) continue;
    const std::int32_t placementRow = ports.ID_Ti_ScrObj;
    ScrObjRecord& placement = Ti_ScrObj[placementRow];
    if (placement.VEntry != -1 || placement.ID_T_Scr != screen) continue;
    const std::int32_t c = placement.ImageIDX;
    const double titleOffset = fn_SubModuleCaptionLayout(c);
    const std::int32_t first = Tp_SpSMC.cur + 1;
    const std::int32_t last = Tp_SpSMC.cur + ports.BrInConn + ports.BrOutConn;
    placement.SpSMC_od = first;
    placement.SpSMC_do = last;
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
      const char occupied = n < ports.PortZauzet.size() ? ports.PortZauzet[n] : '0';
      port.PZauzet = occupied >= '0' && occupied <= '9' ? occupied - '0' : 0;
      port.VEntry = -1;
      const bool input = static_cast<std::int32_t>(n) < ports.BrInConn;
      port.Tip = input ? 0 : 1;
      const std::int32_t rank = static_cast<std::int32_t>(n) + 1 - (input ? 0 : ports.BrInConn);
      port.Top = static_cast<std::int32_t>(roundHalfEven(
          placement.Top + globPortFirstOffset + (rank - 1.0) * globPortSpacing - titleOffset));
      Tp_SpSMC[j] = port;
      Tp_SpSMC.cur = j;
      platform::Label& label = loadPortControls(ge, j);
      label.tag = tag;
      label.setCaption(trimmedBlanks(port.Naziv));
      UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(port.Sig, port.PZauzet, -1);
    }
    layOutPorts(ge, placementRow, c, first, last);
    if (globProgramMode == "Edit") Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
  }
}

void Restauracija_seme_lblObject() {
  for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) {
    if (std::as_const(Tp_Image)[slot].VEntry != -1) continue;
    const ObjectRecord& object = std::as_const(T_Object)[placementOf(slot).ID_T_Obj];
    if (object.ID_T_TObj == kTypeSubModule && object.Stanje_Out_ps.empty()) {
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
    if (placement.VEntry != -1 || placement.SpSMC_od <= 0) continue;
    for (std::int32_t row = placement.SpSMC_od; row <= placement.SpSMC_do; ++row) {
      const std::int16_t index = std::as_const(Tp_SpSMC)[row].IDXlblSpSMConn;
      if (ge.lblSpSMConn.loaded(index)) ge.lblSpSMConn[index].zOrder(0);
      if (ge.shpSpSMConn.loaded(index)) ge.shpSpSMConn[index].zOrder(0);
    }
  }
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
}

}  // namespace kel
