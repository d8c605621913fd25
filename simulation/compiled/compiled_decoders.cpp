// Tier: compiled rows. Takes runs of one-bit AND objects reading the same signals; gives their
//   outputs from one read of the inputs.
// Stands for the equation evaluator on each member (Simulacija_Obrada_TipFun_DVA).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_decoders, overlapping_decoders, spread_decoders, decoder_keys_through_unknowns.
//
// The decoders of the compiled row loop (see DecoderGroup): found among consecutive rows of one
// entry, their inputs read once for all members, and each member's output from the inputs' key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/compiled/compiled_internal.h"
#include "simulation/evaluation.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel::compiled {

// The piece of input k of a decoder's inputs of `key` (its connected bits, see DecoderGroup::key)
// as a word, as readDecoderInputs read them: a connected input the one-bit number of its
// connector's shape, any other its connector's fill.
inline std::uint64_t decoderPiece(const DecoderGroup& g, std::uint32_t connected, std::int32_t k) {
  std::uint64_t word;
  std::memcpy(&word, &g.zeroPieces[k], sizeof word);
  return word | ((connected >> (k - 1)) & 1u);  // (the bits first in the word)
}

// The same for all of them (to[1..nIn]).
void decoderPieces(const DecoderGroup& g, std::uint32_t key, PackedValue* to) {
  const std::uint32_t connected = key & g.readMask;
  const std::int32_t nIn = g.nIn;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const std::uint64_t word = decoderPiece(g, connected, k);
    std::memcpy(reinterpret_cast<unsigned char*>(&to[k]), &word, sizeof word);
  }
}

// Copies a following decoder member's inputs into its pieces: it no longer follows.
void syncDecoderInputs(ObjectPlan& plan) {
  DecoderGroup& g = globCompiled.decoders[static_cast<std::size_t>(plan.lagDecoder)];
  decoderPieces(g, plan.lagPrevious ? g.previousKey : g.key,
                globCompiledPieces.piece.data() + plan.first - 1);
  --g.lagging;
  if (plan.lagPrevious) --g.pending;
  plan.lagDecoder = -1;
  plan.lagPrevious = false;
  ++globCompiled.planMoves;
}

// The decoder member object `o` (its plan `plan`) would be, if its program is such an AND.
bool decoderMemberOf(const ObjectPlan& plan, DecoderMember& m) {
  if (plan.state != 1 || plan.ready != 1 || plan.fastFrom < 0 || plan.form != kCompiledSteps ||
      plan.letters || plan.tableFrom < 0 || plan.tableCount != 1 || plan.tableMask != 1 ||
      plan.nOut != 1 || plan.nIn < 1 || plan.nIn > kDecoderMaxInputs || plan.fastRows > kFewRows)
    return false;
  const TableOutput& t = globCompiled.tables[static_cast<std::size_t>(plan.tableFrom)];
  const std::int32_t nIn = plan.nIn;
  if (!t.cube || !t.oneBit || t.row != nIn + 1) return false;
  if ((t.cubeRows & ~(((1u << nIn) - 1u) << 1)) != 0) return false;  // inputs only
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  m.want = 0;
  m.care = 0;
  m.never = false;
  m.invert = t.invert;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const FastConnector& f = globCompiled.fastConn[base + static_cast<std::size_t>(k)];
    if (f.mask != 1) return false;
    if (((t.cubeRows >> k) & 1u) == 0) continue;
    const std::uint32_t ones = (t.cubeOnes >> k) & 1u;
    if (globCompiled.input[base + static_cast<std::size_t>(k)] > 0) {
      m.care |= 1u << (k - 1);
      m.want |= (ones ^ (f.flip & 1u)) << (k - 1);
    } else {
      if (!f.fillOk) return false;
      if ((f.fillRead & 1u) != ones) m.never = true;
    }
  }
  const FastConnector& f = globCompiled.fastConn[base + static_cast<std::size_t>(nIn + 1)];
  for (std::uint32_t b = 0; b < 2; ++b) {
    std::uint32_t bits = b;
    if (f.circle) {
      if (bits > f.checkMask) return false;
      bits = ~bits;
    }
    PackedValue out = f.fillPiece;
    out.bits = bits & f.outMask;
    if (packedHead(out) != f.head || out.bits > f.mask) return false;
    m.out[b] = out;
  }
  return true;
}

