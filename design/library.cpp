// The library build at start: the declaration loader (InicijalizacijaInternaBiblioteka,
// Deklaracija_Kolo), the insertion of one type (Inicijalizacija_Biblioteke_Kola_Punjenje), the
// whole build in its fixed order, the palette grid and the picture sizes.
#include "design/library.h"

#include <cctype>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "design/equation_compiler.h"
#include "design/library_declarations.h"
#include "platform/rounding.h"

namespace kel {

// Builds the component library tables from constant declaration texts. For each declaration, its
// "|"-separated texts are split into DeklaracijaPolja, converted into the typed record
// DeklaracijaKola, and then inserted as one type with its connectors, function row and compiled
// equations. Both globals hold a single declaration at a time, so a type has to be loaded and
// inserted before the next one is loaded. Row numbers matter as much as contents: gaps between
// declared numbers are filled with freed rows, which is why the declarations are walked in rising
// order.
std::array<std::array<std::string, kDeclSlots + 1>, 5> DeklaracijaPolja;
DeclarationOfType DeklaracijaKola;

namespace {

constexpr std::int16_t kKindLogExp = 2;

// The size check inside the loop stops when `b` is the shorter text, and the final comparison
// rejects a longer `b`, so "K-AND" and "K-AND2" never match in either direction. The casts to
// unsigned char are needed because toupper is undefined for negative char values.
bool equalNoCase(const char* a, const std::string& b) {
  std::size_t i = 0;
  for (; a[i] != '\0'; ++i) {
    if (i >= b.size()) return false;
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == b.size();
}

// Stores the "|"-separated fields of `text`, trimmed, in slots 1.. of row `row`; at most
// `limit` fields are taken (all when limit < 0). An empty text has no fields. A field beyond
// slot 128 is a subscript failure; fewer fields than the limit asks for, too.
void storeFields(int row, const std::string& text, int limit) {
  auto& slots = DeklaracijaPolja[static_cast<std::size_t>(row)];
  if (limit == 0) return;
  // An empty text would otherwise pass through the loop below as one empty field.
  if (text.empty()) {
    if (limit > 0) throw subscriptOutOfRange();
    return;
  }
  int slot = 0;
  std::size_t begin = 0;
  while (true) {
    const std::size_t bar = text.find('|', begin);
    const std::size_t end = bar == std::string::npos ? text.size() : bar;
    ++slot;
    if (slot > kDeclSlots) throw subscriptOutOfRange();
    slots[static_cast<std::size_t>(slot)] = trimBlanks(text.substr(begin, end - begin));
    // Reaching the limit ends the split without looking at the rest, so surplus fields are
    // ignored. With limit 2, "a|b|c" stores "a" and "b"; with limit 4 it stores all three and then
    // fails after the loop.
    if (slot == limit) return;
    if (bar == std::string::npos) break;
    begin = bar + 1;
  }
  if (limit > 0) throw subscriptOutOfRange();  // fewer fields than the counts ask for
}

// A count field converted to a 16-bit whole number (rounded half to even).
std::int16_t wholeNumber16(const std::string& text) {
  double value = 0;
  if (!systemTextToNumber(text, value)) {
    throw Failure(kErrTypeMismatch, kProgramName, kDescTypeMismatch);
  }
  // The bounds are wide enough to let values through that still round into range, such as
  // -32768.5, which becomes -32768. The upper edge 32767.5 rounds to 32768 and is caught by the
  // second check.
  if (value < -32768.5 || value > 32767.5) throw Failure(kErrOverflow, kProgramName, kDescOverflow);
  const std::int32_t rounded = roundHalfEven(value);
  if (rounded < -32768 || rounded > 32767) {
    throw Failure(kErrOverflow, kProgramName, kDescOverflow);
  }
  return static_cast<std::int16_t>(rounded);
}

// A declared layout value rounded to a 16-bit whole number.
std::int16_t rounded16(double value) {
  if (value < -32768.5 || value > 32767.5) throw Failure(kErrOverflow, kProgramName, kDescOverflow);
  return static_cast<std::int16_t>(roundHalfEven(value));
}

// Empty function-kind rows up to `upTo`, each made free right after its insert.
void fillTypeFunUpTo(std::int32_t upTo) {
  // The start row is taken once from the last inserted row, so nothing happens when `upTo` is
  // already reached. That makes the call harmless between consecutive row numbers.
  for (std::int32_t row = T_TypeFun_LastIDX + 1; row <= upTo; ++row) {
    T_TypeFun_Insert("", "");
    T_TypeFun[T_TypeFun_LastIDX].VEntry = 0;
  }
}

// Filler types "-" up to `upTo`, each made free right after its insert.
void fillTypeObjUpTo(std::int32_t upTo) {
  // Type codes have large gaps: after type 9 the first combinational type is 106, so rows 10 to
  // 105 become fillers, and after 158 rows 159 to 2107 do.
  for (std::int32_t row = T_TypeObj_LastIDX + 1; row <= upTo; ++row) {
    T_TypeObj_Insert("-", 0, 0, "-", "-", 0, 0, "-", "-", "-");
    T_TypeObj[T_TypeObj_LastIDX].VEntry = 0;
  }
}

}  // namespace

void InicijalizacijaInternaBiblioteka(const std::string& key) {
  guarded("InicijalizacijaInternaBiblioteka", [&] {
    const ComponentDeclaration* found = nullptr;
    for (const ComponentDeclaration& decl : kComponentDeclarations) {
      if (equalNoCase(decl.key, key)) {
        found = &decl;
        break;
      }
    }
    if (found == nullptr) return;
    // The header has to be split first, because its slots 3, 4 and 6 (inputs, outputs, equations)
    // set how many fields the next two texts must supply. Two inputs and one output, for example,
    // demand 12 layout fields.
    storeFields(kDeclHeader, found->header, -1);
    const std::int32_t connectors = wholeNumber16(DeklaracijaPolja[kDeclHeader][3]) +
                                    wholeNumber16(DeklaracijaPolja[kDeclHeader][4]);
    storeFields(kDeclLayout, found->layout, 4 * connectors);
    storeFields(kDeclEquations, found->equations, wholeNumber16(DeklaracijaPolja[kDeclHeader][6]));
    storeFields(kDeclNames, found->names, -1);
  });
}

void Deklaracija_Kolo(const std::string& key) {
  guarded("Deklaracija_Kolo", [&] {
    // Splitting writes only the slots that have a field, so without this clearing a short
    // declaration would show leftovers of the previous one.
    for (int row = 1; row <= 4; ++row) {
      for (int slot = 1; slot <= kDeclSlots; ++slot) {
        DeklaracijaPolja[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)].clear();
      }
    }
    InicijalizacijaInternaBiblioteka(key);

    const auto& header = DeklaracijaPolja[kDeclHeader];
    DeclarationOfType& decl = DeklaracijaKola;
    decl.name = trimBlanks(header[1]);
    decl.klasa = trimBlanks(header[2]);
    decl.inputs = wholeNumber16(header[3]);
    decl.outputs = wholeNumber16(header[4]);
    decl.functionKind = wholeNumber16(header[5]);
    decl.equations = wholeNumber16(header[6]);
    decl.evalMode = trimBlanks(header[7]);
    decl.picture = trimBlanks(header[8]);
    decl.showPicture = trimBlanks(header[9]);
    decl.title = trimBlanks(header[10]);

    const std::int32_t connectors = decl.inputs + decl.outputs;
    // For "Sp-SubModule" the connector arrays are not written and keep what an earlier load put
    // there, although the counts above are still replaced.
    if (decl.name != "Sp-SubModule") {
      const auto& layout = DeklaracijaPolja[kDeclLayout];
      for (std::int32_t i = 1; i <= connectors; ++i) {
        // Each connector takes four consecutive slots: connector 3 reads slots 9 to 12. With 128
        // slots per row, 32 connectors is the most a layout can describe.
        if (4 * i > kDeclSlots) throw subscriptOutOfRange();
        const auto at = static_cast<std::size_t>(i);
        const auto field = static_cast<std::size_t>(4 * (i - 1));
        decl.connWidth[at] = fn_KDbl(layout[field + 1]);
        decl.connX[at] = fn_KDbl(layout[field + 2]);
        decl.connY[at] = fn_KDbl(layout[field + 3]);
        decl.connFlag[at] = fn_KDbl(layout[field + 4]);
        decl.connName[at] = DeklaracijaPolja[kDeclNames][at];
      }
    }
    // These four types get their equation count from the header, but their equation texts are not
    // copied.
    if (decl.name != "Sp-ScreenEndPort" && decl.name != "Sp-ScreenStartPort" &&
        decl.name != "Sp-BUS" && decl.name != "Sp-Generator") {
      for (std::int32_t j = 1; j <= decl.equations; ++j) {
        if (j > kDeclSlots) throw subscriptOutOfRange();
        decl.equation[static_cast<std::size_t>(j)] =
            DeklaracijaPolja[kDeclEquations][static_cast<std::size_t>(j)];
      }
    }
  });
}

void Deklaracija_VelicineSlika() {
  // Zeroing comes first, so a code outside the listed ranges reads as size 0. In each row, index 1
  // is the height and index 2 the width.
  for (std::int32_t code = 1; code <= 4096; ++code) VelicineSlika[code] = {0, 0, 0};
  for (const PictureSizeEntry& size : kPictureSizes) {
    for (std::int32_t code = size.codeFrom; code <= size.codeTo; ++code) {
      VelicineSlika[code][1] = size.height;
      VelicineSlika[code][2] = size.width;
    }
  }
}

void Inicijalizacija_Biblioteke_Kola_Punjenje() {
  guarded("Inicijalizacija_Biblioteke_Kola_Punjenje", [&] {
    const DeclarationOfType& decl = DeklaracijaKola;
    // The connector range is written into the type before the connectors exist, so it is computed
    // from the current end of the table. With 10 connectors present and 3 to add, the type gets 11
    // to 13. Nothing else may insert connectors between this line and the loop below.
    const std::int32_t firstConn = T_Connexion_cur;
    const std::int32_t connectors = decl.inputs + decl.outputs;
    T_TypeObj_Insert(decl.klasa, decl.inputs, decl.outputs, decl.name, decl.title, firstConn + 1,
                     firstConn + connectors, decl.evalMode, decl.picture, decl.showPicture);
    const std::int16_t typeCode = T_TypeObj_LastIDX;

    for (std::int32_t i = 1; i <= connectors; ++i) {
      const auto at = static_cast<std::size_t>(i);
      // Positions are declared as fractions of the picture and stored as whole hundredths, so 0.25
      // becomes 25; width and flag are rounded unscaled.
      T_Connexion_Insert(typeCode, static_cast<std::int16_t>(i), rounded16(decl.connWidth[at]),
                         rounded16(decl.connX[at] * 100), rounded16(decl.connY[at] * 100),
                         rounded16(decl.connFlag[at]), decl.connName[at]);
    }

    const std::int32_t firstRow = T_FunDetails_cur;
    // The end of the step range is provisional, counting one row per equation. It stays that way
    // for kinds other than kKindLogExp.
    T_Function_Insert(decl.functionKind, typeCode, firstRow + 1, firstRow + decl.equations);
    const std::int16_t functionRow = T_Function_LastIDX;

    if (decl.functionKind == kKindLogExp) {
      for (std::int32_t j = 1; j <= decl.equations; ++j) {
        Parsing_Main(decl.equation[static_cast<std::size_t>(j)], functionRow,
                     static_cast<std::int16_t>(connectors));
        // An equation can compile into several steps, closed by an "END" step, so the real end of
        // the range is known only after compiling. It is moved after each equation.
        T_Function[functionRow].ID_T_FunDetails_do = T_FunDetails_LastIDX;
      }
    }
  });
}

void Inicijalizacija_Tp_GOM(std::int16_t group, std::int16_t row, std::int16_t column,
                            std::int16_t typeCode, std::int32_t pictureTop) {
  guarded("Inicijalizacija_Tp_GOM", [&] {
    // Advancing before writing puts the first record at index 1 after the build's reset to 0.
    Tp_GOM_cur += 1;
    PaletteGridRecord& record = Tp_GOM[Tp_GOM_cur];
    record.Group = group;
    record.Row = row;
    record.Column = column;
    record.TypeCode = typeCode;
    record.PictureTop = pictureTop;
  });
}

void Inicijalizacija_Biblioteke_Kola() {
  guarded("Inicijalizacija_Biblioteke_Kola", [&] {
    T_TypeObj_cur = 0;
    T_TypeFunction_cur = 0;
    T_Function_cur = 0;
    T_FunDetails_cur = 0;
    T_Connexion_cur = 0;
    Tp_GOM_cur = 0;  // built once per run; this keeps a second build from appending twice

    for (const TypeFunRow& named : kTypeFunRows) {
      // Filling up to the row before the named one makes the next insert land on the named row
      // number.
      fillTypeFunUpTo(named.row - 1);
      T_TypeFun_Insert(named.code, named.desc);
    }

    for (const ComponentDeclaration& decl : kComponentDeclarations) {
      fillTypeObjUpTo(decl.typeCode - 1);
      Deklaracija_Kolo(decl.key);
      Inicijalizacija_Biblioteke_Kola_Punjenje();
    }

    for (const PaletteGridEntry& entry : kPaletteGrid) {
      Inicijalizacija_Tp_GOM(entry.group, entry.row, entry.column, entry.typeCode, 0);
    }
  });
}

}  // namespace kel
