// Comma-separated index lists of the design records: split, join and member value.
#include "core/comma_list.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"

namespace kel {

// Each comma adds one member, so n commas give n + 1 members: "4,,7" gives "4", "" and "7", and
// "4," ends with an empty member. Empty members hold their place, so later positions do not shift.
std::vector<std::string> fn_SplitCommaList(const std::string& text) {
  std::vector<std::string> members;
  std::string::size_type start = 0;
  while (true) {
    const std::string::size_type comma = text.find(',', start);
    if (comma == std::string::npos) {
      members.push_back(text.substr(start));
      return members;
    }
    members.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// Reverses fn_SplitCommaList; an empty vector gives the same empty text as a vector of one empty
// member.
std::string fn_JoinCommaList(const std::vector<std::string>& members) {
  std::string text;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) text += ',';
    text += members[i];
  }
  return text;
}

namespace {

std::int64_t memberNumber(const std::string& member, bool emptyIsZero) {
  std::string::size_type first = 0;
  std::string::size_type last = member.size();
  while (first < last && member[first] == ' ') ++first;
  while (last > first && member[last - 1] == ' ') --last;
  // With emptyIsZero false a blank member goes on to the length test below, where pos equals last
  // and the failure is thrown.
  if (first == last && emptyIsZero) return 0;
  std::string::size_type pos = first;
  bool negative = false;
  if (pos < last && (member[pos] == '-' || member[pos] == '+')) {
    negative = member[pos] == '-';
    ++pos;
  }
  // A lone sign fails here too. The limit of twelve digits, leading zeros included, keeps value
  // below 10^12, so it cannot overflow.
  if (pos == last || last - pos > 12)
    throw Failure(kErrTypeMismatch, kProgramName, kDescTypeMismatch);
  std::int64_t value = 0;
  for (; pos < last; ++pos) {
    if (!std::isdigit(static_cast<unsigned char>(member[pos])))
      throw Failure(kErrTypeMismatch, kProgramName, kDescTypeMismatch);
    value = value * 10 + (member[pos] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

std::int64_t fn_CommaMemberNumber(const std::string& member) { return memberNumber(member, true); }

std::int64_t fn_CommaMemberNumberStrict(const std::string& member) {
  return memberNumber(member, false);
}

std::vector<std::int64_t> fn_CommaListNumbers(const std::string& text) {
  std::vector<std::int64_t> numbers;
  // Without this test a blank text would split into one member and be read as the single number 0.
  if (text.find_first_not_of(' ') == std::string::npos) return numbers;
  for (const std::string& member : fn_SplitCommaList(text)) {
    try {
      numbers.push_back(fn_CommaMemberNumber(member));
    } catch (const Failure&) {
      numbers.push_back(0);
    }
  }
  return numbers;
}

}  // namespace kel
