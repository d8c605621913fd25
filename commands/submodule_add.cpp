// Add Module: the file dialog, the placeholder symbol, the module import, the names and settings
// of the new sub-module, its connector rows and controls, and the symbol's size.
#include "commands/submodule_add.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "commands/memory_commands.h"
#include "core/compaction.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "editor/component_placement.h"
#include "editor/frm_ge.h"
#include "files/module_import.h"
#include "files/submodule_symbol.h"
#include "platform/controls.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/render_values.h"
#include "render/submodule_symbols.h"
#include "simulation/run_control.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

constexpr char kNoFileName[] = "-1";
constexpr char kSubModuleTypeName[] = "Sp-SubModule";
constexpr char kProjectEnding[] = "tln";
constexpr int kProjectFilterIndex = 3;
constexpr std::int32_t kCancelError = 32755;
constexpr std::uint8_t kModuleInPort = 6;
constexpr std::uint8_t kModuleOutPort = 7;
constexpr std::uint8_t kSymbolInPort = 11;
constexpr std::uint8_t kSymbolOutPort = 12;
constexpr char kPortModuleMark[] = "1";

// Dialog titles by kind (rows 0..2) and variant (with ports, without).
constexpr const char* kDialogTitles[3][2] = {
    {" Add Module/SubModule with Ports...", " Add Module/SubModule w/o Ports..."},
    {" Replace Module/SubModule with Ports and with Connections...",
     " Replace Module/SubModule w/o Ports and with Connections..."},
    {" Replace Module/SubModule with Ports and w/o Connections...",
     " Replace Module/SubModule w/o Ports and w/o Connections..."},
};

constexpr char kMsg650English[] =
    "Module/SubModule inserted without loading Port information (On demand).";
constexpr char kMsg650Serbian[] = "Modul/podmodul je umetnut bez podataka o portovima (na zahtev).";
constexpr char kMsg650Code[] = "Message=650:0.1";
constexpr char kMsgFailureEnglish[] =
    "There are some problems with Add Module/SubModule. Operation is canceled.";
constexpr char kMsgFailureSerbian[] =
    "Postoje problemi pri dodavanju modula/podmodula. Operacija se obustavlja.";

void hourglass() { windowServices().pointer.hourglass(); }
void normalPointer() { windowServices().pointer.normal(); }
void selectFrame(const platform::Image& picture) {
  windowServices().canvas.selectFrame(picture.left(), picture.top(), picture.width(),
                                      picture.height());
}

// The canvas controls of the new symbol at its picture index.
struct SymbolControls {
  platform::Image& picture;
  platform::Shape& frame;
  platform::Label& title;
  platform::Shape& mark;
};

SymbolControls symbolControls(std::int32_t picture) {
  FrmGE& ge = *frmGE;
  return {ge.imgObject[picture], ge.shpObject[picture], ge.lblObject[picture],
          ge.shpOpenMode[picture]};
}

void unloadConnectorControls(std::int32_t k) {
  FrmGE& ge = *frmGE;
  if (ge.lblSpSMConn.loaded(k)) ge.lblSpSMConn.unload(k);
  if (ge.shpSpSMConn.loaded(k)) ge.shpSpSMConn.unload(k);
}
void selectionFramesToFront() { windowServices().canvas.selectionFramesToFront(); }

std::string proposedName(const std::string& fileName) {
  if (fileName == kNoFileName) return std::string();
  if (fn_String_ProveraFileEkstenzije(fileName, kProjectEnding) != -1) return std::string();
  return fileName;
}

// The connector caption of a port signal: its port name after the first ".", else its name.
std::string connectorCaption(const SignalRecord& signal) {
  const std::size_t dot = signal.PortNaziv.find('.');
  std::string name = dot == std::string::npos ? signal.PortNaziv : signal.PortNaziv.substr(dot + 1);
  return name.empty() ? signal.SNaziv : name;
}

// Centres the title label vertically on the picture, with its text centred.
void centreTitle(const SymbolControls& symbol) {
  symbol.title.setTop((symbol.picture.height() - symbol.title.height()) / 2 + symbol.picture.top());
  symbol.title.setAlignment(platform::kAlignCenter);
}

