// The module and signal pickers (dialog/signal_pickers.h) and the Click handlers of the picker
// combo boxes of the dialog window, which chain module -> sub-module -> signal -> line range.
#include "dialog/signal_pickers.h"

#include <cctype>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_lists_dialog.h"
#include "render/module_path.h"
#include "signals/non_port_connecting.h"
#include "simulation/signal_kind.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

using Entries = std::vector<std::pair<std::string, std::int32_t>>;

constexpr char kClnPCln[] = "ClnPCln";
constexpr char kNonPortInput[] = "NonPortInput";
constexpr char kNonPortOutput[] = "NonPortOutput";
constexpr char kNotPrefix[] = "[not].";
constexpr char kBitsSuffix[] = ",   Bits=";
constexpr char kMainModuleTip[] = "MainModule";
constexpr char kMainModulePrefix[] = "MainModule - ";
constexpr char kModuleTip[] = "Module";

std::string moduleText(std::int32_t module) { return fn_Module_NameAndTitle(module).value_or(""); }

// Yields 0 for a number outside the table as well as for a module with no parent, so a caller that
// reads 0 as the main module cannot tell the two apart.
std::int32_t parentOf(std::int32_t module) {
  return T_Module.inRange(module) ? std::as_const(T_Module)[module].ID_T_Module : 0;
}

// The number a caption starts with (blanks first); 0 when it starts with none.
std::int32_t leadingNumber(const std::string& text) {
  // For example "  -12 bits" gives -12 and "bits 12" gives 0, since the text after the blanks must
  // open with a digit or a minus sign.
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  const bool negative = text[at] == '-';
  if (negative) ++at;
  std::int64_t value = 0;
  // The cap is tested before each digit is added, so at most nine significant digits are taken:
  // "1234567890" gives 123456789. That keeps the result inside 32 bits.
  for (;
       at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 100000000;
       ++at)
    value = value * 10 + (text[at] - '0');
  return static_cast<std::int32_t>(negative ? -value : value);
}

// The outputs of hidden undefined-IN-port structures among the signals: only a signal on the
// output connector of a type-9 object can be one, so the identification runs for those alone.
class HiddenOutputs {
 public:
  // Collects the suspects once from the object-signal links as they stand now, so an instance must
  // not outlive a change to those tables.
  HiddenOutputs() {
    for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
      if (!Ti_ObjSig.isLive(r)) continue;
      const ObjSigRecord& link = std::as_const(Ti_ObjSig)[r];
      if (link.ID_T_Conn != 2 || link.ID_T_Signal <= 0 || !T_Object.isLive(link.ID_T_Obj)) continue;
      if (std::as_const(T_Object)[link.ID_T_Obj].ID_T_TObj == kTypeUndefPortTriState)
        suspects_.insert(link.ID_T_Signal);
    }
  }
  bool hides(std::int32_t signal) const {
    if (suspects_.count(signal) == 0) return false;
    // The answer comes back through the global globUP2011_Found (-1 means found), so it has to be
    // read straight after the call, before another identification runs.
    UndefPort2011_Identification(0, signal);
    return globUP2011_Found == -1;
  }

 private:
  std::unordered_set<std::int32_t> suspects_;
};

// Whether the width rule lets a signal of `bits` through: any width wanted, or that one.
bool widthFits(std::int32_t wanted, std::int16_t bits) { return wanted == -1 || wanted == bits; }

}  // namespace

std::vector<std::pair<std::string, std::int32_t>> fn_PickerModulesBelow(
    std::int32_t module, std::int32_t ModuleRecord::*mark) {
  Entries below;
  for (std::int32_t i = 1; i <= T_Module_cur; ++i) {
    if (!T_Module.isLive(i)) continue;
    const ModuleRecord& record = std::as_const(T_Module)[i];
    // Parents 0 and 1 belong to the main module and its direct children, which cmbPCModules lists
    // itself; only deeper modules go on to the ancestor test.
    if (record.ID_T_Module <= 1 || record.*mark != 1) continue;
    if (fn_ParentModuleName(record.ID_T_Module) != module) continue;
    below.emplace_back(moduleText(i), i);
  }
  return below;
}

