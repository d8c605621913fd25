// Evaluators of the decoders and priority coders, single-bit and group forms (type codes 115 to
// 118, 141 to 144, 151, 152, 155, 156). They work lane by lane over the connector-value register;
// the evaluator dispatch calls them with the object's index.
#pragma once

#include <cstdint>

namespace kel {

// Whether a decoder or priority coder is a group form, whose enable is one bit for every lane.
bool codingGroupForm(std::int16_t typeCode);

// Decoders 117, 118, 151 and their group forms 143, 144, 155: one-hot outputs from the address.
void Simulacija_Obrada_TipFun_K_DC(std::int32_t objectIdx);
// Priority coders 115, 116, 152 and their group forms 141, 142, 156: the number of the highest
// active data input, W (some input active) and Eo (enabled, none active).
void Simulacija_Obrada_TipFun_K_CDp(std::int32_t objectIdx);

}  // namespace kel
