// The first line in which two file texts (CR LF lines) differ, for a failure message.
#pragma once

#include <string>

namespace kel::testing {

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
