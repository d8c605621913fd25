// Opening a file the user named, for reading, without ever waiting on it: the open does not
// block (a FIFO without writer, a terminal), and anything but a regular file is refused before a
// byte is read (a FIFO, a device such as /proc/kmsg's, a socket, a folder). Callers: the project
// reader, Add Module, the memory-content reader and the help page.
#pragma once

#include <string>

namespace kel {

// The error of a file that exists but is no regular file (a device, FIFO or socket).
inline constexpr int kNotRegularFile = -1;

// A descriptor open for reading on the regular file at `path`, or -1 with `error` set: the
// system's errno, EISDIR for a folder, kNotRegularFile for a device, FIFO or socket. It stays
// non-blocking: a file on disk reads as always, and a kernel file that passes for a regular one
// but would wait for data (/proc/kmsg) fails its read with EAGAIN instead.
int openRegularFile(const std::string& path, int& error);
// Reads the whole regular file at `path` into `data`: 0, or the error as openRegularFile gives
// it (or the errno of a failed read).
int readRegularFile(const std::string& path, std::string& data);
// The reason of an openRegularFile or readRegularFile failure, for messages: "it is not a regular
// file", or the system's text.
std::string describeFileError(int error);

}  // namespace kel
