// The error reporter: its text, its box and what happens after it by mode.
#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "core/main_window_values.h"
#include "core/window_services.h"
#include "platform/form.h"
#include "platform/types.h"
#include "recording_services.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// Each test starts with a recorder in place of the real boxes and program end, so it can count the
// boxes, read their text and go on after an "END".
class ErrorReporter : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    mainWindow.setCaption(" Kelvatra  -  v1.0.0");
    // The caption is looked up when it is asked for, not copied here. The lambda holds `this`, so
    // it may be called only while the fixture lives.
    windowServices().mainWindow.caption = [this] { return mainWindow.caption(); };
  }
  testing::RecordingServices services;
  platform::Form mainWindow{"frmMDI"};
};

TEST_F(ErrorReporter, TwoLineTextInACriticalBoxTitledWithTheMainWindowCaption) {
  MsgCritical("Kelvatra", "D", 9, "Simulacija_Main", "[4.3]", "Info");
  // An ASSERT, because the lines below index the first box and must not run when there is none.
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text,
            "There are some problems with executing 'Simulacija_Main' procedure.\r\n"
            "Source: Kelvatra, Description: D - [4.3], Error code: 9");
  EXPECT_EQ(services.boxes[0].style, platform::kIconCritical | platform::kOkOnly);
  EXPECT_EQ(services.boxes[0].title, " Kelvatra  -  v1.0.0");
}

TEST_F(ErrorReporter, EmptyFieldsAndNegativeNumbers) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus is applied. The empty description keeps its separators, which leaves two spaces before
  // the hyphen.
  EXPECT_EQ(MsgCriticalText("", "", -2147483647 - 1, "Form_Load[frmGE]", "[1].[57]"),
            "There are some problems with executing 'Form_Load[frmGE]' procedure.\r\n"
            "Source: , Description:  - [1].[57], Error code: -2147483648");
}

TEST_F(ErrorReporter, EndEndsTheProgramAfterTheBox) {
  EXPECT_THROW(MsgCritical("S", "D", 5, "P", "[1]", "END"), platform::ProgramEnded);
  EXPECT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.endCount, 1);
}

TEST_F(ErrorReporter, OtherModesRaiseTheSameFailure) {
  // Modes are matched by exact case: "end" and "End" do not end the program, and "INFO" does not
  // return quietly as "Info" does.
  for (const char* mode : {"end", "End", "", "INFO"}) {
    SCOPED_TRACE(mode);
    try {
      MsgCritical("Src", "Desc", 13, "P", "[2]", mode);
      FAIL() << "no failure raised";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.number, 13);
      EXPECT_EQ(failure.source, "Src");
      EXPECT_EQ(failure.description, "Desc");
    }
  }
  // The boxes add up over the loop: four modes, one box each, shown before the failure is raised.
  EXPECT_EQ(services.boxes.size(), 4u);
  EXPECT_EQ(services.endCount, 0);
}

TEST_F(ErrorReporter, AFailingBoxIsReportedUnderTheReportersOwnName) {
  // Only the first box fails, yet the recorder keeps it, so boxes[0] is the failed attempt and
  // boxes[1] the report about it. That report changes the procedure's name alone; source,
  // description, step and number stay those of the first error.
  services.failBoxes = 1;
  EXPECT_THROW(MsgCritical("S", "D", 7, "P", "[3]", "END"), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 2u);
  EXPECT_EQ(services.boxes[1].text,
            "There are some problems with executing 'MsgCritical' procedure.\r\n"
            "Source: S, Description: D - [3], Error code: 7");

  services.failBoxes = 1;
  // With "Info" a failing box does not return to the caller as a shown one does: a Failure comes
  // out.
  EXPECT_THROW(MsgCritical("S", "D", 7, "P", "[3]", "Info"), Failure);
}

TEST_F(ErrorReporter, CaughtExceptionsBecomeFailures) {
  struct Case {
    std::function<void()> raise;
    const char* secondLine;
  };
  // A Failure and a ControlError keep their own number and text. The out_of_range loses its "x"
  // and becomes number 9 with a fixed description.
  const Case cases[] = {
      {[] { throw Failure(53, "Kelvatra", "File not found"); },
       "Source: Kelvatra, Description: File not found - [2], Error code: 53"},
      {[] { throw std::out_of_range("x"); },
       "Source: Kelvatra, Description: Subscript out of range - [2], Error code: 9"},
      {[] { throw platform::ControlError(360, "Object already loaded"); },
       "Source: Kelvatra, Description: Object already loaded - [2], Error code: 360"},
  };
  for (const Case& c : cases) {
    services.boxes.clear();
    try {
      c.raise();
    } catch (...) {
      // The exception is not passed on, so this call has to stand inside the handler, where it is
      // still the current one.
      MsgCriticalCaught("Proc", "[2]", "Info");
    }
    ASSERT_EQ(services.boxes.size(), 1u);
    // Compares only what follows the first line break; the 2 skips "\r\n".
    EXPECT_EQ(services.boxes[0].text.substr(services.boxes[0].text.find("\r\n") + 2), c.secondLine);
  }
}

