// The texts the dialogs write into the records.
#pragma once

#include <string>

namespace kel {

// A text as a module record keeps it: without the project file's separators "|" and "~".
std::string withoutSeparators(const std::string& text);

}  // namespace kel
