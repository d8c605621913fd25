// Sub-module and memory deletion: the walks that empty a deleted sub-module's subtree and the
// release of a deleted memory object's lane. Called by the object deletion
// (design/object_delete.cpp). Every walk reads its table's count once and visits the records in
// ascending order; deleted records keep their fields, so a walk may follow them.
#include "design/submodule_delete.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/comma_list.h"
#include "core/errors.h"
#include "core/records.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "design/marks.h"
#include "platform/rounding.h"

namespace kel {

namespace {

// Empties a sub-module's subtree table by table: objects with their output signals first, then the
// remaining lines and their signals, then whatever hung on them, and the nested modules last.
// Membership is read from marks in Aux9 of T_Module, set once at the start, which must stay intact
// until the last walk ends. Later steps still read links through records that earlier steps
// deleted. Memory objects are released through a comma list of object numbers in which 0 marks a
// free lane.
constexpr std::int32_t kBusKind = -1;        // TipSignala of a bus
constexpr std::int32_t kUnboundClone = -1;   // LinkLineIDX of an implicit clone without a line
constexpr std::int16_t kFullWordWidth = 16;  // a memory of this width holds one object

// Whether module `module` lies in the subtree marked by the last depth computation.
bool inMarkedSubtree(std::int32_t module) { return T_Module[module].Aux9 == 1; }

// The module of screen `screen`.
std::int32_t moduleOfScreen(std::int32_t screen) { return T_Screen[screen].ID_T_Module; }

}  // namespace

void Taster_Delete_Sp_SubModule(std::int32_t module) {
  guarded("Taster_Delete_Sp_SubModule", [&] {
    // Aux5, Aux6: parents and levels of the modules; Aux9: the modules below this one.
    const ScratchClaim auxMarks("the sub-module deletion", AuxTable::Module, {5, 6, 9});
    BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(module);

    const std::int32_t objectCount = T_Object_cur;
    for (std::int32_t o = 1; o <= objectCount; ++o) {
      if (T_Object[o].VEntry != 0 && inMarkedSubtree(T_Object[o].ID_T_Module))
        BazaPodataka_Object_Delete_DelSpSubModule(o);
    }

    const std::int32_t lineCount = T_Line_cur;
    for (std::int32_t l = 1; l <= lineCount; ++l) {
      // A line belongs to the subtree through its screen; its signal is not consulted for that.
      if (T_Line[l].VEntry == 0 || !inMarkedSubtree(moduleOfScreen(T_Line[l].ID_T_Scr))) continue;
      const std::int32_t signal = T_Line[l].ID_T_Sig;
      // A line without a signal (-1) has nothing more to take along.
      if (signal >= 1) {
        // The hidden clones of a bus have no line of their own, so they are looked up by bus
        // number here. A signal with several lines comes through once per line, so both deletions
        // can run again for a signal already deleted.
        if (T_Signal[signal].TipSignala == kBusKind) Taster_Delete_UnVisibleIntlCln(signal);
        T_Signal_Delete(signal);
      }
      T_Line_Delete(l);
    }

    const std::int32_t stateLabelCount = T_LineSS_cur;
    for (std::int32_t r = 1; r <= stateLabelCount; ++r) {
      // Goes by the line being gone, not by the subtree marks, so this walk has to come after the
      // line walk.
      if (T_LineSS[r].VEntry != 0 && !T_Line.isLive(T_LineSS[r].ID_T_Line)) T_LineSS_Delete(r);
    }

    const std::int32_t portRecordCount = T_SpSM_cur;
    for (std::int32_t r = 1; r <= portRecordCount; ++r) {
      if (T_SpSM[r].VEntry == 0) continue;
      // The path runs from port record to placement to object; the first walk may already have
      // deleted both of these, and their fields are still needed here.
      const std::int32_t object = Ti_ScrObj[T_SpSM[r].ID_Ti_ScrObj].ID_T_Obj;
      if (inMarkedSubtree(T_Object[object].ID_T_Module)) T_SpSM_Delete(r);
    }

    const std::int32_t labelCount = T_LabelGP_cur;
    for (std::int32_t r = 1; r <= labelCount; ++r) {
      if (T_LabelGP[r].VEntry != 0 && inMarkedSubtree(moduleOfScreen(T_LabelGP[r].ID_T_Scr)))
        T_LabelGP_Delete(r);
    }

    const std::int32_t screenCount = T_Screen_cur;
    for (std::int32_t s = 1; s <= screenCount; ++s) {
      if (T_Screen[s].VEntry != 0 && inMarkedSubtree(moduleOfScreen(s))) T_Screen_Delete(s);
    }

    const std::int32_t moduleCount = T_Module_cur;
    for (std::int32_t m = 1; m <= moduleCount; ++m) {
      if (m != module && T_Module[m].VEntry != 0 && inMarkedSubtree(m)) T_Module_Delete(m);
    }
  });
}

void BazaPodataka_Object_Delete_DelSpSubModule(std::int32_t object) {
  guarded("BazaPodataka_Object_Delete_DelSpSubModule", [&] {
    // Read again after T_Object_Delete for the type, the module and the link range.
    const ObjectRecord& record = T_Object[object];
    const TypeObjRecord& type = T_TypeObj[record.ID_T_TObj];

    // Only output links are followed, so a signal that merely enters the object is not deleted
    // here.
    for (std::int32_t k = 0; k < type.nOut; ++k) {
      const std::int32_t signal = Ti_ObjSig[record.ID_Ti_ObjSig_IZL_od + k].ID_T_Signal;
      if (signal <= 0) continue;
      const std::int32_t lineCount = T_Line_cur;
      for (std::int32_t l = 1; l <= lineCount; ++l) {
        const LineRecord& line = T_Line[l];
        if (line.VEntry == 0) continue;
        // A positive ConnBUS takes the place of ID_T_Sig in the match: a line with ID_T_Sig 7 and
        // ConnBUS 12 goes with signal 12 and stays when signal 7 is deleted.
        if ((line.ConnBUS == 0 && line.ID_T_Sig == signal) ||
            (line.ConnBUS > 0 && line.ConnBUS == signal))
          T_Line_Delete(l);
      }
      // Clears the links of all objects, inputs included, so that no connector keeps the number of
      // the deleted signal.
      for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r)
        if (Ti_ObjSig[r].ID_T_Signal == signal) Ti_ObjSig[r].ID_T_Signal = 0;
      T_Signal_Delete(signal);
    }

    T_Object_Delete(object);

    if (record.ID_T_TObj == kTypeMemory) BazaPodataka_Object_Delete_DelSpSubMemory(object);

    const std::int32_t placementCount = Ti_ScrObj_cur;
    for (std::int32_t p = 1; p <= placementCount; ++p) {
      // The walk ends at the first live placement of the object, which is deleted only when its
      // screen belongs to the object's own module.
      if (Ti_ScrObj[p].VEntry == 0 || Ti_ScrObj[p].ID_T_Obj != object) continue;
      if (moduleOfScreen(Ti_ScrObj[p].ID_T_Scr) == record.ID_T_Module) Ti_ScrObj_Delete(p);
      break;
    }

    const std::int32_t connectors = type.nIn + type.nOut;
    // Input and output links are released as one range: with 2 inputs, 1 output and first link 40,
    // links 40 to 42 go. Without connectors the range would end before it starts, hence the test.
    if (record.ID_T_TObj != kTypeSubModule && connectors > 0) {
      const std::int32_t first = record.ID_Ti_ObjSig_UL_od;
      Ti_ObjectSignal_Delete(first, first + connectors - 1);
    }
  });
}

