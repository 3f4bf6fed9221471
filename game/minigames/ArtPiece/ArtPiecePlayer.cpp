/*
 * Plays a live art piece level by scripted touches: brushes the dust off in rows, holds the device
 * on each spot until a verdict shows, then taps the answer that wins or loses as asked. Run is a
 * coroutine that issues touches and waits for them to go idle. Objects can be destroyed while it
 * is suspended, so it holds them as Refs and checks for loss again after waits.
 */
#include "game/minigames/ArtPiece/ArtPiecePlayer.h"

#include "game/minigames/ArtPiece/ArtPieceBrushController.h"
#include "game/minigames/ArtPiece/ArtPieceDeviceController.h"
#include "game/minigames/ArtPiece/ArtPieceFrameBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceHintBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceLevelManager.h"
#include "game/minigames/ArtPiece/ArtPieceMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

namespace {
constexpr int Finger = 0;
constexpr float RowStep = 0.6f;      // world units between brushed rows
constexpr float Overreach = 0.5f;    // past the painting's edge
constexpr float RowSeconds = 0.5f;
constexpr float BrushInSeconds = 0.5f;
constexpr double StageLimitSeconds = 30;
constexpr double SpotLimitSeconds = 5;
}  // namespace

void ArtPiecePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "ArtPiece player: the live mini-game is not the art piece inspection; left unplayed",
            &ArtPiecePlayer::Run, success);
}

engine::Routine ArtPiecePlayer::Run(ArtPieceMinigameManager* game, bool success) {
  engine::Ref<ArtPieceMinigameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<ArtPieceLevelManager> level(live->CurrentLevel());
  if (!level || !level->_frameBehaviour || !level->_brushController || !level->_deviceController || !live->MiniGameCamera()) {
    engine::Debug::LogError("ArtPiece player: the game has no level");
    co_return;
  }
  engine::Ref<ArtPieceFrameBehaviour> frame(level->_frameBehaviour.Get());
  engine::Ref<ArtPieceBrushController> brush(level->_brushController.Get());
  engine::Ref<ArtPieceDeviceController> device(level->_deviceController.Get());
  auto screen = [live](float x, float y, float z) {
    // Touches need screen points; once the game is gone this yields the zero point instead of
    // using its camera.
    const auto p = live ? live->MiniGameCamera()->WorldToScreenPoint(engine::Vector3(x, y, z)) : engine::Vector3(0.0f);
    return engine::Vector2(p.x, p.y);
  };
  // Brush targets have no depth of their own, so they are projected at the painting's z.
  const float z = frame->transform()->position().z;

  // The dust: zig-zag rows over the whole painting, past its edges, until it is gone.
  co_await engine::Wait::Seconds(BrushInSeconds);
  if (!live || !frame) co_return;
  auto dustGone = [frame] { return !frame || !frame->_dustLayer || !frame->_dustLayer->activeSelf(); };
  const float left = brush->_minX - Overreach, right = brush->_maxX + Overreach;
  touches.Press(Finger, screen(left, brush->_maxY, z));
  co_await engine::Wait::Until(idle);
  // Passes repeat until the dust is gone. The 30 s limit is checked only between passes, so it
  // does not cut short a pass under way.
  for (double until = RunningTime() + StageLimitSeconds; !dustGone() && RunningTime() < until;) {
    bool toRight = true;
    for (float y = brush->_maxY; !dustGone(); y -= RowStep) {
      // The last row is clamped to the edge: from 1 down to -1 the rows are 1, 0.4, -0.2, -0.8 and
      // then -1 instead of -1.4.
      const float row = std::max(y, brush->_minY);
      touches.MoveOver(Finger, screen(toRight ? right : left, row, z), RowSeconds);
      touches.MoveOver(Finger, screen(toRight ? right : left, std::max(row - RowStep, brush->_minY), z), RowSeconds / 4);
      co_await engine::Wait::Until(idle);
      toRight = !toRight;
      // y keeps falling while row stays clamped, so without this break the bottom row would repeat
      // until the dust is gone.
      if (row <= brush->_minY) break;
    }
  }
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  if (!live || !frame) co_return;
  Step("dust brushed off");

  // The device on each spot, held until the spot's verdict shows.
  auto deviceIn = [device] { return !device || (device->transform()->localScale().x >= 1 && !engine::Tween::IsTweening(device->gameObject())); };
  // OutBack overshoots, so the scale passes 1 before the pop-in ends; the device takes input only
  // once that tween completes, hence the second test.
  co_await engine::Wait::Until(deviceIn);
  for (std::size_t i = 0; i < frame->_hintBehaviours.size(); ++i) {
    engine::Ref<ArtPieceHintBehaviour> spot(frame->_hintBehaviours[i].Get());
    if (!live || !spot || !device) co_return;
    const auto at = spot->transform()->position();
    touches.Press(Finger, screen(at.x, at.y, at.z));
    co_await engine::Wait::Until(idle);
    const double until = RunningTime() + SpotLimitSeconds;
    // Ends on either verdict, on the loss of the device or after 5 s. A verdict shows only after
    // _fillTime, so that must stay below the limit.
    auto verdict = [this, device, until] {
      return !device || RunningTime() > until || (device->_realParent && device->_realParent->activeSelf()) ||
             (device->_fakeParent && device->_fakeParent->activeSelf());
    };
    co_await engine::Wait::Until(verdict);
    // Lifting the finger hides the verdict, so the next spot's wait does not end on the old one.
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    Step("spot " + std::to_string(i) + " measured");
  }

  // The answer by the sheet, once the shared input has made way for the buttons.
  auto deciding = [live] { return !live || !live->_inputHandler || !live->_inputHandler->gameObject()->activeSelf(); };
  co_await engine::Wait::Until(deciding);
  co_await engine::Wait::Seconds(DecisionDelay);
  if (!live || !frame) co_return;
  bool sheetSaysFake = false;
  for (const auto& spot : frame->_hintBehaviours) sheetSaysFake = sheetSaysFake || (spot && spot->IsFake);
  // With a fake spot, success taps Fake and failure taps Real; with none, success compares false
  // with true and taps Real, and failure compares false with false and taps Fake.
  const bool tapFake = sheetSaysFake == success;
  auto* decision = live->_decisionStageAnimation ? live->_decisionStageAnimation->gameObject() : nullptr;
  auto* button = decision ? decision->transform()->Find(tapFake ? "Fake" : "Real") : nullptr;
  if (button) {
    if (const auto point = engine::TouchScript::ScreenPointOf(button->gameObject())) touches.Tap(*point, Finger);
    co_await engine::Wait::Until(idle);
  }
  Step(tapFake ? "called it fake" : "called it real");
  SetFinished(true);
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
