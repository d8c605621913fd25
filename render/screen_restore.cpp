// Screen restoration and teardown. The restore reads only the saved records, in index order, one
// pass per table; each control is loaded at the index its record or work-table row names, so an
// object keeps its picture index (the placement's ImageIDX) from one restore to the next.
#include "render/screen_restore.h"

#include <unordered_map>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "platform/services.h"
#include "render/component_pictures.h"
#include "render/inversion_circles.h"
#include "render/line_colours.h"
#include "render/line_segments.h"
#include "render/module_path.h"
#include "render/screen_repaint.h"
#include "render/selection_frames.h"
#include "render/submodule_symbols.h"
#include "simulation/bus_links.h"

namespace kel {
namespace {

constexpr BilingualText kPictureSizeProblem{
    "There are some problems with dimensions of component images. Please, save the project and "
    "contact software package administrators.",
    "Ima problema sa dimenzijama slika komponenti. Snimite projekat i kontaktirajte "
    "administratore softverskog paketa."};

void section(const char* marker) { globRestoreSection = marker; }

// A record the drawing passes over (a file written elsewhere): one line in the Misc log.
void miscWarning(const std::string& english, const std::string& serbian) {
  GMsgBoxText(english, serbian, kMsgWarning, "Misc", 0, "");
}

constexpr std::int16_t kPictureSlots = kScreenPictureCapacity;
// The highest index of a free label's control.
constexpr std::int32_t kHighestFreeLabelIndex = 32767;
// The picture slots of a screen's placements: which are held, and the placements (in row order)
// whose slot is outside 1..4096 or held by an earlier placement of the screen.
struct PictureSlots {
  std::vector<bool> taken;
  std::vector<std::int32_t> without;
};

PictureSlots pictureSlotsOf(std::int16_t screen) {
  PictureSlots slots;
  slots.taken.assign(kPictureSlots + 1, false);
  for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
    const ScrObjRecord& placement = Ti_ScrObj[row];
    if (placement.VEntry != -1 || placement.ID_T_Scr != screen) continue;
    const std::int16_t slot = placement.ImageIDX;
    if (slot < 1 || slot > kPictureSlots || slots.taken[static_cast<std::size_t>(slot)]) {
      slots.without.push_back(row);
    } else {
      slots.taken[static_cast<std::size_t>(slot)] = true;
    }
  }
  return slots;
}

// Step "T_Object": the object pictures, their slots in Tp_Image and their inversion circles.
void restoreObjects(FrmGE& ge, std::int16_t screen) {
  section("T_Object (start)");
  // The canvas was emptied before the restore; a picture or sub-module symbol part still loaded
  // is one whose slot was freed without it, and the placement that holds the slot now takes it.
  for (platform::ControlArrayBase* array : std::initializer_list<platform::ControlArrayBase*>{
           &ge.imgObject, &ge.shpObject, &ge.lblObject, &ge.shpOpenMode}) {
    for (const int element : array->indexes())
      if (element > 0) array->unload(element);
  }
  for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) Tp_Image[slot].VEntry = 0;
  Tp_Image.cur = 0;
  Tp_Image.FreeCnt = 0;
  const bool hideScreenPorts = ge.CheckPeglanjeSig[1].value() == 1;
  PictureSlots slots = pictureSlotsOf(screen);
  const std::vector<std::int32_t>& needSlot = slots.without;
  std::size_t nextWithout = 0;
  std::int16_t freeSlot = 0;
  std::int32_t reassigned = 0;
  for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
    ScrObjRecord& placement = Ti_ScrObj[row];
    if (placement.VEntry != -1 || placement.ID_T_Scr != screen) continue;
    if (nextWithout < needSlot.size() && needSlot[nextWithout] == row) {
      ++nextWithout;
      // A placement whose slot is missing or taken (a file written elsewhere) gets the lowest
      // slot no placement of the screen holds, and keeps it from now on.
      do {
        ++freeSlot;
      } while (freeSlot <= kPictureSlots && slots.taken[static_cast<std::size_t>(freeSlot)]);
      if (freeSlot > kPictureSlots) {
        miscWarning("Object " + std::to_string(placement.ID_T_Obj) +
                        " is not shown: the screen has no free picture slot.",
                    "Objekat " + std::to_string(placement.ID_T_Obj) +
                        " nije prikazan: ekran nema slobodno mesto za sliku.");
        continue;
      }
      ++reassigned;
      placement.ImageIDX = freeSlot;
      slots.taken[static_cast<std::size_t>(freeSlot)] = true;
    }
    const std::int16_t n = placement.ImageIDX;
    platform::Image& picture = ge.imgObject.load(n);
    Tp_Image[n].ScrObj = row;
    Tp_Image[n].VEntry = -1;
    if (n > Tp_Image.cur) Tp_Image.cur = n;
    picture.move(placement.Left, placement.Top, picture.width(), picture.height());
    const std::int32_t object = placement.ID_T_Obj;
    const std::int16_t type = T_Object[object].ID_T_TObj;
    if (type != kTypeSubModule) picture.setPicture(componentPicture(type));
    if (type > kTypeSubModule) {
      const std::int16_t h = VelicineSlika[type][1];
      const std::int16_t w = VelicineSlika[type][2];
      if (h > 0 && w > 0) {
        if (h != picture.height()) {
          picture.setStretch(true);
          picture.move(picture.left(), picture.top(), w, h);
        }
      } else {
        GMsgBox(kPictureSizeProblem.english, kPictureSizeProblem.serbian,
                platform::kIconExclamation, "Procedure: Restauracija_seme");
      }
    }
    const bool screenPort = type == kTypeScreenStartPort || type == kTypeScreenEndPort;
    picture.setVisible(!(screenPort && hideScreenPorts));
    if (type == kTypeSubModule) {
      Crtanje_ObjectSubModule(n, -1);
      Restauracija_seme_SubModuleTitle(n);
    }
    Object_ObjNotSign_Create(object);
  }
  if (reassigned > 0) {
    miscWarning(
        std::to_string(reassigned) +
            " object(s) of this screen had no picture slot of their own and took free ones.",
        std::to_string(reassigned) +
            " objekat(a) ovog ekrana nije imalo svoje mesto za sliku i dobilo je slobodno.");
  }
  // Free slots below the highest in use go on the stack in ascending order: the next insert
  // takes the highest of them first.
  for (std::int16_t slot = 1; slot <= Tp_Image.cur; ++slot) {
    if (Tp_Image[slot].VEntry != -1) Tp_Image.FreeIDX[++Tp_Image.FreeCnt] = slot;
  }
  section("T_Object (end)");
}

