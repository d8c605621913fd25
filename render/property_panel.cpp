// The property panel. Row i of every kind is caption label lblMPProp(i) and value box
// txtMPProp(i), 225 twips apart in the row area picMPSubProp, which the scroll bar scrMPPropV
// moves inside the viewport picMPPropCanvas.
#include "render/property_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "platform/services.h"

namespace kel {
namespace {

constexpr int kRows = 24;
constexpr platform::Twips kRowPitch = 225;

// What the panel shows; a refill of the kind shown last keeps the scroll position.
enum PanelKind : std::int16_t {
  kNothing = 0,
  kModuleRows = 1,
  kScreenRows = 2,
  kSignalRows = 3,
  kSubModuleRows = 4,
  kObjectRows = 5,
};
std::int16_t lastKind = kNothing;

using Rows = std::vector<std::pair<std::string, std::string>>;

// Room between a caption and its value box, and the two pixels a caption is given beyond its
// measured text: a renderer whose text metrics round the other way still shows it on one line.
constexpr platform::Twips kCaptionGap = 120;
constexpr platform::Twips kSpare = 30;

platform::Twips captionWidth(const platform::Label& caption, const std::string& text) {
  return platform::services().textWidth(caption.font(), text) + kSpare;
}

// A caption sized to its text and right-aligned against its value box at `valueLeft`.
void placeCaption(platform::Label& caption, platform::Twips valueLeft) {
  const platform::Twips width = captionWidth(caption, caption.caption());
  const platform::Twips height =
      platform::services().textHeight(caption.font(), caption.caption()) + kSpare;
  caption.move(valueLeft - kCaptionGap - width, caption.top(), width, height);
}

std::string truth(std::int64_t value) { return value != 0 ? "True" : "False"; }
std::string number(std::int64_t value) { return std::to_string(value); }

// Record n of a table, or an empty record for an index outside it: a stale reference shows
// empty fields instead of reading past the table.
template <class Table>
const auto& recordOf(const Table& table, std::int64_t n) {
  using Record = std::decay_t<decltype(table[0])>;
  static const Record empty{};
  if (n < 0 || n > Table::capacity()) return empty;
  return table[n];
}

// The record's name followed by its index: "Main Module  (ID=1)".
template <class Table>
std::string ref(const Table& table, std::int64_t n) {
  return recordOf(table, n).Naziv + "  (ID=" + number(n) + ")";
}

std::string typeOf(std::int16_t type) {
  return recordOf(std::as_const(T_TypeObj), type).Naziv + "  (ID=" + number(type) + ")";
}

Rows moduleRows(std::int16_t m) {
  const ModuleRecord& module = recordOf(std::as_const(T_Module), m);
  std::string clock;
  const std::int16_t c = module.ID_T_Clock;
  if (c >= 1 && c <= 32) {
    const ClockRecord& record = std::as_const(T_Clock)[c];
    clock = number(static_cast<std::int64_t>(record.ID_T_SysClock) * record.Clock) + "  -  " +
            record.Naziv + "  (ID=" + number(c) + ")";
  } else {
    // No clock of the table: say so rather than read a record that is not there.
    clock = "<none>  (ID=" + number(c) + ")";
  }
  return {
      {"Name", ref(std::as_const(T_Module), m)},
      {"Parent Module",
       module.ID_T_Module == 0 ? "<none>" : ref(std::as_const(T_Module), module.ID_T_Module)},
      {"Clock", clock},
      {"Expand Hierarchy", number(module.TreeHW)},
      {"Open Mode", number(module.OpenMode)},
      {"Scale", number(module.ScaleWidth)},
      {"Symbol Title", module.SymbolTitle},
      {"Symbol Title Spot", number(module.lblObjectInd)},
      {"NonPort Connections", module.NonPortConn},
      {"Desc", module.locDesc},
      {"Note", module.locNote},
      {"Misc", module.locMisc},
      {"Valid Entry", truth(module.VEntry)},
  };
}

Rows screenRows(std::int16_t s) {
  const ScreenRecord& screen = recordOf(std::as_const(T_Screen), s);
  return {
      {"Name", ref(std::as_const(T_Screen), s)},
      {"Parent Screen",
       screen.ID_T_Scr == 0 ? "<none>" : ref(std::as_const(T_Screen), screen.ID_T_Scr)},
      {"Parent Module", ref(std::as_const(T_Module), screen.ID_T_Module)},
      {"Screen Level", number(screen.Nivo)},
      {"No.of Objects", number(screen.Object_broj)},
      {"No.of Lines", number(screen.Line_broj)},
      {"Top Position", number(screen.Top)},
      {"Left Position", number(screen.Left)},
      {"Valid entry", truth(screen.VEntry)},
  };
}

Rows signalRows(std::int32_t g) {
  // No signal selected (-1), or an index that names no record: every row says so.
  if (g < 1 || g > T_Signal.capacity())
    return Rows(kRows, {"WARRNING", "T_Signal_ID_LastSelect = " + number(g)});
  const SignalRecord& signal = std::as_const(T_Signal)[g];
  return {
      {"Short Name", signal.SNaziv + "  (ID=" + number(g) + ")"},
      {"Name", signal.Naziv},
      {"Bits", number(signal.Bitova)},
      {"State", signal.Stanje},
      {"Simulation Level", number(signal.Nivo)},
      {"Simulation Group", number(signal.Grupa)},
      {"ObjectID", number(signal.ID_T_Obj_od)},
      {"ConnectorID", number(signal.ID_T_Conn_od)},
      {"Signal Type", number(signal.TipSignala)},
      {"Port Type", number(signal.PortTip)},
      {"Port Name", signal.PortNaziv},
      {"Clone - Master SignalID", number(signal.locCloneSig)},
      {"Clone - Master LineFROM", number(signal.ClnLOd)},
      {"Clone - Master LineTO", number(signal.ClnLDo)},
      {"PartClone - Master SignalIDs", signal.PartCloneIDs_T_Sig},
      {"PartClone - Master Lines", signal.PartCloneLines},
      {"Implicit Clone/PartClone", signal.ImplicitClone},
      {"NonPortModule ConnSpotID", number(signal.NPMConnSpotID)},
      {"Link LineID", number(signal.LinkLineIDX)},
      {"Not Sign", number(signal.SigNotSign)},
      {"Simulation Member", truth(signal.USimul)},
      {"dTime dependent", signal.InterClock},
      {"Starting Short Name", signal.OrigSNaziv},
      {"Valid Entry", truth(signal.VEntry)},
  };
}

Rows subModuleRows(std::int32_t o) {
  const ObjectRecord& object = std::as_const(T_Object)[o];
  return {
      {"Name", ref(std::as_const(T_Object), o)},
      {"Parent Module", ref(std::as_const(T_Module), object.ID_T_Module)},
      {"Type of Object", typeOf(object.ID_T_TObj)},
      {"Screen", object.Grupa == 0 ? "<none>" : ref(std::as_const(T_Screen), object.Grupa)},
      {"Sp-SubModule Type", object.Stanje_Out_ps},
      {"Simulation Member", truth(object.USimul)},
      {"Valid entry", truth(object.VEntry)},
  };
}

Rows objectRows(std::int32_t o) {
  const ObjectRecord& object = std::as_const(T_Object)[o];
  return {
      {"Name", ref(std::as_const(T_Object), o)},
      {"Parent Module", ref(std::as_const(T_Module), object.ID_T_Module)},
      {"Type of Object", typeOf(object.ID_T_TObj)},
      {"State - Out", object.Stanje_Out},
      {"StartState - Out", object.Stanje_Out_ps},
      {"State - In", object.Stanje_In},
      {"Simulation Level", number(object.Nivo)},
      {"Simulation Group", number(object.Grupa)},
      {"ObjSig - In", number(object.ID_Ti_ObjSig_UL_od)},
      {"ObjSig - Out", number(object.ID_Ti_ObjSig_IZL_od)},
      {"Expand Value", number(object.ExpandConn)},
      {"Desc", object.Desc},
      {"ObjNotSign", object.ObjNotSign},
      {"Simulation Member", truth(object.USimul)},
      {"Valid Entry", truth(object.VEntry)},
  };
}

// The object rows: the selected picture's object, or, with no picture selected, the object
// selected last when one of its placements on the screen is in use (its picture becomes the
// selected one, without corner marks).
Rows selectedObjectRows(std::int16_t& kind) {
  if (globSelObjImageIDX == 0) {
    for (std::int32_t row = 1; row <= Ti_ScrObj_cur; ++row) {
      const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[row];
      if (placement.VEntry != 0 && placement.ID_T_Obj == globSelObjectIDX) {
        globSelObjImageIDX = placement.ImageIDX;
        break;
      }
    }
  }
  const std::int16_t c = globSelObjImageIDX;
  if (c < 1 || c > Tp_Image.capacity() || std::as_const(Tp_Image)[c].VEntry == 0) return {};
  const std::int32_t o =
      recordOf(std::as_const(Ti_ScrObj), std::as_const(Tp_Image)[c].ScrObj).ID_T_Obj;
  if (o < 1 || o > T_Object.capacity()) return {};
  if (std::as_const(T_Object)[o].ID_T_TObj == kTypeSubModule) {
    kind = kSubModuleRows;
    return subModuleRows(o);
  }
  kind = kObjectRows;
  return objectRows(o);
}

}  // namespace

void Properties_CreateForm() {
  guarded("Properties_CreateForm", [&] {
    FrmGE* window = frmGE.ifLoaded();
    if (window == nullptr) return;
    FrmGE& ge = *window;
    const platform::Twips w = ge.picMPSubProp.width();
    if (ge.lblMPProp.count() > 1) return;
    for (int i = 1; i <= kRows; ++i) {
      const platform::Twips top = (i - 1) * kRowPitch;
      platform::Label& caption = ge.lblMPProp.load(i);
      caption.setAlignment(platform::kAlignRight);
      caption.setBackStyle(0);
      caption.setCaption("--naziv--" + number(i));
      caption.setTop(top);
      placeCaption(caption, w / 4 + kCaptionGap);
      caption.setVisible(false);
      platform::TextBox& value = ge.txtMPProp.load(i);
      value.move(w / 4 + 120, top, 3 * w / 4 - 240, value.height());
      value.setText("--text--" + number(i));
      value.setBorderStyle(1);
      value.setVisible(false);
    }
  });
}

void Properties_SelectDataAndFillForm(const std::string& word) {
  std::string step = "[1]";
  guarded("Properties_SelectDataAndFillForm", step, [&] {
    // The rows live in the editor window; without it there is nothing to fill.
    FrmGE* window = frmGE.ifLoaded();
    if (window == nullptr) return;
    FrmGE& ge = *window;
    for (int i = 1; i <= kRows; ++i) {
      if (ge.lblMPProp.loaded(i)) ge.lblMPProp[i].setVisible(false);
      if (ge.txtMPProp.loaded(i)) ge.txtMPProp[i].setVisible(false);
    }
    step = "[2]";
    const int keptValue = ge.scrMPPropV.value();
    ge.scrMPPropV.setValue(0);

    step = "[3]";
    const std::string selector = ge.cmbMPProp.text();
    std::int16_t kind = kNothing;
    Rows rows;
    if (selector == ge.cmbMPProp.list(0)) {
      rows = moduleRows(Module_ID_show);
      kind = kModuleRows;
    } else if (selector == ge.cmbMPProp.list(1)) {
      rows = screenRows(Screen_ID_show);
      kind = kScreenRows;
    } else if (selector == ge.cmbMPProp.list(2) && word == "SignalProperties") {
      rows = signalRows(T_Signal_ID_LastSelect);
      kind = kSignalRows;
    } else if (selector == ge.cmbMPProp.list(2)) {
      rows = selectedObjectRows(kind);
    }
    // The value boxes start a quarter in; where a caption is wider than that quarter they move
    // right so that every caption shows whole.
    const platform::Twips w = ge.picMPSubProp.width();
    platform::Twips valueLeft = w / 4 + kCaptionGap;
    for (const auto& row : rows) {
      if (!ge.lblMPProp.loaded(1)) break;
      valueLeft = std::max(valueLeft, captionWidth(ge.lblMPProp[1], row.first) + 2 * kCaptionGap);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int i = static_cast<int>(r) + 1;
      if (!ge.lblMPProp.loaded(i) || !ge.txtMPProp.loaded(i)) break;
      platform::Label& caption = ge.lblMPProp[i];
      platform::TextBox& value = ge.txtMPProp[i];
      caption.setVisible(true);
      value.setVisible(true);
      caption.setCaption(rows[r].first);
      value.move(valueLeft, value.top(), std::max<platform::Twips>(w - valueLeft - kCaptionGap, 0));
      placeCaption(caption, valueLeft);
      value.setText(rows[r].second);
    }
    if (!rows.empty()) globPropRowCount = static_cast<std::int16_t>(rows.size());

    step = "[4]";
    if (globPropRowCount > 0) {
      const platform::Twips rowHeight = ge.txtMPProp.loaded(1) ? ge.txtMPProp[1].height() : 0;
      ge.picMPSubProp.move(0, 0, ge.picMPPropCanvas.width() - 360,
                           (globPropRowCount + 3) * rowHeight);
      const platform::Twips viewport = ge.picMPPropCanvas.height();
      const platform::Twips area = ge.picMPSubProp.height();
      if (viewport > 0 && area > viewport)
        ge.scrMPPropV.setMax(intFloor(area / viewport) * 100);
      else
        ge.scrMPPropV.setMax(0);
    }

    step = "[5]";
    if (kind == lastKind) {
      ge.scrMPPropV.setValue(keptValue);
    } else {
      lastKind = kind;
      ge.scrMPPropV.setValue(0);
    }
  });
}

void resetPropertyPanelValues() {
  globPropRowCount = 0;
  lastKind = kNothing;
}

}  // namespace kel
