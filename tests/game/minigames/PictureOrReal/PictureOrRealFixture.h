#pragma once
// The picture-or-real game on the mini-game bench (the real scene, host and contract), with
// the game's own helpers: its level, stages, Decide button and stamp, and one stage played by
// touches step by step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/PictureOrReal/PictureOrRealLevelManager.h"
#include "game/minigames/PictureOrReal/PictureOrRealMinigameManager.h"
#include "game/minigames/PictureOrReal/PictureOrRealPlayer.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace pictureorrealtest {

using namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class PictureOrRealFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static inline const engine::Vector2 TurnFrom{540, 1300};

  void StartLevel(int index) {
    Activate(Kind::PictureOrReal, index);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
  }

  PictureOrRealMinigameManager* Game() const { return MiniGameBench::Game<PictureOrRealMinigameManager>(); }
  PictureOrRealLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  PictureOrRealStageController* Stage(int i) const { return Level()->_stages[static_cast<std::size_t>(i)].Get(); }
  PictureOrRealDecideButton* Decide() const { return Game()->_decideButton.Get(); }
  PictureOrRealStampBehaviour* Stamp() const { return Level()->_stampBehaviour.Get(); }
  float DecideY() const { return Decide()->_rectTransform->anchoredPosition().y; }
  float TurnOf(int i) const { return Stage(i)->transform()->rotation().y; }
  std::string HandState() const { return Game()->_tutorialHand->GetCurrentAnimatorStateInfo(0).name; }
  double Now() const { return engine::Time::unscaledTime(); }
  void AdvanceTo(double time) {
    AdvanceUntil([&] { return Now() >= time; }, time - Now() + 1);
  }

  static bool Moving(PictureOrRealBoardBehaviour* board) { return engine::Tween::IsTweening(board->gameObject()); }
  // Frames until the stage's boards have come in.
  void WaitForBoards(int i) {
    auto* stage = Stage(i);
    ASSERT_TRUE(AdvanceUntil([&] { return stage->gameObject()->activeSelf() && !Moving(stage->_realBoard.Get()) && !Moving(stage->_fakeBoard.Get()); }, 10))
        << "the boards of stage " << i << " never came in";
  }
  // A sideways drag on the drag area; the time of its first drag event.
  double Turn(float pixels, float seconds = 0.3f) {
    Press(TurnFrom);
    const double started = Now();
    MoveTo(TurnFrom + engine::Vector2(pixels, 0), seconds);
    Release();
    return started;
  }
  void WaitForDecide() {
    ASSERT_TRUE(AdvanceUntil([&] { return Decide()->_isEnabled; }, 5)) << "Decide never rose";
  }
  void WaitForStamp() {
    ASSERT_TRUE(AdvanceUntil([&] { return Stage(Level()->CurrentStageIndex())->_fakeBoard->_isEnabled; }, 5))
        << "the stamp never joined";
  }
  // Stage i from its boards' entry to the stamp on the picture (or the real object).
  void PlayStage(int i, bool stampPicture) {
    WaitForBoards(i);
    Turn(150);
    WaitForDecide();
    Tap(Decide()->gameObject());
    WaitForStamp();
    auto* stage = Stage(i);
    Tap((stampPicture ? stage->_fakeBoard : stage->_realBoard)->gameObject());
  }

  std::vector<std::string> StageEntries() const {
    std::vector<std::string> out;
    for (const auto& text : ContractTexts())
      if (text.rfind("stage ", 0) == 0) out.push_back(text);
    return out;
  }
  std::vector<std::string> ScoreEntries() const {
    std::vector<std::string> out;
    for (const auto& text : ContractTexts())
      if (text.rfind("score ", 0) == 0) out.push_back(text);
    return out;
  }
};

}  // namespace pictureorrealtest
