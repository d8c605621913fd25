// File > Exit and the program's end (app/closing.h).
#include "app/closing.h"

#include <cstdlib>

#include "app/save_question.h"
#include "core/errors.h"
#include "platform/services.h"

namespace kel {

// Decides inside a guarded lambda whether closing may go on, and ends the process after it.
// Cancel, or Yes with a save that fn_SaveBeforeDiscard reports as false, gives false and the
// program keeps running.
void Taster_EndProgram() {
  platform::services().endProgram(0);
  std::abort();  // endProgram never returns
}

void Taster_mnu_File_Exit() {
  const bool ends = guarded("Taster_mnu_File_Exit", [&] {
    if (fn_SaveQuestionApplies()) {
      const int answer = fn_AskSaveQuestion("Close Application");
      if (answer == platform::kAnsCancel) return false;
      if (answer == platform::kAnsYes && !fn_SaveBeforeDiscard()) return false;
    }
    return true;
  });
  if (ends) Taster_EndProgram();
}

}  // namespace kel
