// The count of line segments, junction dots, object pictures and sub-module ports per screen of a
// file being read.
#include "files/screen_room.h"

#include <algorithm>

#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"

namespace kel {
namespace {

// Adds `count` to the screen's tally and refuses the record that takes it past `capacity`.
void take(std::unordered_map<std::int32_t, std::int32_t>& tally, const ProjectRecordFields& r,
          const ScreenOfRecord& on, std::int64_t count, std::int32_t capacity, const char* what) {
  std::int32_t& held = tally[on.screen];
  if (held + count > capacity) {
    r.fail("screen " + std::to_string(on.screen) + " '" + on.name + "' of module '" + on.module +
           "' would hold more than " + std::to_string(capacity) + " " + what +
           ", the most one screen can show");
  }
  held += static_cast<std::int32_t>(count);
}

}  // namespace

void ScreenRoom::addLine(const ProjectRecordFields& r, const ScreenOfRecord& on,
                         const LineRecord& line) {
  const std::int64_t segments = linePathSegments(line.Putanja);
  take(segments_, r, on, segments, kScreenSegmentCapacity, "line segments");
  // The drawing gives a line a junction dot at each end that lies on another line.
  if (segments > 0) {
    const std::int64_t dots = (line.Tip_od == "L" ? 1 : 0) + (line.Tip_do == "L" ? 1 : 0);
    take(dots_, r, on, dots, kScreenDotCapacity, "junction dots");
  }
}

void ScreenRoom::addPlacement(const ProjectRecordFields& r, const ScreenOfRecord& on) {
  take(pictures_, r, on, 1, kScreenPictureCapacity, "objects");
}

void ScreenRoom::addPorts(const ProjectRecordFields& r, const ScreenOfRecord& on,
                          std::int32_t inputs, std::int32_t outputs) {
  // The drawing gives the sub-module a port row for each of its inputs and outputs together.
  std::int32_t& held = ports_[on.screen];
  const std::int64_t rows = std::max<std::int64_t>(0, std::int64_t{inputs} + outputs);
  const std::int32_t capacity = Tp_SpSMC.capacity();
  if (held + rows > capacity) {
    const bool byInputs = held + std::max<std::int64_t>(0, inputs) > capacity;
    r.fail(std::string(byInputs ? "field 2 (the input ports)" : "field 3 (the output ports)") +
           " gives screen " + std::to_string(on.screen) + " '" + on.name + "' of module '" +
           on.module + "' more than " + std::to_string(capacity) +
           " sub-module ports, the most one screen can show");
  }
  held += static_cast<std::int32_t>(rows);
}

}  // namespace kel
