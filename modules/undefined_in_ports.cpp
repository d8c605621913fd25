// Building and removing the hidden structure of an undefined IN port
// (modules/undefined_in_ports.h).
#include "modules/undefined_in_ports.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/line_delete.h"
#include "design/line_geometry.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "design/object_width.h"
#include "design/signal_delete.h"
#include "dialog/frm_dialog.h"
#include "editor/canvas_mouse.h"
#include "editor/component_placement.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/object_commands.h"
#include "editor/object_drag.h"
#include "editor/object_mouse.h"
#include "editor/popup_closing.h"
#include "editor/popup_menus.h"
#include "modules/module_connecting.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/line_colours.h"
#include "render/line_hit_test.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "signals/bus_commands.h"
#include "signals/line_end_commands.h"
#include "signals/move_signal_press.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"
#include "signals/screen_teardown.h"
#include "simulation/run_control.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

constexpr char kTypeName[] = "Sp-TriStateUP2011";
constexpr char kDesc[] = "UP2011";
constexpr char kNamePrefix[] = "InPort";
constexpr std::int32_t kMostNumbers = 131072;
constexpr std::int32_t kBottomRow = 100;       // the end lines run this far above the bottom edge
constexpr std::int32_t kEdgeColumn = 20;       // the left-edge line of the output signal
constexpr std::int32_t kFittingRise = 205;     // the fitting drag's distance above the bottom edge
constexpr std::int32_t kPortSeparation = 500;  // the output line's end right of the object
constexpr std::int32_t kSlack = 30;            // kept inside a segment end by the scripted presses
// The line deletion's mode word of a request for one line (design/line_delete.h).
constexpr char kLineRequest[] = "DeleteSignalLine";

constexpr BilingualText kDeleteQuestion = {
    "The selected signal is a 'Main Module IN Port' signal.\r\nAre you sure you want to delete "
    "signal - '",
    "Odabrani signal je 'Main Module IN Port' signal.\r\nDa li ste sigurni da zelite da obrisete "
    "signal - '"};
constexpr char kDeleteTitle[] = "Delete Signal";
constexpr BilingualText kBuildFailed = {"The undefined IN port could not be built (step ",
                                        "Nedefinisani IN port nije mogao biti kreiran (korak "};
constexpr BilingualText kBuildFailedEnd = {"). Nothing is changed.", "). Nista nije promenjeno."};

FrmGE& ge() { return frmGE.get(); }
double canvasWidth() { return ge().picHW.width(); }
double canvasHeight() { return ge().picHW.height(); }

// The whole number before the first "." of a port name; 0 when there is none.
std::int32_t orderOf(const std::string& portName) {
  const std::size_t dot = portName.find('.');
  return static_cast<std::int32_t>(std::strtol(portName.substr(0, dot).c_str(), nullptr, 10));
}

// The signal on connector `connector` of `object`, from its first live link row; 0 none.
std::int32_t signalOnConnector(std::int32_t object, std::int16_t connector) {
  for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row) {
    if (!Ti_ObjSig.isLive(row)) continue;
    const ObjSigRecord& link = std::as_const(Ti_ObjSig)[row];
    if (link.ID_T_Obj == object && link.ID_T_Conn == connector) return link.ID_T_Signal;
  }
  return 0;
}

// Whether a structure may go as a whole: its IN-port signal `in` as the deletion takes it (no
// longer a port, with its first line `firstLine`) and then its `object` with the output signals
// that go with it pass their deletion checks, which show their own refusals. Nothing of the
// structure changes before both have passed, so a refusal leaves it as it was.
bool structureMayGo(std::int32_t object, std::int32_t in, std::int32_t firstLine) {
  if (in > 0) {
    const std::int16_t portKind = std::as_const(T_Signal)[in].PortTip;
    T_Signal[in].PortTip = 0;
    BazaPodataka_Signal_Delete_Provere(in, 0, firstLine, 0);
    T_Signal[in].PortTip = portKind;
    if (globSigDelOK != -1) return false;
  }
  if (object > 0) {
    BazaPodataka_Object_Delete_Provere(object, 0);
    if (globObjectDeleteAllowed != -1) return false;
  }
  return true;
}

std::int32_t liveLinesOf(std::int32_t signal) {
  std::int32_t count = 0;
  for (std::int32_t l = 1; l <= T_Line.cur; ++l)
    if (T_Line.isLive(l) && std::as_const(T_Line)[l].ID_T_Sig == signal) ++count;
  return count;
}

// ---------------------------------------------------------------------------------------------
// The editor actions the building replays.

