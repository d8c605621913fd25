// The bottom panes of the editor window and their tab strips: strip 0 switches between the
// signal graph and (with "-ExtraDebug") the developer diagnostics page, strip 1 between the
// message lines, the three logs and the property panel, strip 2 is the navigation pane's title.
// Selecting a message or log tab takes the unread mark "*" off its caption. Also the property
// panel's scrolling. Called by the window's tab and scroll-bar handlers.
#pragma once

namespace kel {

class FrmGE;

// The tabs of strip 1 in order (from 1): key and plain caption.
struct BottomTab {
  const char* key;
  const char* caption;
};
inline constexpr BottomTab kMessageTabs[] = {{"Messages", "Messages"},
                                             {"SimulationLog", "Simulation Log"},
                                             {"EditorLog", "Editor Log"},
                                             {"MiscLog", "Misc Log"},
                                             {"Properties", "Properties"}};

// Shows the pane of the tab selected on strip `index`.
void SwitchBottomPane(FrmGE& ge, int index);
// The top of the scrolled property rows for the bar's value: the rows move up by the bar's share
// (as a whole percent) of the part that does not fit the visible area.
double PropertyRowsTop(int value, int max, double visibleHeight, double rowsHeight);

// Edit > Messages and Logs: each item empties its pane (a log also its text) and gives its tab
// the plain caption back; the last one empties all four.
void ClearMessages();
void ClearSimulationLog();
void ClearEditorLog();
void ClearMiscLog();
void ClearAllMessagesAndLogs();

}  // namespace kel
