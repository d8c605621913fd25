// The showcase window of the Qt backend's tests (see showcase_form.h).
#include "showcase_form.h"

namespace kel::platform {

namespace {

// Toolbar pictures and one component picture with its own drawing; picture 106 has a size but
// no drawing yet, so it shows as the neutral placeholder.
constexpr int kPicNew = 901, kPicOpen = 902, kPicSave = 903, kPicRun = 904;
constexpr int kPicAnd = 106, kPicOr = 107;

// Fills the fields common to the drawing steps; a Text step passes 0 for its second point and gets
// its text from the caller afterwards.
DrawOp op(DrawOp::Op kind, Twips x1, Twips y1, Twips x2, Twips y2, Rgb color, int width = 1) {
  DrawOp d;
  d.op = kind;
  d.x1 = x1;
  d.y1 = y1;
  d.x2 = x2;
  d.y2 = y2;
  d.color = color;
  d.width = width;
  return d;
}

// Registers the pictures under their numbers, which the image list and the image controls then
// refer to. Sizes and coordinates are twips: at 15 twips per pixel, a 240 twip icon is 16 pixels
// square.
void definePictures() {
  auto icon = [](std::vector<DrawOp> ops) { return Picture{240, 240, std::move(ops)}; };
  const Rgb blue = rgb(0, 0, 160), green = rgb(0, 128, 0), dark = rgb(64, 64, 64);
  setPicture(kPicNew, icon({op(DrawOp::Op::Box, 45, 15, 195, 225, dark, 1),
                            op(DrawOp::Op::Line, 150, 15, 195, 60, dark, 1)}));
  setPicture(kPicOpen, icon({op(DrawOp::Op::FilledBox, 15, 75, 225, 210, rgb(230, 190, 60), 1),
                             op(DrawOp::Op::Box, 15, 75, 225, 210, dark, 1)}));
  setPicture(kPicSave, icon({op(DrawOp::Op::FilledBox, 15, 15, 225, 225, blue, 1),
                             op(DrawOp::Op::FilledBox, 60, 15, 180, 90, kWhite, 1)}));
  // Three lines close a triangle pointing right; its tip at y 120 is midway between 30 and 210.
  setPicture(kPicRun, icon({op(DrawOp::Op::Line, 60, 30, 60, 210, green, 2),
                            op(DrawOp::Op::Line, 60, 30, 195, 120, green, 2),
                            op(DrawOp::Op::Line, 60, 210, 195, 120, green, 2)}));
  setPicture(kPicAnd, Picture{900, 750, {}});
  DrawOp title = op(DrawOp::Op::Text, 300, 240, 0, 0, kBlack);
  title.text = ">=1";
  // The body spans x 150 to 750. Two stubs reach the left edge at y 225 and 525, one the right
  // edge at y 375; the wire ends set in the constructor depend on these positions.
  setPicture(kPicOr, Picture{900,
                             750,
                             {op(DrawOp::Op::Box, 150, 0, 750, 735, kBlack, 1),
                              op(DrawOp::Op::Line, 0, 225, 150, 225, kBlack, 1),
                              op(DrawOp::Op::Line, 0, 525, 150, 525, kBlack, 1),
                              op(DrawOp::Op::Line, 750, 375, 900, 375, kBlack, 1), title}});
}

}  // namespace

// Defines the pictures, sets up and places the controls, and connects the log last, so that events
// raised by the setup itself leave no entries for the tests to find.
ShowcaseForm::ShowcaseForm() : Form("frmShowcase") {
  definePictures();
  setCaption(" Graphical Scheme Editor");
  setBorderStyle(kFormFixedSingle);
  move(0, 0, 9600, 6600);
  mnuPopup.setVisible(false);
  mnuViewRuler.setChecked(true);
  mnuFileExit.setShortcut("Ctrl+Q");

  // The order matters here: the buttons below name their images by position from 1, so kPicNew is
  // image 1 and kPicRun image 4.
  for (int pic : {kPicNew, kPicOpen, kPicSave, kPicRun}) imgToolbar.add(pic);
  toolFile.setImageList(&imgToolbar);
  toolFile.move(60, 30, 3000, 420);
  toolFile.addButton("NewProject", "", kToolDefault, 1);
  toolFile.addButton("OpenProject", "", kToolDefault, 2);
  toolFile.addButton("SaveProject", "", kToolDefault, 3);
  // The separator takes a button position but no image. Run is therefore button 5 with image 4,
  // which is why its tooltip is set on 5.
  toolFile.addButton("", "", kToolSeparator);
  toolFile.addButton("Run", "", kToolCheck, 4);
  toolFile.setButtonToolTip(1, "New Project");
  toolFile.setButtonToolTip(5, "Run Simulation");

  treeLib.move(60, 510, 2400, 3600);
  // The first argument is the parent's key, empty for a top node; a parent is added before its
  // children.
  treeLib.addNode("", "Komb", "Combinational");
  treeLib.addNode("Komb", "AND2", "AND2");
  treeLib.addNode("Komb", "OR2", "OR2");
  treeLib.addNode("Komb", "NOT", "NOT");
  treeLib.addNode("", "Seq", "Sequential");
  treeLib.addNode("Seq", "DFF", "D-FF");
  treeLib.setExpanded("Komb", true);

  picCanvas.move(2520, 510, 4800, 3600);
  picCanvas.setBackColor(kWhite);
  imgObject.move(600, 600, 900, 750);
  imgObject.setPicture(kPicAnd);
  imgObject.setStretch(true);
  imgObject2.move(2700, 1200, 900, 750);
  imgObject2.setPicture(kPicOr);
  // Joins the two pictures: the start is the right edge of imgObject, 600 + 900 = 1500, at stub
  // height 600 + 375 = 975; the end is the upper left stub of imgObject2, 1200 + 225 = 1425.
  // Moving either image means changing these numbers.
  lineConn.setEnds(1500, 975, 2700, 1425);
  lineConn.setBorderColor(rgb(0, 0, 255));
  lineConn.setBorderWidth(2);
  lineConn2.setEnds(2100, 975, 2100, 2700);
  lineConn2.setBorderColor(rgb(255, 0, 0));
  // Centred on the upper end of lineConn2: 2040 + 60 = 2100 and 915 + 60 = 975.
  shpDot.move(2040, 915, 120, 120);
  shpDot.setShape(kShapeCircle);
  shpDot.setFillStyle(kFillSolid);
  shpDot.setFillColor(kBlack);
  // Leaves a margin of 60 twips around imgObject on each side: 540 + 1020 = 1560, against its
  // right edge at 1500.
  shpSelect.move(540, 540, 1020, 870);
  shpSelect.setBorderStyle(kBorderDot);
  shpSelect.setBorderColor(rgb(255, 0, 0));
  lblSigName.setAutoSize(true);
  lblSigName.setBackStyle(0);
  lblSigName.setCaption("Sig_A");
  lblSigName.move(1650, 660);
  lblTitle.move(600, 1400, 900, 240);
  lblTitle.setAlignment(kAlignCenter);
  lblTitle.setBackStyle(0);
  lblTitle.setCaption("AND2");

  tabPanes.move(2520, 4170, 4800, 1850);
  tabPanes.addTab("Messages", "Messages");
  tabPanes.addTab("Properties", "Properties");
  txtLog.setMultiLine(true);
  txtLog.setLocked(true);
  txtLog.setScrollBars(kScrollVertical);
  // Lies within the area of tabPanes, starting 360 twips below its top and ending at 5950, before
  // its lower edge at 6020.
  txtLog.move(2580, 4530, 4680, 1420);
  txtLog.setText("Project opened.\r\nSignal Sig_A created.");

  frmOptions.move(7440, 450, 2040, 1500);
  frmOptions.setCaption(" Options ");
  chkRuler.move(120, 300, 1800, 300);
  chkRuler.setCaption("Ruler");
  optFast.move(120, 660, 1800, 300);
  optFast.setCaption("Fast");
  optFast.setValue(true);
  optSlow.move(120, 1020, 1800, 300);
  optSlow.setCaption("Slow");

  txtName.move(7440, 2100, 2040, 315);
  cmbWidth.setStyle(2);
  cmbWidth.move(7440, 2520, 2040, 315);
  for (const char* w : {"1", "8", "16", "32"}) cmbWidth.addItem(w);
  // Selects "1"; the index refers to an item, so the items are added first.
  cmbWidth.setListIndex(0);
  lstSignals.move(7440, 2940, 1785, 1230);
  for (const char* s : {"Sig_A", "Sig_B", "CLK", "RESET"}) lstSignals.addItem(s);
  // Stands flush against the list, 7440 + 1785 = 9225, with the same top and height.
  scrV.move(9225, 2940, 255, 1230);
  scrV.setMax(10);
  scrV.setLargeChange(5);
  cmdOK.move(7440, 4320, 1200, 375);
  cmdOK.setCaption("OK");
  cmdOK.setDefault(true);
  lblStatus.move(60, 6150, 9000, 255);
  lblStatus.setCaption("Ready.");
  tmrHold.setInterval(0);

  // The form itself is in the list, so its own events are logged as well. A control added to the
  // form gets the common log entries only if it is listed here.
  for (Control* c : std::vector<Control*>{
           &toolFile,    &treeLib,      &tabPanes,       &picCanvas,     &imgObject,
           &imgObject2,  &lblSigName,   &lblTitle,       &frmOptions,    &chkRuler,
           &optFast,     &optSlow,      &txtName,        &txtLog,        &cmbWidth,
           &lstSignals,  &scrV,         &cmdOK,          &lblStatus,     &mnuFileOpen,
           &mnuFileExit, &mnuViewRuler, &mnuPopupDelete, &mnuPopupProps, this}) {
    watch(*c);
  }
  toolFile.buttonClick.connect(
      [this](int i) { log.push_back("toolFile.ButtonClick " + std::to_string(i)); });
  treeLib.nodeClick.connect(
      [this](const std::string& key) { log.push_back("treeLib.NodeClick " + key); });
  // The text is read when the event fires, so each entry holds the content at that moment.
  txtName.change.connect([this] { log.push_back("txtName.Change " + txtName.text()); });
  scrV.change.connect([this] { log.push_back("scrV.Change " + std::to_string(scrV.value())); });
  tmrHold.timer.connect([this] { log.push_back("tmrHold.Timer"); });
}

// Logs the common events as name, dot, event and sometimes a value, such as "cmdOK.Click". The
// name is copied into each handler, since n ends with this call; the handlers also keep `this`, so
// the form must stay at its address while they are connected.
void ShowcaseForm::watch(Control& c) {
  const std::string n = c.name();
  c.mouseDown.connect([this, n](int b, int, Twips, Twips) {
    log.push_back(n + ".MouseDown " + std::to_string(b));
  });
  c.mouseUp.connect(
      [this, n](int b, int, Twips, Twips) { log.push_back(n + ".MouseUp " + std::to_string(b)); });
  c.click.connect([this, n] { log.push_back(n + ".Click"); });
  c.dblClick.connect([this, n] { log.push_back(n + ".DblClick"); });
  // The entry names the receiving control first and the dragged one last.
  c.dragDrop.connect([this, n](Control& source, Twips, Twips) {
    log.push_back(n + ".DragDrop " + source.name());
  });
  // The key arrives by reference, but the handlers only read it, so logging does not change what
  // is typed.
  c.keyDown.connect([this, n](int& k, int) { log.push_back(n + ".KeyDown " + std::to_string(k)); });
  c.keyPress.connect([this, n](int& k) { log.push_back(n + ".KeyPress " + std::to_string(k)); });
}

}  // namespace kel::platform
