// The help window: its design, the choice of the page, its placement over the editor canvas, and
// the one close routine behind every way of closing it.
#include "app/frm_help.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/startup.h"
#include "app/startup_values.h"
#include "app/ui_state.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/regular_file.h"
#include "core/textlines.h"
#include "editor/frm_ge.h"

namespace kel {
namespace {

constexpr char kDefaultPage[] = "Kelvatra.html";
constexpr int kKeyF1 = 112;
constexpr platform::Twips kSmallest = 1000;  // below this the browser keeps its size

// The file of that name in the folder, its letter case not counted; the name as given when no
// file matches.
std::string findIgnoringCase(const std::string& folder, const std::string& name) {
  std::error_code error;
  const std::string wanted = upper(name);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string candidate = entry.path().filename().string();
    if (upper(candidate) == wanted) return folder + "/" + candidate;
  }
  return folder + "/" + name;
}

// A page that is a regular file the program may read; opened without waiting on it.
bool canOpenForReading(const std::string& path) {
  if (path.empty()) return false;
  int error = 0;
  const int fd = openRegularFile(path, error);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The page stands between the two Close buttons, in grey strips above and below it, so that
// neither button covers its text.
constexpr platform::Twips kPageGap = 30;
platform::Twips pageTop(FrmHelp& help) {
  const platform::CommandButton& upper = help.cmdCloseButton[0];
  return upper.top() + upper.height() + kPageGap;
}
platform::Twips pageHeight(FrmHelp& help) {
  return std::max<platform::Twips>(0, help.cmdCloseButton[1].top() - kPageGap - pageTop(help));
}

// True while Taster_CloseHelp runs: the unload it causes raises the closing events again.
bool closingHelp = false;

}  // namespace

FrmHelp::FrmHelp() : platform::Form("frmHelp") {
  setMdiChild(true);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setMovable(false);
  setBackColor(platform::rgb(192, 192, 192));
  for (int index : {0, 1}) {
    cmdCloseButton[index].setCaption("Close");
    cmdCloseButton[index].move(0, 0, 1095, 330);
  }
  webbHelp.setVisible(false);
  loadEvent.connect([this] { Form_Load(); });
  resize.connect([this] { Form_Resize(); });
  cmdCloseButton.click.connect([this](int index) { cmdCloseButton_Click(index); });
  keyDown.connect([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  deactivate.connect([this] { Form_Deactivate(); });
  queryUnload.connect([this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); });
}

std::string fn_HelpPagePath(std::int16_t choice) {
  if (choice == 1) {
    if (globSwitch_HlpFile != -1 || globHlpFileName.empty()) return "";
    return findIgnoringCase(fn_ProgramFolder(), globHlpFileName);
  }
  return fn_ProgramFolder() + "/" + kDefaultPage;
}

void FrmHelp::Form_Load() {
  try {
    std::int16_t shown = 0;
    if (globSwitch_HlpFile == -1) shown = ShowHelpFile(1);
    if (shown == 0) shown = ShowHelpFile(2);
    if (shown == 0) {
      GMsgBoxText("Help System Is Unavailable At This Time.",
                  "Sistem pomoci trenutno nije dostupan.", kMsgInformation, "Misc", -1,
                  "Message=105:0.5");
      closeAfterLoad = true;
    }
  } catch (...) {
    closeAfterLoad = true;
  }
}

std::int16_t FrmHelp::ShowHelpFile(std::int16_t choice) {
  const std::string path = fn_HelpPagePath(choice);
  if (!canOpenForReading(path)) return 0;
  try {
    setKeyPreview(true);
    Taster_EnDis_forOpenDialog("Disable");
    FrmGE& ge = frmGE.get();
    const platform::Control& canvasFrame = ge.picCanvas[0];
    move(canvasFrame.left() + 40, canvasFrame.top() + 320, canvasFrame.width(),
         canvasFrame.height());
    for (int index : {0, 1}) {
      platform::CommandButton& button = cmdCloseButton[index];
      const platform::Twips buttonLeft = width() - button.width() - 400;
      button.move(buttonLeft, index == 0 ? 15 : height() - button.height() - 400);
    }
    setCaption(globAppCaptionShort + "  -  Help");
    webbHelp.move(0, pageTop(*this), width(), pageHeight(*this));
    webbHelp.setVisible(true);
    webbHelp.navigate(path);
    for (int index : {0, 1}) cmdCloseButton[index].zOrder(0);
    show();
    if (globProgramMode == "Edit") ge.setEnabled(false);
    return -1;
  } catch (...) {
    return 0;
  }
}

void FrmHelp::Form_Resize() {
  try {
    if (height() > kSmallest) webbHelp.setHeight(pageHeight(*this));
    if (width() > kSmallest) webbHelp.setWidth(width() - 120);
  } catch (...) {
    Taster_CloseHelp();
  }
}

void FrmHelp::cmdCloseButton_Click(int) {
  guarded("cmdCloseButton_Click[frmHelp]", [&] { Taster_CloseHelp(); });
}

void FrmHelp::Form_KeyDown(int& keyCode, int) {
  guarded("Form_KeyDown[frmHelp]", [&] {
    if (keyCode == kKeyF1) Taster_CloseHelp();
  });
}

void FrmHelp::Form_Deactivate() {
  guarded("Form_Deactivate[frmHelp]", [&] { Taster_CloseHelp(); });
}

void FrmHelp::Form_QueryUnload(int&, int) {
  guarded("Form_QueryUnload[frmHelp]", [&] { Taster_CloseHelp(); });
}

void Taster_OpenHelp() {
  FrmHelp& help = frmHelp.get();
  if (help.closeAfterLoad) Taster_CloseHelp();
}

void Taster_CloseHelp() {
  if (closingHelp) return;
  closingHelp = true;
  try {
    Taster_EnDis_forOpenDialog("Enable");
    if (globProgramMode == "Edit") {
      if (FrmGE* ge = frmGE.ifLoaded()) ge->setEnabled(true);
    }
    frmHelp.unload();
  } catch (...) {
    closingHelp = false;
    throw;
  }
  closingHelp = false;
}

}  // namespace kel
