// File names as the system spells them and as the windows show them. The program holds every
// path as the system's bytes (UTF-8), exactly as a dialog, the command line or the program's own
// folder gave it, and hands those bytes to the system unchanged. The windows' texts are single
// byte characters (Latin-1): a path put into a message, a caption or a log goes through
// shownFileName. No path is ever taken from a window text.
#pragma once

#include <string>

namespace kel {

// The path as a window text: each UTF-8 character as its Latin-1 character, "?" for one outside
// Latin-1; a byte that is no part of a valid UTF-8 character is kept as it is (a name written in
// another code page still shows its letters).
std::string shownFileName(const std::string& path);

// How a refusal names the file and the system's reason: "'<file>': <reason>." ("'<file>'." when
// `error` is 0), the file as the windows show it and the reason as describeFileError gives it.
std::string fileAndReason(const std::string& path, int error);

}  // namespace kel
