// The creation of a new signal (signals/new_signal_create.h).
#include "signals/new_signal_create.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/line_colours.h"
#include "render/line_segments.h"
#include "render/screen_restore.h"
#include "render/selected_line_table.h"
#include "signals/new_signal_record.h"
#include "signals/orthogonal_route.h"
#include "simulation/propagation.h"
#include "simulation/value_rules.h"

namespace kel {
namespace {

// The message texts of the creation, each with its Serbian twin.
struct Bilingual {
  const char* english;
  const char* serbian;
};
constexpr Bilingual kSameDirection = {
    "The selected signals/connectors are the same type (Input or Output).\r\n"
    "Operation is canceled.",
    "Izabrani signali/konektori su istog tipa (ulaz ili izlaz).\r\nOperacija se obustavlja."};
constexpr Bilingual kInUse = {
    "At least ONE selected connector is in use. Operation is canceled.",
    "Bar JEDAN od izabranih konektora je zauzet. Operacija se obustavlja."};
constexpr Bilingual kFailed = {
    "There are some problems with creating new signal.\r\nOperation is canceled.",
    "Postoje problemi pri kreiranju novog signala.\r\nOperacija se obustavlja."};
constexpr char kCodePrefix[] = "Message=545:";

// Name labels: an end more than this far from the other shows the label of a second kind, a line
// shorter than the least shows none, a one-segment line longer than the last always shows it.
constexpr double kFarEnds = 4500;
constexpr double kShortestLabelled = 1575;
constexpr double kLongSingleSegment = 2250;
constexpr std::int32_t kSnap = 15;  // route coordinates land on this grid
// Caps the list that freeControlIndexes builds; a route with more segments than the list has
// entries is refused before anything is inserted.
constexpr std::size_t kFreeIndexesKept = 8192;

// What this creation wrote, so that a refused insert can take all of it back.
struct Written {
  std::int32_t signal = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> links;  // link row and its former signal
  std::int32_t line = 0;
  std::vector<std::int32_t> rows;      // Tp_LineScr rows
  std::vector<std::int16_t> controls;  // control indexes loaded
};
// Filled while create runs and kept after a success, so NewSignal_TakeBackCreation can still undo
// that creation until the next one starts or the values are reset.
Written written;
// The caption width of the first and the last sideways name label of the new line at the last
// placement pass; -1 before the first pass.
std::array<std::int32_t, 2> placedWidth{-1, -1};

// The object number is tested before the table is read, because an end without an object may carry
// 0 or less.
bool isPortModule(std::int16_t type, std::int32_t object) {
  return type == kTypeSubModule && object > 0 &&
         std::as_const(T_Object)[object].Stanje_Out_ps == "1";
}

// The link row of connector `connector` of `object`: the last of its rows naming it; 0 none.
std::int32_t linkRowOf(std::int32_t object, std::int16_t connector) {
  const ObjectRecord& o = std::as_const(T_Object)[object];
  const TypeObjRecord& type = std::as_const(T_TypeObj)[o.ID_T_TObj];
  // The rows of an object are consecutive, inputs and outputs together: a first row of 40 with 2
  // inputs and 1 output covers rows 40 to 42.
  std::int32_t found = 0;
  for (std::int32_t row = o.ID_Ti_ObjSig_UL_od; row < o.ID_Ti_ObjSig_UL_od + type.nIn + type.nOut;
       ++row)
    if (std::as_const(Ti_ObjSig)[row].ID_T_Conn == connector) found = row;
  return found;
}

// Every change of a link's signal made here goes through this function so that it can be undone.
// The former signal is recorded before it is overwritten. A row of 0, which linkRowOf returns when
// it finds nothing, throws before any write and so ends the creation in the take-back.
void pointLink(std::int32_t row, std::int32_t signal) {
  if (row <= 0) throw subscriptOutOfRange();
  written.links.emplace_back(row, Ti_ObjSig[row].ID_T_Signal);
  Ti_ObjSig[row].ID_T_Signal = signal;
}

// Whether connector or port of an end carries a signal already.
bool endInUse(bool source) {
  const std::int32_t object = source ? gObjIDXSource : gObjIDXDestination;
  const std::int16_t type = source ? gObjTipSource : gObjTipDestination;
  // A port module keeps its occupancy in the port's own record, not in a link row, so it is
  // answered here and does not reach the lookup below.
  if (isPortModule(type, object)) {
    const std::int32_t port = source ? gSpSMCSource : gSpSMCDestination;
    return port > 0 && std::as_const(Tp_SpSMC)[port].PZauzet != 0;
  }
  // An end without an object, and an object without a row for the connector, both count as not in
  // use.
  if (object <= 0) return false;
  const std::int32_t row = linkRowOf(object, source ? gConnSource : gConnDestination);
  return row > 0 && std::as_const(Ti_ObjSig)[row].ID_T_Signal != 0;
}

bool isSubModuleOrPort(std::int16_t type, std::int16_t port) {
  return type == kTypeSubModule || type == port;
}

// Used while nothing has been recorded in written yet. It sets the flag and returns normally, so
// the creation ends without an exception and without a take-back.
void refuse(const Bilingual& text, const char* step) {
  GMsgBoxText(text.english, text.serbian, kMsgCritical, "Misc", -1,
              std::string(kCodePrefix) + step);
  gCreateRefused = -1;
}

// The step's zero-length segments removed and every coordinate snapped to the grid.
void cleanRoute() {
  // Works on the route from 1 to n and looks for one zero-length segment at a time. After each
  // removal the scan restarts, because the later segments have moved to new places and the merge
  // may have changed a neighbour.
  std::int32_t n = Tp_SelLineScr_cur;
  for (bool again = true; again;) {
    again = false;
    for (std::int32_t i = 1; i <= n; ++i) {
      const SelLineScrRecord& seg = std::as_const(Tp_SelLineScr)[i];
      if (seg.X1 != seg.X2 || seg.Y1 != seg.Y2) continue;
      // An inner empty segment separates two neighbours that become one: the segment before takes
      // over the end of the one after, and both the empty one and the one after go. With n = 5 and
      // i = 3, segment 2 ends where 4 ended, 5 is copied to 3 and n becomes 3.
      if (i > 1 && i < n) {
        Tp_SelLineScr[i - 1].X2 = Tp_SelLineScr[i + 1].X2;
        Tp_SelLineScr[i - 1].Y2 = Tp_SelLineScr[i + 1].Y2;
      }
      // At the end of the route there is nothing to copy down, so lowering n is enough: by one for
      // the last segment, by two when the last one was just merged into the segment before the
      // empty one.
      if (i == n) {
        n -= 1;
      } else if (i == n - 1 && i > 1) {
        n -= 2;
      } else {
        // An empty first segment has no predecessor to merge with, so it goes alone and the rest
        // moves down by one.
        const std::int32_t k = i == 1 ? 1 : 2;
        for (std::int32_t j = i; j <= n - k; ++j) KopiranjeSlogaUTp_SelLineScr(j + k, j);
        n -= k;
      }
      again = true;
      break;
    }
  }
  Tp_SelLineScr_cur = n;
  const auto snap = [](std::int32_t& v) {
    // Rounds to the nearest multiple of 15: 1007 has a remainder of 2 and becomes 1005, 1003 has a
    // remainder of 13 and also becomes 1005. A remainder of 7 goes down, 8 goes up.
    const std::int32_t rest = v % kSnap;
    v -= rest;
    if (rest > 7) v += kSnap;
  };
  for (std::int32_t i = 1; i <= n; ++i) {
    SelLineScrRecord& seg = Tp_SelLineScr[i];
    snap(seg.X1);
    snap(seg.Y1);
    snap(seg.X2);
    snap(seg.Y2);
  }
}

// The straight distance between the two ends of the whole line, not the length of the route. It
// reads the first and the last segment, so cleanRoute must have settled the count before. The
// differences are held as double, which keeps the squares from overflowing an integer.
double startToEnd() {
  const SelLineScrRecord& first = std::as_const(Tp_SelLineScr)[1];
  const SelLineScrRecord& last = std::as_const(Tp_SelLineScr)[Tp_SelLineScr_cur];
  const double dx = last.X2 - first.X1, dy = last.Y2 - first.Y1;
  return roundHalfEven(std::sqrt(dx * dx + dy * dy));
}

// kinds is the source kind followed by the destination kind. For "OL" with three segments, a
// distance of 2000 shows the label on the first segment alone, while 5000 shows it on the last one
// too. A line of one segment is judged as a first segment, since that test comes first.
bool labelShown(const std::string& kinds, std::int32_t i, std::int32_t n, double d) {
  if (!mnu_Project_LSN_Create.checked()) return false;
  const auto among = [&](std::initializer_list<const char*> list) {
    for (const char* k : list)
      if (kinds == k) return true;
    return false;
  };
  bool shown = false;
  if (i == 1) {
    shown = among({"OL", "OO", "OV", "VV"}) || (among({"VO", "LO", "VL"}) && d > kFarEnds);
  } else if (i == n) {
    shown = among({"VO", "LO"}) || (among({"OL", "OO", "OV", "LV", "VV"}) && d > kFarEnds);
  }
  if (d < kShortestLabelled) return false;
  if (n == 1 && d > kLongSingleSegment) return true;
  return shown;
}

// The control indexes no live segment of the shown screen uses, ascending.
std::vector<std::int16_t> freeControlIndexes() {
  std::vector<bool> taken(kScreenSegmentCapacity + 1, false);
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
    // The range test keeps a row with an unusable index from writing outside the vector, which has
    // one extra place because the indexes start at 1.
    if (seg.VEntry != 0 && seg.IdxLineConn >= 1 && seg.IdxLineConn <= kScreenSegmentCapacity)
      taken[seg.IdxLineConn] = true;
  }
  std::vector<std::int16_t> free;
  for (std::int32_t index = 1; index <= kScreenSegmentCapacity && free.size() < kFreeIndexesKept;
       ++index)
    if (!taken[index]) free.push_back(static_cast<std::int16_t>(index));
  return free;
}

// The caption of the new line's name labels.
std::string captionOf(std::int32_t signal) {
  const std::string& name = std::as_const(T_Signal)[signal].SNaziv;
  // Here no object output feeds the line, so the name stored with the signal is used.
  if (gObjTipSource == kTypeScreenStartPort) return name;
  if (gObjTipDestination == kTypeSubModule)
    return gObjTipSource == kTypeSubModule ? "Undefined"
                                           : fn_SignalName(gObjIDXSource, gConnSource);
  if (gObjTipDestination == kTypeScreenStartPort) return fn_SignalName(gObjIDXSource, gConnSource);
  return name;
}

// Corrects every live link row of an end's object that names the end's connector but not the new
// signal.
void repairLinks(bool source, std::int32_t object, std::int32_t connector, std::int32_t signal) {
  const ObjectRecord& o = std::as_const(T_Object)[object];
  const TypeObjRecord& type = std::as_const(T_TypeObj)[o.ID_T_TObj];
  for (std::int32_t row = o.ID_Ti_ObjSig_UL_od; row < o.ID_Ti_ObjSig_UL_od + type.nIn + type.nOut;
       ++row) {
    // linkRowOf yields just the last row naming a connector, so an earlier row with the same
    // connector still has its old signal at this point and is caught here. Going through pointLink
    // keeps the correction undoable.
    const ObjSigRecord& link = std::as_const(Ti_ObjSig)[row];
    if (link.VEntry != -1 || link.ID_T_Conn != connector || link.ID_T_Obj != object ||
        link.ID_T_Signal == signal)
      continue;
    pointLink(row, signal);
    const std::string what =
        std::to_string(object) + "/" + std::to_string(connector) + "/" + std::to_string(signal);
    const std::string end = source ? "Source" : "Destination";
    GMsgBoxText("Link '" + what + "' is corrected (NewSignal_CreateNewSignal:" + end + ").",
                "Veza '" + what + "' je ispravljena (NewSignal_CreateNewSignal:" + end + ").",
                kMsgInformation, "Misc", -1, std::string(kCodePrefix) + "5.3");
  }
}

// One segment of the new line: its screen row, its name label and overline.
void createSegment(std::int32_t i, std::int32_t n, std::int16_t index, std::int32_t signal,
                   const std::string& kinds, double d, const std::string& caption,
                   const std::string& sourceSide, const std::string& destinationSide,
                   std::string& step) {
  FrmGE& ge = *frmGE;
  step = "5.4";
  // Step is shared with the caller by reference: whatever it holds when an exception leaves this
  // function becomes the code in the failure message.
  SelLineScrRecord& seg = Tp_SelLineScr[i];
  if (!Tp_LineScreen_Insert(written.line, 0, 0, 0, 0, seg.X1, seg.Y1, seg.X2, seg.Y2, index, 0, 0,
                            6))
    throw Failure(kErrOverflow, kProgramName, "The screen holds too many line segments.");
  // The new row is known through the last-index value, so it is read straight after the insert and
  // recorded at once for the take-back.
  const std::int32_t row = Tp_LineScr_LastIDX;
  written.rows.push_back(row);
  step = "6.0";
  // The route record remembers its screen row and control index; the end of the creation reads the
  // index back from here.
  seg.Putanja = static_cast<std::int16_t>(row);
  seg.IdxLineConn = index;
  if (i == 1)
    globNewLineFirstRow = static_cast<std::int16_t>(row);
  else if (i == n)
    globNewLineLastRow = static_cast<std::int16_t>(row);
  // With one segment the branch above stops at the first row, so the last row has to be set
  // separately, and this is done when gOnLineDestination is -1.
  if (n == 1 && gOnLineDestination == -1) globNewLineLastRow = static_cast<std::int16_t>(row);
  step = "6.1";
  step = "6.2";
  // Recorded before the controls are loaded, so a failure halfway through still leaves the index
  // in the list; the take-back asks which controls are loaded.
  written.controls.push_back(index);
  platform::Label& label =
      ge.lblSigName.loaded(index) ? ge.lblSigName[index] : ge.lblSigName.load(index);
  platform::Line& overline =
      ge.lineSigNameNot.loaded(index) ? ge.lineSigNameNot[index] : ge.lineSigNameNot.load(index);
  // Automatic sizing and the caption come before the placement, because the placement below uses
  // the label's resulting width and height.
  label.setAutoSize(true);
  label.setCaption(caption);
  Restauracija_XY_lineSigNameNot(index);
  step = "6.3";
  std::tie(seg.LSNameX, seg.LSNameY) =
      NameLabelBesideSegmentEnd(seg.X1, seg.Y1, seg.X2, seg.Y2, i == n,
                                roundHalfEven(label.width()), roundHalfEven(label.height()));
  // The value for a label that is not shown; it becomes 1 below when labelShown agrees.
  seg.LSNameTip = 6;
  if (labelShown(kinds, i, n, d)) {
    T_Line[written.line].LabSigNameTip = 1;
    seg.LSNameTip = 1;
    label.setVisible(true);
    overline.setVisible(fn_lineSigNameNot_Visible(signal));
    // The starting width for NewSignal_PositionSignalNameLabels, which moves a label by the growth
    // since this measurement.
    globNewLineLSNTextWidth = roundHalfEven(ge.textWidth(caption));
    // Registers labels at ends on side 1 or 3 for the later sideways correction. The n > 1 below
    // keeps a single segment from being registered as both first and last.
    if (i == 1 && (sourceSide == "1" || sourceSide == "3")) globNewLineLSNFirst = index;
    if (i == n && n > 1 && (destinationSide == "1" || destinationSide == "3"))
      globNewLineLSNLast = index;
  }
  step = "6.4";
  // Copied after the label kind is final, so the screen row and the route record agree.
  LineScrRecord& screen = Tp_LineScr[row];
  screen.LSNameX = seg.LSNameX;
  screen.LSNameY = seg.LSNameY;
  screen.LSNameTip = seg.LSNameTip;
  step = "6.5";
  label.move(seg.LSNameX, seg.LSNameY);
  label.zOrder(1);
  overline.zOrder(1);
  // Repeated because the label has moved since the first call and its overline has to follow.
  Restauracija_XY_lineSigNameNot(index);
}

void create(std::string& step) {
  step = "1.0";
  // Runs before the free indexes are gathered, since they are worked out from the rows up to the
  // current count.
  Defragmentation_Tp_LineScr();
  const std::vector<std::int16_t> freeIndexes = freeControlIndexes();
  step = "1.1";
  gCreateRefused = 0;
  // Both ends giving or both ends taking a signal cannot form a line, so this is refused before
  // the route or the tables are touched further.
  if (gTipConnDestination == gTipConnSource) {
    refuse(kSameDirection, "0.2");
    return;
  }
  step = "2.0";
  // Done before the checks and inserts below, all of which read the source and destination values.
  // Two sub modules are exempt.
  if (gTipConnDestination == "O" &&
      !(gObjTipSource == kTypeSubModule && gObjTipDestination == kTypeSubModule))
    NewSignal_MirroringFormiraneLinije();
  step = "2.1";
  const bool sourceInUse = endInUse(true);
  step = "2.2";
  const bool destinationInUse = endInUse(false);
  step = "2.3";
  // Cleared for every creation that gets this far. A mismatch found later is noted in this flag
  // and does not stop the creation.
  gWidthMismatch = 0;
  if (sourceInUse || destinationInUse) {
    refuse(kInUse, "0.1");
    return;
  }
  // Room for the signal, its line, every segment and the junction dot of each end on a line
  // before anything is written.
  const std::int32_t dots = (gEndSigSource != -1 ? 1 : 0) + (gEndSigDestination != -1 ? 1 : 0);
  // The segment count is taken before cleanRoute, which can only lower it, so the room and the
  // indexes found here are enough for the cleaned route. This exit sets the flag itself and does
  // not go through refuse, so no message text is chosen here.
  if (!fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0) ||
      !fn_ScreenRoom(0, Tp_SelLineScr_cur, dots) ||
      static_cast<std::int32_t>(freeIndexes.size()) < Tp_SelLineScr_cur) {
    gCreateRefused = -1;
    return;
  }

