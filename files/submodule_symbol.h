// The sub-module symbol with ports: the port order of a list of port signals
// (Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal) and the layout of a symbol's
// connector labels and dots (Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1), together
// with the geometry of the symbol's canvas controls that these procedures and Add Module set.
// Add Module (commands/submodule_add.h) and the sub-module replacement use them; the screen
// restore (render/submodule_symbols.h) keeps globSymbolControls and globConnectorControls equal to
// the symbol and port controls it draws on the canvas.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/records.h"
#include "core/tables_work.h"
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
// Canvas controls of sub-module symbols (twips, relative to the canvas picHW).

struct SymbolControl {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool Visible = false;
  std::int64_t ZOrder = 0;  // larger is nearer the front (see bringToFront)
};

// The controls of one placed object, at its picture index (Ti_ScrObj.ImageIDX): the picture
// imgObject, the frame shpObject, the title label lblObject and the open-mode mark shpOpenMode.
struct ObjectSymbolControls {
  SymbolControl imgObject;
  SymbolControl shpObject;
  SymbolControl lblObject;
  SymbolControl shpOpenMode;
  std::string titleCaption;         // lblObject's caption
  bool titleAutoSize = false;       // lblObject sizes itself to its caption
  bool titleCentred = false;        // lblObject's text is centred
  std::int32_t openModeColour = 0;  // fill colour of shpOpenMode (RGB number)
};

// One connector: the label lblSpSMConn(k) and the dot shpSpSMConn(k).
struct ConnectorControls {
  SymbolControl label;
  SymbolControl dot;
  std::string caption;
  std::string tag;  // the picture index of its symbol, as text
};

// Loaded symbol controls by picture index, and loaded connector controls by index 1..16384.
inline std::map<std::int32_t, ObjectSymbolControls> globSymbolControls;
inline std::map<std::int32_t, ConnectorControls> globConnectorControls;

// Fonts of the templates lblSpSMConn(0) (connector captions, auto-size) and lblObject(0)
// (symbol titles, fixed height kSymbolTitleHeight).
inline platform::Font globConnectorFont{"MS Sans Serif", 8.25, false, false, false};
inline platform::Font globSymbolTitleFont{"MS Sans Serif", 8.25, true, false, false};
inline constexpr double kSymbolTitleHeight = 195;
// Size of the connector dot template shpSpSMConn(0), and the open-mode mark's inset.
inline constexpr double kConnectorDotSize = 80;
inline constexpr double kOpenModeMarkInset = 10;
inline constexpr double kOpenModeMarkWidth = 320;
inline constexpr double kOpenModeMarkHeight = 60;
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

// Brings a control to the front of the canvas.
void bringToFront(SymbolControl& control);

// Loads the symbol controls of a new sub-module placement at picture index `picture` as the
// placement draws them: picture and frame on the placement's rectangle, the title label at
// (left + 45, top + 45) with the given caption, width - 90 wide and hidden, the open-mode mark at
// (left + 10, top + 10).
ObjectSymbolControls& loadSubModuleSymbol(std::int32_t picture, std::int32_t placement,
                                          const std::string& caption);
// Unloads the symbol controls of picture index `picture` and the connector controls whose tag
// names it.
void unloadSubModuleSymbol(std::int32_t picture);

// Loads connector label and dot k (hidden, caption empty); false when k is loaded already or
// lies outside 1..16384.
bool loadConnectorControls(std::int32_t k);
void unloadConnectorControls(std::int32_t k);

// Height of connector label k (auto-size: the height of its caption in globConnectorFont).
double connectorLabelHeight(std::int32_t k);
// Width of a caption in the connector font and of a title in the title font.
double connectorCaptionWidth(const std::string& caption);
double symbolTitleWidth(const std::string& title);

// Lays out the connector labels and dots of Tp_SpSMC rows first..last (those in use) on the
// symbol of placement `scrObj` and fills each row's Left, X and Y. The caller has loaded the
// controls, set the captions and filled each row's Top, Tip and IDXlblSpSMConn. The fourth
// argument is not used.
void Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1(std::int32_t scrObj, std::int16_t first,
                                                          std::int16_t last, std::int32_t unused);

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

// Start state (tests): empty list, no controls loaded.
void resetSubModuleSymbolState();

}  // namespace kel
