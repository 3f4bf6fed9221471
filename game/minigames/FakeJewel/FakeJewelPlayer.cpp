/*
 * Drives the jewel inspection with simulated touches in three parts: drag the loose pieces home,
 * steer the spray over the spots, tap the decision. Drags aim at world positions turned into
 * screen points, while the spray aims through offsets from the point where the d-pad was pressed.
 * Everything runs in one coroutine with one finger, and each gesture is waited out before the next
 * begins. Objects may vanish during a wait, so they are held by refs and tested again before use.
 */
#include "game/minigames/FakeJewel/FakeJewelPlayer.h"

#include <cmath>

#include "game/minigames/FakeJewel/FakeJewel_DragObject.h"
#include "game/minigames/FakeJewel/FakeJewel_FisfisBehaviour.h"
#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"
#include "game/minigames/FakeJewel/FakeJewel_InputManager.h"
#include "game/minigames/FakeJewel/FakeJewel_Level.h"
#include "game/minigames/FakeJewel/FakeJewel_Minigame.h"
#include "game/minigames/FakeJewel/FakeJewel_ParticableObjects.h"
#include "game/minigames/FakeJewel/FakeJewel_RealOrFakeState.h"
#include "game/minigames/FakeJewel/FakeJewel_Stage.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FakeJewel {

namespace {
constexpr int Finger = 0;
constexpr float MoveSeconds = 0.4f;
constexpr double SettleSeconds = 0.4;
constexpr double SprayLimit = 2;
constexpr double DecisionDelay = 0.3;
constexpr int DropAttempts = 3;

// The d-pad ratio that steers the bottle's trigger onto the world point.
engine::Vector2 RatioFor(const FakeJewel_FisfisBehaviour& bottle, const engine::Vector3& world) {
  engine::Vector3 local = bottle.transform()->parent() ? bottle.transform()->parent()->InverseTransformPoint(world) : world;
  // It is the trigger that must reach the point, not the bottle's origin, so its offset is taken
  // off. This holds while the bottle itself is neither turned nor scaled.
  if (const auto* nozzle = bottle.GetComponent<engine::SphereCollider>()) local -= nozzle->center();
  const float midX = (bottle._leftPos + bottle._rightPos) / 2, midY = (bottle._downPos + bottle._upPos) / 2;
  const float halfX = std::abs(bottle._rightPos - midX), halfY = std::abs(bottle._upPos - midY);
  // Maps the bottle's box to -1..1 on each axis. With x from -1.2 to 1.2 and y from -1.0 to 1.3, a
  // local point (0.7, 0.2) gives 0.7 / 1.2 = 0.58 and (0.2 - 0.15) / 1.15 = 0.04. A box with no
  // extent gives 0 instead of dividing by zero, and points outside the box are not clamped.
  return {halfX > 0 ? (local.x - midX) / halfX : 0, halfY > 0 ? (local.y - midY) / halfY : 0};
}
}  // namespace

engine::Vector2 FakeJewelPlayer::ScreenPoint(FakeJewel_Minigame* game, const engine::Vector3& world) const {
  // Without a game or camera the result is the screen origin, so callers get a point in either
  // case.
  if (!game || !game->MiniGameCamera()) return engine::Vector2(0.0f);
  const auto p = game->MiniGameCamera()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

void FakeJewelPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  auto* jewel = LiveGameAs<FakeJewel_Minigame>(
      game, "FakeJewel player: the live mini-game is not the jewel inspection; left unplayed");
  if (!jewel) return;
  Options options;
  options.success = success;
  Play(jewel, options);
}

void FakeJewelPlayer::Play(FakeJewel_Minigame* game, Options options) {
  StartPlayRoutine(Run(game, options));
}

