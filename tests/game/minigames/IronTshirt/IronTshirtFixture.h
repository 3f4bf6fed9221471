#pragma once
// The shirt ironing on the mini-game bench (the real scene, host and contract), with the
// game's helpers: the level, the iron, the current customer and shirt, sweeps of the board by
// a finger until the sticker shows, and the decision buttons.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/IronTshirt/IronTshirtLevelManager.h"
#include "game/minigames/IronTshirt/IronTshirtMinigameManager.h"
#include "game/minigames/IronTshirt/IronTshirtTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace irontshirttest {

using namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts;
namespace GameData = MiniGameSystem::GameData;

class IronTshirtFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static inline const engine::Vector2 Centre{540, 960};

  void Start(int level = 0) {
    Activate(GameData::MiniGameTypes::IronTshirt, level);
    ASSERT_NE(Level(), nullptr);
  }

  IronTshirtMinigameManager* Game() const { return MiniGameBench::Game<IronTshirtMinigameManager>(); }
  IronTshirtLevelManager* Level() const { return Game() ? Game()->_currentLevel.Get() : nullptr; }
  IronTshirt_IronController* Iron() const { return Level()->_ironController.Get(); }
  IronTshirtCustomerBehaviour* Customer(std::size_t i) const { return Level()->_customerBehaviours[i].Get(); }
  IronTshirt_TshirtController* Shirt(std::size_t i) const { return Customer(i)->_tshirtController.Get(); }
  std::string CustomerState(std::size_t i) const { return Customer(i)->_animator->GetCurrentAnimatorStateInfo(0).name; }
  engine::GameObject* Button(bool fake) const {
    return Game()->_decisionButtons->transform()->Find(fake ? "FakeButton" : "RealButton")->gameObject();
  }
  bool ButtonsIn() const { return Button(false)->transform()->localScale().x >= 1 && Button(true)->transform()->localScale().x >= 1; }
  bool StickerShown(std::size_t i) const {
    return Shirt(i)->_fakeStickerParent->transform()->localScale().x > 0 || Shirt(i)->_realStickerParent->transform()->localScale().x > 0;
  }

  void UntilIronIn(std::size_t i, double limit = 6) {
    ASSERT_TRUE(AdvanceUntil([this, i] { return Iron()->IsEnabled() && Shirt(i)->IsActive(); }, limit))
        << "the iron never came for customer " << i << "; " << ContractJoined();
  }
  // Sweeps the board row by row until the shirt's sticker shows, then lets go.
  void IronUntilSticker(std::size_t i) {
    Press(Centre);
    engine::Vector2 at = Centre + engine::Vector2(-220, -220);
    MoveTo(at, 0.3f);
    for (int row = 0; row < 12 && !StickerShown(i); ++row) {
      at.x += row % 2 == 0 ? 440 : -440;
      MoveTo(at, 0.3f);
      at.y += 40;
      MoveTo(at, 0.1f);
    }
    Release();
    ASSERT_TRUE(StickerShown(i)) << "changed " << Shirt(i)->_changeCounter->changedCount() << " of " << Shirt(i)->_targetChangeValue;
  }
  void UntilButtonsIn() { ASSERT_TRUE(AdvanceUntil([this] { return ButtonsIn(); }, 3)) << ContractJoined(); }
  // Customer i served and called; the time of the press.
  double Serve(std::size_t i, bool callFake) {
    UntilIronIn(i);
    IronUntilSticker(i);
    UntilButtonsIn();
    Tap(Button(callFake));
    return engine::Time::unscaledTime();
  }
};

}  // namespace irontshirttest
