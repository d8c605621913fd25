// File names outside ASCII through the real file dialogs: a name typed into Save As is the file
// the system gets, byte for byte; the Open dialog lists it and opens it again; two different
// names are two files, and the overwrite question comes only for the same name; quotes typed are
// part of the name; a name typed without a folder is one in the folder the dialog shows. A FIFO
// whose name was typed stays out of the dialog's list, and an export onto one is refused with the
// file and the reason. With KEL_SCREENSHOT_DIR set (a virtual X server) the Open dialog's list,
// the export's refusal and a replace question are saved as file-dialog-names.png,
// memory-export-refused.png and replace-question-many.png.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/frm_mdi.h"
#include "commands/command_table.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "editor/component_placement.h"
#include "files/memory_file.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "program_fixture.h"
#include "qt_test_app.h"
#include "tests/common/fifo_watch.h"
#include "tests/common/test_folder.h"

namespace kel::platform {
namespace {

// Types `text` into the name box key by key, over what it held.
void typeInto(QLineEdit* nameBox, const QString& text) {
  nameBox->selectAll();
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(nameBox, &erase);
  typeKeys(nameBox, text);
}

// Types `text` and presses Enter on it, the completion list closed first (Escape), as a user who
// typed the whole name does.
void typeAndEnter(QLineEdit* nameBox, const QString& text) {
  typeInto(nameBox, text);
  if (QCompleter* completer = nameBox->completer(); completer && completer->popup()->isVisible()) {
    completer->popup()->hide();
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(nameBox, &enter);
}

// The names the dialog's list view shows for the folder it is in.
std::set<std::string> shownNames(QFileDialog& dialog) {
  std::set<std::string> names;
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (view == nullptr || view->model() == nullptr) return names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row) {
    names.insert(view->model()->index(row, 0, root).data().toString().toStdString());
  }
  return names;
}

// The dialogs draw names in Chinese, Japanese and Korean with their own letters, not as empty
// boxes: a font for each is installed (scripts/setup).
TEST(FileNameFonts, EachScriptOfTheNamesHasAFont) {
  qtTestApp();
  for (const QFontDatabase::WritingSystem script :
       {QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese,
        QFontDatabase::Japanese, QFontDatabase::Korean}) {
    EXPECT_FALSE(QFontDatabase::families(script).isEmpty())
        << QFontDatabase::writingSystemName(script).toStdString();
  }
}

class FileNamesOnQt : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    folder = folder_ / std::filesystem::u8path("Schaltpl\u00e4ne");
    std::filesystem::create_directories(folder);
    folderText =
        QString::fromStdString((folder_ / "").string()) + QStringLiteral("Schaltpl\u00e4ne");
  }

  // Runs `menu` while a user works the file dialog it shows: `user` gets the dialog and its name
  // box once the name box has the focus. Every message box shown meanwhile (the overwrite
  // question) is answered Yes, and its text kept.
  void withDialog(MenuItem& menu, const std::function<void(QFileDialog&, QLineEdit*)>& user) {
    withDialog([&menu] { menu.raiseMenuClick(); }, user);
  }
  // The same for any command that shows a file dialog.
  void withDialog(const std::function<void()>& command,
                  const std::function<void(QFileDialog&, QLineEdit*)>& user) {
    bool served = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        questions.push_back(box->text().toStdString());
        if (boxShown) boxShown(*box);
        if (QAbstractButton* button = box->button(answer)) {
          button->click();
        } else {
          box->accept();
        }
        return;
      }
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog == nullptr || !dialog->isVisible()) return;
      if (served) {
        dialog->reject();  // a dialog the user is done with, or one shown again: never hang
        return;
      }
      auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (nameBox == nullptr) return;
      served = true;
      nameBox->setFocus();
      // Posted, so that this watch goes on meanwhile and answers the boxes the user's keys open.
      QTimer::singleShot(0, dialog, [&user, dialog, nameBox] { user(*dialog, nameBox); });
    });
    watch.start();
    command();
    runEventsUntil([] { return false; }, 100);
    watch.stop();
    EXPECT_TRUE(served);
  }

  bool inFolder(QFileDialog& dialog) const {
    return dialog.directory().absolutePath() == folderText;
  }

  void saveAsTyped(const QString& name) {
    withDialog(frmMDI->mnu_File_SaveProjectAs, [&](QFileDialog&, QLineEdit* nameBox) {
      typeAndEnter(nameBox, folderText + QLatin1Char('/') + name);
    });
  }

  std::filesystem::path folder;
  QString folderText;
  std::vector<std::string> questions;                     // the texts of the message boxes answered
  QMessageBox::StandardButton answer = QMessageBox::Yes;  // the answer given to them
  std::function<void(QMessageBox&)> boxShown;             // sees each box before it is answered
};

