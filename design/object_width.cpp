// The width change of an object and the narrowing of a memory's record (design/object_width.h).
#include "design/object_width.h"

#include <string>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/comma_list.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/object_insert.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"

namespace kel {
namespace {

constexpr std::int32_t kMostLines = 32;
constexpr std::int16_t kMemoryWordBits = 16;
constexpr char kCode[] = "Message=605:";

// The refusals, in the order they are tested; "<n>" stands for the object's index.
struct Refusal {
  const char* english;
  const char* serbian;
  const char* step;
};
const Refusal kOutOfScope = {"Expand value is out of scope [1,32]. Operation is canceled.",
                             "Vrednost prosirenja je van opsega [1,32]. Operacija se obustavlja.",
                             "1.1"};
const Refusal kNoSuchObject = {"Object IDX=<n> does not exist. Operation is canceled.",
                               "Objekat IDX=<n> ne postoji. Operacija se obustavlja.", "0.5"};
const Refusal kFreeObject = {"Object IDX=<n> is NOT valid. Operation is canceled.",
                             "Objekat IDX=<n> NIJE ispravan. Operacija se obustavlja.", "0.3"};
const Refusal kConnected = {
    "Object IDX=<n> has at least ONE connected signal. Operation is canceled.",
    "Objekat IDX=<n> ima bar JEDAN povezan signal. Operacija se obustavlja.", "0.1"};

std::string withIndex(const char* text, std::int32_t object) {
  std::string out = text;
  const std::size_t at = out.find("<n>");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(object));
  return out;
}

void refuse(const Refusal& refusal, std::int32_t object) {
  GMsgBoxText(withIndex(refusal.english, object), withIndex(refusal.serbian, object), kMsgCritical,
              "Misc", -1, std::string(kCode) + refusal.step);
}

// The connector rows of the object's type, in connector order (inputs first).
struct TypeConnectors {
  std::int32_t first = 0;
  std::int32_t last = -1;
};

TypeConnectors connectorsOf(const ObjectRecord& o) {
  const TypeObjRecord& type = std::as_const(T_TypeObj)[o.ID_T_TObj];
  return {type.ID_T_Connexion_od, type.ID_T_Connexion_do};
}

// The hexadecimal text of connectors from..to (1-based) at `width` bits where they follow the
// width setting, at their own width otherwise; every bit the floating-input value.
std::string floatingValues(std::int32_t object, std::int32_t from, std::int32_t to,
                           std::int32_t width) {
  const TypeConnectors rows = connectorsOf(std::as_const(T_Object)[object]);
  std::string text;
  for (std::int32_t connector = from; connector <= to; ++connector) {
    const ConnexionRecord& conn = std::as_const(T_Connexion)[rows.first + connector - 1];
    const std::int32_t bits =
        conn.Tip > 0 ? width : Fun_SirinaSig(object, static_cast<std::int16_t>(connector), "BIN");
    std::string bitText;
    for (std::int32_t bit = 0; bit < bits; ++bit) bitText += globZInputValue;
    text += Fn_Bin2Hex(bitText);
  }
  return text;
}

// The width setting that `width` bits give: 0 (or -1 when the type has a connector wider than
// one bit) when the type's first width-following connector has that width in the library.
std::int16_t settingFor(const ObjectRecord& o, std::int32_t width) {
  const TypeConnectors rows = connectorsOf(o);
  const auto& connexions = std::as_const(T_Connexion);
  for (std::int32_t row = rows.first; row <= rows.last; ++row) {
    if (connexions[row].Tip <= 0) continue;
    if (connexions[row].SirSig != width) break;
    for (std::int32_t any = rows.first; any <= rows.last; ++any)
      if (connexions[any].SirSig > 1) return -1;
    return 0;
  }
  return static_cast<std::int16_t>(width);
}

bool anyConnectorConnected(const ObjectRecord& o) {
  const TypeObjRecord& type = std::as_const(T_TypeObj)[o.ID_T_TObj];
  for (std::int32_t link = o.ID_Ti_ObjSig_UL_od;
       o.ID_Ti_ObjSig_UL_od > 0 && link < o.ID_Ti_ObjSig_UL_od + type.nIn + type.nOut; ++link)
    if (Ti_ObjSig.inRange(link) && std::as_const(Ti_ObjSig)[link].ID_T_Signal != 0) return true;
  return false;
}

std::string zeroDigits(std::int32_t bits) { return std::string((bits + 3) / 4, '0'); }

// The value `hex` of `from` bits at `to` bits: widened with zeros on the left or cut to its
// rightmost bits.
std::string resized(const std::string& hex, std::int32_t from, std::int32_t to) {
  std::string bits = Fn_Hex2Bin(hex);
  if (static_cast<std::int32_t>(bits.size()) > from) bits = bits.substr(bits.size() - from);
  if (static_cast<std::int32_t>(bits.size()) < to) {
    bits.insert(0, to - bits.size(), '0');
  } else {
    bits = bits.substr(bits.size() - to);
  }
  return Fn_Bin2Hex(bits);
}

// A generator's output and both values of its parameter string at the new width; the starting
// snapshot follows at any time.
void resizeGenerator(ObjectRecord& o, std::int16_t oldSetting) {
  const std::int32_t from = oldSetting == 0 ? 1 : oldSetting;
  const std::int32_t to = o.ExpandConn == 0 ? 1 : o.ExpandConn;
  const bool special = o.Stanje_Out == "X" || o.Stanje_Out == "Z";
  if (!special) o.Stanje_Out = resized(o.Stanje_Out, from, to);
  const std::string value = special ? zeroDigits(to) : o.Stanje_Out;
  // Function, step and special value stay; a string cut short gets the new generator's fields.
  std::vector<std::string> fields = fn_SplitCommaList(o.Stanje_In);
  const char* defaults[] = {"Const", "0", "0"};
  fields.resize(5);
  for (std::size_t field = 0; field < 3; ++field)
    if (fields[field].empty()) fields[field] = defaults[field];
  o.Stanje_In = fields[0] + "," + fields[1] + "," + fields[2] + "," + value + "," + value;
  o.Stanje_Out_ps = o.Stanje_Out + "~" + o.Stanje_In;
}

bool narrowWidth(std::int32_t width) {
  return width == 8 || width == 4 || width == 2 || width == 1;
}

// The live 16-bit record that lists only `object`; 0 when there is none.
std::int16_t ownWordRecord(std::int32_t object) {
  const std::string own = std::to_string(object);
  for (std::int16_t record = 1; record <= T_SpMemory_cur; ++record) {
    const SpMemoryRecord& r = std::as_const(T_SpMemory)[record];
    if (r.VEntry == -1 && r.slogID_T_Obj == own && r.DATAlines == kMemoryWordBits) return record;
  }
  return 0;
}

bool freeLane(const std::string& entry) { return entry.empty() || entry == "0"; }

// Zero into the current lane at every address whose row holds something in one of the copies
// concerned (Tcurr only while an earlier snapshot is shown).
void clearCurrentLane(std::int32_t width) {
  const std::string zero = zeroDigits(width);
  const bool browsing = globBrowsingSnapshots == -1;
  for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
    const MemoryContainer& content = std::as_const(T_SpMemory)[globSpMemoryIDX].SpMemoryConteiner;
    auto filled = [&](const MemoryRows& rows) { return !std::as_const(rows)[row].empty(); };
    if (!filled(content.PocetnoStanje) && !filled(content.TekuceStanje) &&
        !(browsing && filled(content.Tcurr)))
      continue;
    for (std::int32_t address = (row - 1) * 32; address < row * 32; ++address) {
      const std::string at = fn_Math_DecToHex4_OnlyForMemory(address);
      if (filled(content.PocetnoStanje)) SpMemoryWrite(at, zero, kStateInitial);
      if (filled(content.TekuceStanje)) SpMemoryWrite(at, zero, kStateCurrent);
      if (browsing && filled(content.Tcurr)) SpMemoryWrite(at, zero, kStateTcurr);
    }
  }
}

