// The built-in component library as constant data: the declaration texts of the 71 component
// types, the named function-kind rows, the library palette grid and the picture sizes. The
// library build (design/library.h) reads them at every start; nothing else holds these texts.
#pragma once

#include <array>
#include <cstdint>

namespace kel {

// One component declaration: four "|"-separated texts (header, connector layout, equations,
// connector names) under a type key such as "K-AND2".
struct ComponentDeclaration {
  std::int16_t typeCode;  // the T_TypeObj record the build puts the type in
  const char* key;        // type key; also the code of the type's T_TypeFun row where it has one
  const char* header;  // name|class|inputs|outputs|kind|equations|mode|picture|show picture|title
  const char* layout;  // width|x|y|width flag per connector, inputs first
  const char* equations;  // one logic equation per field
  const char* names;      // one connector name per field
};

// A named row of the function-kind table T_TypeFun.
struct TypeFunRow {
  std::int16_t row;
  const char* code;  // "TAB", "LogExp", ... or a type key
  const char* desc;
};

// A record of the library palette grid, in palette order.
struct PaletteGridEntry {
  std::int16_t group;  // 1 combinational, 2 sequential, 3 special
  std::int16_t row;
  std::int16_t column;
  std::int16_t typeCode;
};

// Canvas picture size of the type codes from..to, in twips.
struct PictureSizeEntry {
  std::int16_t codeFrom;
  std::int16_t codeTo;
  std::int16_t height;
  std::int16_t width;
};

inline constexpr std::size_t kComponentDeclarationCount = 71;
inline constexpr std::size_t kTypeFunRowCount = 60;
inline constexpr std::size_t kPaletteGridCount = 66;
inline constexpr std::size_t kPictureSizeEntryCount = 66;

// In build order: special types 1 to 9, combinational 106 to 158, sequential 2108 to 2116.
extern const std::array<ComponentDeclaration, kComponentDeclarationCount> kComponentDeclarations;
// In row order.
extern const std::array<TypeFunRow, kTypeFunRowCount> kTypeFunRows;
extern const std::array<PaletteGridEntry, kPaletteGridCount> kPaletteGrid;
extern const std::array<PictureSizeEntry, kPictureSizeEntryCount> kPictureSizes;

}  // namespace kel