bool titleCentredKind(std::int16_t lblObjectInd) { return lblObjectInd == 0 || lblObjectInd == 2; }

// Appends one connector row per live signal of port kind `kind`, in port order.
void appendConnectorRows(std::uint8_t kind, std::int32_t placement, std::int32_t& counter) {
  const SymbolGeometry geometry = symbolGeometry();
  GlobT_Signal_Clear();
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (T_Signal.isLive(s) && T_Signal[s].PortTip == kind) {
      ++GlobT_Signal_cur;
      GlobT_Signal[GlobT_Signal_cur] = s;
    }
  }
  Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal();
  const double placementTop = Ti_ScrObj[placement].Top;
  const bool in = kind == kModuleInPort;
  for (std::int32_t entry = 1; entry <= GlobT_Signal_cur; ++entry) {
    SignalRecord& signal = T_Signal[GlobT_Signal[entry]];
    if (signal.PortTip != kind) continue;
    if (Tp_SpSMC_cur >= Tp_SpSMC.capacity()) throw subscriptOutOfRange();
    ++Tp_SpSMC_cur;
    SpSMCRecord& row = Tp_SpSMC[Tp_SpSMC_cur];
    row = SpSMCRecord{};
    row.ScrObj = placement;
    row.Sig = GlobT_Signal[entry];
    row.Naziv = connectorCaption(signal);
    ++counter;
    row.Top = roundHalfEven(placementTop + geometry.firstPort + (counter - 1) * geometry.pitch);
    row.Tip = in ? 0 : 1;
    signal.PortTip = in ? kSymbolInPort : kSymbolOutPort;
    signal.Stanje = "Z";
    row.VEntry = -1;
  }
}

// The connector control indices 1..16384 that no live connector row uses, ascending.
std::vector<std::int32_t> freeConnectorIndices() {
  std::vector<char> used(static_cast<std::size_t>(kMaxConnectorControls) + 1, 0);
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r) {
    const SpSMCRecord& row = std::as_const(Tp_SpSMC)[r];
    if (row.VEntry != 0 && row.IDXlblSpSMConn >= 1 && row.IDXlblSpSMConn <= kMaxConnectorControls)
      used[static_cast<std::size_t>(row.IDXlblSpSMConn)] = 1;
  }
  std::vector<std::int32_t> free;
  for (std::int32_t k = 1; k <= kMaxConnectorControls; ++k)
    if (used[static_cast<std::size_t>(k)] == 0) free.push_back(k);
  return free;
}

