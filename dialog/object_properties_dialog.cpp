// The object properties dialog: the frame's design, the opener with the stored-value list, the
// key filters, the row selection, the Stored Value Manager's Apply and the OK
// (dialog/object_properties_dialog.h).
#include "dialog/object_properties_dialog.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/textlines.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "dialog/hex_fields.h"
#include "editor/frm_ge.h"
#include "render/module_path.h"
#include "render/property_panel.h"
#include "simulation/evaluation.h"
#include "simulation/triggers.h"

namespace kel {
namespace {

// Passed by the opener when it fills the stored-value list; with this word the refill stops for an
// object whose type has a Klasa other than "S". Apply passes an empty word and so refills for
// every Klasa.
constexpr char kStartFill[] = "StartFill";
// Stands for a stored "X" in the list rows. The rows are read back from their text, so shown,
// stored and the row click must all use this same word.
constexpr char kUnknown[] = "Unknown";
constexpr char kNone[] = "-";
constexpr int kKeyBackspace = 8;
constexpr int kDescriptionLength = 160;
// The property panel's selector entry of the objects.
constexpr int kSelectorObjects = 2;

// The labels of the frame: the captions (lblObjMng), the names shown (lblObjName) and the
// stored value manager's captions (lblStoredValMng).
constexpr Placed kCaptions[] = {
    {0, "Module:", 240, 345, 1100, 255},       {1, "SubModule:", 4800, 345, 1100, 255},
    {2, "Object Name:", 240, 765, 1100, 255},  {3, "ObjectID:", 6840, 765, 900, 255},
    {4, "Description:", 240, 1185, 1100, 255},
};
// Empty until the opener fills them: index 0 takes the module, 1 the submodule and 2 the object's
// index.
constexpr Placed kNames[] = {
    {0, "", 1380, 345, 3300, 255},
    {1, "", 5940, 345, 3400, 255},
    {2, "", 7800, 765, 1500, 255},
};
constexpr Placed kStoredValueCaptions[] = {
    {0, "Connector Name [Number of Bits], Starting State, Current State", 120, 1320, 5400, 255},
    {1, "Starting State:", 5700, 315, 1335, 255},
    {2, "[HEX]", 8400, 315, 700, 255},
    {3, "Current State:", 5700, 675, 1335, 255},
    {4, "[HEX]", 8400, 675, 700, 255},
    {5, "Empty field for Unknown state.", 5700, 1005, 3400, 255},
};

// The keys the name and description boxes drop: the separators of the project file's fields and
// of the module path, and the dot and blank of a name. OK also drops line breaks, so that pasted
// text is stored as typed text would be.
constexpr char kNameKeysDropped[] = "|~. ";
// A description, unlike a name, may hold dots and blanks.
constexpr char kDescriptionKeysDropped[] = "|~";
constexpr char kNameDropped[] = "|~. \r\n";
constexpr char kDescriptionDropped[] = "|~\r\n";

// The loop ends at the terminator, so a key code already set to 0 never counts as dropped.
bool dropped(int code, const char* set) {
  for (const char* c = set; *c != '\0'; ++c)
    if (code == static_cast<unsigned char>(*c)) return true;
  return false;
}

// Trimming comes after the dropping, so that a blank uncovered by a dropped character goes too: a
// description "| pump" becomes " pump", then "pump".
std::string withoutDropped(const std::string& text, const char* set) {
  std::string kept;
  for (char c : text)
    if (!dropped(static_cast<unsigned char>(c), set)) kept += c;
  return trimBlanks(kept);
}

// Hexadecimal digits needed for a width, rounded up: 4 bits give 1 digit, 5 bits give 2, 12 bits
// give 3.
int digitsOf(int bits) { return (bits + 3) / 4; }

// One output connector's value taken from the front of a state string: "X" and "Z" are one
// character, any other value `digits` characters; a string too short for it gives "X".
std::string takeValue(std::string& state, int digits) {
  // The value is removed from the caller's string, so calls must follow the connector order. With
  // digit counts 1, 2 and 1, "X3FZ" yields "X", "3F" and "Z".
  if (state.empty()) return "X";
  const std::size_t length = state[0] == 'X' || state[0] == 'Z' ? 1 : digits;
  // The rest is thrown away as well, so every later connector also reads "X" and never a piece of
  // this one's value.
  if (state.size() < length) {
    state.clear();
    return "X";
  }
  std::string value = state.substr(0, length);
  state.erase(0, length);
  return value;
}

std::string shown(const std::string& value) { return value == "X" ? kUnknown : value; }
// The inverse of shown; "Z" and hexadecimal values pass through both unchanged.
std::string stored(const std::string& shownValue) {
  return shownValue == kUnknown ? "X" : shownValue;
}

// A row of the stored-value list read back: its width and its two shown values.
struct StoredRow {
  int bits = 0;
  std::string starting;
  std::string current;
};

// The list keeps its data only as text, so this must match the format the refill writes: "Q [8],
// 3F,   Unknown" gives 8, "3F" and "Unknown". The two values are found by the last two commas, so
// a comma in the connector name does no harm.
StoredRow readRow(const std::string& text) {
  StoredRow row;
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']', open == std::string::npos ? 0 : open);
  if (open != std::string::npos && close != std::string::npos)
    row.bits = leadingNumber(text.substr(open + 1, close - open - 1));
  const std::size_t second = text.rfind(',');
  // A comma at position 0 has nothing before it; without this test second - 1 would wrap round and
  // the search would cover the whole text.
  const std::size_t first =
      second == std::string::npos || second == 0 ? std::string::npos : text.rfind(',', second - 1);
  if (first == std::string::npos) return row;
  row.starting = trimBlanks(text.substr(first + 1, second - first - 1));
  row.current = trimBlanks(text.substr(second + 1));
  return row;
}

// A value box's stored value: "X" when empty, a kept "Z" as it is, else padded on the left with
// "0" to the box's length.
std::string boxValue(const platform::TextBox& box) {
  const std::string& text = box.text();
  if (text.empty()) return "X";
  // Returned before the padding, which would otherwise turn it into something like "0Z".
  if (text == "Z") return text;
  std::string value = upper(text);
  // The box's length is the digit count of the selected row, so "f" in a two-digit box becomes
  // "0F". Every stored number must have its full digit count, because takeValue cuts by length.
  if (static_cast<int>(value.size()) < box.maxLength())
    value.insert(0, box.maxLength() - value.size(), '0');
  return value;
}

// The starting snapshot split at its first "~" (the parameter string empty without one).
std::pair<std::string, std::string> splitSnapshot(const std::string& snapshot) {
  const std::size_t tilde = snapshot.find('~');
  if (tilde == std::string::npos) return {snapshot, ""};
  return {snapshot.substr(0, tilde), snapshot.substr(tilde + 1)};
}

// The third field of a generator's parameter string: 1 for X, 2 for Z, 0 for a number.
std::string specialCode(const std::string& state) {
  return state == "X" ? "1" : state == "Z" ? "2" : "0";
}

// A generator's records after Apply: the special values follow the new states, the values of a
// state without a number (X or Z) are the old ones of the starting parameter string.
void storeGeneratorStates(ObjectRecord& generator, const std::string& currentState,
                          std::string starting) {
  // The old values are read first, because both records they come from are overwritten below.
  std::vector<std::string> old = fn_SplitCommaList(splitSnapshot(generator.Stanje_Out_ps).second);
  // A snapshot without a full parameter string falls back on the present parameters; the resize
  // then makes any field still absent an empty string, so indexes 3 and 4 stay valid.
  if (old.size() < 5) old = fn_SplitCommaList(generator.Stanje_In);
  old.resize(5);
  std::vector<std::string> fields = fn_SplitCommaList(generator.Stanje_In);
  fields.resize(2);
  const std::string head = fields[0] + "," + fields[1] + ",";
  std::string current = currentState;
  // Kept before an X or Z is replaced by the old number, since the snapshot's state part and the
  // special code need the state itself.
  const std::string startingState = starting;
  if (current == "X" || current == "Z") current = trimBlanks(old[3]);
  if (starting == "X" || starting == "Z") starting = trimBlanks(old[4]);
  // With first fields 10 and 20 and starting state "1" this gives "1~10,20,0,1,1". With starting
  // state "X" and an old value of 1 it gives "X~10,20,1,1,1".
  generator.Stanje_Out_ps =
      startingState + "~" + head + specialCode(startingState) + "," + starting + "," + starting;
  // While the clock count is 0 the value field takes the starting value. Later, with current "0"
  // and starting "1", the result is "10,20,0,0,1".
  generator.Stanje_In = head + specialCode(currentState) + "," +
                        (SysClock_NumOfClk == 0 ? starting : current) + "," + starting;
}

}  // namespace

