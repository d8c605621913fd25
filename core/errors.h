// The error reporter: the one place where an unexpected failure inside a procedure reaches the
// user, and the failure type that procedures raise and catch. Every procedure with a failure
// handler calls MsgCritical with its own name and step marker.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kel {

// The source of failures the program raises itself.
inline constexpr char kProgramName[] = "Kelvatra";
// Exit code of the program when the error reporter or a fatal start-up check ends it.
inline constexpr int kFatalExitCode = 1;

// Numbers and descriptions of the failures the program raises itself.
inline constexpr std::int32_t kErrInvalidCall = 5;
inline constexpr char kDescInvalidCall[] = "Invalid procedure call or argument";
inline constexpr std::int32_t kErrOverflow = 6;
inline constexpr char kDescOverflow[] = "Overflow";
inline constexpr std::int32_t kErrOutOfMemory = 7;
inline constexpr char kDescOutOfMemory[] = "Out of memory";
inline constexpr std::int32_t kErrSubscript = 9;
inline constexpr char kDescSubscript[] = "Subscript out of range";
inline constexpr std::int32_t kErrTypeMismatch = 13;
inline constexpr char kDescTypeMismatch[] = "Type mismatch";

// An unexpected failure: what a procedure's failure handler catches and reports.
class Failure : public std::runtime_error {
 public:
  Failure(std::int32_t number, std::string source, std::string description)
      : std::runtime_error(description),
        number(number),
        source(std::move(source)),
        description(std::move(description)) {}
  std::int32_t number;
  std::string source;  // "Kelvatra" for failures raised by the program itself
  std::string description;
};

// Shows the critical box for a failure caught in `procedure` at `step`, titled with the main
// window's caption, then by `mode` (compared exactly): "END" ends the program through the
// platform's program end, "Info" returns, anything else throws the same Failure to the caller.
void MsgCritical(std::string source, std::string description, std::int32_t number,
                 std::string procedure, std::string step, std::string mode);

// The two-line text of the critical box (lines joined by CR LF).
std::string MsgCriticalText(const std::string& source, const std::string& description,
                            std::int32_t number, const std::string& procedure,
                            const std::string& step);

// For use inside a catch block: the exception being handled as a Failure (the mapping below).
Failure caughtFailure();

// For use inside a catch block: reports the exception being handled through MsgCritical.
// A Failure keeps its number, source and description; a standard exception becomes a failure of
// the program (out_of_range: 9, bad_alloc: 7, any other: 5 with its message). The program's
// end (platform::ProgramEnded) passes through unreported.
void MsgCriticalCaught(const std::string& procedure, const std::string& step,
                       const std::string& mode);

// For use inside a catch block: MsgCriticalCaught in the "END" mode, which never returns.
[[noreturn]] void MsgCriticalCaughtEnd(const std::string& procedure, const std::string& step);

// The failure handler of a procedure: runs `body` and returns what it returns; a failure the
// body raises is reported under `procedure` at `step` and ends the program. `step` is read when
// the failure is caught, so a body that moves its step marker along is reported at the step it
// had reached.
template <class Step, class Body>
decltype(auto) guarded(std::string_view procedure, const Step& step, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    MsgCriticalCaughtEnd(std::string(procedure), std::string(step));
  }
}

// The same for a procedure with a single step, "[1]".
template <class Body>
decltype(auto) guarded(std::string_view procedure, Body&& body) {
  return guarded(procedure, "[1]", std::forward<Body>(body));
}

// The same with a clean-up that runs when the body fails, before the report: it puts back what
// the body had set for the time of its work (a flag, a mark).
template <class Step, class CleanUp, class Body>
decltype(auto) guarded(std::string_view procedure, const Step& step, CleanUp&& cleanUp,
                       Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    std::forward<CleanUp>(cleanUp)();
    MsgCriticalCaughtEnd(std::string(procedure), std::string(step));
  }
}

// The failure handler of a procedure whose failure is only shown: a failure the body raises is
// reported under `procedure` at `step` in the "Info" mode and the caller carries on.
template <class Step, class Body>
void guardedInfo(std::string_view procedure, const Step& step, Body&& body) {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    MsgCriticalCaught(std::string(procedure), std::string(step), "Info");
  }
}

// The same for a procedure with a single step, "[1]".
template <class Body>
void guardedInfo(std::string_view procedure, Body&& body) {
  guardedInfo(procedure, "[1]", std::forward<Body>(body));
}

}  // namespace kel
