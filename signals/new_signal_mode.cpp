// The New Signal mode (signals/new_signal_mode.h): the two ends, their orientation and route, and
// what follows a new signal (undo record, compaction, hold timer, refresh).
#include "signals/new_signal_mode.h"

#include <cmath>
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
#include "design/line_geometry.h"
#include "design/object_delete.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/rounding.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "render/selection_frames.h"
#include "signals/connection_rules.h"
#include "signals/connector_dots.h"
#include "signals/free_style_shaping.h"
#include "signals/line_compaction.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "signals/non_port_connecting.h"
#include "signals/orthogonal_route.h"
#include "signals/screen_teardown.h"
#include "signals/state_label_create.h"
#include "simulation/run_control.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

struct Bilingual {
  const char* english;
  const char* serbian;
};
constexpr Bilingual kWidthMismatch = {
    "The signals/connectors have different number of bits.\r\nOperation is canceled.",
    "Signali/konektori imaju razlicit broj bitova.\r\nOperacija se obustavlja."};

// More live signals than this with both ends on screen ports: the refresh only recolours.
constexpr std::int32_t kLargeDesignSignals = 1000;

bool isScreenPort(std::int16_t type) {
  return type == kTypeScreenStartPort || type == kTypeScreenEndPort;
}

// The rounded distance of (cx, cy) from the press.
std::int32_t distance(std::int32_t cx, std::int32_t cy, double px, double py) {
  return roundHalfEven(std::sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py)));
}

// One end as it is taken: where it lies in its picture and what it is.
struct TakenEnd {
  std::int32_t x = 0, y = 0;  // inside the picture
  std::int16_t conn = -1;
  std::string direction = "-";
  std::int16_t portOrdinal = 0;
  std::int32_t portRow = -1;
  std::int32_t ownModule = -1;
  std::int32_t spotX = 0, spotY = 0;
};

// The nearest connector of an ordinary object; ties go to the earlier row.
void nearestConnector(std::int16_t type, double w, double h, double px, double py, TakenEnd& end) {
  const TypeObjRecord& t = std::as_const(T_TypeObj)[type];
  std::int32_t best = -1;
  for (std::int32_t row = t.ID_T_Connexion_od; row <= t.ID_T_Connexion_do; ++row) {
    const ConnexionRecord& c = std::as_const(T_Connexion)[row];
    const std::int32_t cx = roundHalfEven(c.X * 0.01 * w);
    const std::int32_t cy = roundHalfEven(c.Y * 0.01 * h);
    const std::int32_t d = distance(cx, cy, px, py);
    if (best >= 0 && d >= best) continue;
    best = d;
    end.x = cx;
    end.y = cy;
    end.conn = static_cast<std::int16_t>(row - t.ID_T_Connexion_od + 1);
    end.direction = end.conn > t.nIn ? "O" : "I";
  }
}

// The nearest port label of a sub-module shown with its ports; its top-left corner when the
// screen shows none.
void nearestPort(std::int32_t placement, double w, double h, double px, double py, TakenEnd& end) {
  std::int32_t best = -1, base = 0, chosen = 0;
  end.x = end.y = 0;
  for (std::int32_t row = 1; row <= Tp_SpSMC_cur; ++row) {
    const SpSMCRecord& port = std::as_const(Tp_SpSMC)[row];
    if (port.VEntry == 0 || port.ScrObj != placement) continue;
    if (base == 0) base = row;
    const std::int32_t cx = roundHalfEven(w * port.X * 0.01);
    const std::int32_t cy = roundHalfEven(h * port.Y * 0.01);
    const std::int32_t d = distance(cx, cy, px, py);
    if (best >= 0 && d >= best) continue;
    best = d;
    chosen = row;
    end.x = cx;
    end.y = cy;
    end.direction = port.Tip != 0 ? "O" : "I";
  }
  end.portOrdinal = static_cast<std::int16_t>(chosen == 0 ? 0 : chosen - base + 1);
  end.portRow = chosen == 0 ? -1 : chosen;
  end.conn = -999;
}

