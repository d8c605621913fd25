// The time table: the dialog window's mode "Canvas_TimeTable", which lists the design's clocks and
// creates, deletes, renames and re-times them. Its changes go to the clock records at once; the
// dialog window's OK compacts the tables when a clock differs from the snapshot the canvas
// pop-up's "Time Table..." wrote before the opening. The frame's handlers are the dialog window's
// (dialog/frm_dialog.h), built in modules/time_table.cpp.
#pragma once

namespace kel {

// Opens the dialog in the time table mode and fills the list; also refills it after a change.
void Taster_mnu_PM_Canvas_TimeTable();

}  // namespace kel
