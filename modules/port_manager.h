// The Port Manager (dialog mode "PortManager", frame frmPortMan): the main module's IN and OUT
// ports, their names, order and test values, and how the main module looks and opens as a
// symbol. The canvas pop-up menu's "Port Manager..." opens it on screen 1; nothing reaches the
// records before its OK (OKButton_PortManager, modules/port_manager_apply.cpp). The symbol
// previews it opens are drawn by modules/symbol_preview.h.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The dialog's values while it is open: the main module's title when it opened (trimmed), and the
// list positions of the IN and OUT rows chosen last.
inline std::string PMTitleAtOpening;
inline std::int16_t PMSelRowIN = 0;
inline std::int16_t PMSelRowOUT = 0;

// Characters a port name never holds, and those a title never holds.
inline constexpr char kPortNameRefused[] = "|] [~";
inline constexpr char kTitleRefused[] = "|~";

// Opens and fills the dialog (the change snapshots are written before, by the menu handler).
void Taster_mnu_PM_Canvas_PortManager();

// A list row: "<name>   [<value>]   |   <SNaziv>  [<Bitova>]". A signal outside 1..131072 is
// reported to MsgCritical.
std::string Taster_mnu_PM_Canvas_PortManager_lstPMList_TextItem(const std::string& portName,
                                                                std::int32_t signal,
                                                                const std::string& value);
// The remove and move buttons by the row counts, then the symbol settings (Part1).
void Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri();
void Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri_Part1();

// The handlers of the frame's controls.
void cmdPM_Click(int index);
void cmdPM_Click_Make_Port(int side);
void cmdPM_Click_UP_PortList(int side);
void cmdPM_Click_Down_PortList(int side);
void lstPMList_Click(int index);
void txtPMName_Change(int index);
void txtPMName_KeyPress(int index, int& keyAscii);
void txtPMName_LostFocus(int index);

// The value of a row: the text between its first "[" and its first "]"; "Z" for an empty row.
std::string fn_txtPMName_Stanje(const std::string& row);
// The port name of a row: the text before its first blank.
std::string fn_PMRowPortName(const std::string& row);
// `text` without any of the characters of `refused`.
std::string fn_PMStripped(const std::string& text, const char* refused);
// The scale of a scale text: its number (0 for an empty text) clamped to 100..999.
std::int32_t fn_PMScale(const std::string& text);

// The IN and OUT counters "<rows>/<limit>" (in mode "PortManager" only).
void PortManager_CountPorts();

// The OK: the ports, test values and symbol settings written, the window closed.
void OKButton_PortManager();

// Start state of the values above.
void resetPortManager();

}  // namespace kel