// The spot on the edge of a sub-module without ports: the press moved to the nearer edge of its
// quadrant, ties to the top or bottom edge.
void edgeSpot(std::int32_t w, std::int32_t h, double px, double py, bool source, TakenEnd& end) {
  std::int32_t x = roundHalfEven(px), y = roundHalfEven(py);
  const bool left = px < w / 2.0, upper = py < h / 2.0;
  if (left && upper) {
    (x < y ? x : y) = 0;
  } else if (left) {
    if (x < h - y)
      x = 0;
    else
      y = h;
  } else if (upper) {
    if (w - x < y)
      x = w;
    else
      y = 0;
  } else {
    if (w - x < h - y)
      x = w;
    else
      y = h;
  }
  end.x = end.spotX = x;
  end.y = end.spotY = y;
  end.conn = -999;
  end.portRow = -999;
  end.direction = source ? "gTipConnSource" : (gTipConnSource == "O" ? "I" : "O");
}

// The side of a point of a w x h picture: 1 left, 2 top, 3 right, 4 bottom, tested in that order.
std::int16_t sideOf(std::int32_t x, std::int32_t y, std::int32_t w) {
  if (x == 0) return 1;
  if (y == 0) return 2;
  if (x == w) return 3;
  return 4;
}

void storeUndoRecord() {
  globUndoKind = 0;
  globUndoSignalIDX = -1;
  globUndoLineIDX = -1;
  if (gUndone != 0) return;
  const std::int32_t signals = T_Signal.live() - gLiveSignalsBefore;
  const std::int32_t lines = T_Line.live() - gLiveLinesBefore;
  if (signals == 1 && lines == 1) {
    globUndoKind = 2;
    globUndoSignalIDX = T_Signal_LastIDX;
    globUndoLineIDX = T_Line_LastIDX;
  } else if (signals == 0 && lines == 1) {
    globUndoKind = 3;
    globUndoLineIDX = T_Line_LastIDX;
  }
}

// The object shown by `picture`, 0 when none.
std::int32_t shownObject(std::int16_t picture) {
  if (picture <= 0 || !Tp_Image.isLive(picture)) return 0;
  const std::int32_t placement = Tp_Image[picture].ScrObj;
  if (placement <= 0 || !Ti_ScrObj.isLive(placement)) return 0;
  const std::int32_t object = Ti_ScrObj[placement].ID_T_Obj;
  return T_Object.isLive(object) ? object : 0;
}

// The screen port at an end that a finished drawing no longer needs (the developer box "DEL
// ScreenPorts").
void deleteTemporaryPort(std::int16_t picture) {
  const std::int32_t object = shownObject(picture);
  if (object == 0 || !isScreenPort(T_Object[object].ID_T_TObj)) return;
  std::int16_t selection = -1;
  BazaPodataka_Object_Delete(picture, 0, -1, selection);
}

void chooseRefresh() {
  const bool large = T_Signal.live() > kLargeDesignSignals && isScreenPort(gObjTipSource) &&
                     isScreenPort(gObjTipDestination);
  if (!large) {
    Simulacija_Refresh("Prep-Simul-Boje");
    return;
  }
  const std::int32_t made = T_Signal_LastIDX;
  if (gCreateRefused == 0 && gUndone == 0 && made > 0 && T_Signal.isLive(made)) {
    SignalRecord& signal = T_Signal[made];
    signal.Stanje = "Z";
    signal.Nivo = 0;
    signal.TipSignala = -3;
    signal.InterClock = "0";
  }
  Simulacija_Refresh("Boje-RestWithoutLoad");
}

