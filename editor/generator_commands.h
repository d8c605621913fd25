// The generator items of the object pop-up menu ("Generator Module"): switching a one-bit
// generator's value (also the editor's double-click on a connected generator), the three special
// values with their check marks. The width query and the dialog opener live with the pop-up
// preparation (editor/click_analysis.h) and the generator dialog (dialog/generator_dialog.h).
#pragma once

#include <cstdint>

namespace kel {

// Check marks of "None", "Unknown" and "TriState" after the selected generator's special value
// (field 3 of its parameter string; any other value checks "None"). Sets globGeneratorObjIDX.
void Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked();

// "Switch Value": a one-bit generator's current value 1 becomes 0, any other becomes 1; the
// output follows unless a special value holds it. At time 0 the starting snapshot takes the new
// output; its parameter string part always takes the new string. Ends the pop-up command.
void Taster_mnu_PM_Object_GeneratorSwitch();

// The special-value items, `index` 0 "None", 1 "Unknown", 2 "TriState", on the selected
// generator: the output "Z", "X" or the current value, field 3 the index. At time 0 the starting
// snapshot takes the new output and string; later it keeps them (an empty string part is filled).
void Taster_mnu_PM_Object_GenSpecVal(std::int16_t index);

}  // namespace kel
