// The scratch fields Aux1..Aux9 of modules, objects and signals are shared work space: a procedure
// marks records in them and reads the marks back later. A procedure that does so claims the
// fields for as long as its marks matter with a ScratchClaim; in debug builds a claim of a field
// that another procedure holds fails at once (ScratchConflict, naming both), so two procedures
// can never overwrite each other's marks unnoticed. The same procedure may claim again while it
// holds a field (recursion). Release builds keep no record and check nothing.
//
// T_Object.Aux1 is not scratch: it is the editor's lasting group-selection mark, which selection
// and alignment read later. It cannot be claimed as scratch; a procedure that saves it, marks
// with it and restores it claims it as a borrow.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace kel {

enum class AuxTable { Module, Object, Signal };
enum class AuxUse {
  Scratch,  // the marks are the procedure's own; the old values do not matter
  Borrow,   // the old values are saved and put back before the claim ends
};

// A claim refused: the field is held by another procedure, or is a lasting mark.
class ScratchConflict : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScratchClaim {
 public:
#ifndef NDEBUG
  ScratchClaim(const char* procedure, AuxTable table, std::initializer_list<int> fields,
               AuxUse use = AuxUse::Scratch);
  ~ScratchClaim();
#else
  // (Nothing to record: the claim costs a caller in a hot loop nothing.)
  ScratchClaim(const char*, AuxTable, std::initializer_list<int>, AuxUse = AuxUse::Scratch) {}
  ~ScratchClaim() = default;
#endif
  ScratchClaim(const ScratchClaim&) = delete;
  ScratchClaim& operator=(const ScratchClaim&) = delete;

 private:
#ifndef NDEBUG
  AuxTable table_;
  unsigned fields_ = 0;  // bit n: field Aux n
#endif
};

// The procedure that holds Aux `field` of `table` now; "" when none does (always "" in release
// builds).
std::string scratchOwner(AuxTable table, int field);

}  // namespace kel
