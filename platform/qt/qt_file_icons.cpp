// Listing by name (see qt_file_icons.h). The file's type is the one its extension is registered
// for; an unregistered extension shows as "<EXT> File", no extension as "File".
#include "platform/qt/qt_file_icons.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeType>

namespace kel::platform {
namespace {

enum class EntryKind { kFolder, kFile, kSpecial };

// The type texts that do not come from the file-type registry.
constexpr char kFolderText[] = "Folder";
constexpr char kSpecialText[] = "Special File";  // a device, FIFO or socket
constexpr char kFileText[] = "File";
constexpr char kExtensionFileText[] = "%1 File";

// From the entry's status only (a link counts as what it points to; a broken link as a file).
EntryKind kindOf(const QFileInfo& info) {
  if (info.isDir()) return EntryKind::kFolder;
  if (info.isFile() || !info.exists()) return EntryKind::kFile;
  return EntryKind::kSpecial;
}

// The extension that names a file's type: none for ".profile" or "README".
QString extensionOf(const QFileInfo& info) {
  return info.completeBaseName().isEmpty() ? QString() : info.suffix();
}

}  // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  switch (kindOf(info)) {
    case EntryKind::kFolder:
      return icon(QAbstractFileIconProvider::Folder);
    case EntryKind::kSpecial:
      return icon(QAbstractFileIconProvider::File);
    case EntryKind::kFile:
      break;
  }
  const QMimeType mime = mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  if (!mime.isDefault()) {
    for (const QString& name : {mime.iconName(), mime.genericIconName()}) {
      if (QIcon themed = QIcon::fromTheme(name); !themed.isNull()) return themed;
    }
  }
  return icon(QAbstractFileIconProvider::File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  switch (kindOf(info)) {
    case EntryKind::kFolder:
      return QString::fromLatin1(kFolderText);
    case EntryKind::kSpecial:
      return QString::fromLatin1(kSpecialText);
    case EntryKind::kFile:
      break;
  }
  const QMimeType mime = mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  if (!mime.isDefault()) return mime.comment().isEmpty() ? mime.name() : mime.comment();
  const QString extension = extensionOf(info);
  if (extension.isEmpty()) return QString::fromLatin1(kFileText);
  return QString::fromLatin1(kExtensionFileText).arg(extension.toUpper());
}

}  // namespace kel::platform
