// A file whose main screen holds one line segment more than one screen can show, opened in the
// real program on the Qt backend as File > Open reads it after its dialog: the refusal box names
// the file, the line, the record, the screen and the limit, and OK on it leaves the program
// running with an empty new project. With KEL_SCREENSHOT_DIR set (a virtual X server) the screen
// is saved as file-refused-screen-too-full.png.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <fstream>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "program_fixture.h"
#include "tests/common/large_project.h"

namespace kel::platform {
namespace {

class ScreenCapacityScreens : public ProgramOnQt {};

TEST_F(ScreenCapacityScreens, TheRefusalOfAScreenWithTooManySegments) {
  startAndIdle();
  testing::fillScreen({.lines = 17, .segmentsPerLine = 1024});
  const std::string file = (folder_ / "too many segments.tln").string();
  std::ofstream(file, std::ios::binary) << ImEx_ProjectFileText();

  QString text;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    saveScreen("file-refused-screen-too-full");
    box->button(QMessageBox::Ok)->click();
  });
  globOpenProjectOK = -1;
  ImEx_ImportProject(file, "NonStartUp");
  EXPECT_EQ(globImportProjectOK, 0);
  EXPECT_TRUE(text.contains(QStringLiteral(
      "T_Line record 17: screen 1 'Main Module Form' of module 'Main Module' would hold more than "
      "16384 line segments, the most one screen can show.")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("too many segments.tln"))) << text.toStdString();
  EXPECT_EQ(T_Line_cur, 0);
  EXPECT_TRUE(frmGE.isLoaded());
}

}  // namespace
}  // namespace kel::platform
