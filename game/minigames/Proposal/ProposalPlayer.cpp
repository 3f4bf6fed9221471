/*
 * Plays one run through simulated touches, so the detector gets its input the way it would from a
 * finger. The routine waits for control to be enabled, keeps one finger down through the whole
 * sweep, then waits for the decision buttons and taps one. It works out finger positions from the
 * detector's step size and the target's starting place, and reads the points and the answer from
 * the current level. If something it needs is gone at a check, it stops without marking itself
 * finished.
 */
#include "game/minigames/Proposal/ProposalPlayer.h"

#include "game/minigames/Proposal/ProposalMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

namespace {
constexpr int Finger = 0;
constexpr float MoveSeconds = 0.3f;
constexpr float WigglePixels = 12;  // past the drag threshold before the first point, within the bounds
constexpr double PointLimit = 6;
constexpr double DecisionDelay = 0.3;
const engine::Vector2 PressPoint{540, 700};
}  // namespace

void ProposalPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "Proposal player: the live mini-game is not the ring detector; left unplayed",
            &ProposalPlayer::Run, success);
}

engine::Routine ProposalPlayer::Run(ProposalMiniGameManager* game, bool success) {
  // The routine is suspended at each wait and the game may go away meanwhile, so it holds Refs and
  // tests them again afterwards.
  engine::Ref<ProposalMiniGameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<Controller> controller(live ? live->_controller.Get() : nullptr);
  if (!controller || !controller->CurrentLevel() || !controller->_detector) co_return;
  engine::Ref<Level> level(controller->CurrentLevel());
  engine::Ref<Detector> detector(controller->_detector.Get());

  // A destroyed detector also ends the wait, so the check below can stop the routine instead of
  // leaving it waiting.
  auto ready = [detector] { return !detector || detector->ControlEnabled(); };
  co_await engine::Wait::Until(ready);
  if (!live || !detector || !detector->_movementTargetTransform) co_return;
  // The finger's offset from the press moves the detector's target by _stepSize a pixel.
  const engine::Vector3 startTarget = detector->_movementTargetTransform->localPosition();
  const float perPixel = detector->_stepSize;
  // Inverts Detector::OnDrag: from a start of 0 and a step of 0.05, local (0.5, 0, 0.3) is 10
  // pixels right and 6 up, so the finger goes to (550, 706). This holds only while the target
  // stays inside its bounds, since clamped movement is lost.
  auto fingerFor = [&](const engine::Vector3& local) {
    return PressPoint + engine::Vector2((local.x - startTarget.x) / perPixel, (local.z - startTarget.z) / perPixel);
  };
  touches.Press(Finger, PressPoint);
  touches.MoveOver(Finger, PressPoint + engine::Vector2(0, WigglePixels), MoveSeconds);
  co_await engine::Wait::Until(idle);
  // The points are copied so that the loop does not walk the level's own vector across waits.
  std::vector<engine::Ref<DetectorTargetTrigger>> points(level->_detectorTargetTrigger.begin(), level->_detectorTargetTrigger.end());
  for (const auto& point : points) {
    if (!point || !detector->_movementTargetTransform->parent()) continue;
    const engine::Vector3 local = detector->_movementTargetTransform->parent()->InverseTransformPoint(point->transform()->position());
    touches.MoveOver(Finger, fingerFor(local), MoveSeconds);
    co_await engine::Wait::Until(idle);
    auto pointOn = [point] { return !point || point->IsOn(); };
    // The finger may arrive before the point is lit, so the hold is timed only from when it comes
    // on.
    co_await engine::Wait::Until(pointOn);
    // Polls every 0.05 s until the point goes off, and gives up after about 6 s so an unfinished
    // point can't keep the finger here.
    for (double held = 0; point && point->IsOn() && held < PointLimit; held += 0.05) co_await engine::Wait::Seconds(0.05);
    if (!live || !detector) co_return;
  }
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  Step("ring swept");

  engine::Ref<engine::GameObject> buttons(controller->_buttonsParent.Get());
  auto deciding = [buttons] { return !buttons || buttons->activeInHierarchy(); };
  co_await engine::Wait::Until(deciding);
  co_await engine::Wait::Seconds(DecisionDelay);
  if (!live || !buttons || !level) co_return;
  // For a fake ring, success gives false == true, so it says Fake, which is right; failure gives
  // false == false, so it says Real, which is wrong.
  const bool sayReal = level->isObjectReal == success;
  if (auto* button = buttons->transform()->Find(sayReal ? "Real" : "Fake")) {
    if (const auto at = engine::TouchScript::ScreenPointOf(button->gameObject())) touches.Tap(*at, Finger);
    co_await engine::Wait::Until(idle);
  }
  Step(sayReal ? "called it real" : "called it fake");
  SetFinished(true);
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
