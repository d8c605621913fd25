// The extension a save dialog gives a file name typed without one, as desktop save dialogs do,
// so that the open dialogs' filters list the file afterwards. Both backends' file dialogs apply
// it to what a save dialog returns.
#pragma once

#include <string>

namespace kel::platform {

// The extension of a save dialog: `defaultExt` when set, else that of the filter entry
// `filterIndex` (1-based) when its first pattern is "*.ext"; "" for "*.*" and for none.
std::string saveDialogExtension(const std::string& filter, int filterIndex,
                                const std::string& defaultExt);
// `fileName` with "." and `extension` added when its last path part has no extension and it
// names no existing folder.
std::string withSaveExtension(const std::string& fileName, const std::string& extension);

}  // namespace kel::platform
