// Presses on labels that lie over object pictures, and the object pop-up menu prepared for the
// pressed object: which picture a press means, which menu opens, which items the object's type,
// connections and inversion circles allow.
#include <gtest/gtest.h>

#include <cmath>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "design/object_insert.h"
#include "editor/click_analysis.h"
#include "editor/frm_ge.h"
#include "editor/label_editing.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

// Picture indexes (rows of Tp_Image) and object ids (rows of T_Object) are separate numberings
// joined by the screen record. place() hands out the picture index, and objectOf() goes from
// Tp_Image through Ti_ScrObj to the id of the record a test wants to change.
class ClickAnalysis : public CanvasScenario {
 protected:
  FrmGE& ge() { return frmGE.get(); }
  // Places a component at (left, top) and returns its picture index (the screen is drawn again).
  std::int16_t place(const char* name, std::int32_t left, std::int32_t top) {
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta(name));
    // The insert reports success as -1 in a global. EXPECT is used because the ASSERT macros
    // return without a value and so cannot stand in a function that returns one.
    EXPECT_EQ(globObjectInsertOK, -1) << name;
    ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj.LastIDX];
    placement.Left = left;
    placement.Top = top;
    const std::int32_t object = placement.ID_T_Obj;
    draw();
    // The picture row is known only after drawing, so it is looked up by the object id saved
    // above. Rows count from 1, which leaves 0 free to mean no picture.
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
      if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == object)
        return static_cast<std::int16_t>(row);
    ADD_FAILURE() << "no picture for " << name;
    return 0;
  }
  static std::int32_t objectOf(std::int16_t picture) {
    return Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  }
  bool visible(const std::string& id) { return item(id).visible(); }
};

// ---- Presses on a label ----

struct LabelPressCase {
  const char* name;
  int button;
  const char* where;  // "overlap", "edgeOfFirst", "nothing"
  int picture;        // 0 none, 1 the first, 2 the second picture
  const char* menu;   // nullptr: none
};

class LabelPressAnalysis : public ClickAnalysis, public ::testing::WithParamInterface<LabelPressCase> {};

