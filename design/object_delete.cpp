// Object deletion: the checks (undefined IN port of a Port Module, the output signals of an
// ordinary object, the clones and part clones of a sub-module's inner signals) and the deletion in
// its fixed order. Called by the object delete command; the sub-module replacement runs the
// checks alone.
#include "design/object_delete.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/comma_list.h"
#include "core/compaction.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/marks.h"
#include "design/signal_delete.h"
#include "design/submodule_delete.h"
#include "simulation/undefined_port_names.h"

namespace kel {

namespace {

// Stanje_Out_ps of a sub-module object that stands for a Port Module.
constexpr char kPortModuleMark[] = "1";

// The removal's modes: with the output signals the checks marked (freeing the line ends at the
// object), the object alone, or the take-back of an object a command has just placed.
constexpr std::int16_t kWithMarkedSignals = -1;
constexpr std::int16_t kObjectAlone = 0;
constexpr std::int16_t kTakeBack = 1;

constexpr char kCrLf[] = "\r\n";
constexpr char kCanceledEnglish[] = "Operation is canceled.";
constexpr char kCanceledSerbian[] = "Operacija se obustavlja.";

// The refusals of the checks: message 310 with its step, the first line (the detail text of the
// refused signal follows it directly) in both languages.
// The owner of the deletion's scratch marks.
constexpr char kObjectDeletion[] = "the object deletion";

struct Refusal {
  const char* step;
  const char* english;
  const char* serbian;
};
constexpr Refusal kRefusedUndefinedInPort = {
    "0.3",
    "The Port Module has at least one connected Undefined signal as In Port.\r\n"
    "It is mandatory to delete such signal before deleting Port Module object.",
    "Port Modul ima bar jedan prikljuceni Nedefinisani signal kao In Port.\r\n"
    "Obavezno je obrisati takav signal pre brisanja objekta Port Modula."};
constexpr Refusal kRefusedOutputConnector = {
    "0.5", "At least ONE signal from output conector is protected against deleting.",
    "Bar JEDAN signal sa izlaznog konektora je zasticen od brisanja."};
constexpr Refusal kRefusedOutputPort = {
    "1.1", "At least ONE signal from output port is protected against deleting.",
    "Bar JEDAN signal sa izlaznog porta je zasticen od brisanja."};
constexpr Refusal kRefusedNonPortClone = {
    "1.3", "At least ONE NonPort Module output signal is protected against deleting.",
    "Bar JEDAN izlazni signal NonPort Modula je zasticen od brisanja."};
constexpr Refusal kRefusedNonPortPartClone = {
    "1.5", "At least ONE NonPort Module output signal is protected against deleting.",
    "Bar JEDAN izlazni signal NonPort Modula je zasticen od brisanja."};

void showRefusal(const Refusal& refusal, const std::string& detail) {
  GMsgBoxText(std::string(refusal.english) + detail + kCrLf + kCanceledEnglish,
              std::string(refusal.serbian) + detail + kCrLf + kCanceledSerbian, kMsgCritical,
              "Edit", -1, std::string("Message=310:") + refusal.step);
}

// The detail line of a refused signal: the signal, and the clone that blocked it when the signal
// checks named one.
std::string refusedSignalDetail(std::int32_t signal) {
  std::string detail = std::string(kCrLf) + "(Master_Signal='" + T_Signal[signal].SNaziv +
                       "', idx=" + std::to_string(signal) + ") - ";
  const std::int32_t clone = globSigDelBlockIDX;
  if (clone > 0)
    detail += "(Clone_Signal='" + T_Signal[clone].SNaziv + "', idx=" + std::to_string(clone) + ")";
  return detail;
}

// Whether a Port Module's object has a line of an undefined-IN-port signal at it on the shown
// screen.
bool portModuleHoldsUndefinedInPort(std::int32_t object, std::string& step) {
  step = "[2]";
  UndefPort2011_Popis_Identification();
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    const LineScrRecord& segment = Tp_LineScr[row];
    if (segment.VEntry == 0 || segment.Line <= 0) continue;
    const LineRecord& line = T_Line[segment.Line];
    if (line.ID_T_Sig <= 0 || !T_Signal.isLive(line.ID_T_Sig)) continue;
    step = "[2.1]";
    UndefPort2011_Popis_Identification_TransferIntoGlobValuesUP2011(line.ID_T_Sig);
    if (globUP2011_Found != -1) continue;
    step = "[2.2]";
    if ((line.Tip_od == "O" && line.OLV_od == object) ||
        (line.Tip_do == "O" && line.OLV_do == object))
      return true;
  }
  step = "[1]";
  return false;
}

// Checks of an ordinary object: every linked output signal must pass the signal checks.
void checkOrdinaryObject(std::int32_t object, std::int16_t silent) {
  const ObjectRecord& record = T_Object[object];
  const TypeObjRecord& type = T_TypeObj[record.ID_T_TObj];
  globSigDelOK = -1;
  std::string detail;
  for (std::int32_t k = 0; k < type.nOut; ++k) {
    const ObjSigRecord& link = Ti_ObjSig[record.ID_Ti_ObjSig_IZL_od + k];
    if (link.VEntry == 0 || link.ID_T_Signal <= 0) continue;
    BazaPodataka_Signal_Delete_Provere(link.ID_T_Signal, 0, 0, 0);
    if (globSigDelOK != -1) {
      detail = refusedSignalDetail(link.ID_T_Signal);
      break;
    }
    T_Signal[link.ID_T_Signal].Aux4 = 1;
  }
  if (globSigDelOK == -1) return;
  globObjectDeleteAllowed = 0;
  if (silent == 0) showRefusal(kRefusedOutputConnector, detail);
}

// The inner signals of a sub-module that outside signals use as clone master or part-clone
// source (or, for a Port Module, the inner signals of the ports that lines start at), ascending.
std::vector<std::int32_t> subModuleMasters(std::int32_t object, bool portModule) {
  std::vector<char> marked(static_cast<std::size_t>(T_Signal_cur) + 1, 0);
  auto mark = [&marked](std::int64_t signal) {
    if (signal >= 1 && signal <= T_Signal_cur) marked[static_cast<std::size_t>(signal)] = 1;
  };
  if (portModule) {
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      if (Tp_LineScr[row].VEntry == 0) continue;
      const LineRecord& line = T_Line[Tp_LineScr[row].Line];
      if (line.Tip_od == "O" && line.OLV_od == object && T_Signal.isLive(line.OLVpoz_od))
        mark(line.OLVpoz_od);
    }
  } else {
    const std::int32_t module = T_Screen[T_Object[object].Grupa].ID_T_Module;
    BazaPodataka_T_Signal_AuxLong_PripadnostSignala(module);
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      const SignalRecord& signal = T_Signal[s];
      if (signal.VEntry == 0 || signal.Aux5 != 0) continue;
      if (signal.locCloneSig > 0 && T_Signal[signal.locCloneSig].Aux5 == 1)
        mark(signal.locCloneSig);
      if (signal.PartCloneIDs_T_Sig.empty()) continue;
      for (const std::string& member : fn_SplitCommaList(signal.PartCloneIDs_T_Sig)) {
        const std::int64_t source = fn_CommaMemberNumber(member);
        if (T_Signal[source].Aux5 == 1) mark(source);
      }
    }
  }
  std::vector<std::int32_t> masters;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
    if (marked[static_cast<std::size_t>(s)] != 0) masters.push_back(s);
  return masters;
}