// Sizes the symbol to its connector rows before+1..Tp_SpSMC_cur and makes its port record.
void buildPortSymbol(const std::string& variant, std::int32_t placement, std::int32_t picture,
                     std::int32_t module, std::int32_t before, const SymbolControls& symbol) {
  const SymbolGeometry geometry = symbolGeometry();
  ModuleRecord& m = T_Module[module];
  std::vector<std::int32_t> free = freeConnectorIndices();
  std::size_t nextFree = 0;
  std::int32_t inCount = 0, outCount = 0, inWidth = 0, outWidth = 0;
  for (std::int32_t r = before + 1; r <= Tp_SpSMC_cur; ++r) {
    SpSMCRecord& row = Tp_SpSMC[r];
    if (row.VEntry == 0) continue;
    if (nextFree >= free.size()) throw subscriptOutOfRange();
    const std::int32_t k = free[nextFree++];
    platform::Label& label = loadConnectorControls(k);
    row.IDXlblSpSMConn = static_cast<std::int16_t>(k);
    label.setCaption(row.Naziv);
    const std::int32_t w = roundHalfEven(connectorCaptionWidth(row.Naziv));
    if (row.Tip == 0) {
      ++inCount;
      inWidth = std::max(inWidth, w);
    } else {
      ++outCount;
      outWidth = std::max(outWidth, w);
    }
  }
  const std::int32_t ports = std::max(inCount, outCount);
  const double scale = m.ScaleWidth / 100.0;

  std::int32_t titleCut = 0;
  if (titleCentredKind(m.lblObjectInd)) {
    titleCut = roundHalfEven(symbol.title.height() + symbol.title.top() - symbol.picture.top());
  }
  symbol.picture.setHeight(geometry.pitch * ports + geometry.firstPort + geometry.inset);
  if (titleCut > 0) {
    symbol.picture.move(symbol.picture.left(), symbol.picture.top() + titleCut,
                        symbol.picture.width(), symbol.picture.height() - titleCut);
    symbol.mark.setTop(symbol.mark.top() + titleCut);
  }
  const double portWidth = outWidth + inWidth + 4.0 * geometry.inset;
  const double titleWidth = symbolTitleWidth(m.SymbolTitle);
  double width = portWidth;
  if (m.lblObjectInd == 1) width = std::max(width, titleWidth + 2.0 * geometry.titleOffsetX);
  if (m.lblObjectInd == 2) width = std::max(width, titleWidth + portWidth);
  width = std::max(width, geometry.leastPortWidth);
  symbol.picture.setWidth(width * scale);

  symbol.title.setAutoSize(false);
  symbol.title.setWidth(symbol.picture.width() - 2.0 * geometry.titleOffsetX);
  if (titleCentredKind(m.lblObjectInd)) centreTitle(symbol);
  symbol.title.setVisible(m.lblObjectInd != 0);

  symbol.frame.move(symbol.frame.left(), symbol.frame.top(), symbol.picture.width(),
                    symbol.picture.height());
  ScrObjRecord& p = Ti_ScrObj[placement];
  if (titleCut > 0) {
    symbol.frame.setTop(symbol.picture.top());
    p.Top = roundHalfEven(symbol.picture.top());
  }
  selectFrame(symbol.picture);
  p.Height = roundHalfEven(symbol.picture.height());
  p.Width = roundHalfEven(symbol.picture.width());

  const bool withPorts = variant != kImportWithOutPorts;
  if (withPorts) {
    Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1(
        placement, static_cast<std::int16_t>(before + 1), static_cast<std::int16_t>(Tp_SpSMC_cur),
        0);
  } else {
    for (std::int32_t r = before + 1; r <= Tp_SpSMC_cur; ++r) {
      unloadConnectorControls(Tp_SpSMC[r].IDXlblSpSMConn);
      Tp_SpSMC[r].VEntry = 0;
    }
    Tp_SpSMC_cur = before;
  }
  selectionFramesToFront();

  ObjectRecord& object = T_Object[Ti_ScrObj[placement].ID_T_Obj];
  if (!withPorts) {
    if (m.lblObjectInd == 0) {
      m.lblObjectInd = 2;
      symbol.title.setVisible(true);
    }
    object.Stanje_Out_ps.clear();
    GMsgBoxText(kMsg650English, kMsg650Serbian, kMsgWarning, "Edit", -1, kMsg650Code);
    return;
  }
  // One character per port in PortZauzet ("0000"): the port transfer reads it by position.
  std::string names, signals, occupied;
  for (std::int32_t r = before + 1; r <= Tp_SpSMC_cur; ++r) {
    const SpSMCRecord& row = Tp_SpSMC[r];
    if (r > before + 1) {
      names += ',';
      signals += ',';
    }
    names += row.Naziv;
    signals += std::to_string(row.Sig);
    occupied += '0';
  }
  if (!T_SpSM_Insert(placement, static_cast<std::int16_t>(inCount),
                     static_cast<std::int16_t>(outCount), 1, names, signals, occupied)) {
    throw subscriptOutOfRange();
  }
  const std::string tag = std::to_string(picture);
  FrmGE& ge = *frmGE;
  for (std::int32_t r = before + 1; r <= Tp_SpSMC_cur; ++r) {
    Tp_SpSMC[r].SpSM = static_cast<std::int16_t>(T_SpSM_LastIDX);
    ge.lblSpSMConn[Tp_SpSMC[r].IDXlblSpSMConn].tag = tag;
  }
}