// Step "T_LineSS": each state label sits on the segment of its line whose rank in the line's
// path equals its RbrLine, and takes that segment's index. The index a label was saved with only
// says which control showed it: a label with neither a segment of that rank nor an index of its
// own (a file written elsewhere) takes the first segment of its line that shows no state label,
// and keeps it from now on.
void restoreStateLabels(FrmGE& ge, std::int16_t screen) {
  section("T_LineSS (start)");
  std::unordered_map<std::int32_t, std::vector<std::int16_t>> segmentsOfLine;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (Tp_LineScr[r].VEntry == -1) {
      segmentsOfLine[Tp_LineScr[r].Line].push_back(Tp_LineScr[r].IdxLineConn);
    }
  }
  for (std::int32_t row = 1; row <= T_LineSS.cur; ++row) {
    LineSSRecord& label = T_LineSS[row];
    if (label.VEntry != -1) continue;
    const LineRecord& line = T_Line[label.ID_T_Line];
    if (line.ID_T_Scr != screen) continue;
    const auto found = segmentsOfLine.find(label.ID_T_Line);
    if (found != segmentsOfLine.end() && label.RbrLine >= 1 &&
        static_cast<std::size_t>(label.RbrLine) <= found->second.size()) {
      label.IDX_LabSigState = found->second[static_cast<std::size_t>(label.RbrLine - 1)];
    } else if (found != segmentsOfLine.end() && label.IDX_LabSigState < 1) {
      const std::vector<std::int16_t>& segments = found->second;
      for (std::size_t rank = 1; rank <= segments.size(); ++rank) {
        if (ge.lblSigState.loaded(segments[rank - 1])) continue;
        label.IDX_LabSigState = segments[rank - 1];
        label.RbrLine = static_cast<std::int16_t>(rank);
        break;
      }
    }
    if (label.IDX_LabSigState < 1) {
      miscWarning("A state label of line " + std::to_string(label.ID_T_Line) +
                      " has no segment to sit on; it is not shown.",
                  "Labela stanja linije " + std::to_string(label.ID_T_Line) +
                      " nema segment na kome bi stajala; nije prikazana.");
      continue;
    }
    if (ge.lblSigState.loaded(label.IDX_LabSigState)) {
      miscWarning("Two state labels of line " + std::to_string(label.ID_T_Line) +
                      " share one segment; one of them is not shown.",
                  "Dve labele stanja linije " + std::to_string(label.ID_T_Line) +
                      " dele isti segment; jedna nije prikazana.");
      continue;
    }
    platform::Label& control = ge.lblSigState.load(label.IDX_LabSigState);
    control.move(label.LabSigStateX, label.LabSigStateY, control.width(), control.height());
    const std::string value = line.ID_T_Sig > 0 ? T_Signal[line.ID_T_Sig].Stanje : "";
    control.setCaption(fn_LSS_Caption("0x" + value, line.ID_T_Sig, "Create"));
    control.setFontBold(true);
    control.zOrder(0);
    control.setVisible(true);
  }
  section("T_LineSS (end)");
}

