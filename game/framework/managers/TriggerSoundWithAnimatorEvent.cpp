/*
 * Connects the animation event "TriggerSound" to the sound manager, from Awake until OnDestroy,
 * turning the event's integer into a sound type.
 */
#include "game/framework/managers/TriggerSoundWithAnimatorEvent.h"

#include <functional>

#include "game/framework/managers/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGameSystem::Managers {

void TriggerSoundWithAnimatorEvent::TriggerSound(SoundTypes type) { SoundManager::PlayOneShot(type, 1, true, false, 1); }

void TriggerSoundWithAnimatorEvent::Awake() {
  // The handler captures this object, so OnDestroy must remove it; both calls pass the same
  // object, name and owner.
  engine::AnimationEventHandlers::Register(gameObject(), "TriggerSound", this, std::function<void(int)>([this](int v) {
                                            TriggerSound(static_cast<SoundTypes>(v));
                                          }));
}

void TriggerSoundWithAnimatorEvent::OnDestroy() {
  engine::AnimationEventHandlers::Unregister(gameObject(), "TriggerSound", this);
}

}  // namespace MiniGameSystem::Managers
