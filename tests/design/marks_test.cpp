// Tests of the module and signal marks: depths and level-1 ancestors, the subtree of a module,
// module kinds and signal domains, and the membership of signals in a subtree.
#include "design/marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "deletion_fixture.h"

namespace kel {
namespace {

class MarksTest : public testing::DeletionTest {
 protected:
  // A module below `parent` with its screen (same index) and, in the parent's screen, the
  // sub-module object that stands for it ("1" Port Module, "" NonPort).
  static std::int32_t addSubModule(std::int16_t parent, const std::string& kind) {
    EXPECT_TRUE(T_Module_Insert("M", parent, 1, 0, 0, "", 0, 100, ""));
    const std::int16_t module = T_Module_LastIDX;
    EXPECT_TRUE(T_Screen_Insert("M Form", parent, module, 1, 0, 0, 0, 0));
    EXPECT_EQ(T_Screen_LastIDX, module);
    const std::int32_t object = placeObject(1, kind);
    T_Object[object].ID_T_Module = parent;
    T_Object[object].Grupa = module;
    return module;
  }
  static std::vector<std::int32_t> column(std::int32_t ModuleRecord::*field, std::int32_t n) {
    std::vector<std::int32_t> values;
    for (std::int32_t m = 1; m <= n; ++m) values.push_back(T_Module[m].*field);
    return values;
  }
};

TEST_F(MarksTest, MainModuleAloneHasDepthZeroAndIsItsOwnSubtree) {
  BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(1);
  EXPECT_EQ(T_Module[1].Aux6, 0);
  EXPECT_EQ(T_Module[1].Aux5, 0);
  EXPECT_EQ(T_Module[2].Aux6, -1);
  EXPECT_EQ(T_Module[2048].Aux5, -1);
  EXPECT_EQ(T_Module[1].Aux9, 1);
  EXPECT_EQ(T_Module[2].Aux9, 0);
}

TEST_F(MarksTest, DepthsAncestorsAndSubtreeOfANestedChain) {
  addSubModule(1, "");                                                 // 2
  addSubModule(2, "");                                                 // 3
  addSubModule(3, "");                                                 // 4
  ASSERT_TRUE(T_Module_Insert("Orphan", 0, 1, 0, 0, "", 0, 100, ""));  // 5: no parent
  BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(2);
  EXPECT_EQ(column(&ModuleRecord::Aux6, 5), (std::vector<std::int32_t>{0, 1, 2, 3, -1}));
  EXPECT_EQ(column(&ModuleRecord::Aux5, 5), (std::vector<std::int32_t>{0, 0, 2, 2, -1}));
  EXPECT_EQ(column(&ModuleRecord::Aux9, 5), (std::vector<std::int32_t>{0, 1, 1, 1, 0}));

  // a = 0 leaves the subtree marks; the membership computed after it uses them.
  BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(0);
  EXPECT_EQ(column(&ModuleRecord::Aux9, 5), (std::vector<std::int32_t>{0, 1, 1, 1, 0}));
}

TEST_F(MarksTest, KindsDomainsAndReachWithoutPortModules) {
  addSubModule(1, "");   // 2: NonPort in 1
  addSubModule(2, "1");  // 3: Port in 2
  BazaPodataka_T_Module_AuxLong_VidljivostSignala(2);
  EXPECT_EQ(column(&ModuleRecord::Aux2, 3), (std::vector<std::int32_t>{1, 1, 2}));
  EXPECT_EQ(column(&ModuleRecord::Aux1, 3), (std::vector<std::int32_t>{1, 1, 0}));
  EXPECT_EQ(column(&ModuleRecord::Aux7, 3), (std::vector<std::int32_t>{0, 0, 0}));

  BazaPodataka_T_Module_AuxLong_VidljivostSignala(1);
  EXPECT_EQ(column(&ModuleRecord::Aux7, 3), (std::vector<std::int32_t>{1, 1, 0}));

  BazaPodataka_T_Module_AuxLong_VidljivostSignala(0);
  for (auto field : {&ModuleRecord::Aux1, &ModuleRecord::Aux2, &ModuleRecord::Aux7})
    EXPECT_EQ(column(field, 3), (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(MarksTest, SignalMembershipFollowsLinesNotClones) {
  const std::int16_t inner = static_cast<std::int16_t>(addSubModule(1, ""));
  const std::int32_t outside = addSignal("Out");
  const std::int32_t inside = addSignal("In");
  const std::int32_t cloneInside = addImplicitClone("Cl", outside);
  addLine(outside, freeEnd(), freeEnd(), 0, 1);
  addLine(inside, freeEnd(), freeEnd(), 0, inner);
  T_Signal[outside].Aux5 = 7;  // stale mark
  BazaPodataka_T_Signal_AuxLong_PripadnostSignala(inner);
  EXPECT_EQ(T_Signal[outside].Aux5, 0);
  EXPECT_EQ(T_Signal[inside].Aux5, 1);
  EXPECT_EQ(T_Signal[cloneInside].Aux5, 0);  // no line of its own
}

}  // namespace
}  // namespace kel