bool joinFreeLane(std::int32_t object, std::int32_t width) {
  for (std::int16_t record = 1; record <= T_SpMemory_cur; ++record) {
    const SpMemoryRecord& shared = std::as_const(T_SpMemory)[record];
    if (shared.VEntry != -1 || shared.DATAlines >= kMemoryWordBits || shared.DATAlines != width)
      continue;
    std::vector<std::string> lanes = fn_SplitCommaList(shared.slogID_T_Obj);
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
      if (!freeLane(lanes[lane])) continue;
      lanes[lane] = std::to_string(object);
      std::string list;
      for (const std::string& entry : lanes)
        list += (list.empty() ? "" : ",") + (freeLane(entry) ? std::string("0") : entry);
      const std::int16_t own = ownWordRecord(object);
      T_SpMemory[record].slogID_T_Obj = list;
      globSpMemoryIDX = record;
      globSpMemoryObjectIDX = object;
      globSpMemoryLane = static_cast<std::int16_t>(lane + 1);
      globSpMemoryDATAlines = static_cast<std::int16_t>(width);
      clearCurrentLane(width);
      if (own > 0) T_SpMemory_Delete(own);
      return true;
    }
  }
  return false;
}

void reformatOwnRecord(std::int32_t object, std::int32_t width) {
  SpMemoryRecord& own = T_SpMemory[ownWordRecord(object)];
  for (MemoryRows* rows : {&own.SpMemoryConteiner.TekuceStanje,
                           &own.SpMemoryConteiner.PocetnoStanje, &own.SpMemoryConteiner.Tcurr})
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) (*rows)[row].clear();
  for (std::int32_t lane = 1; lane < kMemoryWordBits / width; ++lane) own.slogID_T_Obj += ",0";
  own.DATAlines = static_cast<std::int16_t>(width);
  ObjectRecord& o = T_Object[object];
  o.Stanje_Out = Fn_Bin2Hex(std::string(width, '0'));
  o.Stanje_Out_ps = o.Stanje_Out;
}

