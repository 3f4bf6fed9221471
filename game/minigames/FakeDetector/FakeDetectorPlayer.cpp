/*
 * Plays the running level as a coroutine that sends nothing but touches and reads the level's
 * state to know when to send the next one. Play starts Run, which waits for the shoe to appear,
 * turns it, carries a tool to every unfound clue, waits for the decision input and gives the
 * verdict. The scene can go away during a wait, so the game, level and clue are held as Refs and
 * tested again after waits. Step reports progress, and SetFinished(true) marks the end of a
 * completed run.
 */
#include "game/minigames/FakeDetector/FakeDetectorPlayer.h"

#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

namespace {

constexpr float LiftWait = 0.25f;
constexpr float CarrySeconds = 0.4f;
constexpr float RevealMargin = 1.0f;
constexpr float HomeWait = 0.45f;
constexpr int CarryTries = 3;

const char* ToolName(ToolType t) {
  switch (t) {
    case ToolType::UVLight: return "lamp";
    case ToolType::MagnifyingGlass: return "magnifying glass";
    case ToolType::MaterialChecker: return "material checker";
    case ToolType::SmellDetector: return "smell detector";
  }
  return "tool";
}

// Null means the level was built without that tool, which Run logs before it skips the clue.
engine::GameObject* ToolOf(const FakeDetectorLevelManager& level, ToolType t) {
  switch (t) {
    case ToolType::UVLight: return level.UVLighterController ? level.UVLighterController->gameObject() : nullptr;
    case ToolType::MagnifyingGlass: return level.MagnifyingGlassController ? level.MagnifyingGlassController->gameObject() : nullptr;
    case ToolType::MaterialChecker: return level.MaterialCheckerController ? level.MaterialCheckerController->gameObject() : nullptr;
    case ToolType::SmellDetector: return level.SmellDetector ? level.SmellDetector->gameObject() : nullptr;
  }
  return nullptr;
}

// The level's own detection time, so the wait in Run follows the authored values. A missing tool
// or detector gives 0, which leaves only RevealMargin to wait.
float DetectSeconds(const FakeDetectorLevelManager& level, ToolType t) {
  switch (t) {
    case ToolType::UVLight:
      return level.UVLighterController && level.UVLighterController->uvLightTriggerDetector
                 ? level.UVLighterController->uvLightTriggerDetector->_delayTimeToDetect
                 : 0;
    case ToolType::MagnifyingGlass:
      return level.MagnifyingGlassController && level.MagnifyingGlassController->magnifyingGlassTriggerDetector
                 ? level.MagnifyingGlassController->magnifyingGlassTriggerDetector->_delayTimeToDetect
                 : 0;
    case ToolType::MaterialChecker:
      return level.MaterialCheckerController && level.MaterialCheckerController->materialCheckerTrigger
                 ? level.MaterialCheckerController->materialCheckerTrigger->_delayTimeToDetect
                 : 0;
    case ToolType::SmellDetector: return level.SmellDetector ? level.SmellDetector->_delayTimeToDetect : 0;
  }
  return 0;
}

}  // namespace

// An empty clue list, or one with only null entries, counts as a real shoe.
bool FakeDetectorPlayer::SheetSaysFake(const Level& level) {
  for (const auto& clue : level._clueBehaviours)
    if (clue && clue->IsFake) return true;
  return false;
}

// Depth is dropped because touches are two-dimensional. Without a game or camera the result is the
// screen origin, not an error.
engine::Vector2 FakeDetectorPlayer::ScreenPoint(Game* game, const engine::Vector3& world) const {
  if (!game || !game->_camera) return engine::Vector2(0.0f);
  const auto p = game->_camera->WorldToScreenPoint(world);
  return engine::Vector2(p.x, p.y);
}

void FakeDetectorPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  auto* detector = LiveGameAs<Game>(
      game, "FakeDetector player: the live mini-game is not the shoe inspection; left unplayed");
  if (!detector) return;
  Options options;
  options.success = success;
  Play(detector, options);
}

void FakeDetectorPlayer::Play(Game* game, Options options) {
  // One play at a time: a new play replaces the one under way.
  StartPlayRoutine(Run(game, options));
}

