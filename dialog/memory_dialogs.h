// The memory dialogs: the dialog window in mode "MemoryDump" (the hexadecimal listing of one
// memory's lane, page by page, of its starting or current state) and "MemoryChange" (the dump
// with a frame that writes one address or all of them in the chosen state or both, shows the
// current data of an address, and imports or exports a memory-content file). The object pop-up
// menu's "Memory Module" items open them; the window's handlers (FrmDialog::cmdMemCh_Click and
// the others, defined with these) rebuild the dump through them.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The state word of the dump shown: "TS" the current state, "PS" the starting state.
inline std::string globSpMemoryDumpState = "TS";

// Opens the dialog window in mode "MemoryDump" on the first page of the dump of `state` ("TS" or
// "PS") of the memory of object `object`, or rebuilds it when the window is open (a change frame
// shown stays, under the dump's mode word and caption). An object that no live memory record
// lists: nothing happens.
void Taster_SpMemoryDump(std::int32_t object, const std::string& state);
// Taster_SpMemoryDump, then the window becomes mode "MemoryChange" with the change frame.
void Taster_SpMemoryChange(std::int32_t object, const std::string& state);
// Refills the hidden memory list with the memory objects of data width `width`.
void Taster_Popuni_ListBoxMemoryView(std::int16_t width);

// The object pop-up menu's "HEX Dump List..." and "Change Data...": the command on the selected
// object's memory, its current state, with the hourglass meanwhile.
void Taster_mnu_PM_Object_SpMemoryDump();
void Taster_mnu_PM_Object_SpMemoryChange();

// The dump frame's caption for the current memory: width, record index and object name.
std::string memoryDumpFrameCaption();

// The start state of the values above (program start and tests).
void resetMemoryDialogValues();

}  // namespace kel
