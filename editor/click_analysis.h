// Presses on signal-name, signal-state and free labels that may have been meant for an object
// under them: the press point is hit-tested against the object pictures, the highest-index
// picture hit is selected, and a right press opens the object menu for it or the canvas menu for
// the label. Also the preparation of the object pop-up menu: which items show and are enabled
// for the pressed object, and the not-sign item for the connector nearest to the press.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Caption of the pressed signal-name label on a right press; of a sub-module's caption when its
// object menu is prepared.
inline std::string globEditLabelCaption;
// The Ti_ScrObj row of the object whose menu was prepared last (read by the sub-module replace).
inline std::int32_t globPopupScrObjIDX = 0;
// The connector of the not-sign item: object, rank (from 1 in the type's order) and state, whose
// last character is "1" when the connector shows an inversion circle, else "0".
inline std::int32_t globNotSignObjIDX = 0;
inline std::int16_t globNotSignConnRank = 0;
inline std::string globNotSignState;
// The generator the generator items act on (set by Taster_GeneratorSirinaSignala).
inline std::int32_t globGeneratorObjIDX = 0;

// A press with `button` on label `index` of kind `kind` ("lblSigName", "lblSigState", "lblGP") at
// (x, y) in the label, which lies at (left, top) on the canvas.
void DaLiJeKlikIznadObjIliPicture(int button, std::int32_t index, std::int32_t x, std::int32_t y,
                                  std::int32_t left, std::int32_t top, const std::string& kind);
// Prepares the object pop-up menu for object `object` shown in picture `picture`.
void imgObject_MouseDown_mnu_PM_Object_SelectObject(std::int32_t object, std::int16_t picture);
// Step 0 finds the connector nearest to the last picture press (globObjPressX/Y); step 1 captions
// the item after it.
void imgObject_MouseDown_mnu_PM_Object_SelectObject_AddRemoveNotSign(std::int16_t step,
                                                                     std::int32_t object,
                                                                     std::int16_t picture);
// The output width of the selected generator (its ExpandConn, else its first connector's width);
// -1 when the selected picture shows no generator.
std::int16_t Taster_GeneratorSirinaSignala();

void resetClickAnalysisValues();

}  // namespace kel
