// Tier: compiled rows, entry. Takes an object of a compiled form within a run; gives its outcome,
//   or -1 with nothing changed.
// Stands for the equation evaluator and the typed evaluators of the compiled forms.
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp) over every
//   differential design; CompiledSteps and EquationTypes
//   (tests/simulation/evaluation_dispatch_test.cpp).
//
// Compiled equation steps (see compiled_equations.h). The rules are those of the equation
// evaluator's numeric path (simulation/evaluator_dispatch.cpp) and of the evaluator input and
// output (simulation/evaluator_io.cpp), restated over numbers; whatever would take the text path
// there is left to the evaluator here. Two forms: the general one follows the steps with the
// widths and letters of every register row; the fast one (built per object from its widths and
// circles, shared between like objects) runs them on bare numbers when every value is a number.
//
// This file takes each object's plan and chooses and runs its compiled form; the parts it calls
// are in compiled_program.cpp (the equation compiler and the general form), compiled_fast_build.cpp
// (the fast programs and their tables), compiled_pieces.cpp (the objects' state as pieces),
// compiled_rows.cpp (the fast evaluation and the tick's row loop) and compiled_decoders.cpp.
#include "simulation/compiled/compiled_equations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/compiled/compiled_internal.h"
#include "simulation/evaluation.h"
#include "simulation/evaluators_arith.h"
#include "simulation/evaluators_decoders.h"
#include "simulation/packed/packed_arith.h"
#include "simulation/packed/packed_decoders.h"
#include "simulation/packed/packed_generators.h"
#include "simulation/packed/packed_hidden_tristate.h"
#include "simulation/packed/packed_memories.h"
#include "simulation/packed/packed_shifters.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel {

using namespace compiled;

namespace {

bool takePlan(ObjectPlan& plan, std::int16_t typeCode, std::int16_t functionRow,
              std::int32_t objectIdx, std::uint8_t form) {
  plan.state = 2;
  if (!T_Object.inRange(objectIdx) || !T_TypeObj.inRange(typeCode) ||
      !T_Function.inRange(functionRow) || functionRow < 0)
    return false;
  ObjectRecord& object = T_Object[objectIdx];
  const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
  const std::int32_t nIn = type.nIn;
  const std::int32_t n = nIn + type.nOut;
  if (n > kConnValueRows) return false;
  const bool multiBit = object.ExpandConn != 0;
  const auto slot = static_cast<std::size_t>(functionRow) * 2 + (multiBit ? 1 : 0);
  if (form == kCompiledAdder) {
    if (nIn != kAddCn - 1 || n != kAddSum) return false;
  } else if (form == kCompiledComparator) {
    if (nIn != kCmpGreater - 1 || n != kCmpOut) return false;
  } else if (form == kCompiledCounter) {
    if (nIn != kCountData || n != kCountResult) return false;
  } else if (form == kCompiledAlu) {
    if (nIn != kAluCn - 1 || n != kAluResult) return false;
  } else if (form == kCompiledCarryGenerator) {
    if (nIn != kCgOutP - 1 || n != kCgOutLast) return false;
  } else if (form == kCompiledGroupGate) {
    if (nIn != 1 || n != 2) return false;
  } else if (form == kCompiledCoding) {
    if (nIn < 2 || type.nOut < 1) return false;
  } else if (form == kCompiledPassThrough) {
    if (nIn != 1 || n != 2) return false;
  } else if (form == kCompiledGenerator) {
    if (nIn != 0 || n != 1) return false;
  } else if (form == kCompiledMemory) {
    if (nIn != 6 || n != 7) return false;
  } else if (form == kCompiledShifter) {
    if (nIn != static_cast<std::int32_t>(kShiftData) ||
        n != static_cast<std::int32_t>(kShiftResult))
      return false;
  } else {
    if (globCompiled.programs.size() <= slot) globCompiled.programs.resize(slot + 1);
    Program& program = globCompiled.programs[slot];
    if (!program.built || program.rows != n) compile(program, functionRow, n);
    if (!program.usable) return false;
  }
  const auto first = globCompiled.width.size();
  const std::int32_t marks =
      std::min<std::int32_t>(static_cast<std::int32_t>(object.ObjNotSign.size()), n);
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t read = 0;
    if (k <= nIn) {
      const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od + k - 1;
      if (!Ti_ObjSig.inRange(linkRow)) break;
      const std::int32_t signalIdx = std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal;
      if (signalIdx > 0) {
        if (!T_Signal.inRange(signalIdx) || !packedSignalsActive(signalIdx)) break;
        const std::int32_t bus = std::as_const(T_Signal)[signalIdx].TipSignala;
        read = bus >= 1 ? bus : signalIdx;
        if (!T_Signal.inRange(read) || !packedSignalsActive(read)) break;
      }
    }
    const std::int32_t connectorRow = type.ID_T_Connexion_od + k - 1;
    if (!T_Connexion.inRange(connectorRow)) break;
    globCompiled.width.push_back(
        connectorWidth(std::as_const(T_Connexion)[connectorRow], object.ExpandConn));
    globCompiled.circle.push_back(k <= marks &&
                                  object.ObjNotSign[static_cast<std::size_t>(k - 1)] == '1');
    globCompiled.input.push_back(read);
    globCompiledPieces.piece.push_back(PackedValue{});
    globCompiled.fastConn.push_back(FastConnector{});
  }
  if (globCompiled.width.size() - first != static_cast<std::size_t>(n)) {
    globCompiled.width.resize(first);
    globCompiled.circle.resize(first);
    globCompiled.input.resize(first);
    globCompiledPieces.piece.resize(first);
    globCompiled.fastConn.resize(first);
    return false;
  }
  plan.first = static_cast<std::int32_t>(first);
  plan.onChangeOnly = type.EvalFlag == "N";
  plan.multiBit = multiBit;
  plan.form = form;
  plan.counter = typeCode == kTypeCounter;
  plan.typeCode = typeCode;
  plan.nIn = static_cast<std::int16_t>(nIn);
  plan.nOut = type.nOut;
  plan.object = &object;
  plan.program = slot;
  plan.packed = false;
  refreshReady(plan);
  plan.stale = false;
  ++globCompiled.markDrops;
  plan.textsWritten = false;
  plan.startSet = false;
  plan.state = 1;
  refreshReady(plan);
  buildFast(plan, form == kCompiledSteps ? &globCompiled.programs[slot] : nullptr);
  chooseFast(plan);
  return true;
}

