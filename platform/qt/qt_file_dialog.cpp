// The file dialog that takes the text typed as one name (see qt_file_dialog.h).
#include "platform/qt/qt_file_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace kel::platform {
namespace {

// The toolkit's own texts (translated in its context) for what its dialog says of other names.
constexpr char kNotFoundText[] =
    "%1\nFile not found.\nPlease verify the correct file name was given.";
constexpr char kReplaceText[] = "%1 already exists.\nDo you want to replace it?";

}  // namespace

OneNameFileDialog::OneNameFileDialog(QWidget* parent, const QString& caption,
                                     const QString& directory)
    : QFileDialog(parent, caption, directory) {
  // The lookups by object name below find widgets of Qt's own dialog; a native dialog would have
  // no such children.
  setOption(QFileDialog::DontUseNativeDialog, true);
}

// A name set by accept() wins; otherwise the toolkit's first selected file is the answer, or an
// empty string when there is none.
QString OneNameFileDialog::chosenFile() const {
  if (!typed_.isEmpty()) return typed_;
  const QStringList files = selectedFiles();
  return files.isEmpty() ? QString() : files.constFirst();
}

bool OneNameFileDialog::typedWithQuote() const {
  return nameBox_ != nullptr && nameBox_->text().contains(QLatin1Char('"'));
}

// True when at least one selected row of the list view is a directory; without the view or its
// selection model the answer is false.
bool OneNameFileDialog::folderPicked() const {
  const auto* view = findChild<QListView*>(QStringLiteral("listView"));
  if (view == nullptr || view->selectionModel() == nullptr) return false;
  const QModelIndexList rows = view->selectionModel()->selectedRows();
  return std::any_of(rows.begin(), rows.end(), [](const QModelIndex& row) {
    return QFileInfo(row.data(QFileSystemModel::FilePathRole).toString()).isDir();
  });
}

// Decides whether accept() handles the text here or leaves it to the toolkit. A quote settles it
// first, since the toolkit would split the text at quotes into several names: /tmp/a"b is taken
// here, /tmp/ab is not. False without a name box, which typedPath() relies on.
bool OneNameFileDialog::takesTypedName() const {
  if (nameBox_ == nullptr) return false;
  const QString text = nameBox_->text();
  if (text.contains(QLatin1Char('"'))) return true;
  return !text.isEmpty() && !text.startsWith(QLatin1Char('/')) &&
         !text.startsWith(QLatin1Char('~')) && !folderPicked();
}

// Needs nameBox_ set. In folder /home/u, with default suffix txt, the text notes gives
// /home/u/notes.txt.
QString OneNameFileDialog::typedPath() const {
  const QString text = nameBox_->text();
  QString path;
  if (text.startsWith(QLatin1Char('/'))) {
    path = text;
  } else if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/"))) {
    path = QDir::homePath() + text.mid(1);
  } else {
    path = directory().absolutePath();
    // The root folder already ends in a slash, so none is added there.
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    path += text;
  }
  const QFileInfo info(path);
  // The suffix goes only to a name without a dot that is not an existing folder: notes.old stays
  // as it is, and so does a folder called notes.
  if (!defaultSuffix().isEmpty() && !info.isDir() && !info.fileName().contains(QLatin1Char('.')))
    path += QLatin1Char('.') + defaultSuffix();
  return path;
}

QPushButton* OneNameFileDialog::acceptButton() const {
  auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (buttons == nullptr) return nullptr;
  return buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open
                                                    : QDialogButtonBox::Save);
}

void OneNameFileDialog::enableForTypedName() {
  QPushButton* button = acceptButton();
  if (button == nullptr || !typedWithQuote()) return;
  // Only opening a single existing file needs the path to exist; in the other modes any text with
  // a quote will do.
  const bool usable =
      acceptMode() == AcceptSave || fileMode() != ExistingFile || QFileInfo::exists(typedPath());
  if (button->isEnabled() == usable) return;
  // setEnabled() delivers EnabledChange at once, and eventFilter() would call back into this
  // method without the flag.
  enabling_ = true;
  button->setEnabled(usable);
  enabling_ = false;
}

void OneNameFileDialog::showEvent(QShowEvent* event) {
  // The name box and the buttons exist once the dialog is shown; the accept button is made anew
  // when the accept mode changes.
  if (nameBox_ == nullptr) {
    nameBox_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Connected after the toolkit's own handling of the text, which enables the button its way.
    if (nameBox_ != nullptr) {
      connect(nameBox_, &QLineEdit::textChanged, this, [this] { enableForTypedName(); });
    }
  }
  if (QPushButton* button = acceptButton(); button != watchedButton_) {
    if (watchedButton_ != nullptr) watchedButton_->removeEventFilter(this);
    watchedButton_ = button;
    if (button != nullptr) button->installEventFilter(this);
  }
  QFileDialog::showEvent(event);
  enableForTypedName();
}

bool OneNameFileDialog::eventFilter(QObject* watched, QEvent* event) {
  // The toolkit enables the button again whenever its view of the text changes.
  if (watched == watchedButton_ && event->type() == QEvent::EnabledChange && !enabling_) {
    enableForTypedName();
  }
  return QFileDialog::eventFilter(watched, event);
}

void OneNameFileDialog::accept() {
  // An earlier answer must not outlive this attempt, or chosenFile() would return it in place of
  // the toolkit's selection.
  typed_.clear();
  if (!takesTypedName()) {
    QFileDialog::accept();
    return;
  }
  const QString path = typedPath();
  const QFileInfo info(path);
  // Naming a folder opens it and keeps the dialog up with an empty name box.
  if (info.isDir()) {
    setDirectory(path);
    nameBox_->clear();
    return;
  }
  if (acceptMode() == AcceptOpen) {
    if (fileMode() == ExistingFile && !info.exists()) {
      QMessageBox::warning(this, windowTitle(),
                           QFileDialog::tr(kNotFoundText).arg(info.fileName()));
      return;
    }
  } else if (info.exists() && !testOption(DontConfirmOverwrite)) {
    const auto answer = QMessageBox::warning(this, windowTitle(),
                                             QFileDialog::tr(kReplaceText).arg(info.fileName()),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
  }
  // Stored before closing, so that handlers run by the closing already get it from chosenFile().
  // QDialog::accept() is called directly because QFileDialog::accept() would read the text again
  // and split it at its quotes.
  typed_ = path;
  QDialog::accept();
}

}  // namespace kel::platform