TEST_F(ErrorReporter, ProgramEndPassesThroughOuterHandlers) {
  try {
    try {
      MsgCritical("S", "D", 1, "Inner", "[1]", "END");
    } catch (...) {
      // The handler also catches ProgramEnded, which must come out again without a second box or a
      // second end.
      MsgCriticalCaught("Outer", "[1]", "END");
    }
    FAIL() << "the program did not end";
  } catch (const platform::ProgramEnded&) {
  }
  EXPECT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.endCount, 1);
}

TEST_F(ErrorReporter, GuardReportsAtTheStepReachedAndEnds) {
  std::string step = "[1]";
  // The guard sees the caller's own `step`, so the box names "[3]", the value at the throw, not
  // the "[1]" held at the call.
  EXPECT_THROW(guarded("Proc[frmGE]", step,
                       [&] {
                         step = "[3]";
                         throw std::out_of_range("x");
                       }),
               platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text,
            "There are some problems with executing 'Proc[frmGE]' procedure.\r\n"
            "Source: Kelvatra, Description: Subscript out of range - [3], Error code: 9");
  EXPECT_EQ(services.endCount, 1);

  services.boxes.clear();
  // Without a step argument the guard reports "[1]".
  EXPECT_THROW(guarded("Single", [] { throw Failure(53, "Kelvatra", "File not found"); }),
               platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text.substr(services.boxes[0].text.find("\r\n") + 2),
            "Source: Kelvatra, Description: File not found - [1], Error code: 53");
}

TEST_F(ErrorReporter, GuardReturnsTheBodysValueAndLetsTheProgramEndThrough) {
  EXPECT_EQ(guarded("Value", [] { return 42; }), 42);
  std::string text = "abc";
  // The explicit return type matters: without it the lambda would return a copy, and the address
  // check below could not show that the guard hands references through.
  std::string& same = guarded("Ref", [&]() -> std::string& { return text; });
  EXPECT_EQ(&same, &text);
  EXPECT_TRUE(services.boxes.empty());

  EXPECT_THROW(guarded("Outer", [] { MsgCritical("S", "D", 1, "Inner", "[1]", "END"); }),
               platform::ProgramEnded);
  EXPECT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.endCount, 1);
}

// The clean-up puts back what the body had set before the box shows (the box may run a timer or
// an event that reads it); the box then ends the program as the plain guard does.
TEST_F(ErrorReporter, GuardCleansUpBeforeTheReport) {
  int opening = 0;
  // 99 is a count no box list here reaches, so the 0 expected later proves both that the clean-up
  // ran and that it ran before the box.
  std::size_t boxesAtCleanUp = 99;
  std::string step = "[1]";
  const auto onFailure = [&] {
    opening = 0;
    boxesAtCleanUp = services.boxes.size();
  };
  EXPECT_THROW(guarded("Opening", step, onFailure,
                       [&] {
                         opening = -1;
                         step = "[2]";
                         throw std::bad_alloc();
                       }),
               platform::ProgramEnded);
  EXPECT_EQ(opening, 0);
  EXPECT_EQ(boxesAtCleanUp, 0u);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text.substr(services.boxes[0].text.find("\r\n") + 2),
            "Source: Kelvatra, Description: Out of memory - [2], Error code: 7");
  EXPECT_EQ(services.endCount, 1);

  // Without a failure the clean-up does not run and the value comes back.
  opening = 5;
  // The clean-up would set `opening` to 0, so the 5 that remains shows it was not called.
  EXPECT_EQ(guarded("Opening", "[1]", onFailure, [] { return 7; }), 7);
  EXPECT_EQ(opening, 5);
}

// The "Info" guard shows the box and the caller carries on; the program's end still passes.
TEST_F(ErrorReporter, InfoGuardReportsAndCarriesOn) {
  bool after = false;
  guardedInfo("Export", [] { throw Failure(53, "Kelvatra", "File not found"); });
  after = true;
  EXPECT_TRUE(after);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text,
            "There are some problems with executing 'Export' procedure.\r\n"
            "Source: Kelvatra, Description: File not found - [1], Error code: 53");
  EXPECT_EQ(services.endCount, 0);

  EXPECT_THROW(guardedInfo("Outer", [] { MsgCritical("S", "D", 1, "Inner", "[1]", "END"); }),
               platform::ProgramEnded);
  // One box from "Export" and one from "Inner"; the outer guard adds none for the program's end.
  EXPECT_EQ(services.boxes.size(), 2u);
  EXPECT_EQ(services.endCount, 1);
}

}  // namespace
}  // namespace kel
