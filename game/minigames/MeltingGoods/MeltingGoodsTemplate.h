#pragma once
// The authored template of the melting game: the goods on a stand seen from the front, the
// heating tool with its rotator and the two zones that tilt it, the intro and outro, the
// normal and the rewarded models, and one level (Ka) of two goods.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

constexpr const char* MeltingGoodsTemplateAddress = "MiniGames/MeltingGoods";
constexpr int MeltingGoodsLevelCount = 1;

engine::GameObject* BuildMeltingGoodsTemplate(engine::Transform* parent);
void RegisterMeltingGoodsTemplate(const std::string& address = MeltingGoodsTemplateAddress);
MiniGameModule MeltingGoodsModule();

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
