// Control arrays (sparse indexes, template copies, load and unload errors, events with the
// index) and the unload of a window, which drops run-time elements and restores its design.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace kel::platform {
namespace {

// A small window: a canvas with arrays the way the editor window builds them.
class FrmCanvas : public Form {
 public:
  // What is set here on the elements at index 0 is what later loads copy. It runs again for each
  // new instance of the window, which is how changed values return to the design.
  FrmCanvas() : Form("frmCanvas") {
    picHW.move(0, 0, 31500, 22500);
    imgObject[0].setVisible(false);
    imgObject[0].move(100, 100, 600, 400);
    lblSigName[0].setVisible(false);
    lblSigName[0].setForeColor(rgb(0, 0, 255));
    lblSigName[0].setFontName("Arial");
    txtMessages[0].setText("template");
    loadEvent.connect([this] { ++loads; });
  }
  // Declared before the arrays that take it as parent, because members are constructed in the
  // order of declaration.
  PictureBox picHW{*this, "picHW"};
  ControlArray<Image> imgObject{picHW, "imgObject"};
  ControlArray<Label> lblSigName{picHW, "lblSigName"};
  ControlArray<TextBox> txtMessages{*this, "txtMessages"};
  // The listed indexes are the design elements, so this array has no element 0.
  ControlArray<OptionButton> optEditorMode{*this, "optEditorMode", {1, 3, 6}};
  int loads = 0;
};

FormHandle<FrmCanvas> frmCanvas;

class ArraysTest : public ::testing::Test {
 protected:
  HeadlessScope backend;
  // The handle is global, so a window left loaded would carry its elements into the next test. The
  // unload runs here while the backend member still exists.
  void TearDown() override { frmCanvas.unload(); }
};

TEST_F(ArraysTest, LoadCopiesTheTemplateHiddenInFrontAtSparseIndexes) {
  auto& f = *frmCanvas;
  // 32767 is the highest index accepted. Loading it before 7 shows that indexes() sorts by number
  // while stacking follows the order of loading.
  Label& a = f.lblSigName.load(32767);
  Label& b = f.lblSigName.load(7);
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(a.foreColor(), rgb(0, 0, 255));
  EXPECT_EQ(a.font().name, "Arial");
  EXPECT_EQ(a.parent(), &f.picHW);
  EXPECT_EQ(a.qualifiedName(), "lblSigName(32767)");
  EXPECT_EQ(f.lblSigName.indexes(), (std::vector<int>{0, 7, 32767}));
  EXPECT_EQ(f.lblSigName.ubound(), 32767);
  // Each load goes to the front of the windowless layer.
  EXPECT_GT(b.stackPosition(), a.stackPosition());
  EXPECT_GT(a.stackPosition(), f.lblSigName[0].stackPosition());
}

TEST_F(ArraysTest, StackingFollowsFrontBackAndUnloadsInAnyOrder) {
  auto& f = *frmCanvas;
  std::vector<Label*> labels;
  // labels[i] holds the element with index i + 1, since index 0 is the design element.
  for (int i = 1; i <= 5; ++i) labels.push_back(&f.lblSigName.load(i));
  labels[0]->zOrder(0);  // 1 to the front
  labels[4]->zOrder(1);  // 5 to the back
  f.lblSigName.unload(3);
  labels[1]->zOrder(0);  // 2 to the front
  std::vector<std::string> order;
  // From back to front the layer goes 0,1,2,3,4,5, then 0,2,3,4,5,1, then 5,0,2,3,4,1, then
  // 5,0,2,4,1 and at last 5,0,4,1,2. The filter leaves out element 0 and the other arrays, which
  // gives 5,4,1,2.
  for (const Control* c : f.picHW.windowlessChildren()) {
    if (c->name() == "lblSigName" && c->index() > 0) order.push_back(c->qualifiedName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"lblSigName(5)", "lblSigName(4)", "lblSigName(1)",
                                             "lblSigName(2)"}));
  EXPECT_LT(labels[4]->stackPosition(), f.lblSigName[0].stackPosition());
}

