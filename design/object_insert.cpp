// Object insertion: the palette-name lookup, the creation of a new object's records in the shown
// module and screen, and its first evaluation. Called by the placement command of the editor and
// by the Expand Connectors command (first evaluation only).
#include "design/object_insert.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/type_codes.h"
#include "platform/rounding.h"
#include "simulation/evaluation.h"
#include "simulation/evaluator_dispatch.h"
#include "simulation/new_object_state.h"

namespace kel {

namespace {

// Type codes of the special objects that the insertion treats apart.

// Every insertion asks room for this many connector links, whatever the type needs.
constexpr std::int32_t kLinksAsked = 256;
// The most memory records that may be live at once.
constexpr std::int32_t kMostMemories = 65;
// The cascade counter runs 0..kCascadeLast and then starts again.
constexpr std::int16_t kCascadeLast = 9;

// A state text no input state can equal, so the first evaluation is never skipped.
constexpr char kFreshInputState[] = "!#%&(";
// The starting state text of a generator: constant mode, step 0, no forced X or Z, value 0,
// start value 0.
constexpr char kGeneratorStartState[] = "Const,0,0,0,0";

constexpr char kMsg305English[] =
    "There is not enough room for new object.\r\nOperation is canceled.";
constexpr char kMsg305Serbian[] =
    "Nema dovoljno prostora za novi objekat.\r\nOperacija se obustavlja.";
constexpr char kMsg305Code[] = "Message=305:0.1";

// The level the simulation preparation gives an object of this type while nothing is connected
// to it: 0 for a sequential object, -1 (levelled, never evaluated) for a sub-module, a screen port
// and a combinational object without a connected output; any other stays not levelled. A new
// object takes it, so that the project saved before the next preparation holds the level that
// Open gives it.
std::int16_t levelWithNothingConnected(std::int16_t typeCode) {
  if (typeCode == kTypeSubModule || typeCode == kTypeScreenStartPort ||
      typeCode == kTypeScreenEndPort) {
    return -1;
  }
  const std::string& klasa = std::as_const(T_TypeObj)[typeCode].Klasa;
  if (klasa == "S") return 0;
  if (klasa == "K") return -1;
  return globNivoUndefined;
}

// The palette names of the component types and their codes.
struct PaletteName {
  const char* name;
  std::int16_t code;
};
constexpr PaletteName kPaletteNames[] = {
    {"Sp-SubModule", 1},      {"Sp-ScreenStartPort", 2},
    {"Sp-ScreenEndPort", 3},  {"Sp-BUS", 4},
    {"Sp-TriState", 5},       {"Sp-Generator", 6},
    {"Sp-Memory", 7},         {"Sp-Trans", 8},
    {"Sp-TriStateUP2011", 9}, {"K-AND2", 106},
    {"K-OR2", 107},           {"K-AND3", 108},
    {"K-NAND2", 109},         {"K-NAND3", 110},
    {"K-OR3", 111},           {"K-NOR2", 112},
    {"K-NOR3", 113},          {"K-NOT", 114},
    {"K-CDp4-2", 115},        {"K-CDp8-3", 116},
    {"K-DC2-4", 117},         {"K-DC3-8", 118},
    {"K-MP2-1", 119},         {"K-MP4-1", 120},
    {"K-ExOR2", 121},         {"K-ExNOR2", 122},
    {"K-SHIFT", 123},         {"K-INC-DEC", 124},
    {"K-ADD", 125},           {"K-CMP", 126},
    {"K-ALU", 127},           {"K-CG4", 128},
    {"K-AND8", 129},          {"K-NAND8", 130},
    {"K-OR8", 131},           {"K-NOR8", 132},
    {"K-GAND", 133},          {"K-GNAND", 134},
    {"K-GOR", 135},           {"K-GNOR", 136},
    {"K-AND4", 137},          {"K-NAND4", 138},
    {"K-OR4", 139},           {"K-NOR4", 140},
    {"K-gCDp4-2", 141},       {"K-gCDp8-3", 142},
    {"K-gDC2-4", 143},        {"K-gDC3-8", 144},
    {"K-gMP2-1", 145},        {"K-gMP4-1", 146},
    {"K-DP1-2", 147},         {"K-DP1-4", 148},
    {"K-gDP1-2", 149},        {"K-gDP1-4", 150},
    {"K-DC4-16", 151},        {"K-CDp16-4", 152},
    {"K-MP8-1", 153},         {"K-DP1-8", 154},
    {"K-gDC4-16", 155},       {"K-gCDp16-4", 156},
    {"K-gMP8-1", 157},        {"K-gDP1-8", 158},
    {"S-DFF", 2108},          {"S-RSFF", 2109},
    {"S-TEST", 2110},         {"S-REG", 2111},
    {"S-COUNTERinc", 2112},   {"S-TFF", 2113},
    {"S-JKFF", 2114},         {"S-ShiftREG", 2115},
    {"S-COUNTER", 2116},
};

// -1 when any connector of the type is wider than one bit, else 0.
std::int16_t initialExpandConn(const TypeObjRecord& type) {
  for (std::int32_t row = type.ID_T_Connexion_od; row <= type.ID_T_Connexion_do; ++row)
    if (T_Connexion[row].SirSig > 1) return -1;
  return 0;
}

// Whether the records of a new object of this type, and its picture on the shown screen, fit.
bool roomForObject(std::int16_t typeCode) {
  const bool room =
      fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 1, 0, 0, 1, 0, kLinksAsked, 0, 0, 0);
  if (!room || !fn_ScreenRoom(1, 0, 0)) return false;
  if (typeCode == kTypeMemory && T_SpMemory.live() + 1 > kMostMemories) return false;
  return true;
}

}  // namespace

