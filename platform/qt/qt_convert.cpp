// Conversions between the control model's values and Qt's (see qt_convert.h).
#include "platform/qt/qt_convert.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/rounding.h"
#include "platform/services.h"

namespace kel::platform {

QString toQt(const std::string& latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

char latin1Char(QChar c) {
  const char16_t u = c.unicode();
  return u <= 0xFF ? static_cast<char>(static_cast<unsigned char>(u)) : '?';
}

std::string fromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) out.push_back(latin1Char(c));
  return out;
}

QString pathToQt(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string pathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool spellsAsPath(const QString& path) {
  return path.isValidUtf16() && !path.contains(QChar::ReplacementCharacter) &&
         QFile::decodeName(QFile::encodeName(path)) == path;
}

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

namespace {

// Families the program names, with installed look-alikes of similar metrics in order of
// preference (scripts/setup installs the first). Qt falls back to the system's sans-serif when
// none is installed.
struct FontSubstitute {
  const char* family;
  const char* lookAlikes;  // comma-separated
  bool fitWidth;           // narrowed to the first look-alike's widths when another face stands in
};
constexpr FontSubstitute kFontSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans,Arimo,Nimbus Sans,DejaVu Sans", true},
    {"Arial", "Liberation Sans,Arimo,Nimbus Sans,DejaVu Sans", true},
    {"Tahoma", "DejaVu Sans,Liberation Sans,Nimbus Sans", false},
    {"Courier New", "Liberation Mono,Nimbus Mono PS,DejaVu Sans Mono", false},
    {"Times New Roman", "Liberation Serif,Nimbus Roman,DejaVu Serif", false},
};

// The windows are laid out for the widths of the sans-serif look-alikes (metric-compatible with
// each other): the advance of kWidthSample at a pixel size of 1000 in their regular and bold faces.
constexpr const char* kLayoutFaces[] = {"Liberation Sans", "Arimo", "Nimbus Sans"};
const char kWidthSample[] =
    "The quick brown fox jumps over the lazy dog. THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG "
    "0123456789";
constexpr double kSampleAdvance = 52408;
constexpr double kSampleAdvanceBold = 54324;

bool fitsWidth(const std::string& family) {
  for (const FontSubstitute& s : kFontSubstitutes)
    if (s.fitWidth && QString::fromLatin1(s.family).compare(toQt(family), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The stretch, in percent, that brings the face standing in for `font` to the widths the windows
// are laid out for at its pixel size: 100 for a look-alike (or a face no wider), less for a wider
// one such as the system's default sans serif.
int fittingStretch(const QFont& font) {
  static QHash<QString, int> known;  // by the face found, pixel size, bold and italic
  QFont probe(font);
  probe.setUnderline(false);
  probe.setStretch(QFont::Unstretched);
  const QString face = QFontInfo(probe).family();
  const QString key = face + QLatin1Char('/') + QString::number(probe.pixelSize()) +
                      QLatin1Char(font.bold() ? 'b' : 'r') + QLatin1Char(font.italic() ? 'i' : 'u');
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return found.value();
  int stretch = 100;
  const bool layoutFace = std::any_of(std::begin(kLayoutFaces), std::end(kLayoutFaces),
                                      [&](const char* f) { return face == QLatin1String(f); });
  if (!layoutFace) {
    const QString sample = QString::fromLatin1(kWidthSample);
    const double wanted =
        (font.bold() ? kSampleAdvanceBold : kSampleAdvance) * probe.pixelSize() / 1000.0 * 1.01;
    while (stretch > kNarrowest && QFontMetricsF(probe).horizontalAdvance(sample) > wanted) {
      stretch -= 2;
      probe.setStretch(stretch);
    }
  }
  known.insert(key, stretch);
  return stretch;
}

}  // namespace

void installFontSubstitutes() {
  for (const FontSubstitute& s : kFontSubstitutes) {
    QFont::insertSubstitutions(QString::fromLatin1(s.family),
                               QString::fromLatin1(s.lookAlikes).split(QLatin1Char(',')));
  }
}

QFont toQFont(const Font& font, double twipsPerPixel) {
  QFont f(toQt(font.name));
  f.setStyleHint(QFont::SansSerif);
  // A point is 20 twips.
  f.setPixelSize(std::max(1, roundHalfEven(font.size * 20.0 / twipsPerPixel)));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  // Without the look-alike a wider face would cut captions off ("ext Clock"): narrow it.
  if (fitsWidth(font.name)) {
    const int stretch = fittingStretch(f);
    if (stretch != 100) f.setStretch(stretch);
  }
  return f;
}

QString withoutMnemonic(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown.append(caption[i]);
  }
  return shown;
}

Qt::CursorShape cursorShape(int pointer) {
  switch (pointer) {
    case kPointerArrow:
      return Qt::ArrowCursor;
    case kPointerCross:
      return Qt::CrossCursor;
    case kPointerIBeam:
      return Qt::IBeamCursor;
    case kPointerSizeAll:
      return Qt::SizeAllCursor;
    case kPointerSizeNESW:
      return Qt::SizeBDiagCursor;
    case kPointerSizeNS:
      return Qt::SizeVerCursor;
    case kPointerSizeNWSE:
      return Qt::SizeFDiagCursor;
    case kPointerSizeWE:
      return Qt::SizeHorCursor;
    case kPointerUpArrow:
      return Qt::UpArrowCursor;
    case kPointerHourglass:
      return Qt::WaitCursor;
    case kPointerNoDrop:
      return Qt::ForbiddenCursor;
    default:
      return Qt::ArrowCursor;
  }
}

int modelButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int modelButtons(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? kLeftButton : 0) | (b & Qt::RightButton ? kRightButton : 0) |
         (b & Qt::MiddleButton ? kMiddleButton : 0);
}

int modelShift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? kShiftMask : 0) | (m & Qt::ControlModifier ? kCtrlMask : 0) |
         (m & Qt::AltModifier ? kAltMask : 0);
}

