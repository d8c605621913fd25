// The equation compiler. It rewrites the right side of an equation piece by piece: each
// reduction writes one compiled step into T_FunDetails and replaces the reduced text by a
// reference "[T]" to the temporary register that holds its value, until one reference remains.
#include "design/equation_compiler.h"

#include <cctype>

#include "core/errors.h"
#include "core/tables_library.h"
#include "core/textlines.h"

namespace kel {

// Compiles one equation at a time through shared globals, so calls must not overlap. Parsing_Main
// sets them and starts Parsing_Fn_AndOr, whose passes expand widths, apply "not", strip spare
// parentheses and then reduce one innermost group. With 4 connectors, "Y[4]=([1]and[2])or[3]"
// gives AND 1,2 into 5, leaving "[5]or[3]", then OR 5,3 into 6, then END with register 6 and
// output 4. The reductions edit globParsingRightSide in place.
std::string globParsingEquation;
std::string globParsingRightSide;
// The lowest register not yet taken. A reduction reads it, writes its step with it, and calls
// takeTemp once the text has been replaced.
std::int16_t globParsingNextTemp = 0;
std::int16_t globParsingFunction = 0;
// Zero means no error. Parsing_Fn_EXPAND sets it for a badly written width prefix, and the passes
// then stop; other malformed text throws a Failure instead.
std::int16_t globParsingErrCode = 0;

namespace {

constexpr auto npos = std::string::npos;

Failure invalidCall() { return Failure(kErrInvalidCall, kProgramName, kDescInvalidCall); }
Failure overflow() { return Failure(kErrOverflow, kProgramName, kDescOverflow); }

// A register number written between brackets, read as a 16-bit whole number (blanks around it
// allowed); anything else is a type mismatch.
std::int16_t registerNumber(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  std::size_t last = text.find_last_not_of(' ');
  if (first == npos) throw Failure(kErrTypeMismatch, kProgramName, kDescTypeMismatch);
  std::int32_t value = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      throw Failure(kErrTypeMismatch, kProgramName, kDescTypeMismatch);
    }
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so the value never passes 327679 and the 32-bit sum cannot
    // overflow, however long the text.
    if (value > 32767) throw overflow();
  }
  return static_cast<std::int16_t>(value);
}

// The decimal value at the start of a text, read up to its first character that is neither a
// digit nor a blank (0 when there is none).
std::int16_t leadingNumber(const std::string& text) {
  std::int32_t value = 0;
  for (char c : text) {
    // Blanks are skipped even between digits, so "1 2]" gives 12, where registerNumber would
    // throw.
    if (c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
    if (value > 32767) throw overflow();
  }
  return static_cast<std::int16_t>(value);
}

// Hands out the next temporary register and advances the counter.
std::int16_t takeTemp() {
  const std::int16_t temp = globParsingNextTemp;
  // Register 32767 cannot be taken, since the counter must still fit in 16 bits when it stands one
  // above it.
  if (temp == 32767) throw overflow();
  globParsingNextTemp = static_cast<std::int16_t>(temp + 1);
  return temp;
}

// The meaning of the operands depends on the step: AND, OR and INC put their target in `result`,
// while NOT and EXPAND put it in `operand2` and pass 0 as `result`. END passes the value register,
// the output number and a flag.
void writeStep(const std::string& op, std::int16_t operand1, std::int16_t operand2,
               std::int16_t result) {
  T_FunDetails_Insert(op, globParsingFunction, operand1, operand2, result);
}

void replaceAll(std::string& text, const std::string& piece, const std::string& replacement) {
  std::size_t at = 0;
  while ((at = text.find(piece, at)) != npos) {
    text.replace(at, piece.size(), replacement);
    // Continues behind the inserted text, so a replacement is not searched again.
    at += replacement.size();
  }
}

}  // namespace

void Parsing_Main(const std::string& equation, std::int16_t functionRow,
                  std::int16_t connectorCount) {
  std::string step = "[1]";
  guarded("Parsing_Main", step, [&] {
    globParsingEquation = equation;
    globParsingFunction = functionRow;
    if (connectorCount == 32767) throw overflow();
    // Numbers up to connectorCount belong to the connectors, so temporaries start just above them.
    globParsingNextTemp = static_cast<std::int16_t>(connectorCount + 1);
    globParsingErrCode = 0;
    step = "[2]";
    const std::size_t eq = equation.find('=');
    // Without "=" the whole text is reduced, but writing the END step then throws, as it needs the
    // left side.
    globParsingRightSide = eq == npos ? equation : equation.substr(eq + 1);
    step = "[3]";
    Parsing_Fn_AndOr();
  });
}