TEST_F(FileNamesOnQt, TypedNamesAreTheFilesSavedListedAndOpened) {
  const std::string hanzi = "\u7535\u8def";  // 电路
  const std::string other = "\u8ba1\u7b97";  // 计算
  const std::string accented = "my circuit \u00fc";

  saveAsTyped(QString::fromStdString(hanzi));
  saveAsTyped(QString::fromStdString(other));
  saveAsTyped(QString::fromStdString(accented));
  EXPECT_TRUE(questions.empty()) << questions.front();
  const std::set<std::string> written = kel::testing::folderEntries(folder);
  EXPECT_EQ(written, (std::set<std::string>{hanzi + ".tln", other + ".tln", accented + ".tln"}));
  EXPECT_EQ(globProjectFileName, (folder / (accented + ".tln")).string());
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), shownFileName(globProjectFileName));

  // The same name again: the dialog asks before it replaces the file.
  saveAsTyped(QString::fromStdString(hanzi));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions.front().find(hanzi + ".tln"), std::string::npos) << questions.front();

  // The Open dialog lists the three files in the folder and opens the one typed.
  std::set<std::string> listed;
  globProjectChanged = 0;
  withDialog(frmMDI->mnu_File_OpenProject, [&](QFileDialog& dialog, QLineEdit* nameBox) {
    typeAndEnter(nameBox, folderText + QLatin1Char('/'));
    runEventsUntil([&] { return inFolder(dialog) && shownNames(dialog).size() >= 3; }, 5000);
    listed = shownNames(dialog);
    saveScreen("file-dialog-names");
    typeAndEnter(nameBox, QString::fromStdString(other + ".tln"));
  });
  EXPECT_EQ(listed, written);
  EXPECT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(globProjectFileName, (folder / (other + ".tln")).string());
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), shownFileName(globProjectFileName));
}

