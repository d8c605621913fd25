// The file dialogs' listing rule (platform/file_listing.h).
#include "platform/file_listing.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/services.h"

namespace kel::platform {
namespace {

// The blank- or ";"-separated patterns of one filter entry; "*.*" is every name.
std::vector<std::string> patternsOf(const std::string& filter, int filterIndex) {
  const auto entries = parseFileFilter(filter);
  // The index is 1-based, so 0, a negative or one past the last entry falls back to every name
  // instead of an empty listing.
  if (filterIndex < 1 || filterIndex > static_cast<int>(entries.size())) return {"*"};
  std::vector<std::string> patterns;
  std::string pattern;
  // The added ";" flushes the last pattern: "*.cpp;*.h" becomes "*.cpp;*.h;" and yields both.
  for (const char c : entries[static_cast<std::size_t>(filterIndex - 1)].second + ";") {
    if (c != ';' && c != ' ') {
      pattern.push_back(c);
      continue;
    }
    // Adjacent separators leave an empty pattern, which is dropped. To fnmatch, "*.*" demands a
    // dot and would miss "Makefile", hence "*".
    if (!pattern.empty()) patterns.push_back(pattern == "*.*" ? "*" : pattern);
    pattern.clear();
  }
  if (patterns.empty()) patterns.push_back("*");
  return patterns;
}

}  // namespace

EntryKind entryKind(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link to a folder is reported as a folder.
  if (::stat(path.c_str(), &info) != 0) return EntryKind::kFile;  // a broken link, or gone
  if (S_ISDIR(info.st_mode)) return EntryKind::kFolder;
  if (S_ISREG(info.st_mode)) return EntryKind::kFile;
  return EntryKind::kSpecial;
}

std::vector<std::string> fileDialogListing(const std::string& folder, const std::string& filter,
                                           int filterIndex) {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  const std::vector<std::string> patterns = patternsOf(filter, filterIndex);
  DIR* dir = ::opendir(folder.c_str());
  // A folder that can't be opened gives the same empty result as one with nothing to list.
  if (dir == nullptr) return {};
  while (const dirent* entry = ::readdir(dir)) {
    // Copied because the next readdir may overwrite the entry.
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || name.front() == '.') continue;  // hidden, as the dialogs
    switch (entryKind(folder + "/" + name)) {
      case EntryKind::kFolder:
        folders.push_back(name);
        break;
      case EntryKind::kFile:
        // Patterns apply to files alone, so folders stay listed under any filter. With flags 0 the
        // match is case-sensitive: "*.txt" misses "A.TXT".
        if (std::any_of(patterns.begin(), patterns.end(), [&name](const std::string& pattern) {
              return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
            })) {
          files.push_back(name);
        }
        break;
      case EntryKind::kSpecial:
        break;
    }
  }
  ::closedir(dir);
  // readdir promises no order. Strings compare by byte value, so "Zoo" precedes "apple".
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

}  // namespace kel::platform