// A double-click on object picture `picture` at (px, py) inside it, in the New Signal mode.
void objectDoubleClick(std::int16_t picture, double px, double py) {
  globNewSignalFirstPoint = 0;
  globDragStartX = static_cast<float>(px);
  globDragStartY = static_cast<float>(py);
  NewSignal_Main(picture);
}

// A double-click on the canvas at (x, y) with `button`; the point lies on the segment of screen
// row `onRow` (0: a free point).
void canvasDoubleClick(double x, double y, int button, std::int32_t onRow) {
  mHWx1 = globSegPressX = globCanvasPressX = roundHalfEven(x);
  mHWy1 = globSegPressY = globCanvasPressY = roundHalfEven(y);
  globMouseButton = static_cast<std::int16_t>(button);
  globSelLineScrIDX = onRow;
  globSelLineConnIDX = 0;
  if (onRow > 0) {
    const LineScrRecord& row = std::as_const(Tp_LineScr)[onRow];
    globSelLineConnIDX = row.IdxLineConn;
    globSelLineTip = row.X1 == row.X2 ? "VERT" : (row.Y1 == row.Y2 ? "HORI" : "KOSA");
  }
  picHW_DblClick();
}

// The new-signal double-click at a free point or on a line that ends a drawing begun at an
// object, in the New Signal mode with state 1; the mode is set back.
void endDrawing(double x, double y, int button, std::int32_t onRow) {
  const std::string mode = globEditorMode;
  globEditorMode = EditorModeWord(EditorMode::NewSignal);
  globNewSignalState = 1;
  canvasDoubleClick(x, y, button, onRow);
  globEditorMode = mode;
}

// The segment at (x, y) belongs to `signal` (and, when `line` is above 0, to that line). The
// scripted presses act only then, so that a line of the user's that lies where the script expects
// its own never takes its place.
bool hits(double x, double y, std::int32_t signal, std::int32_t line = 0) {
  mHWx1 = roundHalfEven(x);
  mHWy1 = roundHalfEven(y);
  Defragmentation_Tp_LineScr();
  GraphEdit_IDX_Selected_Line();
  if (globSelLineScrIDX <= 0) return false;
  const std::int32_t hit = std::as_const(Tp_LineScr)[globSelLineScrIDX].Line;
  return std::as_const(T_Line)[hit].ID_T_Sig == signal && (line <= 0 || hit == line);
}

// The scripted line command `word` at (x, y) on a line of `signal` (of `line` when above 0).
bool lineCommand(double x, double y, const std::string& word, std::int32_t signal,
                 std::int32_t line = 0) {
  return hits(x, y, signal, line) &&
         UndefPort2011_picHW_MouseDown(platform::kRightButton, static_cast<float>(x),
                                       static_cast<float>(y), word);
}

// A left-button drag on the canvas from a point on a line of `signal` (of `line` when above 0);
// true when the press took that segment to move or stretch.
bool drag(double x1, double y1, double x2, double y2, std::int32_t signal, std::int32_t line = 0) {
  if (!hits(x1, y1, signal, line)) return false;
  picHW_MouseDown(platform::kLeftButton, 0, x1, y1);
  const bool took = globSelLineScrIDX > 0 && (globMoveSigDrag == -1 || globMoveSigStretch == -1);
  picHW_MouseMove(platform::kLeftButton, 0, x2, y2);
  picHW_MouseUp(platform::kLeftButton, 0, x2, y2);
  return took;
}

// The last shown segment (in table order) of a line of `signal` that `fits`; 0 none.
template <class Fits>
std::int32_t lastSegment(std::int32_t signal, Fits fits) {
  std::int32_t found = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (!Tp_LineScr.isLive(r)) continue;
    const LineScrRecord& row = std::as_const(Tp_LineScr)[r];
    if (signal > 0 && std::as_const(T_Line)[row.Line].ID_T_Sig != signal) continue;
    if (fits(row)) found = r;
  }
  return found;
}

// ---------------------------------------------------------------------------------------------
// The building, step by step. Each step returns false when its action did not have the effect it
// needs; the caller then takes everything back.

struct Building {
  std::int16_t picture = 0;       // the sub-module
  double pressX = 0, pressY = 0;  // its port, inside its picture
  std::int32_t out = 0, in = 0;   // the port signal and the IN-port signal
  // The output signal's first line, its left-edge line and the port's line.
  std::int32_t outLine = 0, edgeLine = 0, portLine = 0;
  // What was live before: anything live afterwards that was not is the building's.
  std::vector<char> objects, signals, lines, ports;
  // The records of before, which the building's line ends, port changes and deletions pass names,
  // marks, line ends and port marks on to: a take-back gives them back.
  std::vector<ObjectRecord> objectRecords;
  std::vector<SignalRecord> signalRecords;
  std::vector<LineRecord> lineRecords;
  std::vector<SpSMRecord> portRecords;
  std::string mode;
  std::int16_t margin = 0, cascade = 0;
};

