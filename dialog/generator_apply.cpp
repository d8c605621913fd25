// The generator dialog's apply and special-value button (dialog/generator_apply.h).
#include "dialog/generator_apply.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/type_codes.h"
#include "design/object_width.h"
#include "dialog/frm_dialog.h"
#include "dialog/hex_fields.h"
#include "editor/click_analysis.h"
#include "render/property_panel.h"
#include "simulation/evaluation.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

// The indexes of the dialog's text boxes.
constexpr int kLines = 0;
constexpr int kValue = 1;
constexpr int kCurrent = 2;
constexpr int kStarting = 3;
constexpr int kStep = 12;

// Eight hexadecimal digits, the length limit of the value and step boxes, hold exactly 32 bits, so
// at this many lines no typed bit can lie above the width.
constexpr int kMostLines = 32;
// The outputs of the special values 1 "Unknown" and 2 "High Z" ("" for 0: the value itself).
constexpr const char* kSpecialOutputs[] = {"", "X", "Z"};

// The live test comes first, so the record is read only for an index that names a live object.
bool liveGenerator() {
  return T_Object.isLive(globGeneratorObjIDX) &&
         std::as_const(T_Object)[globGeneratorObjIDX].ID_T_TObj == kTypeGenerator;
}

// The starting snapshot split at "~": its state and its parameter string, both empty without it.
std::pair<std::string, std::string> snapshotOf(const std::string& text) {
  // Only the first "~" separates; a later one stays in the parameter half.
  const std::size_t tilde = text.find('~');
  if (tilde == std::string::npos) return {};
  return {text.substr(0, tilde), text.substr(tilde + 1)};
}

// Returns the control's own index, not its position. The -1 for no selection matches no target
// state, and the callers that read the special value raise it to 0.
int selectedOption(const platform::ControlArray<platform::OptionButton>& options) {
  for (int index : options.indexes())
    if (options[index].value()) return index;
  return -1;
}

// The bit check of a field against `lines` lines: a value with a set bit above them is refused
// with the message and replaced by its rightmost `lines` bits.
bool fitsLines(platform::TextBox& field, int lines, const std::string& name,
               const std::string& title) {
  // A width above 32 passes here too, because OK checks the range afterwards in step [3]. With 4
  // lines, "1F" has its fifth bit set, so the field becomes "F" and the next OK accepts it.
  if (lines >= kMostLines) return true;
  const HexCut cut = cutHexToBits(field.text(), lines);
  if (cut.fits) return true;
  ShowFalseNumberOfBits(name, title);
  field.setText(cut.value);
  return false;
}

// The step as it goes into the parameter string: its hexadecimal digits only (a "," would split
// the fields the engine reads at every clock).
std::string hexDigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c)) != 0) digits += c;
  // "1,F" gives "1F", and a text without a hexadecimal digit gives "0", so the step field is never
  // empty.
  return digits.empty() ? "0" : digits;
}

}  // namespace

