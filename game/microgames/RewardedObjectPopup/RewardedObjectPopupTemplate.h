#pragma once
// The offers' templates: the item offer (kinds 3 and 5), the character offer (kinds 0 and 4)
// and the gift box (kind 1), each a reward popup tree (see PopupAuthoring.h) under parent.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

engine::GameObject* BuildRewardedObjectPopupItemTemplate(engine::Transform* parent);
engine::GameObject* BuildRewardedObjectPopupCharacterTemplate(engine::Transform* parent);
engine::GameObject* BuildMysteryBoxTemplate(engine::Transform* parent);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
