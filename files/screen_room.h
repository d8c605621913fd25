// What a file may put on one screen. The project reader and the module import count, screen by
// screen, the line segments of the line records they read (as the screen drawing walks each
// path), their junction dots (an end on another line) and the object placements, and refuse, at
// its line, the record that takes a screen past what one screen can show (sub-module ports are
// counted as well): a screen that holds more would never be drawn.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "files/project_fields.h"

namespace kel {
struct LineRecord;
}  // namespace kel

namespace kel {

// The screen a record lies on, as the refusal names it: its number and name in the file, and the
// name of its module.
struct ScreenOfRecord {
  std::int32_t screen;
  const std::string& name;
  const std::string& module;
};

class ScreenRoom {
 public:
  // Line record `r` as read into `line`.
  void addLine(const ProjectRecordFields& r, const ScreenOfRecord& on, const LineRecord& line);
  // Placement record `r` of an object.
  void addPlacement(const ProjectRecordFields& r, const ScreenOfRecord& on);
  // Port record `r` of a sub-module placed on the screen, with `inputs` and `outputs` ports
  // (fields 2 and 3): the ports of a screen's sub-modules are drawn in one work table.
  void addPorts(const ProjectRecordFields& r, const ScreenOfRecord& on, std::int32_t inputs,
                std::int32_t outputs);

 private:
  std::unordered_map<std::int32_t, std::int32_t> segments_;  // by screen
  std::unordered_map<std::int32_t, std::int32_t> pictures_;  // by screen
  std::unordered_map<std::int32_t, std::int32_t> ports_;     // by screen
  std::unordered_map<std::int32_t, std::int32_t> dots_;      // by screen
};

}  // namespace kel