std::vector<char> liveFlags(std::int32_t count, const auto& table) {
  std::vector<char> flags(static_cast<std::size_t>(count) + 1, 0);
  for (std::int32_t i = 1; i <= count; ++i) flags[static_cast<std::size_t>(i)] = table.isLive(i);
  return flags;
}
bool wasLive(const std::vector<char>& flags, std::int32_t i) {
  return i < static_cast<std::int32_t>(flags.size()) && flags[static_cast<std::size_t>(i)] != 0;
}

// Copies of records 1 to the count of a table, and their return to the rows still live that were
// live then.
template <class Table>
auto recordsOf(const Table& table) {
  std::vector<typename Table::Record> records;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(table.cur); ++i)
    records.push_back(std::as_const(table)[i]);
  return records;
}
template <class Table>
void giveBack(Table& table, const std::vector<char>& live,
              const std::vector<typename Table::Record>& records) {
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::int32_t i = static_cast<std::int32_t>(k) + 1;
    if (wasLive(live, i) && table.isLive(i)) table[i] = records[k];
  }
}

// The placement of a picture.
ScrObjRecord& placementOf(std::int16_t picture) {
  return Ti_ScrObj[std::as_const(Tp_Image)[picture].ScrObj];
}
void movePicture(std::int16_t picture, std::int32_t left, std::int32_t top) {
  ScrObjRecord& place = placementOf(picture);
  place.Left = left;
  place.Top = top;
  if (ge().imgObject.loaded(picture)) {
    ge().imgObject[picture].setLeft(left);
    ge().imgObject[picture].setTop(top);
  }
}

// A signal drawn from connector point (px, py) of the new object to the free point (x, y); the
// signal inserted by it, 0 when none was.
std::int32_t drawFromObject(double px, double py, double x, double y) {
  const std::int32_t before = T_Signal.live();
  const std::string mode = globEditorMode;
  globEditorMode = EditorModeWord(EditorMode::NewSignal);
  objectDoubleClick(globUP2011_NewImageIDX, px, py);
  globSelLineScrIDX = 0;
  endDrawing(x, y, platform::kRightButton, 0);
  globEditorMode = mode;
  Taster_TimerUkidanjeKolenaNovogSignala();
  return T_Signal.live() == before + 1 ? T_Signal_LastIDX : 0;
}

bool placeObject(Building& b) {
  const double height = canvasHeight();
  globCanvasMargin = 0;
  globPlacementCascade = 0;
  Taster_IzborKola_Click(kTypeName, "Naziv", 0, 0);
  globPlacementCascade = b.cascade;
  if (globObjectInsertOK != -1) return false;
  globUP2011_NewObjectIDX = T_Object.LastIDX;
  globUP2011_NewScrObjIDX = Ti_ScrObj.LastIDX;
  globUP2011_NewImageIDX = std::as_const(Ti_ScrObj)[Ti_ScrObj.LastIDX].ImageIDX;
  if (globUP2011_NewImageIDX < 1) return false;
  const ScrObjRecord& place = std::as_const(Ti_ScrObj)[globUP2011_NewScrObjIDX];
  movePicture(globUP2011_NewImageIDX, globPlacementStep, roundHalfEven(height - place.Height - 35));
  return true;
}

bool setWidth() {
  std::int32_t width = -1;
  if (globNPCPortSignal1 >= 1) width = std::as_const(T_Signal)[globNPCPortSignal1].Bitova;
  if (width == -1 && globNPCPortSignal2 >= 1)
    width = std::as_const(T_Signal)[globNPCPortSignal2].Bitova;
  if (width < 1) width = 1;
  Taster_frmDialog_Object_ChangeExpandValue(globUP2011_NewObjectIDX, width);
  return std::as_const(T_Object)[globUP2011_NewObjectIDX].ExpandConn == width ||
         (width == 1 && std::as_const(T_Object)[globUP2011_NewObjectIDX].ExpandConn <= 1);
}

