// The icons and type texts the file dialogs show beside each entry, decided from the entry's name
// and kind (folder, file, special file) alone, and the filter that keeps special files out of the
// dialogs' views (platform/file_listing.h). Nothing here opens an entry: a file's content never
// decides how it is listed, so a file whose read blocks (a FIFO without writer, /proc/kmsg) or
// is slow (a network file) cannot stop a dialog. QtBackend::fileDialog gives every dialog one.
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>

namespace kel::platform {

class NameOnlyIconProvider final : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;  // the icons of the dialog's side bar, by kind
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  QMimeDatabase mimes_;  // matched by file name only
};

// Lets through the entries the dialogs list: a special file's row is hidden even after its name
// was typed into the dialog (which makes the file system model add it whatever its filter says).
class ListedEntriesOnly final : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

}  // namespace kel::platform