void Taster_Delete_UnVisibleIntlCln(std::int32_t bus) {
  guarded("Taster_Delete_UnVisibleIntlCln", [&] {
    const std::int32_t signalCount = T_Signal_cur;
    for (std::int32_t i = 1; i <= signalCount; ++i) {
      const SignalRecord& signal = T_Signal[i];
      if (signal.VEntry == 0 || signal.ImplicitClone.empty() || signal.LinkLineIDX != kUnboundClone)
        continue;
      // TipSignala of a bus member holds the number of its bus. The master looked up for the
      // second test may have been deleted earlier in this walk; its TipSignala is still read.
      const bool member = signal.TipSignala == bus;
      const bool cloneOfMember =
          signal.locCloneSig > 0 && T_Signal[signal.locCloneSig].TipSignala == bus;
      if (member || cloneOfMember) T_Signal_Delete(i);
    }
  });
}

void BazaPodataka_Object_Delete_DelSpSubMemory(std::int32_t object) {
  guarded("BazaPodataka_Object_Delete_DelSpSubMemory", [&] {
    const std::int32_t memoryCount = T_SpMemory_cur;
    for (std::int32_t r = 1; r <= memoryCount; ++r) {
      SpMemoryRecord& memory = T_SpMemory[r];
      if (memory.VEntry == 0) continue;
      std::vector<std::string> members = fn_SplitCommaList(memory.slogID_T_Obj);
      // The list's size stands for "not listed", and the walk then moves on to the next record.
      std::size_t found = members.size();
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (fn_CommaMemberNumber(members[i]) == object) {
          found = i;
          break;
        }
      }
      if (found == members.size()) continue;

      // The entry is overwritten, not removed, so the other objects keep their lanes: 5,9 without
      // object 9 becomes 5,0.
      members[found] = "0";
      // Entries that read as zero are all written as "0", because the test for an empty record
      // below compares text.
      for (std::string& member : members)
        if (fn_CommaMemberNumber(member) == 0) member = "0";
      memory.slogID_T_Obj = fn_JoinCommaList(members);

      // One object fills such a record, so it goes without a look at the other entries.
      if (memory.DATAlines >= kFullWordWidth) {
        T_SpMemory_Delete(r);
        return;
      }
      if (memory.DATAlines <= 0) throw Failure(11, kProgramName, "Division by zero");
      // Lanes are 16 divided by the width, rounded: width 4 gives 3 + 1 = 4, and width 6 gives
      // 1.67, rounded to 2, + 1 = 3. The record goes only if its list is exactly that many zeros.
      const std::int64_t lanes = roundHalfEven(16.0 / memory.DATAlines - 1) + 1;
      const std::vector<std::string> empty(static_cast<std::size_t>(lanes), "0");
      if (memory.slogID_T_Obj == fn_JoinCommaList(empty)) T_SpMemory_Delete(r);
      return;
    }
  });
}

}  // namespace kel
