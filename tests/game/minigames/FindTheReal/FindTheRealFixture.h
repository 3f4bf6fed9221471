#pragma once
// The shell game on the mini-game bench (the real scene, host and contract), on its authored
// scene or on boxes of the test's own, with the game's helpers: the boxes, the intro, the first
// touch, the shuffle and the transient haptics.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ui/panels/GamePanelUI.h"
#include "game/minigames/FindTheReal/FindTheRealGameplayManager.h"
#include "game/minigames/FindTheReal/FindTheRealMinigameManager.h"
#include "game/minigames/FindTheReal/FindTheRealTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace findtherealtest {

using namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts;
namespace GameData = MiniGameSystem::GameData;

class FindTheRealFixture : public gamebench::MiniGameBench {
 protected:
  void StartAuthored(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::FindTheReal, levelIndex);
    ASSERT_NE(Gameplay(), nullptr);
    WatchFirstTouch();
  }
  // A scene of the test's own: which boxes are real.
  void StartOn(std::vector<bool> realBoxes) {
    RealBoxes() = std::move(realBoxes);
    auto module = FindTheRealModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) { return BuildFindTheRealTemplate(parent, RealBoxes()); });
    };
    Activate(module, 0);
    ASSERT_NE(Gameplay(), nullptr);
    WatchFirstTouch();
  }

  FindTheRealMinigameManager* Game() const { return MiniGameBench::Game<FindTheRealMinigameManager>(); }
  FindTheRealGameplayManager* Gameplay() const {
    return Game() ? Game()->gameObject()->GetComponentInChildren<FindTheRealGameplayManager>(true) : nullptr;
  }
  GiftBoxBehaviour* Box(std::size_t index) const { return Gameplay()->_boxList[index].Get(); }
  engine::GameObject* Item(std::size_t index) const { return Box(index)->_watch.Get(); }
  bool ItemShown(std::size_t index) const {
    return glm::distance(Item(index)->transform()->position(), GiftBoxBehaviour::DisplayPoint) < 1e-3f;
  }
  bool InIntro() const { return Game()->_camera->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Intro"); }
  bool Shuffling() const { return Gameplay()->_shuffleAnimator->enabled(); }
  bool Shuffled() const {
    return Shuffling() && Gameplay()->_shuffleAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shuffled");
  }
  std::string BoxState(std::size_t index) const { return Box(index)->_animator->GetCurrentAnimatorStateInfo(0).name; }

  void UntilIntroEnds() { ASSERT_TRUE(AdvanceUntil([this] { return !InIntro(); }, 3)); }
  // The first touch, on the middle of the screen, once the intro has played.
  void FirstTouch() {
    UntilIntroEnds();
    Tap(engine::Vector2(540, 960));
    ASSERT_GE(firstTouchAt, 0) << "the first touch did not count";
  }
  void UntilShuffled() { ASSERT_TRUE(AdvanceUntil([this] { return Shuffled(); }, 6)); }
  // Taps the box (the click comes with the release, a frame after the tap's last step) and
  // notes when the first counted tap came.
  void TapBox(std::size_t index) {
    Tap(Box(index)->gameObject());
    Frames(2);
    if (tappedAt < 0) tappedAt = lastTap;
  }
  // Restarts the level from the game panel and waits for the fresh game's intro.
  void RestartIntoTheIntro() {
    engine::Ref<FindTheRealMinigameManager> old(Game());
    ASSERT_TRUE(Click(scene->canvas.panel->_refreshLevelButton.Get()));
    ASSERT_TRUE(AdvanceUntil([this, old] { return Game() && Game() != old.Get() && InIntro(); }, 5)) << ContractJoined();
    firstTouchAt = tappedAt = lastTap = -1;
    WatchFirstTouch();
  }

  // Transient haptics of the given intensity since the last clear.
  int Transients(float intensity) const {
    int n = 0;
    for (const auto& c : engine::Haptics::calls()) n += c.operation == "Transient" && c.intensity == intensity;
    return n;
  }

  double firstTouchAt = -1;
  double tappedAt = -1;
  double lastTap = -1;

  static std::vector<bool>& RealBoxes() {
    static std::vector<bool> boxes;
    return boxes;
  }

 private:
  void WatchFirstTouch() {
    Gameplay()->_genericInputHandler->OnFirstTouch.Subscribe(
        [this](const MiniGameSystem::Input::PointerData&) { firstTouchAt = engine::Time::unscaledTime(); });
    for (auto& box : Gameplay()->_boxList)
      box->OnSelected.Subscribe([this](GiftBoxBehaviour*) { lastTap = engine::Time::unscaledTime(); });
  }
};

}  // namespace findtherealtest
