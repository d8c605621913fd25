// Comma-separated lists of record indexes as the design records keep them (a memory record's
// object list, a part clone's source list, a module's non-port connection triples): splitting,
// joining and reading a member as a number. Used by the design deletion rules, the table inserts,
// the defragmentation and its clean-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// The members of `text` split at every ","; an empty text gives one empty member.
std::vector<std::string> fn_SplitCommaList(const std::string& text);
// The members joined with "," (no trailing comma).
std::string fn_JoinCommaList(const std::vector<std::string>& members);
// A member read as a whole number: blanks around are ignored and an empty member reads as 0; any
// other text that is not a whole number is a type-mismatch failure (error 13).
std::int64_t fn_CommaMemberNumber(const std::string& member);
// The same, but an empty member is a type-mismatch failure too.
std::int64_t fn_CommaMemberNumberStrict(const std::string& member);
// Every member of `text` as a number, for readers that skip what names no record: a member that
// is not a whole number reads as 0; a blank text has no members.
std::vector<std::int64_t> fn_CommaListNumbers(const std::string& text);

}  // namespace kel
