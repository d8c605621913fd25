// Fuzz target of Project > Add Module/SubModule in the whole headless program: every input is the
// text of a module file, added through the menu (with ports, or without them for an input of odd
// length) with the file dialog answered, in a program started afresh as the executable starts it,
// after a few gestures a hash of the input picks (a small design of tests/data opened or not, a
// deletion, the confirmation switches, New Project: fuzz_program.h). A refused file must leave
// the project as it was: it saves to the same bytes as before the attempt. An added
// one has every screen of the design shown (each module of the hierarchy tree clicked in turn),
// then a few Next Clocks, Save As, Open of the saved file and Save As again, which must give the
// same bytes. Besides the sanitizers' findings it traps when the program would end, on a box or a
// logged message that reports an unexpected failure, and on a saved file that Open refuses or that
// saves differently. Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "files/module_import.h"
#include "files/project_state.h"
#include "fuzz/fuzz_program.h"

namespace {

constexpr int kClocks = 3;

std::optional<kel::fuzzing::WholeProgram> gProgram;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gProgram.emplace("kel-add-module-menu-fuzz");
  for (const char* design : kel::fuzzing::kEarlierDesigns)
    if (kel::fuzzing::readBytes(kel::fuzzing::WholeProgram::dataFile(design)).empty())
      __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kel;
  fuzzing::WholeProgram& program = *gProgram;
  fuzzing::mustNotEnd([&] {
    program.start();
    program.earlierGestures(fuzzing::inputHash(data, size));
    const std::string before = program.file("before.tln");
    if (!program.saveAs(before)) return;

    const std::string input = program.writeInput(data, size);
    platform::MenuItem& item =
        size % 2 == 0 ? frmMDI->mnu_Project_AddModuleWPorts : frmMDI->mnu_Project_AddModuleWoPorts;
    frmMDI->mnu_Project.raiseMenuClick();
    globImportModuleOK = 0;
    program.backend().answerNextFileDialog(input);
    item.raiseMenuClick();
    const bool added = globImportModuleOK == -1;
    program.waitForEditor();
    program.checkBoxes();
    if (!added) {
      const std::string after = program.file("after.tln");
      if (program.saveAs(after) && fuzzing::readBytes(after) != fuzzing::readBytes(before))
        __builtin_trap();
      return;
    }
    program.showEveryScreen();
    program.nextClocks(kClocks);
    program.roundTrip();
  });
  return 0;
}
