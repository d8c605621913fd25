// What follows the closing of a pop-up menu (editor/popup_closing.h).
#include "editor/popup_closing.h"

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/window_services.h"
#include "render/screen_repaint.h"
#include "signals/new_signal_mode.h"

namespace kel {

void Taster_CiscenjeNakonZatvaranjaPopUpMenija() {
  guarded("Taster_CiscenjeNakonZatvaranjaPopUpMenija", [&] {
    windowServices().pointer.normal();
    if (globPopupMenuOpen != -1) return;
    globPopupMenuOpen = 0;
    NewSignal_Main_CancelNewSignal(-1);
    Restauracija_seme_WithoutLoad();
  });
}

}  // namespace kel