inline int evaluateFast(ObjectPlan& plan, std::int32_t objectIdx) {
  return plan.fast(plan, objectIdx);
}

// The hidden tri-state of an undefined IN port: its input's value, whatever its shape ("Z"
// included), is its output; an unchanged input ("N") leaves it as it is.
int passThrough(ObjectPlan& plan, std::int32_t objectIdx) {
  const auto base = static_cast<std::size_t>(plan.first) - 1;  // connector k at base + k
  const std::int32_t read = globCompiled.input[base + 1];
  PackedValue pieces[3];
  if (!packedPassThrough(read > 0 ? &packedSignal(read) : nullptr, pieces[1])) return kLeft;
  if (!plan.packed) takePieces(plan, objectIdx);
  if (globSimPass >= 2 && plan.onChangeOnly && pieces[1] == globCompiledPieces.piece[base + 1])
    return startOutcome(plan, kChanged);
  pieces[2] = pieces[1];
  return storeEvaluation(plan, objectIdx, pieces, pieces[2] == globCompiledPieces.piece[base + 2]);
}

// A decoder's or priority coder's outputs into the rows from its input rows (numbers or "X"), as
// its evaluator computes them; whether an address or data input is "X".
bool codeRows(const ObjectPlan& plan) {
  const std::int32_t nIn = plan.nIn;
  const std::int32_t n = nIn + plan.nOut;
  static std::uint32_t r[kConnValueRows + 1];
  static std::uint8_t letter[kConnValueRows + 1];
  std::uint32_t unknown = 0;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const Row& row = globCompiled.rows[static_cast<std::size_t>(k)];
    if (row.kind == Kind::kX) unknown |= 1u << (k - 1);
    r[k] = row.kind == Kind::kNumber ? row.bits : 0u;
  }
  const std::int16_t lanes = globCompiled.rows[1].width;
  packedCodingWithUnknowns(r, letter, unknown, nIn, plan.nOut, packedCodingOf(plan.typeCode),
                           codingGroupForm(plan.typeCode), widthMask(lanes));
  for (std::int32_t k = nIn + 1; k <= n; ++k) {
    Row& row = globCompiled.rows[static_cast<std::size_t>(k)];
    if (letter[k] != 0) {
      row.kind = Kind::kX;
    } else {
      row.kind = Kind::kNumber;
      row.bits = r[k];
      row.textWidth = lanes;
    }
  }
  return packedCodingDataUnknown(unknown, nIn);
}