void resetSignalPickerValues() {
  globFirstPointSigIDX = -1;
  globSecondPointSigIDX = -1;
}

std::int32_t fn_Signal_IntBUS(std::int32_t module, std::int32_t signal) {
  return guarded("fn_Signal_DaLiIma_IntBUS", [&]() -> std::int32_t {
    if (module <= 0 || signal <= 0) return 0;
    for (std::int32_t row = 1; row <= T_Line_cur; ++row) {
      if (!T_Line.isLive(row)) continue;
      const LineRecord& line = std::as_const(T_Line)[row];
      if (!T_Screen.inRange(line.ID_T_Scr) ||
          std::as_const(T_Screen)[line.ID_T_Scr].ID_T_Module != module)
        continue;
      if (!T_Signal.inRange(line.ID_T_Sig)) continue;
      const SignalRecord& bus = std::as_const(T_Signal)[line.ID_T_Sig];
      if (bus.TipSignala != -1 || bus.LinkLineIDX <= 0 || !T_Line.inRange(bus.LinkLineIDX))
        continue;
      if (std::as_const(T_Line)[bus.LinkLineIDX].ID_T_Sig == signal) return line.ID_T_Sig;
    }
    return 0;
  });
}

std::int16_t fn_Signal_DaLiIma_IntBUS(std::int32_t module, std::int32_t signal) {
  return fn_Signal_IntBUS(module, signal) > 0 ? -1 : 0;
}

void Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals(const std::string& kind,
                                                               std::int32_t module, std::int16_t b,
                                                               std::int16_t markOnly,
                                                               std::int16_t c,
                                                               const std::int16_t& busContext) {
  // Updated as the work advances, so that guarded has the stage reached as well as the procedure
  // name.
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals", step, [&] {
    const bool filling = markOnly != -1;
    const bool clnPCln = kind == kClnPCln;
    const bool nonPortOutput = kind == kNonPortOutput;
    const bool nonPortInput = kind == kNonPortInput;
    const bool nonPort = nonPortOutput || nonPortInput;
    // Without filling, the wanted width is -1, so a marking run accepts signals of every width
    // whatever globNPCBits holds.
    const std::int32_t wanted = filling ? globNPCBits : -1;

    // The marks also serve below as "already offered", so one left from an earlier call would keep
    // its signal out of the line scan.
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
      if (T_Signal.isLive(s)) T_Signal[s].Aux1 = 0;

    std::int16_t hasIntBus = 0;
    if (nonPortOutput && busContext == -1) {
      // The second point wins over the first. With neither set the lookup gets -1, for which
      // fn_Signal_IntBUS returns 0.
      const std::int32_t outside = globSecondPointSigIDX > 0  ? globSecondPointSigIDX
                                   : globFirstPointSigIDX > 0 ? globFirstPointSigIDX
                                                              : -1;
      hasIntBus = fn_Signal_DaLiIma_IntBUS(module, outside);
    }

    step = "[2]";
    FrmDialog* window = filling ? &frmDialog.get() : nullptr;
    // Signals count from 1, so -1, or the 0 of a caption without a number, excludes nothing. A
    // marking run never reads the caption and therefore also marks the signal being edited.
    std::int32_t excluded = -1;
    if (window != nullptr) {
      window->cmbPCSignals[c].clear();
      if (nonPort) window->cmbNPCSignals[b].clear();
      excluded = leadingNumber(window->lblPCModName[2].caption());
    }

    // The entries of cmbPCSignals(c), cmbNPCSignals(b) and, for the outside bus, cmbNPCSignals(0);
    // each combo is filled in one go at the end (sorted once).
    Entries managerEntries, connectingEntries, busRowEntries;
    const HiddenOutputs hidden;
    // Marks a signal and, when filling, lists it. A hidden output returns before the mark, so it
    // stays at 0 and is tested again for each further line that carries it.
    auto offer = [&](std::int32_t s, bool identify, Entries& into) {
      if (identify && hidden.hides(s)) return;
      SignalRecord& signal = T_Signal[s];
      if (filling) {
        std::string text = signal.SigNotSign == 1 ? kNotPrefix + signal.SNaziv : signal.SNaziv;
        // The width is shown only when mixed widths can be listed: an inverted 8-line signal CLK
        // reads "[not].CLK,   Bits=8". With a fixed width every entry would carry the same number.
        if (nonPort && wanted == -1) text += kBitsSuffix + std::to_string(signal.Bitova);
        into.emplace_back(std::move(text), s);
      }
      signal.Aux1 = 1;
    };
    Entries& ownEntries = clnPCln ? managerEntries : connectingEntries;

    step = "[3]";
    if (busContext == 0 && (clnPCln || nonPortOutput)) {
      // Allocated signals are found through the object that drives them, whose module must match,
      // so they qualify even without a line on the screen.
      for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
        if (!T_Signal.isLive(s) || s == excluded) continue;
        const SignalRecord& signal = std::as_const(T_Signal)[s];
        if (!T_Object.inRange(signal.ID_T_Obj_od) ||
            std::as_const(T_Object)[signal.ID_T_Obj_od].ID_T_Module != module)
          continue;
        if (fn_SigProp_TipSig(s) != "Allocated") continue;
        // A clone or part-clone source may have any width; only a NonPort connection has to match
        // the wanted one.
        if (clnPCln || widthFits(wanted, signal.Bitova)) offer(s, true, ownEntries);
      }
    }

    step = "[4]";
    for (std::int32_t row = 1; row <= T_Line_cur; ++row) {
      if (!T_Line.isLive(row)) continue;
      const LineRecord& line = std::as_const(T_Line)[row];
      const std::int32_t s = line.ID_T_Sig;
      if (line.ID_T_Scr != module || s == excluded || !T_Signal.isLive(s)) continue;
      const SignalRecord& signal = std::as_const(T_Signal)[s];
      // A signal usually has several lines on a screen; the mark set at its first line, or in the
      // scan above, keeps it to one entry.
      if (signal.Aux1 == 1) continue;
      const std::string signalKind = fn_SigProp_TipSig(s);
      if (signalKind == "Clone" || signalKind == "PartClone") {
        if (busContext != 0 || signal.PortTip != 0) continue;
        if (clnPCln || (nonPortOutput && widthFits(wanted, signal.Bitova)))
          offer(s, true, ownEntries);
      } else if (signalKind == "Undef" && signal.TipSignala == -1) {
        // A bus is never marked in a marking run. When filling, a clone source takes it at any
        // busContext and without the hidden-output test, while the outside-bus case wants one that
        // is still unlinked, in a module with no internal bus for the outside signal.
        if (!filling) continue;
        if (clnPCln) {
          offer(s, false, managerEntries);
        } else if (nonPortOutput && busContext == -1 && widthFits(wanted, signal.Bitova) &&
                   signal.LinkLineIDX == 0 && hasIntBus == 0) {
          offer(s, true, busRowEntries);
        }
      } else if (signalKind == "Undef") {
        if (busContext == 0 && nonPortInput && widthFits(wanted, signal.Bitova))
          offer(s, true, connectingEntries);
      }
    }

    step = "[5]";
    // A marking run ends here: its result is the Aux1 marks alone and no window is touched.
    if (window == nullptr) return;
    // The bus row needs busContext -1 and the connecting entries need 0, so at most one of the two
    // lists has content, and b = 0 cannot mix them in the same combo.
    window->cmbNPCSignals[0].addItems(std::move(busRowEntries));
    if (clnPCln) {
      platform::ComboBox& signals = window->cmbPCSignals[c];
      signals.addItems(std::move(managerEntries));
      // Selecting the row runs cmbPCSignals_Click, which sets the tip, the width caption and the
      // line pickers for the new signal.
      if (signals.listCount() > 0) signals.setListIndex(0);
    } else if (nonPort) {
      platform::ComboBox& signals = window->cmbNPCSignals[b];
      signals.addItems(std::move(connectingEntries));
      if (signals.listCount() > 0) signals.setListIndex(0);
    }
  });
}

