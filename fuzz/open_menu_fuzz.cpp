// Fuzz target of File > Open in the whole headless program: every input is the text of a project
// file, opened through the menu with the file dialog answered, in a program started afresh as the
// executable starts it, after a few gestures a hash of the input picks (a design opened, a
// deletion, the confirmation switches, New Project: fuzz_program.h). A file that was read has every
// screen of its design shown (each module of the hierarchy tree clicked in turn); a refused one
// must leave the smallest new project, whose screen is shown the same way. Either project then runs
// a few Next Clocks and goes through Save As, Open of the saved file and Save As again, which must
// give the same bytes. Besides the sanitizers' findings it traps when the program would end, on a
// box or a logged message that reports an unexpected failure, and on a saved file that Open refuses
// or that saves differently. Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/fuzz_program.h"

namespace {

constexpr int kClocks = 3;

std::optional<kel::fuzzing::WholeProgram> gProgram;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gProgram.emplace("kel-open-menu-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kel::fuzzing::WholeProgram& program = *gProgram;
  kel::fuzzing::mustNotEnd([&] {
    program.start();
    program.earlierGestures(kel::fuzzing::inputHash(data, size));
    if (!program.open(program.writeInput(data, size)) && !kel::fuzzing::isNewProject())
      __builtin_trap();
    program.showEveryScreen();
    program.nextClocks(kClocks);
    program.roundTrip();
  });
  return 0;
}
