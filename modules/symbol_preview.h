// The symbol preview of the dialog window (frame frmPreviewSymbol): the main module drawn as the
// symbol it becomes when the saved project is placed as a sub-module, on a scrollable surface of
// the editor canvas's size with rulers. The Port Manager opens it over its own frame, from the
// values being edited or from the saved records.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace kel {

// -1 while the Port Manager selects the kind option of the preview it is drawing: that choice
// does not draw a second time.
inline std::int16_t globPreviewKindChoosing = 0;

// Lays the preview frame over the owner frame's rectangle ("frmMainModule" or "frmPortMan"; the
// owner is disabled and remembered in the frame's tag), sizes the window, scroll bars and surface
// and builds the rulers.
void Dialog_SymbolPreviewFrame_Init(const std::string& owner, platform::Twips left,
                                    platform::Twips top, platform::Twips height,
                                    platform::Twips width);

// Draws the symbol: the title at the title spot (0 none, 1 top-left, 2 centred), the mark of the
// opening mode, the width scale in percent (100 or less draws at 100). Kind "Edited" with owner
// "frmPortMan" takes the ports from the Port Manager's lists, any other the main module's port
// records in port order.
void Dialog_SymbolPreview_SymbolDraw(const std::string& title, std::int16_t titleSpot,
                                     std::int16_t openMode, std::int32_t scale,
                                     const std::string& owner, const std::string& kind);

// The preview's handlers: the kind chosen again, Close (the owner enabled again), scrolling.
void cmdMMPreviewMode_Click(int index);
void cmdSymbolPrev_Click();
void SymbolPreviewHScr_Change();
void SymbolPreviewVScr_Change();

}  // namespace kel
