// Names for the cases of parameterised suites. GoogleTest takes only letters, digits and '_' in a
// case name; without a generator it numbers the cases and the test lists print their raw bytes.
// A name built from what the case is about reads well in a failure and stays the same from build
// to build.
#pragma once

#include <cctype>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace kel::testing {

// The letters and digits of a text, every other run of characters one '_'.
inline std::string nameWord(std::string_view text) {
  std::string word;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      word.push_back(c);
    } else if (!word.empty() && word.back() != '_') {
      word.push_back('_');
    }
  }
  while (!word.empty() && word.back() == '_') word.pop_back();
  return word;
}

template <std::same_as<bool> Truth>
std::string nameWord(Truth value) {
  return value ? "yes" : "no";
}

template <std::integral Number>
requires(!std::same_as<Number, bool>) std::string nameWord(Number value) {
  return value < 0 ? "minus" + std::to_string(-static_cast<long long>(value))
                   : std::to_string(value);
}

// The case's position, then the words of its parts joined with '_' (empty ones left out): the
// position keeps two cases whose texts read alike apart.
template <class... Parts>
std::string caseName(std::size_t position, const Parts&... parts) {
  std::string name = std::to_string(position);
  const auto add = [&name](const std::string& word) {
    if (!word.empty()) name += "_" + word;
  };
  (add(nameWord(parts)), ...);
  return name;
}

}  // namespace kel::testing
