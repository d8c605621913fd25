// The component library tables: component types, function kinds, the function of each type, the
// rows of those functions (compiled equation steps) and the connectors of each type. The library
// build fills them once at start through the inserts below; nothing deletes from them.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

// A component type; the record number is the type code.
struct TypeObjRecord {
  std::string Klasa;  // "K" combinational, "S" sequential, empty for sub-module and screen ports
  std::int16_t nIn = 0;
  std::int16_t nOut = 0;
  std::string Naziv;                   // declaration name, such as "AND2/1"
  std::string Title;                   // such as "AND - 2/1"
  std::int32_t ID_T_Connexion_od = 0;  // first T_Connexion record of the type's connectors
  std::int32_t ID_T_Connexion_do = 0;  // last one; first - 1 for a type without connectors
  std::string EvalFlag;   // "N" may be skipped while its inputs are unchanged, "D" always evaluated
  std::string Slika;      // file name of the type's picture
  std::string SlikaShow;  // file name of its show picture
  std::int16_t VEntry = 0;
};

// A function kind ("TAB", "LogExp", "GEN", "MEM", "UP2011") or the name of a type with an
// evaluator of its own; the record number is the kind.
struct TypeFunRecord {
  std::string Naziv;
  std::string Desc;
  std::int16_t VEntry = 0;
};

// The function of one component type.
struct FunctionRecord {
  std::int16_t ID_T_TypeFun = 0;        // the function kind (T_TypeFun row)
  std::int16_t ID_T_TypeObj = 0;        // the component type
  std::int32_t ID_T_FunDetails_od = 0;  // first T_FunDetails row; 0 while it has none
  std::int32_t ID_T_FunDetails_do = 0;  // last one
  std::int16_t VEntry = 0;
};

// One compiled step of a function's equations.
struct FunDetailsRecord {
  std::string Oper;  // "AND", "NOT", "EXPAND-" + n + "bits", "END", ...
  std::int16_t ID_T_Function = 0;
  std::int16_t Operand1 = 0;
  std::int16_t Operand2 = 0;
  std::int16_t Rezultat = 0;
  std::int16_t VEntry = 0;
};

// One connector of a component type; connector c of type t is record ID_T_Connexion_od(t) + c - 1.
struct ConnexionRecord {
  std::int16_t TObj = 0;    // the type code
  std::int16_t Rbr = 0;     // connector number within the type, from 1
  std::int16_t SirSig = 0;  // declared width in bits
  std::int16_t X = 0;       // percent of the picture's width from the left edge
  std::int16_t Y = 0;       // percent of its height from the top edge
  std::int16_t Tip = 0;     // width flag: 1 the width follows the object's ExpandConn, 0 fixed
  std::string Naziv;
  std::int16_t VEntry = 0;
};

inline RecordTable<TypeObjRecord, 4096, std::int16_t> T_TypeObj;
inline RecordTable<TypeFunRecord, 4096, std::int16_t> T_TypeFun;
inline RecordTable<FunctionRecord, 4096, std::int16_t> T_Function;
inline RecordTable<FunDetailsRecord, 65536, std::int32_t> T_FunDetails;
inline RecordTable<ConnexionRecord, 65536, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   false>
    T_Connexion;

KEL_TABLE_BOOKKEEPING(T_TypeObj);
KEL_TABLE_BOOKKEEPING(T_Function);
KEL_TABLE_BOOKKEEPING(T_FunDetails);
KEL_TABLE_BOOKKEEPING_NO_LAST(T_Connexion);
// The function-kind table's count has a name of its own.
inline auto& T_TypeFunction_cur = T_TypeFun.cur;
inline auto& T_TypeFun_FreeIDX = T_TypeFun.FreeIDX;
inline auto& T_TypeFun_FreeCnt = T_TypeFun.FreeCnt;
inline auto& T_TypeFun_LastIDX = T_TypeFun.LastIDX;

// Inserts; each returns a truth value and leaves globSQLxErrCode (Klasa..SlikaShow in record
// order). No tests.
bool T_TypeObj_Insert(const std::string& Klasa, std::int16_t nIn, std::int16_t nOut,
                      const std::string& Naziv, const std::string& Title,
                      std::int32_t ID_T_Connexion_od, std::int32_t ID_T_Connexion_do,
                      const std::string& EvalFlag, const std::string& Slika,
                      const std::string& SlikaShow);
// No tests.
bool T_TypeFun_Insert(const std::string& Naziv, const std::string& Desc);
// Function kind -> 10001; component type -> 10002.
bool T_Function_Insert(std::int16_t ID_T_TypeFun, std::int16_t ID_T_TypeObj,
                       std::int32_t ID_T_FunDetails_od, std::int32_t ID_T_FunDetails_do);
// Function -> 10001. Also makes the new row the function's last row (and its first, when the
// function had none).
bool T_FunDetails_Insert(const std::string& Oper, std::int16_t ID_T_Function, std::int16_t Operand1,
                         std::int16_t Operand2, std::int16_t Rezultat);
// Component type -> 10001. Keeps no last index.
bool T_Connexion_Insert(std::int16_t TObj, std::int16_t Rbr, std::int16_t SirSig, std::int16_t X,
                        std::int16_t Y, std::int16_t Tip, const std::string& Naziv);

// Empties the five library tables and what is built with them: the palette grid (Tp_GOM) and
// the picture sizes (VelicineSlika).
void resetLibraryTables();

}  // namespace kel