  // An open destination has no connector whose width could be compared and no link row to point at
  // the signal.
  const bool destinationOpen = isSubModuleOrPort(gObjTipDestination, kTypeScreenEndPort);
  const bool objectDriven = !isSubModuleOrPort(gObjTipSource, kTypeScreenStartPort);
  std::int32_t signal = 0;
  if (objectDriven) {
    step = "3.0";
    const std::string name = fn_SignalName(gObjIDXSource, gConnSource);
    const ObjectRecord& o = std::as_const(T_Object)[gObjIDXSource];
    // The difference of the two first rows is the number of input rows, which turns the connector
    // number into an output number. With inputs from row 40 and outputs from row 43, connector 5
    // is output 2. A result below 1 is no output, and the state is then "X".
    const std::int32_t position = gConnSource - (o.ID_Ti_ObjSig_IZL_od - o.ID_Ti_ObjSig_UL_od);
    const std::int16_t width = Fun_SirinaSig(gObjIDXSource, gConnSource, "BIN");
    // The value the output holds now (an output of an object with expanded connectors is
    // several digits of its state).
    const std::string state =
        position >= 1 ? Simulacija_NewSignalValue(gObjIDXSource, gConnSource, width) : "X";
    step = "3.1";
    if (!destinationOpen && Fun_SirinaSig(gObjIDXDestination, gConnDestination, "BIN") != width)
      gWidthMismatch = -1;
    step = "3.2";
    if (!T_Signal_Insert(name, name, "", width, state, gObjIDXSource, gConnSource, 0,
                         globNivoUndefined, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1, ""))
      throw Failure(kErrOverflow, kProgramName, "The signal table is full.");
    // Read directly after the insert and stored in written before any link is changed, so a
    // failing pointLink still finds the signal to delete.
    signal = written.signal = globNewSignalMadeSignal = T_Signal_LastIDX;
    step = "3.3";
    globNewSignalLinkRow1 = linkRowOf(gObjIDXSource, gConnSource);
    pointLink(globNewSignalLinkRow1, signal);
    // -1 stands for no second link row, which remains so for an open destination.
    globNewSignalLinkRow2 = -1;
    if (!destinationOpen) {
      globNewSignalLinkRow2 = linkRowOf(gObjIDXDestination, gConnDestination);
      pointLink(globNewSignalLinkRow2, signal);
    }
  } else {
    step = "4.0";
    // With no driving object the width comes from the destination connector, or is 1 when the
    // destination is open as well.
    const std::int16_t width =
        destinationOpen ? 1 : Fun_SirinaSig(gObjIDXDestination, gConnDestination, "BIN");
    step = "4.1";
    if (!T_Signal_Insert("Undefined", "Undefined", "", width, "X", -1, -1, 0, globNivoUndefined, 0,
                         0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1, ""))
      throw Failure(kErrOverflow, kProgramName, "The signal table is full.");
    signal = written.signal = globNewSignalMadeSignal = T_Signal_LastIDX;
    step = "4.2";
    // In this branch the destination's row, if there is one, takes the first place; the second
    // stays -1.
    globNewSignalLinkRow1 = globNewSignalLinkRow2 = -1;
    if (!destinationOpen) {
      globNewSignalLinkRow1 = linkRowOf(gObjIDXDestination, gConnDestination);
      pointLink(globNewSignalLinkRow1, signal);
    }
  }

