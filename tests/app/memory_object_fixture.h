// A started program with a memory placed from the library: its words read and written, and its
// object pop-up menu raised by a right press on its picture, as the memory commands' scenario
// tests need.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/tables_design.h"
#include "editor/component_placement.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {

class MemoryObjectScenario : public CanvasScenario {
 protected:
  // A memory placed from the library; its object index.
  std::int32_t placeMemory() {
    Taster_IzborKola_Click("Sp-Memory", "Naziv", 0, -1);
    backend->advance(80);
    picture_ = Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;
    return Ti_ScrObj[Ti_ScrObj_LastIDX].ID_T_Obj;
  }
  // A right press on the picture of the memory placed last that picks `item` in the object
  // pop-up menu.
  void pick(const char* item) {
    const platform::Image& image = frmGE->imgObject[picture_];
    backend->chooseNextPopupItem(item);
    platform::input().pressAt(frmGE->picHW, image.left() + 40, image.top() + 40,
                              platform::kRightButton);
  }
  static std::string word(std::int32_t object, const std::string& address) {
    Taster_SET_globSpMemoryIDX(object);
    SpMemoryRead(address, kStateCurrent);
    return globSpMemoryWord;
  }
  static void setWord(std::int32_t object, const std::string& address, const std::string& value) {
    Taster_SET_globSpMemoryIDX(object);
    SpMemoryWrite(address, value, kStateCurrent);
  }
  static bool miscLogHas(const std::string& text) {
    const auto lines = miscLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }

  std::int16_t picture_ = 0;
};

}  // namespace kel::testing
