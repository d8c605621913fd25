// Line colours and state labels: every segment and junction dot of the shown screen takes the
// colour of its signal's value, and every signal-state label shows that value.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Recolours the shown screen: one pass over Tp_LineScr, one over T_LineSS.
void Farbanje_linija();

// A span in which nothing but the signals' values changes between one recolour and the next: the
// loops of the simulation strip's Run and Next Clock, whose editing controls are locked while
// they run. The first recolour within it walks the screen's tables and groups the segments, dots
// and state labels by the signal they show; the following ones visit only the signals whose value
// or width has changed since the one before. A change of a table's count, of the shown screen,
// of a setting or of a control by someone else still makes the next recolour a full one; so does
// every recolour outside a span.
class ValuesOnlySpan {
 public:
  ValuesOnlySpan();
  ~ValuesOnlySpan();
  ValuesOnlySpan(const ValuesOnlySpan&) = delete;
  ValuesOnlySpan& operator=(const ValuesOnlySpan&) = delete;

 private:
  std::uint64_t outer_;
};
// A state label's caption: `text` followed by "/" and the signal's width when `word` is "Create"
// (any case), the option "Signal State WITH Number of Bits" is on and `signal` is above 0.
std::string fn_LSS_Caption(const std::string& text, std::int32_t signal, const std::string& word);

}  // namespace kel
