// The field layout of every record section of a project file, in one place: for each section the
// fields of its record line in file order, each with its name, its written form and the record
// field it holds. The project writer writes records through these layouts, and the project reader
// and the module import read them through the same layouts, so a field is added, moved or given
// another form here and nowhere else. The Counters line has its own layout of 22 counters.
//
// What a reader does with a record once it is read (reference checks, the insert, the import's
// displacement) stays with the reader; the sections' list lines (trigger clocks and the two
// signal-graph lists) and the memory content lines are not records and are written and read
// where they are used.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "files/project_fields.h"
#include "files/project_format.h"

namespace kel {

// How a field is written and read back.
enum class FieldForm : std::uint8_t {
  kText,         // a single-line text ("|" and line breaks replaced when written)
  kInt8,         // 0 to 255
  kInt16,        // 16-bit integer
  kInt32,        // 32-bit integer
  kCoordinate,   // 32-bit position, size or offset on a screen (within kScreenCoordinateLimit)
  kTruthWord,    // "True" / "False" (also a number when read)
  kTruthNumber,  // "-1" when the value is -1, else "0"; read: -1 when the number is -1, else 0
  kReal,         // a number with "." as decimal separator
  kClone,        // a signal's locCloneSig, ClnLOd and ClnLDo in one column
  kModuleText,   // a module text, on a line of its own after the record line
  kPath,         // a line path: comma-terminated whole numbers (0 empty), a start point and steps
                 // (every point it reaches within kScreenCoordinateLimit)
  kLabelPlacement,  // name-label placements: comma-terminated triples X, Y, type (0 to 255)
};

template <class R>
using FieldMember = std::variant<std::string R::*, std::uint8_t R::*, std::int16_t R::*,
                                 std::int32_t R::*, double R::*>;

template <class R>
struct ProjectField {
  const char* name;
  FieldForm form;
  FieldMember<R> member;
};

template <class R>
struct RecordLayout {
  ProjectSection section;
  std::span<const ProjectField<R>> fields;