void FrmDialog::designObjectPropertiesFrame() {
  placeCaptioned(lblObjMng, kCaptions);
  placeCaptioned(lblObjName, kNames);
  placeCaptioned(lblStoredValMng, kStoredValueCaptions);
  frmObjectMngValue.setCaption(" Stored Value Manager ");
  cmdStoredValMng.setCaption("Apply");
  placeControls({
      {txtObjName, 1380, 720, 5280, 315},
      {txtObjDesc, 1380, 1140, 7920, 315},
      {frmObjectMngValue, 120, 1680, 9270, 1680},
      {lstStoredValMng, 120, 300, 5400, 1005},
      {txtStoredValMng[0], 7080, 270, 1215, 315},
      {txtStoredValMng[1], 7080, 630, 1215, 315},
      {cmdStoredValMng, 7080, 1245, 1215, 375},
  });
  txtObjDesc.setMaxLength(kDescriptionLength);
  // Only a first limit: selecting a row sets the length to the digits of that row's width.
  for (int box = 0; box <= 1; ++box) txtStoredValMng[box].setMaxLength(8);

  txtObjName.keyPress.connect([this](int& key) { txtObjName_KeyPress(key); });
  txtObjDesc.keyPress.connect([this](int& key) { txtObjDesc_KeyPress(key); });
  txtStoredValMng.keyPress.connect(
      [this](int index, int& key) { txtStoredValMng_KeyPress(index, key); });
  lstStoredValMng.click.connect([this] { lstStoredValMng_Click(); });
  cmdStoredValMng.click.connect([this] { cmdStoredValMng_Click(); });
}

