// Placing a component: the one command behind a click on a palette picture or a library-tree
// component, Add Module's sub-module symbol and the hidden tri-state structure of an undefined IN
// port. It finds the type, keeps the memory limit, has the design rules insert the object at the
// next cascade position of the shown screen, draws and selects it, and for a sub-module taken
// from the library creates its module, its screen and its hierarchy node.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The most memory records that may be live at once.
inline constexpr std::int32_t kMostLiveMemories = 65;

// Places one component of the type `key` names: `selector` "Naziv" reads a type name (letter case
// ignored), "Indeks" a type code in decimal; any other selector, an unknown name or a key that is
// no library type code places nothing and leaves globProjectChanged as it was. `moduleSupplied`
// -1: the caller brings the sub-module's module itself (no module, screen, tree node or
// defragmentation here, the caption hidden); 0: a sub-module gets them here. `marksVisible`: the
// visibility of the new object's corner marks. Whether an object was placed is left in
// globObjectInsertOK.
void Taster_IzborKola_Click(const std::string& key, const std::string& selector,
                            std::int16_t moduleSupplied, std::int16_t marksVisible);

// The type code a placement key names under `selector`, 0 for none (see above).
std::int16_t PlacementTypeCode(const std::string& key, const std::string& selector);

}  // namespace kel
