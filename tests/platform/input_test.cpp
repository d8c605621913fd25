// The input dispatcher: z-order per layer, hit-testing that skips shapes, lines, hidden and
// disabled controls, mouse capture, the double-click sequence, manual drag and drop, and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace kel::platform {
namespace {

// A canvas with one control of each mouse-relevant kind, all overlapping at (1000, 1000).
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    form.move(0, 0, 12000, 9000);
    picHW.move(500, 500, 8000, 6000);
    img.move(300, 300, 600, 600);  // picHW coordinates: covers (300..900)
    lbl.move(400, 400, 600, 200);
    shp.move(0, 0, 8000, 6000);  // over everything windowless, never takes the mouse
    line.setEnds(0, 0, 8000, 6000);
    txt.move(5000, 5000, 1000, 300);
    for (Control* c : std::vector<Control*>{&picHW, &img, &lbl, &txt}) record(*c);
  }
  void record(Control& c) {
    const std::string n = c.name();
    c.mouseDown.connect([this, n](int b, int, Twips x, Twips y) {
      log.push_back(n + ".MouseDown " + std::to_string(b) + " " + std::to_string(int(x)) + "," +
                    std::to_string(int(y)));
    });
    c.mouseUp.connect([this, n](int b, int, Twips, Twips) {
      log.push_back(n + ".MouseUp " + std::to_string(b));
    });
    c.mouseMove.connect([this, n](int, int, Twips x, Twips y) {
      log.push_back(n + ".MouseMove " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    });
    c.click.connect([this, n] { log.push_back(n + ".Click"); });
    c.dblClick.connect([this, n] { log.push_back(n + ".DblClick"); });
    c.dragDrop.connect([this, n](Control& src, Twips x, Twips y) {
      log.push_back(n + ".DragDrop " + src.name() + " " + std::to_string(int(x)) + "," +
                    std::to_string(int(y)));
    });
  }
  using Log = std::vector<std::string>;
  HeadlessScope backend;
  Form form{"frmGE"};
  PictureBox picHW{form, "picHW"};
  Image img{picHW, "imgObject"};
  Label lbl{picHW, "lblSigName"};
  Shape shp{picHW, "shpMarginPicHW"};
  Line line{picHW, "LineConn"};
  TextBox txt{picHW, "txtEditLabel"};
  Input& in = input();
  Log log;
};

TEST_F(InputTest, HitTestTakesTheTopmostControlThatTakesTheMouse) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    Twips x, y;  // form coordinates
    const char* expected;
  };
  const Case cases[] = {
      {"label front of image (later made)", [] {}, 1000, 1000, "lblSigName"},
      {"image brought to front", [&] { img.zOrder(0); }, 1000, 1000, "imgObject"},
      {"label sent back again", [&] { lbl.zOrder(1); }, 1000, 1000, "imgObject"},
      {"only the image there", [] {}, 850, 1350, "imgObject"},
      {"shape and line alone: the container", [] {}, 4000, 4000, "picHW"},
      {"hidden image skipped", [&] { img.setVisible(false); }, 850, 1350, "picHW"},
      {"disabled label skipped", [&] { lbl.setEnabled(false); }, 1000, 1000, "picHW"},
      {"outside the canvas: the form", [] {}, 100, 100, "frmGE"},
  };
  for (const auto& c : cases) {
    c.setUp();
    EXPECT_EQ(form.hitTest(c.x, c.y)->name(), c.expected) << c.what;
  }
}

TEST_F(InputTest, ZOrderIsKeptPerLayerWindowlessBelowWindowed) {
  PictureBox inner(picHW, "picEditLabel");
  inner.move(300, 300, 600, 600);
  record(inner);
  img.zOrder(0);  // front of the windowless layer: still beneath any windowed child
  EXPECT_EQ(form.hitTest(1000, 1000)->name(), "picEditLabel");
  inner.zOrder(1);  // back of the windowed layer: still above the windowless layer
  EXPECT_EQ(form.hitTest(1000, 1000)->name(), "picEditLabel");
  EXPECT_EQ(inner.stackPosition(), 0);
  EXPECT_EQ(img.stackPosition(), 3);  // lbl, shp, line, img
}