// Steps 6 and 7 of the first procedure: the output signal to the right, the IN-port signal to the
// left, each ended at a free point.
bool drawSignals(Building& b, std::int16_t& failedStep) {
  const double width = canvasWidth();
  const ScrObjRecord place = std::as_const(Ti_ScrObj)[globUP2011_NewScrObjIDX];
  const double middle = place.Top + place.Height / 2.0;
  failedStep = 3;
  b.out = drawFromObject(225, 135, width + place.Left + place.Width, middle);
  if (b.out < 1 || std::as_const(T_Signal)[b.out].ID_T_Obj_od != globUP2011_NewObjectIDX)
    return false;
  b.outLine = T_Line_LastIDX;
  failedStep = 4;
  b.in = drawFromObject(0, 135, place.Left - 250, middle);
  if (b.in < 1 || signalOnConnector(globUP2011_NewObjectIDX, 1) != b.in) return false;
  return true;
}

void nameSignals(const Building& b) {
  const std::string name = UndefPort2011_CreateAuxTriStateStructure_CreateUniqueSignalName();
  const std::int32_t order = fn_UndefPort2011_NextInPortOrder();
  SignalRecord& in = T_Signal[b.in];
  in.Naziv = in.SNaziv = name;
  in.PortTip = 1;
  in.PortNaziv = std::to_string(order) + "." + name;
  in.Stanje = "Z";
  SignalRecord& out = T_Signal[b.out];
  out.Naziv = out.SNaziv = name;
}

// Step 9: the output line's end brought down the right edge and along the bottom edge to the
// left edge, by two new end lines each stretched.
bool endLines(const Building& b) {
  const double width = canvasWidth(), height = canvasHeight();
  const ScrObjRecord place = std::as_const(Ti_ScrObj)[globUP2011_NewScrObjIDX];
  const double middle = place.Top + place.Height / 2.0;
  const std::int32_t reach = globNewEndLineLength - kSlack;
  const std::string mode = globEditorMode;
  globEditorMode = EditorModeWord(EditorMode::MoveSignal);
  const auto segments = [&] {
    std::int32_t count = 0;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && std::as_const(T_Line)[Tp_LineScr[r].Line].ID_T_Sig == b.out)
        ++count;
    return count;
  };
  const std::int32_t first = segments();
  bool ok = lineCommand(width - 100, middle, "NewEndLine", b.out) && segments() == first + 1;
  ok = ok && drag(width - 100, middle - reach, width - 100, height, b.out);
  ok = ok && lineCommand(width - 100, height - kBottomRow, "NewEndLine", b.out) &&
       segments() == first + 2;
  ok = ok && drag(width - 100 - reach, height - kBottomRow, 0, height - kBottomRow, b.out);
  globEditorMode = mode;
  return ok;
}

// Step 10: a second line of the output signal from the bottom segment up the left edge.
bool leftEdgeLine(Building& b) {
  const double height = canvasHeight();
  const std::int32_t lines = liveLinesOf(b.out);
  const std::int32_t bottom = lastSegment(b.out, [&](const LineScrRecord& row) {
    return row.Y1 == row.Y2 && row.Y1 > height - kBottomRow - kSlack;
  });
  if (bottom < 1) return false;
  globPlacementCascade = 0;
  const std::string mode = globEditorMode;
  globEditorMode = EditorModeWord(EditorMode::NewSignal);
  globNewSignalState = 0;
  Tp_SelLineScr_cur = 0;
  canvasDoubleClick(kEdgeColumn, height, platform::kLeftButton, bottom);
  globEditorMode = mode;
  endDrawing(kEdgeColumn, kEdgeColumn, platform::kRightButton, 0);
  Taster_TimerUkidanjeKolenaNovogSignala();
  globPlacementCascade = b.cascade;
  b.edgeLine = T_Line_LastIDX;
  return liveLinesOf(b.out) == lines + 1 && std::as_const(T_Line)[b.edgeLine].ID_T_Sig == b.out;
}

// The second procedure: the sub-module's port joined to the left-edge line.
bool connectPort(Building& b) {
  const std::int32_t lines = liveLinesOf(b.out);
  const std::string mode = globEditorMode;
  globEditorMode = EditorModeWord(EditorMode::NewSignal);
  objectDoubleClick(b.picture, b.pressX, b.pressY);
  globCanvasMargin = 0;
  globNewSignalState = 1;
  const std::int32_t edge =
      lastSegment(0, [](const LineScrRecord& row) { return row.X1 == row.X2 && row.X1 < 50; });
  bool ok = edge > 0 && std::as_const(T_Line)[Tp_LineScr[edge].Line].ID_T_Sig == b.out;
  if (ok) {
    globUP2011_PortLinePoint[0] = kEdgeColumn;
    globUP2011_PortLinePoint[1] = gYSource;
    canvasDoubleClick(kEdgeColumn, gYSource, platform::kLeftButton, edge);
  }
  globEditorMode = mode;
  Taster_TimerUkidanjeKolenaNovogSignala();
  // The line stays only when the connection was accepted.
  b.portLine = T_Line_LastIDX;
  return ok && liveLinesOf(b.out) == lines + 1 &&
         std::as_const(T_Line)[b.portLine].ID_T_Sig == b.out && frmDialog.ifLoaded() == nullptr;
}

