// The box's animation event and the counter object's touch.
#include <functional>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleBoxController.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleObjectBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

void DNAPuzzleBoxController::Awake() {
  engine::Ref<DNAPuzzleBoxController> self(this);
  // The handler tests its Ref when the event fires, so a box already gone is not called.
  engine::AnimationEventHandlers::Register(gameObject(), PutInEvent, this, std::function<void()>([self] {
                                             if (self) self->ItemPutIn();
                                           }));
}

// Takes the same object, event name and owner as in Awake, so that it matches that registration.
void DNAPuzzleBoxController::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), PutInEvent, this); }

void DNAPuzzleObjectBehaviour::Show() {
  gameObject()->SetActive(true);
  // Without this, showing the object twice would make one touch vibrate and raise OnClicked twice.
  _select.DisconnectAll();
  if (_inputHandler) _select += _inputHandler->OnSelect.Subscribe<&DNAPuzzleObjectBehaviour::OnSelect>(this);
}

void DNAPuzzleObjectBehaviour::OnSelect(const MiniGameSystem::Input::PointerData&) {
  // Dropped before the event is raised: a listener that calls Show again keeps its new connection.
  _select.DisconnectAll();
  MiniGameSystem::Managers::VibrationManager::Vibrate(MiniGameSystem::Managers::VibrationManager::HapticTypes::RigidImpact);
  OnClicked.Raise();
}

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
