// Propagation of object outputs into signals (see propagation.h). Called by the clock tick once
// per level and tick, so the values are cut and joined as numbers wherever the text form allows
// it, and every signal value is written in place into the storage it already has.
#include "simulation/propagation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "simulation/bus_resolution.h"
#include "simulation/compiled/compiled_equations.h"
#include "simulation/evaluation.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"
#include "simulation/value_rules.h"

namespace kel {

namespace {

constexpr char kProcLevel[] = "Simulacija_ObjectOut_u_Izlazne_Signale";
constexpr char kProcBus[] = "Simulacija_ObjectOut_u_Izlazne_Signale_BUS";

inline bool isXorZ(char c) { return c == 'X' || c == 'Z'; }

// A value text read as a number: its rightmost 32 bits and the count of hexadecimal digits in
// it (other characters are skipped, as the binary form skips them).
struct HexNumber {
  std::uint32_t bits = 0;
  std::int32_t digits = 0;
};

HexNumber readHex(const std::string& value) {
  HexNumber n;
  for (const char c : value) {
    const std::uint32_t digit = hexDigitOf(c);
    if (digit > 0xF) continue;
    n.bits = (n.bits << 4) | digit;
    ++n.digits;
  }
  return n;
}

// A run of binary digits held as a number: the rightmost 32 of them and how many there are.
struct BitRun {
  std::uint32_t bits = 0;
  std::int32_t width = 0;
};

// The bits `from` down to `to` (a clone's ClnLOd and ClnLDo, bit 1 the least significant) of
// `value`, a signal of `sourceWidth` bits, with bit `from` leftmost: when from < to the bits come
// out in reverse order. The text form cuts the last sourceWidth binary digits of the value, then
// the first sourceWidth - min + 1 of those, then the last |from - to| + 1 of those.
BitRun cutBits(const std::string& value, std::int32_t sourceWidth, std::int32_t from,
               std::int32_t to) {
  const HexNumber n = readHex(value);
  const std::int32_t low = std::min(from, to);
  const std::int32_t high = std::max(from, to);
  BitRun run;
  if (sourceWidth >= 1 && sourceWidth <= 32 && n.digits * 4 >= sourceWidth && low >= 1 &&
      high <= sourceWidth) {
    // The usual case: the value holds all its bits and the range lies inside them.
    run.width = high - low + 1;
    const std::uint32_t part = (n.bits >> (low - 1)) & widthMask(run.width);
    if (from >= to) {
      run.bits = part;
    } else {
      for (std::int32_t i = 0; i < run.width; ++i) run.bits = (run.bits << 1) | ((part >> i) & 1u);
    }
    return run;
  }
  // A value shorter than its width or a range outside it: cut the binary text itself. A count
  // below zero cuts nothing.
  std::string bin = Fn_Hex2Bin(value);
  const auto keep = [](std::int64_t count) {
    return static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
  };
  if (bin.size() > keep(sourceWidth)) bin.erase(0, bin.size() - keep(sourceWidth));
  bin.resize(std::min(bin.size(), keep(sourceWidth - low + 1)));
  const std::size_t take = keep(high - low + 1);
  if (bin.size() > take) bin.erase(0, bin.size() - take);
  if (from < to) std::reverse(bin.begin(), bin.end());
  for (const char c : bin) run.bits = (run.bits << 1) | (c == '1' ? 1u : 0u);
  run.width = static_cast<std::int32_t>(bin.size());
  return run;
}

// Writes a run of binary digits as the hexadecimal text of its rightmost 32 bits.
void writeRun(const BitRun& run, std::string& out) {
  numberToHex(run.bits, std::min(run.width, 32), out);
}

// The value of clone `clone` taken from its master.
void cloneValue(const SignalRecord& clone, std::string& out) {
  materializeSignal(clone.locCloneSig);
  const SignalRecord& master = std::as_const(T_Signal)[clone.locCloneSig];
  const std::string& v = master.Stanje;
  const std::int32_t a = clone.ClnLOd;
  const std::int32_t b = clone.ClnLDo;
  if (isX(v) || isZ(v) || (a >= b && a - b + 1 == master.Bitova)) {
    if (&out != &v) out.assign(v);
    return;
  }
  writeRun(cutBits(v, master.Bitova, a, b), out);
}

// The value of part-clone `signalIdx` joined from the parts of its sources, in row order.
void partCloneValue(std::int32_t signalIdx, std::string& out) {
  const PartClonePtrEntry& ptr = std::as_const(Ts_PartCloneSignalPtr)[signalIdx];
  std::int32_t parts = 0;
  std::int32_t zParts = 0;
  std::uint64_t joined = 0;
  std::int32_t width = 0;
  const bool zReadsOne = globZInputValue == "1";
  if (ptr.Od > 0) {
    for (std::int32_t row = ptr.Od; row <= ptr.Do; ++row) {
      const PartCloneSignalRow& part = std::as_const(Ts_PartCloneSignal)[row];
      ++parts;
      materializeSignal(part.SourceSigID);
      const SignalRecord& source = std::as_const(T_Signal)[part.SourceSigID];
      const std::string& v = source.Stanje;
      if (isX(v)) {
        out.assign(1, 'X');
        return;
      }
      BitRun run;
      if (isZ(v)) {
        ++zParts;
        run.width = std::abs(part.LineOd - part.LineDo) + 1;
        run.bits = zReadsOne ? widthMask(run.width) : 0u;
      } else {
        run = cutBits(v, source.Bitova, part.LineOd, part.LineDo);
      }
      joined = run.width >= 32 ? run.bits : ((joined << run.width) | run.bits) & 0xFFFFFFFFull;
      width += run.width;
    }
  }
  if (parts == zParts) {
    out.assign(1, 'Z');
    return;
  }
  writeRun(BitRun{static_cast<std::uint32_t>(joined), width}, out);
}

// Whether each output of the object is one character of its output text: ExpandConn 0, except
// for a memory, whose 0 is a data width of 16 bits as -1 and 16 are.
inline bool oneCharacterOutputs(const ObjectRecord& object) {
  return object.ExpandConn == 0 && object.ID_T_TObj != kTypeMemory;
}

// Where the value of output connector `connector` (inputs counted first) of object `objectIdx`
// stands in its output state text: `size` characters from `start` of `text` (none when the text
// is shorter than `start`).
struct OutputSlice {
  const std::string* text = nullptr;
  std::size_t start = 0;
  std::size_t size = 0;
};

OutputSlice objectOutputSlice(std::int32_t objectIdx, std::int32_t connector) {
  if (!T_Object.inRange(objectIdx)) throw subscriptOutOfRange();
  const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
  if (!T_TypeObj.inRange(object.ID_T_TObj)) throw subscriptOutOfRange();
  const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
  const std::string& s = object.Stanje_Out;
  const std::int32_t nIn = type.nIn;
  // A position before the first character is no position at all.
  if (connector - nIn < 1) throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
  OutputSlice slice;
  slice.text = &s;
  const auto mid = [&](std::size_t start, std::size_t length) {
    if (start < s.size()) {
      slice.start = start;
      slice.size = std::min(length, s.size() - start);
    }
  };
  if (oneCharacterOutputs(object)) {
    mid(static_cast<std::size_t>(connector - nIn - 1), 1);
    return slice;
  }
  const std::int32_t first = type.ID_T_Connexion_od;
  std::size_t pos = 0;
  for (std::int32_t row = first + nIn; row <= first + connector - 2; ++row) {
    if (pos < s.size() && isXorZ(s[pos])) {
      pos += 1;
    } else {
      const std::int32_t w = connectorWidth(std::as_const(T_Connexion)[row], object.ExpandConn);
      pos += static_cast<std::size_t>(std::max(hexDigitsOfWidth(w), 0));
    }
  }
  if (pos < s.size() && isXorZ(s[pos])) {
    slice.start = pos;
    slice.size = 1;
    return slice;
  }
  const std::int32_t w =
      connectorWidth(std::as_const(T_Connexion)[first + connector - 1], object.ExpandConn);
  mid(pos, static_cast<std::size_t>(std::max(hexDigitsOfWidth(w), 0)));
  return slice;
}

// Whether `value` holds exactly the characters of `slice`.
inline bool sliceEquals(const OutputSlice& slice, const std::string& value) {
  if (value.size() != slice.size) return false;
  const char* p = slice.text->data() + slice.start;
  for (std::size_t i = 0; i < slice.size; ++i)
    if (p[i] != value[i]) return false;
  return true;
}

// Copies `slice` into `out`, reusing its storage.
inline void assignSlice(const OutputSlice& slice, std::string& out) {
  const char* p = slice.text->data() + slice.start;
  out.resize(slice.size);
  for (std::size_t i = 0; i < slice.size; ++i) out[i] = p[i];
}

// A plain object output signal (a Ts_NivoSignal row of kind kPlainOutput) as the propagation
// takes it at its first pass within a run: its record, its driving object's record, and the
// digit counts of the outputs up to it, so that its value is cut from the object's output text
// without reading the type and connector records again.
struct PlainOutputPlan {
  // kPartClone: a part-clone of no BUS and no feedback group, joined from its sources' numbers
  // (its parts gPartRuns[digitsFrom .. digitsFrom + before)).
  enum : std::uint8_t { kNotTaken, kSingle, kExpanded, kGeneral, kPartClone };
  std::uint8_t state = kNotTaken;
  bool straightParts = false;  // kPartClone: it has parts and every one is straight (PartRun)
  // kPartClone, straight: every part is the one bit of a signal of one bit (a word joined from
  // bits), which holds it as a number of one digit.
  bool bitParts = false;
  std::int32_t partsWidth = 0;  // kPartClone, straight: the width of its parts joined
  std::int32_t start = 0;       // kSingle: the one character of the value
  // kExpanded: the digits of the outputs before it, gPlanDigits[digitsFrom .. digitsFrom +
  // before), then its own.
  std::int32_t digitsFrom = 0;
  std::int32_t before = 0;
  std::int32_t digits = 0;
  std::int32_t bus = 0;               // the BUS the signal is a member of (its TipSignala), 0 none
  SignalRecord* busRecord = nullptr;  // its record when it has packed values in the run
  SignalRecord* signal = nullptr;
  const ObjectRecord* object = nullptr;
  std::int32_t objectIdx = 0;
};
std::vector<PlainOutputPlan> gPlainPlans;
std::vector<std::int32_t> gPlanDigits;
// A part of a part-clone as its plan takes it: the source, its pair of line numbers and its width
// (0 when the source is not a signal).
struct PartRun {
  std::int32_t source = 0;
  std::int32_t lineOd = 0;
  std::int32_t lineDo = 0;
  std::int32_t sourceWidth = 0;
  // Where the range lies inside the source's width (of 1 to 32 bits): the cut of a number that
  // holds every bit of that width, as a shift and a mask of `width` bits.
  bool inside = false;
  std::int32_t shift = 0;
  std::int32_t width = 0;
  std::uint32_t mask = 0;
  // Inside, in the source's order (lineOd >= lineDo), narrower than 32 bits and of a signal of
  // the schedule: cut from a number of at least `minDigits` digits by its shift and mask alone.
  bool straight = false;
  std::int32_t minDigits = 0;
};
std::vector<PartRun> gPartRuns;

void takePlainPlan(PlainOutputPlan& plan, std::int32_t signalIdx) {
  plan.state = PlainOutputPlan::kGeneral;  // whatever is not plain is left to the general path
  if (!T_Signal.inRange(signalIdx) || signalIdx > globTickSchedule.signalCount) return;
  SignalRecord& signal = T_Signal[signalIdx];
  if (signal.VEntry == -1 && signal.TipSignala == 0 && signal.locCloneSig < 1 &&
      !signal.PartCloneIDs_T_Sig.empty() && signal.Grupa <= 0) {
    plan.state = PlainOutputPlan::kPartClone;
    const PartClonePtrEntry& ptr = std::as_const(Ts_PartCloneSignalPtr)[signalIdx];
    plan.digitsFrom = static_cast<std::int32_t>(gPartRuns.size());
    for (std::int32_t row = ptr.Od; ptr.Od > 0 && row <= ptr.Do; ++row) {
      const PartCloneSignalRow& part = std::as_const(Ts_PartCloneSignal)[row];
      PartRun run;
      run.source = part.SourceSigID;
      run.lineOd = part.LineOd;
      run.lineDo = part.LineDo;
      if (T_Signal.inRange(part.SourceSigID))
        run.sourceWidth = std::as_const(T_Signal)[part.SourceSigID].Bitova;
      const std::int32_t low = std::min(run.lineOd, run.lineDo);
      const std::int32_t high = std::max(run.lineOd, run.lineDo);
      run.inside =
          run.sourceWidth >= 1 && run.sourceWidth <= 32 && low >= 1 && high <= run.sourceWidth;
      if (run.inside) {
        run.shift = low - 1;
        run.width = high - low + 1;
        run.mask = widthMask(run.width);
        run.straight = run.lineOd >= run.lineDo && run.width < 32 && part.SourceSigID >= 1 &&
                       part.SourceSigID <= globTickSchedule.signalCount;
        run.minDigits = (run.sourceWidth + 3) / 4;
      }
      gPartRuns.push_back(run);
    }
    plan.before = static_cast<std::int32_t>(gPartRuns.size()) - plan.digitsFrom;
    plan.straightParts = plan.before > 0;
    plan.bitParts = plan.before > 0;
    for (std::int32_t k = plan.digitsFrom; k < plan.digitsFrom + plan.before; ++k) {
      const PartRun& run = gPartRuns[static_cast<std::size_t>(k)];
      if (!run.straight) plan.straightParts = false;
      if (run.sourceWidth != 1) plan.bitParts = false;
      plan.partsWidth += run.width;
    }
    plan.bitParts = plan.bitParts && plan.straightParts;
    return;
  }
  if (signal.VEntry != -1 || signal.TipSignala < 0 || signal.locCloneSig >= 1 ||
      !signal.PartCloneIDs_T_Sig.empty() || signal.Grupa > 0)
    return;
  const std::int32_t objectIdx = signal.ID_T_Obj_od;
  if (!T_Object.inRange(objectIdx)) return;
  const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
  if (!T_TypeObj.inRange(object.ID_T_TObj)) return;
  const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
  const std::int32_t output = signal.ID_T_Conn_od - type.nIn;
  if (output < 1) return;
  if (oneCharacterOutputs(object)) {
    plan.state = PlainOutputPlan::kSingle;
    plan.start = output - 1;
  } else {
    // The connector rows of the outputs up to this one, as objectOutputSlice reads them.
    const std::int32_t first = type.ID_T_Connexion_od;
    const auto digitsOf = [&](std::int32_t row) {
      return std::max(
          hexDigitsOfWidth(connectorWidth(std::as_const(T_Connexion)[row], object.ExpandConn)), 0);
    };
    if (!T_Connexion.inRange(first + type.nIn) ||
        !T_Connexion.inRange(first + signal.ID_T_Conn_od - 1))
      return;
    plan.digitsFrom = static_cast<std::int32_t>(gPlanDigits.size());
    for (std::int32_t row = first + type.nIn; row <= first + signal.ID_T_Conn_od - 2; ++row)
      gPlanDigits.push_back(digitsOf(row));
    plan.before = static_cast<std::int32_t>(gPlanDigits.size()) - plan.digitsFrom;
    plan.digits = digitsOf(first + signal.ID_T_Conn_od - 1);
    plan.state = PlainOutputPlan::kExpanded;
  }
  plan.bus = signal.TipSignala;
  if (plan.bus >= 1 && plan.bus <= globTickSchedule.signalCount && T_Signal.inRange(plan.bus))
    plan.busRecord = &T_Signal[plan.bus];
  plan.signal = &signal;
  plan.object = &object;
  plan.objectIdx = objectIdx;
}

// Within a run, the value of a part-clone (its plan kPartClone) as partCloneValue computes it,
// from its sources' values as numbers: false, with `out` untouched, where a source's value is not
// one of the shapes or a part does not lie inside its source's digits (the text path then).
__attribute__((noinline)) bool partClonePacked(const PlainOutputPlan& plan, PackedValue& out) {
  const std::int32_t signals = globTickSchedule.signalCount;
  if (plan.straightParts && static_cast<std::int64_t>(globPackedSignals.value.size()) > signals) {
    // Every part straight and every source a number holding its width (the usual case): the
    // parts joined by their shifts and masks alone. Anything else is taken by the loop below.
    std::uint32_t bits = 0;
    // (A value not read yet from its text is no number here: the loop below reads it.)
    const PackedValue* const values = globPackedSignals.value.data();
    const PartRun* part = gPartRuns.data() + plan.digitsFrom;
    const PartRun* const end = part + plan.before;
    if (plan.bitParts) {
      // Bits of one-digit numbers, one after the other (a number of more digits is left to the
      // loop after it, which cuts the same bit).
      const std::uint32_t kOneDigit = packedHead(packedNumber(0, 1));
      for (; part != end; ++part) {
        const PackedValue& v = values[static_cast<std::size_t>(part->source)];
        if (packedHead(v) != kOneDigit) break;
        bits = (bits << 1) | (v.bits & 1u);
      }
    }
    for (; part != end; ++part) {
      const PackedValue& v = values[static_cast<std::size_t>(part->source)];
      if (v.kind != PackedKind::kNumber || v.digits < part->minDigits) break;
      bits = (bits << part->width) | ((v.bits >> part->shift) & part->mask);
    }
    if (part == end) {
      const std::int32_t width = plan.partsWidth;
      const std::int32_t digits = std::min(hexDigitsOfWidth(width), 8);
      out = packedNumber(bits & widthMask(std::min(width, 32)), digits);
      return true;
    }
  }
  std::int32_t zParts = 0;
  std::uint64_t joined = 0;
  std::int32_t width = 0;
  const PartRun* part = gPartRuns.data() + plan.digitsFrom;
  for (const PartRun* end = part + plan.before; part != end; ++part) {
    const std::int32_t sourceIdx = part->source;
    if (!packedSignalsActive(sourceIdx) || sourceIdx > signals) return false;
    const PackedValue& v = packedSignal(sourceIdx);
    if (v.kind == PackedKind::kX) {
      out = packedLetter(PackedKind::kX);
      return true;
    }
    BitRun run;
    if (v.kind == PackedKind::kZ) {
      ++zParts;
      run.width = std::abs(part->lineOd - part->lineDo) + 1;
      run.bits = globZInputValue == "1" ? widthMask(run.width) : 0u;
    } else {
      if (v.kind != PackedKind::kNumber) return false;
      // cutBits' usual case: the number holds every bit of its width and the range lies inside.
      if (!part->inside || v.digits * 4 < part->sourceWidth) return false;
      run.width = part->width;
      const std::uint32_t bits = (v.bits >> part->shift) & part->mask;
      if (part->lineOd >= part->lineDo) {
        run.bits = bits;
      } else {
        for (std::int32_t i = 0; i < run.width; ++i)
          run.bits = (run.bits << 1) | ((bits >> i) & 1u);
      }
    }
    joined = run.width >= 32 ? run.bits : ((joined << run.width) | run.bits) & 0xFFFFFFFFull;
    width += run.width;
  }
  if (plan.before == zParts) {
    out = packedLetter(PackedKind::kZ);
    return true;
  }
  // As writeRun: the low bits of the joined width, as hexadecimal digits of it (at most 8).
  if (width < 1) return false;
  const std::int32_t digits = std::min(hexDigitsOfWidth(width), 8);
  out = packedNumber(static_cast<std::uint32_t>(joined) & widthMask(std::min(width, 32)), digits);
  return true;
}

// TickSchedule_SetPacked for a row of the propagation within a run, with the readers of a signal
// read by many objects looked at together before one by one.
constexpr std::int32_t kManyReaders = 8;
__attribute__((noinline)) void setRowPacked(std::int32_t s, const PackedValue& value) {
  TickSchedule_SetPacked<kManyReaders>(s, value);
}

// Where the value of a plain output stands in its object's output text `s` (`size` characters),
// by its plan (not kGeneral), as objectOutputSlice would cut it.
struct TextCut {
  std::size_t start = 0;
  std::size_t size = 0;
};
inline TextCut plannedCut(const PlainOutputPlan& plan, const char* s, std::size_t size) {
  TextCut cut;
  std::size_t start = static_cast<std::size_t>(plan.start);
  std::size_t length = 1;
  if (plan.state == PlainOutputPlan::kExpanded) {
    start = 0;
    const std::int32_t* digits = gPlanDigits.data() + plan.digitsFrom;
    for (std::int32_t i = 0; i < plan.before; ++i)
      start += (start < size && isXorZ(s[start])) ? 1 : static_cast<std::size_t>(digits[i]);
    if (!(start < size && isXorZ(s[start]))) length = static_cast<std::size_t>(plan.digits);
  }
  if (start < size) {
    cut.start = start;
    cut.size = std::min(length, size - start);
  }
  return cut;
}

// Sets the signal of a plain output from its object's outputs (their text written when they are
// newer than Stanje_Out); true when its value changed.
bool propagatePlanned(const PlainOutputPlan& plan, std::int32_t signalIdx) {
  std::int32_t count = 0;
  if (const PackedValue* pieces = compiledOutputPieces(plan.objectIdx, count)) {
    // The object's outputs as numbers: when the cut falls exactly on one output's text, that is
    // the value (as the cut by characters below would find it).
    const auto length = [](const PackedValue& v) -> std::int32_t {
      return v.kind == PackedKind::kNumber ? v.digits : 1;
    };
    const auto isLetter = [](const PackedValue& v) { return v.kind != PackedKind::kNumber; };
    std::int32_t index = -1;
    if (plan.state == PlainOutputPlan::kSingle) {
      index = plan.start;
      for (std::int32_t i = 0; i <= index && i < count; ++i)
        if (length(pieces[i]) != 1) index = -1;
    } else {
      index = plan.before;
      const std::int32_t* digits = gPlanDigits.data() + plan.digitsFrom;
      for (std::int32_t i = 0; i < index && i < count; ++i)
        if (length(pieces[i]) != (isLetter(pieces[i]) ? 1 : digits[i])) index = -1;
      if (index >= 0 && index < count &&
          length(pieces[index]) != (isLetter(pieces[index]) ? 1 : plan.digits))
        index = -1;
    }
    if (index >= 0 && index < count) return setSignalPacked(signalIdx, pieces[index]);
  }
  std::size_t size = 0;
  const char* text = compiledOutputText(plan.objectIdx, size);
  if (text == nullptr) {
    text = plan.object->Stanje_Out.data();
    size = plan.object->Stanje_Out.size();
  }
  const TextCut cut = plannedCut(plan, text, size);
  return setSignalFromText(signalIdx, text + cut.start, cut.size);
}

// The piece of a plain output plan, as propagatePlanned finds it when the object's outputs have
// the shapes of its fast program; -1 when the cut does not fall on one piece then.
std::int32_t directPiece(const PlainOutputPlan& plan) {
  const std::int32_t index = plan.state == PlainOutputPlan::kSingle ? plan.start : plan.before;
  std::int32_t digits = 0;
  if (compiledOutputPiece(plan.objectIdx, index, digits) == 0) return -1;
  for (std::int32_t i = 0; i <= index; ++i) {
    std::int32_t wanted = 1;
    if (plan.state == PlainOutputPlan::kExpanded)
      wanted = i < index ? gPlanDigits[static_cast<std::size_t>(plan.digitsFrom + i)] : plan.digits;
    const std::int32_t piece = compiledOutputPiece(plan.objectIdx, i, digits);
    if (piece == 0 || digits != wanted) return -1;
  }
  return compiledOutputPiece(plan.objectIdx, index, digits);
}

// Within a run, the merge of member `signal` into `bus` (its record `g`; both with packed values)
// on the values as numbers when both have one of the shapes: the same comparisons as on their
// texts (Simulacija_ObjectOut_u_Izlazne_Signale_BUS). False, with nothing done, otherwise.
inline bool mergePacked(SignalRecord& g, std::int32_t bus, std::int32_t signal) {
  const PackedValue value = packedSignal(signal);
  const PackedValue current = packedSignal(bus);
  if (value.kind == PackedKind::kText || current.kind == PackedKind::kText) return false;
  if (g.Aux6 == 0) {
    g.Aux6 = 1;
    if (bus != signal) TickSchedule_SetPacked(bus, value);
    return true;
  }
  if (g.Aux6 < 0) return true;
  g.Aux6 += 1;
  if (current.kind == PackedKind::kX || value.kind == PackedKind::kZ) return true;
  if (current.kind == PackedKind::kZ) {
    if (bus != signal) TickSchedule_SetPacked(bus, value);
  } else if (!(current == value)) {
    TickSchedule_SetPacked(bus, packedLetter(PackedKind::kX));
  }
  return true;
}

// Member `s` of a counted BUS group has changed from `before` to `now`: the group's counts.
inline void moveCountedMember(BusGroup& group, std::int32_t s, const PackedValue& before,
                              const PackedValue& now) {
  TickSchedule_CountMember(group, s, before, -1);
  TickSchedule_CountMember(group, s, now, 1);
}

// Within a run, a BUS member of kind kBusMember (Ts_NivoSignal row `slot`) from its object's
// outputs, its group's counts kept up.
inline __attribute__((always_inline)) void propagateGroupedMember(TickSchedule& schedule,
                                                                  std::size_t slot) {
  const std::int32_t s = schedule.rowSignal[slot];
  BusGroup& group = schedule.busGroups[static_cast<std::size_t>(schedule.rowGroup[slot])];
  group.changed = 1;
  const PackedValue before = packedSignal(s);
  const std::int32_t piece = schedule.rowPiece[slot];
  // (The plan's driving object is kept beside the row too.)
  if (piece > 0 &&
      globCompiledPieces.direct[static_cast<std::size_t>(schedule.rowDriver[slot])] != 0) {
    // The usual case: the value stands in the object's piece. An unchanged member leaves the
    // counts as they are.
    const PackedValue now = globCompiledPieces.piece[static_cast<std::size_t>(piece)];
    if (before == now) return;
    TickSchedule_ReadersChanged(s);
    TickSchedule_StorePacked(s, now);
    if (group.counted != 0) moveCountedMember(group, s, before, now);
    return;
  }
  const PlainOutputPlan& plan = gPlainPlans[slot];
  propagatePlanned(plan, s);
  if (piece == 0) TickSchedule_SetRowPiece(slot, directPiece(plan));
  if (group.counted != 0) moveCountedMember(group, s, before, packedSignal(s));
}

// Within a run, the row of kind kOther in slot `slot` of the schedule as the full pass takes a
// part-clone joined from its sources' numbers (partClonePacked); false, with nothing done, for
// any other row or where the join needs the text path.
__attribute__((noinline)) bool passPartCloneRow(const TickSchedule& schedule, std::size_t slot) {
  const std::int32_t s = schedule.rowSignal[slot];
  PlainOutputPlan& plan = gPlainPlans[slot];
  if (plan.state == PlainOutputPlan::kNotTaken) takePlainPlan(plan, s);
  PackedValue value;
  if (plan.state != PlainOutputPlan::kPartClone || !partClonePacked(plan, value)) return false;
  setRowPacked(s, value);
  return true;
}

// Clears the pending bit of row `row`, passed, and returns the next pending row up to `last`
// (last + 1 when none), the word of `row` read once for both.
inline std::int32_t passedRow(std::vector<std::uint64_t>& bits, std::int32_t row,
                              std::int32_t last) {
  std::uint64_t& word = bits[static_cast<std::size_t>(row) >> 6];
  const unsigned at = static_cast<unsigned>(row) & 63u;
  word &= ~(std::uint64_t{1} << at);
  const std::uint64_t above = word & (~std::uint64_t{0} << at);
  if (above == 0) return nextVisitBit(bits, (row | 63) + 1, last);
  const std::int32_t found = (row & ~63) + __builtin_ctzll(above);
  return found <= last ? found : last + 1;
}

// Within a run, passes the pending rows of a level from `row` (pending itself, or past `last`)
// to `last` while they need nothing, are plain outputs whose driving object holds their value in
// its output piece, are BUS members of a group or part-clones joined from their sources' numbers
// (the usual rows), and returns the first pending
// row that needs more, its pending bit still set (last + 1 when none does). `stepRow` is the row
// of the step marker, set before a member's propagation. (Written out in the pass of a known
// level, whose frame it shares, from the first pending row the quiet test found; passPieceRows
// for the full pass.)
inline __attribute__((always_inline)) std::int32_t passPieceRowsInline(TickSchedule& schedule,
                                                                       std::int32_t row,
                                                                       std::int32_t last,
                                                                       std::int32_t& stepRow) {
  while (row <= last) {
    const auto slot = static_cast<std::size_t>(row);
    const TickSignalKind kind = schedule.rowKind[slot];
    if (kind == TickSignalKind::kNothing) {
      row = nextVisitBit(schedule.signalVisit, row + 1, last);
      continue;
    }
    if (kind == TickSignalKind::kBusMember) {
      // Its object was evaluated since it was last propagated; its BUS group merges it after the
      // rows.
      stepRow = row;
      propagateGroupedMember(schedule, slot);
    } else if (kind == TickSignalKind::kPlainOutput) {
      const auto driver = static_cast<std::size_t>(schedule.rowDriver[slot]);
      const auto sig = static_cast<std::size_t>(schedule.rowSignal[slot]);
      const std::uint32_t evaluated = schedule.evaluations[driver];
      std::uint32_t& propagated = schedule.propagatedAt[sig];
      if (propagated != evaluated) {
        // Its object was evaluated since it was last propagated.
        const std::int32_t piece = schedule.rowPiece[slot];
        if (piece <= 0 || globCompiledPieces.direct[driver] == 0) return row;
        propagated = evaluated;
        // (The value is read before the marks are written: they would have it read again.)
        const PackedValue value = globCompiledPieces.piece[static_cast<std::size_t>(piece)];
        TickSchedule_SetPacked<kManyReaders>(static_cast<std::int32_t>(sig), value);
      }
    } else {
      // (Of kind kOther.) A part-clone joined from its sources' numbers stays pending, as every
      // row of its kind.
      stepRow = row;
      if (!passPartCloneRow(schedule, slot)) return row;
      row = nextVisitBit(schedule.signalVisit, row + 1, last);
      continue;
    }
    row = passedRow(schedule.signalVisit, row, last);
  }
  return row;
}
// The same from the first pending row from `row` on.
__attribute__((noinline)) std::int32_t passPieceRows(TickSchedule& schedule, std::int32_t row,
                                                     std::int32_t last, std::int32_t& stepRow) {
  return passPieceRowsInline(schedule, nextVisitBit(schedule.signalVisit, row, last), last,
                             stepRow);
}

// After the rows up to `last` were passed within a run: merges BUS group `group` into its BUS, as
// the merges of its members one by one in row order would leave it (see BusGroup).
__attribute__((noinline)) void mergeBusGroup(TickSchedule& schedule, BusGroup& group,
                                             std::int32_t last) {
  const std::int32_t* rows = schedule.groupRows.data();
  TickSchedule_RefreshGroup(group);
  const PackedValue current = packedSignal(group.bus);
  if (group.lastRow > last || group.text != 0 || current.kind == PackedKind::kText) {
    // Members left out of this pass, or a text: one by one, as the rows would have.
    for (std::int32_t k = group.from; k < group.to && rows[k] <= last; ++k)
      Simulacija_ObjectOut_u_Izlazne_Signale_BUS(
          group.bus, schedule.rowSignal[static_cast<std::size_t>(rows[k])]);
    return;
  }
  SignalRecord& bus = T_Signal[group.bus];
  if (bus.Aux6 < 0) return;
  if (bus.Aux6 == 0) {
    bus.Aux6 = group.to - group.from;
    TickSchedule_SetPacked(group.bus, group.merged);
    return;
  }
  // A second pass within the tick: the members are merged into what the BUS holds (the merge
  // is the same in any order and grouping).
  bus.Aux6 += group.to - group.from;
  const PackedValue merged = TickSchedule_MergeStep(current, group.merged);
  TickSchedule_SetPacked(group.bus, merged);
}

// The record of the BUS of `group`, taken at its first use.
inline SignalRecord& busRecordOf(BusGroup& group) {
  if (group.busRecord == nullptr) group.busRecord = &T_Signal[group.bus];
  return *group.busRecord;
}

// Within a run whose resolution goes by the BUS groups, after the rows up to `last` of a level
// whose groups are busGroups[from .. to): when the resolution had run on every change counted
// before the level's rows (`resolvedBefore`), the level's members are the only signals it reads
// that have changed since. The resolution would then give each BUS of the level its group's merged
// value and leave the others as they are: the level writes those values itself, as the first
// merge of the tick (mergeBusGroup), and the resolution after it is left out. False, with nothing
// done, where that does not hold: a group with members left out of this pass or merged already in
// this tick, or a member or BUS held as text (the resolution then goes another way).
inline __attribute__((always_inline)) bool resolveLevelGroups(TickSchedule& schedule,
                                                              BusGroup* from, BusGroup* to,
                                                              std::int32_t last) {
  for (BusGroup* group = from; group != to; ++group)
    if (group->lastRow > last || busRecordOf(*group).Aux6 != 0) return false;
  // (As the resolution by the groups takes them.)
  BusGroup* const end = schedule.busGroups.data() + schedule.busGroups.size();
  for (BusGroup* group = schedule.busGroups.data(); group != end; ++group) {
    TickSchedule_RefreshGroup(*group);
    if (group->text != 0 || packedSignal(group->bus).kind == PackedKind::kText) return false;
  }
  for (BusGroup* group = from; group != to; ++group) {
    group->busRecord->Aux6 = group->to - group->from;
    TickSchedule_SetPacked(group->bus, group->merged);
  }
  BusResolution_RecordResolved();
  return true;
}

// After the rows up to `last` of the level at Ts_NSP row `levelIdx` were passed within a run:
// merges each BUS group of the level into its BUS (mergeBusGroup), or only counts its members
// into the BUS when the resolution after the level gives the BUS their merged value (or gives it
// that value itself, resolveLevelGroups, when the resolution had run on every change counted
// before the level's rows: `resolvedBefore`).
inline __attribute__((always_inline)) void mergeBusGroups(TickSchedule& schedule,
                                                          std::int32_t levelIdx, std::int32_t last,
                                                          bool resolvedBefore = false) {
  const auto level = static_cast<std::size_t>(levelIdx);
  const bool resolved = BusResolution_ByGroups();
  BusGroup* const groups = schedule.busGroups.data();
  const std::int32_t from = schedule.levelGroupFrom[level];
  const std::int32_t to = schedule.levelGroupFrom[level + 1];
  if (resolved && resolvedBefore && resolveLevelGroups(schedule, groups + from, groups + to, last))
    return;
  for (std::int32_t i = from; i < to; ++i) {
    BusGroup& group = groups[i];
    if (resolved && group.lastRow <= last) {
      busRecordOf(group).Aux6 += group.to - group.from;
    } else {
      mergeBusGroup(schedule, group, last);
    }
  }
}

// Whether the level at Ts_NSP row `levelIdx` has BUS groups.
inline bool levelHasBusGroups(const TickSchedule& schedule, std::int32_t levelIdx) {
  const auto level = static_cast<std::size_t>(levelIdx);
  return level + 1 < schedule.levelGroupFrom.size() &&
         schedule.levelGroupFrom[level] != schedule.levelGroupFrom[level + 1];
}

// After the rows up to `last` of the level at Ts_NSP row `levelIdx` were passed: merges the
// level's BUS groups (a pass within a run, `skipping`) or marks them changed (rows passed one by
// one).
__attribute__((noinline)) void settleBusGroups(TickSchedule& schedule, std::int32_t levelIdx,
                                               std::int32_t last, bool skipping,
                                               std::int16_t busOff) {
  const auto level = static_cast<std::size_t>(levelIdx);
  if (level + 1 >= schedule.levelGroupFrom.size() ||
      schedule.levelGroupFrom[level] == schedule.levelGroupFrom[level + 1])
    return;
  if (skipping) {
    if (busOff == 0) mergeBusGroups(schedule, levelIdx, last);
    return;
  }
  for (std::int32_t i = schedule.levelGroupFrom[level]; i < schedule.levelGroupFrom[level + 1];
       ++i) {
    schedule.busGroups[static_cast<std::size_t>(i)].changed = 1;
    schedule.busGroups[static_cast<std::size_t>(i)].counted = 0;
  }
}

// The Ts_NSP row of level `level` (rows stand in strictly rising level), 0 when there is none.
// The tick asks for the levels in rising order, so the row after the last one found is tried
// before the search.
std::int32_t gLastLevelRow = 0;

std::int32_t levelRow(std::int32_t level) {
  for (const std::int32_t hint : {gLastLevelRow + 1, gLastLevelRow}) {
    if (hint >= 1 && hint <= Ts_NSP_cur && std::as_const(Ts_NSP)[hint].Nivo == level)
      return gLastLevelRow = hint;
  }
  std::int32_t lo = 1;
  std::int32_t hi = Ts_NSP_cur;
  while (lo <= hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const std::int32_t midLevel = std::as_const(Ts_NSP)[mid].Nivo;
    if (midLevel == level) return gLastLevelRow = mid;
    if (midLevel < level) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return 0;
}

// The first Ts_NSP row whose level is `level` - 1 or more; Ts_NSP_cur + 1 when there is none.
// `levelIdx` is the row of `level` itself when there is one (0 otherwise): the rows stand in
// strictly rising level, so the row before it is the only candidate below it.
std::int32_t firstNeighbourRow(std::int32_t level, std::int32_t levelIdx) {
  if (levelIdx > 0) {
    const bool below = levelIdx > 1 && std::as_const(Ts_NSP)[levelIdx - 1].Nivo == level - 1;
    return below ? levelIdx - 1 : levelIdx;
  }
  std::int32_t lo = 1;
  std::int32_t hi = Ts_NSP_cur + 1;
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    if (std::as_const(Ts_NSP)[mid].Nivo < level - 1) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The levels as the quiet test reads them within a run, taken from the schedule's copy once per
// build (which makes the copy and has the plans forgotten) and count of Ts_NSP rows: per level its
// first row, its last row for either scope and whether it has BUS groups to merge.
struct QuietLevel {
  std::int32_t levelIdx = 0;  // its Ts_NSP row, 0 none
  std::int32_t first = 1;
  std::int32_t last[2] = {0, 0};  // scope -1 (Pdo), any other scope (PdoIC)
  std::uint8_t beyond = 0;        // bit k: last[k] lies beyond the schedule's rows
  std::uint8_t busGroups = 0;
  // The schedule's epoch in which a row of it needed more than passPieceRows does: it is passed
  // in full for the rest of that epoch (0 none: a run's epoch is never 0).
  std::uint64_t passedInFull = 0;
};
struct QuietLevels {
  std::int32_t levelCount = -1;  // Ts_NSP_cur when taken; -1 not taken
  bool usable = false;           // the schedule holds a copy of the levels of that count
  bool repassed = false;         // the schedule's levelsRepassed
  // Usable, not repassed and no level's last row beyond the schedule's rows: every level is
  // read as it stands.
  bool direct = false;
  std::vector<QuietLevel> levels;  // per level (the schedule's rowOfLevel)
  std::uint32_t levelsSize = 0;    // levels.size(), read without a division by its entry size
};
QuietLevels gQuietLevels;

__attribute__((noinline)) void takeQuietLevels(QuietLevels& q) {
  const TickSchedule& schedule = globTickSchedule;
  q.levelCount = Ts_NSP_cur;
  q.usable = !schedule.levelRows.empty() &&
             static_cast<std::int32_t>(schedule.levelRows.size()) == Ts_NSP_cur + 1;
  q.repassed = schedule.levelsRepassed;
  q.direct = false;
  q.levels.assign(schedule.rowOfLevel.size(), QuietLevel{});
  q.levelsSize = static_cast<std::uint32_t>(q.levels.size());
  if (!q.usable) return;
  // (A plan for every row the pass of a level the quiet test reads may reach.)
  if (gPlainPlans.size() < schedule.rowKind.size()) gPlainPlans.resize(schedule.rowKind.size());
  const auto rows = static_cast<std::int32_t>(schedule.rowKind.size());
  bool beyond = false;
  for (std::size_t level = 0; level < q.levels.size(); ++level) {
    const std::int32_t levelIdx = schedule.rowOfLevel[level];
    if (levelIdx <= 0) continue;  // (no row: nothing to pass, quiet)
    const NspEntry& entry = schedule.levelRows[static_cast<std::size_t>(levelIdx)];
    QuietLevel& l = q.levels[level];
    l.levelIdx = levelIdx;
    l.first = entry.Pod;
    l.last[0] = entry.Pdo;
    l.last[1] = entry.PdoIC;
    l.beyond =
        static_cast<std::uint8_t>((entry.Pdo >= rows ? 1 : 0) | (entry.PdoIC >= rows ? 2 : 0));
    l.busGroups = !schedule.busGroups.empty() && levelHasBusGroups(schedule, levelIdx) ? 1 : 0;
    beyond = beyond || l.beyond != 0;
  }
  q.direct = !q.repassed && !beyond;
}

// Whether the propagation of `level` (`scope`, `busOff` as there) would do nothing: within a run,
// on the schedule's copy of the levels, with no level passed again after it, when none of the
// level's rows is pending (every one would be passed over) and it has no BUS group to merge.
// When it read the level so and found it not quiet, `known` is set to the level as read and
// `firstPending` to its first pending row, or to the row after its last when none is (else both
// are left as they were).
inline bool levelQuiet(std::int16_t level, std::int16_t scope, std::int16_t busOff,
                       QuietLevel*& known, std::int32_t& firstPending) {
  const TickSchedule& schedule = globTickSchedule;
  if (!TickSchedule_Skipping()) return false;
  QuietLevels& q = gQuietLevels;
  // (Levels not taken for this build and count: the propagation takes them, and passes this
  // level in full. So the test makes no call.)
  if (q.levelCount != Ts_NSP_cur) [[unlikely]]
    return false;
  if (!q.direct && (!q.usable || (busOff == 0 && q.repassed))) return false;
  // (A level below 0 or above the highest has no row.)
  if (static_cast<std::uint32_t>(std::int32_t{level}) >= q.levelsSize) return true;
  QuietLevel& l = q.levels[static_cast<std::size_t>(level)];
  const int k = scope == -1 ? 0 : 1;
  if (!q.direct && ((l.beyond >> k) & 1u) != 0) return false;
  const std::int32_t last = l.last[k];
  known = &l;
  firstPending = l.first <= last ? nextVisitBit(schedule.signalVisit, l.first, last) : last + 1;
  if (firstPending <= last) return false;
  return l.busGroups == 0;
}

// The step marker of Simulacija_ObjectOut_u_Izlazne_Signale: "[4]" before its first row, else
// "[4.row.signal]" and the sub-step it had reached.
struct LevelStep {
  const std::int32_t& row;
  const std::int32_t& signalIdx;
  const char* const& subStep;
  explicit operator std::string() const {
    if (row <= 0) return "[4]";
    return "[4." + std::to_string(row) + "." + std::to_string(signalIdx) + "]" + subStep;
  }
};

// The step marker of the pass of a known level (propagateKnownLevel), which reaches no signal and
// no sub-step: LevelStep's for its row.
struct KnownLevelStep {
  const std::int32_t& row;
  explicit operator std::string() const {
    const std::int32_t signalIdx = 0;
    const char* const subStep = "";
    return std::string(LevelStep{row, signalIdx, subStep});
  }
};

// The new value of a clone or part-clone, compared with the old within a run (kept for its
// storage).
std::string gLevelScratch;

// The propagation of a level that is not quiet (Simulacija_ObjectOut_u_Izlazne_Signale). Within
// a run, `known` is the level as the quiet test read it, when it did, and `firstPending` the first
// pending row it found (the row after the level's last when none; else 0).
__attribute__((noinline)) void propagateLevel(std::int16_t level, std::int16_t scope,
                                              std::int16_t busOff, const QuietLevel* known,
                                              std::int32_t firstPending);

// The propagation of a level that is not quiet, as the quiet test read it (`known`, its first
// pending row `firstPending`), for the usual level whose pending rows passPieceRows passes alone:
// without the frame of the full pass, which takes over from the first row that needs more.
__attribute__((noinline)) void propagateKnownLevel(std::int16_t level, std::int16_t scope,
                                                   std::int16_t busOff, QuietLevel& known,
                                                   std::int32_t firstPending);

}  // namespace

void Simulacija_ObjectOut_u_Izlazne_Signale(std::int16_t level, std::int16_t scope,
                                            std::int16_t busOff) {
  // (Most levels of a tick within a run are quiet: they are told apart before the frame of the
  // pass is set up.)
  QuietLevel* known = nullptr;
  std::int32_t firstPending = 0;
  if (levelQuiet(level, scope, busOff, known, firstPending)) return;
  if (known != nullptr && known->passedInFull != globTickSchedule.epoch) {
    propagateKnownLevel(level, scope, busOff, *known, firstPending);
  } else {
    propagateLevel(level, scope, busOff, known, firstPending);
  }
}

namespace {

void propagateKnownLevel(std::int16_t level, std::int16_t scope, std::int16_t busOff,
                         QuietLevel& known, std::int32_t firstPending) {
  // (The quiet test read the level as not quiet, on the levels taken for this build: it has a
  // row, no level is passed again after it, and the plans have room for its rows.)
  TickSchedule& schedule = globTickSchedule;
  std::int32_t row = 0;
  const KnownLevelStep step{row};
  const std::int32_t last = known.last[scope == -1 ? 0 : 1];
  // (Whether the resolution had run on every change counted before the rows, mergeBusGroups: it
  // records the count only where it has buses to resolve.)
  const bool resolvedBefore = schedule.busChanges == schedule.busChangesResolved;
  const std::int32_t next = guarded(kProcLevel, step, [&] {
    const std::int32_t stop = passPieceRowsInline(schedule, firstPending, last, row);
    if (stop > last) {
      row = 0;
      // (The quiet test found the level's BUS groups: settleBusGroups of a pass within a run.)
      if (known.busGroups != 0 && busOff == 0)
        mergeBusGroups(schedule, known.levelIdx, last, resolvedBefore);
    }
    return stop;
  });
  // A row that needs more: the full pass goes on from it (its pending bit still set), and takes
  // the level for the rest of the epoch.
  if (next <= last) {
    known.passedInFull = schedule.epoch;
    propagateLevel(level, scope, busOff, &known, next);
  }
}

void propagateLevel(std::int16_t level, std::int16_t scope, std::int16_t busOff,
                    const QuietLevel* known, std::int32_t firstPending) {
  if (known == nullptr && TickSchedule_Skipping()) {
    QuietLevels& q = gQuietLevels;
    if (q.levelCount != Ts_NSP_cur) takeQuietLevels(q);
  }
  // The step marker is put together only when a failure is reported.
  std::int32_t row = 0;
  std::int32_t signalIdx = 0;
  const char* subStep = "";
  const LevelStep step{row, signalIdx, subStep};
  guarded(kProcLevel, step, [&] {
    // Level 0 is passed also without a level-0 object: clones and part-clones of input ports and
    // undriven signals stand there.
    TickSchedule& schedule = globTickSchedule;
    std::string& scratch = gLevelScratch;
    // Within a run the level rows are read from the schedule's copy, without lookups (as the
    // quiet test read them, when it did: the pass then starts at the first pending row).
    const bool copied = known != nullptr ||
                        (schedule.inRun && !schedule.levelRows.empty() &&
                         static_cast<std::int32_t>(schedule.levelRows.size()) == Ts_NSP_cur + 1);
    std::int32_t levelIdx = 0;
    std::int32_t first = 0;
    std::int32_t last = -1;
    bool skipping = true;
    bool busGroups = false;
    if (known != nullptr) {
      levelIdx = known->levelIdx;
      first = std::max(known->first, firstPending);
      last = known->last[scope == -1 ? 0 : 1];
      busGroups = known->busGroups != 0;
    } else {
      if (!copied) {
        levelIdx = levelRow(level);
      } else if (level >= 0 && level < static_cast<std::int32_t>(schedule.rowOfLevel.size())) {
        levelIdx = schedule.rowOfLevel[static_cast<std::size_t>(level)];
      }
      if (levelIdx > 0) {
        const NspEntry& entry = copied ? schedule.levelRows[static_cast<std::size_t>(levelIdx)]
                                       : std::as_const(Ts_NSP)[levelIdx];
        first = entry.Pod;
        last = scope == -1 ? entry.Pdo : entry.PdoIC;
        skipping =
            TickSchedule_Skipping() && last < static_cast<std::int32_t>(schedule.rowKind.size());
        busGroups = !schedule.busGroups.empty() && levelHasBusGroups(schedule, levelIdx);
      }
    }
    if (levelIdx > 0) {
      // (A plan for every row the pass may reach, made room for once.)
      if (skipping && gPlainPlans.size() < schedule.rowKind.size())
        gPlainPlans.resize(schedule.rowKind.size());
      for (row = first; row <= last; ++row) {
        if (skipping) {
          // Within a run: rows that do nothing, and plain outputs of objects not evaluated
          // since, are known without reading the records; the clear bits of the pending set
          // pass over runs of them.
          row = passPieceRows(schedule, row, last, row);
          if (row > last) break;
          const auto slot = static_cast<std::size_t>(row);
          const TickSignalKind kind = schedule.rowKind[slot];
          if (kind == TickSignalKind::kPlainOutput) {
            // Its object was evaluated since, and its value is not (yet) known to stand in an
            // output piece.
            setVisitBit(schedule.signalVisit, row, false);
            const auto sig = static_cast<std::size_t>(schedule.rowSignal[slot]);
            const std::uint32_t evaluated =
                schedule.evaluations[static_cast<std::size_t>(schedule.rowDriver[slot])];
            const std::int32_t piece = schedule.rowPiece[slot];
            PlainOutputPlan& plan = gPlainPlans[slot];
            if (plan.state == PlainOutputPlan::kNotTaken)
              takePlainPlan(plan, schedule.rowSignal[slot]);
            if (plan.state != PlainOutputPlan::kGeneral) {
              // The records taken at the first pass: no checks and no walk of the outputs.
              schedule.propagatedAt[sig] = evaluated;
              propagatePlanned(plan, schedule.rowSignal[slot]);
              if (piece == 0) TickSchedule_SetRowPiece(slot, directPiece(plan));
              continue;
            }
          } else {
            // A BUS member driven by an object output is taken the same way; the others (clones,
            // feedback-group signals, part-clones passPieceRows did not join from numbers) by the
            // general path below.
            const std::int32_t s = std::as_const(Ts_NivoSignal)[row].ID_T_Sig;
            PlainOutputPlan& plan = gPlainPlans[slot];
            if (plan.state == PlainOutputPlan::kNotTaken) takePlainPlan(plan, s);
            if (plan.state != PlainOutputPlan::kGeneral &&
                plan.state != PlainOutputPlan::kPartClone) {
              const std::int32_t piece = schedule.rowPiece[slot];
              if (piece > 0 &&
                  globCompiledPieces.direct[static_cast<std::size_t>(plan.objectIdx)] != 0) {
                TickSchedule_SetPacked(s,
                                       globCompiledPieces.piece[static_cast<std::size_t>(piece)]);
              } else {
                propagatePlanned(plan, s);
                if (piece == 0) TickSchedule_SetRowPiece(slot, directPiece(plan));
              }
              if (plan.bus >= 1 && busOff == 0 &&
                  (plan.busRecord == nullptr || !mergePacked(*plan.busRecord, plan.bus, s)))
                Simulacija_ObjectOut_u_Izlazne_Signale_BUS(plan.bus, s);
              continue;
            }
          }
        }
        signalIdx = std::as_const(Ts_NivoSignal)[row].ID_T_Sig;
        subStep = "";
        if (!T_Signal.inRange(signalIdx)) throw subscriptOutOfRange();
        materializeSignal(signalIdx);  // the texts below are compared and written in place
        SignalRecord& signal = T_Signal[signalIdx];
        if (signal.VEntry != -1) continue;
        if (signal.TipSignala == -1) {
          subStep = "[5]";
          continue;
        }
        if (signal.TipSignala == -3 || signal.TipSignala == -5) {
          subStep = "[6]";
          continue;
        }
        subStep = "[7]";
        // Within a run, a plain output signal whose object has not been evaluated since it was
        // last propagated already holds that output; a new value marks its readers.
        const bool scheduled = schedule.inRun && signalIdx <= schedule.signalCount;
        const std::int32_t driver = signal.ID_T_Obj_od;
        const bool plainOutput = scheduled && signal.TipSignala == 0 && signal.locCloneSig < 1 &&
                                 signal.PartCloneIDs_T_Sig.empty() && driver >= 1 &&
                                 driver <= schedule.objectCount;
        if (plainOutput && !schedule.fresh && signal.Grupa <= 0 &&
            schedule.propagatedAt[static_cast<std::size_t>(signalIdx)] ==
                schedule.evaluations[static_cast<std::size_t>(driver)])
          continue;
        if (signal.locCloneSig < 1 && signal.PartCloneIDs_T_Sig.empty()) {
          // An object output: compared with the signal in place, copied only when it differs.
          subStep = "[7.3]";
          materializeCompiledObject(driver);
          const OutputSlice slice = objectOutputSlice(driver, signal.ID_T_Conn_od);
          if (plainOutput)
            schedule.propagatedAt[static_cast<std::size_t>(signalIdx)] =
                schedule.evaluations[static_cast<std::size_t>(driver)];
          if (!sliceEquals(slice, signal.Stanje)) {
            assignSlice(slice, signal.Stanje);
            if (scheduled) TickSchedule_SignalChanged(signalIdx);
          }
          if (signal.TipSignala >= 1 && busOff == 0)
            Simulacija_ObjectOut_u_Izlazne_Signale_BUS(signal.TipSignala, signalIdx);
          continue;
        }
        std::string& target = scheduled ? scratch : signal.Stanje;
        if (signal.locCloneSig >= 1) {
          subStep = "[7.1]";
          cloneValue(signal, target);
        } else {
          subStep = "[7.2]";
          partCloneValue(signalIdx, target);
        }
        if (scheduled) {
          if (plainOutput)
            schedule.propagatedAt[static_cast<std::size_t>(signalIdx)] =
                schedule.evaluations[static_cast<std::size_t>(driver)];
          if (signal.Stanje != scratch) {
            signal.Stanje.swap(scratch);
            TickSchedule_SignalChanged(signalIdx);
          }
        }
        if (signal.TipSignala >= 1 && busOff == 0)
          Simulacija_ObjectOut_u_Izlazne_Signale_BUS(signal.TipSignala, signalIdx);
      }
      row = 0;
      signalIdx = 0;
      subStep = "";
      if (busGroups) settleBusGroups(schedule, levelIdx, last, skipping, busOff);
    }
    if (busOff == 0 && (!copied || schedule.levelsRepassed)) {
      // The marked levels next to this one: L - 1, L and L + 1 (rows in rising level).
      for (std::int32_t e = firstNeighbourRow(level, levelIdx); e <= Ts_NSP_cur; ++e) {
        const NspEntry& entry = std::as_const(Ts_NSP)[e];
        if (entry.Nivo > level + 1) break;
        if (entry.BUSClonePClone == -1)
          Simulacija_ObjectOut_u_Izlazne_Signale(entry.Nivo, scope, -1);
      }
    }
  });
}

}  // namespace

std::int32_t plannedMemberBus(std::int32_t row) {
  const TickSchedule& schedule = globTickSchedule;
  const auto slot = static_cast<std::size_t>(row);
  if (row < 1 || slot >= schedule.rowSignal.size()) return 0;
  if (gPlainPlans.size() <= slot) gPlainPlans.resize(schedule.rowSignal.size());
  PlainOutputPlan& plan = gPlainPlans[slot];
  if (plan.state == PlainOutputPlan::kNotTaken) takePlainPlan(plan, schedule.rowSignal[slot]);
  if (plan.state != PlainOutputPlan::kSingle && plan.state != PlainOutputPlan::kExpanded) return 0;
  if (plan.busRecord == nullptr || plan.objectIdx < 1 || plan.objectIdx > schedule.objectCount)
    return 0;
  return plan.bus;
}

std::string Simulacija_ObjectOutputValue(std::int32_t objectIdx, std::int32_t connector) {
  const OutputSlice slice = objectOutputSlice(objectIdx, connector);
  return slice.text->substr(slice.start, slice.size);
}

std::string Simulacija_NewSignalValue(std::int32_t objectIdx, std::int32_t connector,
                                      std::int32_t width) {
  std::string value = Simulacija_ObjectOutputValue(objectIdx, connector);
  if (!isValueOfWidth(value, width)) value = "X";
  return value;
}

void resetPropagationPlans() {
  gPlainPlans.clear();
  gPlanDigits.clear();
  gPartRuns.clear();
  gQuietLevels = QuietLevels{};
}

void Simulacija_ObjectOut_u_Izlazne_Signale_BUS(std::int32_t bus, std::int32_t signal) {
  guarded(kProcBus, "[1]", [&] {
    if (!T_Signal.inRange(bus) || !T_Signal.inRange(signal)) throw subscriptOutOfRange();
    const std::int32_t scheduled = globTickSchedule.signalCount;
    if (bus <= scheduled && signal <= scheduled && packedSignalsActive(bus) &&
        packedSignalsActive(signal)) {
      // Within a run, on the values as numbers when both have one of the shapes: the same
      // comparisons as on their texts below.
      if (mergePacked(T_Signal[bus], bus, signal)) return;
    }
    materializeSignal(signal);
    materializeSignal(bus);
    SignalRecord& g = T_Signal[bus];
    const std::string& value = std::as_const(T_Signal)[signal].Stanje;
    if (g.Aux6 == 0) {
      g.Aux6 = 1;
      if (bus != signal && g.Stanje != value) {
        g.Stanje.assign(value);
        TickSchedule_SignalChanged(bus);
      }
      return;
    }
    if (g.Aux6 < 0) return;
    g.Aux6 += 1;
    if (isX(g.Stanje) || isZ(value)) return;
    if (isZ(g.Stanje)) {
      if (bus != signal) {
        g.Stanje.assign(value);
        TickSchedule_SignalChanged(bus);
      }
    } else if (g.Stanje != value) {
      g.Stanje.assign(1, 'X');
      TickSchedule_SignalChanged(bus);
    }
  });
}

}  // namespace kel