void firstPoint(std::int16_t picture, std::string& step) {
  step = "[2]";
  NewSignal_Main_StartCiscenje("1vaTacka");
  globNewSignalFirstPoint = 1;
  gFirstImage = picture;
  gSavedPressX = globDragStartX;
  gSavedPressY = globDragStartY;
  step = "[3]";
  const std::int16_t side = NewSignal_TakeEnd(picture, gSavedPressX, gSavedPressY, true);
  gSidePair = std::to_string(side) + "-";
  if (!isScreenPort(gObjTipSource)) gSideLast = std::to_string(side);
  globNewSignalState = 1;
  step = "[4]";
  NewSignal_New_ShapeSignalPoint(gXSource, gYSource, "O");
}

void secondPoint(std::int16_t picture, std::string& step) {
  step = "[5]";
  globNewSignalFirstPoint = 0;
  std::int32_t madeLabel = 0;  // the state label of the new line
  const std::int16_t side = NewSignal_TakeEnd(picture, globDragStartX, globDragStartY, false);
  NewSignal_ResolveSourceDirection();
  gSidePair += std::to_string(side);
  if (!isScreenPort(gObjTipDestination)) gSideLast = std::to_string(side);
  if (!gSidePairSuffix.empty()) {
    gSidePair = gSidePair.substr(0, 1) + gSidePairSuffix;
    gSidePairSuffix.clear();
  }
  // The knees of a free-style line are brought in front of the end connector.
  if (!isScreenPort(gObjTipDestination))
    NewSignal_KorekcijaKolenaIzaHorizonta(gXDestination, gYDestination);
  // For a drawing begun on the canvas the start port may become an end port and the side pair
  // be rewritten; between two connector ends it changes nothing.
  NewSignal_KorekcijaZatvaranjaVeze_V_O();
  globNewSignalState = 99;
  step = "[6]";
  NewSignal_New_ShapeSignalPoint(gXDestination, gYDestination, "O");

  step = "[7]";
  FrmGE& ge = *frmGE;
  if (ge.CheckPeglanjeSig[2].value() == 1) {
    deleteTemporaryPort(gFirstImage);
    deleteTemporaryPort(picture);
  }

  step = "[8]";
  std::int16_t routed = 0;
  if (Tp_SSPoint_cur == 2) {
    NewSignal_CanonicalOrientation();
    routed = fn_NewSignal_FormiranjeLinijeSignala();
  } else {
    routed = fn_NewSignal_FormiranjeLinijeSignala_MultiPointSignalLine();
  }
  step = "[9]";
  if (routed == -1) {
    NewSignal_CreateNewSignal();
  } else {
    gCreateRefused = -1;  // no route, nothing made
  }
  if (gCreateRefused == 0) {
    if (gWidthMismatch == -1) {
      GMsgBoxText(kWidthMismatch.english, kWidthMismatch.serbian, kMsgCritical, "Misc", -1,
                  "Message=505:0.1");
      NewSignal_UnDo_LastLineSignal();
    } else {
      NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(routed);
    }
    // Each of these may take the line back: gUndone is looked at before each.
    if (gUndone == 0) NewSignal_shpConn_Create();
    if (gUndone == 0 && globNewLineLSNPasses == 0) NewSignal_PositionSignalNameLabels();
    if (gUndone == 0 && T_Line_LastIDX != -1 && mnu_Project_LSScreate.checked()) {
      const std::int32_t labels = T_LineSS.live();
      NewSignal_CreatelblSigState(T_Line_LastIDX, 0);
      if (T_LineSS.live() > labels) madeLabel = T_LineSS_LastIDX;
    }
    // An end on a sub-module: its connecting dialog says which inner signal the line reaches.
    if (gUndone == 0 && (gConnSource == -999 || gConnDestination == -999))
      NewSignal_NonPortModuleConnecting();
  }

  step = "[10]";
  // A single segment that ends on a line is drawn again with the whole screen.
  if (Tp_SelLineScr_cur == 1 && (gOnLineSource == -1 || gOnLineDestination == -1)) {
    const bool keep = (gObjTipSource == kTypeSubModule && gObjTipDestination == 2) ||
                      (gObjTipSource == 2 && gObjTipDestination == kTypeSubModule);
    globKeepNewSignalOnRefresh = keep ? -1 : 0;
    // The redraw ends the drawing (its counts start again from now); the undo record below still
    // compares with the counts from before this drawing.
    const std::int16_t undone = gUndone;
    const std::int32_t signalsBefore = gLiveSignalsBefore, linesBefore = gLiveLinesBefore;
    Taster_mnu_View_Refresh_HWScreen();
    gUndone = undone;
    gLiveSignalsBefore = signalsBefore;
    gLiveLinesBefore = linesBefore;
    globKeepNewSignalOnRefresh = 0;
  }
  step = "[10]";
  storeUndoRecord();
  step = "[11]";
  // A refused creation still compacts the line of the last insert, when it is in use.
  if (T_Line_LastIDX > 0 && T_Line.isLive(T_Line_LastIDX))
    Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(T_Line_LastIDX);
  step = "[12]";
  armHoldTimer(kHoldCodeNewSignal, globTimerHoldInterval);
  gSwapCount = 0;
  gOnLineDestination = 0;
  step = "[13]";
  if (gCreateRefused == 0) BazaPodataka_Tp_LineScr_u_T_Line();
  // Only a line that stays passes names and inversion marks on: a refused or taken-back drawing
  // changes no signal.
  if (gCreateRefused == 0 && gUndone == 0) Taster_TransferSigNotSign_ALL();
  step = "[14]";
  chooseRefresh();
  // The refresh gave the new signal its value: its label is centred for the caption it shows.
  if (madeLabel > 0) NewSignal_CentrelblSigState(madeLabel);
}

