// The component types the program treats by their library code (T_Object.ID_T_TObj): the
// special objects (sub-modules, screen ports, buses, generators, memories, the hidden tri-state of
// an undefined IN port) and the arithmetic and group types whose evaluators the engine picks by
// code. Every switch or test on a type code uses these names.
#pragma once

#include <cstdint>

namespace kel {

enum TypeCode : std::int16_t {
  kTypeSubModule = 1,
  kTypeScreenStartPort = 2,
  kTypeScreenEndPort = 3,
  kTypeBus = 4,
  kTypeTriState = 5,
  kTypeGenerator = 6,
  kTypeMemory = 7,
  // The hidden tri-state that stands behind an undefined IN port of the main module.
  kTypeUndefPortTriState = 9,
  kTypeHiddenTriState = kTypeUndefPortTriState,
  kTypeShifter = 123,
  kTypeIncDec = 124,
  kTypeAdd = 125,
  kTypeComparator = 126,
  kTypeAlu = 127,
  kTypeCg4 = 128,
  kTypeGroupAnd = 133,
  kTypeGroupNand = 134,
  kTypeGroupOr = 135,
  kTypeGroupNor = 136,
  kTypeShiftReg = 2115,
  kTypeCounter = 2116,
};

}  // namespace kel