TEST_F(ArraysTest, MisusesRaiseControlErrorsWithTheirNumbers) {
  auto& f = *frmCanvas;
  // Needed by the first case, which must find index 5 taken.
  f.imgObject.load(5);
  struct Case {
    const char* what;
    std::function<void()> act;
    std::int32_t number;
  };
  const Case cases[] = {
      {"load a loaded index", [&] { f.imgObject.load(5); }, kErrAlreadyLoaded},
      {"load the template's index", [&] { f.imgObject.load(0); }, kErrAlreadyLoaded},
      {"use an unloaded index", [&] { f.imgObject[6].setVisible(true); }, kErrNoSuchElement},
      {"unload an unloaded index", [&] { f.imgObject.unload(6); }, kErrNoSuchElement},
      {"unload a design element", [&] { f.imgObject.unload(0); }, kErrCantUnloadDesign},
      {"index above 32767", [&] { f.imgObject.load(32768); }, kErrBadIndex},
      {"negative index", [&] { f.imgObject.load(-1); }, kErrBadIndex},
  };
  for (const auto& c : cases) {
    try {
      c.act();
      // Not fatal, so the remaining cases still run after one that raises nothing.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ControlError& e) {
      EXPECT_EQ(e.number, c.number) << c.what;
    }
  }
  // Works because the refused second load of 5 left the loaded element in place.
  f.imgObject.unload(5);
  EXPECT_FALSE(f.imgObject.loaded(5));
  EXPECT_NO_THROW(f.imgObject.load(5));  // an unloaded index can be loaded again
}

TEST_F(ArraysTest, ArrayEventsCarryTheIndexAndSurviveAnElementUnloadingItself) {
  auto& f = *frmCanvas;
  std::vector<int> changes;
  f.txtMessages.change.connect([&](int i) {
    changes.push_back(i);
    if (i == 3) f.txtMessages.unload(3);  // the handler removes the element it runs for
  });
  // The copied text "template" raises no change event: two loads followed by two setText calls
  // give exactly the entries 2 and 3.
  f.txtMessages.load(2).setText("two");
  f.txtMessages.load(3).setText("three");
  EXPECT_EQ(changes, (std::vector<int>{2, 3}));
  EXPECT_FALSE(f.txtMessages.loaded(3));
}

TEST_F(ArraysTest, UnloadDropsRunTimeElementsAndTheNextUseRunsTheDesignAgain) {
  // The plain pointer is kept to look at this same instance after the handle has let it go.
  FrmCanvas* first = &frmCanvas.get();
  EXPECT_EQ(first->loads, 1);
  first->imgObject.load(12);
  first->txtMessages[0].setText("changed");
  first->optEditorMode[3].setValue(true);
  bool asked = false;
  // The handler answers through the cancel reference; a nonzero value stops the unload, which then
  // returns false and leaves the run-time elements loaded.
  first->queryUnload.connect([&](int& cancel, int mode) {
    asked = true;
    EXPECT_EQ(mode, kUnloadFormCode);
    cancel = -1;  // first refusal keeps the window
  });
  EXPECT_FALSE(frmCanvas.unload());
  EXPECT_TRUE(asked);
  EXPECT_TRUE(first->imgObject.loaded(12));

  // With the handler still connected the next unload would be refused as well.
  first->queryUnload.disconnectAll();
  EXPECT_TRUE(frmCanvas.unload());
  EXPECT_FALSE(frmCanvas.isLoaded());
  EXPECT_FALSE(first->imgObject.loaded(12));  // dropped at once, before the instance goes

  auto& again = *frmCanvas;
  // A count of 1 and not 2 shows a new instance, whose own load event ran once.
  EXPECT_EQ(again.loads, 1);
  EXPECT_EQ(again.imgObject.indexes(), (std::vector<int>{0}));
  EXPECT_EQ(again.txtMessages[0].text(), "template");
  EXPECT_FALSE(again.optEditorMode[3].value());
}

TEST_F(ArraysTest, LoadedMenuItemsFollowTheirArrayInTheMenu) {
  Form mdi("frmMDI");
  MenuItem view(mdi, "mnu_View", "&View");
  // Placed between the parent and a later item, so that loaded elements must be inserted before
  // the Frame1024 item and not appended after it.
  ControlArray<MenuItem> hierarchyType{view, "mnu_View_HierarchyType", {0, 1}};
  MenuItem frame(view, "mnu_View_Frame1024", "1024x768 Frame");
  // Set on element 1 so that an unchecked copy proves element 0 is the source, not the neighbour
  // with the nearest index.
  hierarchyType[1].setChecked(true);
  // Index 3 is loaded before 2, yet the menu lists them by index, unlike windowless controls,
  // which stack in the order of loading.
  hierarchyType.load(3).setCaption("three");
  hierarchyType.load(2);
  std::vector<std::string> order;
  for (MenuItem* item : view.items()) order.push_back(item->qualifiedName());
  EXPECT_EQ(order,
            (std::vector<std::string>{"mnu_View_HierarchyType(0)", "mnu_View_HierarchyType(1)",
                                      "mnu_View_HierarchyType(2)", "mnu_View_HierarchyType(3)",
                                      "mnu_View_Frame1024"}));
  EXPECT_FALSE(hierarchyType[2].visible());  // loaded hidden, like every copy
  EXPECT_FALSE(hierarchyType[2].checked());  // copies element 0
  EXPECT_EQ(menuBar(mdi), (std::vector<MenuItem*>{&view}));
}

}  // namespace
}  // namespace kel::platform
