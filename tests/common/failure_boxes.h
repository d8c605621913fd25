// The boxes and messages that say something went wrong inside the program rather than what is
// wrong with a file or a gesture: the failure reporter's box ("There are some problems with
// executing '…'"), the catch-alls of the commands, which the message pane and the logs show
// ("There are some problems with Saving Project. …", "… Current Project is CORRUPTED.") and a
// reader's "unexpected failure". The random sessions and the fuzz targets of the whole program
// fail on any of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/messages.h"

namespace kel::testing {

inline bool reportsUnexpectedFailure(const std::string& text) {
  // The two boxes of that beginning that describe a file the user chose, not a failure.
  static const char* const kFileReasons[] = {
      "There are some problems with TLN file Control Line(s).",
      "There are some problems with Memory Content file.",
  };
  if (text.find("unexpected failure") != std::string::npos) return true;
  if (text.find("There are some problems with ") == std::string::npos) return false;
  for (const char* reason : kFileReasons)
    if (text.find(reason) != std::string::npos) return false;
  return true;
}

// The messages the logs took since the last look (each log puts its newest entry on top and
// keeps a bounded tail).
class LogWatch {
 public:
  LogWatch() { fresh(); }
  // The entries put on top of the simulation, editor and misc logs since the last call.
  std::string fresh() {
    std::string entries;
    for (std::size_t i = 0; i < std::size(kLogs); ++i) {
      const std::string& log = *kLogs[i];
      const std::size_t at = seen_[i].empty() ? std::string::npos : log.find(seen_[i]);
      entries += at == std::string::npos ? log : log.substr(0, at);
      seen_[i] = log.substr(0, kHead);
    }
    return entries;
  }

 private:
  static constexpr std::size_t kHead = 256;  // how much of a log's top marks where it stood
  static inline std::string* const kLogs[] = {&globLogSimul, &globLogEdit, &globLogMisc};
  std::string seen_[3];
};

}  // namespace kel::testing
