// A window with one control of every kind, laid out like a small editor window: menus, a
// toolbar, a library tree, a canvas with pictures, lines, labels and dots, a frame of check and
// option buttons, text, combo and list boxes, a scroll bar, a tab strip and a button. Every event
// the controls fire is written to `log` as "<control>.<Event>". Used by the Qt backend's tests
// and by the screenshot script.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace kel::platform {

class ShowcaseForm : public Form {
 public:
  ShowcaseForm();

  std::vector<std::string> log;

  MenuItem mnuFile{*this, "mnuFile", "&File"};
  MenuItem mnuFileOpen{mnuFile, "mnuFileOpen", "&Open..."};
  MenuItem mnuFileSep{mnuFile, "mnuFileSep", "-"};
  MenuItem mnuFileExit{mnuFile, "mnuFileExit", "E&xit"};
  MenuItem mnuView{*this, "mnuView", "&View"};
  MenuItem mnuViewRuler{mnuView, "mnuViewRuler", "&Ruler"};
  MenuItem mnuPopup{*this, "mnuPopup", "Canvas"};
  MenuItem mnuPopupDelete{mnuPopup, "mnuPopupDelete", "Delete Object"};
  MenuItem mnuPopupProps{mnuPopup, "mnuPopupProps", "Properties..."};

  ImageList imgToolbar{*this, "imgToolbar"};
  Toolbar toolFile{*this, "toolFile"};
  TreeView treeLib{*this, "treeLib"};
  TabStrip tabPanes{*this, "tabPanes"};
  PictureBox picCanvas{*this, "picCanvas"};
  Image imgObject{picCanvas, "imgObject"};
  Image imgObject2{picCanvas, "imgObject2"};
  Line lineConn{picCanvas, "lineConn"};
  Line lineConn2{picCanvas, "lineConn2"};
  Shape shpDot{picCanvas, "shpDot"};
  Shape shpSelect{picCanvas, "shpSelect"};
  Label lblSigName{picCanvas, "lblSigName"};
  Label lblTitle{picCanvas, "lblTitle"};
  Frame frmOptions{*this, "frmOptions"};
  CheckBox chkRuler{frmOptions, "chkRuler"};
  OptionButton optFast{frmOptions, "optFast"};
  OptionButton optSlow{frmOptions, "optSlow"};
  TextBox txtName{*this, "txtName"};
  TextBox txtLog{*this, "txtLog"};
  ComboBox cmbWidth{*this, "cmbWidth"};
  ListBox lstSignals{*this, "lstSignals"};
  ScrollBar scrV{*this, "scrV", ScrollBar::Orientation::Vertical};
  CommandButton cmdOK{*this, "cmdOK"};
  Label lblStatus{*this, "lblStatus"};
  Timer tmrHold{*this, "tmrHold"};
  CommonDialog dlgFile{*this, "dlgFile"};

 private:
  void watch(Control& c);
};

}  // namespace kel::platform
