// The developer diagnostics page of the editor window (shown with "-ExtraDebug"): plain-text
// dumps of the record tables into the dump windows Text1(0..3) over the canvas, the segment
// index labels on the canvas and the bus listing in the message pane. The window's click
// handlers call the handlers below; the dump builders are separate so that their text can be
// checked on its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

class FrmGE;

// The click counters of "TEST Line", "TEST Obj" and "FunDets": they only choose the dump window.
inline std::int16_t globTestLineClicks = 0;
inline std::int16_t globTestObjClicks = 0;
inline std::int16_t globFunDetsClicks = 0;

// The number of check boxes of the "TEST Obj" dump (chkPrint 0..13).
inline constexpr int kDumpChoices = 14;
using DumpChoices = std::array<bool, kDumpChoices>;

// The dump texts, built from the tables as they are now (CR LF line ends).
std::string DumpText_TestLine();
std::string DumpText_FunDets();
std::string DumpText_TestObj(const DumpChoices& chosen);

// The page's check boxes (captions, places, only "Sig.Tip>0" checked) in the window's design.
void designDumpChoices(FrmGE& ge);

// The handlers of the page and of the dump windows.
void Command4_Click(FrmGE& ge);   // "TEST Line"
void Command6_Click(FrmGE& ge);   // "TEST Obj"
void Command9_Click(FrmGE& ge);   // "FunDets"
void Command7_Click(FrmGE& ge);   // "Tp_LineScr.T_Line": segment index labels
void Command10_Click(FrmGE& ge);  // "Clr": the segment index labels removed
void Command8_Click();            // "---": the bus listing in the message pane
void ControlCmdBott_Click();      // the empty "---" of the bottom row (and of " Control ")
void Text1_DblClick(FrmGE& ge, int index);

// The start state of the counters (tests, start-up).
void resetDiagnosticsValues();

}  // namespace kel