void clearEnd(bool source) {
  (source ? gEndSigSource : gEndSigDestination) = -1;
  (source ? gEndBusSource : gEndBusDestination) = -1;
  (source ? gOnLineSource : gOnLineDestination) = 0;
  (source ? gFreeSource : gFreeDestination) = 0;
  (source ? gHitLineConnSource : gHitLineConnDestination) = 0;
  (source ? gHitLineRowSource : gHitLineRowDestination) = 0;
  (source ? gHitLineTipSource : gHitLineTipDestination) = "    ";
  (source ? gPortOrdSource : gPortOrdDestination) = 0;
  (source ? gOwnModuleSource : gOwnModuleDestination) = -1;
}

}  // namespace

std::int16_t NewSignal_TakeEnd(std::int16_t picture, double px, double py, bool source) {
  const platform::Image& image = frmGE->imgObject[picture];
  const std::int32_t placement = Tp_Image[picture].ScrObj;
  const std::int32_t object = std::as_const(Ti_ScrObj)[placement].ID_T_Obj;
  const ObjectRecord& record = std::as_const(T_Object)[object];
  const std::int16_t type = record.ID_T_TObj;
  const double w = image.width(), h = image.height();
  TakenEnd end;
  if (type != kTypeSubModule) {
    nearestConnector(type, w, h, px, py, end);
  } else if (record.Stanje_Out_ps == "1") {
    nearestPort(placement, w, h, px, py, end);
    end.ownModule = record.Grupa;
  } else {
    edgeSpot(roundHalfEven(w), roundHalfEven(h), px, py, source, end);
    end.ownModule = record.Grupa;
  }
  const NewSignalBox box{roundHalfEven(image.top()), roundHalfEven(image.left()),
                         roundHalfEven(image.height()), roundHalfEven(image.width())};
  (source ? gObjTipSource : gObjTipDestination) = type;
  (source ? gObjIDXSource : gObjIDXDestination) = object;
  (source ? gConnSource : gConnDestination) = end.conn;
  (source ? gTipConnSource : gTipConnDestination) = end.direction;
  (source ? gPortOrdSource : gPortOrdDestination) = end.portOrdinal;
  (source ? gSpSMCSource : gSpSMCDestination) = end.portRow;
  (source ? gOwnModuleSource : gOwnModuleDestination) = end.ownModule;
  if (type == kTypeSubModule && record.Stanje_Out_ps != "1") {
    (source ? gSpotXSource : gSpotXDestination) = end.spotX;
    (source ? gSpotYSource : gSpotYDestination) = end.spotY;
  }
  (source ? gBoxSource : gBoxDestination) = box;
  (source ? gXSource : gXDestination) = box.Left + end.x;
  (source ? gYSource : gYDestination) = box.Top + end.y;
  return sideOf(end.x, end.y, box.Width);
}

