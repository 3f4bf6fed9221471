#pragma once
// The radioactive stones on the mini-game bench (the real scene, host and contract), on the
// authored setup or on stones of the test's own, with the game's helpers: the device, the
// stones, holds on the device, the two decisions and the outcome the contract heard.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/RadioactiveStone/RadioactiveStoneGameplayManager.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneMinigameManager.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace radioactivestonetest {

using namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts;
namespace GameData = MiniGameSystem::GameData;

class RadioactiveStoneFixture : public gamebench::MiniGameBench {
 protected:
  void StartAuthored(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::RadioactiveStone, levelIndex);
    ASSERT_NE(Gameplay(), nullptr);
  }
  // A setup of the test's own: the stones' truths and the spectrum's length.
  void StartOn(std::vector<Radioactivity> stones, int length = RadioactiveStoneSpectrumLength) {
    Stones() = std::move(stones);
    SpectrumLength() = length;
    auto module = RadioactiveStoneModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
        return BuildRadioactiveStoneTemplate(parent, Stones(), SpectrumLength());
      });
    };
    Activate(module, 0);
    ASSERT_NE(Gameplay(), nullptr);
  }

  RadioactiveStoneMinigameManager* Game() const { return MiniGameBench::Game<RadioactiveStoneMinigameManager>(); }
  RadioactiveStoneGameplayManager* Gameplay() const {
    return Game() ? Game()->gameObject()->GetComponentInChildren<RadioactiveStoneGameplayManager>(true) : nullptr;
  }
  RadioDeviceBehaviour* Device() const { return Gameplay()->_radioDeviceBehaviour.Get(); }
  RadioactiveStone* Stone(std::size_t index) const { return Gameplay()->_radioactiveStones[index].Get(); }
  std::string Label() const { return Device()->_loadingText->text; }
  std::string CustomerState() const { return Gameplay()->_customer->GetCurrentAnimatorStateInfo(0).name; }
  float Shape(int index) const { return Gameplay()->_customerHead->GetBlendShapeWeight(index); }

  // Frames until the stone is the device's and rests on the analysis spot.
  void UntilOnSpot(std::size_t index, double limit = 5) {
    auto* stone = Stone(index);
    ASSERT_TRUE(AdvanceUntil(
        [this, stone] {
          return Device()->RadioactiveStone == stone && !engine::Tween::IsTweening(stone->gameObject()) &&
                 std::abs(stone->transform()->position().y - RadioactiveStone::SpotY) < 1e-3f && Device()->IsRegistered();
        },
        limit))
        << "stone " << index << " never settled; " << ContractJoined();
  }
  void HoldDevice() { Press(Device()->gameObject()); }
  // Holds until the label shows, then lets go.
  void Analyse(std::size_t index) {
    UntilOnSpot(index);
    HoldDevice();
    ASSERT_TRUE(AdvanceUntil([this] { return !Label().empty(); }, 5)) << ContractJoined();
    Release();
  }
  // Frames until both buttons have grown.
  void UntilButtonsShown() {
    ASSERT_TRUE(AdvanceUntil(
        [this] {
          return Gameplay()->_realButton->transform()->localScale().x >= RadioactiveStoneDecisionButton::ShownScale - 1e-3f &&
                 !engine::Tween::IsTweening(Gameplay()->_realButton->gameObject());
        },
        2));
  }
  // Keeps (True) or blows up (False) the analysed stone; the time of the click.
  double Decide(Radioactivity answer) {
    UntilButtonsShown();
    auto* button = answer == Radioactivity::True ? Gameplay()->_realButton.Get() : Gameplay()->_fakeButton.Get();
    Tap(button->gameObject());
    Frames(1);  // the click comes with the release
    return decidedAt = LastTransient();
  }

  double LastTransient() const {
    double at = -1;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Transient") at = c.time;
    return at;
  }

  double decidedAt = -1;

  static std::vector<Radioactivity>& Stones() {
    static std::vector<Radioactivity> stones;
    return stones;
  }
  static int& SpectrumLength() {
    static int length = RadioactiveStoneSpectrumLength;
    return length;
  }
};

}  // namespace radioactivestonetest
