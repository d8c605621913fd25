// The sub-module symbol with ports, below the canvas: the port order of a list of port signals
// (Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal), the fonts its captions are measured
// in and the symbol geometry start-up sets. The symbol and its connectors are drawn on the canvas
// by render/submodule_symbols.h, which Add Module (commands/submodule_add.h) and the screen
// restore share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "platform/types.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// The shared list of port signals (entries 1..GlobT_Signal_cur).

inline LazyArray<std::int32_t, 131073> GlobT_Signal;
inline std::int32_t GlobT_Signal_cur = 0;

// Empties GlobT_Signal (every entry 0, length 0).
void GlobT_Signal_Clear();

// The port number of a PortNaziv ("3.Data" gives 3): the number the text before the first "."
// starts with, 0 when it starts with none.
double fn_PortNumberKey(const std::string& portNaziv);

// Puts GlobT_Signal into port-number order (the exchange sort by fn_PortNumberKey).
void Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal();

// ---------------------------------------------------------------------------------------------
// Sub-module symbol layout.

// Fonts of the templates lblSpSMConn(0) (connector captions, auto-size) and lblObject(0)
// (symbol titles).
inline platform::Font globConnectorFont{"MS Sans Serif", 8.25, false, false, false};
inline platform::Font globSymbolTitleFont{"MS Sans Serif", 8.25, true, false, false};
// Highest connector control index.
inline constexpr std::int32_t kMaxConnectorControls = 16384;

// The symbol geometry that start-up sets (twips): the first port 345 below the symbol's top, the
// port pitch 200, the connector inset 80, the title offsets 45, the default size 1600 by 900 and
// the least width 900 of a symbol with ports.
struct SymbolGeometry {
  double firstPort, pitch, inset, titleOffsetX, titleOffsetY, defaultWidth, defaultHeight,
      leastPortWidth;
};
SymbolGeometry symbolGeometry();

// Width of a caption in the connector font and of a title in the title font.
double connectorCaptionWidth(const std::string& caption);
double symbolTitleWidth(const std::string& title);

// The layout of sub-module symbols (twips), set by the start-up.
inline std::int16_t globSubModuleLabelOffsetX = 0;
inline std::int16_t globSubModuleLabelOffsetY = 0;
inline std::int16_t globSubModuleDefaultHeight = 0;
inline std::array<std::int16_t, 2> globSubModuleDefaultWidth{};  // plain, with ports
inline std::int32_t globPortFirstOffset = 0;
inline std::int32_t globPortSpacing = 0;
inline std::int32_t globPortSymbolExtra = 0;

// Sets the layout values above as start-up does; resetSubModuleSymbolLayout empties them.
void setSubModuleSymbolLayout();
void resetSubModuleSymbolLayout();

// Start state (tests): the port-signal list empty.
void resetSubModuleSymbolState();

}  // namespace kel
