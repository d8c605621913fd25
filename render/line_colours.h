// Line colours and state labels: every segment and junction dot of the shown screen takes the
// colour of its signal's value, and every signal-state label shows that value.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Recolours the shown screen: one pass over Tp_LineScr, one over T_LineSS.
void Farbanje_linija();
// A state label's caption: `text` followed by "/" and the signal's width when `word` is "Create"
// (any case), the option "Signal State WITH Number of Bits" is on and `signal` is above 0.
std::string fn_LSS_Caption(const std::string& text, std::int32_t signal, const std::string& word);

}  // namespace kel
