// File texts of CR LF lines: their lines, and the first line in which two differ, for a failure
// message.
#pragma once

#include <string>
#include <vector>

namespace kel::testing {

// The lines of a file text, without their CR LF; the text after the last CR LF is the last line.
inline std::vector<std::string> crLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// "line <n>: <line of a> | <line of b>", or "" when the texts are the same.
inline std::string firstDifferentLine(const std::string& a, const std::string& b) {
  std::size_t start = 0;
  for (int line = 1; start <= a.size() && start <= b.size(); ++line) {
    const std::size_t endA = a.find("\r\n", start), endB = b.find("\r\n", start);
    const std::string lineA = a.substr(start, endA - start);
    const std::string lineB = b.substr(start, endB - start);
    if (lineA != lineB || (endA == std::string::npos) != (endB == std::string::npos))
      return "line " + std::to_string(line) + ": " + lineA + " | " + lineB;
    if (endA == std::string::npos) break;
    start = endA + 2;
  }
  return "";
}

}  // namespace kel::testing
