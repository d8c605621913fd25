// The object commands of editor/object_commands.h.
#include "editor/object_commands.h"

#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/object_delete.h"
#include "editor/click_analysis.h"
#include "editor/frm_ge.h"
#include "platform/services.h"
#include "render/inversion_circles.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "render/selection_frames.h"
#include "simulation/evaluator_io.h"
#include "simulation/run_control.h"
#include "simulation/triggers.h"

namespace kel {
namespace {

// Stanje_Out_ps of a sub-module with ports.
constexpr char kPortModuleMark[] = "1";

// Needs both tests: the mark in Stanje_Out_ps counts only for an object of the sub-module type.
// deleteQuestion reads the mark alone because it has already turned every other type away.
bool isPortModule(const ObjectRecord& o) {
  return o.ID_T_TObj == kTypeSubModule && o.Stanje_Out_ps == kPortModuleMark;
}

// The question of Delete Object for `object`, English and Serbian.
std::pair<std::string, std::string> deleteQuestion(std::int32_t object) {
  // Sorts by type first: an object that is no sub-module gets the short question with its name, a
  // sub-module the long one with its symbol title and whether it has ports. The first text of the
  // pair is English, the second Serbian, the order in which GPoruka is given them.
  const ObjectRecord& o = std::as_const(T_Object)[object];
  if (o.ID_T_TObj != kTypeSubModule) {
    return {"Are you sure you want to delete the object '" + o.Naziv +
                "', WITH ALL its output signals?",
            "Da li ste sigurni da zelite da obrisete objekat '" + o.Naziv +
                "', SA SVIM njegovim izlaznim signalima?"};
  }
  // Grupa is the sub-module's row in T_Module. The row is read only while it is live; otherwise
  // the question shows an empty title.
  const std::string title =
      T_Module.isLive(o.Grupa) ? std::as_const(T_Module)[o.Grupa].SymbolTitle : std::string();
  const bool ports = o.Stanje_Out_ps == kPortModuleMark;
  return {std::string("The object is a ") + (ports ? "" : "Non ") + "Port Module: Module = '" +
              o.Naziv + "', Symbol Title = '" + title +
              "'.\r\nAre you sure you want to delete the object WITH ALL its output signals?",
          std::string("Objekat je ") + (ports ? "" : "Non ") + "Port Modul: Modul = '" + o.Naziv +
              "', Naslov Simbola = '" + title +
              "'.\r\nDa li ste sigurni da zelite da obrisete objekat SA SVIM njegovim izlaznim "
              "signalima?"};
}

// The shown-screen controls of a sub-module picture that move with it, in bring-to-front order:
// frame, picture, caption, open-mode mark.
void subModuleControls(FrmGE& ge, std::int32_t picture, int position, bool frontOrder) {
  // Position 0 brings a control to the front and 1 sends it to the back, so the control moved last
  // ends up outermost. Hence two orders: raising starts with the frame and leaves the open-mode
  // mark on top, lowering starts with the mark and leaves the frame at the bottom. Both give the
  // same stacking inside the symbol; one order for both would turn it over.
  platform::ControlArrayBase* front[] = {&ge.shpObject, &ge.imgObject, &ge.lblObject,
                                         &ge.shpOpenMode};
  platform::ControlArrayBase* back[] = {&ge.shpOpenMode, &ge.lblObject, &ge.imgObject,
                                        &ge.shpObject};
  for (platform::ControlArrayBase* array : frontOrder ? front : back)
    if (array->loaded(picture)) array->element(picture).zOrder(position);
}

// The port labels and dots of the Port Module placed at `placement`, each label before its dot.
void portControls(FrmGE& ge, std::int32_t placement, int position) {
  // Tp_SpSMC holds the ports of several placements mixed together, so the whole table is walked
  // and rows not in use (VEntry other than -1) or of another placement are passed over. Label and
  // dot share the index k but are checked apart, as either may not be loaded.
  for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row) {
    const SpSMCRecord& port = std::as_const(Tp_SpSMC)[row];
    if (port.VEntry != -1 || port.ScrObj != placement) continue;
    const std::int32_t k = port.IDXlblSpSMConn;
    if (ge.lblSpSMConn.loaded(k)) ge.lblSpSMConn[k].zOrder(position);
    if (ge.shpSpSMConn.loaded(k)) ge.shpSpSMConn[k].zOrder(position);
  }
}

// The gate of the commands that take a picture slot: inside the table, row in use, and placed. The
// range test stands first because it protects the index that follows. The callers look up object
// and placement without further checks, so they must call this before.
bool livePicture(std::int32_t picture) {
  return picture >= 1 && picture <= Tp_Image.cur && std::as_const(Tp_Image)[picture].VEntry == -1 &&
         placementOfPicture(picture) > 0;
}

}  // namespace