  step = "5.0";
  std::string from = gObjTipSource == kTypeScreenStartPort ? "V" : "O";
  std::string to = gObjTipDestination == kTypeScreenEndPort ? "V" : "O";
  // After an odd number of swaps the two end markers refer to the opposite ends. With a count of
  // 1, a set gEndSigSource makes the destination kind "L".
  const bool odd = gSwapCount % 2 != 0;
  if (gEndSigSource != -1) (odd ? to : from) = "L";
  if (gEndSigDestination != -1) (odd ? from : to) = "L";
  step = "5.1";
  // Must precede n and d: the count sizes the line record and the loops below, and the distance
  // decides which labels are shown.
  cleanRoute();
  const std::int32_t n = Tp_SelLineScr_cur;
  const double d = startToEnd();
  step = "5.2";
  step = "12";
  // An object number is stored for kind "O" alone; an end on a line or at a screen port is stored
  // with 0.
  const auto endObject = [](const std::string& kind, std::int32_t object) {
    return kind == "O" ? object : 0;
  };
  const std::int32_t olvFrom = endObject(from, gObjIDXSource);
  const std::int32_t olvTo = endObject(to, gObjIDXDestination);
  const auto position = [](std::int32_t olv, std::int16_t type, std::int16_t ordinal,
                           std::int32_t port, std::int16_t conn) -> std::int32_t {
    // For a port module the signal position held by the port takes the place of the connector
    // number, provided both the ordinal and the port are set.
    if (olv > 0 && isPortModule(type, olv) && ordinal > 0 && port > 0)
      return std::as_const(Tp_SpSMC)[port].Sig;
    return conn;
  };
  const std::int32_t posFrom =
      position(olvFrom, gObjTipSource, gPortOrdSource, gSpSMCSource, gConnSource);
  const std::int32_t posTo =
      position(olvTo, gObjTipDestination, gPortOrdDestination, gSpSMCDestination, gConnDestination);
  // The path text starts with three commas per segment, so 4 segments give 12. The line must exist
  // before the segments, because createSegment inserts its rows under this line's number.
  if (!T_Line_Insert(from, to, olvFrom, olvTo, posFrom, posTo, signal, 0, 0, 6, "putanja-false",
                     std::string(3 * n, ','), Screen_ID_show, 0))
    throw Failure(kErrOverflow, kProgramName, "The line table is full.");
  written.line = globNewSignalMadeLine = T_Line_LastIDX;

