// The sub-module replacement command. The old and the new sub-module objects are held by marks in
// their records (T_Object Aux1) rather than by index, so that every compaction the command and the
// commands it calls run leaves them found; their placements and modules are looked up again from
// the objects after each such step.
#include "commands/submodule_replace.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/submodule_add.h"
#include "core/comma_list.h"
#include "core/compaction.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/line_geometry.h"
#include "design/marks.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "editor/frm_ge.h"
#include "editor/object_commands.h"
#include "files/module_import.h"
#include "files/submodule_symbol.h"
#include "modules/connection_transfer.h"
#include "platform/control_array.h"
#include "platform/rounding.h"
#include "simulation/bus_links.h"
#include "simulation/run_control.h"

namespace kel {

namespace {

constexpr char kProcedure[] = "Taster_mnu_PM_Object_SubModule_ReplaceMod";
constexpr char kReplaceCode[] = "Message=635:";
constexpr char kPortModuleMark[] = "1";
// Offset of the new symbol from the old one in mode 2, twips.
constexpr std::int32_t kBesideOffset = 100;
// Marks of the old and the new sub-module object while the command runs.
constexpr std::int32_t kOldObjectMark = 0x5EB1ACE0;
constexpr std::int32_t kNewObjectMark = 0x5EB1ACE1;

constexpr char kCannotDeleteEnglish[] = "Existing Modul cannot be deleted. Operation is canceled.";
constexpr char kCannotDeleteSerbian[] =
    "Postojeci Modul ne moze biti obrisan. Operacija se obustavlja.";
constexpr char kDoneWithEnglish[] = "Module replacing with ALL connections is done.";
constexpr char kDoneWithSerbian[] = "Zamena modula sa SVIM vezama je zavrsena.";
constexpr char kDoneWithoutEnglish[] = "Module replacing without ANY connection is done.";
constexpr char kDoneWithoutSerbian[] = "Zamena modula bez IJEDNE veze je zavrsena.";

// The sub-module object that carries a mark (the first live one), 0 when none does.
std::int32_t markedObject(std::int32_t mark) {
  for (std::int32_t o = 1; o <= T_Object_cur; ++o)
    if (T_Object.isLive(o) && std::as_const(T_Object)[o].Aux1 == mark) return o;
  return 0;
}

// Puts a mark on an object, keeping the group-selection value it held.
class ObjectMark {
 public:
  explicit ObjectMark(std::int32_t mark) : mark_(mark) {}
  ObjectMark(const ObjectMark&) = delete;
  ObjectMark& operator=(const ObjectMark&) = delete;
  ~ObjectMark() { release(); }

  void set(std::int32_t object) {
    release();
    claim_.emplace("the sub-module replacement", AuxTable::Object, std::initializer_list<int>{1},
                   AuxUse::Borrow);
    saved_ = T_Object[object].Aux1;
    T_Object[object].Aux1 = mark_;
    active_ = true;
  }
  std::int32_t find() const { return active_ ? markedObject(mark_) : 0; }
  // Gives the object its own value back; copies of the mark left in freed rows by a compaction
  // are cleared too, so that no later insert inherits one.
  void release() {
    if (!active_) return;
    active_ = false;
    const std::int32_t saved = saved_;
    const std::int32_t mark = mark_;
    T_Object.forEachAllocated([saved, mark](std::int32_t, ObjectRecord& record) {
      if (record.Aux1 == mark) record.Aux1 = record.VEntry != 0 ? saved : 0;
    });
    claim_.reset();
  }

