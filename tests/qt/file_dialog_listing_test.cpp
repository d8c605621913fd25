// The file dialogs list a folder by its entries' names and kinds only: the type shown is the one
// the name gives, whatever the file holds, and no entry is opened, so a file whose read never
// ends (a FIFO without writer, a kernel file under /proc) cannot stop the dialog.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/qt/qt_backend.h"
#include "platform/services.h"
#include "qt_test_app.h"
#include "tests/common/fifo_watch.h"

namespace kel::platform {
namespace {

using kel::testing::FifoReaderWatch;

constexpr char kPdfStart[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
constexpr char kPngStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";

// One entry of the listed folder: what it is called, what it is and holds, and the type the
// dialog shows for it.
struct Entry {
  enum Kind { kFile, kFolder, kFifo };
  const char* name;
  Kind kind;
  QByteArray content;  // files only
  const char* mime;    // the type the name is registered for, if any
  const char* shown;   // else the text shown (neither: not listed)
};

// The names say one thing, the contents another.
const Entry kEntries[] = {
    {"notes.dat", Entry::kFile, QByteArray(kPdfStart), nullptr, "DAT File"},
    {"scan", Entry::kFile, QByteArray(kPngStart, sizeof kPngStart - 1), nullptr, "File"},
    {"photo.png", Entry::kFile, QByteArray("just some words\n"), "image/png", nullptr},
    {"circuit.tln", Entry::kFile, QByteArray(kPngStart, sizeof kPngStart - 1), nullptr, "TLN File"},
    {"papers.pdf", Entry::kFolder, {}, nullptr, "Folder"},
    {"pipe.txt", Entry::kFifo, {}, nullptr, nullptr},  // special files are not listed
};

// Name -> type, as the listing of the folder must show it.
std::map<std::string, std::string> expectedListing() {
  std::map<std::string, std::string> listing;
  for (const Entry& e : kEntries) {
    if (e.mime) {
      listing[e.name] =
          QMimeDatabase().mimeTypeForName(QString::fromLatin1(e.mime)).comment().toStdString();
    } else if (e.shown) {
      listing[e.name] = e.shown;
    }
  }
  return listing;
}

// Name -> type of the entries the dialog's model lists in `folder`.
std::map<std::string, std::string> listingOf(const QFileSystemModel& model, const QString& folder) {
  std::map<std::string, std::string> listing;
  const QModelIndex parent = model.index(folder);
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex entry = model.index(row, 0, parent);
    listing[model.fileName(entry).toStdString()] = model.type(entry).toStdString();
  }
  return listing;
}

// The names of the files of `folder` opened since the watch began (folders, read for their
// listing, are not counted).
class OpenedEntries {
 public:
  explicit OpenedEntries(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
  }
  ~OpenedEntries() { ::close(fd_); }
  std::set<std::string> names() {
    alignas(inotify_event) char buffer[8192];
    ssize_t n;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if (event->len > 0 && !(event->mask & IN_ISDIR)) names_.insert(event->name);
        p += sizeof(inotify_event) + event->len;
      }
    }
    return names_;
  }

 private:
  int fd_;
  std::set<std::string> names_;
};

// Types `text` into the focused name box key by key, then presses Enter where the keyboard goes
// (the completion list when it is up).
void typeInto(QLineEdit* nameBox, const QString& text) {
  typeKeys(nameBox, text);
  QWidget* target = nameBox;
  if (QCompleter* completer = nameBox->completer(); completer && completer->popup()->isVisible()) {
    target = completer->popup();
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(target, &enter);
}

class FileDialogListing : public ::testing::Test {
 protected:
  void SetUp() override {
    qtTestApp();
    backend_ = std::make_unique<QtBackend>();
    ASSERT_TRUE(base_.isValid());
    ASSERT_TRUE(QDir(base_.path()).mkdir(QStringLiteral("listed")));
    folder_ = base_.filePath(QStringLiteral("listed"));
    for (const Entry& e : kEntries) {
      const QString path = pathOf(e);
      switch (e.kind) {
        case Entry::kFile: {
          QFile file(path);
          ASSERT_TRUE(file.open(QIODevice::WriteOnly));
          file.write(e.content);
          break;
        }
        case Entry::kFolder:
          ASSERT_TRUE(QDir().mkdir(path));
          break;
        case Entry::kFifo:
          ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
          fifo_ = QFile::encodeName(path).toStdString();
          break;
      }
    }
  }
  void TearDown() override { backend_.reset(); }

  QString pathOf(const Entry& e) const {
    return folder_ + QLatin1Char('/') + QString::fromLatin1(e.name);
  }

  std::unique_ptr<QtBackend> backend_;
  QTemporaryDir base_;
  QString folder_;
  std::string fifo_;
};

// As a user would: the dialog opens on the folder above, the folder's path is typed into the
// name box and Enter pressed; the Type column then shows what the names say.
TEST_F(FileDialogListing, ShowsTypesByNameAndOpensNoEntry) {
  FifoReaderWatch fifoReaders(fifo_);
  OpenedEntries opened(folder_);
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "Save As" : "Open");
    FileDialogRequest request;
    request.save = save;
    request.title = save ? " Save Project As..." : " Open Project...";
    request.filter = "All Files (*.*)|*.*|Kelvatra Files (*.tln)|*.tln|";
    request.filterIndex = 1;
    request.flags = save ? kOfnOverwritePrompt : kOfnFileMustExist;
    request.initDir = base_.path().toStdString();
    QString directory;
    std::map<std::string, std::string> listing;
    bool focused = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* model = dialog->findChild<QFileSystemModel*>();
      if (nameBox && model) {
        focused = runEventsUntil([&] { return nameBox->hasFocus(); });
        typeInto(nameBox, folder_ + QLatin1Char('/'));
        directory = dialog->directory().absolutePath();
        // Until every entry is listed with its type, or long enough to show what is missing.
        runEventsUntil(
            [&] {
              listing = listingOf(*model, folder_);
              return listing.size() == expectedListing().size() &&
                     std::none_of(listing.begin(), listing.end(),
                                  [](const auto& entry) { return entry.second.empty(); });
            },
            10000);
      }
      dialog->reject();
    });
    EXPECT_TRUE(services().fileDialog(request).cancelled);
    EXPECT_TRUE(focused);
    EXPECT_EQ(directory.toStdString(), folder_.toStdString());
    EXPECT_EQ(listing, expectedListing());
  }
  EXPECT_EQ(opened.names(), std::set<std::string>{});
  EXPECT_FALSE(fifoReaders.sawReader());
}

}  // namespace
}  // namespace kel::platform