// Checks of a sub-module: every live signal that clones a master (or, for a NonPort Module
// shown without ports, takes part of it) must pass the signal checks; a part clone made partly
// of signals outside is refused.
void checkSubModule(std::int32_t object, std::int16_t silent) {
  const std::string& kind = T_Object[object].Stanje_Out_ps;
  const bool portModule = kind == kPortModuleMark;
  const bool partCloneStage = kind.empty();
  const std::vector<std::int32_t> masters = subModuleMasters(object, portModule);
  auto isMaster = [&masters](std::int32_t signal) {
    for (std::int32_t m : masters)
      if (m == signal) return true;
    return false;
  };

  std::string detail;
  std::string note;
  // The verdict is this check's own, also when no signal is looked at.
  globSigDelOK = -1;
  for (std::int32_t j = 1; j <= T_Signal_cur; ++j) {
    globSigDelOK = -1;
    detail.clear();
    if (T_Signal[j].VEntry == 0) continue;

    if (T_Signal[j].locCloneSig > 0 && isMaster(T_Signal[j].locCloneSig)) {
      BazaPodataka_Signal_Delete_Provere(j, 0, 0, 0);
      if (globSigDelOK == -1) {
        T_Signal[j].Aux4 = 1;
      } else {
        detail = refusedSignalDetail(j);
        note = "Clone";
      }
    }

    if (partCloneStage) {
      std::int32_t taken = 0;
      for (std::size_t position = 0; position < masters.size(); ++position) {
        const std::string& list = T_Signal[j].PartCloneIDs_T_Sig;
        if (list.empty()) continue;
        note.clear();
        const std::vector<std::string> members = fn_SplitCommaList(list);
        bool refused = false;
        for (const std::string& member : members) {
          if (fn_CommaMemberNumber(member) != masters[position]) continue;
          BazaPodataka_Signal_Delete_Provere(j, 0, 0, 0);
          if (globSigDelOK == -1) {
            T_Signal[j].Aux4 = 1;
            ++taken;
          } else {
            detail = refusedSignalDetail(j);
            note = "PartClone";
            refused = true;
            break;
          }
        }
        if (refused) break;
        if (position + 1 == masters.size() && taken > 0 &&
            taken < static_cast<std::int32_t>(members.size())) {
          T_Signal[j].Aux4 = 0;
          globSigDelOK = 0;
          detail = std::string(kCrLf) + "(PartClone_Signal='" + T_Signal[j].SNaziv +
                   "', idx=" + std::to_string(j) + ")";
          note = "PartClone";
          break;
        }
      }
    }

    if (globSigDelOK == 0) break;
  }
  if (globSigDelOK != 0) return;

  globObjectDeleteAllowed = 0;
  if (silent != 0) return;
  if (portModule) {
    showRefusal(kRefusedOutputPort, detail);
  } else if (note == "PartClone") {
    showRefusal(kRefusedNonPortPartClone, detail);
  } else {
    showRefusal(kRefusedNonPortClone, detail);
  }
}

