// One reset of the program's state. Every owner of globals lists its reset once, in the table of
// its layer: core here, then simulation/, design/, files/, the front end (commands/state_reset.h)
// and the main window (app/startup.h's resetProgramState). Each layer's reset runs the one below
// it first, so resetting a layer leaves every layer up to it as the program has it before its
// start-up. The component library is built once at start-up and never changes afterwards: no
// layer's table empties it (resetProgramState does, since start-up builds it again). Start-up runs
// resetProgramState; every test fixture runs the reset of the layer it tests
// (tests/common/fresh_state.h); New Project runs the engine's table (resetEngineValues,
// simulation/state_reset.h).
//
// An owner of new globals joins by adding its reset to its layer's table. The design and files
// layers mark the rows that New Project (and so Open) runs too: the verdicts of checks and
// commands, so that no check of the next project reads one that an earlier command left behind.
#pragma once

namespace kel {

// A row of a layer's reset table: the reset, and whether New Project runs it too.
struct StateReset {
  void (*reset)();
  bool newProject;
};

// The record tables (the component library excepted), the messages and logs, the main and
// editor windows' values, and the window services.
void resetCoreState();

}  // namespace kel