// Scales a symbol without connectors and lays out its title.
void buildPlainSymbol(std::int32_t placement, std::int32_t module, const SymbolControls& symbol) {
  const SymbolGeometry geometry = symbolGeometry();
  const ModuleRecord& m = T_Module[module];
  ScrObjRecord& p = Ti_ScrObj[placement];
  const double scale = m.ScaleWidth / 100.0;
  if (scale != 1) {
    p.Height = roundHalfEven(p.Height * scale);
    p.Width = roundHalfEven(p.Width * scale);
    symbol.picture.move(symbol.picture.left(), symbol.picture.top(), p.Width, p.Height);
    symbol.frame.move(symbol.frame.left(), symbol.frame.top(), p.Width, p.Height);
    selectFrame(symbol.picture);
  }
  symbol.title.setAutoSize(false);
  symbol.title.setWidth(symbol.picture.width() - 2.0 * geometry.titleOffsetX);
  if (titleCentredKind(m.lblObjectInd)) centreTitle(symbol);
  symbol.title.setVisible(m.lblObjectInd != 0);
}

// The replace kinds: the new symbol takes the replaced one's width (and, without connectors,
// height) and scale.
void takeReplacedSize(std::int32_t placement, std::int32_t module, const SymbolControls& symbol,
                      bool withConnectors) {
  FrmGE& ge = *frmGE;
  const SymbolGeometry geometry = symbolGeometry();
  ScrObjRecord& p = Ti_ScrObj[placement];
  ModuleRecord& m = T_Module[module];
  const double shift = static_cast<double>(globReplacedWidth) - p.Width;
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r) {
    SpSMCRecord& row = Tp_SpSMC[r];
    if (row.VEntry == 0 || row.ScrObj != placement || row.Tip != 1) continue;
    platform::Label& label = ge.lblSpSMConn[row.IDXlblSpSMConn];
    platform::Shape& dot = ge.shpSpSMConn[row.IDXlblSpSMConn];
    label.setLeft(label.left() + shift);
    dot.setLeft(dot.left() + shift);
    row.Left = roundHalfEven(label.left());
  }
  if (!withConnectors) {
    p.Height = globReplacedHeight;
    symbol.picture.setHeight(p.Height);
    symbol.frame.setHeight(p.Height);
    if (titleCentredKind(m.lblObjectInd)) centreTitle(symbol);
  }
  p.Width = globReplacedWidth;
  symbol.picture.setWidth(p.Width);
  symbol.frame.setWidth(p.Width);
  selectFrame(symbol.picture);
  symbol.title.setWidth(symbol.picture.width() - 2.0 * geometry.titleOffsetX);
  m.ScaleWidth = globReplacedScaleWidth;
}

// Takes back the placeholder symbol `picture` of object `object` with whatever Add Module has
// built on it so far: its connector rows and controls, its port record, the imported module tree
// with it, and every record appended since `before` was taken; the signals and objects get their
// records of then back. The project's changed flag goes back to `changedBefore`.
void takeBackSymbol(std::int32_t object, std::int32_t picture, std::int16_t changedBefore,
                    const ImportTakeBack* before) {
  if (object <= 0 || !T_Object.isLive(object) || !frmGE->imgObject.loaded(picture)) return;
  const std::int32_t placement = Tp_Image[picture].ScrObj;
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r) {
    SpSMCRecord& row = Tp_SpSMC[r];
    if (row.VEntry == 0 || row.ScrObj != placement) continue;
    if (row.IDXlblSpSMConn > 0) unloadConnectorControls(row.IDXlblSpSMConn);
    row.VEntry = 0;
  }
  Defragmentation_Tp_SpSMC();
  for (std::int32_t r = 1; r <= T_SpSM_cur; ++r)
    if (T_SpSM.isLive(r) && T_SpSM[r].ID_Ti_ScrObj == placement) T_SpSM_Delete(r);
  ObjectRecord& record = T_Object[object];
  record.Stanje_Out_ps.clear();
  // An imported module goes with the symbol, as the symbol's own module does.
  if (globImportModuleOK == -1 && record.Grupa <= 0)
    record.Grupa = static_cast<std::int16_t>(globImportModuleTopScreen);
  // The symbol is the command's own: no deletion rule of the user's deletions applies to it.
  BazaPodataka_Object_TakeBack(picture);
  // What the import appended and the settling after it passed on across the project.
  if (before != nullptr) ImEx_ImportModule_TakeBack(*before);
  selectionFramesToFront();
  globImportModuleOK = 0;
  globProjectChanged = changedBefore;
}