 private:
  std::int32_t mark_;
  std::int32_t saved_ = 0;
  bool active_ = false;
  std::optional<ScratchClaim> claim_;  // the borrowed group-selection mark
};

// The placement of an object (its first live one), 0 when none.
std::int32_t placementOf(std::int32_t object) {
  for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p)
    if (Ti_ScrObj.isLive(p) && std::as_const(Ti_ScrObj)[p].ID_T_Obj == object) return p;
  return 0;
}

// The module a sub-module object stands for (through its screen), 0 when none.
std::int32_t moduleOf(std::int32_t object) {
  const std::int16_t screen = std::as_const(T_Object)[object].Grupa;
  if (!T_Screen.isLive(screen)) return 0;
  const std::int32_t module = std::as_const(T_Screen)[screen].ID_T_Module;
  return T_Module.isLive(module) ? module : 0;
}

bool isPortModule(std::int32_t object) {
  return std::as_const(T_Object)[object].Stanje_Out_ps == kPortModuleMark;
}

void refuseDeletion() {
  GMsgBoxText(kCannotDeleteEnglish, kCannotDeleteSerbian, kMsgCritical, "Edit", -1,
              std::string(kReplaceCode) + "0.1");
}

// The deletion checks of the old sub-module as they will stand when it is deleted: in mode 1 its
// outside connections have moved to the new sub-module by then, so the checks run with them set
// aside (and put back right after). True when the deletion will be allowed.
bool deletionAllowed(std::int32_t object, std::int32_t module, std::int16_t mode) {
  std::vector<std::pair<std::int32_t, SignalRecord>> signals;
  std::vector<std::pair<std::int32_t, LineRecord>> lines;
  if (mode == kReplaceWithConnections) {
    if (isPortModule(object)) {
      for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
        if (!T_Line.isLive(l)) continue;
        const LineRecord& line = std::as_const(T_Line)[l];
        const bool atStart = line.Tip_od == "O" && line.OLV_od == object;
        const bool atEnd = line.Tip_do == "O" && line.OLV_do == object;
        if (!atStart && !atEnd) continue;
        lines.emplace_back(l, line);
        if (atStart) T_Line[l].OLV_od = 0;
        if (atEnd) T_Line[l].OLV_do = 0;
      }
    } else {
      const ScratchClaim auxMarks("the sub-module replacement", AuxTable::Signal, {5});
      BazaPodataka_T_Signal_AuxLong_PripadnostSignala(module);
      auto inner = [](std::int64_t s) {
        return s >= 1 && s <= T_Signal_cur && std::as_const(T_Signal)[s].Aux5 == 1;
      };
      for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
        if (!T_Signal.isLive(s) || std::as_const(T_Signal)[s].Aux5 != 0) continue;
        const SignalRecord& outer = std::as_const(T_Signal)[s];
        bool joined = inner(outer.locCloneSig);
        std::vector<std::string> kept;
        if (!outer.PartCloneIDs_T_Sig.empty()) {
          for (const std::string& member : fn_SplitCommaList(outer.PartCloneIDs_T_Sig)) {
            std::int64_t value = 0;
            try {
              value = fn_CommaMemberNumber(member);
            } catch (const Failure&) {
              value = 0;
            }
            if (inner(value)) {
              joined = true;
            } else {
              kept.push_back(member);
            }
          }
        }
        if (!joined) continue;
        signals.emplace_back(s, outer);
        SignalRecord& changed = T_Signal[s];
        if (inner(changed.locCloneSig)) changed.locCloneSig = 0;
        if (!changed.PartCloneIDs_T_Sig.empty())
          changed.PartCloneIDs_T_Sig = fn_JoinCommaList(kept);
      }
    }
  }
  BazaPodataka_Object_Delete_Provere(object, 0);
  const bool allowed = globObjectDeleteAllowed != 0;
  for (auto& [index, record] : signals) {
    T_Signal[index].locCloneSig = record.locCloneSig;
    T_Signal[index].PartCloneIDs_T_Sig = std::move(record.PartCloneIDs_T_Sig);
  }
  for (const auto& [index, record] : lines) {
    T_Line[index].OLV_od = record.OLV_od;
    T_Line[index].OLV_do = record.OLV_do;
  }
  return allowed;
}

// Moves the new symbol by (dx, dy): its controls, its placement and, for a Port Module, its
// connector rows and their label and dot controls (gMoveObject_PomeranjeSpSubModule).
void moveNewSymbol(std::int32_t object, std::int32_t placement, std::int32_t dx, std::int32_t dy) {
  FrmGE& ge = *frmGE;
  auto move = [dx, dy](platform::ControlArrayBase& array, std::int32_t index) {
    if (index <= 0 || !array.loaded(index)) return;
    platform::Control& control = array.element(index);
    control.move(control.left() + dx, control.top() + dy);
  };
  ScrObjRecord& place = Ti_ScrObj[placement];
  const std::int32_t picture = place.ImageIDX;
  if (picture > 0 && ge.imgObject.loaded(picture)) {
    for (platform::ControlArrayBase* array : std::initializer_list<platform::ControlArrayBase*>{
             &ge.imgObject, &ge.shpObject, &ge.lblObject, &ge.shpOpenMode}) {
      move(*array, picture);
    }
    place.Top = roundHalfEven(ge.imgObject[picture].top());
    place.Left = roundHalfEven(ge.imgObject[picture].left());
  } else {
    place.Top += dy;
    place.Left += dx;
  }
  if (!isPortModule(object)) return;
  for (std::int32_t row = 1; row <= Tp_SpSMC_cur; ++row) {
    SpSMCRecord& port = Tp_SpSMC[row];
    if (port.VEntry == 0 || port.ScrObj != placement) continue;
    port.Left += dx;
    port.Top += dy;
    move(ge.lblSpSMConn, port.IDXlblSpSMConn);
    move(ge.shpSpSMConn, port.IDXlblSpSMConn);
  }
}