void Taster_mnu_PM_Signal_Properties_ComboModules(std::int16_t a) {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Signal_Properties_ComboModules", step, [&] {
    FrmDialog& window = frmDialog.get();
    platform::ComboBox& modules = window.cmbPCModules[a];
    platform::ComboBox& subModules = window.cmbPCSubModules[a];
    modules.clear();
    modules.setToolTipText(moduleText(1));

    step = "[2]";
    Entries entries;
    for (std::int32_t m = 1; m <= T_Module_cur; ++m) {
      if (!T_Module.isLive(m)) continue;
      const ModuleRecord& module = std::as_const(T_Module)[m];
      // Parents 0 and 1 pass, that is the main module and its direct children, if they carry the
      // domain mark.
      if (module.ID_T_Module >= 2 || module.Aux1 != 1) continue;
      entries.emplace_back(moduleText(m), m);
    }
    // Must come before addItems, because the move leaves entries without dependable content.
    if (!entries.empty()) modules.setToolTipText(entries.back().first);
    modules.addItems(std::move(entries));

    step = "[3]";
    auto indexOf = [](const platform::ComboBox& combo, std::int32_t data) {
      // Rows are looked up by their module number, since a sorted combo does not keep the table's
      // order.
      for (int i = 0; i < combo.listCount(); ++i)
        if (combo.itemData(i) == data) return i;
      return -1;
    };
    if (modules.listCount() > 0) {
      bool mainSelected = false;
      for (int i = 0; i < modules.listCount(); ++i) {
        if (parentOf(modules.itemData(i)) != 0) continue;
        modules.setListIndex(i);
        // Added after the selection because cmbPCModules_Click writes the tip itself for a newly
        // chosen module; the break keeps the prefix from being added twice.
        modules.setToolTipText(kMainModulePrefix + modules.toolTipText());
        mainSelected = true;
        break;
      }
      // Without the main module in the list, the shown module is selected, or the first row when
      // that is not listed either.
      if (modules.listIndex() < 0) {
        const int current = indexOf(modules, Module_ID_show);
        modules.setListIndex(current >= 0 ? current : 0);
      }
      if (mainSelected) {
        subModules.clear();
        // The blank row carries the main module's own number, so selecting it lists that module's
        // signals. It is rebuilt here because cmbPCModules_Click returns early, leaving the combo
        // alone, when the module equals LastPCModuleIDX.
        subModules.addItems({{"", modules.itemData(modules.listIndex())}});
      }
      subModules.setListIndex(0);
      subModules.setToolTipText(kMainModuleTip);
      return;
    }

    step = "[4]";
    // Inside a Port module below the first level: that domain's modules alone.
    Entries inner;
    for (std::int32_t m = 1; m <= T_Module_cur; ++m) {
      if (!T_Module.isLive(m)) continue;
      const ModuleRecord& module = std::as_const(T_Module)[m];
      if (module.ID_T_Module <= 1 || module.Aux1 != 1) continue;
      inner.emplace_back(moduleText(m), m);
    }
    if (!inner.empty()) subModules.setToolTipText(inner.back().first);
    subModules.addItems(std::move(inner));
    if (subModules.listCount() > 0) {
      const int current = indexOf(subModules, Module_ID_show);
      subModules.setListIndex(current >= 0 ? current : 0);
    }
  });
}

// ---------------------------------------------------------------------------------------------
// The Click handlers of the pickers.

