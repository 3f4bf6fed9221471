#pragma once
// The code reader game on the mini-game bench (the real scene, host and contract), with its
// helpers: the level, its reader and codes, the fill value of a code, a finger that holds the
// reader and moves it onto a code or by a world distance, and the answer buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/QRCode/QRCodeMinigameManager.h"
#include "game/minigames/QRCode/QRCodeTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace qrcodetest {

using namespace MiniGames::QRCode_Minigame::QRCodeScripts;
namespace GameData = MiniGameSystem::GameData;

class QRCodeFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.5 / 60;
  static constexpr float FillTime = 0.8f;

  // Starts the level and waits for the opening clip's end, which sets the level up.
  void Start(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::QRCode, levelIndex);
    ASSERT_NE(Level(), nullptr);
    ASSERT_TRUE(AdvanceUntil([this] { return !Reader()->_isDisabled; }, 4)) << "the opening clip did not end";
  }

  QRCodeMinigameManager* Game() const { return gamebench::MiniGameBench::Game<QRCodeMinigameManager>(); }
  QRCodeLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  QRCodeReaderController* Reader() const { return Level()->_readerController.Get(); }
  QRCodeReaderBehaviour* Device() const { return Reader()->_readerBehaviour.Get(); }
  QRCodeTargetBehaviour* Code(std::size_t i) const { return Level()->_targets[i].Get(); }
  float Fill(std::size_t i) const {
    return Code(i)->FillSprite()->material()->GetFloat(QRCodeReaderBehaviour::FillProperty);
  }
  QRCodeButton* ButtonFor(Falsity f) const { return f == Falsity::Real ? Level()->_realButton.Get() : Level()->_fakeButton.Get(); }
  Falsity Truth(std::size_t i) const { return Code(i)->Product().falsity; }
  Falsity Other(Falsity f) const { return f == Falsity::Real ? Falsity::Fake : Falsity::Real; }

  // ---- the finger on the drag area ----
  void Hold() {
    finger = engine::Vector2(540, 700);
    Press(finger);
  }
  // Moves the reader's target by the world distance (at the step the reader has now).
  void MoveBy(engine::Vector2 world, float seconds = 0.2f) {
    finger += world / Reader()->_stepValue;
    MoveTo(finger, seconds);
  }
  // Moves the reader onto code i and waits until it is on it.
  void OntoCode(std::size_t i) {
    for (int tries = 0; tries < 8 && !(Device()->IsOnTarget() && Device()->CurrentCode() == Code(i)); ++tries) {
      const auto to = Code(i)->transform()->position();
      const auto at = Reader()->_targetPosition;
      MoveBy({to.x - at.x, to.y - at.y});
      AdvanceUntil([this, i] { return Device()->IsOnTarget() && Device()->CurrentCode() == Code(i); }, 0.5);
    }
    ASSERT_TRUE(Device()->IsOnTarget() && Device()->CurrentCode() == Code(i)) << "the reader did not reach code " << i;
    onCodeAt = engine::Time::unscaledTime();
  }
  void UntilRead(std::size_t i) { ASSERT_TRUE(AdvanceUntil([this, i] { return Code(i)->IsRead; }, 3)); }
  void UntilButtonsOpen() {
    ASSERT_TRUE(AdvanceUntil(
        [this] {
          return ButtonFor(Falsity::Real)->transform()->localScale().x > 0.99f && !engine::Tween::IsTweening(ButtonFor(Falsity::Real)->gameObject()) &&
                 !engine::Tween::IsTweening(Game()->MiniGameCamera()->gameObject());
        },
        3));
  }
  // Reads code i (from a fresh press), lets go and gives the answer.
  void ReadAndAnswer(std::size_t i, Falsity answer) {
    ASSERT_TRUE(AdvanceUntil([this] { return !Reader()->_isDisabled && !engine::Tween::IsTweening(Device()->gameObject()); }, 3));
    Hold();
    OntoCode(i);
    UntilRead(i);
    Release();
    UntilButtonsOpen();
    Tap(ButtonFor(answer)->gameObject());
    answeredAt.push_back(engine::Time::unscaledTime());
  }

  engine::Vector2 finger{540, 700};
  double onCodeAt = -1;
  std::vector<double> answeredAt;
};

}  // namespace qrcodetest