void NewSignal_ResolveSourceDirection() {
  if (gTipConnSource == "gTipConnSource") gTipConnSource = gTipConnDestination == "O" ? "I" : "O";
}

void NewSignal_CanonicalOrientation() {
  // Pairs the router does not know, and the pair each becomes with the ends swapped.
  static const std::pair<const char*, const char*> kTurned[] = {{"3-1", "1-3"}, {"4-2", "2-4"},
                                                                {"2-1", "1-2"}, {"3-2", "2-3"},
                                                                {"4-3", "3-4"}, {"1-4", "4-1"}};
  bool swap = false;
  if (gSidePair == "1-1") {
    swap = gXSource > gXDestination;
  } else if (gSidePair == "3-3") {
    swap = gXDestination > gXSource;
  } else if (gSidePair == "2-2") {
    swap = gYSource > gYDestination;
  } else if (gSidePair == "4-4") {
    swap = gYDestination > gYSource;
  } else {
    for (const auto& [from, to] : kTurned) {
      if (gSidePair != from) continue;
      gSidePair = to;
      swap = true;
      break;
    }
  }
  if (swap) NewSignal_Zamena_Koordinata();
}

void NewSignal_Main(std::int16_t picture) {
  std::string step = "[1]";
  guarded("NewSignal_Main", step, [&] {
    if (globNewSignalFirstPoint == 0)
      firstPoint(picture, step);
    else
      secondPoint(picture, step);
  });
}

void NewSignal_Main_StartCiscenje(const std::string& word) {
  guarded("NewSignal_Main_StartCiscenje", [&] {
    if (word == "1vaTacka") {
      gUndone = 0;
      gLiveSignalsBefore = T_Signal.live();
      gLiveLinesBefore = T_Line.live();
      gSidePair.clear();
      gSwapCount = 0;
      clearEnd(true);
      clearEnd(false);
    } else if (word == "2gaTacka") {
      clearEnd(false);
    }
  });
}

void NewSignal_Main_CancelNewSignal(std::int16_t clearSelection) {
  guarded("NewSignal_Main_CancelNewSignal", [&] {
    const bool drawing = globNewSignalState != 0 || Tp_SSPoint_cur > 0;
    NewSignal_Main_StartCiscenje("1vaTacka");
    NewSignal_Main_StartCiscenje("2gaTacka");
    globDragStartX = globDragStartY = globDragStartLeft = globDragStartTop = 0;
    // The start port of a free-style line that was never finished. Only while such a line is
    // being drawn: gFirstImage outlives its drawing, and a start port that a finished signal
    // uses, or a picture slot given to another object since, is not this drawing's to delete.
    const std::int32_t first = shownObject(gFirstImage);
    if (globNewSignalState == 2 && first > 0 && T_Object[first].ID_T_TObj == kTypeScreenStartPort) {
      std::int16_t selection = -1;
      BazaPodataka_Object_Delete(gFirstImage, 0, -1, selection);
    }
    Taster_TimerUkidanjeKolenaNovogSignala();
    if (clearSelection == -1) {
      Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", false);
      if (FrmGE* ge = frmGE.ifLoaded()) ge->shpGrpObjSelect.setVisible(false);
    }
    // The repaint shows the canvas without the abandoned drawing; with nothing drawn the canvas
    // is already right, and a placement or a mode change would pay a pass over every control of
    // the screen for nothing.
    if (drawing) Restauracija_seme_WithoutLoad();
  });
}

}  // namespace kel