// The last point of line `line` as its path holds it.
std::pair<std::int32_t, std::int32_t> lastPoint(std::int32_t line) {
  std::int32_t x = 0, y = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (!Tp_LineScr.isLive(r) || std::as_const(Tp_LineScr)[r].Line != line) continue;
    x = std::as_const(Tp_LineScr)[r].X2;
    y = std::as_const(Tp_LineScr)[r].Y2;
  }
  return {x, y};
}

// The number of shown segments of line `line`.
std::int32_t rowsOf(std::int32_t line) {
  std::int32_t count = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (Tp_LineScr.isLive(r) && std::as_const(Tp_LineScr)[r].Line == line) ++count;
  return count;
}

// The first point of line `line` on the screen.
std::pair<std::int32_t, std::int32_t> firstPoint(std::int32_t line) {
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (Tp_LineScr.isLive(r) && std::as_const(Tp_LineScr)[r].Line == line)
      return {std::as_const(Tp_LineScr)[r].X1, std::as_const(Tp_LineScr)[r].Y1};
  return {0, 0};
}

// The third procedure: the left-edge line deleted, the two end lines cut, the output line's end
// fitted beside the object and the port line's free end moved to the margin.
bool UndefPort2011_DeleteExtraSignalLines_And_FitPortSignalLine(const Building& b, std::int32_t x,
                                                                std::int32_t y,
                                                                std::int16_t margin) {
  const double width = canvasWidth(), height = canvasHeight();
  const std::string mode = globEditorMode;
  globEditorMode = EditorModeWord(EditorMode::MoveSignal);
  bool ok = lineCommand(0, height / 2, "DeleteLineOfSignal", b.out, b.edgeLine) &&
            !T_Line.isLive(b.edgeLine) && T_Line.isLive(b.portLine);
  ok = ok && lineCommand(width / 2, height - kBottomRow, "CutEndLine", b.out, b.outLine);
  ok = ok && lineCommand(width - 100, height - kBottomRow, "CutEndLine", b.out, b.outLine);
  ok = ok && rowsOf(b.outLine) == 1;
  // The output line runs level with the middle of the object, which stands the same distance
  // above the bottom edge whatever the canvas height.
  const ScrObjRecord place = std::as_const(Ti_ScrObj)[globUP2011_NewScrObjIDX];
  const std::int32_t fittedX = place.Left + place.Width + kPortSeparation;
  ok = ok &&
       drag(width - 100, height - kFittingRise, fittedX, height - kFittingRise, b.out, b.outLine);
  // A stretched end follows the pointer by the distance it moved.
  ok = ok && std::abs(lastPoint(b.outLine).first - fittedX) <= 3 * globLineHitTolerance;
  ok = ok && drag(x, y, margin, y, b.out, b.portLine) &&
       std::abs(firstPoint(b.portLine).first - margin) <= 3 * globLineHitTolerance;
  globEditorMode = mode;
  return ok;
}

// The fourth procedure: the object and the lines at it hidden.
bool UndefPort2011_HideTriStateStructure(const Building& b) {
  movePicture(globUP2011_NewImageIDX, kUP2011HiddenLeft, kUP2011HiddenLeft);
  T_Object[globUP2011_NewObjectIDX].Desc = kDesc;
  std::int32_t hidden = 0;
  for (std::int32_t l = 1; l <= T_Line.cur && hidden < 2; ++l) {
    if (!T_Line.isLive(l)) continue;
    const LineRecord& line = std::as_const(T_Line)[l];
    const auto atObject = [](std::int32_t object) {
      return object >= 1 && std::as_const(T_Object)[object].ID_T_TObj == kTypeUndefPortTriState;
    };
    if (line.ID_T_Sig != b.in &&
        !(line.ID_T_Sig == b.out && (atObject(line.OLV_od) || atObject(line.OLV_do))))
      continue;
    T_Line[l].Putanja = kHiddenLinePath;
    T_Line[l].LabSigNamePoz = kHiddenLineLabels;
    BazaPodataka_Signal_Delete_DelTp_LineScr(l);
    ++hidden;
  }
  return hidden == 2;
}

