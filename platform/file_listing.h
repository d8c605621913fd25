// What the file dialogs list in a folder, the same in both backends: folders and regular files
// (a link counts as what it names, a broken link as a file), told apart by their status alone;
// special files (devices, FIFOs, sockets) are never listed, not even once their name was typed.
// No entry is opened to list it. The Qt backend filters its dialog's view by entryKind; the
// headless backend lists a folder through fileDialogListing.
#pragma once

#include <string>
#include <vector>

namespace kel::platform {

enum class EntryKind { kFolder, kFile, kSpecial };

// The kind of the entry at `path` (the system's bytes), from its status only.
EntryKind entryKind(const std::string& path);
inline bool listedInFileDialogs(const std::string& path) {
  return entryKind(path) != EntryKind::kSpecial;
}

// The names a file dialog lists in `folder` under the filter entry `filterIndex` (1-based) of
// `filter` ("name|pattern|..."): its folders, then its regular files whose names match one of the
// entry's patterns ("*.*" and "*" match every name), each group sorted by name.
std::vector<std::string> fileDialogListing(const std::string& folder, const std::string& filter,
                                           int filterIndex);

}  // namespace kel::platform