engine::Routine FakeJewelPlayer::Run(FakeJewel_Minigame* game, Options options) {
  engine::Ref<FakeJewel_Minigame> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<FakeJewel_Gameplay> gameplay(live ? live->_gameplay.Get() : nullptr);
  engine::Ref<FakeJewel_Level> level(gameplay ? gameplay->CurrentLevel() : nullptr);
  if (!level) {
    engine::Debug::LogError("FakeJewel player: the game has no level");
    co_return;
  }
  auto* dragDrop = dynamic_cast<FakeJewel_DragDropStage*>(level->Stage(JewelStages::DragDrop));
  auto* spray = dynamic_cast<FakeJewel_FisfisStage*>(level->Stage(JewelStages::Fisfis));
  if (!dragDrop || !spray) co_return;
  engine::Ref<FakeJewel_FisfisStage> sprayStage(spray);

  // Each part dropped on its place. A part that did not follow the finger (its drag fell in a
  // pause of the game) is sent back on release: once it is back, it is dragged again.
  std::vector<engine::Ref<FakeJewel_DragObject>> parts(dragDrop->_objects.begin(), dragDrop->_objects.end());
  // The loop walks a copy, so a change to the stage's own list during a wait cannot upset it.
  for (const auto& part : parts) {
    // A part counts as loose while enableInput is set; once it clears, no further attempt is made.
    // After three failed drops the play moves on to the next part.
    for (int attempt = 0; attempt < DropAttempts && part && part->_place && part->enableInput; ++attempt) {
      touches.Press(Finger, ScreenPoint(game, part->transform()->position()));
      touches.MoveOver(Finger, ScreenPoint(game, part->_place->transform()->position()), MoveSeconds);
      co_await engine::Wait::Until(idle);
      // The finger rests on the place before lifting, which leaves the part time to arrive.
      co_await engine::Wait::Seconds(SettleSeconds);
      touches.Release(Finger);
      co_await engine::Wait::Until(idle);
      if (!live || !part) co_return;
      Step(part->enableInput ? "part sent back" : "part placed");
      if (part->enableInput) co_await engine::Wait::Seconds(SettleSeconds);
    }
  }

  // The spray: the d-pad held and steered over each spot.
  auto spraying = [level, sprayStage] {
    // A lost level or stage also ends the wait, so the routine cannot hang; the check below then
    // leaves.
    return !level || !sprayStage || (level->CurrentState() == JewelStages::Fisfis && sprayStage->_fisfis && sprayStage->_fisfis->updateGo);
  };
  co_await engine::Wait::Until(spraying);
  if (!live || !sprayStage || !sprayStage->_fisfis || !sprayStage->_fisfis->_input) co_return;
  engine::Ref<FakeJewel_FisfisBehaviour> bottle(sprayStage->_fisfis.Get());
  const float radius = bottle->_input->Radius();
  // On a 1080 by 1920 screen this is (540, 640). The press point is the d-pad's neutral position,
  // and later moves are measured from it.
  const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 3);
  touches.Press(Finger, centre);
  co_await engine::Wait::Until(idle);
  std::vector<engine::Ref<FakeJewel_ParticableObjects>> spots(sprayStage->_reveables.begin(), sprayStage->_reveables.end());
  for (const auto& spot : spots) {
    if (!spot || !bottle) continue;
    // A ratio of 1 is a full radius away from the press point: with a radius of 100, a ratio of
    // (0.5, 0) puts the finger 50 pixels to the right.
    touches.MoveOver(Finger, centre + RatioFor(*bottle, spot->transform()->position()) * radius, MoveSeconds);
    co_await engine::Wait::Until(idle);
    // Polls every 0.05 seconds and gives up after about two, roughly 40 polls, so a spot that does
    // not foam cannot stall the play.
    for (double held = 0; spot && !spot->isFoamed && held < SprayLimit; held += 0.05) co_await engine::Wait::Seconds(0.05);
    if (!live) co_return;
  }
  Step("spots sprayed");
  // The play counts as finished here with the finger still down, and no decision is tapped.
  if (options.holdAfterSpray) {
    SetFinished(true);
    co_return;
  }
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);

  // The decision.
  engine::Ref<FakeJewel_RealOrFakeState> panel(gameplay->_fakeReal.Get());
  auto deciding = [panel] { return !panel || panel->gameObject()->activeInHierarchy(); };
  co_await engine::Wait::Until(deciding);
  co_await engine::Wait::Seconds(DecisionDelay);
  if (!live || !panel || !level) co_return;
  // The equality covers all four cases: a genuine jewel is called real for a success and fake for
  // a failure, and a false one is called fake for a success (false == true) and real for a failure
  // (false == false).
  const bool tapReal = level->isReal == options.success;
  if (engine::Button* button = tapReal ? panel->_real.Get() : panel->_fake.Get()) {
    if (const auto at = engine::TouchScript::ScreenPointOf(button->gameObject())) touches.Tap(*at, Finger);
    co_await engine::Wait::Until(idle);
  }
  Step(tapReal ? "called it real" : "called it fake");
  SetFinished(true);
}

}  // namespace MiniGames::FakeJewel