void Parsing_Fn_UklanjanjeViskaZagrada_1() {
  guarded("Parsing_Fn_UklanjanjeViskaZagrada_1", [&] {
    std::string& rs = globParsingRightSide;
    std::size_t search = 0;
    while (true) {
      const std::size_t open = rs.find("([", search);
      if (open == npos) return;
      const std::size_t close = rs.find(']', open + 2);
      if (close != npos) {
        // A reference that ends the text has no closing parenthesis after it, so just the opening
        // one goes. This test also keeps the next one inside the string.
        if (close == rs.size() - 1) {
          rs.erase(open, 1);
        } else if (rs[close + 1] == ')') {
          // The closing parenthesis goes first; erasing the opening one would shift its position.
          rs.erase(close + 1, 1);
          rs.erase(open, 1);
        }
      }
      // The search only moves forward, so one call turns "(([1]))" into "([1])" and a later call
      // removes the next layer.
      search = open + 1;
    }
  });
}

void Parsing_Fn_EXPAND() {
  std::string step = "[1]";
  guarded("Parsing_Fn_EXPAND", step, [&] {
    std::string& rs = globParsingRightSide;
    std::size_t start = 0;
    while (true) {
      step = "[1]";
      Parsing_Fn_UklanjanjeViskaZagrada_1();
      if (globParsingErrCode != 0) return;
      step = "[2]";
      const std::size_t hash1 = rs.find('#', start);
      if (hash1 == npos) return;
      // Tells the two spellings apart: "[#8#2]" has the width inside the reference, "#8#[2]" has
      // it in front.
      const bool insideRef = hash1 > 0 && rs[hash1 - 1] == '[';
      const std::size_t hash2 = rs.find('#', hash1 + 1);
      if (hash2 == npos) {
        globParsingErrCode = insideRef ? kParseErrNoSecondHashInRef : kParseErrNoSecondHash;
        return;
      }
      const char after = hash2 + 1 < rs.size() ? rs[hash2 + 1] : '\0';
      if (after == '(') {  // the operand is a group: wait until it is a reference
        // Passed over for the rest of this call. In "#8#([1]or[2])" the group first becomes "[5]";
        // the next pass searches from 0 again and expands "#8#[5]" into 6.
        start = hash2 + 1;
        continue;
      }
      const std::string width = rs.substr(hash1 + 1, hash2 - hash1 - 1);
      std::string piece, replacement;
      std::int16_t temp = 0;
      if (!insideRef) {  // #n#[k]
        step = "[3]";
        if (after != '[') {
          globParsingErrCode = kParseErrNoBracketAfter;
          return;
        }
        const std::size_t close = rs.find(']', hash2 + 2);
        if (close == npos) throw invalidCall();
        const std::string k = rs.substr(hash2 + 2, close - hash2 - 2);
        temp = globParsingNextTemp;
        writeStep("EXPAND-" + width + "bits", registerNumber(k), temp, 0);
        piece = "#" + width + "#[" + k + "]";
        replacement = "[" + std::to_string(temp) + "]";
      } else {  // [#n#k]
        step = "[4]";
        const std::size_t close = rs.find(']', hash2 + 1);
        if (close == npos) throw invalidCall();
        const std::string k = rs.substr(hash2 + 1, close - hash2 - 1);
        temp = globParsingNextTemp;
        writeStep("EXPAND-" + width + "bits", registerNumber(k), temp, 0);
        // The opening bracket stays in the text: with temporary 5, "[#8#2]" has "#8#2]" replaced
        // by "5]" and becomes "[5]".
        piece = "#" + width + "#" + k + "]";
        replacement = std::to_string(temp) + "]";
      }
      // Equal expansions share the temporary. The piece includes the closing bracket, so a
      // longer register number that begins with the same digits is not touched.
      replaceAll(rs, piece, replacement);
      takeTemp();
    }
  });
}

void Parsing_Fn_NOT() {
  std::string step = "[1]";
  guarded("Parsing_Fn_NOT", step, [&] {
    std::string& rs = globParsingRightSide;
    while (true) {
      step = "[1]";
      Parsing_Fn_UklanjanjeViskaZagrada_1();
      if (globParsingErrCode != 0) return;
      step = "[2]";
      // The bracket is part of the search, so "not(" waits until its group has become a reference.
      // The match is for lower case only, unlike the operator test in Parsing_Fn_AndOr.
      const std::size_t at = rs.find("not[");
      if (at == npos) return;
      step = "[3]";
      const std::size_t close = rs.find(']', at + 4);
      if (close == npos) throw invalidCall();
      const std::string k = rs.substr(at + 4, close - at - 4);
      const std::int16_t temp = globParsingNextTemp;
      writeStep("NOT", registerNumber(k), temp, 0);
      step = "[4]";
      // Replaces up to but not including the closing bracket, so "not[5" becomes "[6" and the old
      // "]" closes it.
      rs.replace(at, 4 + k.size(), std::string(1, '[').append(std::to_string(temp)));
      takeTemp();
    }
  });
}

