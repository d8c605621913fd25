// Replacing a file in one rename (see file_replace.h): the checks of the target, the temporary
// beside it under a name that fits, its lock while it is written, and the clean-up of the
// temporaries that interrupted writes left behind.
#include "core/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include "core/regular_file.h"

namespace kel {
namespace {

// The letters mkstemp puts at the end of a temporary's name.
constexpr char kUniqueLetters[] = "XXXXXX";
constexpr std::size_t kUniqueLength = sizeof kUniqueLetters - 1;

// The folder part of a path ("." when it names none) and its last part.
void splitPath(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

// The longest name the folder's file system takes, in bytes.
std::size_t longestName(const std::string& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : std::size_t{NAME_MAX};
}

// True when `entry` is the name of a temporary written for the target whose temporaries start
// with `prefix`: the prefix and six letters or digits.
bool isTemporaryName(const std::string& entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + kUniqueLength || entry.compare(0, prefix.size(), prefix) != 0)
    return false;
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporaries that interrupted writes of the target left in `folder`: files of this
// user named with `prefix`, holding nothing or a text starting with `ownStart`, that no running
// write holds locked (a write keeps its temporary locked while it lasts).
void removeStaleTemporaries(const std::string& folder, const std::string& prefix,
                            const std::string& ownStart) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (!isTemporaryName(entryName, prefix)) continue;
    const int fd =
        ::openat(::dirfd(dir), entryName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                 ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (stale && info.st_size > 0) {
      char start[64] = {};
      const std::size_t want = std::min<std::size_t>(ownStart.size(), sizeof start);
      const ssize_t got = ::pread(fd, start, want, 0);
      stale = got > 0 && ownStart.compare(0, static_cast<std::size_t>(got), start,
                                          static_cast<std::size_t>(got)) == 0;
    }
    if (stale) ::unlinkat(::dirfd(dir), entryName.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, p, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::string temporaryNamePrefix(const std::string& folder, const std::string& name) {
  // "." + name + "." + six letters must fit; a longer name is cut before a character's first
  // byte, so that what is left of a UTF-8 name still reads as one.
  const std::size_t room = longestName(folder);
  std::size_t keep = name.size();
  if (room < keep + 2 + kUniqueLength) {
    keep = room > 2 + kUniqueLength ? room - 2 - kUniqueLength : 1;
    for (int back = 0; back < 3 && keep > 1; ++back) {
      if ((static_cast<unsigned char>(name[keep]) & 0xC0) != 0x80) break;
      --keep;
    }
  }
  return "." + name.substr(0, keep) + ".";
}

bool writeFileReplacing(const std::string& path, const std::string& text, std::string& reason,
                        const std::function<bool()>& mayReplace, int* error,
                        const std::string& ownStart) {
  reason = kReplaceOpenFailed;
  int ignoredError = 0;
  int& systemError = error != nullptr ? *error : ignoredError;
  systemError = 0;
  std::string target = path;
  struct stat info {};
  bool exists = false;
  if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // Replace the file the link names, not the link.
    char resolved[PATH_MAX];
    if (::realpath(target.c_str(), resolved) != nullptr) target = resolved;
  }
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      systemError = EISDIR;
      return false;
    }
    if (!S_ISREG(info.st_mode)) {
      systemError = kNotRegularFile;
      return false;
    }
    if (::access(target.c_str(), W_OK) != 0) {
      systemError = errno;
      return false;
    }
    exists = true;
  }
  std::string folder;
  std::string name;
  splitPath(target, folder, name);
  if (name.empty()) {
    systemError = EISDIR;
    return false;
  }
  // A file-size limit makes the write fail (EFBIG) instead of ending the program.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, nullptr);
  const std::string prefix = temporaryNamePrefix(folder, name);
  if (!ownStart.empty()) removeStaleTemporaries(folder, prefix, ownStart);
  std::string temporary = folder + "/" + prefix + kUniqueLetters;
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    systemError = errno;
    return false;
  }
  ::flock(fd, LOCK_EX | LOCK_NB);
  mode_t mode = 0;
  if (exists) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  reason = kReplaceWriteFailed;
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  if (!written) systemError = errno;
  const bool closed = ::close(fd) == 0;
  if (written && !closed) systemError = errno;
  if (written && closed && mayReplace && !mayReplace()) {
    reason = kReplaceRefused;
    ::unlink(temporary.c_str());
    return false;
  }
  if (written && closed && ::rename(temporary.c_str(), target.c_str()) != 0) {
    systemError = errno;
    ::unlink(temporary.c_str());
    return false;
  }
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return false;
  }
  reason.clear();
  return true;
}

}  // namespace kel
