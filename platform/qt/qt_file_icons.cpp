// Listing by name (see qt_file_icons.h). The file's type is the one its extension is registered
// for; an unregistered extension shows as "<EXT> File", no extension as "File".
#include "platform/qt/qt_file_icons.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QMimeType>

#include "platform/file_listing.h"
#include "platform/qt/qt_convert.h"

namespace kel::platform {
namespace {

// The type texts that do not come from the file-type registry.
constexpr char kFolderText[] = "Folder";
constexpr char kSpecialText[] = "Special File";  // a device, FIFO or socket
constexpr char kFileText[] = "File";
constexpr char kExtensionFileText[] = "%1 File";

// From the entry's status only, by the dialogs' listing rule.
EntryKind kindOf(const QFileInfo& info) { return entryKind(pathFromQt(info.absoluteFilePath())); }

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

bool ListedEntriesOnly::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (files == nullptr) return true;
  const QModelIndex entry = files->index(sourceRow, 0, sourceParent);
  return listedInFileDialogs(pathFromQt(files->filePath(entry)));
}

}  // namespace kel::platform