void FrmDialog::txtObjName_KeyPress(int& keyCode) {
  if (dropped(keyCode, kNameKeysDropped)) keyCode = 0;
}

void FrmDialog::txtObjDesc_KeyPress(int& keyCode) {
  if (dropped(keyCode, kDescriptionKeysDropped)) keyCode = 0;
}

void FrmDialog::txtStoredValMng_KeyPress(int, int& keyCode) {
  // The range test must come first, because std::isxdigit is undefined for values outside unsigned
  // char other than EOF.
  const bool hex = keyCode >= 0 && keyCode < 128 && std::isxdigit(keyCode) != 0;
  if (!hex && keyCode != kKeyBackspace) keyCode = 0;
}

void FrmDialog::lstStoredValMng_Click() {
  guarded("lstStoredValMng_Click[frmDialog]", [&] {
    // Apply holds this flag at -1 while it reads the boxes, so a click event then cannot overwrite
    // them.
    if (StoredValMngFilling == -1) return;
    const int entry = lstStoredValMng.listIndex();
    if (entry < 0) return;
    const StoredRow row = readRow(lstStoredValMng.list(entry));
    const std::string values[] = {row.starting, row.current};
    for (int box = 0; box <= 1; ++box) {
      // The tag carries the width in bits over to Apply, which checks the typed value against it;
      // the length limit alone works in whole digits.
      txtStoredValMng[box].tag = std::to_string(row.bits);
      txtStoredValMng[box].setMaxLength(digitsOf(row.bits));
      txtStoredValMng[box].setText(values[box] == kUnknown ? "" : values[box]);
    }
  });
}