// Everything the building made taken back: new signals with their lines, new lines, new objects
// (the hidden object and the screen ports at free ends); the editor state restored.
void takeBack(const Building& b) {
  if (FrmDialog* window = frmDialog.ifLoaded()) window->cmdNPCCancel_Click();
  NewSignal_Main_CancelNewSignal(-1);
  Taster_TimerUkidanjeKolenaNovogSignala();
  globDelLineCmd = 0;
  globDelStage = 1;
  for (std::int32_t s = T_Signal.cur; s >= 1; --s) {
    if (!T_Signal.isLive(s) || wasLive(b.signals, s)) continue;
    std::int32_t first = 0;
    for (std::int32_t l = 1; l <= T_Line.cur && first == 0; ++l)
      if (T_Line.isLive(l) && std::as_const(T_Line)[l].ID_T_Sig == s) first = l;
    // The deletion runs without its checks: its verdict is the take-back's own, not one that an
    // earlier deletion left.
    globSigDelOK = -1;
    Taster_mnu_PM_Signal_DeleteSignal(s, first, 0, 0);
  }
  // The building's own lines and objects go without the rules of the user's deletions: a line
  // that starts at an object and an object the checks would keep go all the same.
  globDelLineCmd = -1;
  for (std::int32_t l = T_Line.cur; l >= 1; --l)
    if (T_Line.isLive(l) && !wasLive(b.lines, l)) BazaPodataka_SignalLine_Delete(l, kLineRequest);
  Defragmentation_Tp_LineScr();
  globDelLineCmd = 0;
  for (std::int32_t o = T_Object.cur; o >= 1; --o) {
    if (!T_Object.isLive(o) || wasLive(b.objects, o)) continue;
    for (std::int32_t p = 1; p <= Ti_ScrObj.cur; ++p) {
      if (!Ti_ScrObj.isLive(p) || std::as_const(Ti_ScrObj)[p].ID_T_Obj != o) continue;
      BazaPodataka_Object_TakeBack(std::as_const(Ti_ScrObj)[p].ImageIDX);
      break;
    }
  }
  // Names, inversion marks and port marks as they were; the screen is drawn again from them.
  giveBack(T_Object, b.objects, b.objectRecords);
  giveBack(T_Signal, b.signals, b.signalRecords);
  giveBack(T_Line, b.lines, b.lineRecords);
  giveBack(T_SpSM, b.ports, b.portRecords);
  globEditorMode = b.mode;
  globCanvasMargin = b.margin;
  globPlacementCascade = b.cascade;
}

// The four steps of the building; each says whether it did all it should, `failed` the step
// reached.
// Step 1: the pass-through object placed and its input and output signals drawn, named and ended,
// the input's line run to the left canvas margin.
bool UndefPort2011_CreateAuxTriStateStructure(Building& b, std::int16_t& failed) {
  failed = 1;
  bool ok = placeObject(b);
  if (ok) {
    failed = 2;
    ok = setWidth();
  }
  if (ok) ok = drawSignals(b, failed);
  if (ok) {
    nameSignals(b);
    failed = 5;
    ok = endLines(b);
  }
  if (ok) {
    failed = 6;
    ok = leftEdgeLine(b);
  }
  globCanvasMargin = b.margin;
  return ok;
}

// Step 2: the output signal's line joined to the sub-module's IN port.
bool UndefPort2011_ConnectAuxSignal(Building& b) {
  Taster_mnu_View_Refresh_HWScreen();
  const bool ok = connectPort(b);
  globCanvasMargin = b.margin;
  return ok;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Names.

std::string UndefPort2011_CreateAuxTriStateStructure_CreateUniqueSignalName() {
  return guarded("UndefPort2011_CreateAuxTriStateStructure_CreateUniqueSignalName[frmGE]",
                 [&]() -> std::string {
                   std::vector<char> used(kMostNumbers + 1, 0);
                   std::vector<char> onMainScreen(static_cast<std::size_t>(T_Signal.cur) + 1, 0);
                   for (std::int32_t l = 1; l <= T_Line.cur; ++l) {
                     if (!T_Line.isLive(l)) continue;
                     const LineRecord& line = std::as_const(T_Line)[l];
                     if (line.ID_T_Scr == 1 && line.ID_T_Sig >= 1 && line.ID_T_Sig <= T_Signal.cur)
                       onMainScreen[static_cast<std::size_t>(line.ID_T_Sig)] = 1;
                   }
                   const std::size_t prefix = sizeof(kNamePrefix) - 1;
                   for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
                     if (!onMainScreen[static_cast<std::size_t>(s)] || !T_Signal.isLive(s))
                       continue;
                     const std::string& portName = std::as_const(T_Signal)[s].PortNaziv;
                     const std::size_t dot = portName.find('.');
                     const std::string name =
                         dot == std::string::npos ? portName : portName.substr(dot + 1);
                     if (name.size() <= prefix || name.compare(0, prefix, kNamePrefix) != 0)
                       continue;
                     const double number = std::strtod(name.c_str() + prefix, nullptr);
                     // A number beyond the table cannot be a name this procedure hands out: it
                     // marks nothing.
                     if (!(number >= 0.5 && number < kMostNumbers + 0.5)) continue;
                     const std::int32_t n = roundHalfEven(number);
                     if (n >= 1) used[static_cast<std::size_t>(n)] = 1;
                   }
                   for (std::int32_t n = 1; n <= kMostNumbers; ++n)
                     if (!used[static_cast<std::size_t>(n)]) return kNamePrefix + std::to_string(n);
                   return std::string(kNamePrefix) + "999";
                 });
}

