// Building and removing an undefined IN port (headless) on a large project: the main screen holds
// a Port Module with one IN port, and a module of its own below holds the 20 000-object design of
// bench/preparation_design.h (40 000 signals), which every preparation of the simulation walks.
// "Yes": the whole building of the structure with its refreshes, up to the redrawn main screen.
// "Delete": DELETE Signal's removal of the structure without the question, with its refreshes.
#include "modules/undefined_in_ports.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/preparation_design.h"
#include "commands/state_reset.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/object_mouse.h"
#include "files/project_reader.h"
#include "modules/module_connecting.h"
#include "platform/headless.h"
#include "render/screen_restore.h"
#include "signals/line_end_commands.h"
#include "signals/screen_teardown.h"
#include "simulation/run_control.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

// tests/data/port_module_on_main_screen.tln
const char kDesign[] =
    "! Control Line A: Kelvatra File Type Indicator = 003      ! do not edit this or any other "
    "line\r\n"
    "[---------------\r\n"
    "[Counters(SysClockCUR, SysClockIDX, SysClock_NumOfClk, *0, Clock_cur, Module_cur, "
    "Module_ID_show, Screen_cur, Screen_ID_show, Object_cur, Signal_cur, Line_cur, LineSS_cur, "
    "ScrObj_cur, ObjSig_cur, SpMemory_cur, SpSM_cur, T_LabelGP_cur, T_Trigg_cur, T_TriggClk_cur, "
    "T_SigGraph_Sig_cur, T_SigGraph_Clock_cur)]\r\n"
    "[---------------\r\n"
    "1|1|0|0|1|2|1|2|1|1|1|1|0|1|0|0|1|0|0|0|0|0\r\n"
    "[---------------\r\n"
    "[T_SysClock(SysClock)]\r\n"
    "[---------------\r\n"
    "1|-1\r\n"
    "[---------------\r\n"
    "[T_Clock(Clock, Naziv, ID_T_SysClock)]\r\n"
    "[---------------\r\n"
    "1|Main Clock|1\r\n"
    "[---------------\r\n"
    "[T_Module(Naziv, ID_T_Module, ID_T_Clock, TreeHW, lblObjectInd, SymbolTitle, OpenMode, "
    "ScaleWidth, NonPortConn, locDesc, locNote, locMisc)]\r\n"
    "[---------------\r\n"
    "Main|0|1|1|0|Top|0|100|\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "PM|1|1|1|1|PM|0|100|\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "[---------------\r\n"
    "[T_Screen(Naziv, ID_T_Scr, ID_T_Module, Nivo, Object_broj, Line_broj)]\r\n"
    "[---------------\r\n"
    "Main Form|0|1|1|0|0\r\n"
    "PM Form|1|2|2|0|0\r\n"
    "[---------------\r\n"
    "[T_Object(Naziv, ID_T_Module, ID_T_TObj, ID_Ti_ObjSig_UL_od, ID_Ti_ObjSig_IZL_od , Stanje_In, "
    "Stanje_Out, Stanje_Out_ps, Grupa, Nivo, ExpandConn, Desc, ObjNotSign, USimul)]\r\n"
    "[---------------\r\n"
    "PM|1|1|0|0|!#%&(||1|2|-1|0|||True\r\n"
    "[---------------\r\n"
    "[T_Signal(SNaziv, Naziv, OrigSNaziv, Bitova, Stanje, ID_T_Obj_od, ID_T_Conn_od, Grupa, Nivo, "
    "TipSignala, PortTip, PortNaziv, *locCloneSig, PartCloneIDs_T_Sig, PartCloneLines, "
    "ImplicitClone, NPMConnSpotID, LinkLineIDX, SigNotSign, USimul, InterClock)]\r\n"
    "[---------------\r\n"
    "PI|PI||1|Z|-1|-1|0|0|0|11|PI|||||0|0|0|True|0\r\n"
    "[---------------\r\n"
    "[T_Line(Tip_od, Tip_do, OLV_od, OLV_do, OLVpoz_od, OLVpoz_do, ID_T_Sig, LabSigNameX, "
    "LabSigNameY, LabSigNameTip, Putanja, LabSigNamePoz, ID_T_Scr, ConnBUS)]\r\n"
    "[---------------\r\n"
    "V|V|0|0|0|0|1|0|0|0|600,1500,900,,|,,1,|2|0\r\n"
    "[---------------\r\n"
    "[T_LineSS(ID_T_Line, IDX_LabSigState, LabSigTip, LabSigStateX, LabSigStateY, RbrLine)]\r\n"
    "[---------------\r\n"
    "[---------------\r\n"
    "[Ti_ScrObj(ID_T_Scr, ID_T_Obj, Height, Width, Top, Left, Ugao, ImageIDX)]\r\n"
    "[---------------\r\n"
    "1|1|2000|1200|3600|4000|0|1\r\n"
    "[---------------\r\n"
    "[Ti_ObjSig(ID_T_Obj, ID_T_Conn, ID_T_Signal)]\r\n"
    "[---------------\r\n"
    "[---------------\r\n"
    "[T_SpMemory(ADRlines, DATAlines, slogID_T_Obj, SimulClockPropagation)]\r\n"
    "[---------------\r\n"
    "[---------------\r\n"
    "[T_SpMemory.SpMemoryConteiner()]\r\n"
    "[---------------\r\n"
    "[---------------\r\n"
    "[T_SpSM(ID_Ti_ScrObj, BrInConn, BrOutConn, NazivTip, PortNaziv, PortSignal, PortZauzet)]\r\n"
    "[---------------\r\n"
    "1|1|0|1|PI|1|0\r\n"
    "[---------------\r\n"
    "[T_LabelGP(ID_T_Scr, *fn_RegSettOut(LabFontSize), LabFontIUB, LabGPLeft, LabGPTop, IDXlblGP, "
    "Caption)]\r\n"
    "[---------------\r\n"
    "[---------------\r\n"
    "[T_Trigg(EventID, ID_T_Sig, PrevState, EventValue)]\r\n"
    "[---------------\r\n"
    "[---------------\r\n"
    "[T_TriggClk(ID_T_Clock|ID_T_Clock|...|ID_T_Clock)]\r\n"
    "[---------------\r\n"
    "\r\n"
    "[---------------\r\n"
    "[T_SigGraph_SigIDX(ID_T_Sig|ID_T_Sig|...|ID_T_Sig)]\r\n"
    "[---------------\r\n"
    "\r\n"
    "[---------------\r\n"
    "[T_SigGraphClk(ID_T_Clock|ID_T_Clock|...|ID_T_Clock)]\r\n"
    "[---------------\r\n"
    "\r\n";

