// The record snapshots of the dialogs that change records while they are open (the time table,
// the main module, the connection spot IDs): the opener writes each compared record's text into
// its DlgSnapshot, the dialog's OK builds the same text from the record as it is now, counts the
// record as changed when the two differ in any character (an empty snapshot differs), and empties
// the field. The texts are the compared fields, each followed by ",", then the in-use flag as
// "True" or "False". Written by the openers, compared by the dialog window's OK. The signal
// properties dialog snapshots every signal (the signal pop-up's "Properties..." writes them).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The texts: a T_Clock row (ID_T_SysClock, Clock, Naziv); a T_Module row for the module dialogs
// (ID_T_Module, ID_T_Clock, TreeHW, NonPortConn); a T_Module row and a T_Signal row for the spot
// ID manager (NonPortConn; NPMConnSpotID).
std::string fn_DlgSnapshot_Clock(std::int16_t clock);
std::string fn_DlgSnapshot_ModuleMain(std::int16_t module);
std::string fn_DlgSnapshot_ModuleSpotIDs(std::int16_t module);
std::string fn_DlgSnapshot_SignalSpotIDs(std::int32_t signal);

// The openers' writing: all 32 clock rows; module rows 1 to the table's count; module and then
// signal rows 1 to their counts.
void DlgSnapshots_WriteClocks();
void DlgSnapshots_WriteModulesMain();
void DlgSnapshots_WriteSpotIDs();

// The OK's comparison: true when any row changed; every compared snapshot is emptied.
bool DlgSnapshots_CompareClocks();
bool DlgSnapshots_CompareModulesMain();
bool DlgSnapshots_CompareModulesSpotIDs();
bool DlgSnapshots_CompareSignalsSpotIDs();

// The Port Manager: a T_Module row (lblObjectInd, SymbolTitle, OpenMode, ScaleWidth) and a
// T_Signal row (Stanje, PortNaziv, PortTip); the menu handler writes module and then signal rows
// 1 to their counts, the OK compares both tables (true when any row changed).
std::string fn_DlgSnapshot_ModulePorts(std::int16_t module);
std::string fn_DlgSnapshot_SignalPorts(std::int32_t signal);
void DlgSnapshots_WritePorts();
bool DlgSnapshots_ComparePorts();
// The signal properties: a T_Signal row (SNaziv, Naziv, Bitova, Stanje, TipSignala, locCloneSig,
// ClnLOd, ClnLDo, PartCloneIDs_T_Sig, PartCloneLines, ImplicitClone, NPMConnSpotID, SigNotSign),
// written for rows 1 to their count by the pop-up menu, compared by the dialog's OK.
std::string fn_DlgSnapshot_SignalProperties(std::int32_t signal);
void DlgSnapshots_WriteSignalProperties();
bool DlgSnapshots_CompareSignalProperties();

}  // namespace kel