// The press reaches the label, but the pictures beneath it decide what it means. The second
// picture is placed later and overlaps the first, so a point in both has to give the second.
TEST_P(LabelPressAnalysis, MeansTheHighestPictureUnderIt) {
  const LabelPressCase& c = GetParam();
  const std::int16_t first = place("K-AND2", 2000, 2000);
  const std::int16_t second = place("K-NOT", 2200, 2100);
  const std::int32_t s = signal("DATA", 1);
  line(s, "1000,1000,4000,,", ",,1,");
  draw();
  const std::int32_t labelIndex = Tp_LineScr[rowsOf(1).front()].IdxLineConn;
  ASSERT_TRUE(ge().lblSigName.loaded(labelIndex));
  const platform::Label& label = ge().lblSigName[labelIndex];
  const platform::Image& a = ge().imgObject[first];
  // The overlap case needs the first picture to reach past (2200, 2100), the corner of the second;
  // with a smaller picture there would be no choice between two.
  ASSERT_GT(a.left() + a.width(), 2200);
  ASSERT_GT(a.top() + a.height(), 2100);
  std::int32_t x = 0, y = 0;
  if (std::string(c.where) == "overlap") {
    x = 2250, y = 2150;
  } else if (std::string(c.where) == "edgeOfFirst") {
    // The edge itself still belongs to the picture, so left + width must count as a hit. At y 2050
    // the point is above the second picture, whose top is 2100, so only the first can match.
    x = static_cast<std::int32_t>(a.left() + a.width());  // right edge, above the second
    y = 2050;
  } else {
    x = 6000, y = 800;
  }
  globSelObjImageIDX = 0;
  const std::size_t before = backend->popups().size();
  const std::int32_t left = static_cast<std::int32_t>(label.left());
  const std::int32_t top = static_cast<std::int32_t>(label.top());
  // The press is given relative to the label, together with the label's own position, and their
  // sum has to be the canvas point. With a label at left 2100, x 2250 goes in as 150 and 2100 and
  // must come back as 2250.
  DaLiJeKlikIznadObjIliPicture(c.button, labelIndex, x - left, y - top, left, top, "lblSigName");
  EXPECT_EQ(globCanvasPressX, x);
  EXPECT_EQ(globCanvasPressY, y);
  EXPECT_EQ(globMouseButton, c.button);
  const std::int16_t expected = c.picture == 0 ? 0 : c.picture == 1 ? first : second;
  EXPECT_EQ(globSelObjImageIDX, expected);
  // A left press selects the picture too but opens no menu, and the kind stays that of the label
  // even when a picture was found.
  if (c.menu == nullptr) {
    EXPECT_EQ(backend->popups().size(), before);
    EXPECT_EQ(globEditLabelKind, "lblSigName");
    return;
  }
  ASSERT_EQ(backend->popups().size(), before + 1);
  EXPECT_EQ(backend->popups().back().menu, c.menu);
  if (c.picture != 0) {
    EXPECT_EQ(globEditLabelKind, "lblObject");
    EXPECT_EQ(globEditLabelIDX, expected);
    EXPECT_EQ(globPopupScrObjIDX, Tp_Image[expected].ScrObj);
  } else {
    // Without a picture the press belongs to the label itself: its signal becomes the last one
    // selected, its border is switched on and the hold timer starts with the code for a label hit.
    EXPECT_EQ(globEditLabelKind, "lblSigName");
    EXPECT_EQ(globEditLabelCaption, label.caption());
    EXPECT_EQ(globLblSigNameIDX, labelIndex);
    EXPECT_EQ(globSelLineConnIDX, labelIndex);
    EXPECT_EQ(T_Signal_ID_LastSelect, s);
    EXPECT_TRUE(enabled("mnu_PM_Canvas_SigName"));
    EXPECT_EQ(label.borderStyle(), 1);
    EXPECT_EQ(globTimerHoldCode, kHoldCodeLabelHit);
    EXPECT_TRUE(ge().TimerHold.running());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelPressAnalysis,
    ::testing::Values(
        LabelPressCase{"RightOverTwoPictures", platform::kRightButton, "overlap", 2,
                       "mnu_PM_Object"},
        LabelPressCase{"RightOnTheRightEdge", platform::kRightButton, "edgeOfFirst", 1,
                       "mnu_PM_Object"},
        LabelPressCase{"LeftOverTwoPictures", platform::kLeftButton, "overlap", 2, nullptr},
        LabelPressCase{"RightOverNothing", platform::kRightButton, "nothing", 0, "mnu_PM_Canvas"},
        LabelPressCase{"LeftOverNothing", platform::kLeftButton, "nothing", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The object menu by type ----

struct ObjectMenuCase {
  const char* name;
  const char* component;
  std::int16_t asType;                // 0 keep; kTypeSubModule turns the object into a sub-module
  std::int16_t openMode;              // of the sub-module's module
  const char* ports;                  // Stanje_Out_ps of the sub-module
  std::int16_t expandConn;            // generator width
  bool subModule, generator, memory;  // submenus shown
  bool subModuleEnabled, intoEnabled, spotIdsEnabled, switchEnabled, notSignEnabled;
};

class ObjectMenu : public ClickAnalysis, public ::testing::WithParamInterface<ObjectMenuCase> {};

TEST_P(ObjectMenu, ItemsFollowTheType) {
  const ObjectMenuCase& c = GetParam();
  const std::int16_t picture = place(c.component, 2000, 2000);
  ObjectRecord& object = T_Object[objectOf(picture)];
  object.ExpandConn = c.expandConn;
  if (c.asType == kTypeSubModule) {
    ASSERT_TRUE(T_Module_Insert("SUB", 1, 1, 0, 0, "", c.openMode, 0, ""));
    // The picture is still the one of the gate; only the record makes it a sub-module, so the menu
    // has to go by the record. Grupa must point at the module just inserted, which carries the
    // open mode.
    object.ID_T_TObj = kTypeSubModule;
    object.Grupa = T_Module.LastIDX;
    object.Stanje_Out_ps = c.ports;
  }
  globSelObjImageIDX = picture;
  imgObject_MouseDown_mnu_PM_Object_SelectObject(objectOf(picture), picture);
  EXPECT_TRUE(visible("mnu_PM_Object_Sep1"));
  // The sub-module submenu is also shown for a plain gate, where it is disabled; generators and
  // memories show a submenu of their own in its place.
  EXPECT_EQ(visible("mnu_PM_Object_SubModule"), c.subModule);
  EXPECT_EQ(visible("mnu_PM_Object_Generator"), c.generator);
  EXPECT_EQ(visible("mnu_PM_Object_SpMemory"), c.memory);
  if (c.subModule) {
    EXPECT_TRUE(visible("mnu_PM_Object_ChgScrINTO"));
    EXPECT_EQ(enabled("mnu_PM_Object_SubModule"), c.subModuleEnabled);
  }
  // Open mode 0 without ports allows both of the next two items; mode 1 with ports "1" allows
  // neither. Replacing the module depends on the type alone in these cases.
  EXPECT_EQ(enabled("mnu_PM_Object_ChgScrINTO"), c.intoEnabled);
  EXPECT_EQ(enabled("mnu_PM_Object_SUbModule_NonPortConnSpotIDs"), c.spotIdsEnabled);
  EXPECT_EQ(enabled("mnu_PM_Object_SubModule_ReplaceMod_wConn"), c.asType == kTypeSubModule);
  if (c.generator) {
    EXPECT_EQ(enabled("mnu_PM_Object_GeneratorSwitch"), c.switchEnabled);
  }
  EXPECT_EQ(enabled("mnu_PM_Object_AddRemoveNotSign"), c.notSignEnabled);
  EXPECT_TRUE(enabled("mnu_PM_Object_Properties"));
  EXPECT_EQ(globPopupScrObjIDX, Tp_Image[picture].ScrObj);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ObjectMenu,
    ::testing::Values(ObjectMenuCase{"Gate", "K-AND2", 0, 0, "", 0, true, false, false, false,
                                     false, false, false, true},
                      ObjectMenuCase{"OneBitGenerator", "Sp-Generator", 0, 0, "", 1, false, true,
                                     false, false, false, false, true, false},
                      ObjectMenuCase{"WideGenerator", "Sp-Generator", 0, 0, "", 8, false, true,
                                     false, false, false, false, false, false},
                      ObjectMenuCase{"Memory", "Sp-Memory", 0, 0, "", 16, false, false, true, false,
                                     false, false, false, true},
                      ObjectMenuCase{"OpenSubModuleWithoutPorts", "K-AND2", kTypeSubModule, 0, "",
                                     0, true, false, false, true, true, true, false, false},
                      ObjectMenuCase{"ClosedSubModuleWithPorts", "K-AND2", kTypeSubModule, 1, "1",
                                     0, true, false, false, true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickAnalysis, ExpandConnectorsNeedsAnUnconnectedObject) {
  const std::int16_t picture = place("K-AND2", 2000, 2000);
  const std::int32_t o = objectOf(picture);
  T_Object[o].ExpandConn = 4;
  imgObject_MouseDown_mnu_PM_Object_SelectObject(o, picture);
  EXPECT_TRUE(enabled("mnu_PM_Object_ExpandConn"));
  // A signal on one connection row is enough to count the object as connected. The item's state is
  // worked out during the call, so the menu has to be prepared again to show the change.
  Ti_ObjSig[T_Object[o].ID_Ti_ObjSig_IZL_od].ID_T_Signal = signal("Q", 1);
  imgObject_MouseDown_mnu_PM_Object_SelectObject(o, picture);
  EXPECT_FALSE(enabled("mnu_PM_Object_ExpandConn"));
  // A memory narrower than 16 bits offers no expansion even unconnected.
  const std::int16_t memory = place("Sp-Memory", 5000, 2000);
  T_Object[objectOf(memory)].ExpandConn = 8;
  imgObject_MouseDown_mnu_PM_Object_SelectObject(objectOf(memory), memory);
  EXPECT_FALSE(enabled("mnu_PM_Object_ExpandConn"));
}

// ---- The not-sign item ----

struct NotSignCase {
  const char* name;
  // One character per connector, the first character for rank 1: in "010" the second connector has
  // the circle.
  const char* objNotSign;
  double ofFirst, ofSecond;  // the press as a mix of the first two connectors' points
  std::int16_t rank;
  char state;
  const char* caption;
};

class NotSign : public ClickAnalysis, public ::testing::WithParamInterface<NotSignCase> {};

TEST_P(NotSign, NamesTheNearestConnector) {
  const NotSignCase& c = GetParam();
  const std::int16_t picture = place("K-AND2", 2000, 2000);
  const std::int32_t o = objectOf(picture);
  T_Object[o].ObjNotSign = c.objNotSign;
  const TypeObjRecord& type = T_TypeObj[T_Object[o].ID_T_TObj];
  const platform::Image& image = ge().imgObject[picture];
  const ConnexionRecord& c1 = T_Connexion[type.ID_T_Connexion_od];
  const ConnexionRecord& c2 = T_Connexion[type.ID_T_Connexion_od + 1];
  // Connector positions are percentages of the picture size, hence the 0.01. For a picture 800
  // wide and X values 0 and 50, the weights 0.5 and 0.5 give 25 percent, a press at 200.
  globObjPressX = static_cast<std::int32_t>(
      std::lround((c.ofFirst * c1.X + c.ofSecond * c2.X) * 0.01 * image.width()));
  globObjPressY = static_cast<std::int32_t>(
      std::lround((c.ofFirst * c1.Y + c.ofSecond * c2.Y) * 0.01 * image.height()));
  imgObject_MouseDown_mnu_PM_Object_SelectObject(o, picture);
  EXPECT_EQ(globNotSignObjIDX, o);
  EXPECT_EQ(globNotSignConnRank, c.rank);
  // back() on an empty string is undefined, so this check must stop the test. The last character
  // is the state brought down to 0 or 1: a "2" in the record is expected as 1.
  ASSERT_FALSE(globNotSignState.empty());
  EXPECT_EQ(globNotSignState.back(), c.state);
  EXPECT_EQ(item("mnu_PM_Object_AddRemoveNotSign").caption(), c.caption);
  EXPECT_TRUE(enabled("mnu_PM_Object_AddRemoveNotSign"));
}

// In the half-way case the two connectors differ in state ("011" has 0 for rank 1 and 1 for rank
// 2), so state and caption also show which one was chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotSign,
    ::testing::Values(
        NotSignCase{"SecondWithCircle", "010", 0, 1, 2, '1', "Connector Not Sign - REMOVE"},
        NotSignCase{"FirstWithoutCircle", "010", 1, 0, 1, '0', "Connector Not Sign - CREATE"},
        NotSignCase{"AnyOtherDigitIsACircle", "200", 1, 0, 1, '1', "Connector Not Sign - REMOVE"},
        NotSignCase{"EmptyTextMeansNoCircle", "", 0, 1, 2, '0', "Connector Not Sign - CREATE"},
        NotSignCase{"HalfWayTakesTheLowerRank", "011", 0.5, 0.5, 1, '0',
                    "Connector Not Sign - CREATE"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
