// The claims on the scratch fields (core/scratch_fields.h).
#include "core/scratch_fields.h"

#include <array>

namespace kel {
namespace {

[[maybe_unused]] const char* tableName(AuxTable table) {
  switch (table) {
    case AuxTable::Module:
      return "modules";
    case AuxTable::Object:
      return "objects";
    case AuxTable::Signal:
      return "signals";
  }
  return "";
}

#ifndef NDEBUG
// Between claims a field has depth 0 and an empty name, which is also how every entry starts out.
// depth counts the claims that the one named procedure has nested on the field.
struct Holder {
  std::string procedure;
  int depth = 0;
};
// Per table, fields 1..9.
std::array<std::array<Holder, 10>, 3> gHolders;

// Does no range check, so callers keep field within 1..9; slot 0 of each table stays unused. The
// order of AuxTable's values picks the row.
Holder& holder(AuxTable table, int field) {
  return gHolders[static_cast<std::size_t>(table)][static_cast<std::size_t>(field)];
}
#endif

}  // namespace

#ifndef NDEBUG
// Checks every field before it records the first. A constructor that throws gets no destructor
// call, so a claim recorded halfway would stay held for good.
ScratchClaim::ScratchClaim(const char* procedure, AuxTable table, std::initializer_list<int> fields,
                           AuxUse use) {
  table_ = table;
  const auto field = [&](int n) { return "Aux" + std::to_string(n) + " of " + tableName(table); };
  for (int n : fields) {
    if (n < 1 || n > 9) throw ScratchConflict(field(n) + " does not exist");
    if (table == AuxTable::Object && n == 1 && use == AuxUse::Scratch)
      throw ScratchConflict(std::string(procedure) + " uses " + field(n) +
                            " as scratch, but it is the lasting group-selection mark");
    const Holder& held = holder(table, n);
    if (held.depth > 0 && held.procedure != procedure)
      throw ScratchConflict(field(n) + " is used by " + held.procedure + " and " + procedure +
                            " at once");
  }
  for (int n : fields) {
    Holder& held = holder(table, n);
    held.procedure = procedure;
    ++held.depth;
    // Claiming fields 1 and 3 gives binary 1010; the destructor releases exactly the fields whose
    // bits are set.
    fields_ |= 1u << n;
  }
}

ScratchClaim::~ScratchClaim() {
  for (int n = 1; n <= 9; ++n) {
    if ((fields_ & (1u << n)) == 0) continue;
    Holder& held = holder(table_, n);
    // The name goes only with the outermost claim, so a recursive inner claim that ends leaves the
    // field held.
    if (--held.depth == 0) held.procedure.clear();
  }
}
#endif

std::string scratchOwner([[maybe_unused]] AuxTable table, [[maybe_unused]] int field) {
#ifndef NDEBUG
  if (field >= 1 && field <= 9) return holder(table, field).procedure;
#endif
  return "";
}

}  // namespace kel