int modelKeyCode(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return qtKey;  // the same codes: upper-case letters and digits
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kKeyF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Shift:
      return kKeyShift;
    case Qt::Key_Control:
      return kKeyControl;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return kKeyDelete;
    case Qt::Key_Plus:
      return 107;  // numeric-pad add, as the desktop reports "+"
    case Qt::Key_Minus:
      return 109;  // numeric-pad subtract
    default:
      return 0;
  }
}

QStringList toQtFilters(const std::string& filter) {
  static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  QStringList out;
  for (const auto& [name, pattern] : parseFileFilter(filter)) {
    QString label = toQt(name);
    label.remove(trailingPatterns);  // "All Files (*.*)" shows its patterns once
    QString patterns = toQt(pattern).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
    if (patterns == QStringLiteral("*.*")) patterns = QStringLiteral("*");
    out << QStringLiteral("%1 (%2)").arg(label.trimmed(), patterns);
  }
  return out;
}

QtMessageStyle toQtMessageStyle(int style) {
  QtMessageStyle s;
  for (int answer : messageButtons(style)) {
    switch (answer) {
      case kAnsOk:
        s.buttons.push_back(QMessageBox::Ok);
        break;
      case kAnsCancel:
        s.buttons.push_back(QMessageBox::Cancel);
        break;
      case kAnsAbort:
        s.buttons.push_back(QMessageBox::Abort);
        break;
      case kAnsRetry:
        s.buttons.push_back(QMessageBox::Retry);
        break;
      case kAnsIgnore:
        s.buttons.push_back(QMessageBox::Ignore);
        break;
      case kAnsYes:
        s.buttons.push_back(QMessageBox::Yes);
        break;
      case kAnsNo:
        s.buttons.push_back(QMessageBox::No);
        break;
      default:
        break;
    }
  }
  switch (style & 0x70) {
    case kIconCritical:
      s.icon = QMessageBox::Critical;
      break;
    case kIconQuestion:
      s.icon = QMessageBox::Question;
      break;
    case kIconExclamation:
      s.icon = QMessageBox::Warning;
      break;
    case kIconInformation:
      s.icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  const int defaultAnswer = messageDefaultAnswer(style);
  for (QMessageBox::StandardButton b : s.buttons) {
    if (messageAnswer(b) == defaultAnswer) s.defaultButton = b;
  }
  // Escape answers Cancel where there is one, OK on a box that has only OK; otherwise the box
  // cannot be closed without a choice.
  for (QMessageBox::StandardButton b : s.buttons) {
    if (b == QMessageBox::Cancel) s.escapeButton = b;
  }
  if (s.escapeButton == QMessageBox::NoButton && s.buttons.size() == 1) {
    s.escapeButton = s.buttons.front();
  }
  return s;
}

int messageAnswer(QMessageBox::StandardButton b) {
  switch (b) {
    case QMessageBox::Ok:
      return kAnsOk;
    case QMessageBox::Cancel:
      return kAnsCancel;
    case QMessageBox::Abort:
      return kAnsAbort;
    case QMessageBox::Retry:
      return kAnsRetry;
    case QMessageBox::Ignore:
      return kAnsIgnore;
    case QMessageBox::Yes:
      return kAnsYes;
    case QMessageBox::No:
      return kAnsNo;
    default:
      return kAnsCancel;
  }
}

}  // namespace kel::platform