TEST_F(InputTest, PressCapturesTheMouseUntilRelease) {
  in.press(form, 1000, 1000, kRightButton);  // on the label
  in.move(form, 4000, 4000, kRightButton);   // far outside it: still the label's
  in.release(form, 4000, 4000, kRightButton);
  EXPECT_EQ(log, (Log{"lblSigName.MouseDown 2 100,100", "lblSigName.MouseMove 3100,3100",
                      "lblSigName.MouseUp 2"}));  // no Click: released elsewhere
  EXPECT_EQ(in.captured(), nullptr);
  log.clear();
  in.move(form, 4000, 4000);
  EXPECT_EQ(log, (Log{"picHW.MouseMove 3500,3500"}));
}

// A pop-up menu opened by a press takes the mouse: the press no longer holds the capture. A
// release the backend still delivers goes where the pointer is; when the menu kept it, the next
// press still goes where it lands instead of to the control pressed before.
TEST_F(InputTest, APopUpMenuEndsTheCaptureOfThePressThatOpenedIt) {
  MenuItem menu(form, "mnu_PM_Object", "Object");
  img.mouseDown.connect([&](int, int, Twips, Twips) { form.popupMenu(menu); });
  in.press(form, 850, 1350, kRightButton);  // on the picture, which opens its menu
  EXPECT_EQ(in.captured(), nullptr);
  in.release(form, 5600, 5600, kRightButton);
  EXPECT_EQ(log,
            (Log{"imgObject.MouseDown 2 50,550", "txtEditLabel.MouseUp 2", "txtEditLabel.Click"}));

  log.clear();
  in.press(form, 850, 1350, kRightButton);  // the menu keeps this release
  in.click(form, 5600, 5600);
  EXPECT_EQ(log, (Log{"imgObject.MouseDown 2 50,550", "txtEditLabel.MouseDown 1 100,100",
                      "txtEditLabel.MouseUp 1", "txtEditLabel.Click"}));
}

TEST_F(InputTest, DoubleClickSequenceIsTheSameForEveryButton) {
  for (int button : {kLeftButton, kRightButton, kMiddleButton}) {
    log.clear();
    in.doubleClick(form, 850, 1350, button);
    const std::string b = std::to_string(button);
    EXPECT_EQ(log, (Log{"imgObject.MouseDown " + b + " 50,550", "imgObject.MouseUp " + b,
                        "imgObject.Click", "imgObject.DblClick", "imgObject.MouseUp " + b}))
        << "button " << button;
  }
}

TEST_F(InputTest, ManualDragSuppressesTheSourceReleaseAndDropsOnTheTarget) {
  const int starter = img.mouseDown.connect([&](int, int, Twips, Twips) { img.drag(1); });
  in.press(form, 850, 1350);
  EXPECT_TRUE(img.dragging());
  in.move(form, 3000, 3000);     // no MouseMove to anyone while dragging
  in.release(form, 5600, 5600);  // over the text box at (5500, 5500) in form coordinates
  EXPECT_EQ(log, (Log{"imgObject.MouseDown 1 50,550", "txtEditLabel.DragDrop imgObject 100,100"}));
  EXPECT_FALSE(img.dragging());
  EXPECT_EQ(in.dragSource(), nullptr);

  img.mouseDown.disconnect(starter);
  log.clear();  // the next plain click is normal again
  in.click(form, 850, 1350);
  EXPECT_EQ(log, (Log{"imgObject.MouseDown 1 50,550", "imgObject.MouseUp 1", "imgObject.Click"}));
}

TEST_F(InputTest, ControlUnloadedByItsOwnMouseDownLosesTheCapture) {
  ControlArray<Image> arr{picHW, "imgArr"};
  Image& e = arr.load(1);
  e.move(6000, 100, 500, 500);
  e.setVisible(true);
  arr.mouseDown.connect([&](int i, int, int, Twips, Twips) { arr.unload(i); });
  in.press(form, 6700, 800);
  EXPECT_EQ(in.captured(), nullptr);
  in.release(form, 6700, 800);  // goes to whatever is there now, without a crash
  EXPECT_EQ(log, (Log{"picHW.MouseUp 1", "picHW.Click"}));
}