void Taster_mnu_Project_DataDefrag() {
  guarded("Taster_mnu_Project_DataDefrag", [&] { DefragmentAndCompact(); });
}

void Taster_mnu_PM_Object_DeleteObject(std::int32_t picture, std::int16_t ask,
                                       std::int16_t deleteSignals) {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Object_DeleteObject", step, [&] {
    globObjectDeleteAllowed = 0;  // until the checks let it go: No or no picture deletes nothing
    if (!livePicture(picture)) return;
    // Asks only when both the caller and the menu option want it; with `ask` other than -1 the
    // deletion goes ahead without a question.
    if (ask == -1 && mnu_Project_DelObjConfirm.checked()) {
      const auto [english, serbian] = deleteQuestion(objectOfPicture(picture));
      const int answer = platform::services().messageBox(
          GPoruka(english, serbian),
          platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2, "Delete Object");
      if (answer == platform::kAnsNo) return;
    }
    step = "[2]";
    std::int16_t selectionFlag = -1;
    BazaPodataka_Object_Delete(picture, 0, deleteSignals, selectionFlag);
    step = "[3]";
    // Also after a refusal: the checks may have rewritten marks the compaction clears.
    globProjectChanged = -1;
    windowServices().canvas.redrawMiniMap();
    step = "[5]";
    // Compaction comes last: it may move rows, so `picture` must not be used as a slot number
    // after it.
    Taster_mnu_Project_DataDefrag();
  });
}

void Taster_mnu_PM_Object_BringToFront(std::int32_t picture) {
  guarded("Taster_mnu_PM_Object_BringToFront", [&] {
    if (!livePicture(picture)) return;
    FrmGE& ge = *frmGE;
    const std::int32_t placement = placementOfPicture(picture);
    const std::int32_t object = objectOfPicture(picture);
    const ObjectRecord& o = std::as_const(T_Object)[object];
    if (o.ID_T_TObj == kTypeSubModule) {
      // The symbol goes up first, then its ports, then the inversion circles and the corner marks,
      // so that each group lies above the one before it.
      subModuleControls(ge, picture, 0, true);
      if (isPortModule(o)) portControls(ge, placement, 0);
    } else {
      ge.imgObject[picture].zOrder(0);
    }
    Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
    std::int16_t marks = -1;
    GraphEdit_Reselect_Object(static_cast<std::int16_t>(picture), marks);
  });
}

void Taster_mnu_PM_Object_SendToBack(std::int32_t picture) {
  guarded("Taster_mnu_PM_Object_SendToBack", [&] {
    if (!livePicture(picture)) return;
    FrmGE& ge = *frmGE;
    const std::int32_t placement = placementOfPicture(picture);
    const std::int32_t object = objectOfPicture(picture);
    const ObjectRecord& o = std::as_const(T_Object)[object];
    // The reverse of bringing to the front: what lies on top of the symbol goes back first and the
    // symbol last, so circles and ports stay above it.
    Object_ObjNotSign_DelZOrder("ZOrder", object, 1);
    if (o.ID_T_TObj == kTypeSubModule) {
      if (isPortModule(o)) portControls(ge, placement, 1);
      subModuleControls(ge, picture, 1, false);
    } else {
      ge.imgObject[picture].zOrder(1);
    }
    // Sent back after the object, so these two shapes end up beneath it.
    for (int frame : {0, 1})
      if (ge.shpMarginPicHW.loaded(frame)) ge.shpMarginPicHW[frame].zOrder(1);
    // Selecting raises what it selects, so another picture takes the selection.
    std::int32_t other = 0;
    // Takes the first index that is neither 0 nor the picture itself: with 0, 3 and 5 loaded and
    // picture 3 sent back, 5 is selected. When none is found `other` stays 0 and the picture
    // itself is selected again.
    for (const int index : ge.imgObject.indexes()) {
      if (index != 0 && index != picture) {
        other = index;
        break;
      }
    }
    std::int16_t marks = -1;
    GraphEdit_Reselect_Object(static_cast<std::int16_t>(other > 0 ? other : picture), marks);
  });
}

