// The generator items of the object pop-up menu (editor/generator_commands.h).
#include "editor/generator_commands.h"

#include <string>
#include <vector>

#include "core/comma_list.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "editor/click_analysis.h"
#include "editor/popup_closing.h"
#include "platform/menus.h"
#include "render/screen_repaint.h"
#include "signals/new_signal_mode.h"
#include "simulation/evaluation.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

// Handles the menu items that tick, flip or replace a signal generator's output. Each command
// first calls Taster_GeneratorSirinaSignala(), which selects the generator, and touches
// T_Object[globGeneratorObjIDX] only if the width it returns fits. The two changing commands split
// the comma-separated parameters, edit field 2 (special value) or 3 (current value), join them
// again, update the starting snapshot and then call changed().
constexpr char kSpecialValueItems[] = "mnu_PM_Object_GenSpecVal";
// The output of each special value; "" takes the current value.
const char* const kSpecialOutputs[] = {"", "X", "Z"};

// The five fields of a parameter string (missing ones empty).
std::vector<std::string> parameterFields(const std::string& parameters) {
  std::vector<std::string> fields = fn_SplitCommaList(parameters);
  // Pads or cuts to exactly five, so callers may index fields 2 and 3 without a check, even for an
  // empty string.
  fields.resize(5);
  return fields;
}

std::string joined(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t field = 0; field < fields.size(); ++field)
    text += (field == 0 ? "" : ",") + fields[field];
  return text;
}

// The starting snapshot split at "~": the state and the parameter string, both empty without it.
struct Snapshot {
  std::string state;
  std::string parameters;
};

Snapshot snapshotOf(const std::string& text) {
  // Splits at the first tilde: "1~,,0,1," gives state "1" and parameters ",,0,1,".
  const std::size_t tilde = text.find('~');
  if (tilde == std::string::npos) return {};
  return {text.substr(0, tilde), text.substr(tilde + 1)};
}

// Refill the property panel, mark the change and evaluate again.
void changed() {
  windowServices().propertyPanel.refill("");
  globProjectChanged = -1;
  Simulacija_Refresh("Simul-Boje");
}

}  // namespace

void Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked() {
  guarded("Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked", [&] {
    MainWindowSlice& menus = windowServices().mainWindow;
    // Ticks are cleared before the width test, so none remains when there is no generator.
    for (std::int16_t item = 0; item <= 2; ++item)
      if (platform::MenuItem* m = menus.menuItem(kSpecialValueItems, item)) m->setChecked(false);
    if (Taster_GeneratorSirinaSignala() < 0) return;
    const std::string special = parameterFields(T_Object[globGeneratorObjIDX].Stanje_In)[2];
    // Any other text, an empty field included, counts as item 0, the current value.
    const std::int16_t item = special == "1" ? 1 : special == "2" ? 2 : 0;
    if (platform::MenuItem* m = menus.menuItem(kSpecialValueItems, item)) m->setChecked(true);
  });
}

void Taster_mnu_PM_Object_GeneratorSwitch() {
  guarded("Taster_mnu_PM_Object_GeneratorSwitch", [&] {
    NewSignal_Main_CancelNewSignal(-1);
    // The width query names the generator: the one the fields are read from and written to.
    if (Taster_GeneratorSirinaSignala() == 1) {
      ObjectRecord& generator = T_Object[globGeneratorObjIDX];
      Snapshot snapshot = snapshotOf(generator.Stanje_Out_ps);
      std::vector<std::string> fields = parameterFields(generator.Stanje_In);
      // Anything but "1", even an empty field, turns into "1".
      fields[3] = fields[3] == "1" ? "0" : "1";
      generator.Stanje_In = joined(fields);
      // While X or Z is selected the output stays; the flipped value waits in field 3 until item 0
      // brings it back.
      if (fields[2] == "0") generator.Stanje_Out = fields[3];
      // Once the clock has advanced, the starting state is kept and just the parameters are
      // replaced: "1~,,0,1," becomes "1~,,0,0,".
      if (SysClock_NumOfClk == 0) snapshot.state = generator.Stanje_Out;
      generator.Stanje_Out_ps = snapshot.state + "~" + generator.Stanje_In;
      changed();
    }
    // Stands outside the width test, so the menu is tidied up even when nothing was flipped.
    Taster_CiscenjeNakonZatvaranjaPopUpMenija();
  });
}

void Taster_mnu_PM_Object_GenSpecVal(std::int16_t index) {
  guarded("Taster_mnu_PM_Object_GenSpecVal", [&] {
    // The index is checked first because it also selects from kSpecialOutputs, which has three
    // entries. Unlike the switch, this accepts wider signals.
    if (index < 0 || index > 2 || Taster_GeneratorSirinaSignala() < 0) return;
    ObjectRecord& generator = T_Object[globGeneratorObjIDX];
    Snapshot snapshot = snapshotOf(generator.Stanje_Out_ps);
    std::vector<std::string> fields = parameterFields(generator.Stanje_In);
    generator.Stanje_Out = index == 0 ? fields[3] : kSpecialOutputs[index];
    fields[2] = std::to_string(index);
    generator.Stanje_In = joined(fields);
    // At clock 0 the new setting becomes the starting point too; later the old snapshot stays, and
    // the next line fills in its parameters if they are empty.
    if (SysClock_NumOfClk == 0) snapshot = {generator.Stanje_Out, generator.Stanje_In};
    if (snapshot.parameters.empty()) snapshot.parameters = generator.Stanje_In;
    generator.Stanje_Out_ps = snapshot.state + "~" + snapshot.parameters;
    changed();
    Restauracija_seme_WithoutLoad();
  });
}

}  // namespace kel
