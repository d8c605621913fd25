// A fixture for the record-table tests: every test starts from the start state and can build a
// minimal design (system clock, clock, main module and screen, one component type with three
// connectors) to insert against.
#pragma once

#include <gtest/gtest.h>

#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {

class TablesTest : public FreshState {
 protected:
  // These tests build library rows of their own.
  void SetUp() override {
    FreshState::SetUp();
    resetLibraryTables();
  }
  void TearDown() override {
    FreshState::TearDown();
    resetLibraryTables();
  }

  // Type 1 with connectors 1..3 (records 1..3), clock 1, module 1 and screen 1.
  static void buildMinimalDesign() {
    ASSERT_TRUE(T_TypeObj_Insert("K", 2, 1, "AND2/1", "AND - 2/1", 1, 3, "N", "", ""));
    ASSERT_TRUE(T_Connexion_Insert(1, 1, 1, 0, 25, 1, "In1"));
    ASSERT_TRUE(T_Connexion_Insert(1, 2, 1, 0, 75, 1, "In2"));
    ASSERT_TRUE(T_Connexion_Insert(1, 3, 1, 100, 50, 1, "And2"));
    T_SysClock_cur = 1;
    T_SysClock[1].SysClock = 1;
    T_SysClock[1].VEntry = -1;
    ASSERT_TRUE(T_Clock_Insert(1, "Main Clock", 1));
    ASSERT_TRUE(T_Module_Insert("Main", 0, 1, 0, 0, "", 0, 100, ""));
    ASSERT_TRUE(T_Screen_Insert("Main Form", 0, 1, 1, 0, 0, 0, 0));
  }

  // An object of type 1 in module 1; returns its index.
  static std::int32_t addObject(std::int32_t firstLink = 0) {
    EXPECT_TRUE(T_Object_Insert("AND2/1", 1, 1, firstLink, firstLink + 2, "", "", "", 0, 32767, 0,
                                "", "000", -1));
    return T_Object_LastIDX;
  }

  // A signal without a driver; returns its index.
  static std::int32_t addSignal(const std::string& name = "S") {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "",
                                0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }

  // A line without a signal; returns its index.
  static std::int32_t addLine() {
    EXPECT_TRUE(T_Line_Insert("V", "V", 0, 0, 1, 1, -1, 0, 0, 0, "", "", 1, 0));
    return T_Line_LastIDX;
  }
};

}  // namespace kel::testing