std::int32_t fn_UndefPort2011_NextInPortOrder() {
  std::int32_t largest = 0;
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    if (signal.PortTip == 1 && !signal.PortNaziv.empty())
      largest = std::max(largest, orderOf(signal.PortNaziv));
  }
  return largest + 1;
}

// ---------------------------------------------------------------------------------------------
// The scripted line command.

bool UndefPort2011_picHW_MouseDown(std::int16_t button, float x, float y, const std::string& word) {
  std::string step = "[1]";
  return guarded("UndefPort2011_picHW_MouseDown[frmGE]", step, [&]() -> bool {
    GasenjePrethodnihAkcijaDragDrop();
    Farbanje_linija();
    globCanvasPressX = roundHalfEven(x);
    globCanvasPressY = roundHalfEven(y);
    windowServices().pointer.normal();
    globMouseButton = button;
    Taster_CiscenjeNakonZatvaranjaPopUpMenija();
    if (button != platform::kRightButton) return false;
    step = "[2]";
    mHWx1 = globSegPressX = globCanvasPressX;
    mHWy1 = globSegPressY = globCanvasPressY;
    Defragmentation_Tp_LineScr();
    GraphEdit_IDX_Selected_Line();
    const bool hit = globSelLineScrIDX > 0;
    if (globNewSignalState != 0) return hit;
    step = "[3]";
    if (hit) {
      GraphEdit_Reselect_Signal();
      Format_mnu_PM_Signal();
      if (platform::MenuItem* item =
              windowServices().mainWindow.menuItem("mnu_PM_Signal_BUSManager", -1))
        item->setEnabled(Taster_mnu_PM_Signal_BUSManager_MnuAble() == -1);
      if (platform::MenuItem* item =
              windowServices().mainWindow.menuItem("mnu_PM_Signal_ExpandBUS", -1))
        item->setEnabled(globExpandBUSMnuAble == -1);
    } else {
      Format_mnu_PM_Canvas_EditMode();
      Format_mnu_PM_Canvas_Labels_AllFalse();
    }
    step = "[4]";
    if (word == "NewEndLine")
      Taster_mnu_PM_Signal_NewEndLine();
    else if (word == "CutEndLine")
      Taster_mnu_PM_Signal_CutEndLine();
    else if (word == "DeleteLineOfSignal")
      UndefPort2011_mnu_PM_Signal_DeleteLineOfSignal_Click();
    return hit;
  });
}

void UndefPort2011_mnu_PM_Signal_DeleteLineOfSignal_Click() {
  guarded("UndefPort2011_mnu_PM_Signal_DeleteLineOfSignal_Click[frmGE]", [&] {
    if (Tp_SelLineScr_cur < 1) return;
    const std::int32_t line = std::as_const(Tp_SelLineScr)[Tp_SelLineScr_cur].Line;
    windowServices().pointer.editorHourglass();
    globDelLineCmd = -1;
    globDelStage = 1;
    Taster_mnu_PM_Signal_DeleteLineOfSignal(line, 0);
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    windowServices().pointer.normal();
  });
}

}  // namespace kel

