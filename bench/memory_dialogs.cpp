// Cost of the memory change dialog on a full 16-bit memory (every word different), headless with
// the editor window loaded:
// - Apply of "Change ALL Locations" with "Both": 65 536 addresses written in the starting and
//   the current state (131 072 writes), then the dump rebuilt from its first page;
// - one dump page (the first, 80 rows) rebuilt by Refresh with its loading display.
#include "dialog/memory_dialogs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "render/component_pictures.h"
#include "render/render_values.h"
#include "simulation/memory_content.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

// A 16-bit memory whose every word holds its own address, in both states; its object.
std::int32_t buildFullMemory() {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  globProgramMode = "Edit";
  Module_ID_show = 1;
  Screen_ID_show = 1;
  T_Object_Insert("MEM", 1, kTypeMemory, 0, 0, "", "", "", 0, 0, 0, "", "", -1);
  const std::int32_t object = T_Object_LastIDX;
  T_SpMemory_Insert(16, 16, std::to_string(object), 0, "", "");
  MemoryContainer& content = T_SpMemory[T_SpMemory_LastIDX].SpMemoryConteiner;
  for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
    std::string text;
    for (std::int32_t w = 0; w < 32; ++w)
      text += fn_Math_DecToHex4_OnlyForMemory(32 * (row - 1) + w);
    content.TekuceStanje[row] = text;
    content.PocetnoStanje[row] = text;
  }
  return object;
}

// The change dialog open on the full memory, the editor window loaded; both closed at the end.
struct OpenChangeDialog {
  platform::HeadlessScope headless;
  FrmDialog& window;
  OpenChangeDialog() : window(open()) {}
  ~OpenChangeDialog() {
    CloseDialogWindow();
    frmGE.unload();
  }
  static FrmDialog& open() {
    const std::int32_t object = buildFullMemory();
    frmGE.get();
    Taster_SpMemoryChange(object, "TS");
    return *frmDialog.ifLoaded();
  }
};

void BM_ChangeAllLocationsInBothStates(benchmark::State& state) {
  OpenChangeDialog dialog;
  FrmDialog& window = dialog.window;
  window.optMCDChange[2].setValue(true);
  window.optSpMEMChange[1].setValue(true);
  std::int32_t value = 0;
  for (auto _ : state) {
    window.txtInput[5].setText(fn_Math_DecToHex4_OnlyForMemory(++value));
    window.cmdMemChData_Click(0);
  }
  SpMemoryRead("FFFF", kStateInitial);
  if (globSpMemoryWord != fn_Math_DecToHex4_OnlyForMemory(value))
    state.SkipWithError("the last address was not written");
  state.counters["writes"] = 2.0 * 65536;
}
BENCHMARK(BM_ChangeAllLocationsInBothStates)->Unit(benchmark::kMillisecond);

void BM_DumpPageOfAFullMemory(benchmark::State& state) {
  OpenChangeDialog dialog;
  FrmDialog& window = dialog.window;
  for (auto _ : state) {
    window.cmdMemCh_Click();  // "Refresh"
    benchmark::DoNotOptimize(window.txtMemoryDumpText.text().size());
  }
  if (window.txtMemDumpCont.text() != "0A00") state.SkipWithError("not a full page");
  state.counters["chars"] = static_cast<double>(window.txtMemoryDumpText.text().size());
}
BENCHMARK(BM_DumpPageOfAFullMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
