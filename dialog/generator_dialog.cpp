// The generator dialog's frame: its design, its option handlers and key filter, and the opener
// that fills it (dialog/generator_dialog.h).
#include "dialog/generator_dialog.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/comma_list.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "editor/click_analysis.h"
#include "editor/frm_ge.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

using platform::Twips;

// The caption labels beside the text boxes (lblGen).
constexpr Placed kCaptions[] = {
    {0, "Number of Lines:", 2040, 300, 1335, 255},
    {1, "[1 to 32]", 3975, 300, 1300, 255},
    {2, "Value:", 2040, 660, 1335, 255},
    {3, "[HEX]", 4695, 660, 650, 255},
    {4, "Starting Value:", 2040, 1020, 1335, 255},
    {5, "Current Value:", 2040, 1380, 1335, 255},
    {6, "[HEX]", 4455, 345, 650, 255},
};

// The text boxes: index, left, top, width, most characters, read-only.
struct BoxDesign {
  int index;
  Twips left, top, width;
  // 0 means that no limit is set on the box.
  int maxLength;
  bool readOnly;
};
// Boxes 3 and 2 stand in screen order, to match "Starting Value" above "Current Value". Box 12 is
// the counter's step and is placed to the right of lblPom[4]. Eight digits cover the 32 bits of
// the widest generator.
constexpr BoxDesign kBoxes[] = {
    {0, 3420, 255, 495, 2, false},  {1, 3420, 615, 1215, 8, false},  {3, 3420, 975, 1215, 0, true},
    {2, 3420, 1335, 1215, 0, true}, {12, 3180, 300, 1215, 8, false},
};

// The option buttons of the frames: the function (optGenFunction), the counter's direction
// (optGenCounterINC), the special value (optSpecValGEN) and the state it sets (optGenStateCh).
constexpr Placed kFunctions[] = {
    {1, "Constant", 180, 300, 1500, 255},
    {2, "Counter", 180, 630, 1500, 255},
    {3, "Oscillator", 180, 960, 1500, 255},
};
// These indexes start at 1 while kStepCaptions starts at 0, hence the subtraction in
// optGenCounterINC_Click.
constexpr Placed kDirections[] = {
    {1, "Increment", 180, 300, 1500, 255},
    {2, "Decrement", 180, 630, 1500, 255},
};
// The index itself is written as the third field of the parameter string, so renumbering these
// buttons would change the meaning of stored generators.
constexpr Placed kSpecialValues[] = {
    {0, "None", 180, 270, 990, 255},
    {1, "Unknown", 180, 540, 990, 255},
    {2, "High Z", 180, 810, 990, 255},
};
// The apply code compares these indexes as plain numbers, and kSpecialButtonCaptions follows the
// same order; all three must change together.
constexpr Placed kStates[] = {
    {0, "Starting State", 180, 270, 2000, 255},
    {1, "Current State", 180, 540, 2000, 255},
    {2, "Both", 180, 810, 2000, 255},
};
constexpr const char* kStepCaptions[] = {"Increment Value:", "Decrement Value:"};
constexpr const char* kSpecialButtonCaptions[] = {"Set Starting Value", "Set Current Value",
                                                  "Set Both Values"};

// The frame and window heights without and with the counter frame.
constexpr Twips kFrameHeight = 3000;
// Frame and window both grow by 1215, which makes room for the counter frame that starts at 3000
// and ends at 4080.
constexpr Twips kFrameHeightCounter = 4215;
constexpr Twips kWindowHeight = 3600;
constexpr Twips kWindowHeightCounter = 4815;

constexpr int kKeyBackspace = 8;

// std::isxdigit is defined only for unsigned char values and EOF, so the range test has to come
// first. It also shuts out codes beyond ASCII.
bool hexKey(int code) { return code >= 0 && code < 128 && std::isxdigit(code) != 0; }

}  // namespace

// The initial options are set before the click handlers are connected, so those handlers do not
// run for them. That is why the step caption, the button caption and the hidden counter frame are
// set here directly, to agree with "Increment", "Current State" and "Constant".
void FrmDialog::designGeneratorFrame() {
  frmGenFunction.setCaption(" Function ");
  frmGenCounter.setCaption(" Counter ");
  lblPom[4].setCaption(kStepCaptions[0]);
  frmSpecValGEN.setCaption(" Special Values ");
  cmdGenSpecVal.setCaption(kSpecialButtonCaptions[1]);
  frmGenState.setCaption(" Change ");
  placeControls({
      {frmGenFunction, 120, 240, 1800, 1380},
      {frmGenCounter, 120, 3000, 5220, 1080},
      {lblPom[4], 1800, 345, 1335, 255},
      {frmSpecValGEN, 120, 1740, 2760, 1140},
      {cmdGenSpecVal, 1230, 450, 1425, 375},
      {frmGenState, 3000, 1740, 2340, 1140},
  });
  placeCaptioned(optGenFunction, kFunctions);
  placeCaptioned(lblGen, kCaptions);
  placeCaptioned(optGenCounterINC, kDirections);
  placeCaptioned(optSpecValGEN, kSpecialValues);
  placeCaptioned(optGenStateCh, kStates);
  for (const BoxDesign& box : kBoxes) {
    platform::TextBox& text = txtInputGen[box.index];
    text.move(box.left, box.top, box.width, 315);
    if (box.maxLength > 0) text.setMaxLength(box.maxLength);
    if (box.readOnly) {
      text.setLocked(true);
      text.setEnabled(false);
    }
  }
  frmGenCounter.setVisible(false);
  optGenFunction[1].setValue(true);
  optGenCounterINC[1].setValue(true);
  optGenStateCh[1].setValue(true);

  optGenFunction.click.connect([this](int index) { optGenFunction_Click(index); });
  optGenCounterINC.click.connect([this](int index) { optGenCounterINC_Click(index); });
  optGenStateCh.click.connect([this](int index) { optGenStateCh_Click(index); });
  // The key is passed by reference so that the filter can cancel it.
  txtInputGen.keyPress.connect([this](int index, int& key) { txtInputGen_KeyPress(index, key); });
  cmdGenSpecVal.click.connect([this] { cmdGenSpecVal_Click(); });
}

