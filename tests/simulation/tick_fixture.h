// Fixture of the clock-tick, run-control and end-to-end tests: the component library built once,
// a fresh project (one system clock, "Main Clock" of period 1, the main module and screen) for
// every test, and a recording platform service (the program's end thrown as
// platform::ProgramEnded). Circuits are built with tests/simulation/circuit_builder.h.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/recording_services.h"
#include "core/window_services.h"
#include "tests/common/fresh_state.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::testing {

class TickTest : public FreshState {
 protected:
  static void SetUpTestSuite() { circuit::buildLibrary(); }
  static void TearDownTestSuite() { resetRecordTables(); }

  void SetUp() override { circuit::startProject(); }

  // Output connector k (counted among all connectors) of object o: the signal's value.
  static std::string valueOf(std::int32_t signal) { return T_Signal[signal].Stanje; }

  // Runs n ticks in one run, as a Run pass does.
  static void runClocks(std::int32_t n) { Simulacija_Running("FullSimulation", n, 0); }

  RecordingServices services;
};

}  // namespace kel::testing
