// A signal's state labels switched between hexadecimal and binary in the real program on the Qt
// backend: an 8-bit signal of value 3F with a state label on each of its two lines, "Binary" of
// the signal pop-up menu as the menu runs it, then a double-click on one label. With
// KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as
// signal-labels-hexadecimal.png, signal-labels-binary.png and signal-labels-back-to-hex.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup_values.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/input.h"
#include "program_fixture.h"
#include "render/line_colours.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace kel::platform {
namespace {

class SignalLabelScreens : public ProgramOnQt {
 protected:
  std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (Label* label : frmGE->lblSigState.elements())
      if (label->index() > 0) out.push_back(label->caption());
    return out;
  }
};

TEST_F(SignalLabelScreens, StateLabelsInBinaryAndHexadecimal) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  mnu_Project_LSN_Create.setChecked(true);
  mnu_Project_LSSwithNbits.setChecked(true);
  ASSERT_TRUE(T_Signal_Insert("DATA", "DATA", "", 8, "3F", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                              "", 0, 0, 0, -1, ""));
  const std::int32_t s = T_Signal_LastIDX;
  // A bent line (1500, 2000) right to (5500, 2000), down to (5500, 4000); a second line from
  // the bend's corner to the right.
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0, "1500,2000,4000,,,2000,",
                            "2500,1500,1,5700,2800,6,", 1, 0));
  const std::int32_t bent = T_Line_LastIDX;
  ASSERT_TRUE(
      T_Line_Insert("L", "V", 0, 0, 0, 0, s, 0, 0, 0, "5500,4000,3000,,", "6500,3550,1,", 1, 0));
  const std::int32_t branch = T_Line_LastIDX;
  ASSERT_TRUE(T_LineSS_Insert(bent, 9001, 0, 3100, 2150, 1));
  ASSERT_TRUE(T_LineSS_Insert(branch, 9002, 0, 6600, 4150, 1));
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
  Farbanje_linija();
  runEventsUntil([] { return false; }, 100);
  ASSERT_EQ(captions(), (std::vector<std::string>{"0x3F/8", "0x3F/8"}));
  saveScreen("signal-labels-hexadecimal");

  // "Binary" on the bent line's first segment, as the signal menu raised there runs it.
  std::int32_t row = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur && row == 0; ++r)
    if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == bent) row = r;
  ASSERT_GT(row, 0);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  globSelLineScrIDX = row;
  globSelLineConnIDX = Tp_LineScr[row].IdxLineConn;
  globLblSigStateIDX = -1;
  runCommand("mnu_PM_Signal_BinLSS");
  runEventsUntil([] { return false; }, 100);
  EXPECT_EQ(captions(), (std::vector<std::string>{"0b00111111/8", "0b00111111/8"}));
  saveScreen("signal-labels-binary");

  // A double-click on the branch's label: both back to hexadecimal.
  Label& label = frmGE->lblSigState[T_LineSS[2].IDX_LabSigState];
  input().doubleClickAt(label, 30, 30);
  runEventsUntil([] { return false; }, 100);
  EXPECT_EQ(captions(), (std::vector<std::string>{"0x3F/8", "0x3F/8"}));
  saveScreen("signal-labels-back-to-hex");
}

}  // namespace
}  // namespace kel::platform