// Both bit checks come before the first write to the record, and each refusal returns ahead of
// CloseDialogWindow, which keeps the window open for a correction.
void OKButton_GeneratorFun() {
  std::string step = "[1]";
  guarded("OKButton_GeneratorFun", step, [&] {
    if (!liveGenerator()) return;
    FrmDialog& window = frmDialog.get();
    platform::TextBox& lines = window.txtInputGen[kLines];
    platform::TextBox& value = window.txtInputGen[kValue];
    // The defaults go into the boxes themselves because step [4] reads their texts again.
    if (lines.text().empty()) lines.setText("1");
    if (value.text().empty()) value.setText("0");
    const std::int32_t width = leadingNumber(lines.text());
    const std::string title = window.caption();

    step = "[2]";
    if (!fitsLines(value, width, "The field 'Value'", title)) return;
    std::string function;
    const int chosen = selectedOption(window.optGenFunction);
    if (chosen == 2) {
      platform::TextBox& stepBox = window.txtInputGen[kStep];
      if (stepBox.text().empty()) stepBox.setText("0");
      const bool increment = window.optGenCounterINC[1].value();
      const std::string name =
          std::string("The '") + (increment ? "Increment" : "Decrement") + " Value'";
      if (!fitsLines(stepBox, width, name, title)) return;
      function = (increment ? "Inc," : "Dec,") + hexDigitsOf(stepBox.text());
    } else {
      // These functions have no step; the "0" holds the second place so that the special value
      // stays the third field.
      function = chosen == 3 ? "Osc,0" : "Const,0";
    }

    step = "[3]";
    ObjectRecord& generator = T_Object[globGeneratorObjIDX];
    // Copied before the record changes: once the clock has run, the old state and parameters go
    // back into the snapshot below.
    const auto [state, parameters] = snapshotOf(generator.Stanje_Out_ps);
    // The opener disables this box while a signal is connected, so a connected generator keeps its
    // width.
    if (lines.enabled()) {
      Taster_frmDialog_Object_ChangeExpandValue(globGeneratorObjIDX, width);
      // Refused (and said so) outside 1 to 32: the window stays open.
      if (width < 1 || width > kMostLines) return;
    }

    step = "[4]";
    const int special = std::max(selectedOption(window.optSpecValGEN), 0);
    // The stored values are cut to the number of lines as well: a current "1F" becomes "F" when
    // the lines drop from 8 to 4.
    std::string current =
        fn_OKButton_SirinaHexSignala(lines.text(), window.txtInputGen[kCurrent].text());
    std::string starting =
        fn_OKButton_SirinaHexSignala(lines.text(), window.txtInputGen[kStarting].text());
    const std::string entered = fn_OKButton_SirinaHexSignala(lines.text(), value.text());
    const int target = selectedOption(window.optGenStateCh);
    // Target 0 is the starting state, 1 the current state and 2 both. The value not chosen keeps
    // what its read-only box shows.
    if (target == 0 || target == 2) starting = entered;
    if (target == 1 || target == 2) {
      current = entered;
      generator.Stanje_Out = entered;
    }
    // Five fields, in the order the opener reads them. An 8-line counter stepping up by 1, with
    // "0F" as current and "00" as starting value, gives "Inc,1,0,0F,00".
    generator.Stanje_In = function + "," + std::to_string(special) + "," + current + "," + starting;
    if (special > 0 && (target == 1 || target == 2))
      generator.Stanje_Out = kSpecialOutputs[special];
    // At time 0 the snapshot follows the edit. Later its saved state is kept, and so are its
    // parameters unless that half is empty.
    if (SysClock_NumOfClk == 0) {
      generator.Stanje_Out_ps = generator.Stanje_Out + "~" + generator.Stanje_In;
    } else {
      generator.Stanje_Out_ps =
          state + "~" + (parameters.empty() ? generator.Stanje_In : parameters);
    }

    step = "[5]";
    Properties_SelectDataAndFillForm("");
    Simulacija_Refresh("Simul-Boje");
    CloseDialogWindow();
  });
}

// Works on the stored record and leaves the function, step and value fields alone, so digits typed
// in the value box are not applied. The window stays open.
void FrmDialog::cmdGenSpecVal_Click() {
  guarded("cmdGenSpecVal_Click[frmDialog]", [&] {
    if (!liveGenerator()) return;
    ObjectRecord& generator = T_Object[globGeneratorObjIDX];
    auto [state, parameters] = snapshotOf(generator.Stanje_Out_ps);
    const int special = std::max(selectedOption(optSpecValGEN), 0);
    const std::string starting =
        special == 0 ? txtInputGen[kStarting].text() : kSpecialOutputs[special];
    const std::string current =
        special == 0 ? txtInputGen[kCurrent].text() : kSpecialOutputs[special];
    const int target = selectedOption(optGenStateCh);
    if (target == 1 || target == 2) generator.Stanje_Out = current;
    std::vector<std::string> fields = fn_SplitCommaList(generator.Stanje_In);
    // Makes sure index 2 exists even for a short string. "Const,0,0,F,F" with special value 2
    // becomes "Const,0,2,F,F".
    fields.resize(5);
    fields[2] = std::to_string(special);
    generator.Stanje_In = fn_JoinCommaList(fields);
    if (SysClock_NumOfClk == 0) {
      state = starting;
      parameters = generator.Stanje_In;
    }
    if (parameters.empty()) parameters = generator.Stanje_In;
    generator.Stanje_Out_ps = state + "~" + parameters;
    globProjectChanged = -1;
    Simulacija_Refresh("Simul-Boje");
  });
}

}  // namespace kel
