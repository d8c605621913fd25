// Component placement (editor/component_placement.h).
#include "editor/component_placement.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/object_insert.h"
#include "editor/frm_ge.h"
#include "files/submodule_symbol.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/component_pictures.h"
#include "render/inversion_circles.h"
#include "render/render_values.h"
#include "render/screen_repaint.h"
#include "render/selection.h"
#include "render/submodule_symbols.h"
#include "signals/new_signal_mode.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simulation/undefined_port_names.h"

namespace kel {

namespace {

constexpr char kProcedure[] = "Taster_IzborKola_Click";
constexpr char kGraphRefresh[] = "Boje-RestWithoutLoad";
constexpr char kTitlePrefix[] = "SymbolTitle";
constexpr char kScreenSuffix[] = " Form";

constexpr BilingualText kMemoryLimit{
    "There is not enough room for new 'Sp-Memory' object (max=65).\r\nOperation is canceled.",
    "Nema dovoljno prostora za novi 'Sp-Memory' objekat (max=65).\r\nOperacija se obustavlja."};
constexpr char kMemoryLimitCode[] = "Message=665:0.1";
constexpr BilingualText kPictureSizeProblem{
    "There are some problems with dimensions of component images. Please, save the project and "
    "contact software package administrators.",
    "Postoje problemi sa dimenzijama slika komponenti. Molimo, sacuvajte projekat i obratite se "
    "administratorima programskog paketa."};

// A library type that can be inserted: a row of the type table that holds a type.
bool isLibraryType(std::int32_t code) {
  return code >= 1 && code <= T_TypeObj.cur && !std::as_const(T_TypeObj)[code].Naziv.empty();
}

// The number a key writes, rounded half to even; 0 when the key is not wholly a number.
std::int16_t decimalKey(const std::string& key) {
  const char* first = key.data();
  const char* last = key.data() + key.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  if (first < last && *first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last || !std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded < 0 || rounded > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(roundHalfEven(value));
}

// The module, screen and title of a sub-module taken from the library, for object `object`.
void createSubModuleModule(std::int32_t object, std::int32_t picture) {
  ObjectRecord& o = T_Object[object];
  const std::string title = kTitlePrefix + std::to_string(object);
  const std::int16_t clock = std::as_const(T_Module)[Module_ID_show].ID_T_Clock;
  if (!T_Module_Insert(o.Naziv, Module_ID_show, clock, 1, 1, title, 0, 100, ""))
    throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
  if (!T_Screen_Insert(o.Naziv + kScreenSuffix, Screen_ID_show,
                       static_cast<std::int16_t>(T_Module_LastIDX), 1, 0, 0, 0, 0))
    throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
  // The new screen's depth, as the next screen change numbers it.
  UndefPort2011_NumberScreenLevels();
  o.Grupa = static_cast<std::int16_t>(T_Screen_LastIDX);
  FrmGE& ge = *frmGE;
  ge.lblObject[picture].setCaption(title);
  ge.shpOpenMode[picture].setFillColor(colourOfNumber(globOpenModeColorOpen));
}

// The canvas picture of a component: the type's picture stretched to its size row, and the
// placement sized to the picture.
void drawComponentPicture(std::int16_t type, std::int32_t placement, platform::Image& picture) {
  picture.setPicture(componentPicture(type));
  const std::int16_t height = VelicineSlika[type][1];
  const std::int16_t width = VelicineSlika[type][2];
  if (height > 0 && width > 0) {
    if (height != picture.height()) {
      picture.setStretch(true);
      picture.move(picture.left(), picture.top(), width, height);
    }
  } else {
    GMsgBox(kPictureSizeProblem.english, kPictureSizeProblem.serbian, platform::kIconExclamation,
            std::string("Procedure: ") + kProcedure);
  }
  ScrObjRecord& p = Ti_ScrObj[placement];
  p.Height = roundHalfEven(picture.height());
  p.Width = roundHalfEven(picture.width());
}

}  // namespace

std::int16_t PlacementTypeCode(const std::string& key, const std::string& selector) {
  std::int16_t code = 0;
  if (selector == "Naziv") code = fn_BazaPodataka_Object_Insert_TipObjekta(key);
  if (selector == "Indeks") code = decimalKey(key);
  // A number that names no library type would insert a type without connectors or picture.
  return isLibraryType(code) ? code : 0;
}

void Taster_IzborKola_Click(const std::string& key, const std::string& selector,
                            std::int16_t moduleSupplied, std::int16_t marksVisible) {
  std::string step = "[1]";
  // The verdict is this placement's own: a placement that inserts nothing says so.
  globObjectInsertOK = 0;
  guarded(kProcedure, step, [&] {
    NewSignal_Main_CancelNewSignal(-1);
    const bool graphDocked = globSigGraphShown == 1;
    if (graphDocked) windowServices().signalGraph.dockShown();
    const std::int16_t changedBefore = globProjectChanged;
    globProjectChanged = -1;

    step = "[2]";
    const std::int16_t type = PlacementTypeCode(key, selector);
    if (type == kTypeMemory) {
      Defragmentation_ClearSpMemory();
      if (T_SpMemory.live() >= kMostLiveMemories) {
        GMsgBoxText(kMemoryLimit.english, kMemoryLimit.serbian, kMsgCritical, "Misc", -1,
                    kMemoryLimitCode);
        globObjectInsertOK = 0;
        globProjectChanged = changedBefore;
        if (graphDocked) Simulacija_Refresh(kGraphRefresh);
        return;
      }
    }

    if (type > 0) {
      step = "[3]";
      const bool subModule = type == kTypeSubModule;
      if (subModule && moduleSupplied == 0) Defragmentation();
      BazaPodataka_Object_Insert(type);
      // A refused placement (its message shown) changes nothing, the project's flag included.
      if (globObjectInsertOK == 0) {
        globProjectChanged = changedBefore;
        return;
      }

      step = "[4]";
      const std::int32_t object = T_Object_LastIDX;
      const std::int32_t placement = Ti_ScrObj_LastIDX;
      const std::int32_t c = Ti_ScrObj[placement].ImageIDX;
      // The insert refuses when the screen has no picture slot left; a placement without one is
      // a fault of the insert.
      if (c < 1) throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
      FrmGE& ge = frmGE.get();
      platform::Image& picture = ge.imgObject.loaded(c) ? ge.imgObject[c] : ge.imgObject.load(c);
      const ScrObjRecord& p = std::as_const(Ti_ScrObj)[placement];
      picture.move(p.Left, p.Top, picture.width(), picture.height());
      picture.zOrder(0);
      Object_ObjNotSign_DelZOrder("ZOrder", object, 0);

      step = "[5]";
      if (subModule) {
        Ti_ScrObj[placement].Height = globSubModuleDefaultHeight;
        Ti_ScrObj[placement].Width = globSubModuleDefaultWidth[0];
        Crtanje_ObjectSubModule(c, moduleSupplied);
        if (moduleSupplied == 0) createSubModuleModule(object, c);
      } else {
        drawComponentPicture(type, placement, picture);
      }

      step = "[6]";
      picture.setVisible(true);
      GraphEdit_Reselect_Object(static_cast<std::int16_t>(c), marksVisible);

      step = "[7]";
      if (subModule && moduleSupplied == 0 && globProgramMode == "Edit" &&
          std::as_const(T_Module)[T_Module_LastIDX].OpenMode == 0) {
        windowServices().hierarchyTree.addNode(T_Module_LastIDX,
                                               Module_ID_show == 1 ? 0 : Module_ID_show);
      }
    }

    step = "[8]";
    Restauracija_seme_Preview(Screen_ID_show);
    if (graphDocked) Simulacija_Refresh(kGraphRefresh);
    if (type == 0) globProjectChanged = changedBefore;
  });
}

}  // namespace kel