  step = "5.3";
  const auto repairable = [](std::int16_t type) {
    return type != kTypeSubModule && type != kTypeScreenStartPort && type != kTypeScreenEndPort;
  };
  if (repairable(gObjTipSource) && from == "O" && olvFrom > 0)
    repairLinks(true, olvFrom, posFrom, signal);
  if (repairable(gObjTipDestination) && to == "O" && olvTo > 0)
    repairLinks(false, olvTo, posTo, signal);

  step = "5.4";
  // Reset before the loop, because createSegment fills in the label indexes and the width. A
  // placedWidth of -1 makes the first placement pass fall back on that width.
  globNewLineLSNPasses = 0;
  globNewLineLSNFirst = globNewLineLSNLast = globNewLineLSNTextWidth = -1;
  placedWidth = {-1, -1};
  const std::string sourceSide = gSidePair.substr(0, 1);
  // An empty text has to be handled apart: size() - 1 would wrap round and substr would throw. For
  // "13" the source side is "1" and the destination side "3".
  const std::string destinationSide =
      gSidePair.empty() ? "" : gSidePair.substr(gSidePair.size() - 1);
  const std::string caption = captionOf(signal);
  for (std::int32_t i = 1; i <= n; ++i)
    createSegment(i, n, freeIndexes[i - 1], signal, from + to, d, caption, sourceSide,
                  destinationSide, step);
  step = "5.4";
  NewSignal_LinijaCrtanje(std::as_const(T_Signal)[signal].Bitova);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int16_t index = Tp_SelLineScr[i].IdxLineConn;
    // An index may end up in the list twice. That does no harm, as the take-back tests whether a
    // control is loaded before each unload.
    if (frmGE->LineConn.loaded(index)) written.controls.push_back(index);
  }
  step = "5.5";
  BazaPodataka_Tp_LineScr_u_T_Line();
  step = "5.6";
  Farbanje_linija();
}

}  // namespace

