// Writing a whole file the user named so that a failed write never damages the file it replaces:
// the text goes to a temporary file in the target's folder, which is renamed over the target only
// once it is complete and on disk. The temporary's name fits the folder whatever the length of the
// target's name. Callers: the project writer and the memory-content writers (files/).
#pragma once

#include <functional>
#include <string>

namespace kel {

// Where a failed write stopped, as the writers' error globals hold it.
inline constexpr char kReplaceOpenFailed[] = "Open File";    // the target cannot be replaced
inline constexpr char kReplaceWriteFailed[] = "Write File";  // writing or putting it in place
inline constexpr char kReplaceRefused[] = "Check";           // mayReplace answered false

// Writes `text` to `path` through a temporary file in the same folder and a rename; false with
// `reason` set to one of the three above when it could not, the old file then being unchanged. A
// link is followed: the file it names is replaced, not the link. A folder, FIFO, device or socket
// is refused before anything is written. When given, `mayReplace` is asked once the temporary is
// written and closed: false keeps the old file and removes the temporary. When given, `error`
// receives the system's reason of a failure (an errno, or kNotRegularFile for a target that is a
// FIFO, device or socket; 0 when none applies), for describeFileError. When `ownStart` is not
// empty, temporaries that interrupted writes of the same target left behind, holding nothing or
// a text starting with `ownStart`, are removed first (one a running write holds is not).
bool writeFileReplacing(const std::string& path, const std::string& text, std::string& reason,
                        const std::function<bool()>& mayReplace = {}, int* error = nullptr,
                        const std::string& ownStart = {});

// The start of the names of the temporaries written for the target `name` in `folder`: "." and
// the name (cut at a character so that the whole fits the folder's longest name) and "."; six
// letters or digits follow.
std::string temporaryNamePrefix(const std::string& folder, const std::string& name);

}  // namespace kel
