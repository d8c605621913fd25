// Conversions between the control model's values and Qt's: Latin-1 texts, colours, fonts, mouse
// pointers, key codes, mouse buttons and shift states, file-dialog filters and message-box
// styles. Used by the Qt backend only; nothing outside platform/qt includes Qt.
#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <Qt>
#include <string>
#include <vector>

#include "platform/types.h"

namespace kel::platform {

// Texts cross the boundary here: Latin-1 in the model, Unicode in Qt. A character outside
// Latin-1 becomes "?".
QString toQt(const std::string& latin1);
std::string fromQt(const QString& text);
// One typed character as the model's character code ('?' outside Latin-1).
char latin1Char(QChar c);

// Paths cross the boundary here, never as texts: the model holds a path as the system's bytes
// (UTF-8), Qt as Unicode. A path that Qt holds but the system cannot spell (it holds a character
// that stood for undecodable bytes, or a broken UTF-16 pair) gives false from spellsAsPath: used
// as it is, it would name another file.
QString pathToQt(const std::string& path);
std::string pathFromQt(const QString& path);
bool spellsAsPath(const QString& path);

QColor toQColor(Rgb c);

// A model font as a Qt font at the pixel size that matches `twipsPerPixel` (8.25 points at 15
// twips a pixel is 11 pixels). Windows font names map to installed look-alikes; where none is
// installed, the sans-serif face standing in is narrowed to the look-alikes' widths so that the
// windows' texts still fit.
QFont toQFont(const Font& font, double twipsPerPixel);
// The narrowest stretch, in percent, a face is given to fit.
inline constexpr int kNarrowest = 60;
// A caption as a button shows it: "&" marks the mnemonic, "&&" is one "&".
QString withoutMnemonic(const QString& caption);
// Registers the look-alike families once (called by the backend's constructor).
void installFontSubstitutes();

Qt::CursorShape cursorShape(int pointer);

// Mouse buttons and shift state in the model's numbers.
int modelButton(Qt::MouseButton b);
int modelButtons(Qt::MouseButtons b);
int modelShift(Qt::KeyboardModifiers m);
// Key code of a Qt key (kKeyReturn, 'A', kKeyF1...); 0 when the model has none.
int modelKeyCode(int qtKey);

// A filter text "name|pattern|name|pattern|" as Qt name filters ("name (pattern)"); patterns
// separated by ";" become Qt's blank-separated list.
QStringList toQtFilters(const std::string& filter);

// Message-box style bits as Qt buttons, icon and default button; and a Qt button as the answer.
struct QtMessageStyle {
  std::vector<QMessageBox::StandardButton> buttons;  // in the style's button order
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};
QtMessageStyle toQtMessageStyle(int style);
int messageAnswer(QMessageBox::StandardButton b);

}  // namespace kel::platform
