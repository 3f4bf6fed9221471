// The authored cards can pay both ways: the reading zone and the slot's entry lie inside every
// card's drag bounds (a zone outside them could never be reached), the slot's end lies within
// the swipe bounds, and the slot's out placement lies outside its entry zone (else the card
// would drop straight back in).
#include <gtest/gtest.h>

#include <cmath>

#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardTemplate.h"
#include "platform/engine/Assets.h"
#include "tests/support/EngineFixture.h"

namespace fakecreditcardtest {
namespace {

using namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts;

class FakeCreditCardContentTest : public testsupport::EngineFixture {};

TEST_F(FakeCreditCardContentTest, EveryCardCanReachTheReaderAndTheSlot) {
  auto* root = BuildFakeCreditCardTemplate(nullptr);
  auto* game = root->GetComponent<FakeCreditCardMinigameManager>();
  ASSERT_EQ(game->_levels.size(), static_cast<std::size_t>(FakeCreditCardLevelCount));
  for (const auto& levelTemplate : game->_levels) {
    auto* level = engine::Assets::Instantiate(levelTemplate, root->transform())->GetComponent<FakeCCLevelManager>();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->_cardControllers.empty());
    for (const auto& card : level->_cardControllers) {
      SCOPED_TRACE(card->name());
      auto inside = [&](const engine::Vector3& p) {
        return p.x >= card->_xMinClamp && p.x <= card->_xMaxClamp && p.z >= card->_zMinClamp && p.z <= card->_zMaxClamp;
      };
      const auto* behaviour = card->CardBehaviour();
      ASSERT_NE(behaviour, nullptr);
      EXPECT_TRUE(inside(behaviour->_contactlessPoint->position())) << "the reading zone";
      EXPECT_TRUE(inside(card->_triggerChangePosition)) << "the slot's entry";
      const float end = behaviour->_slideEndPoint->position().z;
      EXPECT_GE(end, card->_slideMinClamp - behaviour->_endCheckDistance);
      EXPECT_LE(end, card->_slideMaxClamp);
      const auto out = card->_outSwipePosition->position();
      EXPECT_GT(std::abs(out.x - card->_triggerChangePosition.x), card->_changeDistanceX) << "out of the entry zone";
    }
  }
}

}  // namespace
}  // namespace fakecreditcardtest