void FrmDialog::cmdStoredValMng_Click() {
  std::string step = "[1]";
  // Without this reset a failure halfway would leave the flag at -1 and row clicks would stay
  // ignored.
  const auto onFailure = [&] { StoredValMngFilling = 0; };
  guarded("cmdStoredValMng_Click[frmDialog]", step, onFailure, [&] {
    const int selected = lstStoredValMng.listIndex();
    if (selected < 0 || !T_Object.isLive(globSelObjectIDX)) return;
    // The width check: a value with bits above the connector's is shortened and refused.
    constexpr const char* kFieldNames[] = {"The field 'Starting State'",
                                           "The field 'Current State'"};
    for (int box = 0; box <= 1; ++box) {
      platform::TextBox& field = txtStoredValMng[box];
      if (field.text().empty() || field.text() == "Z") continue;
      // The digit limit is too coarse for this: a 5-bit connector allows two digits, up to FF,
      // while its largest value is 1F. The check runs before anything is stored, so a refusal
      // leaves the object as it was.
      const HexCut cut = cutHexToBits(field.text(), leadingNumber(field.tag));
      field.setText(cut.value);
      if (!cut.fits) {
        ShowFalseNumberOfBits(kFieldNames[box], caption());
        return;
      }
    }

    step = "[2]";
    StoredValMngFilling = -1;
    std::string starting;
    std::string current;
    // A state string joins the values of all output connectors without separators, so changing one
    // means rebuilding the whole from every row in list order: "3F" and "Unknown" become "3FX".
    for (int entry = 0; entry < lstStoredValMng.listCount(); ++entry) {
      const StoredRow row = readRow(lstStoredValMng.list(entry));
      if (entry != selected) {
        starting += stored(row.starting);
        current += stored(row.current);
        continue;
      }
      platform::TextBox& startBox = txtStoredValMng[0];
      platform::TextBox& currentBox = txtStoredValMng[1];
      // Compared in stored form, so "f" typed over a stored "0F" is no change.
      const bool startChanged = boxValue(startBox) != stored(row.starting);
      const bool currentChanged = boxValue(currentBox) != stored(row.current);
      // Before the first clock the two states are one, so the edited box is copied to the other;
      // when both were edited the starting state wins.
      if (SysClock_NumOfClk == 0) {
        if (startChanged) {
          currentBox.setText(startBox.text());
        } else if (currentChanged) {
          startBox.setText(currentBox.text());
        }
      }
      if (startChanged || currentChanged) globProjectChanged = -1;
      // Read only now, after the copy above may have changed the box.
      starting += boxValue(startBox);
      current += boxValue(currentBox);
    }
    StoredValMngFilling = 0;

    step = "[3]";
    ObjectRecord& object = T_Object[globSelObjectIDX];
    object.Stanje_Out = current;
    // Makes the strings equal for the unselected rows too, where the two listed values might
    // differ.
    if (SysClock_NumOfClk == 0) starting = current;
    if (object.ID_T_TObj == kTypeGenerator) {
      storeGeneratorStates(object, current, starting);
    } else {
      object.Stanje_Out_ps = starting;
    }
    // Every trigger compares with its own signal's value again.
    Set_TriggersPrevState();

    step = "[4]";
    // The refill reads back what was just stored and selects the first row, so the user's
    // selection has to be restored after it.
    Taster_mnu_PM_Object_Properties_SeqOutputValues("");
    lstStoredValMng.setListIndex(selected);
    Properties_SelectDataAndFillForm("");
  });
}

