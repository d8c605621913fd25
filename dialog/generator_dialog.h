// The generator dialog ("GeneratorFun" of the dialog window): its opener, which fills the frame
// frmSpGenerator from the selected generator's width and parameter string, and the frame's
// option handlers and key filter (dialog/generator_dialog.cpp). Called by the object pop-up
// menu's "Generator Module" > "Function...".
#pragma once

namespace kel {

// Opens the dialog for the selected generator (globGeneratorObjIDX): number of lines, value,
// starting and current value, function with the counter's direction and step, special value and
// the state the value goes to ("Both" at time 0, else "Current State"). The number of lines is
// disabled while a signal is connected to the generator.
void Taster_mnu_PM_Object_GeneratorFun();

}  // namespace kel