// Whether objects a and b read the same signals through connectors of the same shapes.
bool sameDecoderInputs(const ObjectPlan& a, const ObjectPlan& b) {
  if (a.nIn != b.nIn) return false;
  for (std::int32_t k = 1; k <= a.nIn; ++k) {
    const auto ia = static_cast<std::size_t>(a.first - 1 + k);
    const auto ib = static_cast<std::size_t>(b.first - 1 + k);
    const FastConnector& fa = globCompiled.fastConn[ia];
    const FastConnector& fb = globCompiled.fastConn[ib];
    if (globCompiled.input[ia] != globCompiled.input[ib] || fa.head != fb.head ||
        fa.mask != fb.mask || fa.fillOk != fb.fillOk || !(fa.fillPiece == fb.fillPiece))
      return false;
  }
  return true;
}

// The table of a new decoder (see DecoderGroup::tableFrom), when it is small and no key matches
// two members.
void buildDecoderTable(DecoderGroup& g) {
  g.tableFrom = -1;
  if (g.nIn > kDecoderTableInputs) return;
  const std::uint32_t keys = 1u << g.nIn;
  const std::size_t from = globCompiled.decoderTable.size();
  globCompiled.decoderTable.resize(from + keys, -1);
  for (std::int32_t i = 0; i < g.memberCount; ++i) {
    const DecoderMember& m =
        globCompiled.decoderMembers[static_cast<std::size_t>(g.memberFrom + i)];
    if (m.never) continue;
    // The keys it matches: its wanted bits with any of the others.
    const std::uint32_t free = (keys - 1) & ~m.care;
    for (std::uint32_t others = free;; others = (others - 1) & free) {
      std::int32_t& slot = globCompiled.decoderTable[from + ((m.want & m.care) | others)];
      if (slot >= 0) {
        globCompiled.decoderTable.resize(from);
        return;
      }
      slot = i;
      if (others == 0) break;
    }
  }
  g.tableFrom = static_cast<std::int32_t>(from);
}

// Lets a new decoder's first member stand for all in the reader lists (see DecoderGroup).
void shareDecoderMarks(DecoderGroup& g) {
  std::vector<std::int32_t> objects;
  for (std::int32_t i = 0; i < g.memberCount; ++i)
    objects.push_back(
        globCompiled.decoderMembers[static_cast<std::size_t>(g.memberFrom + i)].object);
  g.shared = TickSchedule_ShareReaderMarks(objects.data(), g.memberCount);
  if (!g.shared) return;
  const std::size_t rows = globTickSchedule.rows.size() + 1;
  if (globCompiled.sharedBefore.size() != rows) globCompiled.sharedBefore.assign(rows, 0);
  for (std::size_t r = static_cast<std::size_t>(g.firstRow) + 1; r < rows; ++r)
    ++globCompiled.sharedBefore[r];
  std::fill(globCompiled.sharedNone.begin(), globCompiled.sharedNone.end(), 0);
}

// Marks every member of a decoder dirty (its marks shared, where it is not evaluated as one).
void markDecoderMembers(const DecoderGroup& g) {
  const DecoderMember* m = globCompiled.decoderMembers.data() + g.memberFrom;
  for (const DecoderMember* end = m + g.memberCount; m != end; ++m)
    TickSchedule_MarkDirty(m->object);
}

// In rows from..last evaluated without decoders: the members of every decoder with shared marks
// there whose first member is dirty.
void markSharedDecoders(std::int32_t from, std::int32_t last) {
  const TickSchedule& t = globTickSchedule;
  for (const DecoderGroup& g : globCompiled.decoders)
    if (g.shared && g.firstRow >= from && g.firstRow <= last &&
        t.dirty[static_cast<std::size_t>(g.firstObject)] != 0)
      markDecoderMembers(g);
}

