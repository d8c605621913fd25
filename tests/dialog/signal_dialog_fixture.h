// A small hierarchy for the Signal Manager's tests, written straight into the records:
//   1 Main ─┬─ 2 Alu (NonPort) ─┬─ 5 Deep (Port) ── 6 Core
//           │                   └─ 7 Leaf
//           └─ 3 Port (Port) ──── 4 Inner
// each module on the screen of the same index, its sub-module object on its parent's screen; the
// editor window loaded headless, the dialog window not yet.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "design/marks.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {

inline constexpr std::int16_t kAnd2 = 106;

// One entry of a combo or list box: its text and item data.
struct ListEntry {
  std::string text;
  std::int32_t data;
  bool operator==(const ListEntry&) const = default;
};
inline void PrintTo(const ListEntry& e, std::ostream* os) {
  *os << '"' << e.text << "\"/" << e.data;
}

class SignalDialogTest : public FreshState {
 protected:
  static void SetUpTestSuite() { buildLibraryForTests(); }
  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(insertMainModule());
    T_Module[1].Naziv = "Main";
    T_Module[1].SymbolTitle = "TOP";
    module("Alu", 1, false);    // 2
    module("Port", 1, true);    // 3
    module("Inner", 3, false);  // 4
    module("Deep", 2, true);    // 5
    module("Core", 5, false);   // 6
    module("Leaf", 2, false);   // 7
    frmGE.get();
  }

  // Module `name` (title its name in capitals) under `parent`, its screen, and its sub-module
  // object on the parent's screen (with ports: a Port module).
  std::int16_t module(const std::string& name, std::int16_t parent, bool withPorts) {
    std::string title;
    for (char c : name) title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(T_Module_Insert(name, parent, 1, 0, 0, title, 0, 100, ""));
    const auto m = static_cast<std::int16_t>(T_Module_LastIDX);
    EXPECT_TRUE(T_Screen_Insert(name, parent, m, 2, 0, 0, 0, 0));
    EXPECT_TRUE(T_Object_Insert(name, parent, kTypeSubModule, 0, 0, "", "", withPorts ? "1" : "", m,
                                0, 0, "", "", -1));
    return m;
  }
  // A signal without a source.
  std::int32_t signal(const std::string& name, std::int16_t bits) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }
  // A signal driven by the output of a gate in `module`.
  std::int32_t driven(const std::string& name, std::int16_t bits, std::int16_t module) {
    EXPECT_TRUE(T_Object_Insert("G", module, kAnd2, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
    const std::int32_t s = signal(name, bits);
    T_Signal[s].ID_T_Obj_od = T_Object_LastIDX;
    T_Signal[s].ID_T_Conn_od = 3;
    return s;
  }
  std::int32_t line(std::int32_t signal, std::int16_t screen) {
    EXPECT_TRUE(
        T_Line_Insert("V", "V", 0, 0, 0, 0, signal, 0, 0, 0, "100,100,500,,", "", screen, 0));
    return T_Line_LastIDX;
  }
  // `out` made the port signal of a hidden undefined-IN-port structure fed by `in`.
  void hiddenStructure(std::int32_t in, std::int32_t out) {
    ASSERT_TRUE(T_Object_Insert("U", 1, kTypeUndefPortTriState, 0, 0, "", "", "", 0, 0, 0, "UP2011",
                                "", -1));
    const std::int32_t o = T_Object_LastIDX;
    ASSERT_TRUE(Ti_ScrObj_Insert(1, o, 100, 100, -5555, -5555, 0, 0));
    ASSERT_TRUE(Ti_ObjectSignal_Insert(o, 1, in));
    ASSERT_TRUE(Ti_ObjectSignal_Insert(o, 2, out));
  }
  // The shown module and its fresh marks, as the command takes them.
  static void showModule(std::int16_t m) {
    Module_ID_show = m;
    Screen_ID_show = m;
    BazaPodataka_T_Module_AuxLong_VidljivostSignala(m);
    BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(1);
  }
  // The dialog window loaded in the Signal Properties mode, not filled.
  static FrmDialog& window() {
    globDialogMode = "SignalProperties";
    return frmDialog.get();
  }
  static std::string text(std::int32_t m) {
    return T_Module[m].Naziv + ",    Title:  " + T_Module[m].SymbolTitle;
  }
  using Entry = ListEntry;
  static std::vector<Entry> entries(const platform::ListControl& list) {
    std::vector<Entry> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back({list.list(i), list.itemData(i)});
    return out;
  }

  platform::HeadlessScope headless;
};

}  // namespace kel::testing
