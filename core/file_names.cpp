// File names between the system's bytes and the windows' texts (see file_names.h).
#include "core/file_names.h"

#include <cstddef>
#include <cstdint>

#include "core/regular_file.h"

namespace kel {
namespace {

// The code point of the UTF-8 character at `text[at]` and its length in bytes; length 0 when the
// bytes there are not a valid, shortest-form UTF-8 character.
std::size_t decodeUtf8(const std::string& text, std::size_t at, std::uint32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  std::uint32_t least = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    least = 0x80;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    least = 0x800;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    least = 0x10000;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
  }
  if (codePoint < least || codePoint > 0x10FFFF) return 0;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
  return length;
}

}  // namespace

std::string shownFileName(const std::string& path) {
  std::string shown;
  shown.reserve(path.size());
  for (std::size_t at = 0; at < path.size();) {
    std::uint32_t codePoint = 0;
    const std::size_t length = decodeUtf8(path, at, codePoint);
    if (length == 0) {
      shown.push_back(path[at]);
      ++at;
      continue;
    }
    shown.push_back(codePoint <= 0xFF ? static_cast<char>(codePoint) : '?');
    at += length;
  }
  return shown;
}

std::string fileAndReason(const std::string& path, int error) {
  return "'" + shownFileName(path) + "'" + (error != 0 ? ": " + describeFileError(error) : "") +
         ".";
}

}  // namespace kel
