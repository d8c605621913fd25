// The pop-up menu items of the editor canvas that do more than forward to one command: moving
// between screens, the 1024x768 frame, the module windows with the record snapshots they compare
// against, entering a sub-module, replacing one, the memory-content files of a memory, placing a
// copy of an object, the signal properties with their snapshots, the free labels, the stacking
// order, the deletions of an object, a line and a signal, the object properties, the inversion
// circle, a new BUS and the line items. Each guards itself: it does not rely on the enabling the
// pop-up preparation set. Called by the rows of the command table.
#pragma once

#include <cstdint>

namespace kel {

// Canvas menu. "Change Screen  UP" (the parent screen) and "Go To Main Module": only when the
// shown screen has a parent.
void mnu_PM_Canvas_SubModuleChangeScr_Click();
void mnu_PM_Canvas_SubModuleGoToMainModule_Click();
// "1024x768 Frame": the check mark flips and the canvas's frame 1 shows exactly while checked,
// then behind every other control.
void mnu_PM_Canvas_EditMode_1024x768_Click();
// "Time Table...": every clock slot's snapshot, then the time table.
void mnu_PM_Canvas_TimeTable_Click();
// "Port Manager...": the module snapshots, then the signal snapshots, then the port manager.
void mnu_PM_Canvas_PortManager_Click();
// "Properties...": the main module's dialog on the main screen, else the shown sub-module's
// properties.
void mnu_PM_Canvas_Properties_Click();

// The free-label items "Edit", "Create", "Create Copy", "Delete", "Font Size Down", "Font Size
// Up" and "Bold", "Italic", "Underline" (elements 0 to 2 of mnu_PM_Canvas_LblGPFBold: the item's
// check mark flips and the label takes the new state); each marks the project changed and draws
// the canvas again.
void mnu_PM_Canvas_EditLblGP_Click();
void mnu_PM_Canvas_CreateLblGP_Click();
void mnu_PM_Canvas_LblGPCreateCopy_Click();
void mnu_PM_Canvas_DeleteLblGP_Click();
void mnu_PM_Canvas_LblGPFSDown_Click();
void mnu_PM_Canvas_LblGPFSUp_Click();
void mnu_PM_Canvas_LblGPFBold_Click(int index);
// Object menu. "Edit Symbol Title": in-place editing of the selected sub-module's title.
void mnu_PM_Object_EditSubModuleName_Click();
// "Bring To Front" and "Send To Back" on the selected object, then the screen drawn again.
void mnu_PM_Object_BringToFront_Click();
void mnu_PM_Object_SendToBack_Click();
// "DELETE Object" on the selected object: the graph shown over the canvas docked,
// the object deleted, the circuit prepared again.
void mnu_PM_Object_DeleteObject_Click();
// "Properties...": the sub-module properties when the pop-up is a sub-module's (its "Sub Module"
// sub-menu visible and enabled), else the object properties.
void mnu_PM_Object_Properties_Click();
// "Connector Not Sign - CREATE": the inversion circle added to or taken from the connector.
void mnu_PM_Object_AddRemoveNotSign_Click();
// "Change Screen  INTO": the screen of the selected sub-module when its module is
// open; a black box changes nothing.
void mnu_PM_Object_ChgScrINTO_Click();
// "Replace With ALL Connections..." (mode 1) and "Replace Without ANY Connection..." (mode 2) on
// the selected sub-module, then the shown screen drawn again.
void mnu_PM_Object_SubModule_ReplaceMod_Click(std::int16_t mode);
// "Import Memory Content...": the import into the selected memory, then the shown screen drawn
// again.
void mnu_PM_Object_SpMemoryImport_Click();
// Places a new object of the selected object's type through the palette's placement and gives it
// the selected object's connector width. Nothing without a selected object.
void Taster_mnu_PM_Object_CopyPaste();

// Signal menu. "Properties...": every signal record's snapshot, then the signal properties.
void mnu_PM_Signal_Properties_Click();
// "DELETE Signal Line" on the line the pop-up's press grabbed; the last line of a signal takes
// the whole signal.
void mnu_PM_Signal_DeleteLineOfSignal_Click();
// "DELETE Signal" on the signal of the grabbed line (an undefined IN port's signal loses its
// hidden structure instead).
void mnu_PM_Signal_DeleteSignal_Click();
// "Make New BUS" under the hourglass; the project has changed.
void mnu_PM_Signal_BUSManager_Click();
// "Compact Signal Line" (every shown line of the signal), "New Break Point", "New End Line of
// Signal" and "Cut End Line of Signal" (on the grabbed segment); each marks the project changed.
void mnu_PM_Signal_CompactSignalLine_Click();
void mnu_PM_Signal_NewBreakPoint_Click();
void mnu_PM_Signal_NewEndLine_Click();
void mnu_PM_Signal_CutEndLine_Click();
// "Bring To Front" and "Send To Back" on the selected line, then the screen drawn again.
void mnu_PM_Signal_BringToFront_Click();
void mnu_PM_Signal_SendToBack_Click();

// The signal label items of the canvas and signal menus: the label dialog for a new or an edited
// name label, the deletions, the form of the state labels, and in-place editing of the name label
// that was clicked.
void NewSignalNameLabel();
void EditSignalNameLabel();
void DeleteSignalNameLabels();
void NewSignalStateLabel();
void DeleteSignalStateLabels();
void ShowSignalStatesBinary();
void ShowSignalStatesHexadecimal();
void EditPressedSignalNameLabel();
// The module windows of the canvas and object menus: the module clocks, the main module, the
// non-port connection spots of the main module and of the chosen sub-module.
void ShowModuleClocksReview();
void ShowMainModule();
void ShowMainModuleSpotIds();
void ShowSubModuleSpotIds();
// The signal's first two items: the lines take their colours again.
void RecolourSignals();
// The hidden "Format ***" items: only the normal pointer.
void NormalPointerOnly();

}  // namespace kel
