// Tests of the texts a module is shown by: the hierarchy-tree text in each View style and the
// "name and title" text of the module lists, with their failures for indices outside the table.
#include "core/module_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/recording_services.h"
#include "core/tables_design.h"
#include "tests/common/fresh_state.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

class ModuleNames : public kel::testing::FreshState {
 protected:
  // Writes four records directly rather than through the insert, so the count has to be set by
  // hand. Record 3 has no title, and record 4 is freed but keeps its name and title.
  void SetUp() override {
    FreshState::SetUp();
    module(1, "Main", "Top", true);
    module(2, "Core", "ALU", true);
    module(3, "Untitled", "", true);
    module(4, "Gone", "Old", false);
    T_Module.cur = 4;
  }
  static void module(std::int16_t index, const std::string& name, const std::string& title,
                     bool live) {
    T_Module[index].Naziv = name;
    T_Module[index].SymbolTitle = title;
    // A record in use carries -1 in VEntry, a free one 0.
    T_Module[index].VEntry = live ? -1 : 0;
  }
  testing::RecordingServices services;
};

struct StyleCase {
  std::int16_t style;
  std::int16_t module;
  const char* text;
};

// Style 0 gives the title, 1 the name, 2 the title with the name in brackets and 3 the reverse; 4
// and -1 give an empty text. An empty title is not replaced: module 3 under style 2 still starts
// with the three separating spaces.
const StyleCase kStyleCases[] = {
    {0, 2, "ALU"},
    {1, 2, "Core"},
    {2, 2, "ALU   [Core]"},
    {3, 2, "Core   [ALU]"},
    {0, 3, ""},
    {2, 3, "   [Untitled]"},
    {4, 2, ""},
    {-1, 2, ""},
    {1, 4, "Gone"},  // the record's use is not looked at
};

class TreeStyle : public ModuleNames, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TreeStyle, TextFollowsTheStyle) {
  globHierarchyTreeStyle = GetParam().style;
  EXPECT_EQ(fn_HierarchyTreeView(GetParam().module), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Styles, TreeStyle, ::testing::ValuesIn(kStyleCases),
                         [](const ::testing::TestParamInfo<StyleCase>& info) {
                           // GoogleTest needs a different name for each case of a suite, so the
                           // case index is passed along with the values.
                           return kel::testing::caseName(info.index, "style", info.param.style,
                                                         "module", info.param.module);
                         });

TEST_F(ModuleNames, NameAndTitleOfARecordInUseAFreedRecordAndNoRecord) {
  EXPECT_EQ(fn_Module_NameAndTitle(2), std::optional<std::string>("Core,    Title:  ALU"));
  EXPECT_EQ(fn_Module_NameAndTitle(3), std::optional<std::string>("Untitled,    Title:  "));
  // The freed record still holds "Gone" and "Old", but this function looks at VEntry and answers
  // with dashes, unlike the tree text in style 1.
  EXPECT_EQ(fn_Module_NameAndTitle(4), std::optional<std::string>("---"));
  // Zero and negative indices mean no record and give an empty optional without a box. Only an
  // index above the table is a fault here.
  EXPECT_EQ(fn_Module_NameAndTitle(0), std::nullopt);
  EXPECT_EQ(fn_Module_NameAndTitle(-3), std::nullopt);
  EXPECT_TRUE(services.boxes.empty());
}

struct OutsideCase {
  const char* procedure;
  std::int32_t module;
};

// The table ends at 2048, so 2049 is the first index past it. Index 0 is listed for the tree text
// alone, because fn_Module_NameAndTitle answers it with nullopt.
const OutsideCase kOutsideCases[] = {
    {"fn_HierarchyTreeView", 0},
    {"fn_HierarchyTreeView", 2049},
    {"fn_Module_NameAndTitle", 2049},
};

class OutsideTheTable : public ModuleNames, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideTheTable, EndsTheProgramNamingTheProcedure) {
  const OutsideCase& c = GetParam();
  const std::string procedure = c.procedure;
  // The two functions return different types, so both calls are cast to void to give the
  // conditional one type.
  EXPECT_THROW(procedure == "fn_HierarchyTreeView" ? (void)fn_HierarchyTreeView(c.module)
                                                   : (void)fn_Module_NameAndTitle(c.module),
               platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find(procedure), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Indices, OutsideTheTable, ::testing::ValuesIn(kOutsideCases),
                         [](const ::testing::TestParamInfo<OutsideCase>& info) {
                           return kel::testing::caseName(info.index, info.param.procedure,
                                                         info.param.module);
                         });

}  // namespace
}  // namespace kel
