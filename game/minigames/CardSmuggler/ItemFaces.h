#pragma once
// What the card and banknote games share for their levels, which change only the faces of
// the items: dressing each playable item and its waiting copy in the level's material, the
// level an index names (used as given; beyond the authored levels a content error and none),
// and a face renderer of the template's own.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

// Item i and waiting copy i take material i; a material without its item is a content error.
void DressFaces(const std::string& game, const std::vector<std::shared_ptr<engine::Material>>& materials,
                const std::vector<engine::Ref<engine::MeshRenderer>>& items,
                const std::vector<engine::Ref<engine::MeshRenderer>>& idleItems);

template <class Level>
const Level* AuthoredLevel(const std::vector<Level>& levels, int index, const std::string& game, const std::string& items) {
  if (index >= 0 && static_cast<std::size_t>(index) < levels.size()) return &levels[static_cast<std::size_t>(index)];
  engine::Debug::LogError(game + " content: level " + std::to_string(index) + " is not authored (" + std::to_string(levels.size()) +
                          " levels); the " + items + " keep their authored faces");
  return nullptr;
}

// A mesh renderer on the object with a material of its own.
engine::MeshRenderer* AddFace(engine::GameObject* object, const std::string& name);

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
