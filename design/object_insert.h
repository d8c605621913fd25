// Object insertion: the design rule behind placing a component. It turns a palette name into a
// type code and creates in one go the object record, one connector link per connector, the memory
// record of a memory module, the first values of the outputs and the placement with its picture
// slot on the shown screen. The placement command of the editor calls it (and then loads the
// picture control); the Expand Connectors command calls the first evaluation again.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The placement cascade counter, 0 to 9: the next insertion goes (c / 2 + 1) * globPlacementStep
// twips right of and below the visible top-left corner. Lives for the whole run; a new or opened
// project does not reset it.
inline std::int16_t globPlacementCascade = 0;
// -1 after a successful insertion, 0 after a refusal.
inline std::int16_t globObjectInsertOK = 0;

// The type code of a palette name such as "K-AND2" (letter case ignored), 0 for any other text.
std::int16_t fn_BazaPodataka_Object_Insert_TipObjekta(const std::string& name);

// Creates the records of a new object of `typeCode` in the shown module (Module_ID_show) and
// screen (Screen_ID_show). The outcome is left in globObjectInsertOK; on success the last indexes
// of T_Object, Ti_ScrObj and Tp_Image name the new object, its placement and its picture slot.
// A refusal (no room, or a 66th memory module) shows message 305 and changes nothing.
void BazaPodataka_Object_Insert(std::int16_t typeCode);

// Evaluates the object once so that its outputs hold values from the moment it exists; sub-modules,
// screen start ports and buses are left alone.
void BazaPodataka_Object_Insert_Simulacija(std::int16_t typeCode, std::int32_t objectIdx);

// Start state of the placement cascade: 0.
inline void resetObjectInsertValues() { globPlacementCascade = 0; }
// The verdict of the last insert, also at New Project: 0.
inline void resetObjectInsertVerdict() { globObjectInsertOK = 0; }

}  // namespace kel
