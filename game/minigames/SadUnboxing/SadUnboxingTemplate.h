#pragma once
// The authored template of the unboxing: the box seen from the front, and both levels as
// children of the game (AMa real: tap, drag, drag; AMb fake: drag, tap, drag), each with its
// unboxing state machine, its steps, the item inside and its decision buttons.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::SadUnboxing {

constexpr const char* SadUnboxingTemplateAddress = "MiniGames/SadUnboxing";
constexpr int SadUnboxingLevelCount = 2;

engine::GameObject* BuildSadUnboxingTemplate(engine::Transform* parent);
void RegisterSadUnboxingTemplate(const std::string& address = SadUnboxingTemplateAddress);
MiniGameModule SadUnboxingModule();

}  // namespace MiniGames::SadUnboxing
