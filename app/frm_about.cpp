// The About window: its design, its load (captions, version text, the timer and, the first time,
// the start-up initialisation), its unload (the end of the splash or of the About box), its two
// buttons and the start of the system-information tool.
#include "app/frm_about.h"

#include <filesystem>

#include "app/frm_mdi.h"
#include "app/startup.h"
#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "editor/frm_ge.h"
#include "editor/frm_ge_pictures.h"
#include "files/project_format.h"
#include "platform/services.h"
#include "render/screen_repaint.h"

namespace kel {
namespace {

// Sets up and runs one window in three roles, told apart by two shared flags: globAboutFromMenu is
// -1 for the About box, and globSplashDone separates the start-up load and unload from later ones.
// Loading fills in the texts, shows the window and, outside the About box, arms the main window's
// timer, whose tick unloads the window or ends the program. Unloading finishes the splash or hands
// the screen back to the editor.
constexpr platform::Twips kLeft = 3250, kTop = 2000, kWidth = 9950, kHeight = 4400;
constexpr int kTimerIntervalMs = 50;
constexpr char kRootKey[] = "HKEY_LOCAL_MACHINE";
constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kSysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kSysInfoProgram[] = "/MSINFO32.EXE";
constexpr char kDescription[] =
    "Graphical editor and clock-by-clock simulator of digital logic systems.";

std::string versionNumbers() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

}  // namespace

FrmAbout::FrmAbout() : platform::Form("frmAbout") {
  setMdiChild(true);
  setBorderStyle(platform::kFormFixedDialog);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  registerWindowPictures();
  picIcon.move(240, 240, 540, 540);
  picIcon.setPicture(kPicEmblem);
  lblTitle.move(1050, 240, 8400, 480);
  lblTitle.setFont(platform::Font{"Arial", 18, true, false, false});
  lblVersion[0].move(1050, 840, 8400, 300);
  lblDescription.move(1050, 1260, 8400, 600);
  lblDescription.setWordWrap(true);
  lblDescription.setCaption(kDescription);
  Line1.setEnds(120, 2000, 9700, 2000);
  Line1.setBorderColor(platform::rgb(128, 128, 128));
  Line2.setEnds(120, 2015, 9700, 2015);
  Line2.setBorderColor(platform::kWhite);
  cmdOK.setCaption("OK");
  cmdOK.move(8100, 2400, 1400, 375);
  cmdOK.setDefault(true);
  cmdOK.setCancel(true);
  cmdSysInfo.setCaption("&System Info...");
  cmdSysInfo.move(8100, 2880, 1400, 375);
  // The splash and the farewell screen have no buttons; mnu_HelpAbout_Click of the main window
  // shows and enables them for the About box.
  for (platform::CommandButton* button : {&cmdOK, &cmdSysInfo}) {
    button->setVisible(false);
    button->setEnabled(false);
  }
  loadEvent.connect([this] { Form_Load(); });
  unloadEvent.connect([this](int& cancel) { Form_Unload(cancel); });
  cmdOK.click.connect([this] { cmdOK_Click(); });
  cmdSysInfo.click.connect([this] { cmdSysInfo_Click(); });
}

void FrmAbout::Form_Load() {
  std::string step = "[1]";
  guarded("Form_Load[About]", step, [&] {
    move(kLeft, kTop, kWidth, kHeight);
    step = "[2]";
    // An empty version string marks the first load. The main caption must be set before the title
    // is taken from it: the title is that caption without its leading blanks, so " X  -  v1.2.3"
    // gives "X  -  v1.2.3".
    if (globProgramVersion.empty()) {
      globAppCaptionShort = std::string(" ") + kProductWord;
      globProgramVersion = versionNumbers();
      frmMDI->setCaption(globAppCaptionShort + "  -  v" + globProgramVersion);
      globLanguage = "ENG";
      const std::string& mainCaption = frmMDI->caption();
      globAppTitle = mainCaption.substr(mainCaption.find_first_not_of(' '));
    }
    step = "[3]";
    setCaption(" About  " + globAppTitle);
    lblVersion[0].setCaption("Version:  v" + versionNumbers());
    lblTitle.setCaption(globAppTitle);
    step = "[4]";
    show();
    zOrder(0);
    refresh();
    step = "[5]";
    // The About box stays until the user closes it; in the other roles the timer ticks after 50 ms
    // and TimerMDI_Timer takes over.
    if (globAboutFromMenu != -1) {
      frmMDI->TimerMDI.setInterval(kTimerIntervalMs);
      frmMDI->TimerMDI.setTimerEnabled(true);
    }
    if (globSplashDone == -1) return;
    step = "[6]";
    // Runs after show and refresh, so the splash is on screen during the initialisation, and the
    // window is brought to the front again afterwards.
    Init_MDI_Load();
    zOrder(0);
  });
}

void FrmAbout::Form_Unload(int&) {
  guarded("Form_Unload[About]", [&] {
    // Cleared so that a later load, such as the farewell screen, does not pass for the About box
    // and leave the timer unarmed.
    globAboutFromMenu = 0;
    if (globSplashDone == 0) {
      Taster_SplashDone();
      return;
    }
    // Undoes the disabling done by mnu_HelpAbout_Click; ifLoaded gives null when there is no
    // editor window to enable.
    if (globProgramMode == "Edit") {
      if (FrmGE* ge = frmGE.ifLoaded()) ge->setEnabled(true);
    }
    Restauracija_seme_WithoutLoad();
  });
}

void FrmAbout::cmdOK_Click() {
  guarded("cmdOK_Click[About]", [&] { frmAbout.unload(); });
}

void FrmAbout::cmdSysInfo_Click() {
  guarded("cmdSysInfo_Click[About]", [&] {
    frmAbout.unload();
    StartSysInfo();
  });
}

// A missing value, a failed read and an empty value all come out as 0 with an empty string, so
// callers need no handling of their own for exceptions.
std::int16_t GetKeyValue(const std::string& rootKey, const std::string& keyPath,
                         const std::string& valueName, std::string& value) {
  try {
    value = platform::services().registryValue(rootKey + "\\" + keyPath, valueName);
  } catch (...) {
    value.clear();
  }
  return value.empty() ? 0 : -1;
}

void StartSysInfo() {
  try {
    std::string value;
    // The second key is looked up when the first gives no value. The first value is started as it
    // stands, while the second is a folder to which the program name is added.
    if (GetKeyValue(kRootKey, kSysInfoKey, "PATH", value) == -1) {
      if (platform::services().startProgram(value, {})) return;
    } else if (GetKeyValue(kRootKey, kSysInfoLocationKey, "MSINFO", value) == -1) {
      const std::string program = value + kSysInfoProgram;
      // With an error code the file check returns false on failure instead of throwing.
      std::error_code error;
      if (std::filesystem::is_regular_file(program, error) &&
          platform::services().startProgram(program, {}))
        return;
    }
  } catch (...) {
    // Any failure on the way gives the message below.
  }
  GMsgBoxText("System Information Is Unavailable At This Time.",
              "Sistemske informacije trenutno nisu dostupne.", kMsgInformation, "Misc", -1,
              "Message=990:0.0");
}

}  // namespace kel
