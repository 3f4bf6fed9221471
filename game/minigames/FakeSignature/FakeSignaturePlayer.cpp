/*
 * Plays through the touch input alone, reading the game's state only to know when to act. Run
 * waits for the level, then for each object to settle before the camera, and queues a zig-zag
 * stroke per pass. It learns of success by the model leaving its resting point, not from the
 * controller's counters. The references are checked again after waits, because the game may be
 * destroyed meanwhile.
 */
#include "game/minigames/FakeSignature/FakeSignaturePlayer.h"

#include <string>
#include <vector>

#include "game/minigames/FakeSignature/FakeSignatureMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

namespace {

constexpr int Finger = 0;
constexpr float Edge = 0.45f;  // of the unit model's half-width 0.5

// The model rests at the point before the camera.
bool BeforeCamera(const engine::Ref<ObjectToControl>& object) {
  if (!object || !object->_objectModel || !object->_frontOfCameraPos) return false;
  auto* model = object->_objectModel.Get();
  // A running tween rules the model out even at the right spot, so the start of the trip back
  // already counts as leaving.
  return model->activeInHierarchy() && !engine::Tween::IsTweening(model) &&
         glm::distance(model->transform()->position(), object->_frontOfCameraPos->position()) < 1e-3f;
}

}  // namespace

void FakeSignaturePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeSignature player: the live mini-game is not the scraping game; left unplayed",
            &FakeSignaturePlayer::Run, success);
}

engine::Routine FakeSignaturePlayer::Run(FakeSignatureMiniGameManager* game, bool success) {
  engine::Ref<FakeSignatureMiniGameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!success) Step("the scraping game cannot be lost: scraping every object all the same");
  // Also true once the game is gone, so the wait cannot hang; the next line then ends the routine.
  auto levelReady = [live] { return !live || (live->_controller && live->_controller->CurrentLevel()); };
  co_await engine::Wait::Until(levelReady);
  if (!live) co_return;
  engine::Ref<Controller> controller = live->_controller;
  engine::Ref<engine::Camera> camera(controller->GameCamera());
  // A copy, so the loop does not depend on the level staying alive across the waits.
  const std::vector<engine::Ref<ObjectToControl>> objects = controller->CurrentLevel()->ObjectToControls();

  for (std::size_t i = 0; i < objects.size(); ++i) {
    engine::Ref<ObjectToControl> object = objects[i];
    if (!object) continue;
    const std::string name = "object " + std::to_string(i + 1);
    auto inFront = [object] { return !object || BeforeCamera(object); };
    co_await engine::Wait::Until(inFront);
    if (!live || !object || !camera) co_return;
    engine::Ref<engine::GameObject> model = object->_objectModel;
    auto screen = [model, camera](float x, float y) {
      const auto p = camera->WorldToScreenPoint(model->transform()->TransformPoint({x, y, 0}));
      return engine::Vector2(p.x, p.y);
    };
    int passes = 0;
    // The model comes to rest about 0.4 s before the controller arms it, so early strokes may
    // paint nothing; further passes make up for them.
    while (live && model && BeforeCamera(object) && passes < PassLimit) {
      ++passes;
      // Rows across the face, zig-zag, the finger down throughout.
      touches.Press(Finger, screen(-Edge, Edge));
      for (int row = 0; row < Rows; ++row) {
        // Seven rows from 0.45 down to -0.45 lie 0.15 apart: row 0 is at 0.45, row 3 at 0, row 6
        // at -0.45.
        const float y = Edge - 2 * Edge * static_cast<float>(row) / (Rows - 1);
        const bool rightwards = row % 2 == 0;
        touches.MoveOver(Finger, screen(rightwards ? Edge : -Edge, y), RowSeconds);
        if (row + 1 < Rows) {
          const float next = Edge - 2 * Edge * static_cast<float>(row + 1) / (Rows - 1);
          // Steps down on the side where the row ended, in half a row's time, so a pass asks for 7
          // x 0.12 + 6 x 0.06 = 1.2 s.
          touches.MoveOver(Finger, screen(rightwards ? Edge : -Edge, next), RowSeconds / 2);
        }
      }
      touches.Release(Finger);
      co_await engine::Wait::Until(idle);
      co_await engine::Wait::NextFrame();
    }
    if (!live) co_return;
    // Still resting here means the pass limit ran out; play stops, as the next object would not
    // come up.
    if (model && BeforeCamera(object)) {
      Step(name + " did not count as scraped");
      SetFinished(true);
      co_return;
    }
    Step(name + " scraped");
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
