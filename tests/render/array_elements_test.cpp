// The tables of a control array's elements by index: the one kept between calls follows every
// load and unload of the array (a table left from before would point at unloaded controls), and
// an array's stamp moves with each of them, never with a property, and is never another array's.
#include "render/array_elements.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace kel {
namespace {

using platform::ControlArray;
using platform::Line;

class FrmLines : public platform::Form {
 public:
  FrmLines() : Form("frmLines") {}
  platform::PictureBox picHW{*this, "picHW"};
  ControlArray<Line> lineConn{picHW, "LineConn"};
  ControlArray<Line> otherLines{picHW, "OtherLines"};
};

platform::FormHandle<FrmLines> frmLines;

class ArrayElementsTest : public ::testing::Test {
 protected:
  platform::HeadlessScope backend;
  void TearDown() override { frmLines.unload(); }
};

// The kept table equals a fresh walk after each step; `changes` tells whether the step loads or
// unloads (and so must move the stamp).
TEST_F(ArrayElementsTest, KeptTableFollowsEveryLoadAndUnload) {
  FrmLines& form = *frmLines;
  ControlArray<Line>& lines = form.lineConn;
  struct Step {
    const char* name;
    void (*run)(FrmLines&);
    bool changes;
  };
  const Step steps[] = {
      {"load 5", [](FrmLines& f) { f.lineConn.load(5); }, true},
      {"load 2", [](FrmLines& f) { f.lineConn.load(2); }, true},
      {"colour", [](FrmLines& f) { f.lineConn[2].setBorderColor(platform::rgb(1, 2, 3)); }, false},
      {"other array", [](FrmLines& f) { f.otherLines.load(7); }, false},
      {"unload 5, load 5 again", [](FrmLines& f) {
         f.lineConn.unload(5);
         f.lineConn.load(5);
       }, true},
      {"unload 2", [](FrmLines& f) { f.lineConn.unload(2); }, true},
      {"run-time elements dropped", [](FrmLines& f) { f.lineConn.unloadRunTime(); }, true},
  };
  EXPECT_NE(lines.stamp(), form.otherLines.stamp());
  EXPECT_EQ(elementsByIndexKept(lines), elementsByIndex(lines));
  for (const Step& step : steps) {
    const auto before = lines.stamp();
    step.run(form);
    EXPECT_EQ(lines.stamp() != before, step.changes) << step.name;
    EXPECT_EQ(elementsByIndexKept(lines), elementsByIndex(lines)) << step.name;
    EXPECT_EQ(elementsByIndexKept(form.otherLines), elementsByIndex(form.otherLines)) << step.name;
  }
}

// A window unloaded and loaded again has new arrays, perhaps at the same addresses: their tables
// are taken anew.
TEST_F(ArrayElementsTest, ArraysOfAReloadedWindowAreNotTakenForTheOldOnes) {
  frmLines->lineConn.load(3);
  const std::vector<Line*> first = elementsByIndexKept(frmLines->lineConn);
  ASSERT_EQ(first.size(), 4u);
  frmLines.unload();
  FrmLines& again = *frmLines;
  EXPECT_EQ(elementsByIndexKept(again.lineConn), elementsByIndex(again.lineConn));
  EXPECT_EQ(elementsByIndexKept(again.lineConn).size(), 1u);
}

}  // namespace
}  // namespace kel