// The text typed is the one name, quotes and all: never read as a list of names. A name with
// quotes is written, asked about when it exists and opened again as typed; the file whose name
// stands between the quotes stays as it was.
TEST_F(FileNamesOnQt, QuotesArePartOfTheNameTyped) {
  std::ofstream(folder / "hi.tln") << "keep";
  std::ofstream(folder / " disk.tln") << "keep too";
  const std::string quoted = "say \"hi\"";
  const std::string inch = "5\" disk";

  saveAsTyped(QString::fromStdString(quoted));
  saveAsTyped(QString::fromStdString(inch));
  EXPECT_TRUE(questions.empty()) << questions.front();
  const std::set<std::string> written = kel::testing::folderEntries(folder);
  EXPECT_EQ(written,
            (std::set<std::string>{"hi.tln", " disk.tln", quoted + ".tln", inch + ".tln"}));
  EXPECT_EQ(globProjectFileName, (folder / (inch + ".tln")).string());
  std::ifstream hi(folder / "hi.tln");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(hi), {}), "keep");

  // The same name again: the question names the file written.
  saveAsTyped(QString::fromStdString(inch));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions.front().find(inch + ".tln already exists"), std::string::npos)
      << questions.front();
  EXPECT_EQ(globProjectFileName, (folder / (inch + ".tln")).string());

  // The Open dialog, where only an existing file can be chosen, in the folder: Open is usable
  // for a name typed with quotes as soon as that file exists, and opens it.
  globProjectChanged = 0;
  std::vector<std::pair<std::string, bool>> usable;  // the name typed, whether Open can be pressed
  withDialog(frmMDI->mnu_File_OpenProject, [&](QFileDialog& dialog, QLineEdit* nameBox) {
    typeAndEnter(nameBox, folderText + QLatin1Char('/'));
    runEventsUntil([&] { return inFolder(dialog) && shownNames(dialog).size() >= 4; }, 5000);
    const auto* open = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                           ->button(QDialogButtonBox::Open);
    for (const std::string& name :
         {std::string("say \"nothing\".tln"), std::string("\"hi.tln"), quoted + ".tln"}) {
      typeInto(nameBox, QString::fromStdString(name));
      runEventsUntil([] { return false; }, 100);
      usable.emplace_back(name, open->isEnabled());
    }
    typeAndEnter(nameBox, QString::fromStdString(quoted + ".tln"));
  });
  EXPECT_EQ(usable,
            (std::vector<std::pair<std::string, bool>>{
                {"say \"nothing\".tln", false}, {"\"hi.tln", false}, {quoted + ".tln", true}}));
  EXPECT_EQ(questions.size(), 1u);  // no box in the Open dialog
  EXPECT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(globProjectFileName, (folder / (quoted + ".tln")).string());
}

// A name typed without a folder is a name in the folder the dialog shows, whatever the program's
// working folder holds. A folder `many` in the working folder does not keep the dialog from asking
// before it replaces `many.tln` or `many.mem` in the folder shown, and No keeps that file byte for
// byte; a folder `Designs` in the folder shown is entered though the working folder holds none.
// With KEL_SCREENSHOT_DIR set, the question is saved as replace-question-many.png.
TEST_F(FileNamesOnQt, NamesTypedAreLookedUpInTheFolderShown) {
  struct WorkingFolder {
    explicit WorkingFolder(const std::filesystem::path& path) {
      std::filesystem::current_path(path);
    }
    ~WorkingFolder() { std::filesystem::current_path(before); }
    std::filesystem::path before = std::filesystem::current_path();
  };
  std::filesystem::create_directories(folder_ / "working" / "many");
  const WorkingFolder working(folder_ / "working");
  std::ofstream(folder / "many.tln", std::ios::binary) << "a design kept as it is\r\n";
  std::ofstream(folder / "many.mem", std::ios::binary) << "0100 3122\r\n";
  std::filesystem::create_directories(folder / "Designs");
  Taster_IzborKola_Click("Sp-Memory", "Naziv", 0, -1);
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }));

  // Goes to the folder through the dialog, then types `name` and presses Enter.
  const auto typeInFolder = [this](const QString& name) {
    return [this, name](QFileDialog& dialog, QLineEdit* nameBox) {
      typeAndEnter(nameBox, folderText + QLatin1Char('/'));
      runEventsUntil([&] { return inFolder(dialog); }, 5000);
      typeAndEnter(nameBox, name);
    };
  };
  struct Replace {
    const char* command;
    std::function<void()> run;
    std::string file;
  };
  const Replace replaces[] = {
      {"Save As", [] { frmMDI->mnu_File_SaveProjectAs.raiseMenuClick(); }, "many.tln"},
      {"Export Memory Content", [] { runCommand("mnu_PM_Object_SpMemoryExport"); }, "many.mem"},
  };
  answer = QMessageBox::No;
  boxShown = [](QMessageBox&) {
    runEventsUntil([] { return false; }, 300);
    saveScreen("replace-question-many");
  };
  for (const Replace& replace : replaces) {
    SCOPED_TRACE(replace.command);
    questions.clear();
    const std::string bytes = kel::testing::fileBytes(folder / replace.file);
    withDialog(replace.run, typeInFolder(QStringLiteral("many")));
    EXPECT_EQ(questions, std::vector<std::string>{replace.file +
                                                  " already exists.\nDo you want to replace it?"});
    EXPECT_EQ(kel::testing::fileBytes(folder / replace.file), bytes);
    boxShown = nullptr;
  }

  // A folder of the name typed in the folder shown is entered; a name typed there is saved in it.
  answer = QMessageBox::Yes;
  questions.clear();
  QString entered;
  withDialog(frmMDI->mnu_File_SaveProjectAs, [&](QFileDialog& dialog, QLineEdit* nameBox) {
    typeInFolder(QStringLiteral("Designs"))(dialog, nameBox);
    runEventsUntil([&] { return dialog.directory().dirName() == QStringLiteral("Designs"); }, 5000);
    entered = dialog.directory().absolutePath();
    typeAndEnter(nameBox, QStringLiteral("inner"));
  });
  EXPECT_EQ(entered.toStdString(), (folder / "Designs").string());
  EXPECT_TRUE(questions.empty()) << questions.front();
  EXPECT_EQ(kel::testing::folderEntries(folder),
            (std::set<std::string>{"Designs", "many.mem", "many.tln"}));
  EXPECT_EQ(globProjectFileName, (folder / "Designs" / "inner.tln").string());
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Designs" / "inner.tln"));
}