// A shifter's or shift register's result into its row from its rows (numbers, "X", and for the
// shift register's present result also "Z"), as its evaluator computes it: kShiftUnknown,
// kShiftKept or kShiftNumber (see packedShiftWithUnknowns); -1 where a present result "Z" would be
// shifted or kept, which the evaluator computes.
int shiftRows(const ObjectPlan& plan) {
  std::uint32_t r[kShiftResult + 1] = {};
  std::uint32_t unknown = 0;
  for (std::size_t k = 1; k <= kShiftResult; ++k) {
    const Row& row = globCompiled.rows[k];
    if (row.kind == Kind::kX) unknown |= 1u << (k - 1);
    r[k] = row.kind == Kind::kNumber ? row.bits : 0u;
  }
  const bool shiftRegister = plan.typeCode == kTypeShiftReg;
  const std::int16_t width = globCompiled.rows[kShiftData].width;
  std::uint32_t result = 0;
  const int outcome =
      packedShiftWithUnknowns(r, unknown, shiftRegister, width, widthMask(width), result);
  Row& out = globCompiled.rows[kShiftResult];
  if (outcome == kShiftUnknown) {
    out.kind = Kind::kX;
    return outcome;
  }
  // (A present result "X" is shifted to "X" above, or kept.)
  if (shiftRegister && out.kind == Kind::kZ && !(r[kShiftLoad] == 1)) return -1;
  if (outcome == kShiftNumber) {
    out.kind = Kind::kNumber;
    out.bits = result;
    out.textWidth = width;
  }
  return outcome;
}

// The signal generator: its state text read into numbers at its first evaluation (and again
// whenever its texts have been the truth since), advanced by each evaluation; its Stanje_In and
// Stanje_Out are written when read. Like its evaluator it leaves Stanje_Out_ps alone.
int generate(ObjectPlan& plan, std::int32_t objectIdx) {
  const auto c = static_cast<std::size_t>(plan.first);
  if (!plan.packed) {
    if (plan.generator < 0) {
      plan.generator = static_cast<std::int32_t>(globPackedGenerators.size());
      globPackedGenerators.emplace_back();
    }
    if (!readPackedGenerator(plan.object->Stanje_In, globCompiled.width[c],
                             globPackedGenerators[static_cast<std::size_t>(plan.generator)]))
      return kLeft;
    takePieces(plan, objectIdx);
  }
  PackedValue out;
  bool moved = false;
  if (!stepPackedGenerator(globPackedGenerators[static_cast<std::size_t>(plan.generator)],
                           globCompiledPieces.piece[c], out, moved))
    return kLeft;
  const bool held = out == globCompiledPieces.piece[c];
  globCompiledPieces.piece[c] = out;
  if (moved || !held) {
    plan.stale = true;
    if (!plan.listed) {
      plan.listed = true;
      globCompiled.staleObjects.push_back(objectIdx);
    }
  }
  return held ? kHeld : kChanged;
}

// Reads each input's value into its row and this evaluation's piece (an open or "Z" input reads
// as the fill); `loose` where an input number has more or fewer digits than its width, `lower`
// where an input text has lower-case digits. False where the evaluator must read them.
inline __attribute__((always_inline)) bool readInputs(const ObjectPlan& plan, std::size_t base,
                                                      PackedValue* pieces, bool& loose,
                                                      bool& lower) {
  for (std::int32_t k = 1; k <= plan.nIn; ++k) {
    Row& row = globCompiled.rows[static_cast<std::size_t>(k)];
    const std::size_t c = base + static_cast<std::size_t>(k);
    const InputRead got = readInput(c, row, pieces[k]);
    if (got == InputRead::kFailed) return false;
    row.lower = false;
    if (got == InputRead::kUnshaped) {
      // A text of no packed shape may still be digits as the evaluator reads them: none at all,
      // or some of them lower-case (texts only a project file makes); the input text keeps them.
      const PackedValue& signal = packedSignal(globCompiled.input[c]);
      const PackedValue value =
          signal.kind == PackedKind::kText
              ? parseTextPiece(std::as_const(T_Signal)[globCompiled.input[c]].Stanje)
              : signal;
      const std::int32_t width = globCompiled.width[c];
      if (value.kind == PackedKind::kNumber && width >= 1 && width <= 32 &&
          (value.digits != hexDigitsOfWidth(width) || value.bits > widthMask(width))) {
        // A number of another width (a signal as wide as the object's lines on a one-bit enable,
        // clock or select) reads its low bits, then through the circle, as the evaluator input.
        const std::uint32_t low = value.bits & widthMask(width);
        setNumber(row, globCompiled.circle[c] != 0 ? ~low & widthMask(width) : low, width);
        loose = true;
        lower = lower || value.spare != 0;  // the input state keeps the text as it is
        pieces[k] = value;
        continue;
      }
      // Through a circle, as the complement of its text.
      PackedValue read = value;
      if (globCompiled.circle[c] != 0 &&
          (value.kind != PackedKind::kNumber ||
           !complementPiece(value.bits, value.digits, globCompiled.width[c], read)))
        return false;
      if (!readLooseNumber(plan, k, read, globCompiled.width[c], row) &&
          !readLooseCodingInput(plan, k, read, globCompiled.width[c], row) &&
          !readLooseShifterInput(plan, k, read, globCompiled.width[c], row) &&
          !readLooseStepInput(plan, read, globCompiled.width[c], row))
        return false;
      row.lower = read.spare != 0;
      loose = true;
      lower = lower || value.spare != 0;
      pieces[k] = value;
    }
  }
  return true;
}

