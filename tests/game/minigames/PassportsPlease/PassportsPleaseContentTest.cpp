// The authored levels can be played as the rules want them: two or three customers each, real
// and fake mixed, records filled in, one level with a customer of two fake rows; each device
// has one entry of every type, the passport's with tick and cross, the tablet's with effects;
// the take clips call MoveAway while they play.
#include <set>

#include "platform/engine/animation/AnimatorController.h"
#include "tests/game/minigames/PassportsPlease/PassportsPleaseFixture.h"

namespace passportspleasetest {
namespace {

class PassportsPleaseContent : public PassportsPleaseFixture {};

TEST_F(PassportsPleaseContent, EveryLevelMixesRealAndFakeCustomersWithFullDevices) {
  StartOn(0);
  const std::vector<std::size_t> counts{2, 3, 3};
  ASSERT_EQ(PassportsPleaseLevels().size(), counts.size());
  ASSERT_EQ(PassportsPleaseModule().LevelCount, 3);
  bool twoFakeRows = false;
  for (std::size_t l = 0; l < counts.size(); ++l) {
    SCOPED_TRACE(PassportsPleaseLevels()[l].name);
    auto* root = BuildPassportsPleaseLevel(nullptr, PassportsPleaseLevels()[l]);
    auto* level = root->GetComponent<PassportsPleaseLevelManager>();
    ASSERT_EQ(level->_customers.size(), counts[l]);
    std::set<bool> kinds;
    for (const auto& c : level->_customers) {
      kinds.insert(c->IsFake());
      EXPECT_FALSE(c->Name.empty() || c->BirthYear.empty() || c->City.empty());
      EXPECT_TRUE(c->StampIcon && c->PassportMaterial);
      int fakeRows = 0;
      for (const auto& row : c->CustomerInfo) fakeRows += row.IsFake ? 1 : 0;
      twoFakeRows |= fakeRows == 2;
      auto controller = c->_animator->runtimeAnimatorController();
      for (const char* take : {"Real_Take", "False_Take"}) {
        const auto& clip = controller->State(controller->StateIndex(take)).clip;
        ASSERT_NE(clip, nullptr);
        bool moveAway = false;
        for (const auto& e : clip->events) moveAway |= e.functionName == "MoveAway" && e.time == 0.6f && clip->length == 1.0f;
        EXPECT_TRUE(moveAway) << take;
      }
    }
    EXPECT_EQ(kinds, (std::set<bool>{false, true})) << "real and fake mixed";
    for (auto* device : {static_cast<PassportsPleaseDevice*>(level->_passportController.Get()),
                         static_cast<PassportsPleaseDevice*>(level->_tabletController.Get())}) {
      std::set<int> types;
      for (const auto& h : device->Hints()) {
        types.insert(static_cast<int>(h->HintType));
        const bool passport = device == level->_passportController.Get();
        EXPECT_EQ(h->IsHavingCheckBox, passport);
        EXPECT_EQ(h->IsHavingParticle, !passport);
      }
      EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4}));
    }
    engine::DestroyImmediate(root);
  }
  EXPECT_TRUE(twoFakeRows);
}

}  // namespace
}  // namespace passportspleasetest
