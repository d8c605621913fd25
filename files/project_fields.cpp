// The checked fields of a project file record line (see project_fields.h).
#include "files/project_fields.h"

#include <utility>

#include "core/records.h"
#include "files/project_format.h"
#include "files/project_state.h"

namespace kel {

// Reads one record line, splits it at its bars and converts the fields on request. The constructor
// must succeed first: it takes the line and its number from the input, and the fields are views
// into text the input holds, so a record must not outlive its input. Conversions go through the
// field codecs of project_format, and a failure ends in fail, which throws with the section and
// record. The two free functions at the end guard what stands around the records: a section's
// opening lines and the end of the file.
ProjectRecordFields::ProjectRecordFields(ProjectFileInput& input, std::string section,
                                         std::int64_t record, std::size_t count)
    : section_(std::move(section)), record_(record) {
  line_ = input.readLine();
  lineNumber_ = input.lineNumber();
  // One place more than the required fields, because a line that ends in a bar gives an extra
  // empty field after it.
  fields_.reserve(count + 1);
  splitFields(line_, fields_);
  // Only too few fields refuse the line; extra ones stay and show in size(). The accessors do no
  // bounds check, so a caller must compare size() before it reads a field past `count`.
  if (fields_.size() < count) {
    fail("the record has " + std::to_string(fields_.size()) + " fields instead of " +
         std::to_string(count));
  }
}

// For section T_Line and record 7 the text starts "T_Line record 7: "; record 0 leaves the number
// out.
void ProjectRecordFields::fail(const std::string& what) const {
  std::string where = section_;
  if (record_ > 0) where += " record " + std::to_string(record_);
  throw ProjectFileRefusal{lineNumber_, where + ": " + what};
}

std::int64_t ProjectRecordFields::integer(std::size_t field, std::int64_t low,
                                          std::int64_t high) const {
  std::int64_t value = 0;
  if (!fn_FieldInteger(fields_[field - 1], low, high, value)) {
    fail("field " + std::to_string(field) + " is not a number between " + std::to_string(low) +
         " and " + std::to_string(high));
  }
  return value;
}

// Gives -1 for true and 0 for false; a whole number is taken as well, any but 0 as -1.
std::int16_t ProjectRecordFields::truth(std::size_t field) const {
  std::int16_t value = 0;
  if (!fn_FieldTruth(fields_[field - 1], value)) {
    fail("field " + std::to_string(field) + " is not True or False");
  }
  return value;
}

double ProjectRecordFields::real(std::size_t field) const {
  double value = 0;
  if (!fn_FieldDouble(fields_[field - 1], value)) {
    fail("field " + std::to_string(field) + " is not a number");
  }
  return value;
}

// The code comes from a global at the moment of the call, so call this straight after the refused
// insert.
void ProjectRecordFields::refused(const char* table) const {
  fail(std::string(table) + " refused the record (code " + std::to_string(globSQLxErrCode) + ")");
}

// With a count of 5, values 1 to 5 pass while 0 and 6 are refused; a count of 0 refuses every
// value.
void ProjectRecordFields::requireInFile(std::size_t field, std::int64_t value, std::int64_t count,
                                        const char* what) const {
  if (value < 1 || value > count) {
    fail("field " + std::to_string(field) + " names " + what + " " + std::to_string(value) +
         ", which the file does not hold");
  }
}

// With lowest -1 and count 5, values -1 to 5 pass, -2 is refused as out of range and 6 as a
// missing record.
void ProjectRecordFields::optionalInFile(std::size_t field, std::int64_t value, std::int64_t count,
                                         std::int64_t lowest, const char* what) const {
  if (value < lowest) {
    fail("field " + std::to_string(field) + " is not a number between " + std::to_string(lowest) +
         " and " + std::to_string(INT32_MAX));
  }
  if (value > count) {
    fail("field " + std::to_string(field) + " names " + what + " " + std::to_string(value) +
         ", which the file does not hold");
  }
}

// Order and duplicates are kept, and empty text gives an empty list. A comma at the end makes an
// empty last member, which is refused, unlike in numberListAs.
std::vector<std::int64_t> ProjectRecordFields::refList(std::size_t field, std::int64_t count,
                                                       bool zeroAllowed, const char* what) const {
  std::vector<std::string_view> members;
  splitCommaList(fields_[field - 1], members);
  std::vector<std::int64_t> out;
  for (std::string_view member : members) {
    std::int64_t value = 0;
    if (!fn_FieldInteger(member, zeroAllowed ? 0 : 1, count, value)) {
      fail("field " + std::to_string(field) + " names " + what + " " + std::string(member) +
           ", which the file does not hold");
    }
    out.push_back(value);
  }
  return out;
}

std::string ProjectRecordFields::numberListAs(std::size_t field, std::size_t group,
                                              std::int64_t lastMax, const char* what,
                                              std::int64_t limit, bool pathPoints) const {
  const std::string_view text = fields_[field - 1];
  auto where = [field, what] { return "field " + std::to_string(field) + " (the " + what + ")"; };
  if (text.empty()) return {};
  std::size_t count = 0;
  std::size_t start = 0;
  // A path's point reached so far (x, y): the start point, then each step's end.
  std::int64_t point[2] = {0, 0};
  // Stopping at the end of the text keeps a final comma from starting another member: "1,2,"
  // counts two.
  while (start < text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view member = text.substr(start, comma - start);
    ++count;
    const bool last = count % group == 0;
    std::int64_t value = 0;
    // With group 3 and lastMax 255, members 3, 6, 9 and so on must lie in 0 to 255, the others
    // within `limit`.
    const std::int64_t low = last && lastMax > 0 ? 0 : -limit;
    const std::int64_t high = last && lastMax > 0 ? lastMax : limit;
    if (!member.empty() && !fn_FieldInteger(member, low, high, value)) {
      fail(where() + " holds \"" + std::string(member) + "\", which is no number it may hold");
    }
    if (pathPoints) {
      std::int64_t& axis = point[(count - 1) % 2];
      // The path "100,200,50,-20" starts at (100, 200) and its step reaches (150, 180). The sum is
      // 64 bits wide and the point before it was within the limit, so a step of INT32_MAX cannot
      // overflow it.
      axis = count <= 2 ? value : axis + value;
      if (axis < -kScreenCoordinateLimit || axis > kScreenCoordinateLimit) {
        fail(where() + " holds \"" + std::string(member) +
             "\", which takes the line beyond any screen");
      }
    }
    start = comma + 1;
  }
  // Checked after the loop, as only then is the count known; a path with an odd count would end in
  // half a point.
  if (count % group != 0) {
    fail(where() + " holds " + std::to_string(count) + " numbers, not a multiple of " +
         std::to_string(group));
  }
  return std::string(text);
}

// The members themselves may be as large as INT32_MAX, since the check of each point reached is
// what bounds a path.
std::string ProjectRecordFields::linePath(std::size_t field) const {
  return numberListAs(field, 2, 0, "path", INT32_MAX, true);
}

std::string ProjectRecordFields::labelPlacements(std::size_t field) const {
  return numberList(field, 3, 255, "label placement", kScreenCoordinateLimit);
}

void openProjectSection(const ProjectFileInput& input) {
  ImEx_ImportProject_REM();
  // The call before leaves its verdict in this global, so it must be read before another check
  // replaces it.
  if (globImportCheckResult != kCheckOK) {
    throw ProjectFileRefusal{input.lineNumber(), "unexpected control line"};
  }
}

void refuseDataAfterLastSection(ProjectFileInput& input) {
  while (!input.atEnd()) {
    const std::string_view line = input.readLine();
    if (line.find_first_not_of(" \t") != std::string_view::npos) {
      throw ProjectFileRefusal{input.lineNumber(), "data after the last section"};
    }
  }
}

}  // namespace kel
