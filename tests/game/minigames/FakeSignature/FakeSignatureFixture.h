#pragma once
// The scraping game on the mini-game bench (the real scene, host and contract), on its
// authored levels or on levels of the test's own, with the game's helpers: its controller and
// objects, the time of the character's start event, objects reported scraped as their change
// counters report them, and the painting tool's state.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FakeSignature/CharacterAnimEvent.h"
#include "game/minigames/FakeSignature/Controller.h"
#include "game/minigames/FakeSignature/FakeSignatureMiniGameManager.h"
#include "game/minigames/FakeSignature/FakeSignatureTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakesignaturetest {

using namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts;
namespace GameData = MiniGameSystem::GameData;

class FakeSignatureFixture : public gamebench::MiniGameBench {
 protected:
  // Both start as soon as the game is live, so that the test hears the character's start event.
  void StartAuthored(int levelIndex) {
    Activate(GameData::MiniGameTypes::FakeSignature, levelIndex, false);
    Watch();
  }
  // Levels of the test's own, played at index 0.
  void StartOn(std::vector<FakeSignatureLevelSheet> levels) {
    Sheets() = std::move(levels);
    auto module = FakeSignatureModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) { return BuildFakeSignatureTemplate(parent, Sheets()); });
    };
    Activate(module, 0, false);
    Watch();
  }

  FakeSignatureMiniGameManager* Game() const { return MiniGameBench::Game<FakeSignatureMiniGameManager>(); }
  Controller* Control() const { return Game() ? Game()->_controller.Get() : nullptr; }
  ObjectToControl* Object(std::size_t index) const { return Control()->CurrentLevel()->ObjectToControls()[index].Get(); }
  std::size_t ObjectCount() const { return Control()->CurrentLevel()->ObjectToControls().size(); }
  engine::GameObject* Tool(std::size_t index) const { return Object(index)->PaintComponents(); }
  std::string CharacterState() const {
    return Control()->CurrentLevel()->CharacterAnimator()->GetCurrentAnimatorStateInfo(0).name;
  }

  void UntilStarted() { ASSERT_TRUE(AdvanceUntil([this] { return startedAt >= 0; }, 3)) << "no start event"; }
  // Frames until the current object is armed (its Warning haptic).
  void UntilArmed(std::size_t index) {
    ASSERT_TRUE(AdvanceUntil([this, index] { return Control()->IsArmed() && Control()->CurrentObject() == Object(index); }, 5))
        << "object " << index << " was never armed";
  }
  // The object's change counter reports it scraped, as the authored binding does.
  void ReportScraped(std::size_t index) {
    reportedAt = engine::Time::unscaledTime();
    Object(index)->OnScrapeCompleted();
  }

  // The run's outcome without the measured finish delay (checked on its own).
  std::vector<std::string> OutcomeWithoutDelay() const {
    auto out = Outcome();
    std::erase_if(out, [](const std::string& e) { return e.rfind("finish delay", 0) == 0; });
    return out;
  }
  int Haptics(engine::HapticTypes type) const { return HapticCount(type); }
  double LastHaptic(engine::HapticTypes type) const {
    const auto times = HapticTimes(type);
    return times.empty() ? -1 : times.back();
  }

  double startedAt = -1;
  double reportedAt = -1;

  static std::vector<FakeSignatureLevelSheet>& Sheets() {
    static std::vector<FakeSignatureLevelSheet> sheets;
    return sheets;
  }

 private:
  void Watch() {
    ASSERT_NE(Control(), nullptr);
    ASSERT_NE(Control()->CurrentLevel(), nullptr);
    auto* character = Control()->CurrentLevel()->CharacterAnimator()->gameObject();
    engine::AnimationEventHandlers::Register(character, CharacterAnimEvent::StartEvent, Game(), std::function<void()>([this] {
                                               if (startedAt < 0) startedAt = engine::Time::unscaledTime();
                                               journal.Add("start event");
                                             }));
  }
};

}  // namespace fakesignaturetest
