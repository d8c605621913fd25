/*
 * Fills and empties the shared drawing settings and turns colour texts back into colours. Colours
 * kept as text pass through colourText on the way in and colourOfText on the way out, so both must
 * agree on the decimal form.
 */
#include "render/render_values.h"

#include <cstdlib>

#include "core/editor_window_values.h"
#include "platform/rounding.h"

namespace kel {
namespace {

std::string colourText(int red, int green, int blue) {
  return std::to_string(colourNumber(red, green, blue));
}

}  // namespace

platform::Rgb colourOfText(const std::string& text) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  // strtol stops at the first character it cannot read, so "255x" leaves end on the x and gives
  // black, not red.
  if (text.empty() || *end != '\0') return platform::kBlack;
  return colourOfNumber(static_cast<std::int32_t>(number));
}

void setRenderDefaults() {
  // Stored as "255"; the blue below becomes 65536 * 255, "16711680".
  globColorValue1 = colourText(255, 0, 0);
  globColorValue0 = colourText(0, 0, 255);
  globColorValueZ = colourText(120, 120, 120);
  globColorSelectFrame = colourText(0, 0, 0);
  globColorReselSignal = colourText(192, 192, 0);
  globColorValueX = colourText(0, 192, 0);
  globColorValueMixed = colourText(160, 160, 160);
  globColorPointObject = colourText(255, 0, 0);
  globColorPointFree = colourText(0, 0, 255);
  globColorPointLine = colourText(255, 255, 0);
  globOpenModeColorOpen = colourNumber(0, 192, 0);
  globOpenModeColorBlackBox1 = colourNumber(0, 0, 0);
  globOpenModeColorBlackBox2 = colourNumber(255, 0, 0);
  globOpenModeMarkWidth = 320;
  globOpenModeMarkHeight = 60;
  globOpenModeMarkOffsetX = 10;
  globOpenModeMarkOffsetY = 10;
  globConnSpotWidth = 125;
  globConnSpotHeight = 125;
  // Both offsets derive from the sizes just set, so they must follow them: 125 * -0.35 = -43.75
  // rounds to -44, moving the corner up and left so the dot covers its point.
  globConnSpotOffsetY = static_cast<std::int16_t>(roundHalfEven(globConnSpotHeight * -0.35));
  globConnSpotOffsetX = static_cast<std::int16_t>(roundHalfEven(globConnSpotWidth * -0.35));
  globStateBinPrefix = "0b";
  globStateHexPrefix = "0x";
  globEditorCaption = kEditorCaption;
}

// Until setRenderDefaults runs again, colourOfText reads the emptied colours as black.
void resetRenderValues() {
  for (std::string* text :
       {&globColorValue1, &globColorValue0, &globColorValueZ, &globColorSelectFrame,
        &globColorReselSignal, &globColorValueX, &globColorValueMixed, &globColorPointObject,
        &globColorPointFree, &globColorPointLine, &globStateBinPrefix, &globStateHexPrefix,
        &globEditorCaption}) {
    text->clear();
  }
  globOpenModeColorOpen = 0;
  globOpenModeColorBlackBox1 = 0;
  globOpenModeColorBlackBox2 = 0;
  globOpenModeMarkWidth = 0;
  globOpenModeMarkHeight = 0;
  globOpenModeMarkOffsetX = 0;
  globOpenModeMarkOffsetY = 0;
  globConnSpotWidth = 0;
  globConnSpotHeight = 0;
  globConnSpotOffsetX = 0;
  globConnSpotOffsetY = 0;
}

}  // namespace kel
