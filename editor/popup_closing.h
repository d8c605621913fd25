// What follows the closing of a pop-up menu of the editor window.
#pragma once

namespace kel {

// After a pop-up menu closes: the normal pointer; when a pop-up was shown, a signal being drawn
// is abandoned with its selection frames and the canvas repainted.
void Taster_CiscenjeNakonZatvaranjaPopUpMenija();

}  // namespace kel