namespace kel {

bool UndefPort2011_CreateUndefPort(std::int16_t picture) {
  std::string step = "[1]";
  return guarded("UndefPort2011_CreateUndefPort[frmGE]", step, [&]() -> bool {
    Building b;
    b.picture = picture;
    b.pressX = globDblClickX;
    b.pressY = globDblClickY;
    b.mode = globEditorMode;
    b.margin = globCanvasMargin;
    b.cascade = globPlacementCascade;
    b.objects = liveFlags(T_Object.cur, T_Object);
    b.signals = liveFlags(T_Signal.cur, T_Signal);
    b.lines = liveFlags(T_Line.cur, T_Line);
    b.ports = liveFlags(T_SpSM.cur, T_SpSM);
    b.objectRecords = recordsOf(T_Object);
    b.signalRecords = recordsOf(T_Signal);
    b.lineRecords = recordsOf(T_Line);
    b.portRecords = recordsOf(T_SpSM);
    std::int16_t failed = 1;
    bool ok = UndefPort2011_CreateAuxTriStateStructure(b, failed);
    if (ok) {
      step = "[2]";
      failed = 7;
      ok = UndefPort2011_ConnectAuxSignal(b);
    }
    if (ok) {
      step = "[3]";
      failed = 8;
      ok = UndefPort2011_DeleteExtraSignalLines_And_FitPortSignalLine(
          b, globUP2011_PortLinePoint[0], globUP2011_PortLinePoint[1], b.margin);
    }
    if (ok) {
      step = "[4]";
      failed = 9;
      ok = UndefPort2011_HideTriStateStructure(b);
    }
    globEditorMode = b.mode;
    // The screen ports the drawings put at free ends leave the next placement where it was.
    globPlacementCascade = b.cascade;
    if (!ok) {
      step = "[5]";
      takeBack(b);
      GMsgBoxText(kBuildFailed.english + std::to_string(failed) + kBuildFailedEnd.english,
                  kBuildFailed.serbian + std::to_string(failed) + kBuildFailedEnd.serbian,
                  kMsgCritical, "Misc", -1, "");
    }
    step = "[6]";
    Taster_mnu_View_Refresh_HWScreen();
    globProjectChanged = -1;
    return ok;
  });
}

void UndefPort2011_DeleteUndefPort(std::int32_t signal) {
  guarded("UndefPort2011_DeleteUndefPort[frmGE]", [&] {
    UndefPort2011_Identification(0, signal);
    if (globUP2011_Found != -1) return;
    UndefPort2011_DeleteAuxTriStateStructure(static_cast<std::int16_t>(globUP2011_ImageIDX), -1);
    Taster_mnu_View_Refresh_HWScreen();
  });
}

void UndefPort2011_DeleteAuxTriStateStructure(std::int16_t picture, std::int16_t confirm) {
  std::string step = "[1]";
  guarded("UndefPort2011_DeleteAuxTriStateStructure[frmGE]", step, [&] {
    if (confirm == -1 && mnu_Project_DelSigConfirm.checked()) {
      const std::string name = std::as_const(T_Signal)[globUP2011_OutSignal].SNaziv;
      const int answer = platform::services().messageBox(
          GPoruka(kDeleteQuestion.english + name + "'?", kDeleteQuestion.serbian + name + "'?"),
          platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2, kDeleteTitle);
      if (answer != platform::kAnsYes) {
        globDelSignalDeclined = -1;
        return;
      }
    }
    step = "[2]";
    std::int32_t object = 0;
    if (picture >= 1 && Tp_Image.isLive(picture))
      object = std::as_const(Ti_ScrObj)[std::as_const(Tp_Image)[picture].ScrObj].ID_T_Obj;
    const std::int32_t in = object > 0 ? signalOnConnector(object, 1) : 0;
    std::int32_t first = 0;
    for (std::int32_t l = 1; in > 0 && l <= T_Line.cur && first == 0; ++l)
      if (T_Line.isLive(l) && std::as_const(T_Line)[l].ID_T_Sig == in) first = l;
    step = "[2.1]";
    if (!structureMayGo(object, in, first)) return;
    const PointerSlice& pointer = windowServices().pointer;
    if (in > 0) {
      step = "[3]";
      pointer.editorHourglass();
      globDelLineCmd = 0;
      globDelStage = 1;
      windowServices().signalGraph.dockShown();
      SignalRecord& port = T_Signal[in];
      const std::int32_t order = orderOf(port.PortNaziv);
      port.PortTip = 0;
      port.PortNaziv.clear();
      for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
        if (!T_Signal.isLive(s) || std::as_const(T_Signal)[s].PortTip != 1) continue;
        const std::string& name = std::as_const(T_Signal)[s].PortNaziv;
        const std::int32_t n = orderOf(name);
        if (n <= order) continue;
        const std::size_t dot = name.find('.');
        T_Signal[s].PortNaziv =
            std::to_string(n - 1) + "." + (dot == std::string::npos ? "" : name.substr(dot + 1));
      }
      Taster_mnu_PM_Signal_DeleteSignal(in, first, 0, -1);
      Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      pointer.normal();
    }
    if (picture >= 1) {
      step = "[4]";
      pointer.editorHourglass();
      windowServices().signalGraph.dockShown();
      Taster_mnu_PM_Object_DeleteObject(picture, 0, -1);
      Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      pointer.normal();
    }
  });
}

}  // namespace kel