// findDecoder where no decoder is known to start at row `from`.
std::int32_t lookForDecoder(std::int32_t from, std::int32_t last) {
  std::int32_t& at = globCompiled.decoderAt[static_cast<std::size_t>(from)];
  if (at >= kDecoderTries) return -1;
  const TickRowPlan* rows = globTickSchedule.rows.data();
  const auto planOf = [&](std::int32_t r) -> const ObjectPlan* {
    const auto o = static_cast<std::size_t>(rows[r].object);
    if (rows[r].compiled != 1 || o == 0 || o >= globCompiled.plans.size()) return nullptr;
    return &globCompiled.plans[o];
  };
  const ObjectPlan* first = planOf(from);
  DecoderMember m;
  if (first == nullptr || first->state == 0 || !first->packed) {
    if (++at >= kDecoderTries) at = kDecoderNone;  // not taken yet: looked at again later
    return -1;
  }
  if (!decoderMemberOf(*first, m)) {
    at = kDecoderNone;
    return -1;
  }
  const auto memberFrom = static_cast<std::int32_t>(globCompiled.decoderMembers.size());
  std::int32_t r = from;
  for (; r <= last; ++r) {
    // (A row of another decoder ends this one.)
    if (r > from && globCompiled.decoderAt[static_cast<std::size_t>(r)] >= kDecoderInside) break;
    const ObjectPlan* plan = planOf(r);
    if (plan == nullptr || !decoderMemberOf(*plan, m) || !sameDecoderInputs(*first, *plan)) break;
    m.object = rows[r].object;
    globCompiled.decoderMembers.push_back(m);
  }
  const std::int32_t count =
      static_cast<std::int32_t>(globCompiled.decoderMembers.size()) - memberFrom;
  if (count < kDecoderMinMembers) {
    globCompiled.decoderMembers.resize(static_cast<std::size_t>(memberFrom));
    at = kDecoderNone;
    return -1;
  }
  DecoderGroup g;
  g.firstRow = from;
  g.lastRow = r - 1;
  g.nIn = first->nIn;
  g.firstObject = rows[from].object;
  g.memberFrom = memberFrom;
  g.memberCount = count;
  buildDecoderTable(g);
  shareDecoderMarks(g);
  globCompiled.decoders.push_back(g);
  for (std::int32_t inside = from + 1; inside <= g.lastRow; ++inside)
    globCompiled.decoderAt[static_cast<std::size_t>(inside)] = kDecoderInside;
  at = kDecoderFirst + static_cast<std::int32_t>(globCompiled.decoders.size()) - 1;
  return at - kDecoderFirst;
}

// Lists the connected inputs of a decoder's first member (whose connectors start at `first`).
__attribute__((noinline)) void listDecoderReads(DecoderGroup& g, std::int32_t first) {
  g.readFirst = first;
  g.readCount = 0;
  g.readMask = 0;
  const std::int32_t* const input = globCompiled.input.data() + first - 1;
  const FastConnector* const conn = globCompiled.fastConn.data() + first - 1;
  for (std::int32_t k = 1; k <= g.nIn; ++k) {
    const FastConnector& f = conn[k];
    if (input[k] <= 0) {
      g.zeroPieces[k] = f.fillPiece;
      continue;
    }
    DecoderRead& read = g.reads[g.readCount++];
    read.word = static_cast<std::uint64_t>(f.head) << 32;
    read.signal = input[k];
    read.shift = static_cast<std::uint32_t>(k - 1);
    g.readMask |= 1u << read.shift;
    PackedValue& zero = g.zeroPieces[k];
    zero.bits = 0;
    std::memcpy(reinterpret_cast<unsigned char*>(&zero) + sizeof zero.bits, &f.head, sizeof f.head);
  }
  // (The shifts rise from 0: the last one tells whether they are 0, 1, ...)
  const bool leading = g.readCount > 0 && g.reads[g.readCount - 1].shift + 1 ==
                                              static_cast<std::uint32_t>(g.readCount);
  g.laidReads = leading && g.readCount >= 3 && g.readCount <= 5 ? g.readCount : 0;
}

// A connected input whose value is not one bit of its connector's shape as it stands: its bit
// as its text gives it, -1 when that is not one either.
__attribute__((noinline)) int readDecoderInput(const DecoderGroup& g, const DecoderRead& read) {
  const FastConnector& f =
      globCompiled.fastConn[static_cast<std::size_t>(g.readFirst) + read.shift];
  const PackedValue* value = &globPackedSignals.value[static_cast<std::size_t>(read.signal)];
  if (packedHead(*value) != f.head) value = &packedSignal(read.signal);
  if (packedHead(*value) != f.head || value->bits > f.mask) return -1;
  return static_cast<int>(value->bits);
}