// Reads the stored outputs into their rows and pieces: the pieces written last, or (at the first
// evaluation in the run) cut from Stanje_Out as the evaluator cuts it. False where the evaluator
// must read them.
inline __attribute__((always_inline)) bool readStoredOutputs(const ObjectPlan& plan,
                                                             std::size_t base,
                                                             PackedValue* pieces) {
  const std::int32_t nIn = plan.nIn;
  const std::int32_t nOut = plan.nOut;
  const std::string& stored = plan.object->Stanje_Out;
  std::size_t pos = 0;
  for (std::int32_t k = 1; k <= nOut; ++k) {
    Row& row = globCompiled.rows[static_cast<std::size_t>(nIn + k)];
    const std::size_t c = base + static_cast<std::size_t>(nIn + k);
    const std::int16_t width = globCompiled.width[c];
    PackedValue& piece = pieces[nIn + k];
    if (plan.packed) {
      // The cut by widths must fall on the pieces: every piece but the last is a letter or
      // exactly the digits of its width (readPiece checks it).
      piece = globCompiledPieces.piece[c];
    } else {
      const std::size_t rest = pos < stored.size() ? stored.size() - pos : 0;
      std::size_t take = rest;
      if (k < nOut) {
        std::size_t count = 1;
        if (rest > 0 && stored[pos] != 'X' && stored[pos] != 'Z')
          count = static_cast<std::size_t>(hexDigitsOfWidth(width));
        take = std::min(count, rest);
      }
      piece = parsePacked(stored.data() + pos, take);
      pos += take;
    }
    row.lower = false;
    if (!readPiece(piece, width, row) &&
        (globCompiled.circle[c] != 0 || !readLooseOutput(plan, nIn + k, piece, width, row))) {
      if (readLooseStored(plan, nIn + k, piece, width, globCompiled.circle[c] != 0, row)) continue;
      return false;
    }
    if (globCompiled.circle[c] != 0 && !invert(row)) return false;
  }
  return true;
}