  const char* sectionName() const { return kProjectSections[section].name; }
  // The fields on the record line itself (the module texts follow on lines of their own).
  std::size_t lineFields() const {
    std::size_t n = 0;
    for (const ProjectField<R>& f : fields)
      if (f.form != FieldForm::kModuleText) ++n;
    return n;
  }
};

// ---------------------------------------------------------------------------------------------
// The layouts, section by section.

inline constexpr ProjectField<SysClockRecord> kSysClockFields[] = {
    {"SysClock", FieldForm::kInt16, &SysClockRecord::SysClock},
    {"VEntry", FieldForm::kTruthNumber, &SysClockRecord::VEntry},
};

inline constexpr ProjectField<ClockRecord> kClockFields[] = {
    {"Clock", FieldForm::kInt16, &ClockRecord::Clock},
    {"Naziv", FieldForm::kText, &ClockRecord::Naziv},
    {"ID_T_SysClock", FieldForm::kInt16, &ClockRecord::ID_T_SysClock},
};

inline constexpr ProjectField<ModuleRecord> kModuleFields[] = {
    {"Naziv", FieldForm::kText, &ModuleRecord::Naziv},
    {"ID_T_Module", FieldForm::kInt16, &ModuleRecord::ID_T_Module},
    {"ID_T_Clock", FieldForm::kInt16, &ModuleRecord::ID_T_Clock},
    {"TreeHW", FieldForm::kInt16, &ModuleRecord::TreeHW},
    {"lblObjectInd", FieldForm::kInt16, &ModuleRecord::lblObjectInd},
    {"SymbolTitle", FieldForm::kText, &ModuleRecord::SymbolTitle},
    {"OpenMode", FieldForm::kInt16, &ModuleRecord::OpenMode},
    {"ScaleWidth", FieldForm::kInt32, &ModuleRecord::ScaleWidth},
    {"NonPortConn", FieldForm::kText, &ModuleRecord::NonPortConn},
    {"locDesc", FieldForm::kModuleText, &ModuleRecord::locDesc},
    {"locNote", FieldForm::kModuleText, &ModuleRecord::locNote},
    {"locMisc", FieldForm::kModuleText, &ModuleRecord::locMisc},
};

inline constexpr ProjectField<ScreenRecord> kScreenFields[] = {
    {"Naziv", FieldForm::kText, &ScreenRecord::Naziv},
    {"ID_T_Scr", FieldForm::kInt16, &ScreenRecord::ID_T_Scr},
    {"ID_T_Module", FieldForm::kInt16, &ScreenRecord::ID_T_Module},
    {"Nivo", FieldForm::kInt16, &ScreenRecord::Nivo},
    {"Object_broj", FieldForm::kInt16, &ScreenRecord::Object_broj},
    {"Line_broj", FieldForm::kInt16, &ScreenRecord::Line_broj},
};

inline constexpr ProjectField<ObjectRecord> kObjectFields[] = {
    {"Naziv", FieldForm::kText, &ObjectRecord::Naziv},
    {"ID_T_Module", FieldForm::kInt16, &ObjectRecord::ID_T_Module},
    {"ID_T_TObj", FieldForm::kInt16, &ObjectRecord::ID_T_TObj},
    {"ID_Ti_ObjSig_UL_od", FieldForm::kInt32, &ObjectRecord::ID_Ti_ObjSig_UL_od},
    {"ID_Ti_ObjSig_IZL_od", FieldForm::kInt32, &ObjectRecord::ID_Ti_ObjSig_IZL_od},
    {"Stanje_In", FieldForm::kText, &ObjectRecord::Stanje_In},
    {"Stanje_Out", FieldForm::kText, &ObjectRecord::Stanje_Out},
    {"Stanje_Out_ps", FieldForm::kText, &ObjectRecord::Stanje_Out_ps},
    {"Grupa", FieldForm::kInt16, &ObjectRecord::Grupa},
    {"Nivo", FieldForm::kInt16, &ObjectRecord::Nivo},
    {"ExpandConn", FieldForm::kInt16, &ObjectRecord::ExpandConn},
    {"Desc", FieldForm::kText, &ObjectRecord::Desc},
    {"ObjNotSign", FieldForm::kText, &ObjectRecord::ObjNotSign},
    {"USimul", FieldForm::kTruthWord, &ObjectRecord::USimul},
};

inline constexpr ProjectField<SignalRecord> kSignalFields[] = {
    {"SNaziv", FieldForm::kText, &SignalRecord::SNaziv},
    {"Naziv", FieldForm::kText, &SignalRecord::Naziv},
    {"OrigSNaziv", FieldForm::kText, &SignalRecord::OrigSNaziv},
    {"Bitova", FieldForm::kInt16, &SignalRecord::Bitova},
    {"Stanje", FieldForm::kText, &SignalRecord::Stanje},
    {"ID_T_Obj_od", FieldForm::kInt32, &SignalRecord::ID_T_Obj_od},
    {"ID_T_Conn_od", FieldForm::kInt16, &SignalRecord::ID_T_Conn_od},
    {"Grupa", FieldForm::kInt16, &SignalRecord::Grupa},
    {"Nivo", FieldForm::kInt16, &SignalRecord::Nivo},
    {"TipSignala", FieldForm::kInt32, &SignalRecord::TipSignala},
    {"PortTip", FieldForm::kInt8, &SignalRecord::PortTip},
    {"PortNaziv", FieldForm::kText, &SignalRecord::PortNaziv},
    {"*locCloneSig", FieldForm::kClone, &SignalRecord::locCloneSig},
    {"PartCloneIDs_T_Sig", FieldForm::kText, &SignalRecord::PartCloneIDs_T_Sig},
    {"PartCloneLines", FieldForm::kText, &SignalRecord::PartCloneLines},
    {"ImplicitClone", FieldForm::kText, &SignalRecord::ImplicitClone},
    {"NPMConnSpotID", FieldForm::kInt32, &SignalRecord::NPMConnSpotID},
    {"LinkLineIDX", FieldForm::kInt32, &SignalRecord::LinkLineIDX},
    {"SigNotSign", FieldForm::kInt8, &SignalRecord::SigNotSign},
    {"USimul", FieldForm::kTruthWord, &SignalRecord::USimul},
    {"InterClock", FieldForm::kText, &SignalRecord::InterClock},
};

inline constexpr ProjectField<LineRecord> kLineFields[] = {
    {"Tip_od", FieldForm::kText, &LineRecord::Tip_od},
    {"Tip_do", FieldForm::kText, &LineRecord::Tip_do},
    {"OLV_od", FieldForm::kInt32, &LineRecord::OLV_od},
    {"OLV_do", FieldForm::kInt32, &LineRecord::OLV_do},
    {"OLVpoz_od", FieldForm::kInt32, &LineRecord::OLVpoz_od},
    {"OLVpoz_do", FieldForm::kInt32, &LineRecord::OLVpoz_do},
    {"ID_T_Sig", FieldForm::kInt32, &LineRecord::ID_T_Sig},
    {"LabSigNameX", FieldForm::kCoordinate, &LineRecord::LabSigNameX},
    {"LabSigNameY", FieldForm::kCoordinate, &LineRecord::LabSigNameY},
    {"LabSigNameTip", FieldForm::kInt8, &LineRecord::LabSigNameTip},
    {"Putanja", FieldForm::kPath, &LineRecord::Putanja},
    {"LabSigNamePoz", FieldForm::kLabelPlacement, &LineRecord::LabSigNamePoz},
    {"ID_T_Scr", FieldForm::kInt16, &LineRecord::ID_T_Scr},
    {"ConnBUS", FieldForm::kInt32, &LineRecord::ConnBUS},
};

inline constexpr ProjectField<LineSSRecord> kLineSSFields[] = {
    {"ID_T_Line", FieldForm::kInt32, &LineSSRecord::ID_T_Line},
    {"IDX_LabSigState", FieldForm::kInt16, &LineSSRecord::IDX_LabSigState},
    {"LabSigTip", FieldForm::kInt8, &LineSSRecord::LabSigTip},
    {"LabSigStateX", FieldForm::kCoordinate, &LineSSRecord::LabSigStateX},
    {"LabSigStateY", FieldForm::kCoordinate, &LineSSRecord::LabSigStateY},
    {"RbrLine", FieldForm::kInt16, &LineSSRecord::RbrLine},
};

inline constexpr ProjectField<ScrObjRecord> kScrObjFields[] = {
    {"ID_T_Scr", FieldForm::kInt16, &ScrObjRecord::ID_T_Scr},
    {"ID_T_Obj", FieldForm::kInt32, &ScrObjRecord::ID_T_Obj},
    {"Height", FieldForm::kCoordinate, &ScrObjRecord::Height},
    {"Width", FieldForm::kCoordinate, &ScrObjRecord::Width},
    {"Top", FieldForm::kCoordinate, &ScrObjRecord::Top},
    {"Left", FieldForm::kCoordinate, &ScrObjRecord::Left},
    {"Ugao", FieldForm::kInt16, &ScrObjRecord::Ugao},
    {"ImageIDX", FieldForm::kInt16, &ScrObjRecord::ImageIDX},
};

inline constexpr ProjectField<ObjSigRecord> kObjSigFields[] = {
    {"ID_T_Obj", FieldForm::kInt32, &ObjSigRecord::ID_T_Obj},
    {"ID_T_Conn", FieldForm::kInt16, &ObjSigRecord::ID_T_Conn},
    {"ID_T_Signal", FieldForm::kInt32, &ObjSigRecord::ID_T_Signal},
};

// The record line of a memory; its 64 content lines follow it.
inline constexpr ProjectField<SpMemoryRecord> kSpMemoryFields[] = {
    {"ADRlines", FieldForm::kInt16, &SpMemoryRecord::ADRlines},
    {"DATAlines", FieldForm::kInt16, &SpMemoryRecord::DATAlines},
    {"slogID_T_Obj", FieldForm::kText, &SpMemoryRecord::slogID_T_Obj},
    {"SimulClockPropagation", FieldForm::kInt16, &SpMemoryRecord::SimulClockPropagation},
};

inline constexpr ProjectField<SpSMRecord> kSpSMFields[] = {
    {"ID_Ti_ScrObj", FieldForm::kInt32, &SpSMRecord::ID_Ti_ScrObj},
    {"BrInConn", FieldForm::kInt16, &SpSMRecord::BrInConn},
    {"BrOutConn", FieldForm::kInt16, &SpSMRecord::BrOutConn},
    {"NazivTip", FieldForm::kInt8, &SpSMRecord::NazivTip},
    {"PortNaziv", FieldForm::kText, &SpSMRecord::PortNaziv},
    {"PortSignal", FieldForm::kText, &SpSMRecord::PortSignal},
    {"PortZauzet", FieldForm::kText, &SpSMRecord::PortZauzet},
};

inline constexpr ProjectField<LabelGPRecord> kLabelGPFields[] = {
    {"ID_T_Scr", FieldForm::kInt32, &LabelGPRecord::ID_T_Scr},
    {"LabFontSize", FieldForm::kReal, &LabelGPRecord::LabFontSize},
    {"LabFontIUB", FieldForm::kInt16, &LabelGPRecord::LabFontIUB},
    {"LabGPLeft", FieldForm::kCoordinate, &LabelGPRecord::LabGPLeft},
    {"LabGPTop", FieldForm::kCoordinate, &LabelGPRecord::LabGPTop},
    {"IDXlblGP", FieldForm::kInt16, &LabelGPRecord::IDXlblGP},
    {"Caption", FieldForm::kText, &LabelGPRecord::Caption},
};

// The line holds the signal first, although the section header names the event first.
inline constexpr ProjectField<TriggRecord> kTriggFields[] = {
    {"ID_T_Sig", FieldForm::kInt32, &TriggRecord::ID_T_Sig},
    {"EventID", FieldForm::kInt16, &TriggRecord::EventID},
    {"PrevState", FieldForm::kText, &TriggRecord::PrevState},
    {"EventValue", FieldForm::kText, &TriggRecord::EventValue},
};

inline constexpr RecordLayout<SysClockRecord> kSysClockLayout{kSecSysClock, kSysClockFields};
inline constexpr RecordLayout<ClockRecord> kClockLayout{kSecClock, kClockFields};
inline constexpr RecordLayout<ModuleRecord> kModuleLayout{kSecModule, kModuleFields};
inline constexpr RecordLayout<ScreenRecord> kScreenLayout{kSecScreen, kScreenFields};
inline constexpr RecordLayout<ObjectRecord> kObjectLayout{kSecObject, kObjectFields};
inline constexpr RecordLayout<SignalRecord> kSignalLayout{kSecSignal, kSignalFields};
inline constexpr RecordLayout<LineRecord> kLineLayout{kSecLine, kLineFields};
inline constexpr RecordLayout<LineSSRecord> kLineSSLayout{kSecLineSS, kLineSSFields};
inline constexpr RecordLayout<ScrObjRecord> kScrObjLayout{kSecScrObj, kScrObjFields};
inline constexpr RecordLayout<ObjSigRecord> kObjSigLayout{kSecObjSig, kObjSigFields};
inline constexpr RecordLayout<SpMemoryRecord> kSpMemoryLayout{kSecSpMemory, kSpMemoryFields};
inline constexpr RecordLayout<SpSMRecord> kSpSMLayout{kSecSpSM, kSpSMFields};
inline constexpr RecordLayout<LabelGPRecord> kLabelGPLayout{kSecLabelGP, kLabelGPFields};
inline constexpr RecordLayout<TriggRecord> kTriggLayout{kSecTrigg, kTriggFields};

// ---------------------------------------------------------------------------------------------
// The Counters line.

struct CounterField {
  const char* name;
  std::int64_t low;           // the range a file may hold
  std::int64_t high;          // (the capacity of the table counted)
  std::int64_t (*current)();  // the value the writer writes
};
extern const std::array<CounterField, kCountersFieldsFull> kCounterFields;

// Index of each table count in the Counters line (0-based).
enum ProjectCounter {
  kCntSysClock = 0,
  kCntSysClockIdx = 1,
  kCntTime = 2,
  kCntLatest = 3,
  kCntClock = 4,
  kCntModule = 5,
  kCntScreen = 7,
  kCntObject = 9,
  kCntSignal = 10,
  kCntLine = 11,
  kCntLineSS = 12,
  kCntScrObj = 13,
  kCntObjSig = 14,
  kCntSpMemory = 15,
  kCntSpSM = 16,
  kCntLabelGP = 17,
  kCntTrigg = 18,
  kCntTriggClk = 19,
  kCntGraphSig = 20,
  kCntGraphClock = 21,
};

// Appends the Counters line of the current project (with its CR LF).
void writeProjectCounters(std::string& out);

// Checks the Counters line `r` (the full form of 22 fields or the older one of 18) and puts its
// values into `counters` (22 of them, those the older form lacks 0); true for the full form.
bool readProjectCounters(const ProjectRecordFields& r, std::vector<std::int64_t>& counters);

// ---------------------------------------------------------------------------------------------
// Writing and reading one record through its layout.

// Appends an integer in decimal.
void appendInteger(std::string& out, std::int64_t value);

// One field of a record line in its written form (not for kModuleText).
template <class R>
void appendField(std::string& out, const ProjectField<R>& field, const R& r) {
  switch (field.form) {
    case FieldForm::kText:
    case FieldForm::kPath:
    case FieldForm::kLabelPlacement: {
      const std::string& value = r.*std::get<std::string R::*>(field.member);
      if (value.find_first_of("|\r\n") == std::string::npos) {
        out += value;
      } else {
        out += fn_SingleLineField(value);
      }
      return;
    }
    case FieldForm::kInt8:
      appendInteger(out, r.*std::get<std::uint8_t R::*>(field.member));
      return;
    case FieldForm::kInt16:
      appendInteger(out, r.*std::get<std::int16_t R::*>(field.member));
      return;
    case FieldForm::kInt32:
    case FieldForm::kCoordinate:
      appendInteger(out, r.*std::get<std::int32_t R::*>(field.member));
      return;
    case FieldForm::kTruthWord:
      out += r.*std::get<std::int16_t R::*>(field.member) != 0 ? "True" : "False";
      return;
    case FieldForm::kTruthNumber:
      out += r.*std::get<std::int16_t R::*>(field.member) == -1 ? "-1" : "0";
      return;
    case FieldForm::kReal:
      out += fn_DoubleFieldOut(r.*std::get<double R::*>(field.member));
      return;
    case FieldForm::kClone:
      if constexpr (std::is_same_v<R, SignalRecord>) {
        out += fn_CloneFieldOut(r.locCloneSig, r.ClnLOd, r.ClnLDo);
      }
      return;
    case FieldForm::kModuleText:
      return;
  }
}

// Appends record `r` as the lines of its section, each ending in CR LF.
template <class R>
void writeProjectRecord(std::string& out, const RecordLayout<R>& layout, const R& r) {
  bool first = true;
  for (const ProjectField<R>& field : layout.fields) {
    if (field.form == FieldForm::kModuleText) continue;
    if (!first) out += '|';
    first = false;
    appendField(out, field, r);
  }
  out += "\r\n";
  for (const ProjectField<R>& field : layout.fields) {
    if (field.form != FieldForm::kModuleText) continue;
    out += fn_ModuleTextToLine(r.*std::get<std::string R::*>(field.member));
    out += "\r\n";
  }
}

// Reads the next record of the layout's section from `input` into `r` (record number `record`
// in messages), every field converted and range-checked by its form; the module texts are read
// from their own lines. Refuses the file (ProjectFileRefusal) at the first field that does not
// convert. Returns the record line's fields for the reader's further checks.
template <class R>
ProjectRecordFields readProjectRecord(ProjectFileInput& input, const RecordLayout<R>& layout,
                                      std::int64_t record, R& r) {
  ProjectRecordFields fields(input, layout.sectionName(), record, layout.lineFields());
  std::size_t n = 0;
  for (const ProjectField<R>& field : layout.fields) {
    if (field.form == FieldForm::kModuleText) continue;
    ++n;
    switch (field.form) {
      case FieldForm::kText:
        r.*std::get<std::string R::*>(field.member) = fields.text(n);
        break;
      case FieldForm::kPath:
        r.*std::get<std::string R::*>(field.member) =
            fields.field(n) == kHiddenLinePath ? std::string(kHiddenLinePath) : fields.linePath(n);
        break;
      case FieldForm::kLabelPlacement:
        r.*std::get<std::string R::*>(field.member) = fields.field(n) == kHiddenLineLabels
                                                          ? std::string(kHiddenLineLabels)
                                                          : fields.labelPlacements(n);
        break;
      case FieldForm::kInt8:
        r.*std::get<std::uint8_t R::*>(field.member) = fields.u8(n);
        break;
      case FieldForm::kInt16:
        r.*std::get<std::int16_t R::*>(field.member) = fields.i16(n);
        break;
      case FieldForm::kInt32:
        r.*std::get<std::int32_t R::*>(field.member) = fields.i32(n);
        break;
      case FieldForm::kCoordinate:
        r.*std::get<std::int32_t R::*>(field.member) = fields.coordinate(n);
        break;
      case FieldForm::kTruthWord:
        r.*std::get<std::int16_t R::*>(field.member) = fields.truth(n);
        break;
      case FieldForm::kTruthNumber:
        r.*std::get<std::int16_t R::*>(field.member) = fields.i32(n) == -1 ? -1 : 0;
        break;
      case FieldForm::kReal:
        r.*std::get<double R::*>(field.member) = fields.real(n);
        break;
      case FieldForm::kClone:
        if constexpr (std::is_same_v<R, SignalRecord>) {
          if (!fn_CloneFieldIn(fields.field(n), r.locCloneSig, r.ClnLOd, r.ClnLDo)) {
            fields.fail("field " + std::to_string(n) + " is no clone field");
          }
        }
        break;
      case FieldForm::kModuleText:
        break;
    }
  }
  for (const ProjectField<R>& field : layout.fields) {
    if (field.form != FieldForm::kModuleText) continue;
    r.*std::get<std::string R::*>(field.member) = fn_LineToModuleText(input.readLine());
  }
  return fields;
}

}  // namespace kel