void Taster_mnu_PM_Object_Properties_SeqOutputValues(const std::string& word) {
  guarded("Taster_mnu_PM_Object_Properties_SeqOutputValues", [&] {
    FrmDialog* window = frmDialog.ifLoaded();
    if (window == nullptr || !T_Object.isLive(globSelObjectIDX)) return;
    const ObjectRecord& object = std::as_const(T_Object)[globSelObjectIDX];
    const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
    if (type.Klasa != "S" && word == kStartFill) return;
    // A generator's snapshot has its parameters after the "~"; only the part before it holds
    // connector values.
    std::string starting = splitSnapshot(object.Stanje_Out_ps).first;
    std::string current = object.Stanje_Out;
    platform::ListBox& list = window->lstStoredValMng;
    list.clear();
    // The type's inputs come first in its connector range, so the outputs start nIn rows later: a
    // range of 10 to 14 with 3 inputs lists 13 and 14.
    for (std::int32_t row = type.ID_T_Connexion_od + type.nIn; row <= type.ID_T_Connexion_do;
         ++row) {
      const ConnexionRecord& connector = std::as_const(T_Connexion)[row];
      // A connector with Tip 1 takes the object's own width when one is set; the digit count cut
      // from both state strings depends on it.
      const int bits =
          connector.Tip == 1 && object.ExpandConn > 0 ? object.ExpandConn : connector.SirSig;
      const std::string start = shown(takeValue(starting, digitsOf(bits)));
      const std::string now = shown(takeValue(current, digitsOf(bits)));
      // readRow parses this text, so the bracketed width and the two closing comma-separated
      // values must keep their places.
      list.addItem(connector.Naziv + " [" + std::to_string(bits) + "],   " + start + ",   " + now);
    }
    if (list.listCount() > 0) list.setListIndex(0);
  });
}

void Taster_mnu_PM_Object_Properties() {
  guarded("Taster_mnu_PM_Object_Properties", [&] {
    if (!T_Object.isLive(globSelObjectIDX)) return;
    const ObjectRecord& object = std::as_const(T_Object)[globSelObjectIDX];
    globDialogMode = "ObjectProperties";
    FrmDialog& window = frmDialog.get();
    window.setCaption(" Object Properties Dialog Box");
    ShowDialogWindow();

    window.txtObjName.setText(object.Naziv);
    window.txtObjDesc.setText(object.Desc);
    window.lblObjName[2].setCaption(std::to_string(globSelObjectIDX));

    const std::int16_t module = object.ID_T_Module;
    const std::int16_t parent =
        T_Module.inRange(module) ? std::as_const(T_Module)[module].ID_T_Module : 0;
    auto nameOf = [](std::int32_t m) {
      return T_Module.inRange(m) ? std::as_const(T_Module)[m].Naziv : std::string(kNone);
    };
    window.lblObjName[1].setCaption(module > 0 ? nameOf(module) : kNone);
    window.lblObjName[0].setCaption(kNone);
    // A module whose parent is neither 0 nor 1 is shown as the submodule, with the module from
    // fn_ParentModuleName above it. Otherwise the module itself fills the first field and the
    // submodule shows "-".
    if (parent != 0 && parent != 1) {
      const std::int32_t top = fn_ParentModuleName(module);
      if (top > 0) window.lblObjName[0].setCaption(nameOf(top));
    } else {
      window.lblObjName[0].setCaption(nameOf(module));
      window.lblObjName[1].setCaption(kNone);
    }
    Taster_mnu_PM_Object_Properties_SeqOutputValues(kStartFill);
  });
}

// Stores only the name and description; stored values reach the object through Apply alone, so
// edits left in the value boxes are lost here. If the object is no longer live, nothing is stored
// but the window still closes.
void OKButton_ObjectProperties() {
  guarded("OKButton_ObjectProperties", [&] {
    FrmDialog& window = frmDialog.get();
    if (T_Object.isLive(globSelObjectIDX)) {
      ObjectRecord& object = T_Object[globSelObjectIDX];
      object.Naziv = withoutDropped(window.txtObjName.text(), kNameDropped);
      object.Desc = withoutDropped(window.txtObjDesc.text(), kDescriptionDropped);
    }
    // Set before the panel is refilled, so that the refill finds the objects entry selected.
    if (FrmGE* editor = frmGE.ifLoaded()) editor->cmbMPProp.setListIndex(kSelectorObjects);
    Properties_SelectDataAndFillForm("");
    window.setMousePointer(platform::kPointerDefault);
    windowServices().pointer.normal();
    CloseDialogWindow();
  });
}

}  // namespace kel