// Steps 1 to 10 of the width change; the caller refills the property panel.
void changeWidth(std::int32_t object, std::int32_t width) {
  if (width < 1 || width > kMostLines) return refuse(kOutOfScope, object);
  if (object < 1 || object > T_Object_cur) return refuse(kNoSuchObject, object);
  if (std::as_const(T_Object)[object].VEntry != -1) return refuse(kFreeObject, object);
  const ObjectRecord& o = std::as_const(T_Object)[object];
  if (anyConnectorConnected(o)) return refuse(kConnected, object);
  if (width == o.ExpandConn) return;
  const std::int16_t type = o.ID_T_TObj;
  if (type == kTypeMemory && (!narrowWidth(width) || ownWordRecord(object) == 0)) return;

  const TypeObjRecord& typeRow = std::as_const(T_TypeObj)[type];
  const std::int16_t oldSetting = o.ExpandConn;
  ObjectRecord& changed = T_Object[object];
  if (typeRow.nIn > 0) changed.Stanje_In = floatingValues(object, 1, typeRow.nIn, width);
  changed.ExpandConn = settingFor(changed, width);
  if (type != kTypeGenerator && typeRow.nOut > 0) {
    changed.Stanje_Out = floatingValues(object, typeRow.nIn + 1, typeRow.nIn + typeRow.nOut, width);
    changed.Stanje_Out_ps = changed.Stanje_Out;
  }
  if (type == kTypeMemory) Taster_frmDialog_Object_ChangeExpandValue_Tp_SubMemory(object, width);
  if (type == kTypeGenerator) {
    resizeGenerator(changed, oldSetting);
    return;
  }
  BazaPodataka_Object_Insert_Simulacija(type, object);
  T_Object[object].Stanje_Out_ps = std::as_const(T_Object)[object].Stanje_Out;
}

}  // namespace

void Taster_frmDialog_Object_ChangeExpandValue(std::int32_t object, std::int32_t width) {
  guarded("Taster_frmDialog_Object_ChangeExpandValue", [&] {
    changeWidth(object, width);
    windowServices().propertyPanel.refill("");
  });
}

bool Taster_frmDialog_Object_ChangeExpandValue_Tp_SubMemory(std::int32_t object,
                                                            std::int32_t width) {
  return guarded("Taster_frmDialog_Object_ChangeExpandValue_Tp_SubMemory", [&]() -> bool {
    if (!narrowWidth(width) || ownWordRecord(object) == 0) return false;
    if (!joinFreeLane(object, width)) reformatOwnRecord(object, width);
    return true;
  });
}

}  // namespace kel
