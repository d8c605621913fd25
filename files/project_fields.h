// One record line of a project file split into its fields, with checked conversions: the project
// reader and the module import read every record through it. Every failure refuses the file at
// this line (ProjectFileRefusal naming the section and record).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_reader.h"

namespace kel {

// The farthest, either way from the canvas origin, that a position, size or offset stored for a
// screen may lie (twips). Every screen has the one canvas (31500 by 22500), and the largest thing
// a screen can hold is a sub-module symbol with all 16384 port rows of a screen on one side, 200
// twips apart: 3.3 million twips tall, reaching below the canvas. The limit (2^22) lies above
// both with room to spare, and below it the drawing's sums of hundreds of coordinates and sizes
// stay inside 32 bits. The reader and the import refuse a coordinate past it at its line.
inline constexpr std::int32_t kScreenCoordinateLimit = 1 << 22;

class ProjectRecordFields {
 public:
  // Reads the next line of `input` as record `record` (0: no record number in messages) of
  // `section`; refuses it when it has fewer than `count` fields.
  ProjectRecordFields(ProjectFileInput& input, std::string section, std::int64_t record,
                      std::size_t count);

  [[noreturn]] void fail(const std::string& what) const;

  // Field numbers count from 1.
  std::int64_t integer(std::size_t field, std::int64_t low, std::int64_t high) const;
  std::int16_t i16(std::size_t field) const {
    return static_cast<std::int16_t>(integer(field, INT16_MIN, INT16_MAX));
  }
  std::int32_t i32(std::size_t field) const {
    return static_cast<std::int32_t>(integer(field, INT32_MIN, INT32_MAX));
  }
  std::uint8_t u8(std::size_t field) const {
    return static_cast<std::uint8_t>(integer(field, 0, 255));
  }
  std::string text(std::size_t field) const { return std::string(fields_[field - 1]); }
  // A list of whole numbers, each followed by a comma (the last one's may be missing; an empty
  // member reads as 0), whose count
  // is a multiple of `group`; when `lastMax` is above 0 the last member of every group is a
  // number from 0 to lastMax, and every other member lies within `limit` either way. Empty text
  // is an empty list. Returns the text.
  std::string numberList(std::size_t field, std::size_t group, std::int64_t lastMax,
                         const char* what, std::int64_t limit = INT32_MAX) const {
    return numberListAs(field, group, lastMax, what, limit, false);
  }

  // Coordinates on a screen, each within kScreenCoordinateLimit either way. A position or size:
  std::int32_t coordinate(std::size_t field) const {
    return static_cast<std::int32_t>(
        integer(field, -kScreenCoordinateLimit, kScreenCoordinateLimit));
  }
  // A line path: a start point, then steps (pairs of numbers); the start point and every point a
  // step reaches lie within the limit.
  std::string linePath(std::size_t field) const;
  // Name-label placements: triples of two offsets within the limit and a type from 0 to 255.
  std::string labelPlacements(std::size_t field) const;
  std::int16_t truth(std::size_t field) const;
  double real(std::size_t field) const;

  // A reference that must name a record of `table` in use (1..its count).
  template <class Table>
  void requireLive(const Table& table, std::int64_t value, std::size_t field,
                   const char* what) const {
    if (!table.isLive(value) || value > static_cast<std::int64_t>(table.cur)) {
      fail("field " + std::to_string(field) + " names " + what + " " + std::to_string(value) +
           ", which does not exist");
    }
  }
  // An insert into `table` that was refused.
  [[noreturn]] void refused(const char* table) const;

  // A reference read as `value` from field `field` that must name record 1..count of the file's
  // section `what`.
  void requireInFile(std::size_t field, std::int64_t value, std::int64_t count,
                     const char* what) const;
  // A reference that may also be `lowest`..0 (no record): checked only when above 0.
  void optionalInFile(std::size_t field, std::int64_t value, std::int64_t count,
                      std::int64_t lowest, const char* what) const;
  // A comma list whose members name records 1..count (or 0 when zeroAllowed).
  std::vector<std::int64_t> refList(std::size_t field, std::int64_t count, bool zeroAllowed,
                                    const char* what) const;

  std::size_t size() const { return fields_.size(); }
  std::string_view field(std::size_t i) const { return fields_[i - 1]; }
  std::int32_t lineNumber() const { return lineNumber_; }

 private:
  // numberList; with `pathPoints` the members are a path's start point and steps (pairs), and
  // every point they reach lies within kScreenCoordinateLimit either way.
  std::string numberListAs(std::size_t field, std::size_t group, std::int64_t lastMax,
                           const char* what, std::int64_t limit, bool pathPoints) const;

  std::string section_;
  std::int64_t record_;
  std::string_view line_;  // held by the input
  std::int32_t lineNumber_ = 0;
  std::vector<std::string_view> fields_;
};

// Reads the opening lines of the next section; refuses a control line found there.
void openProjectSection(const ProjectFileInput& input);

// Refuses the first line after the last section that is not empty (blanks only count as empty):
// nothing follows the last section of a file.
void refuseDataAfterLastSection(ProjectFileInput& input);

}  // namespace kel
