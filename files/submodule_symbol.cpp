// The port order of port-signal lists and the connector layout of sub-module symbols, with the
// symbol controls that they and Add Module position.
#include "files/submodule_symbol.h"

#include <cctype>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "platform/rounding.h"
#include "platform/services.h"

namespace kel {
namespace {

std::int64_t globZOrderCounter = 0;

// Half of the pixel that the label's text line is taken to sit above its centre (twips).
constexpr double kConnectorCentreCorrection = 15;

}  // namespace

void GlobT_Signal_Clear() {
  GlobT_Signal.clear();
  GlobT_Signal_cur = 0;
}

double fn_PortNumberKey(const std::string& portNaziv) {
  const std::string head = portNaziv.substr(0, portNaziv.find('.'));
  std::size_t at = 0;
  while (at < head.size() && (head[at] == ' ' || head[at] == '\t')) ++at;
  bool negative = false;
  if (at < head.size() && (head[at] == '-' || head[at] == '+')) negative = head[at++] == '-';
  double value = 0;
  bool digits = false;
  for (; at < head.size() && std::isdigit(static_cast<unsigned char>(head[at])) != 0; ++at) {
    value = value * 10 + (head[at] - '0');
    digits = true;
  }
  if (!digits) return 0;
  return negative ? -value : value;
}

void Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal() {
  try {
    const std::int32_t n = GlobT_Signal_cur;
    if (n <= 0) return;
    const auto& signals = std::as_const(T_Signal);
    auto key = [&](std::int32_t entry) {
      return fn_PortNumberKey(signals[GlobT_Signal[entry]].PortNaziv);
    };
    for (std::int32_t i = 1; i <= n - 1; ++i) {
      for (std::int32_t j = i + 1; j <= n; ++j) {
        if (key(i) > key(j)) std::swap(GlobT_Signal[i], GlobT_Signal[j]);
      }
    }
  } catch (...) {
    MsgCriticalCaught("Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal", "[1]", "END");
  }
}

SymbolGeometry symbolGeometry() {
  return {static_cast<double>(globPortFirstOffset),
          static_cast<double>(globPortSpacing),
          static_cast<double>(globPortSymbolExtra),
          static_cast<double>(globSubModuleLabelOffsetX),
          static_cast<double>(globSubModuleLabelOffsetY),
          static_cast<double>(globSubModuleDefaultWidth[0]),
          static_cast<double>(globSubModuleDefaultHeight),
          static_cast<double>(globSubModuleDefaultWidth[1])};
}

void bringToFront(SymbolControl& control) { control.ZOrder = ++globZOrderCounter; }

ObjectSymbolControls& loadSubModuleSymbol(std::int32_t picture, std::int32_t placement,
                                          const std::string& caption) {
  const ScrObjRecord& p = std::as_const(Ti_ScrObj)[placement];
  ObjectSymbolControls& symbol = globSymbolControls[picture];
  symbol = ObjectSymbolControls{};
  symbol.imgObject = {static_cast<double>(p.Left),
                      static_cast<double>(p.Top),
                      static_cast<double>(p.Width),
                      static_cast<double>(p.Height),
                      true,
                      0};
  bringToFront(symbol.imgObject);
  symbol.shpObject = symbol.imgObject;
  bringToFront(symbol.shpObject);
  symbol.lblObject = {p.Left + static_cast<double>(globSubModuleLabelOffsetX),
                      p.Top + static_cast<double>(globSubModuleLabelOffsetY),
                      p.Width - 2.0 * globSubModuleLabelOffsetX,
                      kSymbolTitleHeight,
                      false,
                      0};
  bringToFront(symbol.lblObject);
  symbol.titleCaption = caption;
  symbol.shpOpenMode = {p.Left + kOpenModeMarkInset,
                        p.Top + kOpenModeMarkInset,
                        kOpenModeMarkWidth,
                        kOpenModeMarkHeight,
                        true,
                        0};
  bringToFront(symbol.shpOpenMode);
  return symbol;
}

void unloadSubModuleSymbol(std::int32_t picture) {
  globSymbolControls.erase(picture);
  const std::string tag = std::to_string(picture);
  for (auto it = globConnectorControls.begin(); it != globConnectorControls.end();) {
    it = it->second.tag == tag ? globConnectorControls.erase(it) : std::next(it);
  }
}

bool loadConnectorControls(std::int32_t k) {
  if (k < 1 || k > kMaxConnectorControls || globConnectorControls.count(k) != 0) return false;
  ConnectorControls& c = globConnectorControls[k];
  c.dot.Width = kConnectorDotSize;
  c.dot.Height = kConnectorDotSize;
  return true;
}

void unloadConnectorControls(std::int32_t k) { globConnectorControls.erase(k); }

double connectorCaptionWidth(const std::string& caption) {
  return platform::TextWidthOf(globConnectorFont, caption);
}

double symbolTitleWidth(const std::string& title) {
  return platform::TextWidthOf(globSymbolTitleFont, title);
}

double connectorLabelHeight(std::int32_t k) {
  const auto it = globConnectorControls.find(k);
  const std::string caption = it == globConnectorControls.end() ? "" : it->second.caption;
  return platform::TextHeightOf(globConnectorFont, caption);
}

void Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1(std::int32_t scrObj, std::int16_t first,
                                                          std::int16_t last,
                                                          std::int32_t /*unused*/) {
  try {
    const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[scrObj];
    const double symbolLeft = placement.Left;
    const double symbolWidth = placement.Width;
    double pictureTop = placement.Top;
    double pictureHeight = placement.Height;
    const auto symbolIt = globSymbolControls.find(placement.ImageIDX);
    if (symbolIt != globSymbolControls.end()) {
      ObjectSymbolControls& symbol = symbolIt->second;
      bringToFront(symbol.imgObject);
      bringToFront(symbol.shpObject);
      bringToFront(symbol.lblObject);
      bringToFront(symbol.shpOpenMode);
      pictureTop = symbol.imgObject.Top;
      pictureHeight = symbol.imgObject.Height;
    }
    const double inset = globPortSymbolExtra;

    for (std::int32_t r = first; r <= last; ++r) {
      SpSMCRecord& row = Tp_SpSMC[r];
      if (row.VEntry != -1) continue;
      const std::int32_t k = row.IDXlblSpSMConn;
      ConnectorControls& c = globConnectorControls.at(k);
      c.label.Width = connectorCaptionWidth(c.caption);
      c.label.Height = connectorLabelHeight(k);
      c.label.Top = row.Top;
      c.label.Left = row.Tip == 0 ? symbolLeft + inset
                                  : symbolLeft + symbolWidth - c.label.Width - 1.25 * inset;
      row.Left = roundHalfEven(c.label.Left);
      c.label.Visible = true;
      bringToFront(c.label);

      c.dot.Top = c.label.Height / 2 + row.Top - c.dot.Height / 2;
      c.dot.Left = row.Tip == 0 ? symbolLeft : symbolLeft + symbolWidth - c.dot.Width;
      c.dot.Visible = true;
      bringToFront(c.dot);

      row.X = row.Tip == 0 ? 0 : 100;
      const double y =
          pictureHeight == 0
              ? 0
              : (row.Top - pictureTop + c.label.Height / 2 - kConnectorCentreCorrection) * 100 /
                    pictureHeight;
      // Cut downwards to three decimals (a tiny allowance keeps exact thousandths whole).
      row.Y = intFloor(y * 1000 + 1e-7) / 1000.0;
    }
  } catch (...) {
    MsgCriticalCaught("Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1", "[1]", "END");
  }
}

void resetSubModuleSymbolState() {
  GlobT_Signal_Clear();
  globSymbolControls.clear();
  globConnectorControls.clear();
  globZOrderCounter = 0;
}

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
