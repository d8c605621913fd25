// New Project: the reset of every saved table, the work tables and the simulation time, and the
// creation of the smallest valid project.
#include "files/new_project.h"

#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "files/project_state.h"
#include "files/state_reset.h"
#include "platform/services.h"
#include "simulation/bus_links.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/state_reset.h"
#include "simulation/state_transfer.h"

namespace kel {

namespace {

// Marks records 1..count free and applies `fn` to the table (used for the count and stack).
template <class Table>
void freeAllRecords(Table& table) {
  const std::int32_t count = static_cast<std::int32_t>(table.cur);
  for (std::int32_t i = 1; i <= count; ++i)
    if (std::as_const(table)[i].VEntry != 0) table[i].VEntry = 0;
}

template <class... Tables>
void freeAll(Tables&... tables) {
  (freeAllRecords(tables), ...);
  ((tables.cur = 0), ...);
}

template <class... Tables>
void emptyFreeStacks(Tables&... tables) {
  ((tables.FreeCnt = 0), ...);
}

void newProjectFailed(const std::string& step) {
  globNewProjectOK = 0;
  GMsgBoxText("There are some problems with New Project Operation. Current Project is CORRUPTED.",
              "Postoje problemi sa operacijom Novi Projekat. Tekuci projekat je OSTECEN.",
              kMsgCritical, "Misc", -1, "Message=630:" + step);
}

}  // namespace

void Taster_mnu_File_NewProject(const std::string& mode, std::int16_t ask, bool announce) {
  std::string step = "1.1";
  const bool startUp = mode == "StartUp";
  const WindowServices& windows = windowServices();
  try {
    globNewProjectOK = -1;
    if (ask == -1 && !windows.mainWindow.askSaveChanges("New Project")) {
      globNewProjectOK = 0;
      return;
    }

    step = "1.2";
    if (!startUp) windows.canvas.clearScreen(Screen_ID_show);
    step = "1.3";
    windows.canvas.resetSimulationBoxes();

    freeAll(T_SysClock, T_Clock, T_Module, T_Screen, T_Object, T_Signal, T_Line, T_LineSS,
            Ti_ScrObj, Ti_ObjSig, T_SpMemory, T_SpSM, T_LabelGP, T_Trigg, T_TriggClk);
    // The engine forgets the old project: its preparation, tick, ring, snapshots and buses; and
    // no check of the new one reads a verdict that a command on the old one left.
    resetEngineValues();
    resetProjectVerdicts();
    Taster_SignalGraph_Clear("INIT_SG", mode);
    emptyFreeStacks(T_SysClock, T_Clock, T_Module, T_Screen, T_Object, T_Signal, T_Line, T_LineSS,
                    Ti_ScrObj, Ti_ObjSig, T_SpMemory, T_SpSM, T_LabelGP, T_Trigg, T_TriggClk);

    step = "1.4";
    Ts_ModuleObject_Clear();
    Ts_NivoSignal_Clear();
    Ts_PartCloneSignal_Clear();
    Ts_PartCloneSigID_Clear();
    Ts_CloneSignal_Clear();
    Tp_LineScr_Clear();
    Tp_SpSMC_Clear();
    // The shown screen's picture slots, circles, selection and knees name records that are gone
    // now; left behind, the next defragmentation would follow them to freed records.
    Tp_Image.reset();
    Tp_ONC.reset();
    Tp_SelObj_Clear();
    Tp_SSPoint.reset();
    Tp_SelLineScr_cur = 0;
    Tp_B2B_cur = 0;
    windows.canvas.clearSelection();

    step = "1.5";
    T_SysClock_cur = 1;
    SysClockIDX = 1;
    T_SysClock[1].SysClock = 1;
    T_SysClock[1].VEntry = -1;
    SysClock_NumOfClk = 0;
    globTclkLatest = 0;
    globBrowsingSnapshots = 0;
    if (!startUp) windows.canvas.showClockLabel();
    T_Clock_cur = 0;
    T_Clock_Insert(1, "Main Clock", 1);

    step = "1.6";
    T_Module_cur = 0;
    Module_ID_show = 1;
    T_Module_Insert("Main Module", 0, 1, 1, 1, "Symbol", 0, 100, "");

    step = "1.7";
    T_Screen_cur = 0;
    Screen_ID_show = 1;
    T_Screen_Insert("Main Module Form", 0, 1, 1, 0, 0, 0, 0);

    step = "1.8";
    windows.hierarchyTree.rebuild();

    step = "1.9";
    if (!startUp) {
      step = "2.1";
      if (announce)
        GMsgBoxText("New Project Initialization.", "Inicijalizacija novog projekta.",
                    kMsgInformation, "Misc", -1, "Message=630:0.1");
      globProjectFileName.clear();
      step = "2.2";
      windows.mainWindow.newProject();
      windows.canvas.newProject();
    }
    globProjectChanged = 0;
    globSimulationRan = 0;
    globSavedSimulTime = SysClock_NumOfClk;
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    newProjectFailed(step);
  }
}

}  // namespace kel
