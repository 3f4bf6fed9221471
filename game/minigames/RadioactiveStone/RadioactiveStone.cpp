/*
 * Moves a stone by chained tweens: onto the analysis spot, up and round while it is analysed, back
 * down, and at last away by bursting or shrinking. Travel and scale are bound to the stone's own
 * object and the spin to that of _stone, so stopping the motion means cancelling on both. The
 * callbacks check a reference to the stone, and a chain ends quietly if the stone is gone.
 */
#include "game/minigames/RadioactiveStone/RadioactiveStone.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

engine::Transform* GameRoot() {
  auto* game = RadioactiveStoneMinigameManager::Instance.Get();
  return game ? game->transform() : nullptr;
}

}  // namespace

void RadioactiveStone::MoveIn(std::function<void()> callback) {
  engine::Ref<RadioactiveStone> self(this);
  engine::Tween::DelayedCall(gameObject(), MoveInDelay, [self, callback = std::move(callback)] {
    if (!self) return;
    if (auto* root = GameRoot()) self->transform()->SetParent(root, true);
    engine::GameObject* o = self->gameObject();
    // The height is read after the delay, so the rise of 2.5 counts from where the stone is then.
    engine::Tween::MoveY(o, self->transform()->position().y + RiseBy, RiseSeconds).SetOnComplete([self, callback] {
      if (!self) return;
      engine::GameObject* stone = self->gameObject();
      engine::Tween::MoveZ(stone, SpotZ, ToSpotSeconds);
      engine::Tween::MoveX(stone, SpotX, ToSpotSeconds);
      // Waits 0.1 s and takes 0.25 s, so the stone comes down just as the sideways moves end at
      // 0.35 s.
      engine::Tween::MoveY(stone, SpotY, DownSeconds).SetDelay(DownDelay);
      // Runs as the last moves begin, about 0.25 + 0.5 = 0.75 s after MoveIn and 0.35 s before the
      // stone arrives.
      if (callback) callback();
    });
  });
}

void RadioactiveStone::LiftUp() {
  engine::Ref<RadioactiveStone> self(this);
  engine::Tween::MoveY(gameObject(), LiftY, LiftSeconds).SetOnComplete([self] {
    // The bob starts only after the lift has ended, as both drive the height; it swings between
    // 4.3 and 4.1.
    if (self) engine::Tween::MoveY(self->gameObject(), LiftY - BobBy, BobSeconds).SetLoopPingPong();
  });
}

void RadioactiveStone::RotateAround() {
  if (!_stone) return;
  _spinRate = engine::Random::Range(SpinMin, SpinMaxExclusive);
  // A rate of 120 turns the stone 2 degrees about each axis at every update.
  const float degrees = static_cast<float>(_spinRate) / 60.0f;
  engine::Ref<engine::Transform> body(_stone);
  // Per frame, whatever the frame's length.
  engine::Tween::Value(_stone->gameObject(), 0.0f, 1.0f, SpinSeconds, [body, degrees](float) {
    // The tweened value is unused; the tween serves as a repeated call that goes on until it is
    // cancelled.
    if (body) body->Rotate(engine::Vector3(degrees, degrees, degrees), engine::Space::World);
  });
}

void RadioactiveStone::CancelTweens() {
  engine::Tween::Cancel(gameObject());
  if (_stone) engine::Tween::Cancel(_stone->gameObject());
}

void RadioactiveStone::StopInspection() {
  // The bob loops without end and would pull against the sinking.
  CancelTweens();
  engine::Tween::MoveY(gameObject(), SpotY, SinkSeconds);
}

void RadioactiveStone::Explode() {
  engine::Ref<RadioactiveStone> self(this);
  engine::Tween::Scale(gameObject(), transform()->localScale() * ExplodeScale, ExplodeSeconds).SetOnComplete([self] {
    if (!self) return;
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
    if (self->_explodeParticle) {
      // The effect leaves the stone first, because switching the stone off below would switch off
      // its children too.
      if (auto* root = GameRoot()) self->_explodeParticle->transform()->SetParent(root, true);
      self->_explodeParticle->Play();
    }
    self->gameObject()->SetActive(false);
  });
}

void RadioactiveStone::Collect() {
  CancelTweens();
  // Shrinks to 1 / 1.5, about two thirds, of the present size.
  engine::Tween::Scale(gameObject(), transform()->localScale() / ExplodeScale, CollectSeconds);
  for (auto& glow : _glows) {
    if (!glow) continue;
    // Set to full at once and then faded, which gives a short flash.
    glow->color.a = 1;
    engine::Tween::Alpha(glow->gameObject(), 0, GlowFadeSeconds);
  }
}

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
