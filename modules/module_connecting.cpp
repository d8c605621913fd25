// The module connecting manager (modules/module_connecting.h): its opening, the filling of its
// rows, the handlers of its pickers and of "Cancel Connecting", and its OK rule.
#include "modules/module_connecting.h"

#include <cctype>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/marks.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_pickers.h"
#include "editor/frm_ge.h"
#include "render/line_segments.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "signals/non_port_connecting.h"

namespace kel {
namespace {

// The colour of the general notice is more than looks: fn_NonPortModuleMng_EnabledDisabled reads
// it back, and red blocks OK while another colour allows it.
constexpr platform::Rgb kRed = platform::rgb(255, 0, 0);
constexpr platform::Rgb kBlue = platform::rgb(0, 0, 255);
constexpr platform::Rgb kBlack = platform::rgb(0, 0, 0);

constexpr char kMode[] = "NonPortModuleConn";
constexpr char kInput[] = "Input";
constexpr char kOutput[] = "Output";
constexpr std::int16_t kNone = -999;

// lblPom of the manager.
constexpr int kNotice = 95;       // the general notice
// Gives label 96 for row 0 and 97 for row 1. Their visibility is the record of whether a row has
// no candidate, and the opening code tests it.
constexpr int kNoCandidate = 96;  // + side
// Gives label 92 for row 0 and 94 for row 1, the same numbers that the callers pass to the filling
// as `bitsLabel`.
constexpr int kBitsLabel = 92;    // + 2 x side
constexpr int kRow1Captions[] = {84, 85, 86, 87, 88, 89};

constexpr BilingualText kOpeningProblem = {
    "There are some problems with opening 'NonPort/Port Module/SubModule Connecting Manager'."
    "\r\nOperation is canceled.",
    "Postoje problemi pri otvaranju 'NonPort/Port Module/SubModule Connecting Manager'."
    "\r\nOperacija se obustavlja."};
constexpr BilingualText kPortTaken = {
    "The selected port of Port Module has already connected.\r\nOperation is canceled.",
    "Izabrani port Port modula je vec povezan.\r\nOperacija se obustavlja."};
constexpr BilingualText kSameType = {
    "The Signals of Ports are the same type (Input or Output).\r\nOperation is canceled.",
    "Signali portova su istog tipa (Input ili Output).\r\nOperacija se obustavlja."};
constexpr BilingualText kDifferentBits = {
    "The Signals of Ports have different number of bits.\r\nOperation is canceled.",
    "Signali portova imaju razlicit broj bita.\r\nOperacija se obustavlja."};
constexpr BilingualText kOnlyOneModule = {
    "Connecting signal with only ONE NonPort Module/SubModule is NOT allowed.\r\nOperation is "
    "canceled.",
    "Povezivanje signala sa samo JEDNIM NonPort modulom NIJE dozvoljeno.\r\nOperacija se "
    "obustavlja."};
constexpr BilingualText kNoSignalCanceled = {
    "There is no any signal for connecting. Operation is canceled.",
    "Nema nijednog signala za povezivanje. Operacija se obustavlja."};
constexpr BilingualText kOneSignalCompleted = {
    "There is ONLY ONE signal for connecting. Operation is completed.",
    "Postoji SAMO JEDAN signal za povezivanje. Operacija je zavrsena."};

// The notices inside the frame.
constexpr char kNoSignalNotice[] = "There is no any signal for connecting";
constexpr char kOneModuleNotice[] =
    "Only ONE NonPort Module/SubModule is selected. You can only cancel connecting.";
constexpr char kTypesNotice[] =
    "Signal types for Modules have to be different. Do change at least ONE signal type.";
constexpr char kOneSignalHint[] =
    "There is ONLY ONE signal for connecting. Check 'Project/Auto-Connect Widow Signal' for "
    "auto-connect.";

// The window's place and size when shown.
constexpr double kWindowOffsetX = 400;
constexpr double kWindowOffsetY = 700;
constexpr double kWindowWidth = 12300;
constexpr double kOneRowHeight = 2580;
constexpr double kTwoRowHeight = 3950;
constexpr double kOneRowFrameHeight = 2000;
constexpr double kTwoRowFrameHeight = 3365;

void say(const std::string& code, std::int16_t kind, const BilingualText& text) {
  GMsgBoxText(text.english, text.serbian, kind, "Misc", -1, code);
}

std::string moduleText(std::int32_t module) { return fn_Module_NameAndTitle(module).value_or(""); }

void showNotice(platform::Label& label, const std::string& text, platform::Rgb colour) {
  label.setCaption(text);
  label.setForeColor(colour);
  label.setVisible(true);
}

// Row 1 exists only while its type picker is shown (two NonPort ends).
bool rowExists(const FrmDialog& window, int side) {
  // Row 0 is there in each layout. The handlers ask this before they touch a row, so row 1's type
  // picker must be made visible before that row is filled.
  return side == 0 || window.cmbNPCTypeSig[1].visible();
}

void setOKEnabled(FrmDialog& window) {
  window.OKButton.setEnabled(fn_NonPortModuleMng_EnabledDisabled());
}

// Selects entry `index`; when it is selected already its Click runs all the same, so the lists
// that follow it are always those of the entry.
template <class Handler>
void selectEntry(platform::ComboBox& combo, int index, Handler&& handler) {
  // After an entry is removed, the one that moves up may already count as selected, and setting
  // the same index again could not be relied on to refresh the signals.
  if (combo.listIndex() == index)
    handler();
  else
    combo.setListIndex(index);
}

// The port end of a line with one Port Module end: the first end when it has both a spot and
// a spot row, else the second; false when neither has.
bool portEnd(std::int32_t& row) {
  // An end counts only when both its port number and its spot row are at least 1. If the first end
  // has just one of them, the second end is tried.
  if (gPortOrdSource >= 1 && gSpSMCSource >= 1) {
    row = gSpSMCSource;
  } else if (gPortOrdDestination >= 1 && gSpSMCDestination >= 1) {
    row = gSpSMCDestination;
  } else {
    return false;
  }
  // Only the upper limit is left to check, since both branches made sure of the lower one. A row
  // past the table gives false although `row` was set, so callers must go by the result.
  return row <= Tp_SpSMC_cur;
}

// A signal number outside the table gives a width of 0 instead of an invalid read.
std::int16_t bitsOf(std::int32_t signal) {
  return T_Signal.inRange(signal) ? std::as_const(T_Signal)[signal].Bitova : 0;
}

// The new line's name labels show the port signal's name when the line ends on an OUT port.
void showPortNameOnLine() {
  // The second end is used only when it is a sub-module object with its output state set;
  // otherwise the first end's spot row is taken.
  const bool secondIsPort = gObjTipDestination == kTypeSubModule &&
                            T_Object.inRange(gObjIDXDestination) &&
                            std::as_const(T_Object)[gObjIDXDestination].Stanje_Out_ps == "1";
  const std::int32_t row = secondIsPort ? gSpSMCDestination : gSpSMCSource;
  if (row < 1 || row > Tp_SpSMC_cur) return;
  const SpSMCRecord& spot = std::as_const(Tp_SpSMC)[row];
  // Type 1 is an output spot. For an input spot the labels keep the name they have.
  if (spot.Tip != 1 || !T_Signal.inRange(spot.Sig)) return;
  FrmGE* editor = frmGE.ifLoaded();
  if (editor == nullptr) return;
  const std::string& name = std::as_const(T_Signal)[spot.Sig].SNaziv;
  for (std::int32_t r = 1; r <= Tp_SelLineScr_cur; ++r) {
    const std::int32_t index = std::as_const(Tp_SelLineScr)[r].IdxLineConn;
    // Segments without a connection line or without a loaded name label are skipped, because
    // indexing such a label would fail.
    if (index < 1 || !editor->lblSigName.loaded(index)) continue;
    editor->lblSigName[index].setCaption(name);
    Restauracija_XY_lineSigNameNot(index);
  }
  // Runs once after the loop, when the captions it has to place have their new text.
  NewSignal_PositionSignalNameLabels();
}

void placeAndShow(FrmDialog& window, bool twoRows) {
  const platform::PictureBox& view = frmGE.get().picCanvas[0];
  double left = view.left() + kWindowOffsetX;
  // Keeps the window at the right edge of the canvas, with an overhang of 20. For a canvas at 0
  // with a width of 12000, 400 + 12300 is too far, so the left becomes 12000 - 12300 + 20 = -280.
  if (left + kWindowWidth > view.left() + view.width())
    left = view.left() + view.width() - kWindowWidth + 20;
  window.move(left, view.top() + kWindowOffsetY, kWindowWidth,
              twoRows ? kTwoRowHeight : kOneRowHeight);
  window.setVisible(true);
  window.frmNPortConn.setVisible(true);
  window.frmNPortConn.refresh();
}

// Loads the window in the manager's mode (zero size, nothing seen yet) with the type pickers
// emptied and the notices hidden.
FrmDialog& loadWindow() {
  globDialogMode = kMode;
  FrmDialog& window = frmDialog.get();
  ShowDialogWindow();
  // A notice left visible from an earlier opening would be read as a current one and would keep OK
  // disabled or cancel the opening.
  for (const int notice : {95, 96, 97}) window.lblPom[notice].setVisible(false);
  // Only row 0 is emptied here; row 1's picker is emptied by the opening with two NonPort ends,
  // the one that uses it.
  window.cmbNPCTypeSig[0].clear();
  return window;
}

void closeThroughCancel(FrmDialog& window) { window.CancelButton_Click(); }

// Both types are added before one is selected, so the Click that the selection causes finds a
// complete list.
void addTypes(platform::ComboBox& combo, const char* selected) {
  combo.addItem(kInput);
  combo.addItem(kOutput);
  for (int i = 0; i < combo.listCount(); ++i)
    if (combo.list(i) == selected) combo.setListIndex(i);
}

// Fills the one row of `module` and ends the opening: refused without a candidate (message
// `noneStep`), completed at once with a single one when "Auto-Connect Widow Signal" is checked
// (message `oneStep`), else shown.
void fillOneRow(FrmDialog& window, std::int16_t module, const char* noneStep, const char* oneStep) {
  Taster_Open_NonPortModuleConnectingManager_FillAllCombos(module, 0, 83, 92);
  // The filling reports through its own flag, which is copied to the flag of the opening. On
  // failure the filling has already shown its message and closed the window, so this only returns.
  globNPCOpenFailed = globNPCFillFailed;
  if (globNPCOpenFailed == -1) return;
  // The label was set by the filling just before. The window has not been placed yet, so the user
  // sees the message and not an empty manager.
  if (window.lblPom[kNoCandidate].visible()) {
    setOKEnabled(window);
    say(std::string("Message=675:") + noneStep, kMsgInformation, kNoSignalCanceled);
    return closeThroughCancel(window);
  }
  // Exactly one sub-module entry with exactly one signal leaves nothing to choose. The hint is
  // blue, so OK stays enabled, and without the automatic option the window is shown with that
  // hint.
  if (window.cmbNPCSubModules[0].listCount() == 1 && window.cmbNPCSignals[0].listCount() == 1) {
    showNotice(window.lblPom[kNotice], kOneSignalHint, kBlue);
    setOKEnabled(window);
    if (mnu_Project_AutoConnWidowSig.checked()) {
      say(std::string("Message=675:") + oneStep, kMsgInformation, kOneSignalCompleted);
      return window.OKButton_Click();
    }
  }
  placeAndShow(window, false);
}

// One Port Module end and one NonPort end.
void openOnePort(FrmDialog& window, std::int16_t module1, std::int16_t module2) {
  std::int32_t row = 0;
  if (!portEnd(row)) {
    say("Message=675:1.1", kMsgCritical, kOpeningProblem);
    globNPCOpenFailed = -1;
    return closeThroughCancel(window);
  }
  const SpSMCRecord& spot = std::as_const(Tp_SpSMC)[row];
  // The signal and its width are stored before the check for a taken port, so they are set even
  // when the opening is then refused.
  globNPCPortSignal1 = spot.Sig;
  globNPCPortBits[0] = bitsOf(spot.Sig);
  if (spot.PZauzet == 1) {
    say("Message=675:1.2", kMsgCritical, kPortTaken);
    globNPCOpenFailed = -1;
    return closeThroughCancel(window);
  }
  // -1 marks a Port Module end. If the first end is the port, the NonPort module to choose from is
  // the second one.
  const std::int16_t shown = globNPCPortModule1 == -1 ? module2 : module1;
  // The NonPort side takes the direction opposite to the port's.
  platform::ComboBox& types = window.cmbNPCTypeSig[0];
  // For an input port (type 0) "Input" is removed, which leaves "Output" as the only type on the
  // NonPort side.
  const char* own = spot.Tip == 0 ? kInput : kOutput;
  for (int i = types.listCount() - 1; i >= 0; --i) {
    if (types.list(i) != own) continue;
    types.removeItem(i);
    break;
  }
  // After the removal the remaining entry may be selected already, so its handler is run
  // explicitly in that case. The filling later refuses a row without a selected type.
  if (types.listCount() > 0) selectEntry(types, 0, [&] { window.cmbNPCTypeSig_Click(0); });
  // Must be set before the row is filled, because the handlers then show the port's width as the
  // fixed one instead of the width of the chosen signal.
  globNPCBits = globNPCPortBits[0];
  window.setHeight(kOneRowHeight);
  window.frmNPortConn.setHeight(kOneRowFrameHeight);
  fillOneRow(window, shown, "4.4", "4.6");
}

// Two Port Module ends: completes at once or refuses; nothing is shown.
void openBothPort(FrmDialog& window) {
  std::int16_t tips[2] = {0, 0};
  for (int end = 0; end <= 1; ++end) {
    const std::string code = end == 0 ? "Message=675:2.0" : "Message=675:2.1";
    const std::int16_t number = end == 0 ? gPortOrdSource : gPortOrdDestination;
    const std::int32_t row = end == 0 ? gSpSMCSource : gSpSMCDestination;
    // Both ends go through the same tests, the first end first. Each needs a port number and a
    // spot row inside the table before the record is read.
    if (number < 1 || row < 1 || row > Tp_SpSMC_cur) {
      say(code, kMsgCritical, kOpeningProblem);
      globNPCOpenFailed = -1;
      return closeThroughCancel(window);
    }
    const SpSMCRecord& spot = std::as_const(Tp_SpSMC)[row];
    (end == 0 ? globNPCPortSignal1 : globNPCPortSignal2) = spot.Sig;
    globNPCPortBits[end] = bitsOf(spot.Sig);
    tips[end] = spot.Tip;
    if (spot.PZauzet == 1) {
      say(code, kMsgCritical, kPortTaken);
      globNPCOpenFailed = -1;
      return closeThroughCancel(window);
    }
  }
  // A connection needs one input and one output port. With equal types the opening is refused
  // before the widths are compared.
  if (tips[0] == tips[1]) {
    say("Message=675:3.1", kMsgCritical, kSameType);
    globNPCOpenFailed = -1;
    return closeThroughCancel(window);
  }
  if (globNPCPortBits[0] != globNPCPortBits[1]) {
    say("Message=675:3.2", kMsgCritical, kDifferentBits);
    globNPCOpenFailed = -1;
    return closeThroughCancel(window);
  }
  // Both signals are already known from the ports, so there is nothing to pick and OK runs at
  // once.
  window.OKButton_Click();
}

// Two NonPort ends: one row for each.
void openBothNonPort(FrmDialog& window, std::int16_t module1, std::int16_t module2) {
  platform::ComboBox& types = window.cmbNPCTypeSig[1];
  types.clear();
  // The picker has to be visible before the second filling: the handlers treat row 1 as missing
  // while it is hidden and would leave its lists empty.
  types.setVisible(true);
  // Row 0 starts as Input and row 1 as Output, so the two types differ from the start and the
  // warning about equal types doesn't block OK.
  addTypes(types, kOutput);
  for (auto combo :
       {&FrmDialog::cmbNPCModules, &FrmDialog::cmbNPCSubModules, &FrmDialog::cmbNPCSignals})
    (window.*combo)[1].setVisible(true);
  Taster_Open_NonPortModuleConnectingManager_FillAllCombos(module1, 0, 83, 92);
  globNPCOpenFailed = globNPCFillFailed;
  // Checked after each filling, since a failed one has closed the window and the next must not
  // work on it.
  if (globNPCOpenFailed == -1) return;
  Taster_Open_NonPortModuleConnectingManager_FillAllCombos(module2, 1, 85, 94);
  globNPCOpenFailed = globNPCFillFailed;
  if (globNPCOpenFailed == -1) return;
  // A line that starts and ends on the same NonPort module is refused. The red notice disables OK
  // before the message, and the cancel path then closes the manager.
  if (module1 == module2) {
    showNotice(window.lblPom[kNotice], kOneModuleNotice, kRed);
    window.cmbNPCTypeSig[0].setEnabled(false);
    window.cmbNPCTypeSig[1].setEnabled(false);
    setOKEnabled(window);
    say("Message=675:4.2", kMsgCritical, kOnlyOneModule);
    return closeThroughCancel(window);
  }
  setOKEnabled(window);
  // Refused only when both rows are without candidates. With just one empty row the manager is
  // shown with OK disabled, so that the user can change a type or cancel the connecting.
  if (window.lblPom[96].visible() && window.lblPom[97].visible()) {
    say("Message=675:4.4", kMsgInformation, kNoSignalCanceled);
    return closeThroughCancel(window);
  }
  placeAndShow(window, true);
}

void openTwoEnds(std::int16_t module1, std::int16_t module2, std::int16_t portModule1,
                 std::int16_t portModule2) {
  globNPCPortModule1 = portModule1;
  globNPCPortModule2 = portModule2;
  // The comparison of the two tests for -1 is true for exactly one port end, whichever side it is
  // on. If neither flag is true, both ends are NonPort.
  const bool bothPort = portModule1 == -1 && portModule2 == -1;
  const bool onePort = (portModule1 == -1) != (portModule2 == -1);
  // Set before the window is loaded; two port ends are completed or refused without the manager
  // being shown.
  globNoVisible = bothPort ? kNoVisible : "";
  FrmDialog& window = loadWindow();
  window.frmNPortConn.setHeight(kTwoRowFrameHeight);
  for (const int caption : kRow1Captions) window.lblPom[caption].setVisible(true);
  if (!bothPort) addTypes(window.cmbNPCTypeSig[0], kInput);
  if (bothPort) return openBothPort(window);
  if (onePort) return openOnePort(window, module1, module2);
  openBothNonPort(window, module1, module2);
}

void openOneEnd(std::int16_t module, const std::string& direction, std::int16_t portModule1,
                std::int16_t portModule2) {
  // Either argument may carry the -1, as the single module end can be the first or the second end
  // of the line. The second port flag is always cleared here.
  globNPCPortModule1 = portModule1 == -1 || portModule2 == -1 ? -1 : 0;
  globNPCPortModule2 = 0;
  globNoVisible = globNPCPortModule1 == -1 ? kNoVisible : "";
  FrmDialog& window = loadWindow();
  window.frmNPortConn.setHeight(kOneRowFrameHeight);
  for (const int caption : kRow1Captions) window.lblPom[caption].setVisible(false);
  if (globNPCPortModule1 == -1) {
    std::int32_t row = 0;
    if (!portEnd(row)) {
      say("Message=675:0.4", kMsgCritical, kOpeningProblem);
      globNPCOpenFailed = -1;
      return CloseDialogWindow();
    }
    const SpSMCRecord& spot = std::as_const(Tp_SpSMC)[row];
    globNPCPortSignal1 = spot.Sig;
    globNPCPortBits[0] = bitsOf(spot.Sig);
    if (spot.PZauzet == 1) {
      say("Message=675:0.5", kMsgCritical, kPortTaken);
      globNPCOpenFailed = -1;
      return closeThroughCancel(window);
    }
    // A free port needs no choice, so the connection is completed without showing the manager.
    return window.OKButton_Click();
  }
  std::string word = direction;
  // Makes the comparison independent of case, so "In" and "in" both match "IN". The cast to
  // unsigned char is needed because toupper is undefined for negative values.
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  platform::ComboBox& types = window.cmbNPCTypeSig[0];
  if (word == "IN") types.addItem(kInput);
  if (word == "OUT") types.addItem(kOutput);
  // Another word than IN or OUT leaves the list empty with nothing selected, and the filling then
  // reports the opening problem and closes the window.
  if (types.listCount() > 0) types.setListIndex(0);
  fillOneRow(window, module, "0.6", "0.7");
}

// The candidate list of row `side` for the sub-module entry `module`.
void fillSignals(FrmDialog& window, std::int32_t module, int side) {
  // The bus setting is read each time the list is filled, so the candidates follow its current
  // value.
  const std::int16_t busMode = globOutBus2Bus == "OutBus2Bus" ? -1 : 0;
  // The kind of list is put together from the row's type, for example "NonPortInput", so a type
  // must be selected before this runs.
  Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals(
      "NonPort" + window.cmbNPCTypeSig[side].text(), module, static_cast<std::int16_t>(side), 0, 0,
      busMode);
}

}  // namespace

void Taster_Open_NonPortModuleConnectingManager(std::int16_t ends, std::int16_t module1,
                                                std::int16_t module2, const std::string& direction,
                                                std::int16_t portModule1,
                                                std::int16_t portModule2) {
  guarded("Taster_Open_NonPortModuleConnectingManager", [&] {
    // Cleared first, so that a failure of an earlier opening can't be taken for one of this call.
    globNPCOpenFailed = 0;
    globDialogMode = kMode;
    // With exactly one port end the line takes over the port's name before the manager opens.
    if (ends == 2 && (portModule1 == -1) != (portModule2 == -1)) showPortNameOnLine();
    if (ends == 2) return openTwoEnds(module1, module2, portModule1, portModule2);
    if (ends == 1) return openOneEnd(module1, direction, portModule1, portModule2);
    // Any other number of ends loads the window only to leave through the normal cancel path.
    loadWindow();
    closeThroughCancel(frmDialog.get());
  });
}

void Taster_Open_NonPortModuleConnectingManager_FillAllCombos(std::int16_t module,
                                                              std::int16_t side,
                                                              std::int16_t captionLabel,
                                                              std::int16_t bitsLabel) {
  guarded("Taster_Open_NonPortModuleConnectingManager_FillAllCombos", [&] {
    globNPCFillFailed = 0;
    BazaPodataka_T_Module_AuxLong_VidljivostSignala(module);
    FrmDialog& window = frmDialog.get();
    // The candidates depend on the type of the row, so without a selected type there is nothing to
    // fill. The caller learns of the failure through the flag.
    if (window.cmbNPCTypeSig[side].listIndex() < 0) {
      say("Message=680:0.1", kMsgCritical, kOpeningProblem);
      globNPCFillFailed = -1;
      CloseDialogWindow();
      return;
    }
    const std::string caption = moduleText(module);
    window.lblPom[captionLabel].setCaption(caption);
    platform::ComboBox& modules = window.cmbNPCModules[side];
    platform::ComboBox& subModules = window.cmbNPCSubModules[side];
    modules.clear();
    subModules.clear();
    window.cmbNPCSignals[side].clear();
    modules.addItems({{caption, module}});
    modules.setToolTipText(caption);
    // Selecting the only module runs its Click handler, which fills the sub-module list that the
    // loop below then thins out.
    modules.setListIndex(0);
    platform::Label& noCandidate = window.lblPom[kNoCandidate + side];
    noCandidate.setVisible(false);
    // Goes from the last entry to the first so that a removal doesn't shift the entries still to
    // be tested. The Click handler has already dropped leading entries without candidates, so the
    // loop ends on a usable entry 0 and the signal list belongs to it.
    for (int i = subModules.listCount() - 1; i >= 0; --i) {
      selectEntry(subModules, i, [&] { window.cmbNPCSubModules_Click(side); });
      if (window.cmbNPCSignals[side].listCount() == 0) subModules.removeItem(i);
    }
    if (subModules.listCount() == 0) {
      showNotice(noCandidate, kNoSignalNotice, kRed);
      platform::Label& bits = window.lblPom[bitsLabel];
      // A width of -1 means that none is prescribed, and dashes stand in for it. A prescribed
      // width is shown in blue even though no signal fits.
      if (globNPCBits == -1) {
        bits.setCaption("---");
        bits.setForeColor(kBlack);
      } else {
        bits.setCaption(std::to_string(globNPCBits));
        bits.setForeColor(kBlue);
      }
      setOKEnabled(window);
    }
  });
}

bool fn_NonPortModuleMng_EnabledDisabled() {
  return guarded("fn_NonPortModuleMng_EnabledDisabled", [&]() -> bool {
    const FrmDialog& window = frmDialog.get();
    const platform::Label& notice = window.lblPom[kNotice];
    // With no notice visible OK is allowed. Otherwise only a general notice that isn't red allows
    // it, so a row without candidates blocks OK unless such a notice is shown too.
    if (!notice.visible() && !window.lblPom[96].visible() && !window.lblPom[97].visible())
      return true;
    return notice.visible() && notice.foreColor() != kRed;
    return false;
  });
}

void FrmDialog::cmbNPCModules_Click(int index) {
  guarded("cmbNPCModules_Click[frmDialog]", [&] {
    platform::ComboBox& modules = cmbNPCModules[index];
    platform::ComboBox& subModules = cmbNPCSubModules[index];
    if (!rowExists(*this, index) || modules.listIndex() < 0) return;
    const std::int32_t m = modules.itemData(modules.listIndex());
    subModules.clear();
    // The first entry stands for the module itself and has an empty text; the sub-module handler
    // recognises it by that.
    subModules.addItems({{"", m}});
    if (m == 1) {
      modules.setToolTipText(moduleText(1));
      subModules.setListIndex(0);
      subModules.setToolTipText("MainModule - " + modules.toolTipText());
    } else {
      modules.setToolTipText(moduleText(m));
      subModules.addItems(fn_PickerModulesBelow(m, &ModuleRecord::Aux7));
      // The module's own entry is looked up by item data, so the result doesn't depend on where
      // the list placed it.
      for (int i = 0; i < subModules.listCount(); ++i) {
        if (subModules.itemData(i) != m) continue;
        subModules.setListIndex(i);
        break;
      }
      subModules.setToolTipText("Module");
    }
    // Leading entries without candidates go; the filling drops the others.
    lblPom[kNoCandidate + index].setVisible(false);
    // Entry 0 is tried until one has signals. If the first two of three entries have none, both
    // are removed and the third stays selected with its signals listed.
    while (subModules.listCount() > 0) {
      selectEntry(subModules, 0, [&] { cmbNPCSubModules_Click(index); });
      if (cmbNPCSignals[index].listCount() > 0) break;
      subModules.removeItem(0);
    }
    if (subModules.listCount() == 0)
      showNotice(lblPom[kNoCandidate + index], kNoSignalNotice, kRed);
    setOKEnabled(*this);
  });
}

void FrmDialog::cmbNPCSubModules_Click(int index) {
  guarded("cmbNPCSubModules_Click[frmDialog]", [&] {
    platform::ComboBox& subModules = cmbNPCSubModules[index];
    // Clearing or rebuilding the list can leave no selection, and then there is no module to list
    // signals for.
    if (!rowExists(*this, index) || subModules.listIndex() < 0) return;
    const std::int32_t module = subModules.itemData(subModules.listIndex());
    fillSignals(*this, module, index);
    subModules.setToolTipText(subModules.text().empty() ? "Module" : moduleText(module));
  });
}

void FrmDialog::cmbNPCSignals_Click(int index) {
  guarded("cmbNPCSignals_Click[frmDialog]", [&] {
    platform::ComboBox& signals = cmbNPCSignals[index];
    if (signals.listIndex() < 0) return;
    const std::int32_t s = signals.itemData(signals.listIndex());
    // Index 0 and numbers outside the table name no signal; the labels then keep their last state.
    if (!T_Signal.inRange(s) || s <= 0) return;
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    signals.setToolTipText(signal.SNaziv + ", Desc=" + signal.Naziv + ",  id=" + std::to_string(s) +
                           ",  bits=" + std::to_string(signal.Bitova));
    platform::Label& bits = lblPom[kBitsLabel + 2 * index];
    // Without a prescribed width the chosen signal's own width is shown in black; otherwise the
    // prescribed one is shown in blue, whichever signal is chosen.
    if (globNPCBits == -1) {
      bits.setCaption(std::to_string(signal.Bitova));
      bits.setForeColor(kBlack);
    } else {
      bits.setCaption(std::to_string(globNPCBits));
      bits.setForeColor(kBlue);
    }
    bits.setVisible(true);
    setOKEnabled(*this);
  });
}

void FrmDialog::cmbNPCTypeSig_Click(int index) {
  guarded("cmbNPCTypeSig_Click[frmDialog]", [&] {
    // In the other kinds of connecting the type is fixed by the port or the direction, so a Click
    // there must not rebuild the lists.
    if (globNPCKind != "2NonPort") return;
    lblPom[kNotice].setVisible(false);
    // Equal types in both rows would join two inputs or two outputs. The red notice blocks OK
    // until one of them is changed, which hides it again through this handler.
    if (rowExists(*this, 1) && cmbNPCTypeSig[0].text() == cmbNPCTypeSig[1].text())
      showNotice(lblPom[kNotice], kTypesNotice, kRed);
    // Signals are listed by type, so the lists of the changed row are rebuilt from its module; the
    // other row keeps its choice.
    cmbNPCModules_Click(index);
    setOKEnabled(*this);
  });
}

void FrmDialog::cmdNPCCancel_Click() {
  guarded("cmdNPCCancel_Click[frmDialog]", [&] {
    // The manager is closed first, and only then is the line that was being connected taken back.
    CancelButton_Click();
    NewSignal_UnDo_LastLineSignal();
  });
}

// Drops port signals, widths and failure flags of an earlier connecting, so that they can't be
// read as results of the next one.
void resetModuleConnecting() {
  globNPCPortModule2 = 0;
  globNPCPortSignal1 = 0;
  globNPCPortSignal2 = 0;
  globNPCPortBits = {0, 0};
  globNPCFillFailed = 0;
  globNPCOpenFailed = 0;
}

}  // namespace kel
