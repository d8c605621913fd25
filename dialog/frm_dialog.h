// The dialog window frmDialog: one modeless child window of the main window that serves every
// dialog of the editor. The mode word (dialog/dialog_values.h) chooses the frame it shows, its
// size, place, caption and buttons (the load lays it out, dialog/dialog_layout.cpp) and what its
// OK runs (dialog/dialog_closing.cpp). The frames of every mode are declared here with the
// controls the window's own layout, OK and Cancel touch; each mode's issue adds its frame's
// controls. Openers write the mode word, touch the window (frmDialog.get() loads it), fill the
// frame and show it with ShowDialogWindow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kel {

class FrmDialog : public platform::Form {
 public:
  FrmDialog();
  ~FrmDialog() override;

  // Memory dump and change ("MemoryDump", "MemoryChange"; dialog/memory_dialogs.cpp): the dump
  // text, the state shown (1 "Starting State", 2 "Current State"), "Change"/"Refresh", 0
  // "Import...", 1 "Export...", and the Continue pair.
  platform::Frame frmSpMemoryDump{*this, "frmSpMemoryDump"};
  platform::TextBox txtMemoryDumpText{frmSpMemoryDump, "txtMemoryDumpText"};
  platform::ControlArray<platform::OptionButton> optMemStanje{
      frmSpMemoryDump, "optMemStanje", {1, 2}};
  platform::CommandButton cmdMemCh{frmSpMemoryDump, "cmdMemCh"};
  platform::ControlArray<platform::CommandButton> cmdMemImpExp{
      frmSpMemoryDump, "cmdMemImpExp", {0, 1}};
  platform::TextBox txtMemDumpCont{frmSpMemoryDump, "txtMemDumpCont"};  // next-page address
  platform::CommandButton cmdMemDumpCont{frmSpMemoryDump, "cmdMemDumpCont"};
  // The change frame: the target state(s) (0 "Starting State", 1 "Current State", 2 "Both"), one
  // address or all, txtInput 4 the address and 5 the data, the captions of the fields (0
  // "Address:", 1 "Set Data To:", 2 and 3 "[HEX]", 4 "Current Data:"), "Refresh Dump List", 0
  // "Apply", 1 "Clear Fields".
  platform::Frame frmSpMemoryChange{*this, "frmSpMemoryChange"};
  platform::Frame frmMCDTarget{frmSpMemoryChange, "frmMCDTarget"};
  platform::ControlArray<platform::OptionButton> optMCDChange{
      frmMCDTarget, "optMCDChange", {0, 1, 2}};
  platform::Frame frmMCDRange{frmSpMemoryChange, "frmMCDRange"};
  platform::ControlArray<platform::OptionButton> optSpMEMChange{
      frmMCDRange, "optSpMEMChange", {0, 1}};
  platform::ControlArray<platform::TextBox> txtInput{frmSpMemoryChange, "txtInput", {4, 5}};
  platform::ControlArray<platform::Label> lblMemCh{frmSpMemoryChange, "lblMemCh", {0, 1, 2, 3, 4}};
  platform::CheckBox chkRefresh{frmSpMemoryChange, "chkRefresh"};
  platform::ControlArray<platform::CommandButton> cmdMemChData{
      frmSpMemoryChange, "cmdMemChData", {0, 1}};
  // Never shown: the DATAout Bits box (item data = width) and the memories of that width (item
  // data = object x 100 + lane).
  platform::Frame frmSelectMemory{*this, "frmSelectMemory"};
  platform::ComboBox cmbMemView{frmSelectMemory, "cmbMemView"};
  platform::ListBox lstMemView{frmSelectMemory, "lstMemView"};
  // Generator function ("GeneratorFun"): the function 1 "Constant", 2 "Counter", 3 "Oscillator";
  // the text boxes 0 number of lines, 1 value, 2 current value, 3 starting value, 12 counter
  // step; the counter direction 1 "Increment", 2 "Decrement"; the special value 0 "None",
  // 1 "Unknown", 2 "High Z" with its button; the state the value goes to 0 "Starting State",
  // 1 "Current State", 2 "Both". lblGen holds the captions beside the text boxes.
  platform::Frame frmSpGenerator{*this, "frmSpGenerator"};
  platform::Frame frmGenFunction{frmSpGenerator, "frmGenFunction"};
  platform::ControlArray<platform::OptionButton> optGenFunction{
      frmGenFunction, "optGenFunction", {1, 2, 3}};
  platform::ControlArray<platform::TextBox> txtInputGen{
      frmSpGenerator, "txtInputGen", {0, 1, 2, 3}};
  platform::ControlArray<platform::Label> lblGen{frmSpGenerator, "lblGen", {0, 1, 2, 3, 4, 5}};
  platform::Frame frmGenCounter{frmSpGenerator, "frmGenCounter"};
  platform::ControlArray<platform::OptionButton> optGenCounterINC{
      frmGenCounter, "optGenCounterINC", {1, 2}};
  platform::Frame frmSpecValGEN{frmSpGenerator, "frmSpecValGEN"};
  platform::ControlArray<platform::OptionButton> optSpecValGEN{
      frmSpecValGEN, "optSpecValGEN", {0, 1, 2}};
  platform::CommandButton cmdGenSpecVal{frmSpecValGEN, "cmdGenSpecVal"};
  platform::Frame frmGenState{frmSpGenerator, "frmGenState"};
  platform::ControlArray<platform::OptionButton> optGenStateCh{
      frmGenState, "optGenStateCh", {0, 1, 2}};
  // The width dialogs ("ExpandConnectors", "ExpandBUS"): the current width in lblPom(9), the
  // widths to choose (item data = width in bits).
  platform::Frame frmExpandConn{*this, "frmExpandConn"};
  platform::ComboBox cmbExpandConn{frmExpandConn, "cmbExpandConn"};
  // Signal labels ("NewLabelSignalState", "NewLabelSignalName"): 0 "Create", 1 "Delete";
  // cmdLab 0 "Next", 1 the action.
  platform::Frame frmNewLSN{*this, "frmNewLSN"};
  platform::ControlArray<platform::OptionButton> optLS{frmNewLSN, "optLS", {0, 1}};
  platform::ControlArray<platform::CommandButton> cmdLab{frmNewLSN, "cmdLab", {0, 1}};
  // Time table: 0 "Clear Fields", 1 "Apply".
  platform::Frame frmTimeTable{*this, "frmTimeTable"};
  // The time table's own controls (modules/time_table.cpp): the active clocks (item data = the
  // Clock ID), the change frame with txtTTInput 0 "System Clock:", 1 "Clock:", 2 "Clock Name:",
  // 3 "Clock ID:", cmdDeActivate 0 "Create Clock", 1 "Delete Clock"; lblTT holds the captions
  // (0 the list's head, 1 its foot, 2 to 5 the fields' captions by field index + 2, 6 the note
  // under "Apply").
  platform::Frame frmTTChData{frmTimeTable, "frmTTChData"};
  platform::ListBox lstTimeTable{frmTimeTable, "lstTimeTable"};
  platform::ControlArray<platform::TextBox> txtTTInput{frmTTChData, "txtTTInput", {0, 1, 2, 3}};
  platform::ControlArray<platform::CommandButton> cmdDeActivate{
      frmTimeTable, "cmdDeActivate", {0, 1}};
  platform::ControlArray<platform::Label> lblTT{frmTimeTable, "lblTT", {0, 1}};
  platform::Label& lblTT2_ = lblTT.design(2, frmTTChData);
  platform::Label& lblTT3_ = lblTT.design(3, frmTTChData);
  platform::Label& lblTT4_ = lblTT.design(4, frmTTChData);
  platform::Label& lblTT5_ = lblTT.design(5, frmTTChData);
  platform::Label& lblTT6_ = lblTT.design(6, frmTTChData);
  void designTimeTableFrame();
  void cmdDeActivate_Click(int index);
  void cmdTTChData_Click(int index);
  void lstTimeTable_Click();
  void txtTTInput_Change(int index);
  void txtTTInput_KeyDown(int index, int& keyCode, int shift);
  void txtTTInput_KeyPress(int index, int& keyCode);
  platform::ControlArray<platform::CommandButton> cmdTTChData{frmTTChData, "cmdTTChData", {0, 1}};
  // Module properties ("Canvas_MainModule", "Canvas_SubModuleProp"): the name, the three text
  // boxes (description, note, miscellaneous) and the clock frame with the clock ID box, shown in
  // bold once "Set Selected Clock" set another clock.
  platform::Frame frmMainModule{*this, "frmMainModule"};
  platform::ControlArray<platform::TextBox> txtMM{frmMainModule, "txtMM", {0}};
  platform::ControlArray<platform::TextBox> txtMMmulti{frmMainModule, "txtMMmulti", {0, 1, 2}};
  platform::Frame frmClockMM{frmMainModule, "frmClockMM"};
  platform::ControlArray<platform::TextBox> txtMMClock{frmClockMM, "txtMMClock", {0}};
  platform::CommandButton cmdSetClockMM{frmClockMM, "cmdSetClockMM"};
  // The sub-module's symbol settings (txtMM 1 the title, 3 the width scale with lblPom 68), the
  // clock list and the captions of the module frame (modules/module_properties.cpp).
  platform::Frame frmLabelMM{frmMainModule, "frmLabelMM"};
  platform::TextBox& txtMM1_ = txtMM.design(1, frmLabelMM);
  platform::TextBox& txtMM3_ = txtMM.design(3, frmLabelMM);
  platform::ControlArray<platform::OptionButton> optLabelMM{frmLabelMM, "optLabelMM", {0, 1, 2}};
  platform::CheckBox chkLabelMM{frmLabelMM, "chkLabelMM"};
  platform::ListBox lstTimeTableMM{frmClockMM, "lstTimeTableMM"};
  platform::TextBox& txtMMClock1_ = txtMMClock.design(1, frmClockMM);
  platform::TextBox& txtMMClock2_ = txtMMClock.design(2, frmClockMM);
  platform::TextBox& txtMMClock3_ = txtMMClock.design(3, frmClockMM);
  // 0 "Description:", 1 "Note:", 2 "Miscellaneous:", 3 "Title:", 4 "%", 5..8 the clock fields,
  // 9 "Active Clocks", 10 the list's columns.
  platform::ControlArray<platform::Label> lblMM{frmMainModule, "lblMM", {0, 1, 2}};
  platform::Label& lblMM3_ = lblMM.design(3, frmLabelMM);
  platform::Label& lblMM4_ = lblMM.design(4, frmLabelMM);
  platform::Label& lblMM5_ = lblMM.design(5, frmClockMM);
  platform::Label& lblMM6_ = lblMM.design(6, frmClockMM);
  platform::Label& lblMM7_ = lblMM.design(7, frmClockMM);
  platform::Label& lblMM8_ = lblMM.design(8, frmClockMM);
  platform::Label& lblMM9_ = lblMM.design(9, frmClockMM);
  platform::Label& lblMM10_ = lblMM.design(10, frmClockMM);
  void designModuleSymbolFrame();
  void txtMM_KeyPress(int index, int& keyCode);
  void txtMMmulti_KeyPress(int index, int& keyCode);
  // Module clocks review ("Canvas_ModuleClocksReview"; modules/module_clocks.cpp): row 0 designed,
  // rows 1 and up loaded 270 twips apart, each with the clock's period, the modules on it (item
  // data = the module), the chosen module's sub-modules on the same clock, the row's base line and
  // its tick marks (element row x 200 + mark - 1). MCR_Y 0 and 1 are the axis start and end;
  // lblMCR 0 "Clock", 1 "Modules", 2 "SubModules", 3 "0" at the axis start; lblPom 34 the time at
  // the axis end. "Set Selected Clock" of the module dialogs is handled there too.
  platform::Frame frmModuleClocks{*this, "frmModuleClocks"};
  platform::ControlArray<platform::TextBox> txtMCRClock{frmModuleClocks, "txtMCRClock", {0}};
  platform::ControlArray<platform::ComboBox> cmbModules{frmModuleClocks, "cmbModules", {0}};
  platform::ControlArray<platform::ComboBox> cmbSubModules{frmModuleClocks, "cmbSubModules", {0}};
  platform::ControlArray<platform::Line> MCR_X{frmModuleClocks, "MCR_X", {0}};
  platform::ControlArray<platform::Line> MCR_Y{frmModuleClocks, "MCR_Y", {0, 1}};
  platform::ControlArray<platform::Shape> shpMCRClkPick{frmModuleClocks, "shpMCRClkPick", {0}};
  platform::ControlArray<platform::Label> lblMCR{frmModuleClocks, "lblMCR", {0, 1, 2, 3}};
  void designModuleClocksFrame();
  void cmbModules_Click(int index);
  void cmdSetClockMM_Click();
  // Object properties ("ObjectProperties"; dialog/object_properties_dialog.cpp): lblObjName 0
  // the top-level module, 1 the object's own module when it lies deeper, 2 the record index; the
  // name and description boxes; lblObjMng the captions beside them. The Stored Value Manager of a
  // stateful object lists one row per output connector; txtStoredValMng 0 the starting and 1 the
  // current value of the row selected (tag: the connector's width in bits), lblStoredValMng the
  // captions, cmdStoredValMng "Apply" stores them at once.
  platform::Frame frmObjectMng{*this, "frmObjectMng"};
  platform::ControlArray<platform::Label> lblObjMng{frmObjectMng, "lblObjMng", {0, 1, 2, 3, 4}};
  platform::ControlArray<platform::Label> lblObjName{frmObjectMng, "lblObjName", {0, 1, 2}};
  platform::TextBox txtObjName{frmObjectMng, "txtObjName"};
  platform::TextBox txtObjDesc{frmObjectMng, "txtObjDesc"};
  platform::Frame frmObjectMngValue{frmObjectMng, "frmObjectMngValue"};
  platform::ListBox lstStoredValMng{frmObjectMngValue, "lstStoredValMng"};
  platform::ControlArray<platform::TextBox> txtStoredValMng{
      frmObjectMngValue, "txtStoredValMng", {0, 1}};
  platform::ControlArray<platform::Label> lblStoredValMng{
      frmObjectMngValue, "lblStoredValMng", {0, 1, 2, 3, 4, 5}};
  platform::CommandButton cmdStoredValMng{frmObjectMngValue, "cmdStoredValMng"};
  // -1 while Apply reads the rows: a row selected meanwhile does not refill the value boxes.
  std::int16_t StoredValMngFilling = 0;
  // The key filters (a dropped key is set to 0), the row selection and the Apply.
  void txtObjName_KeyPress(int& keyCode);
  void txtObjDesc_KeyPress(int& keyCode);
  void txtStoredValMng_KeyPress(int index, int& keyCode);
  void lstStoredValMng_Click();
  void cmdStoredValMng_Click();
  void designObjectPropertiesFrame();
  // Signal properties (the Signal Manager): name, description, "Not Sign", spot ID; the module
  // texts lblPCModName 0 "Module:", 1 "SubModule:" and 2 the signal's index beside "SignalID:",
  // which the pickers and the apply read back. The width (lblPom 123) and the kind (lblPom 98)
  // stand beside them. lblPCText holds the fixed captions.
  platform::Frame frmPCSignalMng{*this, "frmPCSignalMng"};
  platform::TextBox txtPCName{frmPCSignalMng, "txtPCName"};
  platform::TextBox txtPCDesc{frmPCSignalMng, "txtPCDesc"};
  platform::CheckBox chkSigNameNot{frmPCSignalMng, "chkSigNameNot"};
  platform::TextBox txtNPMConnSpotID{frmPCSignalMng, "txtNPMConnSpotID"};
  platform::ControlArray<platform::Label> lblPCModName{frmPCSignalMng, "lblPCModName", {0, 1, 2}};
  platform::ControlArray<platform::Label> lblPCText{
      frmPCSignalMng, "lblPCText", {0, 1, 2, 3, 4, 5}};
  // The parts of a clone or part-clone: the list (item data = the part's signal, most
  // significant part first), the buttons cmdPC 0 "Add New Part", 1 "Remove Part", 2 "Remove ALL
  // Parts", 3 "Up", 4 "Down", 6 "Expand and Value Settings", and the pickers of a new part
  // (index 0 here, index 1 in the lists frame frmTrigSG(0)): module, sub-module (the empty entry
  // stands for the module itself), signal and its line range cmbPCLine 0 "Line From", 1 "Line To".
  platform::Frame frmPCPartClone{frmPCSignalMng, "frmPCPartClone"};
  platform::ControlArray<platform::ListBox> lstPCList{frmPCPartClone, "lstPCList", {0}};
  platform::ControlArray<platform::CommandButton> cmdPC{
      frmPCPartClone, "cmdPC", {0, 1, 2, 3, 4, 6}};
  platform::ControlArray<platform::ComboBox> cmbPCModules{frmPCPartClone, "cmbPCModules", {0}};
  platform::ControlArray<platform::ComboBox> cmbPCSubModules{
      frmPCPartClone, "cmbPCSubModules", {0}};
  platform::ControlArray<platform::ComboBox> cmbPCSignals{frmPCPartClone, "cmbPCSignals", {0}};
  platform::ControlArray<platform::ComboBox> cmbPCLine{frmPCPartClone, "cmbPCLine", {0, 1}};
  platform::ControlArray<platform::Label> lblPCPartText{
      frmPCPartClone, "lblPCPartText", {0, 1, 2, 3, 4, 5, 6, 7}};
  // Width and value of an undefined signal, shown in the place of the parts: the number of lines
  // and cmdPC 7 "Clone/PartClone Signal Components" (back to the parts).
  platform::Frame frmPCExpand{frmPCSignalMng, "frmPCExpand"};
  // The expand view's two frames: " Number of Lines " (cmbPCExpand, lblPom 116 the current
  // width) and " Value Settings " (lblPom 118 the current value, the new value in hexadecimal and
  // the special value 0 "None", 1 "Unknown", 2 "High Z"); lblPCExpandText holds their captions.
  // lblPom 120 is the width-lock note under them.
  platform::Frame frmPCExpandLines{frmPCExpand, "frmPCExpandLines"};
  platform::ComboBox cmbPCExpand{frmPCExpandLines, "cmbPCExpand"};
  platform::Frame frmPCExpandValue{frmPCExpand, "frmPCExpandValue"};
  platform::TextBox txtPCUndefValue{frmPCExpandValue, "txtPCUndefValue"};
  platform::ControlArray<platform::OptionButton> optPCExpand{
      frmPCExpandValue, "optPCExpand", {0, 1, 2}};
  platform::ControlArray<platform::Label> lblPCExpandText{
      frmPCExpandLines, "lblPCExpandText", {0, 1}};
  // The Signal Manager's handlers (dialog/signal_manager_parts.cpp): the buttons cmdPC, the
  // special value, the key filters and changes of its text boxes, and the lock notice.
  void cmdPC_Click(int index);
  void optPCExpand_Click(int index);
  void txtPCUndefValue_Change();
  void txtPCUndefValue_KeyPress(int& keyCode);
  void txtNPMConnSpotID_Change();
  void txtNPMConnSpotID_KeyPress(int& keyCode);
  void txtPCName_Change();
  void txtPCName_KeyPress(int& keyCode);
  void txtPCDesc_KeyPress(int& keyCode);
  void txtPCName_txtPCDesc_LockedString();
  void filterNameKey(int& keyCode, std::string_view dropped, const char* handler);
  // Port Manager: the port marks of the symbol preview (0 the template) and the port counters.
  platform::Frame frmPortMan{*this, "frmPortMan"};
  platform::ControlArray<platform::Shape> shpPorts{frmPortMan, "shpPorts"};
  // The Port Manager's own controls (modules/port_manager_frame.cpp): the candidate pickers 0 IN
  // and 1 OUT, the port lists 0 IN and 1 OUT (item data = the signal in both), the buttons cmdPM
  // 0 "Make IN Port", 1 "Make OUT Port", 2 and 3 remove one, 4 to 7 Up and Down, 8 and 9 remove
  // all, 10 and 11 the previews; txtPMName 0 and 1 the port names, 2 the test value, 3 the width,
  // 4 the title, 5 the scale; the box drawn around the lists; lblPMText the fixed captions.
  platform::ControlArray<platform::ComboBox> cmbPMSignals{frmPortMan, "cmbPMSignals", {0, 1}};
  platform::ControlArray<platform::ListBox> lstPMList{frmPortMan, "lstPMList", {0, 1}};
  platform::ControlArray<platform::CommandButton> cmdPM{
      frmPortMan, "cmdPM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  platform::ControlArray<platform::TextBox> txtPMName{frmPortMan, "txtPMName", {0, 1, 2, 3}};
  platform::Shape shpSubModule{frmPortMan, "shpSubModule"};
  platform::ControlArray<platform::Label> lblPMText{
      frmPortMan, "lblPMText", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  // " Main Module As Symbol ": the title options, the opening modes, "Title:" and the scale note.
  platform::Frame frmMMSymbol{frmPortMan, "frmMMSymbol"};
  platform::ControlArray<platform::OptionButton> optPMTitle{frmMMSymbol, "optPMTitle", {0, 1, 2}};
  platform::Frame frmMMLikeSymbolOpen{frmMMSymbol, "frmMMLikeSymbolOpen"};
  platform::ControlArray<platform::OptionButton> optPMopen{
      frmMMLikeSymbolOpen, "optPMopen", {0, 1, 2}};
  platform::ControlArray<platform::Label> lblPMSymText{frmMMSymbol, "lblPMSymText", {0, 1}};

 private:
  platform::TextBox& txtPMName4_ = txtPMName.design(4, frmMMSymbol);
  platform::TextBox& txtPMName5_ = txtPMName.design(5, frmMMSymbol);
  platform::CommandButton& cmdPM10_ = cmdPM.design(10, frmMMSymbol);
  platform::CommandButton& cmdPM11_ = cmdPM.design(11, frmMMSymbol);

 public:
  // The symbol preview (modules/symbol_preview.cpp), laid over the frame that opened it: the
  // window and the drawing surface it scrolls, "Close", the two kinds, the symbol box and title,
  // the port labels and spots (0 the templates; the last spot is the opening-mode mark), the
  // rulers (0 the templates) and the circle near the surface's far corner.
  platform::Frame frmPreviewSymbol{*this, "frmPreviewSymbol"};
  platform::PictureBox picSymbolPrevMaster{frmPreviewSymbol, "picSymbolPrevMaster"};
  platform::PictureBox picSymbolPrevSlave{picSymbolPrevMaster, "picSymbolPrevSlave"};
  platform::ScrollBar SymbolPreviewHScr{frmPreviewSymbol, "SymbolPreviewHScr",
                                        platform::ScrollBar::Orientation::Horizontal};
  platform::ScrollBar SymbolPreviewVScr{frmPreviewSymbol, "SymbolPreviewVScr"};
  platform::CommandButton cmdSymbolPrev{frmPreviewSymbol, "cmdSymbolPrev"};
  platform::ControlArray<platform::OptionButton> cmdMMPreviewMode{
      frmPreviewSymbol, "cmdMMPreviewMode", {0, 1}};
  platform::ControlArray<platform::Line> pLineRuler{picSymbolPrevSlave, "pLineRuler"};
  platform::ControlArray<platform::Label> lblDRuler{picSymbolPrevSlave, "lblDRuler"};
  platform::Shape shpDObject{picSymbolPrevSlave, "shpDObject"};
  platform::Label lblDObject{picSymbolPrevSlave, "lblDObject"};
  platform::ControlArray<platform::Label> lblDSpSMConn{picSymbolPrevSlave, "lblDSpSMConn"};
  platform::ControlArray<platform::Shape> shpDSpSMConn{picSymbolPrevSlave, "shpDSpSMConn"};
  platform::Shape shpKontrolaSymbPrev{picSymbolPrevSlave, "shpKontrolaSymbPrev"};
  // Connecting manager, connection spot IDs, Connecting SubModule (0 out-bus to bus, 1 in-bus to
  // signal), and the trigger and signal-graph managers.
  platform::Frame frmNPortConn{*this, "frmNPortConn"};
  // The connecting manager's candidate signals of its two rows (item data = the signal).
  platform::ControlArray<platform::ComboBox> cmbNPCSignals{frmNPortConn, "cmbNPCSignals", {0, 1}};
  // Its rows' signal type ("Input"/"Output"), module (one entry) and sub-module (the empty entry
  // is the module itself; item data = module) pickers; row 1 is shown only for two NonPort ends.
  // The captions of row 0, and "Cancel Connecting" (modules/module_connecting*.cpp).
  platform::ControlArray<platform::ComboBox> cmbNPCTypeSig{frmNPortConn, "cmbNPCTypeSig", {0, 1}};
  platform::ControlArray<platform::ComboBox> cmbNPCModules{frmNPortConn, "cmbNPCModules", {0, 1}};
  platform::ControlArray<platform::ComboBox> cmbNPCSubModules{
      frmNPortConn, "cmbNPCSubModules", {0, 1}};
  platform::ControlArray<platform::Label> lblNPCCaption{
      frmNPortConn, "lblNPCCaption", {0, 1, 2, 3, 4}};
  platform::CommandButton cmdNPCCancel{frmNPortConn, "cmdNPCCancel"};
  platform::Frame frmNPMConnSpotID{*this, "frmNPMConnSpotID"};
  // The connection spot ID manager (modules/connection_spot_manager.cpp): the page of spot rows,
  // the spot type 0 "Input", 1 "Output", 2 "Input/Output", the spots shown 0 "ALL", 1
  // "Allocated ", the order 0 "Spot ID", 1 "Signal ID", the buttons 0 "Next Page", 1 "Previous
  // Page", 2 "Set Unique", 3 "Apply", and the editor's fields 0 "Signal ID:" and 1 "Spot ID:"
  // with their captions (lblNPMConnSpotID 0 and 1).
  platform::TextBox txtfrmNPMConnSpotID{frmNPMConnSpotID, "txtfrmNPMConnSpotID"};
  platform::Frame frmNPMConnSpotID_IO{frmNPMConnSpotID, "frmNPMConnSpotID_IO"};
  platform::ControlArray<platform::OptionButton> optNPMConnSpotID_IO{
      frmNPMConnSpotID_IO, "optNPMConnSpotID_IO", {0, 1, 2}};
  platform::Frame frmNPMConnSpotID_Show{frmNPMConnSpotID, "frmNPMConnSpotID_Show"};
  platform::ControlArray<platform::OptionButton> optNPMConnSpotID_Show{
      frmNPMConnSpotID_Show, "optNPMConnSpotID_Show", {0, 1}};
  platform::Frame frmNPMConnSpotID_Sort{frmNPMConnSpotID, "frmNPMConnSpotID_Sort"};
  platform::ControlArray<platform::OptionButton> optNPMConnSpotID_Sort{
      frmNPMConnSpotID_Sort, "optNPMConnSpotID_Sort", {0, 1}};
  platform::ControlArray<platform::CommandButton> cmdNPMConnSpotID{
      frmNPMConnSpotID, "cmdNPMConnSpotID", {0, 1, 2, 3}};
  platform::Frame frmNPMConnSpotID_Editor{frmNPMConnSpotID, "frmNPMConnSpotID_Editor"};
  platform::ControlArray<platform::TextBox> txtNPMConnSpotID_Editor{
      frmNPMConnSpotID_Editor, "txtNPMConnSpotID_Editor", {0, 1}};
  platform::ControlArray<platform::Label> lblNPMConnSpotID{
      frmNPMConnSpotID_Editor, "lblNPMConnSpotID", {0, 1}};
  void optNPMConnSpotID_IO_Click(int index);
  void optNPMConnSpotID_Show_Click(int index);
  void optNPMConnSpotID_Sort_Click(int index);
  void cmdNPMConnSpotID_Click(int index);
  void txtNPMConnSpotID_Editor_Change(int index);
  void txtNPMConnSpotID_Editor_KeyPress(int index, int& keyCode);
  platform::Frame frmConnSubModule{*this, "frmConnSubModule"};
  platform::ControlArray<platform::OptionButton> optConnSubModule{
      frmConnSubModule, "optConnSubModule", {0, 1}};
  platform::Label lblConnSubModule{frmConnSubModule, "lblConnSubModule"};  // the question
  // The trigger and signal-graph managers (dialog/signal_lists_dialog.cpp): frmTrigSG 0 the
  // outer frame, 1 " Clock List ", 4 " Signal List ", 5 " Set Event To " (inside 4); cmdTrigSG 0
  // "Add New Signal", 1 "Remove Signal", 2 "Remove ALL Signals", 3 "Up", 4 "Down", 5 "Add New
  // Clock", 6 "Remove Clock", 7 "Remove ALL Clocks", 8 "Up", 9 "Down", 10 and 11 picture buttons
  // without action, 12 "Clear ALL Signal Graph Data"; the icons imgTrigSG 0 and 1; lstPCList 1 the
  // signal rows and 2 the clock rows (item data = the signal or clock); the clock picker (item
  // data = the clock); lblPom 127 and 129 the column captions, 130 and 131 the warnings.
  platform::ControlArray<platform::Frame> frmTrigSG{*this, "frmTrigSG", {0}};

 private:
  platform::Frame& frmTrigSG1_ = frmTrigSG.design(1, frmTrigSG[0]);
  platform::Frame& frmTrigSG4_ = frmTrigSG.design(4, frmTrigSG[0]);
  platform::Frame& frmTrigSG5_ = frmTrigSG.design(5, frmTrigSG4_);

 public:
  platform::ControlArray<platform::CommandButton> cmdTrigSG{
      frmTrigSG4_, "cmdTrigSG", {0, 1, 2, 3, 4, 11, 12}};
  platform::ControlArray<platform::Image> imgTrigSG{frmTrigSG1_, "imgTrigSG", {0}};
  platform::ComboBox cmbPCClocks{frmTrigSG1_, "cmbPCClocks"};
  platform::ComboBox cmbTriggEvents{frmTrigSG5_, "cmbTriggEvents"};
  platform::TextBox txtTriggEventsValue{frmTrigSG5_, "txtTriggEventsValue"};

  // The labels of the frames, by number: 7 "Current:", 8 "Set To:", 9 the current width (width
  // dialogs); 25 the name caption, 28 the clock caption (module dialogs); 72 and 73 the IN and OUT
  // port counters (Port Manager).
  // 4: the counter step's caption (generator).
  platform::ControlArray<platform::Label> lblPom{frmExpandConn, "lblPom", {7, 8, 9}};

 private:
  platform::Label& lblPom25_ = lblPom.design(25, frmMainModule);
  platform::Label& lblPom28_ = lblPom.design(28, frmClockMM);
  platform::Label& lblPom68_ = lblPom.design(68, frmLabelMM);
  platform::Label& lblPom14_ = lblPom.design(14, frmSpMemoryChange);  // the current data
  platform::Label& lblPom72_ = lblPom.design(72, frmPortMan);
  platform::Label& lblPom73_ = lblPom.design(73, frmPortMan);
  platform::Label& lblPom70_ = lblPom.design(70, frmMMSymbol);  // "Scale Width:"
  platform::Label& lblPom4_ = lblPom.design(4, frmGenCounter);
  platform::TextBox& txtInputGen12_ = txtInputGen.design(12, frmGenCounter);
  platform::Label& lblGen6_ = lblGen.design(6, frmGenCounter);
  // Signal Manager: 98 "Type:  " + the kind, 123 the width, 67 the notice under the parts;
  // 132 the width beside the signal picker of the lists frame.
  platform::Label& lblPom98_ = lblPom.design(98, frmPCSignalMng);
  platform::Label& lblPom123_ = lblPom.design(123, frmPCSignalMng);
  platform::Label& lblPom67_ = lblPom.design(67, frmPCPartClone);
  platform::Label& lblPom132_ = lblPom.design(132, frmTrigSG4_);
  platform::ComboBox& cmbPCModules1_ = cmbPCModules.design(1, frmTrigSG4_);
  platform::ComboBox& cmbPCSubModules1_ = cmbPCSubModules.design(1, frmTrigSG4_);
  platform::ComboBox& cmbPCSignals1_ = cmbPCSignals.design(1, frmTrigSG4_);
  // The managers' lists, captions, buttons and icons outside their arrays' first frames.
  platform::ListBox& lstPCList1_ = lstPCList.design(1, frmTrigSG4_);
  platform::ListBox& lstPCList2_ = lstPCList.design(2, frmTrigSG1_);
  platform::Label& lblPom127_ = lblPom.design(127, frmTrigSG4_);
  platform::Label& lblPom129_ = lblPom.design(129, frmTrigSG1_);
  platform::Label& lblPom130_ = lblPom.design(130, frmTrigSG1_);
  platform::Label& lblPom131_ = lblPom.design(131, frmTrigSG1_);
  platform::CommandButton& cmdTrigSG5_ = cmdTrigSG.design(5, frmTrigSG1_);
  platform::CommandButton& cmdTrigSG6_ = cmdTrigSG.design(6, frmTrigSG1_);
  platform::CommandButton& cmdTrigSG7_ = cmdTrigSG.design(7, frmTrigSG1_);
  platform::CommandButton& cmdTrigSG8_ = cmdTrigSG.design(8, frmTrigSG1_);
  platform::CommandButton& cmdTrigSG9_ = cmdTrigSG.design(9, frmTrigSG1_);
  platform::CommandButton& cmdTrigSG10_ = cmdTrigSG.design(10, frmTrigSG1_);
  platform::Image& imgTrigSG1_ = imgTrigSG.design(1, frmTrigSG4_);
  platform::CommandButton& cmdPC7_ = cmdPC.design(7, frmPCExpand);
  // Signal Manager: "Set Unique" beside the spot ID; the expand view's labels (116 and 118 the
  // current width and value, 120 the note) and the captions of its value frame.
  platform::CommandButton& cmdPC5_ = cmdPC.design(5, frmPCSignalMng);
  platform::Label& lblPom116_ = lblPom.design(116, frmPCExpandLines);
  platform::Label& lblPom118_ = lblPom.design(118, frmPCExpandValue);
  platform::Label& lblPom120_ = lblPom.design(120, frmPCExpand);
  platform::Label& lblPCExpandText2_ = lblPCExpandText.design(2, frmPCExpandValue);
  platform::Label& lblPCExpandText3_ = lblPCExpandText.design(3, frmPCExpandValue);
  platform::Label& lblPCExpandText4_ = lblPCExpandText.design(4, frmPCExpandValue);
  // Connecting manager: 83/85 the module of row 0/1, 84 and 86 to 89 the captions of row 1,
  // 92/94 the bits of row 0/1, 95 the general notice, 96/97 the no-candidate notices.
  platform::Label& lblPom83_ = lblPom.design(83, frmNPortConn);
  platform::Label& lblPom84_ = lblPom.design(84, frmNPortConn);
  platform::Label& lblPom85_ = lblPom.design(85, frmNPortConn);
  platform::Label& lblPom86_ = lblPom.design(86, frmNPortConn);
  platform::Label& lblPom87_ = lblPom.design(87, frmNPortConn);
  platform::Label& lblPom88_ = lblPom.design(88, frmNPortConn);
  platform::Label& lblPom89_ = lblPom.design(89, frmNPortConn);
  platform::Label& lblPom92_ = lblPom.design(92, frmNPortConn);
  platform::Label& lblPom94_ = lblPom.design(94, frmNPortConn);
  platform::Label& lblPom95_ = lblPom.design(95, frmNPortConn);
  platform::Label& lblPom96_ = lblPom.design(96, frmNPortConn);
  platform::Label& lblPom97_ = lblPom.design(97, frmNPortConn);
  // Connection spot ID manager: 101 the spot type shown, 102 the column header, 103 the page,
  // 104 "Module/SubModule:" or "Main Module:", 105 the module's name and title.
  platform::Label& lblPom101_ = lblPom.design(101, frmNPMConnSpotID);
  platform::Label& lblPom102_ = lblPom.design(102, frmNPMConnSpotID);
  platform::Label& lblPom103_ = lblPom.design(103, frmNPMConnSpotID);
  platform::Label& lblPom104_ = lblPom.design(104, frmNPMConnSpotID);
  platform::Label& lblPom105_ = lblPom.design(105, frmNPMConnSpotID);
  platform::Label& lblPom34_ = lblPom.design(34, frmModuleClocks);  // the review's axis end

 public:
  platform::CommandButton OKButton{*this, "OKButton"};
  platform::CommandButton CancelButton{*this, "CancelButton"};
  // Applies a width picked in a width dialog 50 ms later (Tag "Expand").
  platform::Timer TimerHold{*this, "TimerHold"};

  // -1 when the load laid the window out off screen ("NoVisible"): ShowDialogWindow then keeps
  // it off the screen altogether.
  std::int16_t laidOutOffScreen = 0;

  // Load: the layout for the mode word. Activate: DialogActivated and the port counters.
  void Form_Load();
  void Form_Activate();
  // The font name "MS Sans Serif" on the window and its text controls; a refusal is skipped.
  void FontInit_frmDialog();
  // The window's public procedures (dialog/dialog_closing.cpp).
  void OKButton_Click();
  void CancelButton_Click();
  // The signal label dialog (dialog/signal_label_dialog.cpp): option 0 "Create" or 1 "Delete"
  // selected; its buttons 0 "Next" and 1 create or delete.
  void optLS_Click(int index);
  void cmdLab_Click(int index);
  // The unload: menus and editor window back, the pending line taken back, the closing refresh.
  void Form_Unload(int& cancel);
  // The Signal Manager's pickers (index 0) and those of the lists frame (index 1): each choice
  // fills the next picker (dialog/signal_pickers.cpp).
  void cmbPCModules_Click(int index);
  void cmbPCSubModules_Click(int index);
  void cmbPCSignals_Click(int index);
  void cmbPCLine_Click(int index);
  void cmbPCExpand_Click();
  // The width list and its timer.
  void cmbExpandConn_Click();
  void TimerHold_Timer();
  // The memory modes' handlers (dialog/memory_dialogs.cpp).
  void cmdMemCh_Click();
  void cmdMemChData_Click(int index);
  void cmdMemDumpCont_Click();
  void cmdMemImpExp_Click(int index);
  void optMemStanje_Click(int index);
  void optSpMEMChange_Click(int index);
  void txtInput_Change(int index);
  void txtInput_KeyPress(int index, int& keyAscii);
  void txtMemDumpCont_Change();
  void txtMemDumpCont_KeyPress(int& keyAscii);
  void txtMemoryDumpText_KeyDown(int& keyCode, int shift);
  void txtMemoryDumpText_KeyPress(int& keyAscii);
  void cmbMemView_Click();
  void lstMemView_Click();
  // The generator frame's options and key filter (dialog/generator_dialog.cpp).
  void optGenFunction_Click(int index);
  void optGenCounterINC_Click(int index);
  void optGenStateCh_Click(int index);
  void txtInputGen_KeyPress(int index, int& keyCode);
  // The special-value button: applied at once (dialog/generator_apply.cpp).
  void cmdGenSpecVal_Click();
  // The trigger and signal-graph managers' handlers (dialog/signal_lists_dialog.cpp).
  void cmbTriggEvents_Click();
  void cmdTrigSG_Click(int index);
  void cmdTrigSG_GotFocus(int index);
  void txtTriggEventsValue_KeyPress(int& keyAscii);
  // Moves the selected row of lstPCList(list) one place ("Up" or "Down"), the row numbers staying
  // in place; returns the upper of the two swapped rows, -1 when nothing moved.
  int lstPCList_UpDown(int list, const std::string& direction);
  // The connecting manager's handlers, each with its row (modules/module_connecting.cpp).
  void cmbNPCModules_Click(int index);
  void cmbNPCSubModules_Click(int index);
  void cmbNPCSignals_Click(int index);
  void cmbNPCTypeSig_Click(int index);
  void cmdNPCCancel_Click();
  // The OK of a module or connection mode (modules/module_modes.cpp): the mode's own apply, which
  // closes the window itself when it applied; false for the other modes.
  bool moduleModeOK(const std::string& mode);
  // The module hierarchy's dialogs that complete a new line with an end on a sub-module
  // (modules/module_modes.cpp). Both are modeless: they return at once and the line exists while
  // one is open. The connecting manager (Taster_Open_NonPortModuleConnectingManager) with the
  // number of sub-module ends, the modules of the two ends, the side word and the Port Module
  // flags; it reads the connecting context.
  static void openConnectingManager(std::int16_t ends, std::int32_t module1, std::int32_t module2,
                                    const std::string& side, std::int16_t portModule1,
                                    std::int16_t portModule2);
  // The bus dialog (Taster_ConnectingBusAndSubModule) for the BUS of the segment hit last and the
  // module globNPCBusModule.
  static void openBusDialog();

 private:
  void layOutModeFrame();
  void designMemoryFrames();
  void layOutModuleFrame();
  void layOutPortMarks();
  // The generator frame's controls as designed, and their handlers connected.
  void designGeneratorFrame();
  // The Signal Manager's controls as designed, and their handlers connected.
  void designSignalManager();
  // Its expand view as designed, and the handlers of its buttons, options and text boxes
  // connected (dialog/signal_manager_parts.cpp).
  void designExpandView();
  void connectSignalManagerHandlers();
  // The managers' frames as designed, and their handlers connected.
  void designSignalLists();
  // The connecting manager's and the Connecting SubModule frame's controls as designed, and
  // their handlers connected (modules/connecting_frames.cpp).
  void designConnectingFrames();
  // The Port Manager's and the symbol preview's controls as designed, and their handlers
  // connected (modules/port_manager_frame.cpp).
  void designPortManagerFrames();
  // The connection spot ID manager's controls as designed, and their handlers connected
  // (modules/connection_spot_manager.cpp).
  void designSpotIDFrame();
  // The module hierarchy's steps of the layout and the activation (modules/module_modes.cpp): the
  // Connecting SubModule frame starts with its first option; the Port Manager's port counters.
  void layOutConnBus2SubModule();
  void countPortsOnActivation();
};

// The program's dialog window, created and loaded on first use.
inline platform::FormHandle<FrmDialog> frmDialog;

// Shows the loaded window without making it modal. A window laid out off screen is not shown
// at all (it must not flash on the screen); it is activated as a shown window would be.
void ShowDialogWindow();
// Closes the window: the normal pointer on it, then its unload.
void CloseDialogWindow();

// How the signal label commands drive the label dialog: the mode word ("NewLabelSignalState" or
// "NewLabelSignalName"), the option selected (0 create, 1 delete; its Click runs), the caption,
// and the window shown (off screen when globNoVisible is "NoVisible" before the call).
void OpenSignalLabelDialog(const std::string& modeWord, int option, const std::string& caption);
// Opens the Signal Properties dialog for the selected signal (T_Signal_ID_LastSelect, a live
// signal; dialog/signal_properties_dialog.cpp).
void Taster_mnu_PM_Signal_Properties();

// The window's variables and globals to their start state, the window unloaded (tests).
void resetDialogWindow();

}  // namespace kel
