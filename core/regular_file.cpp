// Opening and reading a regular file without blocking (see regular_file.h).
#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kel {

int openRegularFile(const std::string& path, int& error) {
  error = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFile;
    ::close(fd);
    return -1;
  }
  // O_NONBLOCK stays: it changes nothing for a file on disk, and a kernel file that passes for a
  // regular one but waits for data (/proc/kmsg) fails its read (EAGAIN) instead of waiting.
  return fd;
}

int readRegularFile(const std::string& path, std::string& data) {
  int error = 0;
  const int fd = openRegularFile(path, error);
  if (fd < 0) return error;
  struct stat info {};
  data.clear();
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    data.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return error;
    }
    if (got == 0) break;
    data.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return 0;
}

std::string describeFileError(int error) {
  if (error == kNotRegularFile) return "it is not a regular file";
  return std::strerror(error);
}

}  // namespace kel
