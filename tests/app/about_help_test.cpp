// The About box with its System Info button, and the help window: the choice of the page, the
// disabled menus while it is open, and every way of closing it.
#include <gtest/gtest.h>

#include "app/frm_about.h"
#include "app/frm_help.h"
#include "app/startup_values.h"
#include "core/main_window_values.h"
#include "kelvatra_fixture.h"

namespace kel::testing {
namespace {

// Drives the About box and the help window through their menu items, buttons and events, and
// checks what each leaves behind: the window unloaded, the editor enabled, the log lines written.
// The About tests share a set-up that starts the application first. The help tests start it
// themselves, after writing the page files, since some also pass a command line switch.
class AboutBox : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->setSpawnPrograms(false);
  }
};

TEST_F(AboutBox, OpensWithItsButtonsAndOkGivesTheEditorBack) {
  frmMDI->mnu_HelpAbout.raiseMenuClick();
  ASSERT_TRUE(frmAbout.isLoaded());
  FrmAbout& about = frmAbout.get();
  EXPECT_TRUE(about.visible());
  EXPECT_TRUE(about.cmdOK.visible() && about.cmdOK.enabled());
  EXPECT_TRUE(about.cmdSysInfo.visible() && about.cmdSysInfo.enabled());
  EXPECT_EQ(about.cmdSysInfo.caption(), "&System Info...");
  // One button answers both Enter and Esc.
  EXPECT_TRUE(about.cmdOK.isDefault() && about.cmdOK.isCancel());
  EXPECT_EQ(about.caption(), " About  Kelvatra  -  v1.0.0");
  // The editor is disabled while the box is open and must come back when it closes.
  EXPECT_FALSE(frmGE->enabled());
  EXPECT_FALSE(frmMDI->TimerMDI.running());  // the About box arms no timer
  about.cmdOK.raiseClick();
  EXPECT_FALSE(frmAbout.isLoaded());
  EXPECT_EQ(globAboutFromMenu, 0);
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(AboutBox, SystemInfoWithoutTheToolGivesMessage990) {
  frmMDI->mnu_HelpAbout.raiseMenuClick();
  // Cleared after the box has opened, so that the comparison below sees only the lines the button
  // writes.
  globLogMisc.clear();
  frmAbout->cmdSysInfo.raiseClick();
  EXPECT_FALSE(frmAbout.isLoaded());
  EXPECT_EQ(miscLines(), (std::vector<std::string>{
                             "System Information Is Unavailable At This Time. (Message=990:0.0)"}));
  EXPECT_TRUE(backend->startedPrograms().empty());
}

// The value holds the whole program path, which is started as it stands; the test creates no file
// there.
TEST_F(AboutBox, SystemInfoStartsTheToolTheFirstValueNames) {
  backend->setRegistryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                            "/opt/tools/sysinfo");
  frmMDI->mnu_HelpAbout.raiseMenuClick();
  frmAbout->cmdSysInfo.raiseClick();
  ASSERT_EQ(backend->startedPrograms().size(), 1u);
  EXPECT_EQ(backend->startedPrograms()[0].path, "/opt/tools/sysinfo");
}

// This value names only a folder, so the tool starts only if MSINFO32.EXE exists in it. The first
// press finds the folder without it and gives one message; the second, after the file is written,
// starts it.
TEST_F(AboutBox, SecondValueNeedsTheProgramInItsFolder) {
  backend->setRegistryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location",
                            "MSINFO", folder.string());
  frmMDI->mnu_HelpAbout.raiseMenuClick();
  globLogMisc.clear();
  frmAbout->cmdSysInfo.raiseClick();
  EXPECT_TRUE(backend->startedPrograms().empty());
  EXPECT_EQ(miscLines().size(), 1u);
  writeFile("MSINFO32.EXE", "");
  // The box has to be opened again, because a press closes it even when no tool is found.
  frmMDI->mnu_HelpAbout.raiseMenuClick();
  frmAbout->cmdSysInfo.raiseClick();
  ASSERT_EQ(backend->startedPrograms().size(), 1u);
  EXPECT_EQ(backend->startedPrograms()[0].path, (folder / "MSINFO32.EXE").string());
}

class HelpWindow : public KelvatraTest {
 protected:
  // Checks every top menu against the same state and names the one that differs.
  void menusEnabled(bool on) {
    for (platform::MenuItem* menu : frmMDI->topMenus())
      EXPECT_EQ(menu->enabled(), on) << menu->name();
  }
};