TEST_F(InputTest, KeysReachTheFormFirstWithKeyPreviewAndTypingEditsTheTextBox) {
  form.setKeyPreview(true);
  ASSERT_TRUE(txt.setFocus());
  std::vector<std::string> keys;
  form.keyDown.connect([&](int& code, int) {
    keys.push_back("form " + std::to_string(code));
    if (code == kKeyF3) code = 0;  // the form takes F3 for itself
  });
  txt.keyDown.connect([&](int& code, int) { keys.push_back("txt " + std::to_string(code)); });
  txt.keyPress.connect([&](int& ch) {
    if (ch == 'x') ch = 0;  // refused character
  });
  int changes = 0;
  txt.change.connect([&] { ++changes; });

  in.keyDown(form, kKeyF3);
  in.keyDown(form, kKeyF4);
  EXPECT_EQ(keys, (std::vector<std::string>{"form 114", "form 115", "txt 115"}));

  in.typeText(form, "abxc");
  in.typeChar(form, '\b');
  EXPECT_EQ(txt.text(), "ab");
  EXPECT_EQ(changes, 4);
  txt.setLocked(true);
  in.typeText(form, "zz");
  EXPECT_EQ(txt.text(), "ab");
}

// A window disabled while a gesture runs (a press whose handler, or whose pop-up's command, opens a
// dialog that disables it) receives the rest of the gesture no more, although its control still
// held the capture; a window disabled before a gesture receives none of it.
TEST_F(InputTest, ADisabledWindowReceivesNoMouseInputCapturedOrNot) {
  MenuItem menu(form, "mnu_PM_Object", "Object");
  const int disabler = img.mouseDown.connect([&](int b, int, Twips, Twips) {
    if (b == kRightButton) form.popupMenu(menu);  // as if the menu's command disabled the form
    form.setEnabled(false);
  });
  struct Case {
    const char* what;
    std::function<void()> gesture;
  };
  const Case cases[] = {
      {"left press, moves, release",
       [&] {
         in.press(form, 850, 1350);
         in.move(form, 900, 1400, kLeftButton);
         in.release(form, 900, 1400);
       }},
      {"right press that opened a pop-up, release",
       [&] {
         in.press(form, 850, 1350, kRightButton);
         in.release(form, 850, 1350, kRightButton);
       }},
      {"double-click", [&] { in.doubleClick(form, 850, 1350); }},
  };
  for (const Case& c : cases) {
    form.setEnabled(true);
    log.clear();
    c.gesture();
    ASSERT_EQ(log.size(), 1u) << c.what;  // the press only
    EXPECT_EQ(log.front().rfind("imgObject.MouseDown", 0), 0u) << c.what;
    EXPECT_EQ(in.captured(), nullptr) << c.what;
  }
  img.mouseDown.disconnect(disabler);

  // Disabled before the gesture: nothing at all, the canvas and the form included, and the next
  // press after re-enabling starts a fresh gesture.
  log.clear();
  in.doubleClick(form, 850, 1350);
  in.dragMouse(form, 850, 1350, 4000, 4000);
  in.click(form, 100, 100);
  EXPECT_EQ(log, Log{});
  form.setEnabled(true);
  in.click(form, 850, 1350);
  EXPECT_EQ(log, (Log{"imgObject.MouseDown 1 50,550", "imgObject.MouseUp 1", "imgObject.Click"}));

  // A disabled container passes nothing on to its children.
  log.clear();
  picHW.setEnabled(false);
  in.click(form, 850, 1350);
  EXPECT_EQ(log, Log{});
}

// No keys and no typing reach a disabled window; a focused control that has been disabled gets
// none either (its form takes them).
TEST_F(InputTest, ADisabledWindowReceivesNoKeys) {
  ASSERT_TRUE(txt.setFocus());
  std::vector<std::string> keys;
  form.keyDown.connect([&](int& code, int) { keys.push_back("form " + std::to_string(code)); });
  form.keyUp.connect([&](int& code, int) { keys.push_back("form up " + std::to_string(code)); });
  txt.keyDown.connect([&](int& code, int) { keys.push_back("txt " + std::to_string(code)); });
  txt.keyPress.connect([&](int& ch) { keys.push_back("txt press " + std::to_string(ch)); });

  form.setEnabled(false);
  in.key(form, kKeyF5);
  in.typeText(form, "ab");
  EXPECT_EQ(keys, std::vector<std::string>{});
  EXPECT_EQ(txt.text(), "");

  form.setEnabled(true);
  txt.setEnabled(false);
  in.key(form, kKeyF5);
  in.typeChar(form, 'a');
  EXPECT_EQ(keys, (std::vector<std::string>{"form 116", "form up 116"}));
  EXPECT_EQ(txt.text(), "");
}