std::string fn_SignalName(std::int32_t object, std::int16_t connector) {
  return guarded("fn_SignalName", [&]() -> std::string {
    const ObjectRecord& o = std::as_const(T_Object)[object];
    const TypeObjRecord& type = std::as_const(T_TypeObj)[o.ID_T_TObj];
    // Connector numbers start at 1, hence the - 1: with a first row of 200, connector 3 is row
    // 202.
    const std::string& name =
        std::as_const(T_Connexion)[type.ID_T_Connexion_od + connector - 1].Naziv;
    return mnu_Project_LSN_WithOdjName.checked() ? o.Naziv + "-" + name : name;
  });
}

// Undoes the last creation from the outside in: controls, screen rows, line, links and finally the
// signal, so that the links no longer name the signal when it is deleted. Clearing written at the
// end makes a second call find nothing to undo.
void NewSignal_TakeBackCreation() {
  FrmGE* ge = frmGE.ifLoaded();
  for (std::int16_t index : written.controls) {
    // Without a loaded editor window there are no controls to remove, but the table rows below
    // still have to go.
    if (ge == nullptr) break;
    if (ge->lblSigName.loaded(index)) ge->lblSigName.unload(index);
    if (ge->lineSigNameNot.loaded(index)) ge->lineSigNameNot.unload(index);
    if (ge->LineConn.loaded(index)) ge->LineConn.unload(index);
  }
  for (std::int32_t row : written.rows) Tp_LineScreen_Delete(row);
  if (written.line > 0) T_Line_Delete(written.line);
  // Backwards, so that a row changed twice ends with its oldest value. If row 42 went from 0 to 7
  // and then to 8, the list holds 0 and 7, and the reverse order restores 7 first and 0 last.
  for (auto it = written.links.rbegin(); it != written.links.rend(); ++it)
    Ti_ObjSig[it->first].ID_T_Signal = it->second;
  if (written.signal > 0) T_Signal_Delete(written.signal);
  written = Written{};
  globNewSignalMadeSignal = globNewSignalMadeLine = -1;
}

