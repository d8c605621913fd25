// The design of the Port Manager's frame frmPortMan and of the symbol preview frame
// frmPreviewSymbol: their controls' places, captions and styles, and the connection of their
// handlers. Run once by the dialog window's constructor.
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "modules/port_manager.h"
#include "modules/symbol_preview.h"

namespace kel {
namespace {

using platform::Twips;

// The first number of a row is the control's index in cmdPM, which cmdPM_Click receives; the order
// of the rows carries no meaning. Indexes 10 and 11 are also reached from the preview, where
// cmdMMPreviewMode_Click adds 10 to its own option index.
constexpr Placed kButtons[] = {
    {0, "Make IN Port", 2820, 510, 1335, 375},
    {1, "Make OUT Port", 6900, 510, 1335, 375},
    {4, "Up", 240, 2400, 840, 375},
    {5, "Down", 240, 2880, 840, 375},
    {6, "Up", 7395, 2400, 840, 375},
    {7, "Down", 7395, 2880, 840, 375},
    {2, "Remove IN Port", 1380, 4860, 2040, 375},
    {8, "Remove ALL IN Ports", 1380, 5280, 2040, 375},
    {3, "Remove OUT Port", 4380, 4860, 2040, 375},
    {9, "Remove ALL OUT Ports", 4380, 5280, 2040, 375},
    {10, "Edited Symbol Preview", 4200, 1020, 1800, 375},
    {11, "Saved Symbol Preview", 6060, 1020, 1800, 375},
};

constexpr Placed kCaptions[] = {
    {0, "Signals for IN Ports", 240, 300, 2500, 255},
    {1, "Signals for OUT Ports", 4320, 300, 2500, 255},
    {2, "IN Port Name", 240, 1020, 1800, 255},
    {3, "Test Value", 2160, 1020, 1095, 255},
    {4, "Bits", 3375, 1020, 600, 255},
    {5, "OUT Port Name", 4320, 1020, 1800, 255},
    {6, "(PortName [Test Value]  |  Signal [bits])", 1200, 1800, 3100, 255},
    {7, "Test Value = HEX Value or Empty for [Z]", 1200, 2040, 3100, 255},
    {8, "(PortName [Value] | Signal [bits])", 4320, 1800, 2900, 255},
};

// txtPMName: the field, its place, its longest text (0 none) and its alignment.
struct FieldDesign {
  // The index in txtPMName, which need not be the row's position in kFields: the fourth row is
  // field 1.
  int index;
  // There is no height here, because designPortManagerFrames gives each field 315.
  Twips left, top, width;
  int maxLength;
  int alignment;
};
// Field 5 takes three characters, enough for the 100 to 999 named beside it, and sits between the
// label ending at 4080 + 1860 = 5940 and the one starting at 6660.
constexpr FieldDesign kFields[] = {
    {0, 240, 1260, 1800, 0, platform::kAlignLeft},
    {2, 2160, 1260, 1095, 0, platform::kAlignRight},
    {3, 3375, 1260, 600, 0, platform::kAlignCenter},
    {1, 4320, 1260, 1800, 0, platform::kAlignLeft},
    {4, 840, 300, 6855, 100, platform::kAlignLeft},
    {5, 6000, 660, 600, 3, platform::kAlignRight},
};

// The position is the option's index in optPMTitle and follows the title spots of
// Dialog_SymbolPreview_SymbolDraw: 0 none, 1 top-left, 2 centred. Reordering the texts would put a
// caption on the wrong option.
constexpr const char* kTitleOptions[] = {
    "Do Not Show Symbol Title",
    "Show Symbol Title,  Top-Left Position",
    "Show Symbol Title,  Center Position",
};
constexpr const char* kOpenOptions[] = {
    "Opened Module/SubModule",
    "Closed Module/SubModule (Black Box) - User is Able to Unlock Black Box",
    "Closed Module/SubModule (Black Box) - User is NOT Able to Unlock Black Box",
};

constexpr platform::Rgb kSymbolFill = platform::rgb(224, 224, 224);
constexpr platform::Rgb kRulerColour = platform::rgb(128, 128, 128);

}  // namespace

// Places, captions and starting states come first and the handlers last, so nothing set earlier in
// this function can run a handler through these connections.
void FrmDialog::designPortManagerFrames() {
  // The preview's Close button, kind options and corner circle get 0, 0 because
  // Dialog_SymbolPreviewFrame_Init moves them when the preview opens. Their sizes do count: Init
  // subtracts the 1095 by 375 of the Close button from the frame's size to find its place.
  placeControls({
      {cmbPMSignals[0], 240, 540, 2460, 315},
      {cmbPMSignals[1], 4320, 540, 2460, 315},
      // Inside the symbol box, clear of the port marks on its edges.
      {lstPMList[0], 1380, 2400, 2760, 1980},
      {lstPMList[1], 4320, 2400, 2700, 1980},
      {shpSubModule, 1200, 2325, 6045, 2130},
      {shpPorts[0], 1200, 2400, 60, 60},
      {lblPom[72], 1380, 4500, 1200, 255},
      {lblPom[73], 4380, 4500, 1200, 255},
      {frmMMSymbol, 240, 5760, 7935, 2880},
      {lblPMSymText[0], 240, 345, 540, 255},
      {lblPMSymText[1], 6660, 705, 1200, 255},
      {lblPom[70], 4080, 705, 1860, 255},
      {optPMTitle[0], 240, 660, 3720, 255},
      {optPMTitle[1], 240, 900, 3720, 255},
      {optPMTitle[2], 240, 1140, 3720, 255},
      {optPMopen[0], 240, 300, 7400, 255},
      {optPMopen[1], 240, 540, 7400, 255},
      {optPMopen[2], 240, 780, 7400, 255},
      {frmMMLikeSymbolOpen, 120, 1560, 7695, 1140},
      {cmdSymbolPrev, 0, 0, 1095, 375},
      {cmdMMPreviewMode[0], 0, 0, 2400, 255},
      {cmdMMPreviewMode[1], 0, 0, 2400, 255},
      {shpKontrolaSymbPrev, 0, 0, 120, 120},
  });
  for (const int side : {0, 1}) {
    cmbPMSignals[side].setSorted(true);
    cmbPMSignals[side].setStyle(2);
  }
  placeCaptioned(cmdPM, kButtons);
  // Buttons 0 to 9 start greyed; the two preview buttons, 10 and 11, start enabled.
  for (const Placed& button : kButtons) cmdPM[button.index].setEnabled(button.index >= 10);
  placeCaptioned(lblPMText, kCaptions);
  for (const FieldDesign& field : kFields) {
    txtPMName[field.index].move(field.left, field.top, field.width, 315);
    txtPMName[field.index].setMaxLength(field.maxLength);
    txtPMName[field.index].setAlignment(field.alignment);
  }
  // The field under the caption "Bits" shows a value and takes no typing.
  txtPMName[3].setLocked(true);
  shpSubModule.setBorderWidth(2);
  shpPorts[0].setShape(platform::kShapeSquare);
  shpPorts[0].setFillStyle(platform::kFillSolid);

  frmMMSymbol.setCaption(" Main Module As Symbol ");
  lblPMSymText[0].setCaption("Title:");
  lblPMSymText[1].setCaption("%   [100 - 999]");
  lblPom[70].setCaption("Scale Width:");
  // Right-aligned so that the caption ends close to the width field, which starts 60 twips further
  // right.
  lblPom[70].setAlignment(platform::kAlignRight);
  for (int option = 0; option <= 2; ++option) {
    optPMTitle[option].setCaption(kTitleOptions[option]);
    optPMopen[option].setCaption(kOpenOptions[option]);
  }
  frmMMLikeSymbolOpen.setCaption(" Opening Mode ");

  frmPreviewSymbol.setCaption(" Symbol Preview ");
  // The preview stays hidden and disabled until Dialog_SymbolPreviewFrame_Init shows it; Close
  // returns it to this state.
  frmPreviewSymbol.setVisible(false);
  frmPreviewSymbol.setEnabled(false);
  cmdSymbolPrev.setCaption("Close");
  picSymbolPrevMaster.setBackColor(platform::kWhite);
  picSymbolPrevSlave.setBackColor(platform::kWhite);
  picSymbolPrevSlave.setBorderStyle(0);
  shpDObject.setBorderWidth(2);
  shpDObject.setFillStyle(platform::kFillSolid);
  shpDObject.setFillColor(kSymbolFill);
  shpDObject.setVisible(false);
  // The title is measured in this font when the symbol is drawn, so a change here also changes the
  // box width computed there.
  lblDObject.setFontName("Arial");
  lblDObject.setFontBold(true);
  lblDObject.setBackStyle(0);
  lblDObject.setVisible(false);
  // Element 0 of the label, spot and ruler arrays stays hidden and is kept when the others are
  // unloaded. The visible ones are loaded from index 1 up, and the code that loads them sets no
  // fill style or ruler colour itself.
  lblDSpSMConn[0].setBackStyle(0);
  lblDSpSMConn[0].setAutoSize(true);
  lblDSpSMConn[0].setVisible(false);
  shpDSpSMConn[0].setFillStyle(platform::kFillSolid);
  shpDSpSMConn[0].setBorderStyle(platform::kBorderTransparent);
  shpDSpSMConn[0].setVisible(false);
  pLineRuler[0].setBorderColor(kRulerColour);
  pLineRuler[0].setVisible(false);
  lblDRuler[0].setForeColor(kRulerColour);
  lblDRuler[0].setBackStyle(0);
  lblDRuler[0].setAutoSize(true);
  lblDRuler[0].setVisible(false);
  shpKontrolaSymbPrev.setShape(platform::kShapeCircle);
  shpKontrolaSymbPrev.setFillStyle(platform::kFillSolid);

  cmdPM.click.connect([](int index) { cmdPM_Click(index); });
  lstPMList.click.connect([](int index) { lstPMList_Click(index); });
  txtPMName.change.connect([](int index) { txtPMName_Change(index); });
  // The key is passed by reference, so the handler can change it.
  txtPMName.keyPress.connect([](int index, int& key) { txtPMName_KeyPress(index, key); });
  txtPMName.lostFocus.connect([](int index) { txtPMName_LostFocus(index); });
  cmdMMPreviewMode.click.connect([](int index) { cmdMMPreviewMode_Click(index); });
  cmdSymbolPrev.click.connect([] { cmdSymbolPrev_Click(); });
  SymbolPreviewHScr.change.connect([] { SymbolPreviewHScr_Change(); });
  SymbolPreviewVScr.change.connect([] { SymbolPreviewVScr_Change(); });
}

}  // namespace kel
