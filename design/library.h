// The component library build: loads the built-in declarations (design/library_declarations.h)
// and fills the library tables (core/tables_library.h), the palette grid Tp_GOM and the picture
// sizes VelicineSlika (core/tables_work.h). Start-up calls Deklaracija_VelicineSlika and then
// Inicijalizacija_Biblioteke_Kola once, before any project record exists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

// Rows of DeklaracijaPolja.
inline constexpr int kDeclHeader = 1;
inline constexpr int kDeclLayout = 2;
inline constexpr int kDeclEquations = 3;
inline constexpr int kDeclNames = 4;
inline constexpr int kDeclSlots = 128;        // text slots per row, from 1
inline constexpr int kDeclConnectors = 1024;  // connector and equation entries, from 1

// The text slots of the declaration last looked up: DeklaracijaPolja[row][slot], row 1..4
// (header, connector layout, equations, connector names), slot 1..128.
extern std::array<std::array<std::string, kDeclSlots + 1>, 5> DeklaracijaPolja;

// The current declaration. Connector and equation entries beyond the current counts keep the
// values of earlier loads; readers go by the counts.
struct DeclarationOfType {
  std::string name;   // declaration name, e.g. "AND2/1"
  std::string klasa;  // "K", "S" or empty
  std::int16_t inputs = 0;
  std::int16_t outputs = 0;
  std::int16_t functionKind = 0;  // T_TypeFun row
  std::int16_t equations = 0;
  std::string evalMode;  // "N" or "D"
  std::string picture;
  std::string showPicture;
  std::string title;
  // Per connector 1..1024: declared width, x and y as fractions of the picture, width flag.
  std::array<double, kDeclConnectors + 1> connWidth{};
  std::array<double, kDeclConnectors + 1> connX{};
  std::array<double, kDeclConnectors + 1> connY{};
  std::array<double, kDeclConnectors + 1> connFlag{};
  std::array<std::string, kDeclConnectors + 1> connName;
  std::array<std::string, kDeclConnectors + 1> equation;  // 1..1024
};
extern DeclarationOfType DeklaracijaKola;

// Fills DeklaracijaPolja from the declaration of `key` (letter case ignored); fills nothing when
// no declaration has that key.
void InicijalizacijaInternaBiblioteka(const std::string& key);
// Loads the declaration of `key` into DeklaracijaKola.
void Deklaracija_Kolo(const std::string& key);

// Fills VelicineSlika: every row 0, then the sizes of the built-in types.
void Deklaracija_VelicineSlika();
// Builds the five library tables and the palette grid from the 71 declarations.
void Inicijalizacija_Biblioteke_Kola();
// Inserts the type held in DeklaracijaKola with its connectors, function and compiled equations.
void Inicijalizacija_Biblioteke_Kola_Punjenje();
// Appends one palette grid record; a 513th record is a failure that ends the program.
void Inicijalizacija_Tp_GOM(std::int16_t group, std::int16_t row, std::int16_t column,
                            std::int16_t typeCode, std::int32_t pictureTop);

}  // namespace kel