// Removes the port record of a shown Port Module placement with its port rows and their canvas
// controls, then packs the port-row table.
void deletePortRecordOf(std::int32_t placement) {
  for (std::int32_t r = 1; r <= T_SpSM_cur; ++r) {
    if (T_SpSM[r].VEntry == 0 || T_SpSM[r].ID_Ti_ScrObj != placement) continue;
    T_SpSM_Delete(r);
    for (std::int32_t row = 1; row <= Tp_SpSMC_cur; ++row) {
      SpSMCRecord& port = Tp_SpSMC[row];
      if (port.VEntry == 0 || port.SpSM != r) continue;
      windowServices().canvas.unloadControl("lblSpSMConn", port.IDXlblSpSMConn);
      windowServices().canvas.unloadControl("shpSpSMConn", port.IDXlblSpSMConn);
      port.VEntry = 0;
    }
    break;
  }
  Defragmentation_Tp_SpSMC();
}

// After an object went without its output signals (mode 0) or with them: nothing that stays
// may name a record the deletion freed, since the next insert takes that index again and would
// silently become the signal's driver, master or line end. A signal whose driver went becomes
// undriven; a clone or part-clone whose master or source went becomes an ordinary undriven
// signal; a line end at the freed object becomes a free end.
void releaseWhatNamesFreedRecords(std::int32_t object) {
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    SignalRecord& signal = T_Signal[s];
    if (signal.ID_T_Obj_od == object) {
      signal.ID_T_Obj_od = -1;
      signal.ID_T_Conn_od = -1;
    }
    if (signal.locCloneSig > 0 && !T_Signal.isLive(signal.locCloneSig)) {
      signal.locCloneSig = 0;
      signal.ClnLOd = 0;
      signal.ClnLDo = 0;
      signal.ImplicitClone.clear();
    }
    if (!signal.PartCloneIDs_T_Sig.empty()) {
      bool sourceFreed = false;
      for (const std::string& member : fn_SplitCommaList(signal.PartCloneIDs_T_Sig))
        if (!T_Signal.isLive(fn_CommaMemberNumber(member))) sourceFreed = true;
      if (sourceFreed) {
        signal.PartCloneIDs_T_Sig.clear();
        signal.PartCloneLines.clear();
      }
    }
  }
  for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    LineRecord& line = T_Line[l];
    if (line.Tip_od == "O" && line.OLV_od == object) {
      line.Tip_od = "V";
      line.OLV_od = 0;
      line.OLVpoz_od = 1;
    }
    if (line.Tip_do == "O" && line.OLV_do == object) {
      line.Tip_do = "V";
      line.OLV_do = 0;
      line.OLVpoz_do = 1;
    }
  }
}

}  // namespace

void BazaPodataka_Object_Delete_Provere(std::int32_t object, std::int16_t silent) {
  std::string step = "[1]";
  guarded("BazaPodataka_Object_Delete_Provere", step, [&] {
    // Aux4: the output signals that go with the object; Aux5: the signals of its module.
    const ScratchClaim auxMarks(kObjectDeletion, AuxTable::Signal, {4, 5});
    globObjectDeleteAllowed = -1;
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      T_Signal[s].Aux4 = 0;
      T_Signal[s].Aux5 = 0;
    }

    const ObjectRecord& record = T_Object[object];
    if (record.ID_T_TObj == kTypeSubModule && record.Stanje_Out_ps == kPortModuleMark &&
        portModuleHoldsUndefinedInPort(object, step)) {
      globObjectDeleteAllowed = 0;
      if (silent == 0) showRefusal(kRefusedUndefinedInPort, "");
      return;
    }

    switch (record.ID_T_TObj) {
      case kTypeScreenStartPort:
      case kTypeScreenEndPort:
        return;
      case kTypeSubModule:
        checkSubModule(object, silent);
        return;
      default:
        checkOrdinaryObject(object, silent);
        return;
    }
  });
}

