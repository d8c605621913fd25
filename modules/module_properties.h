// The properties of a module: the main module's name and texts, and a sub-module's name, texts
// and symbol settings (title, title spot, width scale, opening mode), edited in the dialog
// window's module frame and applied to the record and to the symbol on the canvas at once.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Opens the dialog: source "SubModule" for a sub-module (shown 0: the module of the selected
// symbol, any other value: the module shown), any other text for the main module.
void Taster_mnu_PM_Canvas_MainModule(const std::string& source, std::int32_t shown);
// The selected sub-module symbol's properties.
void Taster_mnu_PM_Object_SubModuleProperties();
// The OK of the sub-module mode: applies the frame and closes the window.
void OKButton_Canvas_SubModuleProp();

}  // namespace kel