void Parsing_Fn_AndOr() {
  std::string step = "[1]";
  guarded("Parsing_Fn_AndOr", step, [&] {
    std::string& rs = globParsingRightSide;
    int pass = 0;
    while (true) {
      ++pass;
      // Also ends the loop when a parenthesised group holds no operator, since such a pass leaves
      // the text as it was.
      if (pass > 255) throw overflow();  // the pass counter is 8-bit
      step = "[1]";
      if (globParsingErrCode == 0) Parsing_Fn_EXPAND();
      if (globParsingErrCode == 0) Parsing_Fn_NOT();
      Parsing_Fn_UklanjanjeViskaZagrada_1();
      // Leaves without an END step, so globParsingErrCode has to be looked at after the call.
      if (globParsingErrCode != 0) return;

      step = "[2]";
      const std::size_t close = rs.find(')');
      const bool inParens = close != npos;
      std::size_t open = 0;
      std::string group;
      if (inParens) {
        // The last "(" before the first ")" encloses a group with no parentheses inside it.
        open = rs.rfind('(', close);
        if (open == npos) throw invalidCall();
        group = rs.substr(open + 1, close - open - 1);
      } else {
        group = rs;
      }

      step = "[3]";
      const std::string groupUpper = upper(group);
      const char* op = nullptr;
      // The operator is found anywhere in the group, in either letter case. The first test that
      // matches decides, so the order of the tests matters.
      if (groupUpper.find("INC") != npos) {
        op = "INC";
      } else if (groupUpper.find("OR") != npos) {
        op = "OR";
      } else if (groupUpper.find("AND") != npos) {
        op = "AND";
      }

      if (op != nullptr) {
        step = "[4]";
        const std::size_t ref1 = group.find('[');
        const std::size_t end1 = ref1 == npos ? npos : group.find(']', ref1 + 1);
        const std::size_t ref2 = end1 == npos ? npos : group.find('[', end1 + 1);
        const std::size_t end2 = ref2 == npos ? npos : group.find(']', ref2 + 1);
        // Every operator, INC included, needs two complete references. The whole group is then
        // replaced by one, so a group must hold a single operation.
        if (end2 == npos) throw invalidCall();
        const std::int16_t operand1 = registerNumber(group.substr(ref1 + 1, end1 - ref1 - 1));
        const std::int16_t operand2 = registerNumber(group.substr(ref2 + 1, end2 - ref2 - 1));
        const std::int16_t temp = globParsingNextTemp;
        writeStep(op, operand1, operand2, temp);
        const std::string ref = "[" + std::to_string(temp) + "]";
        rs = inParens ? rs.substr(0, open) + ref + rs.substr(close + 1) : ref;
        takeTemp();
      }
      // The new reference may complete a "not" or a width prefix in front of it, so another pass
      // starts from the expansions.
      if (inParens) continue;

      step = "[6]";
      // A first pass may have written no step, as for "Y[4]=[3]", so the number is read from the
      // text behind its bracket. Later passes take the last register handed out.
      const std::int16_t valueRegister = pass == 1
                                             ? leadingNumber(rs.empty() ? rs : rs.substr(1))
                                             : static_cast<std::int16_t>(globParsingNextTemp - 1);
      const std::size_t eq = globParsingEquation.find('=');
      if (eq == npos) throw invalidCall();
      const std::string left = globParsingEquation.substr(0, eq);
      const std::size_t lb = left.find('[');
      const std::size_t rb = left.find(']');
      if (lb == npos || rb == npos || rb < lb) throw invalidCall();
      std::string output = left.substr(lb + 1, rb - lb - 1);
      std::int16_t flag = 1;
      if (output.find('*') != npos) {
        // The mark must go before the number is read, because leadingNumber stops at it: "*4"
        // would give 0. "Y[4*]" yields output 4 with flag -1, and "Y[4!]" yields 4 with -2.
        std::erase(output, '*');
        flag = -1;
      } else if (output.find('!') != npos) {
        std::erase(output, '!');
        flag = -2;
      }
      writeStep("END", valueRegister, leadingNumber(output), flag);
      return;
    }
  });
}

}  // namespace kel