namespace {

// Removes the object shown in picture slot `pictureIdx` with its controls, records and links, and
// a sub-module's tree and port record; `mode` as BazaPodataka_Object_Delete's, or kTakeBack for an
// object just placed that nothing names yet.
void removeObject(std::int32_t pictureIdx, std::int16_t mode, std::int16_t& selectionFlag) {
  const std::int32_t placement = Tp_Image[pictureIdx].ScrObj;
  const std::int32_t object = Ti_ScrObj[placement].ID_T_Obj;
  const ObjectRecord& record = T_Object[object];
  const std::int16_t typeCode = record.ID_T_TObj;
  const bool subModule = typeCode == kTypeSubModule;
  std::int32_t module = 0;
  if (subModule && record.Grupa > 0) {
    module = T_Screen[record.Grupa].ID_T_Module;
    Taster_Delete_Sp_SubModule(module);
  } else if (typeCode == kTypeMemory) {
    BazaPodataka_Object_Delete_DelSpSubMemory(object);
  }

  windowServices().canvas.unloadControl("imgObject", pictureIdx);
  if (subModule) {
    windowServices().canvas.unloadControl("shpObject", pictureIdx);
    windowServices().canvas.unloadControl("lblObject", pictureIdx);
    windowServices().canvas.unloadControl("shpOpenMode", pictureIdx);
  }

  T_Screen[Screen_ID_show].Object_broj =
      static_cast<std::int16_t>(T_Screen[Screen_ID_show].Object_broj - 1);

  for (std::int32_t row = 1; row <= Tp_ONC_cur; ++row) {
    if (Tp_ONC[row].VEntry == 0 || Tp_ONC[row].Obj != object) continue;
    windowServices().canvas.unloadControl("shpObjNotConn", Tp_ONC[row].ONCIDX);
    Tp_ONC_Delete(row);
  }
  Defragmentation_Tp_ONC();

  if (mode == kWithMarkedSignals) {
    const std::int32_t signalCount = T_Signal_cur;
    for (std::int32_t s = 1; s <= signalCount; ++s) {
      if (T_Signal[s].VEntry == 0 || T_Signal[s].Aux4 != 1) continue;
      // The checks allowed every marked signal; a deletion before this one must not withdraw
      // that verdict.
      globSigDelOK = -1;
      Taster_mnu_PM_Signal_DeleteSignal(s, -1, 0, 0);
    }
  }

  T_Object_Delete(object);
  Ti_ScrObj_Delete(placement);
  Tp_Image_Delete(pictureIdx);

  const TypeObjRecord& type = T_TypeObj[typeCode];
  const std::int32_t connectors = type.nIn + type.nOut;
  if (!subModule && connectors > 0) {
    const std::int32_t first = record.ID_Ti_ObjSig_UL_od;
    Ti_ObjectSignal_Delete(first, first + connectors - 1);
  }

  windowServices().canvas.reselectObject(0, selectionFlag);

  Defragmentation_Tp_LineScr();

  if (subModule) {
    if (record.Stanje_Out_ps == kPortModuleMark) deletePortRecordOf(placement);
    if (module > 0) T_Module_Delete(module);
  }

  if (mode == kWithMarkedSignals && typeCode != kTypeScreenStartPort &&
      typeCode != kTypeScreenEndPort) {
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      LineRecord& line = T_Line[l];
      if (line.VEntry == 0 || line.OLV_do != object) continue;
      line.Tip_do = "V";
      line.OLV_do = 0;
      line.OLVpoz_do = 1;
    }
  }

  if (mode != kTakeBack && typeCode != kTypeScreenStartPort && typeCode != kTypeScreenEndPort)
    releaseWhatNamesFreedRecords(object);

  if (module > 0 && T_Module[module].OpenMode == 0 && globProgramMode == "Edit")
    windowServices().hierarchyTree.remove("r" + std::to_string(module));
}

}  // namespace

void BazaPodataka_Object_Delete(std::int32_t pictureIdx, std::int16_t silent, std::int16_t mode,
                                std::int16_t& selectionFlag) {
  guarded("BazaPodataka_Object_Delete", [&] {
    const ScratchClaim auxMarks(kObjectDeletion, AuxTable::Signal, {4, 5});
    const std::int32_t object = Ti_ScrObj[Tp_Image[pictureIdx].ScrObj].ID_T_Obj;
    BazaPodataka_Object_Delete_Provere(object, silent);
    if (globObjectDeleteAllowed == 0) return;
    removeObject(pictureIdx, mode == -1 ? kWithMarkedSignals : kObjectAlone, selectionFlag);
  });
}

void BazaPodataka_Object_TakeBack(std::int32_t pictureIdx) {
  guarded("BazaPodataka_Object_TakeBack", [&] {
    std::int16_t selection = -1;
    removeObject(pictureIdx, kTakeBack, selection);
  });
}

}  // namespace kel
