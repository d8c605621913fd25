// The changes of the field boundary test, for it and for the random sessions: a saved design's
// lines that hold records, each field of them set in turn to values at the edges of what it holds
// (numbers about 0, 16, 32 and 32767, the section's record count, empty and odd texts, a comma
// list's members left out, repeated or out of range), and the file text with one change made.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/project_format.h"
#include "files/project_records.h"

namespace kel::testing::field_changes {

// The designs of tests/data whose fields the boundary test changes.
inline constexpr const char* kChangedDesigns[] = {"memories_fed_back", "three_clocks_three_levels",
                                                  "every_component_type"};

// ---- The file's lines --------------------------------------------------------------------------

inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r\n") + lines[i];
  return text;
}

inline std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
       start = end + 1)
    parts.emplace_back(text.substr(start, end - start));
  parts.emplace_back(text.substr(start));
  return parts;
}

inline std::string join(const std::vector<std::string>& parts, char separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

enum class LineKind {
  kCounters,       // the Counters line
  kRecord,         // a record line of fields split by "|"
  kModuleText,     // one of a module's three text lines (changed as a whole)
  kMemoryContent,  // one of a memory's 64 content lines (changed as a whole)
  kList,           // a list line of record numbers split by "|"
};

// A line of the file that the cases change.
struct EditableLine {
  std::size_t index = 0;  // from 0
  ProjectSection section = kSecCounters;
  LineKind kind = LineKind::kRecord;
  std::int32_t record = 0;   // its record in the section, from 1 (0: none)
  std::int32_t records = 0;  // the records (or list entries) of the section
  std::string name;          // the text line's field name or "content line <j>"
};

inline bool isSectionRule(const std::string& line) { return line == kSectionRule; }

template <class R>
inline std::vector<std::string> namesOf(const RecordLayout<R>& layout, bool onTheLine) {
  std::vector<std::string> names;
  for (const ProjectField<R>& f : layout.fields)
    if ((f.form != FieldForm::kModuleText) == onTheLine) names.emplace_back(f.name);
  return names;
}

// The names of the fields on a record line of `section` (from 1: names[field - 1]).
inline std::vector<std::string> fieldNames(ProjectSection section) {
  switch (section) {
    case kSecCounters: {
      std::vector<std::string> names;
      for (const CounterField& c : kCounterFields) names.emplace_back(c.name);
      return names;
    }
    case kSecSysClock:
      return namesOf(kSysClockLayout, true);
    case kSecClock:
      return namesOf(kClockLayout, true);
    case kSecModule:
      return namesOf(kModuleLayout, true);
    case kSecScreen:
      return namesOf(kScreenLayout, true);
    case kSecObject:
      return namesOf(kObjectLayout, true);
    case kSecSignal:
      return namesOf(kSignalLayout, true);
    case kSecLine:
      return namesOf(kLineLayout, true);
    case kSecLineSS:
      return namesOf(kLineSSLayout, true);
    case kSecScrObj:
      return namesOf(kScrObjLayout, true);
    case kSecObjSig:
      return namesOf(kObjSigLayout, true);
    case kSecSpMemory:
      return namesOf(kSpMemoryLayout, true);
    case kSecSpSM:
      return namesOf(kSpSMLayout, true);
    case kSecLabelGP:
      return namesOf(kLabelGPLayout, true);
    case kSecTrigg:
      return namesOf(kTriggLayout, true);
    default:
      return {};
  }
}

// The lines the cases change, section by section. The sections follow each other in the file's
// order; a section's body runs from its opening (the memory section has two) to the next rule.
inline std::vector<EditableLine> editableLines(const std::vector<std::string>& lines) {
  std::vector<EditableLine> out;
  const std::vector<std::string> moduleTexts = namesOf(kModuleLayout, false);
  int section = -1;
  std::size_t i = 0;
  while (i < lines.size()) {
    if (!(isSectionRule(lines[i]) && i + 2 < lines.size() && isSectionRule(lines[i + 2]))) {
      ++i;
      continue;
    }
    i += 3;
    // The memory section's second opening belongs to it.
    if (i + 2 < lines.size() && isSectionRule(lines[i]) &&
        lines[i + 1] == std::string("[") + kSpMemorySecondHeader + "]")
      i += 3;
    ++section;
    const auto s = static_cast<ProjectSection>(section);
    std::size_t end = i;
    while (end < lines.size() && !isSectionRule(lines[end])) ++end;
    if (s == kSecTriggClk || s == kSecSigGraphSig || s == kSecSigGraphClock) {
      const std::int32_t entries =
          lines[i].empty() ? 0 : static_cast<std::int32_t>(split(lines[i], '|').size());
      out.push_back({i, s, LineKind::kList, 0, entries, ""});
    } else if (s == kSecCounters) {
      out.push_back({i, s, LineKind::kCounters, 0, 1, ""});
    } else {
      const std::size_t group = s == kSecModule     ? 4
                                : s == kSecSpMemory ? 1 + kMemoryContentLines
                                                    : 1;
      const auto records = static_cast<std::int32_t>((end - i) / group);
      for (std::int32_t r = 1; r <= records; ++r) {
        const std::size_t first = i + static_cast<std::size_t>(r - 1) * group;
        out.push_back({first, s, LineKind::kRecord, r, records, ""});
        if (s == kSecModule) {
          for (std::size_t t = 0; t < 3; ++t)
            out.push_back({first + 1 + t, s, LineKind::kModuleText, r, records, moduleTexts[t]});
        }
        if (s == kSecSpMemory) {
          // The content lines that hold words, the first and the last.
          std::size_t shortest = lines[first + 1].size();
          for (int j = 1; j <= kMemoryContentLines; ++j)
            shortest = std::min(shortest, lines[first + static_cast<std::size_t>(j)].size());
          for (int j = 1; j <= kMemoryContentLines; ++j) {
            const std::size_t at = first + static_cast<std::size_t>(j);
            if (j == 1 || j == kMemoryContentLines || lines[at].size() != shortest)
              out.push_back({at, s, LineKind::kMemoryContent, r, records,
                             "content line " + std::to_string(j)});
          }
        }
      }
    }
    i = end;
  }
  return out;
}

// ---- The changes -------------------------------------------------------------------------------

// One changed field: the line, the field number on it (0: the whole line) and its new text.
struct Change {
  std::size_t line = 0;
  std::size_t field = 0;
  std::string fieldName;
  std::string value;
  std::string how;        // how the value was made, when not set directly
  std::int32_t slot = 0;  // the value's place among the field's values, for the sampling
};

inline std::vector<std::string> boundaryValues(const std::string& original, std::int32_t records,
                                               bool neighbours) {
  std::vector<std::string> values = {"-1",
                                     "0",
                                     "1",
                                     "2",
                                     "16",
                                     "17",
                                     "32",
                                     "33",
                                     "32767",
                                     std::to_string(records),
                                     std::to_string(records + 1)};
  std::int64_t number = 0;
  if (neighbours && fn_FieldInteger(original, INT32_MIN, INT32_MAX, number)) {
    values.push_back(std::to_string(number - 1));
    values.push_back(std::to_string(number + 1));
  }
  for (const std::string& text : {std::string(), std::string("X"), std::string("Z"),
                                  std::string("G"), original.substr(0, 1), original + original})
    values.push_back(text);
  return values;
}

// Members out of range for the lists of object numbers, bit ranges and coordinates.
inline const char* const kMemberValues[] = {"-1", "0", "17", "33", "255", "32767"};

// The positions of a list's members that are changed: all of a short list, else the first four
// and the last two.
inline std::vector<std::size_t> memberPositions(std::size_t count) {
  std::vector<std::size_t> positions;
  for (std::size_t p = 0; p < count; ++p)
    if (count <= 6 || p < 4 || p + 2 >= count) positions.push_back(p);
  return positions;
}

// Members left out, repeated and (when `outOfRange`) replaced.
inline void listChanges(const std::vector<std::string>& members, char separator, bool outOfRange,
                        const std::function<void(std::string, std::string)>& add) {
  for (const std::size_t p : memberPositions(members.size())) {
    const std::string member = "member " + std::to_string(p + 1);
    std::vector<std::string> changed = members;
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(p));
    add(join(changed, separator), member + " left out");
    changed = members;
    changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(p), members[p]);
    add(join(changed, separator), member + " repeated");
    if (!outOfRange) continue;
    for (const char* value : kMemberValues) {
      changed = members;
      changed[p] = value;
      add(join(changed, separator), member + " = " + value);
    }
  }
}