// The offset that brings the new symbol to the old one's spot (mode 1) or beside it (mode 2).
std::pair<std::int32_t, std::int32_t> placementOffset(const ScrObjRecord& oldPlace,
                                                      const ScrObjRecord& newPlace,
                                                      std::int16_t mode) {
  std::int32_t dx = oldPlace.Left - newPlace.Left;
  std::int32_t dy = oldPlace.Top - newPlace.Top;
  if (mode == kReplaceWithoutConnections) {
    dx += kBesideOffset;
    if (newPlace.Left + dx + newPlace.Width > kCanvasWidth - globPlacementStep)
      dx -= 2 * kBesideOffset;
    dy += kBesideOffset;
    if (newPlace.Top + dy + newPlace.Height > kCanvasHeight - globPlacementStep)
      dy -= 2 * kBesideOffset;
  }
  return {dx, dy};
}

}  // namespace

void resetSubModuleReplaceValues() {
  globPMObjectScrObjIDX = 0;
  Taster_ReplaceMod_ClearWork();
}

void Taster_mnu_PM_Object_SubModule_ReplaceMod(std::int16_t mode) {
  std::string step = "[1]";
  ObjectMark oldMark(kOldObjectMark);
  ObjectMark newMark(kNewObjectMark);
  bool editorDisabled = false;
  auto finish = [&editorDisabled](bool normalPointer) {
    if (normalPointer) windowServices().pointer.normal();
    if (editorDisabled) windowServices().canvas.enable(true);
  };
  const auto onFailure = [&] {
    oldMark.release();
    newMark.release();
  };
  guarded(kProcedure, step, onFailure, [&] {
    Taster_ReplaceMod_ClearWork();

    // [1] The chosen sub-module, held through the compaction.
    const std::int32_t chosenPlacement = globPMObjectScrObjIDX;
    if (!Ti_ScrObj.isLive(chosenPlacement)) return;
    const std::int32_t chosen = std::as_const(Ti_ScrObj)[chosenPlacement].ID_T_Obj;
    if (!T_Object.isLive(chosen) || std::as_const(T_Object)[chosen].ID_T_TObj != kTypeSubModule)
      return;
    oldMark.set(chosen);
    Defragmentation();
    windowServices().canvas.enable(false);
    editorDisabled = true;

    // [2] [3] The old sub-module and the settings the new one takes over.
    step = "[2]";
    std::int32_t oldObject = oldMark.find();
    std::int32_t oldPlacement = placementOf(oldObject);
    std::int32_t oldModule = moduleOf(oldObject);
    if (oldObject == 0 || oldPlacement == 0 || oldModule == 0) {
      finish(false);
      return;
    }
    const ModuleRecord& module = std::as_const(T_Module)[oldModule];
    globReplacedTreeHW = module.TreeHW;
    globReplacedLblObjectInd = module.lblObjectInd;
    globReplacedOpenMode = module.OpenMode;
    globReplacedScaleWidth = module.ScaleWidth;
    globReplacedWidth = std::as_const(Ti_ScrObj)[oldPlacement].Width;
    globReplacedHeight = std::as_const(Ti_ScrObj)[oldPlacement].Height;
    const bool oldIsPortModule = isPortModule(oldObject);

    // [4] The old sub-module must be deletable once the replacement is done, in both modes;
    // otherwise nothing is imported.
    step = "[4]";
    if (!deletionAllowed(oldObject, oldModule, mode)) {
      refuseDeletion();
      finish(false);
      return;
    }

    // [5] [6] The old module's signals, and in mode 1 its spot links.
    step = "[5]";
    BazaPodataka_T_Signal_AuxLong_PripadnostSignala(oldModule);
    if (mode == kReplaceWithConnections && !oldIsPortModule) Taster_ReplaceMod_SaveSpotLinks();

    // [7] Add Module in the replace kind places the new sub-module and imports the file.
    step = "[7]";
    globImportModuleTopModule = -1;
    globAddModuleObject = 0;
    // The project as it stands now: a refusal after the import takes back what Add Module made.
    const ImportTakeBack before = ImEx_ImportModule_Before();
    Taster_mnuFile_Project_AddModule_Load(oldIsPortModule ? kImportWithPorts : kImportWithOutPorts,
                                          mode);

    // [8] No room for the new object.
    step = "[8]";
    if (globObjectInsertOK == 0 && globAddModuleObject == 0) {
      finish(true);
      return;
    }

    // [9] Busy pointer; the hold timer enables the editor once more.
    windowServices().pointer.hourglass();
    windowServices().canvas.armHoldTimer(7);

    // [10] Dialog cancelled or file refused.
    step = "[10]";
    if (globImportModuleTopModule == -1 || globImportModuleOK != -1 ||
        !T_Object.isLive(globAddModuleObject)) {
      finish(false);
      return;
    }

    // [11] The new sub-module.
    step = "[11]";
    globProjectChanged = -1;
    newMark.set(globAddModuleObject);
    auto resolve = [&](std::int32_t& newObject, std::int32_t& newPlacement,
                       std::int32_t& newModule) {
      oldObject = oldMark.find();
      oldPlacement = placementOf(oldObject);
      oldModule = moduleOf(oldObject);
      newObject = newMark.find();
      newPlacement = placementOf(newObject);
      newModule = newObject > 0 ? moduleOf(newObject) : 0;
    };
    std::int32_t newObject = 0;
    std::int32_t newPlacement = 0;
    std::int32_t newModule = 0;
    resolve(newObject, newPlacement, newModule);

    // [12] Connections; a refusal removes the new sub-module again.
    step = "[12]";
    bool accepted = true;
    if (!oldIsPortModule) {
      accepted = Taster_ReplaceMod_NonPortTransfer(oldModule, newModule, mode);
      resolve(newObject, newPlacement, newModule);
    } else if (mode == kReplaceWithConnections) {
      accepted = Taster_ReplaceMod_PortTransfer(oldObject, newObject);
    }
    if (!accepted) {
      // The new sub-module is the command's own: it is taken back with all Add Module made, and
      // no deletion rule of the user's deletions is asked.
      step = "[18]";
      newMark.release();
      Taster_mnuFile_Project_AddModule_TakeBack(before);
      windowServices().canvas.repaint();
      finish(true);
      return;
    }
    if (mode == kReplaceWithConnections && !oldIsPortModule)
      Taster_ReplaceMod_NonPortLinks(oldModule, newModule, oldObject, newObject);

    // [13] [14] [15] The new symbol where the old one stood (mode 2: beside it), selected.
    step = "[13]";
    const auto [dx, dy] = placementOffset(std::as_const(Ti_ScrObj)[oldPlacement],
                                          std::as_const(Ti_ScrObj)[newPlacement], mode);
    moveNewSymbol(newObject, newPlacement, dx, dy);
    windowServices().canvas.selectPicture(std::as_const(Ti_ScrObj)[newPlacement].ImageIDX);

    // [16] The old sub-module goes (mode 1 without its output signals, mode 2 with them).
    step = "[16]";
    const std::int32_t oldPicture = std::as_const(Ti_ScrObj)[oldPlacement].ImageIDX;
    oldMark.release();
    Taster_mnu_PM_Object_DeleteObject(oldPicture, 0, mode == kReplaceWithConnections ? 0 : -1);
    windowServices().canvas.repaint();
    const bool oldDeleted = globObjectDeleteAllowed != 0;

    // [17] Spot IDs, bus links, refresh and the closing message.
    step = "[17]";
    Taster_ReplaceMod_SpotIDTranslation();
    Taster_OutBus2Bus_AllROOTs_ReCreate();
    windowServices().canvas.redrawMiniMap();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    if (!oldDeleted) {
      refuseDeletion();
    } else if (mode == kReplaceWithConnections) {
      GMsgBoxText(kDoneWithEnglish, kDoneWithSerbian, kMsgInformation, "Edit", -1, "");
    } else {
      GMsgBoxText(kDoneWithoutEnglish, kDoneWithoutSerbian, kMsgInformation, "Edit", -1, "");
    }
    newMark.release();
    finish(true);
  });
}

}  // namespace kel