void FrmDialog::cmbPCModules_Click(int index) {
  guarded("cmbPCModules_Click[frmDialog]", [&] {
    platform::ComboBox& modules = cmbPCModules[index];
    platform::ComboBox& subModules = cmbPCSubModules[index];
    if (modules.listIndex() < 0) return;
    const std::int32_t m = modules.itemData(modules.listIndex());
    // Choosing the same module again leaves the sub-module and signal choices as they are.
    if (m == LastPCModuleIDX) return;
    LastPCModuleIDX = m;
    subModules.clear();
    // The blank row stands for the chosen module itself, with the modules below it added after it.
    subModules.addItems({{"", m}});
    if (m == 1) {
      modules.setToolTipText(moduleText(1));
      subModules.setListIndex(0);
      // Set after the selection, since cmbPCSubModules_Click writes kModuleTip for a blank caption
      // and would replace this text.
      subModules.setToolTipText(kMainModulePrefix + modules.toolTipText());
      return;
    }
    modules.setToolTipText(moduleText(m));
    subModules.addItems(fn_PickerModulesBelow(m, &ModuleRecord::Aux1));
    // Finds the blank row by its module number instead of assuming it is row 0.
    for (int i = 0; i < subModules.listCount(); ++i) {
      if (subModules.itemData(i) != m) continue;
      subModules.setListIndex(i);
      break;
    }
    subModules.setToolTipText(kModuleTip);
    const std::int16_t noBus = 0;
    // The -1 is b, which indexes cmbNPCSignals only for the NonPort kinds, so it is never used as
    // an index here.
    Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals(
        kClnPCln, subModules.itemData(subModules.listIndex()), -1, 0,
        static_cast<std::int16_t>(index), noBus);
  });
}

void FrmDialog::cmbPCSubModules_Click(int index) {
  guarded("cmbPCSubModules_Click[frmDialog]", [&] {
    platform::ComboBox& subModules = cmbPCSubModules[index];
    if (subModules.listIndex() < 0) return;
    const std::int32_t s = subModules.itemData(subModules.listIndex());
    const std::int16_t noBus = 0;
    Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals(
        kClnPCln, s, -1, 0, static_cast<std::int16_t>(index), noBus);
    subModules.setToolTipText(subModules.text().empty() ? kModuleTip : moduleText(s));
  });
}

void FrmDialog::cmbPCSignals_Click(int index) {
  guarded("cmbPCSignals_Click[frmDialog]", [&] {
    platform::ComboBox& signals = cmbPCSignals[index];
    if (signals.listIndex() < 0) return;
    const std::int32_t s = signals.itemData(signals.listIndex());
    if (!T_Signal.inRange(s) || s <= 0) return;
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    signals.setToolTipText(signal.SNaziv + ", Desc=" + signal.Naziv + ",  id=" + std::to_string(s));
    const std::int16_t bits = signal.Bitova;
    lblPom[132].setCaption("(" + std::to_string(bits) + " " + (bits <= 1 ? "bit" : "bits") + ")");
    if (index == 1) Taster_ListsOfSignals_TriggerCombo(bits);
    for (int which = 0; which <= 1; ++which) {
      cmbPCLine[which].clear();
      std::vector<std::pair<std::string, std::int32_t>> lines;
      for (int line = 0; line < bits; ++line) lines.emplace_back(std::to_string(line), 0);
      cmbPCLine[which].addItems(std::move(lines));
    }
    if (bits > 0) {
      cmbPCLine[0].setListIndex(bits - 1);
      cmbPCLine[1].setListIndex(0);
    }
  });
}

// The range is judged when the part is added.
void FrmDialog::cmbPCLine_Click(int) {}

// The disabled button doubles as state: while the expand frame is visible, the OK of Signal
// Properties takes a disabled cmdPC[7] to mean that the expand view's width and value apply
// instead of the part list.
void FrmDialog::cmbPCExpand_Click() { cmdPC[7].setEnabled(false); }

}  // namespace kel
