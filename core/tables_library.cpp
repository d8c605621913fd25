// Inserts of the component library tables; called by the library build at start.
#include "core/tables_library.h"

#include "core/tables_work.h"

namespace kel {

// Adds rows to the component library tables and empties them again. Each insert keeps one order:
// beginInsert, tests that referenced rows are live, takeIndex, field copies, commit. The tests
// precede takeIndex, so a refused insert takes no index; an index of 0 means none was available.
// Types and function kinds must exist before functions, functions before their detail rows, and
// types before their connectors. A type row therefore stores its connector range as given, since
// those connectors can only be inserted after it.
bool T_TypeObj_Insert(const std::string& Klasa, std::int16_t nIn, std::int16_t nOut,
                      const std::string& Naziv, const std::string& Title,
                      std::int32_t ID_T_Connexion_od, std::int32_t ID_T_Connexion_do,
                      const std::string& EvalFlag, const std::string& Slika,
                      const std::string& SlikaShow) {
  T_TypeObj.beginInsert();
  const std::int32_t idx = T_TypeObj.takeIndex();
  if (idx == 0) return false;
  TypeObjRecord& r = T_TypeObj[idx];
  r.Klasa = Klasa;
  r.nIn = nIn;
  r.nOut = nOut;
  r.Naziv = Naziv;
  r.Title = Title;
  r.ID_T_Connexion_od = ID_T_Connexion_od;
  r.ID_T_Connexion_do = ID_T_Connexion_do;
  r.EvalFlag = EvalFlag;
  r.Slika = Slika;
  r.SlikaShow = SlikaShow;
  T_TypeObj.commit(idx);
  return true;
}

bool T_TypeFun_Insert(const std::string& Naziv, const std::string& Desc) {
  T_TypeFun.beginInsert();
  const std::int32_t idx = T_TypeFun.takeIndex();
  if (idx == 0) return false;
  TypeFunRecord& r = T_TypeFun[idx];
  r.Naziv = Naziv;
  r.Desc = Desc;
  T_TypeFun.commit(idx);
  return true;
}

bool T_Function_Insert(std::int16_t ID_T_TypeFun, std::int16_t ID_T_TypeObj,
                       std::int32_t ID_T_FunDetails_od, std::int32_t ID_T_FunDetails_do) {
  static const std::string kName = "T_Function_Insert";
  T_Function.beginInsert();
  if (!refIsLive(T_TypeFun, ID_T_TypeFun, kName)) return refuse(kSqlRef1Free);
  if (!refIsLive(T_TypeObj, ID_T_TypeObj, kName)) return refuse(kSqlRef2Free);
  const std::int32_t idx = T_Function.takeIndex();
  if (idx == 0) return false;
  FunctionRecord& r = T_Function[idx];
  r.ID_T_TypeFun = ID_T_TypeFun;
  r.ID_T_TypeObj = ID_T_TypeObj;
  // Stored untested, because detail rows need this function to exist first. With a first row of 0,
  // T_FunDetails_Insert fills in both ends; a first row other than 0 is kept and only the last one
  // moves.
  r.ID_T_FunDetails_od = ID_T_FunDetails_od;
  r.ID_T_FunDetails_do = ID_T_FunDetails_do;
  T_Function.commit(idx);
  return true;
}

bool T_FunDetails_Insert(const std::string& Oper, std::int16_t ID_T_Function, std::int16_t Operand1,
                         std::int16_t Operand2, std::int16_t Rezultat) {
  static const std::string kName = "T_FunDetails_Insert";
  T_FunDetails.beginInsert();
  if (!refIsLive(T_Function, ID_T_Function, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_FunDetails.takeIndex();
  if (idx == 0) return false;
  FunDetailsRecord& r = T_FunDetails[idx];
  r.Oper = Oper;
  r.ID_T_Function = ID_T_Function;
  r.Operand1 = Operand1;
  r.Operand2 = Operand2;
  r.Rezultat = Rezultat;
  T_FunDetails.commit(idx);
  // Runs after the commit, so a refused insert leaves the range alone. Rows 40, 41 and 42 added to
  // a function with first row 0 give the range 40..42. Details of two functions must not be
  // interleaved, or one range would take in rows of the other.
  FunctionRecord& function = T_Function[ID_T_Function];
  if (function.ID_T_FunDetails_od == 0) function.ID_T_FunDetails_od = idx;
  function.ID_T_FunDetails_do = idx;
  return true;
}

bool T_Connexion_Insert(std::int16_t TObj, std::int16_t Rbr, std::int16_t SirSig, std::int16_t X,
                        std::int16_t Y, std::int16_t Tip, const std::string& Naziv) {
  static const std::string kName = "T_Connexion_Insert";
  T_Connexion.beginInsert();
  // Only the type is tested, not Rbr. Connector c is looked up as first record + c - 1, so a
  // type's connectors must be inserted consecutively, in Rbr order.
  if (!refIsLive(T_TypeObj, TObj, kName)) return refuse(kSqlRef1Free);
  const std::int32_t idx = T_Connexion.takeIndex();
  if (idx == 0) return false;
  ConnexionRecord& r = T_Connexion[idx];
  r.TObj = TObj;
  r.Rbr = Rbr;
  r.SirSig = SirSig;
  r.X = X;
  r.Y = Y;
  r.Tip = Tip;
  r.Naziv = Naziv;
  T_Connexion.commit(idx);
  return true;
}

void resetLibraryTables() {
  T_TypeObj.reset();
  T_TypeFun.reset();
  T_Function.reset();
  T_FunDetails.reset();
  T_Connexion.reset();
  // The palette grid and the picture sizes are built with the library.
  Tp_GOM.clear();
  Tp_GOM_cur = 0;
  VelicineSlika.clear();
}

}  // namespace kel
