// The file dialog of Open and Save alike: the toolkit's own dialog (not the desktop's), which
// reads a text typed with quotes as a list of names ("a" "b") and looks a name typed without a
// folder up in the process's working folder before the folder it shows. The program never takes
// several files, and a name typed belongs in the folder shown, so this dialog takes a text with a
// quote and a name typed without a folder itself: below the folder shown, it enters a folder of
// that name, refuses a missing file where only an existing one can be chosen, asks before
// replacing the file that will be written, and keeps its Open or Save button usable for a text
// with a quote. An empty text, a folder picked in the list, and a name from the root or "~" go
// the toolkit's way. QtBackend::fileDialog shows it.
#pragma once

#include <QFileDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace kel::platform {

class OneNameFileDialog final : public QFileDialog {
 public:
  OneNameFileDialog(QWidget* parent, const QString& caption, const QString& directory);

  // The file chosen once the dialog was accepted: the text typed when it held a quote, else the
  // toolkit's choice; empty for none.
  QString chosenFile() const;

 protected:
  void accept() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the name box holds a quote.
  bool typedWithQuote() const;
  // True when the text typed is this dialog's to take: it holds a quote, or it is a name below
  // the folder shown and no folder is picked in the list.
  bool takesTypedName() const;
  // True when a folder is picked in the list (the accept button then enters it).
  bool folderPicked() const;
  // The text typed as one path: below the folder shown unless it starts at the root or at "~",
  // with the default suffix when its name has no "." (as the toolkit adds it to other names).
  QString typedPath() const;
  QPushButton* acceptButton() const;
  // Enables the Open or Save button as the name typed with a quote allows.
  void enableForTypedName();

  QLineEdit* nameBox_ = nullptr;
  QPushButton* watchedButton_ = nullptr;  // the accept button whose enabling is watched
  QString typed_;                         // the path taken from a text with a quote
  bool enabling_ = false;                 // enableForTypedName is changing the button
};

}  // namespace kel::platform
