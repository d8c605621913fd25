// The generator dialog's apply behind OK ("GeneratorFun"): function and step, number of lines,
// value, special value and the state the value goes to, written into the generator's parameter
// string and states. The special-value button (FrmDialog::cmdGenSpecVal_Click), which applies at
// once, is defined with it (dialog/generator_apply.cpp). Called by the dialog window's OK.
#pragma once

namespace kel {

// Applies the dialog to globGeneratorObjIDX and closes the window. A value or step with bits
// above the number of lines is refused with the proposed value put into its field, and a number
// of lines outside 1 to 32 by the width change; the window then stays open and nothing is
// written.
void OKButton_GeneratorFun();

}  // namespace kel
