/*
 * Schedules tutorial-hand movements through a single delayed tween held in _tweenWrapper. Each
 * public request cancels that tween first, so the newest request replaces a pending one. The phase
 * is resolved either when the delay ends or at the call, depending on the entry point, and the
 * result goes to TutorialManager.
 */
#include "game/framework/managers/EasyTutorialHandler.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::Managers {

// With three phases, indices 0 to 2 are accepted and 3 or -1 gives null after logging. The pointer
// leads into the vector, so it must not be kept across a change to the list.
const EasyTutorialHandler::HandMovementDataWithTransforms* EasyTutorialHandler::Phase(int index) const {
  if (index < 0 || index >= static_cast<int>(_tutorialPhases.size())) {
    engine::Debug::LogError("No tutorial phase " + std::to_string(index) + " on " + name());
    return nullptr;
  }
  return &_tutorialPhases[static_cast<std::size_t>(index)];
}

TutorialManager::HandMovementData EasyTutorialHandler::ToHandMovementData(const HandMovementDataWithTransforms& phase) {
  // An unset object counts as the world origin, so a phase with no objects still produces a
  // movement.
  const engine::Vector3 from = phase.FromObject ? phase.FromObject->position() : engine::Vector3(0);
  const engine::Vector3 to = phase.ToObject ? phase.ToObject->position() : engine::Vector3(0);
  return {phase.RenderingCamera.Get(), phase.HandActionType, from, to, phase.LoopType, phase.Time};
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
  // Cancelling comes before the index check, so a bad index still drops the pending request.
  _tweenWrapper.Cancel(false);
  if (!Phase(index)) return;
  engine::Ref<EasyTutorialHandler> self(this);
  _tweenWrapper = LTweenExtension::GetWrapped(engine::Tween::DelayedCall(gameObject(), delay,
                                                                        [self, index] {
                                                                          if (!self) return;
                                                                          // The index is looked up again because the list may
                                                                          // have changed during the delay.
                                                                          if (const auto* phase = self->Phase(index))
                                                                            TutorialManager::ShowHand(ToHandMovementData(*phase));
                                                                        }),
                                              gameObject());
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, engine::Camera* camera, float delay) {
  _tweenWrapper.Cancel(false);
  const auto* phase = Phase(index);
  if (!phase) return;
  // The callback captures this copy and so needs neither the component nor the phase later.
  auto data = ToHandMovementData(*phase);
  data.RenderingCam = camera;
  _tweenWrapper = LTweenExtension::GetWrapped(
      engine::Tween::DelayedCall(gameObject(), delay, [data] { TutorialManager::ShowHand(data); }), gameObject());
}

void EasyTutorialHandler::Finish() {
  // A delayed show left running would bring the hand back after it is hidden.
  _tweenWrapper.Cancel(false);
  TutorialManager::HideHand();
}

}  // namespace MiniGameSystem::Managers