// Adds connected input `read`'s bit to `bits`: false where it is not a number of its width.
inline __attribute__((always_inline)) bool readDecoderBit(const DecoderGroup& g,
                                                          const DecoderRead& read,
                                                          const PackedValue* values,
                                                          std::uint32_t& bits) {
  std::uint64_t word;
  std::memcpy(&word, values + read.signal, sizeof word);
  // (Its bit alone above the word of a 0: the head's bit 0 is clear.)
  std::uint64_t bit = word - read.word;
  if (bit > 1) {
    const int slow = readDecoderInput(g, read);
    if (slow < 0) return false;
    bit = static_cast<std::uint64_t>(slow);
  }
  bits |= static_cast<std::uint32_t>(bit) << read.shift;
  return true;
}

// Reads the connected inputs' bits into `key` one by one: false, with `key` left as it is, where
// one is not a number of its width.
__attribute__((noinline)) bool readDecoderKey(const DecoderGroup& g, std::uint32_t& key) {
  const PackedValue* const values = globPackedSignals.value.data();
  std::uint32_t bits = 0;
  for (std::int32_t i = 0; i < g.readCount; ++i)
    if (!readDecoderBit(g, g.reads[i], values, bits)) return false;
  key = bits;
  return true;
}

// The same for kCount connected inputs that are the first ones (see laidReads), laid out: false,
// with `key` left as it is, where one is not a one-bit number as it stands (then read one by one).
template <int kCount>
inline __attribute__((always_inline)) bool readLaidKey(const DecoderGroup& g, std::uint32_t& key) {
  const PackedValue* const values = globPackedSignals.value.data();
  std::uint64_t bits = 0;
  std::uint64_t any = 0;  // every input's bit or'ed: above 1 where one is not a bit
#pragma GCC unroll 8
  for (int i = 0; i < kCount; ++i) {
    std::uint64_t word;
    std::memcpy(&word, values + g.reads[i].signal, sizeof word);
    const std::uint64_t bit = word - g.reads[i].word;
    any |= bit;
    bits |= bit << i;
  }
  if (any > 1) return false;
  key = static_cast<std::uint32_t>(bits);
  return true;
}

// Reads a decoder's inputs once: the connected ones' bits as a number (the open ones read as
// their fills, which never change). False when one is not a number of its width (every member
// then takes its own path).
inline __attribute__((always_inline)) bool readDecoderInputs(DecoderGroup& g, std::uint32_t& key) {
  const std::int32_t first = globCompiled.plans[static_cast<std::size_t>(g.firstObject)].first;
  if (first != g.readFirst) listDecoderReads(g, first);
  switch (g.laidReads) {
    case 3:
      if (readLaidKey<3>(g, key)) return true;
      break;
    case 4:
      if (readLaidKey<4>(g, key)) return true;
      break;
    case 5:
      if (readLaidKey<5>(g, key)) return true;
      break;
    default:
      break;
  }
  return readDecoderKey(g, key);
}

// A following member whose match changes with the decoder's new inputs: it keeps the previous
// ones until it is evaluated, and is marked for it.
inline __attribute__((always_inline)) void decoderMatchChanged(DecoderGroup& g, std::int32_t group,
                                                               std::int32_t object) {
  ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(object)];
  if (plan.lagDecoder != group || plan.lagPrevious) return;
  plan.lagPrevious = true;
  ++g.pending;
  if (g.shared) TickSchedule_MarkDirty(object);
}

void markMatchChanged(std::int32_t group, std::int32_t object) {
  decoderMatchChanged(globCompiled.decoders[static_cast<std::size_t>(group)], group, object);
}