void FrmDialog::optGenFunction_Click(int index) {
  const bool counter = index == 2;
  frmGenCounter.setVisible(counter);
  setHeight(counter ? kWindowHeightCounter : kWindowHeight);
  frmSpGenerator.setHeight(counter ? kFrameHeightCounter : kFrameHeight);
  // Only an empty box gets the default step, so a step already entered survives switching between
  // the functions.
  if (counter && txtInputGen[12].text().empty()) txtInputGen[12].setText("1");
}

void FrmDialog::optGenCounterINC_Click(int index) {
  if (index == 1 || index == 2) lblPom[4].setCaption(kStepCaptions[index - 1]);
}

void FrmDialog::optGenStateCh_Click(int index) {
  // The range test protects the array from an index outside the three states.
  cmdGenSpecVal.setCaption(index >= 0 && index <= 2 ? kSpecialButtonCaptions[index] : "Set");
}

// The box index is ignored: one filter serves the whole array. Setting the code to 0 drops the
// key, and backspace is let through so that text can still be corrected.
void FrmDialog::txtInputGen_KeyPress(int, int& keyCode) {
  if (!hexKey(keyCode) && keyCode != kKeyBackspace) keyCode = 0;
}

void Taster_mnu_PM_Object_GeneratorFun() {
  guarded("Taster_mnu_PM_Object_GeneratorFun", [&] {
    // The width query names the selected generator; anything else opens nothing.
    const std::int16_t width = Taster_GeneratorSirinaSignala();
    // A negative width is the query's sign that no generator is selected; returning here leaves
    // the dialog mode and window untouched.
    if (width < 0) return;
    const ObjectRecord& generator = std::as_const(T_Object)[globGeneratorObjIDX];
    globDialogMode = "GeneratorFun";
    FrmDialog& window = frmDialog.get();
    window.setCaption(" Sp-Generator Function Dialog...");
    ShowDialogWindow();

    window.txtInputGen[0].setText(std::to_string(width));
    // Upper case is made on a copy, so the record keeps its own spelling while "Inc" as written by
    // OK matches "INC" below.
    std::string parameters = generator.Stanje_In;
    for (char& c : parameters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<std::string> fields = fn_SplitCommaList(parameters);
    // A short or empty parameter string yields empty fields instead of reads past the end.
    fields.resize(5);
    // The value box starts with the current value, the same field as box 2. From "Inc,1,0,0F,00"
    // the value and current boxes show "0F", the starting box "00".
    window.txtInputGen[1].setText(fields[3]);
    window.txtInputGen[3].setText(fields[4]);
    window.txtInputGen[2].setText(fields[3]);
    window.frmSpGenerator.setCaption(window.frmSpGenerator.caption() + " (Generator: '" +
                                     generator.Naziv + "') ");

    const std::string& function = fields[0];
    // Any other word, "CONST" included, selects nothing here and leaves the function option as it
    // stands.
    if (function == "INC" || function == "DEC") {
      window.optGenFunction[2].setValue(true);
      window.optGenCounterINC[function == "INC" ? 1 : 2].setValue(true);
      // Written after the counter option is chosen, so the stored step replaces a default "1" in
      // the box.
      window.txtInputGen[12].setText(fields[1]);
    } else if (function == "OSC") {
      window.optGenFunction[3].setValue(true);
    }
    const std::string& special = fields[2];
    // Anything but "1" or "2", an empty field included, counts as "None".
    window.optSpecValGEN[special == "1" ? 1 : special == "2" ? 2 : 0].setValue(true);
    window.optGenStateCh[SysClock_NumOfClk == 0 ? 2 : 1].setValue(true);

    const std::int16_t links = std::as_const(T_TypeObj)[kTypeGenerator].nIn +
                               std::as_const(T_TypeObj)[kTypeGenerator].nOut;
    // The type's inputs and outputs occupy consecutive Ti_ObjSig rows from this start; a start of
    // 0 or less means there are none to look at. One row with a signal is enough to disable the
    // number of lines, and OK then skips the width change.
    for (std::int32_t link = generator.ID_Ti_ObjSig_UL_od;
         generator.ID_Ti_ObjSig_UL_od > 0 && link < generator.ID_Ti_ObjSig_UL_od + links; ++link)
      if (std::as_const(Ti_ObjSig)[link].ID_T_Signal != 0) window.txtInputGen[0].setEnabled(false);
    if (globProgramMode == "Edit") frmGE->setEnabled(false);
  });
}

}  // namespace kel
