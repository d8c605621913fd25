// Property writes fire their events synchronously and re-entrantly: the cascades the windows
// rely on (a Change handler that sets another control, option groups, selections from code).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace kel::platform {
namespace {

class EventsTest : public ::testing::Test {
 protected:
  HeadlessScope backend;
  Form form{"frmTest"};
  std::vector<std::string> log;
};

TEST_F(EventsTest, ChangeHandlerSettingAnotherControlRunsInsideTheSetter) {
  TextBox txt(form, "txtValue");
  ScrollBar scr(form, "scrValue");
  Label lbl(form, "lblValue");
  scr.setMax(100);
  txt.change.connect([&] {
    log.push_back("txt.Change");
    scr.setValue(std::stoi(txt.text()));
    log.push_back("txt.Change done");
  });
  scr.change.connect([&] {
    log.push_back("scr.Change " + std::to_string(scr.value()));
    lbl.setCaption(std::to_string(scr.value()));
    // Re-entrant: writing the text box again from inside its own cascade.
    txt.setText(std::to_string(scr.value()));
  });

  txt.setText("250");  // clamped to 100 by the scroll bar, which writes "100" back
  EXPECT_EQ(log, (std::vector<std::string>{"txt.Change", "scr.Change 100", "txt.Change",
                                           "txt.Change done", "txt.Change done"}));
  EXPECT_EQ(lbl.caption(), "100");
  EXPECT_EQ(txt.text(), "100");

  log.clear();
  scr.setValue(100);  // unchanged: no event
  txt.setText("100");
  EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, OptionButtonsFormOneGroupPerContainer) {
  Frame frameA(form, "fraA");
  Frame frameB(form, "fraB");
  OptionButton a1(frameA, "optA1"), a2(frameA, "optA2"), b1(frameB, "optB1");
  for (auto* o : {&a1, &a2, &b1}) {
    o->click.connect([&, o] { log.push_back(o->name()); });
  }
  a1.setValue(true);
  b1.setValue(true);
  a2.setValue(true);
  a2.setValue(true);  // already set: no Click
  EXPECT_EQ(log, (std::vector<std::string>{"optA1", "optB1", "optA2"}));
  EXPECT_FALSE(a1.value());
  EXPECT_TRUE(a2.value());
  EXPECT_TRUE(b1.value());  // another container is another group

  a2.setValue(false);  // clearing fires nothing
  EXPECT_EQ(log.size(), 3u);
  EXPECT_FALSE(a2.value());
}

TEST_F(EventsTest, SelectionsSetFromCodeFireClickOnlyWhenTheyChange) {
  CheckBox chk(form, "chk");
  ComboBox cmb(form, "cmbMPProp");
  ListBox lst(form, "lst");
  TabStrip tab(form, "tabControl");
  int chkClicks = 0, cmbClicks = 0, lstClicks = 0, tabClicks = 0;
  chk.click.connect([&] { ++chkClicks; });
  cmb.click.connect([&] { ++cmbClicks; });
  lst.click.connect([&] { ++lstClicks; });
  tab.click.connect([&] { ++tabClicks; });

  chk.setValue(1);
  chk.setValue(1);
  EXPECT_EQ(chkClicks, 1);

  cmb.setStyle(2);
  for (const char* item : {"Module", "Screen", "Objects, Signals,..."}) cmb.addItem(item);
  cmb.setText("Objects, Signals,...");  // selects the item: Click
  cmb.setText("Objects, Signals,...");
  EXPECT_EQ(cmbClicks, 1);
  EXPECT_EQ(cmb.listIndex(), 2);
  EXPECT_THROW(cmb.setText("Nothing"), ControlError);  // a drop-down list takes only items

  lst.addItem("a");
  lst.addItem("b");
  lst.setListIndex(1);
  lst.setSelected(1, true);
  EXPECT_EQ(lstClicks, 1);

  tab.addTab("Messages", "Messages");  // first tab selected without Click
  tab.addTab("Properties", "Properties");
  EXPECT_EQ(tab.selectedIndex(), 1);
  tab.select(2);
  tab.select(2);
  EXPECT_EQ(tabClicks, 1);
  EXPECT_EQ(tab.selectedKey(), "Properties");
}

// Many items at once land where one addItem each would put them, equal texts in the order they
// came, behind the ones listed already; the selected item stays selected and no Click fires.
TEST_F(EventsTest, ItemsAddedAtOnceMatchOneAddItemEach) {
  const std::vector<std::pair<std::string, std::int32_t>> batch = {
      {"delta", 1}, {"Beta", 2}, {"beta", 3}, {"", 4}, {"zeta", 5}, {"alpha", 6}};
  for (const bool sorted : {true, false}) {
    ComboBox oneByOne(form, "cmbOne");
    ComboBox atOnce(form, "cmbAll");
    int clicks = 0;
    atOnce.click.connect([&] { ++clicks; });
    for (ComboBox* combo : {&oneByOne, &atOnce}) {
      combo->setSorted(sorted);
      for (const char* first : {"beta", "gamma"}) combo->addItem(first);
      combo->setListIndex(1);
    }
    clicks = 0;
    for (const auto& [text, data] : batch) {
      oneByOne.addItem(text);
      oneByOne.setItemData(oneByOne.newIndex(), data);
    }
    atOnce.addItems(batch);
    ASSERT_EQ(atOnce.listCount(), oneByOne.listCount());
    for (int i = 0; i < atOnce.listCount(); ++i) {
      EXPECT_EQ(atOnce.list(i), oneByOne.list(i)) << sorted << i;
      EXPECT_EQ(atOnce.itemData(i), oneByOne.itemData(i)) << sorted << i;
    }
    EXPECT_EQ(atOnce.listIndex(), oneByOne.listIndex());
    EXPECT_EQ(atOnce.text(), "gamma");
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(EventsTest, SortedListsAndTreesKeepTextOrder) {
  ListBox lst(form, "lst");
  lst.setSorted(true);
  for (const char* item : {"beta", "Alpha", "gamma"}) lst.addItem(item);
  EXPECT_EQ(lst.list(0), "Alpha");
  EXPECT_EQ(lst.list(2), "gamma");
  EXPECT_EQ(lst.newIndex(), 2);

  TreeView tree(form, "treeLHHier");
  tree.setSorted(true);
  tree.addNode("", "r2", "Zeta");
  tree.addNode("", "r1", "Alpha");
  tree.addNode("r1", "r3", "Child");
  EXPECT_EQ(tree.roots(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_THROW(tree.addNode("", "r1", "again"), ControlError);
  EXPECT_THROW(tree.addNode("r9", "r4", "orphan"), ControlError);

  std::vector<std::string> expanded;
  tree.expand.connect([&](const std::string& k) { expanded.push_back(k); });
  tree.ensureVisible("r3");
  EXPECT_EQ(expanded, (std::vector<std::string>{"r1"}));
  EXPECT_EQ(tree.visibleRows(), (std::vector<std::string>{"r1", "r3", "r2"}));
  tree.select("r3");
  tree.remove("r1");
  EXPECT_EQ(tree.selectedKey(), "");
  EXPECT_EQ(tree.count(), 1);
}

TEST_F(EventsTest, AutoSizedLabelFollowsItsCaptionAtOnce) {
  Label lbl(form, "lblSpSMConn");
  lbl.setAutoSize(true);
  lbl.setCaption("ABCD");
  // Headless metrics: 6 pixels per character and 13 per line at 8.25 points.
  EXPECT_EQ(lbl.width(), 4 * 6 * 15);
  EXPECT_EQ(lbl.height(), 195);
  lbl.setFontSize(33);  // a font change re-measures too (four times 8.25, a label size)
  EXPECT_EQ(lbl.width(), 4 * 24 * 15);
  lbl.setCaption("AB\r\nCDEF");
  EXPECT_EQ(lbl.width(), 4 * 24 * 15);
  EXPECT_EQ(lbl.height(), 2 * 52 * 15);
}

}  // namespace
}  // namespace kel::platform
