// Tier: compiled rows, the public face. Takes the tick's objects within a run; gives their
//   outcomes and their state as pieces (globCompiledPieces).
// Stands for the equation evaluator (Simulacija_Obrada_TipFun_DVA) and the typed evaluators of the
//   compiled forms.
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp) over every
//   differential design.
//
// The equation steps of a component type compiled once into a short program over numbers, used
// by the clock tick in place of the equation evaluator (Simulacija_Obrada_TipFun_DVA) for the
// usual values: inputs and stored outputs that are exact hexadecimal numbers of their width, "X"
// or "Z". Its state texts (Stanje_In, Stanje_Out, Stanje_Out_ps) are exactly the evaluator's,
// written when something reads them; it leaves the object untouched (answering -1) for anything
// else, which the evaluator then computes on its texts. Unlike the evaluator it does not leave its
// values in the connector-value register (globConnValues, globInputState).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "simulation/packed/packed_values.h"

namespace kel {

// The state of the compiled objects within a run: per object its connectors' texts as pieces
// (inputs, then outputs) from its first piece on, and whether its output pieces are exactly the
// texts of its outputs in the shapes its fast program writes (each a letter or a number of the
// digits of that output's text), so that the propagation may copy an output signal's value
// straight from its piece.
struct CompiledPieces {
  std::vector<PackedValue> piece;
  std::vector<std::uint8_t> direct;  // per object
};
inline CompiledPieces globCompiledPieces;

// The piece that holds output `output` (0 the first output) of object `objectIdx` while its
// direct flag is set, and the digits of that output's text then; 0 when the object has no fast
// program.
std::int32_t compiledOutputPiece(std::int32_t objectIdx, std::int32_t output, std::int32_t& digits);

// Evaluates object `objectIdx` of type `typeCode` by the steps of function row `functionRow`,
// within a run only. Returns -1 when the values need the evaluator: nothing has been changed then,
// and every text the evaluator may read has been written. Else kCompiledHeld when the outputs are
// as before, plus kCompiledStarted when the object's Stanje_Out_ps is not empty.
inline constexpr int kCompiledHeld = 1;
inline constexpr int kCompiledStarted = 2;
int Simulacija_CompiledEquations(std::int16_t typeCode, std::int16_t functionRow,
                                 std::int32_t objectIdx);

// The same for the adder K-ADD (type 125), computed as its typed evaluator does; -1 for any other
// type (with the texts written as above).
int Simulacija_CompiledAdd(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx);

// The compiled forms of an object (TickRowPlan::compiled): its equation steps, or the typed
// computation of the adder K-ADD, the comparator K-CMP, the incrementer K-INC-DEC and counter
// S-COUNTER, the ALU K-ALU, the carry generator K-CG4, the group gates K-GAND, K-GNAND, K-GOR and
// K-GNOR, the shifter K-SHIFT and shift register S-ShiftREG, the decoders and priority coders, the
// hidden tri-state of an undefined IN port, the signal generator, or the memory module, each as
// its typed evaluator computes it.
inline constexpr std::uint8_t kCompiledSteps = 1;
inline constexpr std::uint8_t kCompiledAdder = 2;
inline constexpr std::uint8_t kCompiledComparator = 3;
inline constexpr std::uint8_t kCompiledCounter = 4;
inline constexpr std::uint8_t kCompiledAlu = 5;
inline constexpr std::uint8_t kCompiledCarryGenerator = 6;
inline constexpr std::uint8_t kCompiledGroupGate = 7;
inline constexpr std::uint8_t kCompiledShifter = 8;
inline constexpr std::uint8_t kCompiledCoding = 9;
inline constexpr std::uint8_t kCompiledPassThrough = 10;
inline constexpr std::uint8_t kCompiledGenerator = 11;
inline constexpr std::uint8_t kCompiledMemory = 12;
// The form of an object of type `typeCode` (`equations`: evaluated by its equation steps); 0 none.
std::uint8_t compiledFormOf(std::int16_t typeCode, bool equations);

// The evaluation in form `form`, as above; -1 (with the texts written) where the object is not of
// that form.
int Simulacija_CompiledRow(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx,
                           std::uint8_t form);

// Within a run: evaluates Ts_ModuleObject rows `from`..`last` of one entry by their fast compiled
// programs, leaving out clean rows as the tick does (passing over rows whose visit bits are clear
// when `jumping`). Returns the first row it cannot evaluate so (not compiled, values the fast
// program cannot take, or with `modes` an EvalMode other than 0), which the tick then evaluates
// itself; `last` + 1 when none is left. With `fused` (the level's propagation follows the entry
// at once) the plain outputs of each object of TickSchedule::objectFused take their values as
// soon as it is evaluated.
std::int32_t Simulacija_CompiledRows(std::int32_t from, std::int32_t last, bool jumping, bool modes,
                                     bool fused = false);

// Within a run an evaluated object keeps its state texts as numbers and writes Stanje_In and
// Stanje_Out only when asked to. The text of its outputs when they are newer than Stanje_Out
// (`size` characters; valid until the next call), else nullptr.
const char* compiledOutputText(std::int32_t objectIdx, std::size_t& size);
// The texts of its outputs one by one (`count` of them; valid until its next evaluation) while it
// keeps them as numbers, else nullptr.
const PackedValue* compiledOutputPieces(std::int32_t objectIdx, std::int32_t& count);
// Writes the object's state texts when they are behind; every object's.
void materializeCompiledObject(std::int32_t objectIdx);
// Writes every text an evaluator of the object reads: its input signals (a BUS member's BUS too)
// and its own state texts, which are its state from then on.
void materializeEvaluatorInputs(std::int32_t objectIdx);
void flushCompiledObjectTexts();

// Forgets the compiled programs and what they read of each object (texts written first): at the
// start of every run (the library and the design may have changed; within a run no record moves).
void resetCompiledEquations();
// The same without writing any text (the start state: tests and New Project).
void discardCompiledEquations();
// At the start of a run that goes on from the last one (see TickSchedule_BeginRun): keeps the
// programs, what they read of each object and each object's state of the last run (its texts
// written first).
void continueCompiledEquations();

}  // namespace kel
