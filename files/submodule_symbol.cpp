// The port order of port-signal lists and the symbol geometry of sub-modules.
#include "files/submodule_symbol.h"

#include <cctype>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/tables_signals.h"
#include "platform/services.h"

namespace kel {

void GlobT_Signal_Clear() {
  GlobT_Signal.clear();
  // The length is a separate variable, so clearing the array alone would leave the sort walking
  // entries that are all 0.
  GlobT_Signal_cur = 0;
}

// With no "." in the name, find gives npos and the whole text is the head. Blanks and one sign are
// skipped, then digits are read up to the first other character: " -12a.Data" gives -12. A double
// total keeps a long run of digits from overflowing an integer.
double fn_PortNumberKey(const std::string& portNaziv) {
  const std::string head = portNaziv.substr(0, portNaziv.find('.'));
  std::size_t at = 0;
  while (at < head.size() && (head[at] == ' ' || head[at] == '\t')) ++at;
  bool negative = false;
  if (at < head.size() && (head[at] == '-' || head[at] == '+')) negative = head[at++] == '-';
  double value = 0;
  bool digits = false;
  // The cast matters because isdigit is undefined for a negative char, which a byte above 127 can
  // be.
  for (; at < head.size() && std::isdigit(static_cast<unsigned char>(head[at])) != 0; ++at) {
    value = value * 10 + (head[at] - '0');
    digits = true;
  }
  if (!digits) return 0;
  return negative ? -value : value;
}

void Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal() {
  guarded("Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal", [&] {
    const std::int32_t n = GlobT_Signal_cur;
    if (n <= 0) return;
    const auto& signals = std::as_const(T_Signal);
    auto key = [&](std::int32_t entry) {
      return fn_PortNumberKey(signals[GlobT_Signal[entry]].PortNaziv);
    };
    // Each pass leaves the smallest remaining key at i: keys 3, 1, 2 become 1, 3, 2 and then 1, 2,
    // 3. Equal keys are not swapped with each other, yet may still change order when a smaller key
    // jumps past them.
    for (std::int32_t i = 1; i <= n - 1; ++i) {
      for (std::int32_t j = i + 1; j <= n; ++j) {
        if (key(i) > key(j)) std::swap(GlobT_Signal[i], GlobT_Signal[j]);
      }
    }
  });
}

SymbolGeometry symbolGeometry() {
  // The values are matched to the struct's fields by position, so both orders must change
  // together.
  return {static_cast<double>(globPortFirstOffset),
          static_cast<double>(globPortSpacing),
          static_cast<double>(globPortSymbolExtra),
          static_cast<double>(globSubModuleLabelOffsetX),
          static_cast<double>(globSubModuleLabelOffsetY),
          static_cast<double>(globSubModuleDefaultWidth[0]),
          static_cast<double>(globSubModuleDefaultHeight),
          static_cast<double>(globSubModuleDefaultWidth[1])};
}

double connectorCaptionWidth(const std::string& caption) {
  return platform::TextWidthOf(globConnectorFont, caption);
}

double symbolTitleWidth(const std::string& title) {
  return platform::TextWidthOf(globSymbolTitleFont, title);
}

void resetSubModuleSymbolState() { GlobT_Signal_Clear(); }

void setSubModuleSymbolLayout() {
  globSubModuleLabelOffsetX = 45;
  globSubModuleLabelOffsetY = 45;
  globSubModuleDefaultHeight = 900;
  globSubModuleDefaultWidth = {1600, 900};
  globPortFirstOffset = 345;
  globPortSpacing = 200;
  globPortSymbolExtra = 80;
}

void resetSubModuleSymbolLayout() {
  globSubModuleLabelOffsetX = 0;
  globSubModuleLabelOffsetY = 0;
  globSubModuleDefaultHeight = 0;
  globSubModuleDefaultWidth = {};
  globPortFirstOffset = 0;
  globPortSpacing = 0;
  globPortSymbolExtra = 0;
}

}  // namespace kel
