// The look of the drawn screen, fixed at start-up: the colours of line values, selections, new
// signal points and sub-module open modes, the junction-dot size, the state-label prefixes and
// the editor caption's base. Start-up calls setRenderDefaults; the drawing reads them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace kel {

// Colours as the decimal text of red + 256 green + 65536 blue; the open-mode marks as the number.
inline std::string globColorValue1;       // "1", all-ones bus
inline std::string globColorValue0;       // "0", all-zeros bus
inline std::string globColorValueZ;       // "Z"
inline std::string globColorSelectFrame;  // edge frames of selected objects
inline std::string globColorReselSignal;  // segments of a reselected signal
inline std::string globColorValueX;       // "X", lines without a signal
inline std::string globColorValueMixed;   // a bus value neither all zeros nor all ones
inline std::string globColorPointObject;  // new signal point at a connector (end kind "O")
inline std::string globColorPointFree;    // free new signal point (end kind "V")
inline std::string globColorPointLine;    // new signal point on a line (end kind "L")
inline std::int32_t globOpenModeColorOpen = 0;
inline std::int32_t globOpenModeColorBlackBox1 = 0;
inline std::int32_t globOpenModeColorBlackBox2 = 0;

// The open-mode mark of a sub-module symbol: its size and its offset from the symbol's top left
// corner (twips).
inline std::int32_t globOpenModeMarkWidth = 0;
inline std::int32_t globOpenModeMarkHeight = 0;
inline std::int32_t globOpenModeMarkOffsetX = 0;
inline std::int32_t globOpenModeMarkOffsetY = 0;

// Junction dots: size and offset of a dot's corner from the point it marks (twips).
inline std::int16_t globConnSpotWidth = 0;
inline std::int16_t globConnSpotHeight = 0;
inline std::int16_t globConnSpotOffsetX = 0;
inline std::int16_t globConnSpotOffsetY = 0;

// State-label prefixes ("0b", "0x") and the base of the editor window's caption.
inline std::string globStateBinPrefix;
inline std::string globStateHexPrefix;
inline std::string globEditorCaption;

// The number red + 256 green + 65536 blue, and back.
constexpr std::int32_t colourNumber(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}
constexpr platform::Rgb colourOfNumber(std::int32_t number) {
  return platform::rgb(number & 255, (number >> 8) & 255, (number >> 16) & 255);
}
// A colour setting given as decimal text; black when the text is not a number.
platform::Rgb colourOfText(const std::string& text);

// Sets every value of this file as start-up does; resetRenderValues empties them (tests).
void setRenderDefaults();
void resetRenderValues();

}  // namespace kel
