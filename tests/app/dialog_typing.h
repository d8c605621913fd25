// How the scenario tests put text into a box of the dialog window as a user does: typing
// replaces the box's text key by key through KeyPress (so the box's key filter acts), pasting
// replaces it at once without KeyPress.
#pragma once

#include <string>

#include "dialog/frm_dialog.h"
#include "platform/input.h"

namespace kel::testing {

inline void selectAll(platform::TextBox& box) {
  platform::input().focus(box);
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
}

inline void typeInto(platform::TextBox& box, const std::string& text) {
  selectAll(box);
  if (text.empty()) {
    platform::input().typeChar(*frmDialog, '\b');
  } else {
    platform::input().typeText(*frmDialog, text);
  }
}

inline void pasteInto(platform::TextBox& box, const std::string& text) {
  selectAll(box);
  platform::input().paste(box, text);
}

}  // namespace kel::testing