constexpr std::int32_t kPortModule = 1;
constexpr std::int32_t kPortSignal = 1;

std::int16_t pictureOf(std::int32_t object) {
  for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
    if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == object)
      return static_cast<std::int16_t>(row);
  return 0;
}

std::int32_t structureObject() {
  for (std::int32_t o = 1; o <= T_Object.cur; ++o)
    if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == kTypeUndefPortTriState) return o;
  return 0;
}

void buildDesign() {
  resetFrontEndState();
  testing::buildLibraryForTests();
  frmGE.get();
  ImEx_ImportProjectText(kDesign, "NonStartUp", "bench");
  T_Module_Insert("Large", 1, 1, 0, 0, "", 0, 100, "");
  const auto large = static_cast<std::int16_t>(T_Module_cur);
  T_Screen_Insert("Large Form", 1, large, 2, 0, 0, 0, 0);
  Module_ID_show = large;
  Screen_ID_show = static_cast<std::int16_t>(T_Screen_cur);
  bench::buildPreparationDesign(0);
  Module_ID_show = 1;
  Screen_ID_show = 1;
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  mnu_Project_DelSigConfirm.setChecked(false);
  globNewEndLineLength = 750;  // the start-up value
}

// The user's last double-click: on the Port Module's IN port.
std::int16_t aimAtThePort() {
  const std::int16_t picture = pictureOf(kPortModule);
  std::int32_t row = 0;
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur && row == 0; ++r)
    if (Tp_SpSMC[r].VEntry != 0 && Tp_SpSMC[r].Tip == 0) row = r;
  globDblClickImageIDX = picture;
  globDblClickX = 30;
  globDblClickY = row > 0 ? Tp_SpSMC[row].Y * Ti_ScrObj[Tp_Image[picture].ScrObj].Height / 100 : 0;
  globNPCPortSignal1 = kPortSignal;
  globEditorMode = EditorModeWord(EditorMode::NewSignal);
  return picture;
}

void BM_YesAndDelete(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildDesign();
  const bool deleting = state.range(0) == 1;
  bool built = true;
  for (auto _ : state) {
    state.PauseTiming();
    const std::int16_t picture = aimAtThePort();
    if (!deleting) state.ResumeTiming();
    built = UndefPort2011_CreateUndefPort(picture) && built;
    if (!deleting) state.PauseTiming();
    std::int32_t out = 0;
    const std::int32_t object = structureObject();
    for (std::int32_t k = 1; k <= Ti_ObjSig.cur; ++k)
      if (Ti_ObjSig.isLive(k) && Ti_ObjSig[k].ID_T_Obj == object && Ti_ObjSig[k].ID_T_Conn == 2)
        out = Ti_ObjSig[k].ID_T_Signal;
    if (deleting) state.ResumeTiming();
    UndefPort2011_DeleteUndefPort(out);
    if (deleting) state.PauseTiming();
    built = built && out > 0 && structureObject() == 0;
    state.ResumeTiming();
  }
  if (!built) state.SkipWithError("the structure was not built and removed");
  state.counters["objects"] = T_Object.live();
  state.counters["signals"] = T_Signal.live();
}
BENCHMARK(BM_YesAndDelete)
    ->ArgName("delete")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
