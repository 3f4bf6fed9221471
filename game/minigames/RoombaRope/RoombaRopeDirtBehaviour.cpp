/*
 * Keeps the state of one dirt spot: Initialize leaves at most one look active, which ShownLook
 * then finds by its active flag, and later contacts either tween the whole object away once or
 * push its rigidbody again and again.
 */
#include "game/minigames/RoombaRope/RoombaRopeDirtBehaviour.h"

#include "game/framework/extensions/Extensions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

engine::GameObject* RoombaRopeDirtBehaviour::ShownLook() const {
  for (const auto& look : _dirts)
    if (look && look->activeSelf()) return look.Get();
  return nullptr;
}

void RoombaRopeDirtBehaviour::Initialize() {
  if (_dirts.empty()) {
    engine::Debug::LogError("RoombaRope content: a dirt spot has no look");
    return;
  }
  for (const auto& look : _dirts)
    if (look) look->SetActive(false);
  auto picked = MiniGameSystem::Extensions::PickRandom(_dirts);
  if (picked) picked->SetActive(true);
}

void RoombaRopeDirtBehaviour::VacuumIt(engine::Transform* target, float duration) {
  // A null target returns before the flag is set, so a later call with a real target can still
  // pull the dirt in.
  if (_isVacuumed || !target) return;
  _isVacuumed = true;
  engine::Tween::Move(gameObject(), target->position(), duration);
  engine::Tween::Scale(gameObject(), engine::Vectors::Zero, duration);
}

void RoombaRopeDirtBehaviour::ForceItAround() {
  if (!_rigidbody) return;
  _rigidbody->isKinematic = false;
  const engine::Vector3 at = transform()->position();
  // The blast starts at the dirt's own height, up to 250 units off on x and on z, so the push
  // differs from call to call.
  const engine::Vector3 from(at.x + BlowOffset * engine::Random::Range(-1.0f, 1.0f), at.y, at.z + BlowOffset * engine::Random::Range(-1.0f, 1.0f));
  _rigidbody->AddExplosionForce(_expForce, from, 0);
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
