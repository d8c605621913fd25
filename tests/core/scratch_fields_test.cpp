// The claims on the scratch fields: in debug builds two procedures can never hold one field at
// once, and the objects' lasting group-selection mark can only be borrowed.
#include "core/scratch_fields.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

#ifdef NDEBUG
TEST(ScratchFields, ReleaseBuildsCheckNothing) {
  const ScratchClaim first("first", AuxTable::Signal, {5});
  EXPECT_NO_THROW(ScratchClaim("second", AuxTable::Signal, {5}));
  EXPECT_EQ(scratchOwner(AuxTable::Signal, 5), "");
}
#else
TEST(ScratchFields, AFieldHasOneOwnerAtATime) {
  {
    const ScratchClaim deletion("the signal deletion", AuxTable::Signal, {1, 2, 3});
    EXPECT_EQ(scratchOwner(AuxTable::Signal, 2), "the signal deletion");
    try {
      const ScratchClaim other("the preparation", AuxTable::Signal, {3});
      ADD_FAILURE() << "a second owner was let in";
    } catch (const ScratchConflict& conflict) {
      EXPECT_STREQ(conflict.what(),
                   "Aux3 of signals is used by the signal deletion and the preparation at once");
    }
    // The refused claim took nothing; other fields and other tables stay free.
    EXPECT_EQ(scratchOwner(AuxTable::Signal, 3), "the signal deletion");
    EXPECT_NO_THROW(ScratchClaim("the preparation", AuxTable::Signal, {4}));
    EXPECT_NO_THROW(ScratchClaim("the preparation", AuxTable::Module, {3}));
  }
  EXPECT_EQ(scratchOwner(AuxTable::Signal, 3), "");
  EXPECT_NO_THROW(ScratchClaim("the preparation", AuxTable::Signal, {3}));
}

TEST(ScratchFields, TheOwnerMayClaimAgainWhileItHoldsTheField) {
  const ScratchClaim outer("the signal deletion", AuxTable::Signal, {1});
  { const ScratchClaim inner("the signal deletion", AuxTable::Signal, {1}); }
  EXPECT_EQ(scratchOwner(AuxTable::Signal, 1), "the signal deletion");
}

TEST(ScratchFields, TheGroupMarkOfObjectsCanOnlyBeBorrowed) {
  EXPECT_THROW(ScratchClaim("a scratch user", AuxTable::Object, {1}), ScratchConflict);
  EXPECT_EQ(scratchOwner(AuxTable::Object, 1), "");
  const ScratchClaim borrow("the memory import", AuxTable::Object, {1}, AuxUse::Borrow);
  EXPECT_THROW(ScratchClaim("the replacement", AuxTable::Object, {1}, AuxUse::Borrow),
               ScratchConflict);
  EXPECT_NO_THROW(ScratchClaim("a scratch user", AuxTable::Object, {2}));
}
#endif

}  // namespace
}  // namespace kel