// After a change of a decoder's inputs: its first member, marked for all of them, is left clean
// where it follows on them with its match kept, as its evaluation would leave it (its output held,
// its texts already behind), so the row loop passes it over as clean.
inline __attribute__((always_inline)) void leaveFirstMember(const DecoderGroup& g,
                                                            std::int32_t group) {
  const auto o = static_cast<std::size_t>(g.firstObject);
  const ObjectPlan& plan = globCompiled.plans[o];
  if (plan.lagDecoder != group || plan.lagPrevious || !plan.stale || plan.ready != 1 ||
      !plan.startSet || globCompiledPieces.direct[o] == 0)
    return;
  const PackedValue stored =
      globCompiledPieces.piece[static_cast<std::size_t>(plan.first + plan.nIn)];
  const DecoderMember& m = globCompiled.decoderMembers[static_cast<std::size_t>(g.memberFrom)];
  if (!(stored == m.out[0]) && !(stored == m.out[1])) return;
  TickSchedule& t = globTickSchedule;
  if (t.held[o] != 0) t.dirty[o] = 0;
}

void listStale(ObjectPlan& plan, std::int32_t o) {
  plan.listed = true;
  globCompiled.staleObjects.push_back(o);
}

namespace {

// Members not evaluated since the last change of a decoder's inputs take them before they go.
__attribute__((noinline)) void syncPendingMembers(const DecoderGroup& g, std::int32_t group) {
  const DecoderMember* const members = globCompiled.decoderMembers.data() + g.memberFrom;
  for (std::int32_t i = 0; i < g.memberCount; ++i) {
    ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(members[i].object)];
    if (plan.lagDecoder == group && plan.lagPrevious) syncDecoderInputs(plan);
  }
}

// The members of a decoder whose inputs changed from `before` to its key, found without a table.
__attribute__((noinline)) void matchesChanged(DecoderGroup& g, std::int32_t group,
                                              std::uint32_t before) {
  const DecoderMember* const members = globCompiled.decoderMembers.data() + g.memberFrom;
  for (std::int32_t i = 0; i < g.memberCount; ++i)
    if (decoderMatch(members[i], before) != decoderMatch(members[i], g.key))
      decoderMatchChanged(g, group, members[i].object);
}

// A member not following any decoder starts following decoder `group`.
void startFollowing(DecoderGroup& g, std::int32_t group, ObjectPlan& plan, std::int32_t o) {
  plan.lagDecoder = group;
  ++globCompiled.planMoves;
  ++g.lagging;
  keepFollower(plan, o);
}

// Whether a member's input pieces (kept[1..nIn]) are those of the decoder's inputs of `key`.
bool inputsOfKey(const DecoderGroup& g, std::uint32_t key, const PackedValue* kept) {
  const std::uint32_t connected = key & g.readMask;
  for (std::int32_t k = 1; k <= g.nIn; ++k) {
    std::uint64_t word;
    std::memcpy(&word, &kept[k], sizeof word);
    if (word != decoderPiece(g, connected, k)) return false;
  }
  return true;
}

// A clean member (of row `r`) not following any decoder whose stored output is the one the
// decoder's inputs give: it follows the decoder from now on, as its evaluation would have it
// (held, and so left clean and out of the rows to visit), and true. False, with nothing changed,
// where it must be evaluated.
bool joinHeldMember(DecoderGroup& g, std::int32_t group, const DecoderMember& m, std::int32_t r) {
  const auto o = static_cast<std::size_t>(m.object);
  ObjectPlan& plan = globCompiled.plans[o];
  TickSchedule& t = globTickSchedule;
  const TickRowPlan& row = t.rows[static_cast<std::size_t>(r)];
  if (plan.lagDecoder >= 0 || plan.ready != 1 || !plan.startSet || SysClock_NumOfClk == 0 ||
      t.dirty[o] != 0 || row.skipClass == 0 || row.evalMode == 1)
    return false;
  const PackedValue out = memberOutput(m, g.key);
  const PackedValue* const kept = globCompiledPieces.piece.data() + plan.first - 1;
  if (!(kept[plan.nIn + 1] == out)) return false;
  // (Inputs that stay the same have it left as it is: evaluated.)
  if (globSimPass > 1 && plan.onChangeOnly && inputsOfKey(g, g.key, kept)) return false;
  startFollowing(g, group, plan, m.object);
  t.held[o] = 1;
  return true;
}

// With shared marks: the members not following a decoder read its inputs themselves, unless they
// follow it again as held.
__attribute__((noinline)) void markOwnReaders(DecoderGroup& g, std::int32_t group) {
  const DecoderMember* const members = globCompiled.decoderMembers.data() + g.memberFrom;
  for (std::int32_t i = 0; i < g.memberCount; ++i) {
    const DecoderMember& m = members[i];
    if (globCompiled.plans[static_cast<std::size_t>(m.object)].lagDecoder != group &&
        !joinHeldMember(g, group, m, g.firstRow + i))
      TickSchedule_MarkDirty(m.object);
  }
}

