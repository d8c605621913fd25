// Presses on labels over pictures and the object pop-up menu (editor/click_analysis.h).
#include "editor/click_analysis.h"

#include <cmath>
#include <limits>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "editor/generator_commands.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "editor/popup_menus.h"
#include "platform/rounding.h"
#include "render/line_colours.h"
#include "render/line_hit_test.h"
#include "render/selection.h"

namespace kel {
namespace {

// Answers a press on a label that covers the canvas's pictures and sets up the object pop-up menu.
// The label point becomes a canvas point, pictureUnder looks for a picture there, and a hit is
// selected whatever the button. Only a right press goes on to a menu: the object's when a picture
// was hit, else the canvas menu fitted to the label. The object menu finds the connector nearest
// to the last picture press in step 0 and captions its item in step 1; the two share
// globNotSignState, so step 0 has to come first.
platform::MenuItem* item(const char* id, std::int16_t index = -1) {
  return windowServices().mainWindow.menuItem(id, index);
}
// A null item is passed over, so an id that finds nothing changes nothing and raises no error;
// show and check treat it the same way.
void enable(const char* id, bool on, std::int16_t index = -1) {
  if (platform::MenuItem* m = item(id, index)) m->setEnabled(on);
}
void show(const char* id, bool on) {
  if (platform::MenuItem* m = item(id)) m->setVisible(on);
}
void check(const char* id, bool on, std::int16_t index) {
  if (platform::MenuItem* m = item(id, index)) m->setChecked(on);
}

// The highest picture index whose visible picture contains the canvas point, edges included;
// 0 when none.
std::int16_t pictureUnder(FrmGE& ge, std::int32_t x, std::int32_t y) {
  // The loop has no early exit: a later match overwrites an earlier one. With pictures 3 and 7
  // both over the point, the result is 7.
  std::int16_t hit = 0;
  for (std::int32_t row = 1; row <= Tp_Image.cur; ++row) {
    // Freed rows and unloaded elements are skipped before imgObject[row] is read.
    if (Tp_Image[row].VEntry != -1 || !ge.imgObject.loaded(row)) continue;
    const platform::Image& picture = ge.imgObject[row];
    if (!picture.visible()) continue;
    // Place and size are rounded separately and then added: left 10.5 and width 20.5 give 10 and
    // 20, so the right edge is 30, not 31.
    const std::int32_t left = roundHalfEven(picture.left());
    const std::int32_t top = roundHalfEven(picture.top());
    if (x >= left && x <= left + roundHalfEven(picture.width()) && y >= top &&
        y <= top + roundHalfEven(picture.height()))
      hit = static_cast<std::int16_t>(row);
  }
  return hit;
}

// The segment of signal label `index` becomes the selected segment.
void selectLabelSegment(std::int32_t index) {
  globSelLineScrIDX = fn_izLabelSigIDX_Daj_Tp_LineSigIDX(index);
  // The test keeps an index of 0 or less away from Tp_LineScr; such a label leaves -1 as its
  // connected line.
  globSelLineConnIDX = globSelLineScrIDX > 0 ? Tp_LineScr[globSelLineScrIDX].IdxLineConn : -1;
}

// The canvas menu for a signal label: its signal selected, its label item enabled.
void prepareSignalLabel(platform::Label& label, std::int32_t index, const char* labelItem) {
  label.setBorderStyle(1);
  enable(labelItem, true);
  selectLabelSegment(index);
  GraphEdit_Reselect_Signal();
  Farbanje_linija();
  Format_mnu_PM_Signal();
  // Repeated so that the label's own segment is the selected one when the menu opens, whatever the
  // calls in between left in the two globals.
  selectLabelSegment(index);
}

}  // namespace

void DaLiJeKlikIznadObjIliPicture(int button, std::int32_t index, std::int32_t x, std::int32_t y,
                                  std::int32_t left, std::int32_t top, const std::string& kind) {
  std::string step = "[1]";
  guarded("DaLiJeKlikIznadObjIliPicture[frmGE]", step, [&] {
    FrmGE& ge = frmGE.get();
    // A label edit still open is ended first, before this press changes the selection or the kept
    // label values.
    if (ge.txtEditLabel.visible()) txtEditLabel_LostFocus();
    step = "[2]";
    // A press at (5, 3) in a label lying at (100, 40) is the canvas point (105, 43).
    globCanvasPressX = x + left;
    globCanvasPressY = y + top;
    step = "[3]";
    const std::int16_t hit = pictureUnder(ge, globCanvasPressX, globCanvasPressY);
    if (hit > 0) {
      std::int16_t marks = -1;
      GraphEdit_Reselect_Object(hit, marks);
    }
    step = "[4]";
    platform::Label* label = nullptr;
    // An element that is not loaded leaves label null, and the later steps then do without it.
    if (kind == "lblSigName" && ge.lblSigName.loaded(index)) {
      label = &ge.lblSigName[index];
      // Brought forward before the label itself, so that the label ends up in front of its line.
      if (ge.lineSigNameNot.loaded(index)) ge.lineSigNameNot[index].zOrder(0);
    } else if (kind == "lblSigState" && ge.lblSigState.loaded(index)) {
      label = &ge.lblSigState[index];
    } else if (kind == "lblGP" && ge.lblGP.loaded(index)) {
      label = &ge.lblGP[index];
    }
    if (label != nullptr) label->zOrder(0);
    step = "[5]";
    // Kind and button are kept for every press; all that follows belongs to the right button.
    globEditLabelKind = kind;
    globMouseButton = static_cast<std::int16_t>(button);
    if (button != platform::kRightButton) return;
    step = "[6]";
    if (kind == "lblSigName" && label != nullptr) globEditLabelCaption = label->caption();
    if (hit > 0) {
      step = "[7]";
      // The press counts as one on the object from here on, so the label's kind is replaced and
      // the label's own menu is never reached.
      globEditLabelKind = "lblObject";
      globEditLabelIDX = globSelObjImageIDX;
      const std::int32_t object = Ti_ScrObj[Tp_Image[hit].ScrObj].ID_T_Obj;
      imgObject_MouseDown_mnu_PM_Object_SelectObject(object, hit);
      windowServices().mainWindow.showPopupMenu("frmMDI.mnu_PM_Object", -1);
      return;
    }
    step = "[8]";
    // Both calls come before the enabling below, which they could otherwise undo. When no label
    // was found, the menu still opens, with nothing enabled for a label.
    Format_mnu_PM_Canvas_EditMode();
    Format_mnu_PM_Canvas_Labels_AllFalse();
    if (label != nullptr) {
      if (kind == "lblSigState") {
        globLblSigStateIDX = index;
        prepareSignalLabel(*label, index, "mnu_PM_Canvas_SigState");
      } else if (kind == "lblSigName") {
        globLblSigNameIDX = index;
        prepareSignalLabel(*label, index, "mnu_PM_Canvas_SigName");
      } else {
        globLblGPIDX = index;
        label->setBorderStyle(1);
        for (const char* id :
             {"mnu_PM_Canvas_EditLblGP", "mnu_PM_Canvas_LblGPCreateCopy",
              "mnu_PM_Canvas_LblGPFSDown", "mnu_PM_Canvas_LblGPFSUp", "mnu_PM_Canvas_DeleteLblGP"})
          enable(id, true);
        const platform::Font& font = label->font();
        const bool styles[] = {font.bold, font.italic, font.underline};
        // The style items are elements 0 to 2 of one menu item, in the order of the array: a bold,
        // underlined label gets checks on 0 and 2.
        for (std::int16_t style = 0; style < 3; ++style) {
          enable("mnu_PM_Canvas_LblGPFBold", true, style);
          check("mnu_PM_Canvas_LblGPFBold", styles[style], style);
        }
      }
      armHoldTimer(kHoldCodeLabelHit, holdTimerInterval(kHoldCodeLabelHit));
    }
    windowServices().mainWindow.showPopupMenu("frmMDI.mnu_PM_Canvas", -1);
  });
}

void imgObject_MouseDown_mnu_PM_Object_SelectObject(std::int32_t object, std::int16_t picture) {
  std::string step = "[1]";
  guarded("imgObject_MouseDown_mnu_PM_Object_SelectObject[frmGE]", step, [&] {
    FrmGE& ge = frmGE.get();
    globPopupScrObjIDX = Tp_Image[picture].ScrObj;
    step = "[2]";
    show("mnu_PM_Object_Sep1", true);
    // The same menu serves every object, so the items of the previous one are hidden and disabled
    // before the type's branch turns its own back on.
    for (const char* id :
         {"mnu_PM_Object_SubModule", "mnu_PM_Object_Generator", "mnu_PM_Object_SpMemory"})
      show(id, false);
    for (const char* id :
         {"mnu_PM_Object_ChgScrINTO", "mnu_PM_Object_Properties",
          "mnu_PM_Object_SubModule_ReplaceMod_wConn", "mnu_PM_Object_SubModule_ReplaceMod_woConn",
          "mnu_PM_Object_SUbModule_NonPortConnSpotIDs", "mnu_PM_Object_AddRemoveNotSign"})
      enable(id, false);
    step = "[3]";
    // Runs before the branches because step 1, called from some of them, reads the state found
    // here.
    imgObject_MouseDown_mnu_PM_Object_SelectObject_AddRemoveNotSign(0, object, picture);
    step = "[4]";
    const ObjectRecord& o = T_Object[object];
    const std::int16_t type = o.ID_T_TObj;
    if (type == kTypeSubModule) {
      globEditLabelCaption = ge.lblObject.loaded(picture) ? ge.lblObject[picture].caption() : "";
      show("mnu_PM_Object_SubModule", true);
      enable("mnu_PM_Object_SubModule", true);
      show("mnu_PM_Object_ChgScrINTO", true);
      // For a sub-module, Grupa is the index of its module in T_Module.
      enable("mnu_PM_Object_ChgScrINTO", T_Module[o.Grupa].OpenMode == 0);
      enable("mnu_PM_Object_SubModule_ReplaceMod_wConn", true);
      enable("mnu_PM_Object_SubModule_ReplaceMod_woConn", true);
      enable("mnu_PM_Object_SUbModule_NonPortConnSpotIDs", o.Stanje_Out_ps.empty());
      enable("mnu_PM_Object_Properties", true);
    } else if (type == kTypeGenerator) {
      show("mnu_PM_Object_Generator", true);
      enable("mnu_PM_Object_Properties", true);
      // The width is read from the selected picture, not from the parameters, so the object must
      // be selected before this call. The call also sets globGeneratorObjIDX.
      enable("mnu_PM_Object_GeneratorSwitch", Taster_GeneratorSirinaSignala() == 1);
    } else if (type == kTypeMemory) {
      show("mnu_PM_Object_SpMemory", true);
      enable("mnu_PM_Object_Properties", true);
      imgObject_MouseDown_mnu_PM_Object_SelectObject_AddRemoveNotSign(1, object, picture);
    } else {
      show("mnu_PM_Object_SubModule", true);
      enable("mnu_PM_Object_SubModule", false);
      show("mnu_PM_Object_ChgScrINTO", true);
      enable("mnu_PM_Object_ChgScrINTO", false);
      enable("mnu_PM_Object_Properties", true);
      imgObject_MouseDown_mnu_PM_Object_SelectObject_AddRemoveNotSign(1, object, picture);
    }
    step = "[5]";
    const TypeObjRecord& typeRow = T_TypeObj[type];
    bool expandable = o.ExpandConn != 0;
    // One connector of Tip 1 is enough, and the loop stops at it. A nonzero ExpandConn skips the
    // search.
    for (std::int32_t c = typeRow.ID_T_Connexion_od; !expandable && c <= typeRow.ID_T_Connexion_do;
         ++c)
      if (c >= 1 && T_Connexion[c].Tip == 1) expandable = true;
    step = "[6]";
    // With the first output link at 20 and two outputs, the last link is 21. The scan runs from
    // the first input link to it, and a single connected signal rules the expansion out.
    const std::int32_t lastLink = o.ID_Ti_ObjSig_IZL_od + typeRow.nOut - 1;
    for (std::int32_t link = std::max(o.ID_Ti_ObjSig_UL_od, 1); expandable && link <= lastLink;
         ++link)
      if (Ti_ObjSig.isLive(link) && Ti_ObjSig[link].ID_T_Signal > 0) expandable = false;
    step = "[7]";
    if (type < 100) {
      if (type == kTypeGenerator) Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked();
      // Comes after the scans because it overrides them: a memory with ExpandConn from 0 to 15 is
      // refused even when nothing is connected.
      if (type == kTypeMemory && o.ExpandConn >= 0 && o.ExpandConn <= 15) expandable = false;
    }
    enable("mnu_PM_Object_ExpandConn", expandable);
  });
}

void imgObject_MouseDown_mnu_PM_Object_SelectObject_AddRemoveNotSign(std::int16_t step,
                                                                     std::int32_t object,
                                                                     std::int16_t picture) {
  std::string marker = "[1]";
  guarded("imgObject_MouseDown_mnu_PM_Object_SelectObject_AddRemoveNotSign[frmGE]", marker, [&] {
    if (step == 1) {
      if (platform::MenuItem* m = item("mnu_PM_Object_AddRemoveNotSign")) {
        // Only the last character counts. "0" or an empty state offers CREATE, any other character
        // REMOVE.
        const bool noCircle = !globNotSignState.empty() && globNotSignState.back() == '0';
        m->setCaption(noCircle || globNotSignState.empty() ? "Connector Not Sign - CREATE"
                                                           : "Connector Not Sign - REMOVE");
        m->setEnabled(true);
      }
      return;
    }
    const ObjectRecord& o = T_Object[object];
    // These two types keep the connector values of an earlier press; their menu branches do not
    // run step 1.
    if (o.ID_T_TObj == kTypeSubModule || o.ID_T_TObj == kTypeGenerator) return;
    marker = "[2]";
    FrmGE& ge = frmGE.get();
    const double width = ge.imgObject.loaded(picture) ? ge.imgObject[picture].width() : 0;
    const double height = ge.imgObject.loaded(picture) ? ge.imgObject[picture].height() : 0;
    const TypeObjRecord& type = T_TypeObj[o.ID_T_TObj];
    double best = std::numeric_limits<double>::infinity();
    std::int16_t rank = 0;
    std::int16_t position = 0;
    for (std::int32_t c = type.ID_T_Connexion_od; c <= type.ID_T_Connexion_do; ++c) {
      ++position;
      // X and Y are percentages of the picture's size. X 50 on a width of 80 lies at 40; pressed
      // at 37, dx is 3, and with a dy of 4 the distance is 5.
      const double dx = T_Connexion[c].X * 0.01 * width - globObjPressX;
      const double dy = T_Connexion[c].Y * 0.01 * height - globObjPressY;
      const double distance = std::sqrt(dx * dx + dy * dy);
      // The strict comparison keeps the first of two equally near connectors.
      if (distance < best) {
        best = distance;
        rank = position;
      }
    }
    marker = "[3]";
    globNotSignObjIDX = object;
    globNotSignConnRank = rank;
    marker = "[4]";
    char flag = '0';
    // Rank counts from 1, the string from 0: rank 2 of "0100" reads '1'. A string too short for
    // the rank counts as '0'.
    if (!o.ObjNotSign.empty() && rank >= 1 && static_cast<std::size_t>(rank) <= o.ObjNotSign.size())
      flag = o.ObjNotSign[static_cast<std::size_t>(rank - 1)] == '0' ? '0' : '1';
    globNotSignState = std::string(1, flag);
    marker = "[5]";
    if (platform::MenuItem* m = item("mnu_PM_Object_AddRemoveNotSign"))
      m->setCaption("Connector Not Sign - CREATE"), m->setEnabled(true);
  });
}

std::int16_t Taster_GeneratorSirinaSignala() {
  const std::int16_t picture = globSelObjImageIDX;
  if (picture < 1 || !Tp_Image.isLive(picture)) return -1;
  const std::int32_t object = Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  const ObjectRecord& o = T_Object[object];
  if (o.ID_T_TObj != kTypeGenerator) return -1;
  globGeneratorObjIDX = object;
  // A nonzero ExpandConn takes precedence over the width of the library connector.
  if (o.ExpandConn != 0) return o.ExpandConn;
  return T_Connexion[T_TypeObj[kTypeGenerator].ID_T_Connexion_od].SirSig;
}

void resetClickAnalysisValues() {
  globEditLabelCaption.clear();
  globPopupScrObjIDX = 0;
  globNotSignObjIDX = 0;
  globNotSignConnRank = 0;
  globNotSignState.clear();
  globGeneratorObjIDX = 0;
}

}  // namespace kel