void hierarchyTree(std::int32_t module, std::int32_t liveModulesBefore) {
  if (T_Module[module].OpenMode != 0 || globProgramMode != "Edit") return;
  if (T_Module.live() == liveModulesBefore + 1) {
    windowServices().hierarchyTree.addNode(module, Module_ID_show == 1 ? 0 : Module_ID_show);
  } else {
    windowServices().hierarchyTree.rebuild();
  }
}

}  // namespace

void Taster_mnuFile_Project_AddModule_TakeBack(const ImportTakeBack& before) {
  const std::int32_t placement = globAddModuleScrObj;
  if (!Ti_ScrObj.isLive(placement) || Ti_ScrObj[placement].ID_T_Obj != globAddModuleObject) return;
  takeBackSymbol(globAddModuleObject, Ti_ScrObj[placement].ImageIDX, globProjectChanged, &before);
}

void Taster_mnuFile_Project_AddModule_Load(const std::string& variant, std::int16_t kind) {
  // The symbol is drawn on the editor canvas and the file asked for in its dialog: the window is
  // there before the placeholder, so that its loading does not draw the placeholder as well.
  frmGE.get();
  platform::CommonDialog& dialog = memoryFileDialog();
  std::string step = "1.1";
  const std::int16_t changedBefore = globProjectChanged;
  // The placeholder once placed: a refusal after it takes it back with all built on it.
  std::int32_t placedObject = 0;
  std::int32_t placedPicture = 0;
  // The project before the placeholder, once the tables are compacted.
  std::optional<ImportTakeBack> before;
  try {
    dialog.cancelError = true;
    const std::int32_t liveModulesBefore = T_Module.live();
    dialog.filter = fn_ProjectFileFilter();
    dialog.filterIndex = kProjectFilterIndex;
    dialog.fileName = proposedName(dialog.fileName);
    const int variantColumn =
        variant == kImportWithPorts ? 0 : (variant == kImportWithOutPorts ? 1 : -1);
    if (kind >= 0 && kind <= 2 && variantColumn >= 0)
      dialog.dialogTitle = kDialogTitles[kind][variantColumn];
    dialog.showOpen();
    const std::string path = dialog.fileName;

    // A file the import would refuse is refused before anything is placed or compacted.
    step = "2.1";
    std::int32_t portSignals = 0;
    if (!ImEx_ImportModule_Check(path, portSignals)) {
      globImportModuleOK = 0;
      return;
    }

    step = "3.1";
    hourglass();
    Defragmentation();
    // Each port of the new symbol takes a connector row and control of the shown screen: a screen
    // without room for them all refuses before anything is placed.
    if (variant != kImportWithOutPorts &&
        !fn_TpSpSMC_DaLiImaProstoraZaDodavanjeNovihSlogova(portSignals)) {
      globImportModuleOK = 0;
      normalPointer();
      return;
    }
    before = ImEx_ImportModule_Before();

    step = "4.1";
    // The placeholder symbol, placed as a palette sub-module is but with the module to come from
    // the file: caption hidden, no module, screen or tree node of its own.
    Taster_IzborKola_Click(kSubModuleTypeName, "Naziv", -1, 0);
    if (globObjectInsertOK == 0) {
      normalPointer();
      return;
    }
    globAddModuleObject = T_Object_LastIDX;
    globAddModuleScrObj = Ti_ScrObj_LastIDX;
    const std::int32_t object = globAddModuleObject;
    const std::int32_t placement = globAddModuleScrObj;
    const std::int32_t picture = Ti_ScrObj[placement].ImageIDX;
    // The placement draws the symbol only with its picture slot.
    if (picture <= 0 || !frmGE->imgObject.loaded(picture))
      throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
    placedObject = object;
    placedPicture = picture;
    const SymbolControls symbol = symbolControls(picture);
    selectFrame(symbol.picture);

    step = "5.1";
    const std::int32_t portRecordsBefore = T_SpSM_cur;
    ImEx_ImportModule(path, variant);
    // The import appends after the placeholder and frees nothing below it, so the placeholder
    // keeps its indexes across the import's compactions; a change here is a fault.
    if (!T_Object.isLive(object) || T_Object[object].ID_T_TObj != kTypeSubModule ||
        Ti_ScrObj[placement].ID_T_Obj != object) {
      throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
    }
    if (globImportModuleOK == 0) {
      takeBackSymbol(object, picture, changedBefore, &*before);
      normalPointer();
      return;
    }
    // The names that follow their sources are brought in step as a screen change brings them.
    UndefPort2011_TransferSigNameUlazIzlazUP2011triState();

    step = "6.1";
    globProjectChanged = -1;
    const std::int32_t module = globImportModuleTopModule;
    T_Object[object].Naziv = globImportModuleName;
    T_Object[object].Grupa = static_cast<std::int16_t>(globImportModuleTopScreen);
    ModuleRecord& m = T_Module[module];
    m.Naziv = globImportModuleName;
    if (kind == kAddModuleAdd) {
      m.TreeHW = 1;
      if (variant == kImportWithOutPorts) {
        m.OpenMode = 0;
        globImportModuleOpenMode = 0;
      }
    } else {
      m.TreeHW = globReplacedTreeHW;
      m.lblObjectInd = globReplacedLblObjectInd;
      m.OpenMode = globReplacedOpenMode;
      globImportModuleOpenMode = globReplacedOpenMode;
    }
    m.SymbolTitle = globImportModuleSymbolTitle;
    symbol.title.setCaption(m.SymbolTitle);
    symbol.mark.setFillColor(
        colourOfNumber(fn_Dialog_SymbolPreview_SymbolDraw(globImportModuleOpenMode)));

    step = "8.1";
    const std::int32_t before = Tp_SpSMC_cur;
    std::int32_t inCounter = 0, outCounter = 0;
    appendConnectorRows(kModuleInPort, placement, inCounter);
    appendConnectorRows(kModuleOutPort, placement, outCounter);
    const bool rowsAdded = Tp_SpSMC_cur > before;
    T_Object[object].Stanje_Out_ps = rowsAdded ? kPortModuleMark : "";

    step = "10.1";
    if (rowsAdded) {
      buildPortSymbol(variant, placement, picture, module, before, symbol);
    } else {
      buildPlainSymbol(placement, module, symbol);
    }

    step = "12.1";
    // The file's names and marks behind the ports of its symbols and of the new one, as showing
    // their screens would leave them: the project saves the same before and after they are shown.
    UndefPort2011_SettleSymbolPorts(portRecordsBefore + 1);
    // Then across the structures as every line end passes them on: the next line drawn changes
    // no signal it does not touch.
    UndefPort2011_SettleAcrossStructures();
    windowServices().propertyPanel.refill("Objects, Signals,...");
    hierarchyTree(module, liveModulesBefore);
    if (kind == kAddModuleReplaceWithConnections || kind == kAddModuleReplaceWithoutConnections) {
      takeReplacedSize(placement, module, symbol,
                       T_Object[object].Stanje_Out_ps == kPortModuleMark);
    }

    step = "15.1";
    selectionFramesToFront();
    windowServices().canvas.redrawMiniMap();
    if (kind == kAddModuleAdd) Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    normalPointer();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (const platform::ControlError& error) {
    dialog.fileName = kNoFileName;
    takeBackSymbol(placedObject, placedPicture, changedBefore, before ? &*before : nullptr);
    globImportModuleOK = 0;
    normalPointer();
    if (error.number != kCancelError) {
      GMsgBoxText(kMsgFailureEnglish, kMsgFailureSerbian, kMsgCritical, "Misc", -1,
                  "Message=650:" + step);
    }
  } catch (...) {
    dialog.fileName = kNoFileName;
    takeBackSymbol(placedObject, placedPicture, changedBefore, before ? &*before : nullptr);
    globImportModuleOK = 0;
    normalPointer();
    GMsgBoxText(kMsgFailureEnglish, kMsgFailureSerbian, kMsgCritical, "Misc", -1,
                "Message=650:" + step);
  }
}

void resetAddModuleValues() {
  globAddModuleObject = 0;
  globAddModuleScrObj = 0;
  globReplacedTreeHW = 0;
  globReplacedLblObjectInd = 0;
  globReplacedOpenMode = 0;
  globReplacedScaleWidth = 0;
  globReplacedWidth = 0;
  globReplacedHeight = 0;
}

}  // namespace kel