// The evaluator's skip of an unchanged "N" object: whether the inputs read are those of its last
// evaluation (1) or not (0); -1 where the evaluator must compare them. Each input's text is a
// letter or exactly the digits of its width, so the texts are equal exactly when the pieces are.
inline __attribute__((always_inline)) int sameInputs(const ObjectPlan& plan, std::size_t base,
                                                     const PackedValue* pieces, bool loose) {
  // The texts, which pieces of other digits may join to equally.
  if (loose) return sameInputTexts(plan, pieces);
  const std::int32_t nIn = plan.nIn;
  bool same = true;
  if (plan.packed) {
    for (std::int32_t k = 1; k <= nIn && same; ++k)
      same = pieces[k] == globCompiledPieces.piece[base + static_cast<std::size_t>(k)];
  } else {
    char text[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
    std::size_t size = 0;
    for (std::int32_t k = 1; k <= nIn; ++k) size += formatPacked(pieces[k], text + size);
    const std::string& in = plan.object->Stanje_In;
    same = in.size() == size && std::equal(text, text + size, in.data());
  }
  return same ? 1 : 0;
}

// Computes the output rows from the rows read, by the plan's typed computation or its steps;
// false where the evaluator must.
inline __attribute__((always_inline)) bool computeRows(const ObjectPlan& plan) {
  if (plan.form == kCompiledAdder) {
    if (!add()) return false;
  } else if (plan.form == kCompiledComparator) {
    if (!compare()) return false;
  } else if (plan.form == kCompiledCoding || plan.form == kCompiledShifter ||
             plan.form == kCompiledCounter) {
    // Computed before the skip.
  } else if (plan.form == kCompiledAlu || plan.form == kCompiledCarryGenerator ||
             plan.form == kCompiledGroupGate) {
    computeTypedRows(plan);
  } else {
    for (const Step& step : globCompiled.programs[plan.program].steps)
      if (!run(step, plan.multiBit)) return false;
  }
  return true;
}

// Writes back the output rows as pieces and stores the evaluation; kLeft where an output has no
// piece.
inline __attribute__((always_inline)) int writeOutputs(ObjectPlan& plan, std::int32_t objectIdx,
                                                       std::size_t base, PackedValue* pieces,
                                                       bool loose, bool lower) {
  bool held = true;
  for (std::int32_t r = plan.nIn + 1; r <= plan.nIn + plan.nOut; ++r) {
    PackedValue out;
    if (!outputPiece(globCompiled.rows[static_cast<std::size_t>(r)],
                     globCompiled.circle[base + static_cast<std::size_t>(r)] != 0, out))
      return kLeft;
    held = held && out == pieces[r];
    pieces[r] = out;
  }
  const int outcome = storeEvaluation(plan, objectIdx, pieces, held);
  // Inputs of other digits are not kept as pieces: the next evaluation compares by the texts.
  if (loose) {
    dropPieces(plan, objectIdx);
    if (lower) writeInputTexts(plan);
  }
  return outcome;
}

int evaluate(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx,
             std::uint8_t form) {
  if (objectIdx < 1) return kLeft;
  if (globCompiled.plans.size() <= static_cast<std::size_t>(objectIdx)) {
    globCompiled.plans.resize(static_cast<std::size_t>(objectIdx) + 1);
    ++globCompiled.planMoves;
    globCompiledPieces.direct.resize(globCompiled.plans.size(), 0);
  }
  ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(objectIdx)];
  if (plan.lagDecoder >= 0) syncDecoderInputs(plan);
  if (plan.state == 0) takePlan(plan, typeCode, functionRow, objectIdx, form);
  if (plan.state != 1 || plan.form != form) return kLeft;
  if (plan.form == kCompiledPassThrough) return passThrough(plan, objectIdx);
  if (plan.form == kCompiledGenerator) return generate(plan, objectIdx);
  if (plan.form == kCompiledMemory) return evaluatePackedMemory(plan, objectIdx);
  if (plan.fastFrom >= 0) {
    if (!plan.packed) takePieces(plan, objectIdx);
    const int outcome = evaluateFast(plan, objectIdx);
    if (outcome != kSlow) return outcome;
  }
  // A typed kind with "X" inputs (or an incrementer or shifter with more than one select) is
  // computed below where its widths have a fast program (so that its texts have that program's
  // shapes); with other widths the evaluator computes it.
  if (plan.form != kCompiledSteps && plan.form != kCompiledAdder &&
      plan.form != kCompiledComparator && plan.fastFrom < 0)
    return kLeft;
  const std::int32_t n = plan.nIn + plan.nOut;
  const auto base = static_cast<std::size_t>(plan.first) - 1;  // connector k at base + k
  static PackedValue pieces[kConnValueRows + 1];  // this evaluation's inputs, then its outputs
  bool loose = false;
  bool lower = false;
  if (!readInputs(plan, base, pieces, loose, lower)) return kLeft;
  if (!readStoredOutputs(plan, base, pieces)) return kLeft;

  // A decoder's or coder's outputs, before the skip: an "X" address or data input gives them even
  // on unchanged inputs.
  // A shifter's or shift register's "X" result, the same.
  // An incrementer's or counter's "X" outputs, the same.
  const int shifted = plan.form == kCompiledShifter ? shiftRows(plan) : kShiftNumber;
  if (shifted < 0) return kLeft;
  const int counted = plan.form == kCompiledCounter ? countRows(plan) : kCountNumber;
  if (counted == kCountText) return kLeft;
  const bool codedFirst = (plan.form == kCompiledCoding && codeRows(plan)) ||
                          shifted == kShiftUnknown || counted == kCountUnknown;

  // The evaluator's skip of an unchanged "N" object (its pieces kept where they are the texts).
  if (!codedFirst && globSimPass > 1 && plan.onChangeOnly) {
    const int same = sameInputs(plan, base, pieces, loose);
    if (same < 0) return kLeft;
    if (same != 0) {
      if (!loose && !plan.packed) {
        for (std::int32_t k = 1; k <= n; ++k)
          globCompiledPieces.piece[base + static_cast<std::size_t>(k)] = pieces[k];
        plan.packed = true;
        refreshReady(plan);
        setDirect(plan, objectIdx);
      }
      return startOutcome(plan, 0);
    }
  }

  if (!computeRows(plan)) return kLeft;
  return writeOutputs(plan, objectIdx, base, pieces, loose, lower);
}

