// The error reporter: builds the two-line failure text, shows it in a critical box titled with
// the main window's caption, then ends the program, returns or passes the failure on.
#include "core/errors.h"

#include <cstdlib>
#include <new>

#include "core/main_window_values.h"
#include "platform/services.h"
#include "platform/types.h"

namespace kel {
namespace {

constexpr char kModeEnd[] = "END";
constexpr char kModeInfo[] = "Info";

}  // namespace

std::string MsgCriticalText(const std::string& source, const std::string& description,
                            std::int32_t number, const std::string& procedure,
                            const std::string& step) {
  return "There are some problems with executing '" + procedure + "' procedure.\r\n" +
         "Source: " + source + ", Description: " + description + " - " + step +
         ", Error code: " + std::to_string(number);
}

void MsgCritical(std::string source, std::string description, std::int32_t number,
                 std::string procedure, std::string step, std::string mode) {
  const int style = platform::kIconCritical | platform::kOkOnly;
  try {
    platform::services().messageBox(MsgCriticalText(source, description, number, procedure, step),
                                    style, frmMDI_Caption());
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
    // The box itself failed: say so once more under the reporter's own name, then end or
    // pass the original failure on whatever the mode (only "END" ends).
    try {
      platform::services().messageBox(
          MsgCriticalText(source, description, number, "MsgCritical", step), style,
          frmMDI_Caption());
    } catch (const platform::ProgramEnded&) {
      throw;
    } catch (...) {
    }
    if (mode == kModeEnd) platform::services().endProgram(kFatalExitCode);
    throw Failure(number, std::move(source), std::move(description));
  }
  if (mode == kModeEnd) platform::services().endProgram(kFatalExitCode);
  if (mode == kModeInfo) return;
  throw Failure(number, std::move(source), std::move(description));
}

Failure caughtFailure() {
  try {
    throw;
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (const Failure& failure) {
    return failure;
  } catch (const platform::ControlError& error) {
    return Failure(error.number, kProgramName, error.what());
  } catch (const std::out_of_range&) {
    return Failure(kErrSubscript, kProgramName, kDescSubscript);
  } catch (const std::bad_alloc&) {
    return Failure(kErrOutOfMemory, kProgramName, kDescOutOfMemory);
  } catch (const std::exception& error) {
    return Failure(kErrInvalidCall, kProgramName, error.what());
  }
}

void MsgCriticalCaught(const std::string& procedure, const std::string& step,
                       const std::string& mode) {
  const Failure failure = caughtFailure();
  MsgCritical(failure.source, failure.description, failure.number, procedure, step, mode);
}

void MsgCriticalCaughtEnd(const std::string& procedure, const std::string& step) {
  MsgCriticalCaught(procedure, step, kModeEnd);
  std::abort();  // not reached: the "END" mode ends the program
}

}  // namespace kel
