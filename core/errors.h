// The error reporter: the one place where an unexpected failure inside a procedure reaches the
// user, and the failure type that procedures raise and catch.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kel {

// An unexpected failure: what a procedure's failure handler catches and reports.
class Failure : public std::runtime_error {
 public:
  Failure(std::int32_t number, std::string source, std::string description)
      : std::runtime_error(description), number(number), source(std::move(source)),
        description(std::move(description)) {}
  std::int32_t number;
  std::string source;       // "Kelvatra" for failures raised by the program itself
  std::string description;
};

// Shows the critical box for a failure caught in `procedure` at `step`, then by `mode`:
// "END" ends the program, "Info" returns, anything else raises the failure again.
void MsgCritical(std::string source, std::string description, std::int32_t number,
                 std::string procedure, std::string step, std::string mode);

}  // namespace kel
