#pragma once
// The gold bite on the mini-game bench (the real scene, host and contract), on its authored
// level or on coins of the test's own, with the game's helpers: the level, the coins, drags of
// a coin to a world point and the outcome the contract heard.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/GoldenBite/GoldenBiteLevelManager.h"
#include "game/minigames/GoldenBite/GoldenBiteMinigameManager.h"
#include "game/minigames/GoldenBite/GoldenBiteTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace goldenbitetest {

using namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts;
namespace GameData = MiniGameSystem::GameData;

class GoldenBiteFixture : public gamebench::MiniGameBench {
 protected:
  void StartAuthored() {
    Activate(GameData::MiniGameTypes::GoldenBite, 0);
    ASSERT_NE(Level(), nullptr);
  }
  // A level of the test's own: its coins' truths in order.
  void StartOn(std::vector<Falsity> coins) {
    Coins() = std::move(coins);
    auto module = GoldenBiteModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
        return BuildGoldenBiteTemplate(parent, {GoldenBiteLevelSheet{"Level_Test", Coins()}});
      });
    };
    Activate(module, 0);
    ASSERT_NE(Level(), nullptr);
  }

  GoldenBiteMinigameManager* Game() const { return MiniGameBench::Game<GoldenBiteMinigameManager>(); }
  GoldenBiteLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  GoldenBiteCoinController* Coin(int index) const {
    auto* t = Level()->transform()->Find("Coin_" + std::to_string(index));
    return t ? t->gameObject()->GetComponent<GoldenBiteCoinController>() : nullptr;
  }
  engine::Vector3 Mouth() const { return Coin(0)->_bitePosition->position(); }
  engine::Vector3 At(const GoldenBiteCoinController* coin) const { return coin->transform()->position(); }

  // Finger down on the coin, over to the world point, and held there.
  void Hold(GoldenBiteCoinController* coin, const engine::Vector3& to, float seconds = 0.3f) {
    Press(coin->gameObject());
    MoveTo(to, seconds);
  }
  // Frames until the coin has settled at the mouth and the buttons are armed.
  bool UntilButtons(double limit = 4) {
    return AdvanceUntil([this] { return Level() && Level()->Buttons().IsArmed(); }, limit);
  }
  // Brings the coin in play to the mouth and answers once the buttons are armed.
  void Answer(Falsity answer) {
    auto* coin = Level()->CurrentCoin();
    ASSERT_NE(coin, nullptr);
    Hold(coin, engine::Vector3(At(coin).x, Mouth().y, coin->_offsetZ));
    ASSERT_TRUE(AdvanceUntil([coin] { return coin->IsLocked(); }, 2)) << "the coin never reached the mouth's height";
    Release();
    ASSERT_TRUE(UntilButtons()) << ContractJoined();
    Tap((answer == Falsity::Real ? Level()->Buttons().realButton : Level()->Buttons().fakeButton)->gameObject());
  }

  std::string TesterState() const {
    return Level()->SelectedTester()->_animator->GetCurrentAnimatorStateInfo(0).name;
  }

  static std::vector<Falsity>& Coins() {
    static std::vector<Falsity> coins;
    return coins;
  }
};

}  // namespace goldenbitetest
