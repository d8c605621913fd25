// Default extensions of save dialogs (platform/save_names.h).
#include "platform/save_names.h"

#include <filesystem>
#include <system_error>

#include "platform/services.h"

namespace kel::platform {

// An explicit default wins, minus one leading dot; otherwise the first pattern of the chosen
// filter entry decides. An empty result makes withSaveExtension leave the name alone.
std::string saveDialogExtension(const std::string& filter, int filterIndex,
                                const std::string& defaultExt) {
  if (!defaultExt.empty()) return defaultExt.front() == '.' ? defaultExt.substr(1) : defaultExt;
  const auto entries = parseFileFilter(filter);
  // Filter indices count from 1.
  if (filterIndex < 1 || filterIndex > static_cast<int>(entries.size())) return "";
  const std::string& patterns = entries[static_cast<std::size_t>(filterIndex - 1)].second;
  const std::string first = patterns.substr(0, patterns.find(';'));
  if (first.size() < 3 || first.compare(0, 2, "*.") != 0) return "";
  const std::string extension = first.substr(2);
  // "*.txt;*.log" yields "txt", while "*.*" leaves "*" and "*.tar.gz" leaves "tar.gz", both
  // rejected.
  if (extension.find_first_of("*?.") != std::string::npos) return "";
  return extension;
}

std::string withSaveExtension(const std::string& fileName, const std::string& extension) {
  if (extension.empty() || fileName.empty()) return fileName;
  const std::size_t slash = fileName.find_last_of('/');
  const std::string last = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  // Dots in folder names don't count: "/a.b/notes" can still gain an extension, but "notes." stays
  // unchanged.
  if (last.empty() || last.find('.') != std::string::npos) return fileName;
  // A folder is not a typed file name: it stays as it is (writing to it fails).
  std::error_code error;
  // With the error_code overload a failed lookup returns false instead of throwing, so the
  // extension is still added.
  if (std::filesystem::is_directory(fileName, error)) return fileName;
  return fileName + "." + extension;
}

}  // namespace kel::platform
