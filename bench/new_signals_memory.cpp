// Memory of a fresh program after ten new signals: the program started as the executable starts
// it (headless backend), twenty gates placed, and ten signals drawn by double-clicks in the New
// Signal mode, each compacted over its own lines as drawing does. Prints the peak resident set;
// run it under /usr/bin/time -v as well.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/startup.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace {

using namespace kel;

std::string statusLine(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return key + " ?";
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "kelvatra_new_signals_memory";
  std::filesystem::create_directories(folder);
  globProgramFolderOverride = folder.string();
  platform::HeadlessScope backend;
  RunKelvatra({});
  backend->advance(10000);  // the splash and the start-up alert go by themselves
  constexpr int kPairs = 10;
  for (int i = 0; i < 2 * kPairs; ++i) {
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
    ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj.LastIDX];
    const int pair = i / 2;  // five rows of pairs in two columns, all in view
    placement.Left = 990 + (pair / 5) * 7000 + (i % 2) * 3000;
    placement.Top = 990 + (pair % 5) * 1000 + (i % 2) * 300;
    placement.Width = 900;
    placement.Height = 600;
  }
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
  FrmGE& ge = frmGE.get();
  for (std::int32_t row = 1; row <= Tp_Image.cur; ++row) {
    if (!Tp_Image.isLive(row)) continue;
    const ScrObjRecord& p = Ti_ScrObj[Tp_Image[row].ScrObj];
    ge.imgObject[row].setStretch(true);
    ge.imgObject[row].move(p.Left, p.Top, p.Width, p.Height);
  }
  Taster_GraphEditor_mnu_PM_Canvas_EditMode(EditorMode::NewSignal);
  for (int i = 0; i < kPairs; ++i) {
    platform::input().doubleClickAt(ge.imgObject[2 * i + 1], 880, 300);
    platform::input().doubleClickAt(ge.imgObject[2 * i + 2], 20, 150);
    backend->advance(600);
  }
  std::cout << "signals " << T_Signal.live() << ", lines " << T_Line.live() << "\n"
            << statusLine("VmHWM:") << "\n"
            << statusLine("VmRSS:") << "\n";
  std::filesystem::remove_all(folder);
  return T_Signal.live() == kPairs ? 0 : 1;
}