// Export Memory Content onto a FIFO in the real window: refused, with a box saying so and the
// file and the reason in the Messages pane; the FIFO stays.
TEST_F(FileNamesOnQt, MemoryExportOntoAFifoSaysWhy) {
  const std::filesystem::path fifo = folder / "pipe.mem";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  kel::testing::FifoReaderWatch readers(fifo.string());
  Taster_IzborKola_Click("Sp-Memory", "Naziv", 0, -1);
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }));
  boxShown = [](QMessageBox& box) {
    if (box.icon() == QMessageBox::Critical) {
      runEventsUntil([] { return false; }, 300);
      saveScreen("memory-export-refused");
    }
  };
  withDialog([] { runCommand("mnu_PM_Object_SpMemoryExport"); },
             [&](QFileDialog&, QLineEdit* nameBox) {
               typeAndEnter(nameBox, folderText + QStringLiteral("/pipe.mem"));
             });
  EXPECT_EQ(globExportMemoryOK, 0);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(readers.sawReader());
  ASSERT_EQ(questions.size(), 2u);  // replace the file? then the failure
  EXPECT_NE(questions.back().find("Export Memory Content"), std::string::npos) << questions.back();
  EXPECT_NE(globLogMisc.find("'" + shownFileName(fifo.string()) +
                             "': it is not a regular file. (Message=410:0.1)"),
            std::string::npos)
      << globLogMisc;
}

// A FIFO's name typed into the dialog before its folder was listed is not listed afterwards,
// nor is the FIFO opened.
TEST_F(FileNamesOnQt, TypedFifoStaysOutOfTheList) {
  const std::filesystem::path fifo = folder / "pipe.tln";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  kel::testing::FifoReaderWatch readers(fifo.string());
  std::ofstream(folder / "plain.tln") << "x";
  std::set<std::string> listed;
  globProjectChanged = 0;
  withDialog(frmMDI->mnu_File_OpenProject, [&](QFileDialog& dialog, QLineEdit* nameBox) {
    typeInto(nameBox, folderText + QStringLiteral("/pipe.tln"));
    runEventsUntil([] { return false; }, 300);
    dialog.setDirectory(folderText);  // the user goes there through the folder list
    runEventsUntil([&] { return inFolder(dialog) && shownNames(dialog).count("plain.tln"); }, 5000);
    runEventsUntil([] { return false; }, 300);
    listed = shownNames(dialog);
    dialog.reject();
  });
  EXPECT_EQ(listed, std::set<std::string>{"plain.tln"});
  EXPECT_FALSE(readers.sawReader());
}

}  // namespace
}  // namespace kel::platform