// Step "T_LabelGP": the free labels of the screen with their size and style. A label's index only
// says which control showed it: one outside 1..32767 or held by an earlier label of the screen (a
// file written elsewhere) gives way to the lowest index no label of the screen holds, which the
// label keeps from now on.
void restoreFreeLabels(FrmGE& ge, std::int16_t screen) {
  section("T_LabelGP (start)");
  std::vector<bool> taken(kHighestFreeLabelIndex + 1, false);
  std::vector<std::int32_t> withoutIndex;  // rows, in order
  for (std::int32_t row = 1; row <= T_LabelGP.cur; ++row) {
    const LabelGPRecord& record = std::as_const(T_LabelGP)[row];
    if (record.VEntry != -1 || record.ID_T_Scr != screen) continue;
    const std::int16_t index = record.IDXlblGP;
    if (index < 1 || taken[static_cast<std::size_t>(index)] || ge.lblGP.loaded(index)) {
      withoutIndex.push_back(row);
    } else {
      taken[static_cast<std::size_t>(index)] = true;
    }
  }
  std::size_t nextWithout = 0;
  std::int32_t freeIndex = 0;
  for (std::int32_t row = 1; row <= T_LabelGP.cur; ++row) {
    LabelGPRecord& record = T_LabelGP[row];
    if (record.VEntry != -1 || record.ID_T_Scr != screen) continue;
    if (nextWithout < withoutIndex.size() && withoutIndex[nextWithout] == row) {
      ++nextWithout;
      do {
        ++freeIndex;
      } while (freeIndex <= kHighestFreeLabelIndex &&
               (taken[static_cast<std::size_t>(freeIndex)] || ge.lblGP.loaded(freeIndex)));
      if (freeIndex > kHighestFreeLabelIndex) continue;
      record.IDXlblGP = static_cast<std::int16_t>(freeIndex);
      taken[static_cast<std::size_t>(freeIndex)] = true;
    }
    platform::Label& label = ge.lblGP.load(record.IDXlblGP);
    label.move(record.LabGPLeft, record.LabGPTop, label.width(), label.height());
    label.setCaption(record.Caption);
    label.setFontSize(record.LabFontSize);
    label.setFontItalic(fn_CifraUnutarBroja(record.LabFontIUB, 3) == 1);
    label.setFontUnderline(fn_CifraUnutarBroja(record.LabFontIUB, 2) == 1);
    label.setFontBold(fn_CifraUnutarBroja(record.LabFontIUB, 1) == 1);
    label.setVisible(true);
  }
  section("T_LabelGP (end)");
}