engine::Routine FakeDetectorPlayer::Run(Game* game, Options options) {
  engine::Ref<Game> live(game);
  auto& touches = engine::TouchScript::Get();
  const int finger = options.finger;
  auto idle = [&touches] { return touches.Idle(); };

  // The shoe counts as shown once its scale is above zero and no tween runs on it. Touching it
  // earlier would aim at a shoe that is still growing. This wait has no time limit.
  auto levelReady = [live] {
    if (!live || !live->CurrentLevel() || !live->CurrentLevel()->_objectBehaviour) return false;
    auto* shoe = live->CurrentLevel()->_objectBehaviour->gameObject();
    return shoe->transform()->localScale().x > 0 && !engine::Tween::IsTweening(shoe);
  };
  co_await engine::Wait::Until(levelReady);
  engine::Ref<Level> level(live->CurrentLevel());
  Step("shoe shown");

  // The turn comes before any clue position is read, because the clues turn with the shoe. At 0.3
  // degrees a pixel the 40 pixel drag turns it by 12 degrees.
  if (options.turnShoe && level->InspectManager) {
    const auto at = ScreenPoint(game, level->InspectManager->transform()->position());
    touches.Drag(at, engine::Vector2(40, 0), 0.2f, finger);
    co_await engine::Wait::Until(idle);
    co_await engine::Wait::Seconds(0.1);
    if (!live || !level) co_return;
    Step("shoe turned");
  }

  for (std::size_t i = 0; i < level->_clueBehaviours.size(); ++i) {
    engine::Ref<FakeDetectorBaseClueBehaviour> clue(level->_clueBehaviours[i].Get());
    if (!clue || clue->IsFound) continue;
    engine::GameObject* tool = ToolOf(*level, clue->ToolType);
    if (!tool) {
      engine::Debug::LogError(std::string("FakeDetector player: the level has no ") + ToolName(clue->ToolType));
      continue;
    }
    // A carry cut short (the game paused under the finger) is tried again.
    for (int attempt = 0; attempt < CarryTries && clue && !clue->IsFound; ++attempt) {
      // Both ends of the carry are projected afresh on each attempt, since the tool may have moved
      // since the last one.
      touches.Press(finger, ScreenPoint(game, tool->transform()->position()));
      // The tool gets time to lift before the finger moves on. The clue can vanish meanwhile,
      // hence the test that follows.
      co_await engine::Wait::Seconds(LiftWait);
      if (!live || !level || !clue) co_return;
      touches.MoveOver(finger, ScreenPoint(game, clue->transform()->position()), CarrySeconds);
      co_await engine::Wait::Until(idle);
      auto found = [clue] { return !clue || clue->IsFound; };
      // Counted in the frames this routine runs, so a pause of the game does not use it up.
      const double limit = DetectSeconds(*level, clue->ToolType) + RevealMargin;
      // Holds the tool over the clue until it is found or the limit passes. A smell clue with 1.5
      // seconds to detect is held for up to about 2.5.
      for (double held = 0; clue && !clue->IsFound && held <= limit; held += engine::Time::deltaTime())
        co_await engine::Wait::NextFrame();
      touches.Release(finger);
      co_await engine::Wait::Until(idle);
      Step(std::string(found() ? "found with the " : "not found with the ") + ToolName(clue->ToolType));
      // The released tool gets time to travel home before the next press looks for it.
      co_await engine::Wait::Seconds(HomeWait);
      if (!live || !level) co_return;
    }
  }

  // A lost level also ends this wait, so the routine leaves at the test below and does not hang.
  auto deciding = [level] { return !level || (level->_inputHandler && level->_inputHandler->gameObject()->activeInHierarchy()); };
  co_await engine::Wait::Until(deciding);
  co_await engine::Wait::Seconds(options.verdictDelay);
  if (!live || !level) co_return;
  if (options.stopBeforeVerdict) {
    Step("deciding");
    SetFinished(true);
    co_return;
  }

  // Equality covers all four cases: fake and success throws, real and success takes, fake and
  // failure takes, real and failure throws.
  const bool throwIt = SheetSaysFake(*level) == options.success;
  if (options.verdict == Verdict::Flick) {
    const engine::Vector2 from(540, 960);
    touches.Press(finger, from);
    // The whole flick is one move of 60 pixels, up to throw and down to take. The template's
    // threshold is 25 pixels in one drag event, so splitting the move into small steps could fall
    // below it.
    touches.Move(finger, from + engine::Vector2(0, throwIt ? FlickPixels : -FlickPixels));
    touches.Release(finger);
  } else {
    touches.Tap(engine::Vector2(540, throwIt ? HighReleaseY : LowReleaseY), finger);
  }
  co_await engine::Wait::Until(idle);
  Step(throwIt ? "shoe thrown" : "shoe taken");
  SetFinished(true);
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