// The composite gestures of a disabled window's controls do nothing either.
TEST_F(InputTest, ADisabledWindowReceivesNoGesturesOnItsControls) {
  ScrollBar bar(form, "HScroll1", ScrollBar::Orientation::Horizontal);
  bar.setMax(10);
  ListBox list(form, "lstSignals");
  list.addItem("A");
  list.addItem("B");
  TreeView tree(form, "TreeView1");
  tree.addNode("", "k1", "one");
  TabStrip tabs(form, "tabPanes");
  tabs.addTab("t1", "one");
  tabs.addTab("t2", "two");
  MenuItem menu(form, "mnuFile", "File");
  int events = 0;
  bar.change.connect([&] { ++events; });
  list.click.connect([&] { ++events; });
  tree.nodeClick.connect([&](const std::string&) { ++events; });
  tabs.click.connect([&] { ++events; });
  menu.click.connect([&] { ++events; });
  form.load();
  form.show();
  form.setEnabled(false);

  in.scrollTo(bar, 5);
  in.chooseItem(list, 1);
  in.clickNode(tree, "k1");
  in.clickTab(tabs, 2);
  in.clickMenu(menu);
  in.paste(txt, "typed");
  EXPECT_FALSE(in.closeForm(form));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(tabs.selectedIndex(), 1);
  EXPECT_EQ(txt.text(), "");
  EXPECT_TRUE(form.isLoaded());

  form.setEnabled(true);
  in.scrollTo(bar, 5);
  in.clickMenu(menu);
  EXPECT_EQ(events, 2);
}

TEST_F(InputTest, ShowingOrPressingInAWindowMovesTheActivation) {
  Form mdi{"frmMDI"};
  mdi.setMdiMain(true);
  Form help{"frmHelp"};
  for (Form* f : {&form, &help, &mdi}) {
    f->activate.connect([&, f] { log.push_back(f->name() + ".Activate"); });
    f->deactivate.connect([&, f] { log.push_back(f->name() + ".Deactivate"); });
  }
  mdi.show();  // the main window takes no part
  form.show();
  help.show();
  in.press(form, 100, 100);
  in.release(form, 100, 100);
  in.press(form, 100, 100);  // already active: nothing more
  EXPECT_EQ(log, (Log{"frmGE.Activate", "frmGE.Deactivate", "frmHelp.Activate",
                      "frmHelp.Deactivate", "frmGE.Activate"}));
}

// The user's close command unloads a window through QueryUnload (mode 0); a window without a
// control box has no close command and stays.
TEST_F(InputTest, CloseCommandUnloadsOnlyAWindowWithAControlBox) {
  for (const bool controlBox : {true, false}) {
    Form window{"frmChild"};
    window.setControlBox(controlBox);
    window.load();
    window.show();
    std::vector<int> modes;
    window.queryUnload.connect([&](int&, int mode) { modes.push_back(mode); });
    EXPECT_EQ(in.closeForm(window), controlBox) << controlBox;
    EXPECT_EQ(window.isLoaded(), !controlBox) << controlBox;
    EXPECT_EQ(modes, controlBox ? std::vector<int>{kUnloadFormControlMenu} : std::vector<int>{});
  }
}

// A second unload of a window does nothing: asked for by a handler of its own unload, or after it
// has gone.
TEST_F(InputTest, ASecondUnloadDoesNothing) {
  Form window{"frmDialog"};
  window.load();
  window.show();
  Log log;
  window.queryUnload.connect([&](int&, int) { log.push_back("QueryUnload"); });
  window.unloadEvent.connect([&](int&) {
    log.push_back("Unload");
    EXPECT_TRUE(window.unload());
  });
  EXPECT_TRUE(window.unload());
  EXPECT_FALSE(window.isLoaded());
  EXPECT_TRUE(window.unload());
  EXPECT_EQ(log, (Log{"QueryUnload", "Unload"}));
}

}  // namespace
}  // namespace kel::platform
