#pragma once
// The customizable character's offer template (kinds 10 and 11): a reward popup tree (see
// PopupAuthoring.h) under parent.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

engine::GameObject* BuildCustomizableCharacterPopupTemplate(engine::Transform* parent);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