void finish(FrmGE& ge, std::int16_t screen) {
  section("Finish (start)");
  for (const int frame : ge.shpMarginPicHW.indexes()) ge.shpMarginPicHW[frame].zOrder(1);
  ge.shpGrpObjSelect.setVisible(false);
  ge.shpCircle.setVisible(false);
  const std::string caption = fn_AbsoluteModuleName(1);
  if (!caption.empty()) ge.setCaption(caption);
  Restauracija_seme_ObjZorder(1);
  Restauracija_seme_ObjZorder(2);
  Farbanje_linija();
  Restauracija_seme_Preview(screen);
  section("Finish (end)");
}

}  // namespace

void Restauracija_seme(std::int16_t screen) {
  FrmGE& ge = *frmGE;
  try {
    Taster_mnu_PM_Signal_ImplClnSync_NameDesc(0);
    restoreObjects(ge, screen);
    section("T_SpSM (start)");
    Restauracija_seme_SpSM(screen);
    section("T_SpSM (End)");
    section("lblObject (start)");
    Restauracija_seme_lblObject();
    section("lblObject (End)");
    section("T_Line (start)");
    Restauracija_seme_linije(screen);
    section("T_Line (end)");
    section("Tp_LineScr (start)");
    Restauracija_seme_TpLineScr();
    section("Tp_LineScr (end)");
    restoreStateLabels(ge, screen);
    restoreFreeLabels(ge, screen);
    finish(ge, screen);
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    const Failure failure = caughtFailure();
    platform::services().messageBox(
        "There are some problems with executing 'Restauracija_seme' procedure.\r\nSource: " +
            failure.source + ", Description: " + failure.description + ", Error code: " +
            std::to_string(failure.number) + "\r\nError Point: " + globRestoreSection,
        platform::kIconCritical, frmMDI_Caption());
    throw failure;
  }
}

void Restauracija_seme_ObjZorder(std::int16_t kind) {
  guarded("Restauracija_seme_ObjZorder", [&] {
    if (kind == 2) {
      Restauracija_seme_ObjZorder_SubModules();
      return;
    }
    FrmGE& ge = *frmGE;
    for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) {
      if (Tp_Image[slot].VEntry != -1 || !ge.imgObject.loaded(slot)) continue;
      const std::int32_t object = Ti_ScrObj[Tp_Image[slot].ScrObj].ID_T_Obj;
      const bool subModule = T_Object[object].ID_T_TObj == kTypeSubModule;
      if (kind == 1 && !subModule) {
        ge.imgObject[slot].zOrder(0);
        Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
      }
    }
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
  });
}

std::int16_t fn_CifraUnutarBroja(std::int32_t number, std::int16_t position) {
  return guarded("fn_CifraUnutarBroja", [&]() -> std::int16_t {
    if (position < 1 || position > 9) return 0;
    std::int32_t value = number < 0 ? -number : number;
    for (int i = 1; i < position; ++i) value /= 10;
    return static_cast<std::int16_t>(value % 10);
  });
}

void resetScreenDrawingValues() {
  globRestoreSection.clear();
  globKeepNewSignalOnRefresh = 0;
  shpConn_FreeCnt = 0;
  globModulePathText.clear();
}

std::int32_t placementOfPicture(std::int32_t picture) {
  if (picture < 1 || picture > Tp_Image.cur) return 0;
  const ImageRecord& slot = std::as_const(Tp_Image)[picture];
  return slot.VEntry == -1 ? slot.ScrObj : 0;
}

std::int32_t objectOfPicture(std::int32_t picture) {
  const std::int32_t row = placementOfPicture(picture);
  return row > 0 ? std::as_const(Ti_ScrObj)[row].ID_T_Obj : 0;
}

std::int32_t pictureOfObject(std::int32_t object) {
  if (object < 1) return 0;
  for (std::int32_t picture = 1; picture <= Tp_Image.cur; ++picture)
    if (objectOfPicture(picture) == object) return picture;
  return 0;
}

}  // namespace kel
