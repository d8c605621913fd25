// The equation compiler: turns one logic equation of a component type ("[3]=not([1]and[2])")
// into compiled steps appended to the type's function rows in T_FunDetails. The library build
// calls Parsing_Main once per equation at start; the equation evaluator runs the steps.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Compile errors left in globParsingErrCode; the failed equation keeps the steps already written
// and gets no "END" step.
inline constexpr std::int16_t kParseErrNoSecondHash = 10011;  // "#" (not after "[") unpaired
inline constexpr std::int16_t kParseErrNoBracketAfter =
    10012;  // "#n#" followed by neither "[" nor "("
inline constexpr std::int16_t kParseErrNoSecondHashInRef = 10021;  // "[#" unpaired

// Compilation state, valid during one compilation (the error code until the next one).
extern std::string globParsingEquation;   // the whole equation text
extern std::string globParsingRightSide;  // the right side, rewritten step by step
extern std::int16_t globParsingNextTemp;  // next free temporary register
extern std::int16_t globParsingFunction;  // the T_Function row whose steps are written
extern std::int16_t globParsingErrCode;   // 0, or one of the kParseErr* codes

// Compiles `equation` into steps of function row `functionRow`; registers 1..connectorCount are
// the type's connectors, temporaries start at connectorCount + 1.
void Parsing_Main(const std::string& equation, std::int16_t functionRow,
                  std::int16_t connectorCount);

// The passes of a compilation, each working on the compilation state.
void Parsing_Fn_AndOr();                     // the pass loop; ends with the "END" step
void Parsing_Fn_EXPAND();                    // width expansions #n#[k] and [#n#k]
void Parsing_Fn_NOT();                       // negations not[k]
void Parsing_Fn_UklanjanjeViskaZagrada_1();  // "([k])" -> "[k]"

}  // namespace kel