// Member `member` whose match changed with the decoder's new inputs: marked, or listed in `moves`
// where there are any (but for the first member, whose marks stand for all).
inline void matchMoved(DecoderGroup& g, std::int32_t group, std::int32_t member,
                       DecoderMoves* moves) {
  if (moves != nullptr && member != 0) {
    moves->members[moves->count++] = member;
    return;
  }
  decoderMatchChanged(
      g, group,
      globCompiled.decoderMembers[static_cast<std::size_t>(g.memberFrom + member)].object);
}

}  // namespace

// Reads and takes a decoder's inputs of this pass (their connected bits into `key`): -1 when one
// is not a number of its width (nothing taken), else whether they differ from its last ones.
// Marks the members that need an evaluation; with `moves`, those the table tells changed their
// match (but for the first member) are listed there instead, unmarked.
int takeDecoderInputs(std::int32_t group, std::uint32_t& key, DecoderMoves* moves) {
  DecoderGroup& g = globCompiled.decoders[static_cast<std::size_t>(group)];
  std::uint32_t now = 0;
  if (!readDecoderInputs(g, now)) return -1;
  key = now;
  const bool took = !g.hasInputs || now != g.key;
  if (took) {
    if (g.pending > 0) syncPendingMembers(g, group);
    const std::uint32_t before = g.key;
    g.previousKey = before;
    g.key = now;
    if (g.hasInputs && g.lagging > 0) {
      if (g.tableFrom >= 0) {
        const std::int32_t* table = globCompiled.decoderTable.data() + g.tableFrom;
        const std::int32_t was = table[before];
        const std::int32_t match = table[now];
        if (was != match) {
          if (was >= 0) matchMoved(g, group, was, moves);
          if (match >= 0) matchMoved(g, group, match, moves);
        }
      } else {
        matchesChanged(g, group, before);
      }
    }
    g.hasInputs = true;
    leaveFirstMember(g, group);
  }
  if (g.shared && g.lagging < g.memberCount) markOwnReaders(g, group);
  return took ? 1 : 0;
}

namespace {

// evaluateDecoderMember for a member not following the decoder yet (its inputs in its pieces).
__attribute__((noinline)) int evaluateNewMember(const DecoderMember& m, std::int32_t group,
                                                std::uint32_t key) {
  const std::int32_t o = m.object;
  ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(o)];
  DecoderGroup& g = globCompiled.decoders[static_cast<std::size_t>(group)];
  const std::int32_t nIn = g.nIn;
  if (plan.lagDecoder >= 0) syncDecoderInputs(plan);
  PackedValue* kept = globCompiledPieces.piece.data() + plan.first - 1;
  const PackedValue out = memberOutput(m, key);
  const PackedValue stored = kept[nIn + 1];
  if (!(stored == m.out[0]) && !(stored == m.out[1])) return kSlow;
  const bool inputsSame = inputsOfKey(g, key, kept);
  const bool held = out == stored;
  const bool unchanged = inputsSame && globSimPass > 1 && plan.onChangeOnly;
  if (unchanged) {
    // Left as it is; it follows from now on when its output is the one its inputs give.
    if (!held) return startOutcome(plan, kChanged);
  } else if (!held) {
    kept[nIn + 1] = out;
  }
  startFollowing(g, group, plan, o);
  return startOutcome(plan, unchanged || !held ? kChanged : kHeld);
}

}  // namespace

int evaluateMemberFully(DecoderGroup& g, const DecoderMember& m, ObjectPlan& plan,
                        std::int32_t group, std::uint32_t key, bool took) {
  if (plan.ready != 1 || SysClock_NumOfClk == 0) return kSlow;
  if (!plan.startSet && plan.object->Stanje_Out_ps.empty()) return kSlow;
  if (plan.lagDecoder != group) return evaluateNewMember(m, group, key);
  const int outcome = evaluateFollower(g, m, plan, key, took, 0);
  return outcome == kSlow ? kSlow : startOutcome(plan, outcome);
}

}  // namespace kel::compiled