std::int16_t fn_BazaPodataka_Object_Insert_TipObjekta(const std::string& name) {
  return guarded("fn_BazaPodataka_Object_Insert_TipObjekta", [&]() -> std::int16_t {
    const std::string wanted = upper(name);
    for (const PaletteName& entry : kPaletteNames)
      if (upper(entry.name) == wanted) return entry.code;
    return 0;
  });
}

void BazaPodataka_Object_Insert(std::int16_t typeCode) {
  guarded("BazaPodataka_Object_Insert", [&] {
    globObjectInsertOK = -1;
    if (!roomForObject(typeCode)) {
      GMsgBoxText(kMsg305English, kMsg305Serbian, kMsgCritical, "Misc", -1, kMsg305Code);
      globObjectInsertOK = 0;
      return;
    }

    const TypeObjRecord& type = T_TypeObj[typeCode];
    const bool subModule = typeCode == kTypeSubModule;
    const std::int32_t firstInputLink = subModule ? 0 : Ti_ObjSig_cur + 1;
    const std::int32_t firstOutputLink = subModule ? 0 : firstInputLink + type.nIn;

    std::string stanjeIn = kFreshInputState;
    std::string stanjeOut = fn_NewObjectOutputs(typeCode, 0);
    std::string stanjeOutPs;
    std::int16_t expandConn = 0;
    if (typeCode == kTypeScreenStartPort || typeCode == kTypeBus) {
      stanjeOut = "X";
      stanjeOutPs = "X";
    } else if (typeCode == kTypeGenerator) {
      stanjeIn = kGeneratorStartState;
      stanjeOutPs = stanjeOut + "~" + stanjeIn;
    } else if (!subModule) {
      expandConn = initialExpandConn(type);
    }

    T_Object_Insert("", Module_ID_show, typeCode, firstInputLink, firstOutputLink, stanjeIn,
                    stanjeOut, stanjeOutPs, 0, levelWithNothingConnected(typeCode), expandConn, "",
                    "", -1);
    const std::int32_t objectIdx = T_Object_LastIDX;
    T_Object[objectIdx].Naziv = type.Naziv + std::to_string(objectIdx);

    if (typeCode == kTypeMemory) T_SpMemory_Insert(16, 16, std::to_string(objectIdx), 0, "", "");

    if (!subModule) {
      for (std::int32_t conn = 1; conn <= type.nIn + type.nOut; ++conn)
        Ti_ObjectSignal_Insert(objectIdx, static_cast<std::int16_t>(conn), 0);
    }

    BazaPodataka_Object_Insert_Simulacija(typeCode, objectIdx);

    const double cascade = globPlacementCascade;
    const double offset = (cascade / 2 + 1) * globPlacementStep;
    const ScreenRecord& screen = T_Screen[Screen_ID_show];
    Ti_ScrObj_Insert(Screen_ID_show, objectIdx, 0, 0, roundHalfEven(offset - screen.Top),
                     roundHalfEven(offset - screen.Left), 0, 0);
    const std::int32_t placementIdx = Ti_ScrObj_LastIDX;
    globPlacementCascade = static_cast<std::int16_t>(
        globPlacementCascade < kCascadeLast ? globPlacementCascade + 1 : 0);

    // A full picture table leaves the placement without a slot rather than with the failed
    // insert's marker.
    if (Tp_Image_Insert(placementIdx)) Ti_ScrObj[placementIdx].ImageIDX = Tp_Image_LastIDX;

    T_Screen[Screen_ID_show].Object_broj =
        static_cast<std::int16_t>(T_Screen[Screen_ID_show].Object_broj + 1);
  });
}

void BazaPodataka_Object_Insert_Simulacija(std::int16_t typeCode, std::int32_t objectIdx) {
  guarded("BazaPodataka_Object_Insert_Simulacija", [&] {
    if (typeCode == kTypeSubModule || typeCode == kTypeScreenStartPort || typeCode == kTypeBus)
      return;
    Simulacija_EvaluateNewObject(typeCode, objectIdx);

    ObjectRecord& object = T_Object[objectIdx];
    if (typeCode == kTypeGenerator) {
      if (SysClock_NumOfClk != 0) return;
      const std::string outputPart = object.Stanje_Out_ps.substr(0, object.Stanje_Out_ps.find('~'));
      object.Stanje_Out_ps = outputPart + "~" + object.Stanje_In;
    } else if (object.Stanje_Out_ps.empty() || SysClock_NumOfClk == 0) {
      object.Stanje_Out_ps = object.Stanje_Out;
    }
  });
}

}  // namespace kel
