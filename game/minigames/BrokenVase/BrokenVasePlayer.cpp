/*
 * Plays the vase game through scripted touches, as a coroutine that waits on the game's state
 * between gestures. For each vase it fits the pieces one after another, waits for the buttons and
 * taps one of them. Objects can be destroyed during a wait, so references are tested again before
 * they are used. A step that fails logs its reason and breaks out of the loops, which leads to the
 * SetFinished call at the end.
 */
#include "game/minigames/BrokenVase/BrokenVasePlayer.h"

#include <string>
#include <vector>

#include "game/minigames/BrokenVase/BrokenVaseGameplayManager.h"
#include "game/minigames/BrokenVase/BrokenVaseMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

namespace {

constexpr int Finger = 0;
// Longer than the piece's LiftSeconds (0.15), so the lift is over before the piece's screen point
// is read.
constexpr float LiftWaitSeconds = 0.2f;
constexpr float CarrySeconds = 0.4f;
// Counted from the start of the carry, so it covers the 0.4 s of movement and leaves about 1.1 s
// of holding.
constexpr double FitWaitSeconds = 1.5;
// Longer than the piece's ReturnSeconds (0.1), so the next attempt presses a piece that is back at
// its start.
constexpr double ReturnWaitSeconds = 0.2;
constexpr int Attempts = 3;

void Fail(const std::string& text) { engine::Debug::LogError("BrokenVase player: " + text); }

}  // namespace

void BrokenVasePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "BrokenVase player: the live mini-game is not the vase game; left unplayed",
            &BrokenVasePlayer::Run, success);
}

engine::Routine BrokenVasePlayer::Run(BrokenVaseMinigameManager* game, bool success) {
  engine::Ref<BrokenVaseMinigameManager> live(game);
  engine::Ref<BrokenVaseGameplayManager> gameplay(game->_gameplayManager.Get());
  engine::Ref<engine::Camera> camera(game->_camera.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay || !camera) {
    Fail("the game has no gameplay or camera; left unplayed");
    SetFinished(true);
    co_return;
  }
  engine::Ref<BrokenVaseButton> real = gameplay->_realButton;
  engine::Ref<BrokenVaseButton> fake = gameplay->_fakeButton;
  // A copy, so the loop's indexes hold whatever happens to the gameplay's own list; the pieces are
  // copied below for the same use.
  const std::vector<engine::Ref<VaseBehaviour>> row = gameplay->_vaseList;

  for (std::size_t v = 0; v < row.size(); ++v) {
    const engine::Ref<VaseBehaviour> vase = row[v];
    const std::string vaseName = "vase " + std::to_string(v + 1);
    if (!vase) {
      Fail(vaseName + " is missing");
      break;
    }
    const std::vector<engine::Ref<BrokenPieceBehaviour>> pieces = vase->_brokenPieces;
    bool allFit = true;
    for (std::size_t p = 0; p < pieces.size() && allFit; ++p) {
      const engine::Ref<BrokenPieceBehaviour> piece = pieces[p];
      // Taken anew for each piece, so every one gets the full StepLimitSeconds to become playable.
      const double start = RunningTime();
      auto timedOut = [this, start] { return RunningTime() - start > StepLimitSeconds; };
      // Offered and slid in: on, not moving, and playable.
      auto playable = [piece, timedOut] {
        return !piece || (piece->gameObject()->activeInHierarchy() && !engine::Tween::IsTweening(piece->gameObject())) || timedOut();
      };
      co_await engine::Wait::Until(playable);
      // The wait also ends for a destroyed piece or at the time limit, so success is told apart
      // here.
      if (!live || !piece || !camera || timedOut()) {
        allFit = false;
        break;
      }
      for (int attempt = 0; attempt < Attempts && piece && !piece->_isFit; ++attempt) {
        const auto from = engine::TouchScript::ScreenPointOf(piece->gameObject());
        // Without a screen point there is nothing to press; the piece is then reported as not
        // fitted below.
        if (!from) break;
        touches.Press(Finger, *from);
        touches.Wait(Finger, LiftWaitSeconds);
        co_await engine::Wait::Until(idle);
        if (!live || !piece || !camera) break;
        // Lifted: carry it in front of its place; the depth follows by itself.
        const engine::Vector3 here = camera->WorldToScreenPoint(piece->transform()->position());
        const engine::Vector3 there = camera->WorldToScreenPoint(piece->_targetPosition);
        // The finger moves by the offset between the two screen points, not to the place itself,
        // because the lift has shifted the piece away from it. Example: finger at (540, 600),
        // piece at (540, 680), place at (540, 900): the finger goes to (540, 820).
        touches.MoveOver(Finger, *from + engine::Vector2(there.x - here.x, there.y - here.y), CarrySeconds);
        const double carried = RunningTime();
        auto fitted = [this, piece, carried] { return !piece || piece->_isFit || RunningTime() - carried > FitWaitSeconds; };
        co_await engine::Wait::Until(fitted);
        // Let go in either case; a piece that has not fitted flies back on this release.
        touches.Release(Finger);
        co_await engine::Wait::Until(idle);
        if (piece && !piece->_isFit) co_await engine::Wait::Seconds(ReturnWaitSeconds);
      }
      if (!live || !piece || !piece->_isFit) {
        Fail(vaseName + ": piece " + std::to_string(p + 1) + " did not fit");
        allFit = false;
        break;
      }
      Step(vaseName + ": piece " + std::to_string(p + 1) + " fitted");
    }
    if (!allFit) break;

    const double start = RunningTime();
    auto buttonsUp = [real, fake, this, start] {
      // OnVaseCompleted registers both buttons in one call, so the Real button's registration
      // stands for both.
      return !real || !fake || (real->Shown() && fake->Shown() && real->Registered()) || RunningTime() - start > StepLimitSeconds;
    };
    co_await engine::Wait::Until(buttonsUp);
    if (!live || !real || !fake || !vase || !real->Shown()) {
      Fail(vaseName + ": the buttons did not come up");
      break;
    }
    // The sheet: each vase's truth; a failure play calls the first one wrong.
    const bool callFake = success ? vase->Fake : !vase->Fake;
    // With a real vase followed by a fake one, a success play taps Real and then Fake; a failure
    // play taps Fake on the first vase and stops.
    auto& button = callFake ? fake : real;
    if (!touches.Tap(button->gameObject(), Finger)) {
      Fail(std::string("no ") + (callFake ? "Fake" : "Real") + " button to tap");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(vaseName + ": called " + (callFake ? "Fake" : "Real"));
    // A fake called fake ends the level; so does any wrong call; so does the row's end.
    if (!success || callFake || v + 1 == row.size()) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
