// Opening a file the user named, for reading, without ever waiting on it: the open does not
// block (a FIFO without writer, a terminal), and anything but a regular file is refused before a
// byte is read (a FIFO, a device, a socket, a folder, and a file of the kernel's own file systems
// such as /proc and /sys, which passes for a regular one but is none: /proc/kmsg waits for the
// kernel's messages and takes them from the system). Callers: the project reader, Add Module,
// the memory-content reader and the help page.
#pragma once

#include <string>

namespace kel {

// The error of a file that exists but is no regular file (a device, FIFO or socket, or a file
// of the kernel's file systems).
inline constexpr int kNotRegularFile = -1;

// A descriptor open for reading on the regular file at `path`, or -1 with `error` set: the
// system's errno, EISDIR for a folder, kNotRegularFile for a device, FIFO, socket or kernel file.
// It stays non-blocking, which changes nothing for a file on disk.
int openRegularFile(const std::string& path, int& error);
// The reason of an openRegularFile or readRegularFile failure, for messages: "it is not a regular
// file", or the system's text.
std::string describeFileError(int error);

}  // namespace kel