TEST_F(HelpWindow, ShowsTheDefaultPageOverTheCanvasAndClosesOnF1) {
  writeFile("Kelvatra.html", "<html></html>");
  startAndIdle();
  frmMDI->mnu_HelpHelp.raiseMenuClick();
  ASSERT_TRUE(frmHelp.isLoaded());
  FrmHelp& help = frmHelp.get();
  EXPECT_TRUE(help.visible());
  EXPECT_EQ(help.webbHelp.locationUrl(), (folder / "Kelvatra.html").string());
  EXPECT_EQ(help.caption(), " Kelvatra  -  Help");
  const platform::Control& canvas = frmGE->picCanvas[0];
  EXPECT_EQ(help.left(), canvas.left() + 40);
  EXPECT_EQ(help.top(), canvas.top() + 320);
  EXPECT_EQ(help.width(), canvas.width());
  // The page stands between the two Close buttons: neither covers its first or last lines.
  const platform::CommandButton& upper = help.cmdCloseButton[0];
  EXPECT_GE(help.webbHelp.top(), upper.top() + upper.height());
  EXPECT_LE(help.webbHelp.top() + help.webbHelp.height(), help.cmdCloseButton[1].top());
  // The two bounds above would also hold for a page squeezed to almost nothing; this one rules
  // that out.
  EXPECT_GT(help.webbHelp.height(), help.height() / 2);
  menusEnabled(false);
  EXPECT_FALSE(frmGE->enabled());
  // 112 is the key code of F1.
  int f1 = 112;
  help.raiseKeyDown(f1, 0);
  EXPECT_FALSE(frmHelp.isLoaded());
  menusEnabled(true);
  EXPECT_TRUE(frmGE->enabled());
}

// Both pages exist, so falling back to the default would show up as the wrong address.
TEST_F(HelpWindow, SwitchPageIsFoundWithoutRegardToCase) {
  writeFile("Kelvatra.html", "<html></html>");
  writeFile("manual.htm", "<html></html>");
  startAndIdle({"-HlpFile", "manual.htm"});
  frmMDI->mnu_HelpHelp.raiseMenuClick();
  EXPECT_EQ(frmHelp->webbHelp.locationUrl(), (folder / "manual.htm").string());
}

// The empty log matters as much as the address: the fallback must not report the missing page.
TEST_F(HelpWindow, MissingSwitchPageFallsBackToTheDefaultSilently) {
  writeFile("Kelvatra.html", "<html></html>");
  startAndIdle({"-HlpFile", "nothere.htm"});
  globLogMisc.clear();
  frmMDI->mnu_HelpHelp.raiseMenuClick();
  EXPECT_EQ(frmHelp->webbHelp.locationUrl(), (folder / "Kelvatra.html").string());
  EXPECT_EQ(globLogMisc, "");
}

// With neither a switch nor a default page the window must not stay loaded, and the menus that an
// open help window disables must be usable.
TEST_F(HelpWindow, NoPageGivesMessage105AndLeavesTheMenusUsable) {
  startAndIdle();
  globLogMisc.clear();
  frmMDI->mnu_HelpHelp.raiseMenuClick();
  EXPECT_FALSE(frmHelp.isLoaded());
  EXPECT_EQ(
      miscLines(),
      (std::vector<std::string>{"Help System Is Unavailable At This Time. (Message=105:0.5)"}));
  menusEnabled(true);
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(HelpWindow, CloseButtonAndLossOfActivationClose) {
  writeFile("Kelvatra.html", "<html></html>");
  startAndIdle();
  frmMDI->mnu_HelpHelp.raiseMenuClick();
  frmHelp->cmdCloseButton[1].raiseClick();
  EXPECT_FALSE(frmHelp.isLoaded());
  frmMDI->mnu_HelpHelp.raiseMenuClick();
  // Stands for the user switching to another window, which closes the help without any button.
  frmHelp->deactivate.emit();
  EXPECT_FALSE(frmHelp.isLoaded());
  menusEnabled(true);
}

TEST_F(HelpWindow, ASmallWindowKeepsTheBrowserSize) {
  writeFile("Kelvatra.html", "<html></html>");
  startAndIdle();
  frmMDI->mnu_HelpHelp.raiseMenuClick();
  FrmHelp& help = frmHelp.get();
  // The width follows the window here, 5000 less 120 giving 4880, and the height is taken as the
  // base for the next step.
  help.move(help.left(), help.top(), 5000, 800);
  help.resize.emit();
  EXPECT_EQ(help.webbHelp.width(), 5000 - 120);
  const platform::Twips browserHeight = help.webbHelp.height();
  // At 900 wide the same sum would give 780, yet the page must keep 4880 and its earlier height.
  help.move(help.left(), help.top(), 900, 900);
  help.resize.emit();
  EXPECT_EQ(help.webbHelp.width(), 5000 - 120);
  EXPECT_EQ(help.webbHelp.height(), browserHeight);
}

}  // namespace
}  // namespace kel::testing