void NewSignal_CreateNewSignal() {
  std::string step = "1.0";
  // Starts an empty record, so a failure in this creation cannot take back the one before it.
  written = Written{};
  globNewSignalMadeSignal = globNewSignalMadeLine = -1;
  try {
    create(step);
  } catch (...) {
    // Reached by exceptions; the refusals inside create return normally and pass by. The tables
    // are restored before the message is shown, and step names the point that was reached.
    NewSignal_TakeBackCreation();
    GMsgBoxText(kFailed.english, kFailed.serbian, kMsgCritical, "Misc", -1,
                std::string(kCodePrefix) + step);
    gCreateRefused = -1;
    windowServices().pointer.normal();
  }
}

void NewSignal_PositionSignalNameLabels() {
  // An exception ends the pass without a message, and label moves made up to that point remain.
  try {
    ++globNewLineLSNPasses;
    const auto box = [](std::int16_t type, std::int32_t object, char side) {
      // The pair -1, -1 stands for no picture to avoid: a screen port, a side other than 1 or 3,
      // or an object whose picture is not loaded.
      std::pair<std::int32_t, std::int32_t> extent{-1, -1};
      if (type == kTypeScreenStartPort || type == kTypeScreenEndPort) return extent;
      if (side != '1' && side != '3') return extent;
      const std::int32_t picture = pictureOfObject(object);
      if (picture == 0 || !frmGE->imgObject.loaded(static_cast<std::int16_t>(picture)))
        return extent;
      // The picture as drawn: a placement keeps its own size only for a resized module.
      const platform::Image& shown = frmGE->imgObject[static_cast<std::int16_t>(picture)];
      return std::pair<std::int32_t, std::int32_t>{roundHalfEven(shown.left()),
                                                   roundHalfEven(shown.left() + shown.width())};
    };
    // front and back are not allowed on an empty string; the blank matches neither side and leads
    // to the empty extent.
    const char first = gSidePair.empty() ? ' ' : gSidePair.front();
    const char last = gSidePair.empty() ? ' ' : gSidePair.back();
    const auto source = box(gObjTipSource, gObjIDXSource, first);
    const auto destination = box(gObjTipDestination, gObjIDXDestination, last);
    if (globNewLineLSNFirst <= 0 && globNewLineLSNLast <= 0) return;
    FrmGE& ge = *frmGE;
    const std::int32_t s = globLabelSpacing;
    const std::array<std::int32_t, 2> labels{globNewLineLSNFirst, globNewLineLSNLast};
    for (std::size_t k = 0; k < labels.size(); ++k) {
      const std::int32_t index = labels[k];
      if (index <= 0) continue;
      platform::Label& label = ge.lblSigName[index];
      const std::int32_t tw = roundHalfEven(ge.textWidth(label.caption()));
      // A label moves by what its caption grew since the pass before (the creation's width for
      // the first pass), so a later pass does not shift it once more.
      const std::int32_t before = placedWidth[k] >= 0 ? placedWidth[k] : globNewLineLSNTextWidth;
      placedWidth[k] = tw;
      // Moving left by the growth keeps the right edge in place: if the caption went from 600 to
      // 750, the label starts 150 farther left.
      std::int32_t x = roundHalfEven(label.left()) - (tw - before);
      // The source picture is tried last and so has the final word. For a picture from 1000 to
      // 1600, a width of 500 and a spacing of 10, a label at 1200 starts inside and goes to 1650,
      // while one at 700 ends inside and goes to 450.
      for (const auto& [l, r] : {destination, source}) {
        if (l <= x && x <= r) x = r + 5 * s;
        if (l <= x + tw && x + tw <= r) x = l - tw - 5 * s;
      }
      label.setLeft(fn_LSN_ZastitaMargina("X", x, roundHalfEven(label.width())));
      Restauracija_XY_lineSigNameNot(index);
      for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
        LineScrRecord& seg = Tp_LineScr[row];
        if (seg.VEntry == 0 || seg.IdxLineConn != index) continue;
        // Read back from the label, so the row stores the position after the margin rule and not
        // the x worked out above.
        seg.LSNameX = roundHalfEven(label.left());
        break;
      }
    }
    // Called once after both labels, when the screen rows hold their new positions.
    BazaPodataka_Tp_LineScr_u_T_Line();
  } catch (...) {
  }
}

// Forgets the last creation without undoing it: its table rows and controls stay, and a later
// take-back no longer knows them.
void resetNewSignalCreateValues() {
  globNewSignalLinkRow1 = globNewSignalLinkRow2 = -1;
  globNewLineFirstRow = globNewLineLastRow = 0;
  globNewLineLSNFirst = globNewLineLSNLast = globNewLineLSNTextWidth = -1;
  globNewLineLSNPasses = 0;
  globNewSignalMadeSignal = globNewSignalMadeLine = -1;
  placedWidth = {-1, -1};
  written = Written{};
}

}  // namespace kel