void Taster_mnu_PM_Signal_BringToFront_SendToBack(std::int32_t row, const std::string& word) {
  guarded("Taster_mnu_PM_Signal_BringToFront_SendToBack", [&] {
    const int position = word == "SendToBack" ? 1 : 0;
    if (row < 1 || row > Tp_LineScr.cur) return;
    // The clicked segment only names the line; the loop below then moves every segment of that
    // line on the shown screen.
    const std::int32_t line = std::as_const(Tp_LineScr)[row].Line;
    if (line < 1 || !T_Line.isLive(line)) return;
    FrmGE& ge = *frmGE;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      const LineScrRecord& segment = std::as_const(Tp_LineScr)[r];
      if (segment.VEntry != -1 || segment.Line != line) continue;
      if (segment.IdxLineConn > 0 && ge.LineConn.loaded(segment.IdxLineConn))
        ge.LineConn[segment.IdxLineConn].zOrder(position);
      // The dots follow their segment's line, so at the front they lie above it and at the back
      // below it.
      for (const std::int16_t dot : {segment.sc1, segment.sc2})
        if (dot > 0 && ge.shpConn.loaded(dot)) ge.shpConn[dot].zOrder(position);
    }
  });
}

void Taster_AddRemoveNotSign() {
  std::string step = "[1]";
  guarded("Taster_AddRemoveNotSign", step, [&] {
    const std::int32_t object = globNotSignObjIDX;
    if (object < 1 || !T_Object.isLive(object)) return;
    ObjectRecord& o = T_Object[object];
    const std::int16_t type = o.ID_T_TObj;
    if (type == kTypeSubModule || type == kTypeGenerator) return;
    step = "[2]";
    globProjectChanged = -1;
    const TypeObjRecord& typeRow = std::as_const(T_TypeObj)[type];
    const auto n = static_cast<std::size_t>(typeRow.nIn + typeRow.nOut);
    const std::int16_t k = globNotSignConnRank;
    // Only the last character counts. An empty text is taken as '0', so the command then puts the
    // circle on; a character other than '0' and '1' changes nothing.
    const char state = globNotSignState.empty() ? '0' : globNotSignState.back();
    bool changed = false;
    if (k >= 1 && static_cast<std::size_t>(k) <= n) {
      // ObjNotSign has one character per connector and the rank starts at 1. With two inputs and
      // one output, rank 3 turns an empty text into "000" and then "001".
      const auto at = static_cast<std::size_t>(k - 1);
      if (state == '0') {
        // A text read from a file may be shorter than the type's connectors: pad it first.
        if (o.ObjNotSign.size() < n) o.ObjNotSign.resize(n, '0');
        o.ObjNotSign[at] = '1';
        changed = true;
      } else if (state == '1' && !o.ObjNotSign.empty()) {
        if (at < o.ObjNotSign.size()) o.ObjNotSign[at] = '0';
        // A text without any '1' is stored as empty: "001" with rank 3 taken off becomes "000" and
        // then "". The padding above builds it up again when needed.
        if (o.ObjNotSign.find('1') == std::string::npos) o.ObjNotSign.clear();
        changed = true;
      }
    }
    if (changed) {
      step = "[5]";
      // The circles are built anew from the changed text: the old ones go first, then the new ones
      // are created and raised over the picture.
      Object_ObjNotSign_DelZOrder("DEL", object, 0);
      Object_ObjNotSign_Create(object);
      Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
      step = "[5.2]";
      // The order counts: the connector's values are prepared, the output is formed from them, and
      // only then is the display refreshed.
      SimulacijaPripremaVrednostiSignala(type, object, k);
      SimulacijaFormiranjeIzlaza(object, k);
      step = "[5.3]";
      Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    }
    step = "[6]";
    // Stands outside the branch, so it also runs when the text did not change, and after the new
    // output is formed when it did.
    Set_TriggersPrevState();
  });
}

}  // namespace kel