inline std::vector<Change> changesOf(const std::vector<std::string>& lines, const EditableLine& l) {
  std::vector<Change> out;
  std::set<std::pair<std::size_t, std::string>> seen;
  std::map<std::size_t, std::int32_t> slots;  // values made so far, by field
  const auto add = [&](std::size_t field, const std::string& name, const std::string& original,
                       std::string value, std::string how) {
    const std::int32_t slot = slots[field]++;
    if (value == original || !seen.insert({field, value}).second) return;
    out.push_back({l.index, field, name, std::move(value), std::move(how), slot});
  };
  const std::string& line = lines[l.index];
  if (l.kind == LineKind::kModuleText || l.kind == LineKind::kMemoryContent) {
    for (std::string value : boundaryValues(line, l.records, false))
      add(0, l.name, line, std::move(value), "");
    return out;
  }
  if (l.kind == LineKind::kList) {
    const std::vector<std::string> entries =
        line.empty() ? std::vector<std::string>{} : split(line, '|');
    const auto whole = [&](std::string value, std::string how) {
      add(0, "the list", line, std::move(value), std::move(how));
    };
    whole("", "");
    listChanges(entries, '|', false, whole);
    if (entries.empty()) {
      for (std::string value : boundaryValues(line, l.records, false)) whole(value, "");
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
      for (std::string value : boundaryValues(entries[k], l.records, false))
        add(k + 1, "entry " + std::to_string(k + 1), entries[k], std::move(value), "");
    }
    return out;
  }
  const std::vector<std::string> names = fieldNames(l.section);
  const std::vector<std::string> fields = split(line, '|');
  for (std::size_t f = 0; f < fields.size(); ++f) {
    const std::string name = f < names.size() ? names[f] : "";
    const auto set = [&](std::string value, std::string how) {
      add(f + 1, name, fields[f], std::move(value), std::move(how));
    };
    for (std::string value : boundaryValues(fields[f], l.records, l.kind == LineKind::kCounters))
      set(std::move(value), "");
    if (fields[f].find(',') != std::string::npos)
      listChanges(split(fields[f], ','), ',', true, set);
  }
  return out;
}

// The file text with one change made.
inline std::string changedText(std::vector<std::string> lines, const Change& c) {
  if (c.field == 0) {
    lines[c.line] = c.value;
  } else {
    std::vector<std::string> fields = split(lines[c.line], '|');
    fields[c.field - 1] = c.value;
    lines[c.line] = join(fields, '|');
  }
  return joinLines(lines);
}

}  // namespace kel::testing::field_changes
