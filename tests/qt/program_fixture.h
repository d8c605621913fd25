// The whole program on the Qt backend, for the tests that start it in-process: a private program
// folder holding what is shipped beside the program, the backend, and a clean program state
// before and after each test. saveScreen keeps what the screen shows when the screenshot scripts
// ask for it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QScreen>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup.h"
#include "app/startup_values.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "platform/qt/qt_backend.h"
#include "qt_test_app.h"
#include "simulation/run_control.h"
#include "tests/common/test_folder.h"

namespace kel::platform {

// The files shipped beside the program (the source tree's resources folder).
inline std::filesystem::path resourcesFolder() {
  return std::filesystem::path(KEL_SOURCE_DIR) / "resources";
}

// What the screen shows now, to <KEL_SCREENSHOT_DIR>/<name>.png when that folder is set.
inline void saveScreen(const std::string& name) {
  const QString folder = qEnvironmentVariable("KEL_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->grabWindow(0).save(folder + QLatin1Char('/') + QString::fromStdString(name) +
                                         ".png"));
}

class ProgramOnQt : public ::testing::Test {
 protected:
  void SetUp() override {
    qtTestApp();
    resetProgramState();
    folder_ = kel::testing::testFolder("kelvatra_qt_");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const char* file : {"Kelvatra.html", kStartUpProjectName}) {
      std::error_code error;
      std::filesystem::copy_file(resourcesFolder() / file, folder_ / file, error);
    }
    globProgramFolderOverride = folder_.string();
    backend_ = std::make_unique<QtBackend>();
    input().reset();
  }
  // Starts the program as the executable does and waits until the start-up alert box has gone
  // from over the canvas.
  static void startAndIdle() {
    RunKelvatra({});
    ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  }
  // The showcase counter read in as the start-up project is, its screen drawn.
  static void importShowcase() {
    ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
    ASSERT_NE(globImportProjectOK, 0);
    runEventsUntil([] { return false; }, 100);
    // The hold the reading may have armed ends before the test acts, as a user would wait for it.
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running() && frmGE->enabled(); },
                               10000));
  }
  // The showcase imported and prepared for the simulation, as after its opening refresh.
  static void importShowcasePrepared() {
    importShowcase();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    runEventsUntil([] { return false; }, 100);
  }
  // A double-click with the real mouse at (x, y) twips of the canvas.
  void doubleClickCanvas(double x, double y) {
    QWidget* canvas = backend_->widgetOf(frmGE->picHW);
    ASSERT_NE(canvas, nullptr);
    const double tpp = 1440.0 / canvas->logicalDpiX();
    const QPointF at(x / tpp, y / tpp);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
      QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton,
                        down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(canvas, &event);
    }
    runEventsUntil([] { return false; }, 100);
  }
  void TearDown() override {
    resetProgramState();
    runEventsUntil([] { return false; }, 20);
    backend_.reset();
    globProgramFolderOverride.clear();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<QtBackend> backend_;
};

}  // namespace kel::platform