// An evaluation left to the evaluator: every text it may read is written first, and the object's
// texts are its state from now on.
int leaveToEvaluator(std::int32_t objectIdx) {
  materializeEvaluatorInputs(objectIdx);
  return kLeft;
}

}  // namespace

int Simulacija_CompiledRow(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx,
                           std::uint8_t form) {
  // The usual case first: a plan taken, with a fast program and its state in pieces.
  if (objectIdx >= 1 && static_cast<std::size_t>(objectIdx) < globCompiled.plans.size()) {
    ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(objectIdx)];
    if (plan.state == 1 && plan.form == form && plan.fastFrom >= 0 && plan.packed) {
      const int outcome = evaluateFast(plan, objectIdx);
      if (outcome != kSlow) return outcome;
    }
  }
  if (form == 0 || (form != kCompiledSteps && compiledFormOf(typeCode, false) != form))
    return leaveToEvaluator(objectIdx);
  const int outcome = evaluate(typeCode, functionRow, objectIdx, form);
  return outcome < 0 ? leaveToEvaluator(objectIdx) : outcome;
}

std::uint8_t compiledFormOf(std::int16_t typeCode, bool equations) {
  if (equations) return kCompiledSteps;
  if (typeCode == kTypeAdd) return kCompiledAdder;
  if (typeCode == kTypeComparator) return kCompiledComparator;
  if (typeCode == kTypeIncDec || typeCode == kTypeCounter) return kCompiledCounter;
  if (typeCode == kTypeAlu) return kCompiledAlu;
  if (typeCode == kTypeCg4) return kCompiledCarryGenerator;
  if (typeCode >= kTypeGroupAnd && typeCode <= kTypeGroupNor) return kCompiledGroupGate;
  if (typeCode == kTypeShifter || typeCode == kTypeShiftReg) return kCompiledShifter;
  if (packedCodingOf(typeCode) != PackedCoding::kNone) return kCompiledCoding;
  if (typeCode == kTypeHiddenTriState) return kCompiledPassThrough;
  if (typeCode == kTypeGenerator) return kCompiledGenerator;
  if (typeCode == kTypeMemory) return kCompiledMemory;
  return 0;
}

int Simulacija_CompiledEquations(std::int16_t typeCode, std::int16_t functionRow,
                                 std::int32_t objectIdx) {
  const int outcome = evaluate(typeCode, functionRow, objectIdx, kCompiledSteps);
  return outcome < 0 ? leaveToEvaluator(objectIdx) : outcome;
}

int Simulacija_CompiledAdd(std::int16_t typeCode, std::int16_t functionRow,
                           std::int32_t objectIdx) {
  if (typeCode != kTypeAdd) return leaveToEvaluator(objectIdx);
  const int outcome = evaluate(typeCode, functionRow, objectIdx, kCompiledAdder);
  return outcome < 0 ? leaveToEvaluator(objectIdx) : outcome;
}

void resetCompiledEquations() {
  flushCompiledObjectTexts();
  discardCompiledEquations();
}

void continueCompiledEquations() {
  flushCompiledObjectTexts();
  settleCleanObjects();
}

void discardCompiledEquations() {
  CompiledState& state = globCompiled;
  state.programs.clear();
  state.plans.clear();
  ++state.planMoves;
  globPackedGenerators.clear();
  discardPackedMemories();
  state.width.assign(1, 0);
  state.circle.assign(1, 0);
  state.input.assign(1, 0);
  globCompiledPieces.piece.assign(1, PackedValue{});
  state.written.clear();
  globCompiledPieces.direct.clear();
  state.fastConn.assign(1, FastConnector{});
  state.fast.clear();
  state.counting.clear();
  state.tables.clear();
  state.lastFast = -1;
  state.staleObjects.clear();
  ++state.markDrops;
  state.denseRows.clear();
  state.decoders.clear();
  state.decoderMembers.clear();
  state.decoderTable.clear();
  state.decoderAt.clear();
  state.decoderRange.clear();
  state.sharedBefore.clear();
  state.sharedNone.clear();
}

}  // namespace kel
