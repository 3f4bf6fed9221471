/*
 * Takes a vase out of play: its physics is switched off first, then it slides 50 units in 0.25 s.
 */
#include "game/minigames/FakeKatana/FakeKatana_VaseController.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeKatana {

void FakeKatana_VaseController::Exit() {
  for (auto* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
    // A kinematic body is not driven by forces, so gravity cannot pull against the slide.
    if (auto* body = collider->attachedRigidbody()) body->isKinematic = true;
    collider->SetEnabled(false);
  }
  // The vase may be destroyed before the tween ends.
  engine::Ref<engine::GameObject> vase(gameObject());
  engine::Tween::Move(gameObject(), transform()->position() + engine::Vector3(ExitDistance, 0, 0), ExitSeconds).SetOnComplete([vase] {
    if (vase) vase->SetActive(false);
  });
}

}  // namespace MiniGames::FakeKatana
