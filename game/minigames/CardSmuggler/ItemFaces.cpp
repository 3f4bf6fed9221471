/*
 * Puts materials on item faces: DressFaces pairs materials, items and waiting copies by index, and
 * AddFace gives a new renderer its starting material.
 */
#include "game/minigames/CardSmuggler/ItemFaces.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

void DressFaces(const std::string& game, const std::vector<std::shared_ptr<engine::Material>>& materials,
                const std::vector<engine::Ref<engine::MeshRenderer>>& items,
                const std::vector<engine::Ref<engine::MeshRenderer>>& idleItems) {
  for (std::size_t i = 0; i < materials.size(); ++i) {
    // Indexes only grow, so once either list has run out no later material can find its pair, and
    // the loop stops.
    if (i >= items.size() || i >= idleItems.size()) {
      engine::Debug::LogError(game + " content: face material " + std::to_string(i) + " has nothing to dress");
      return;
    }
    // An empty slot is skipped without ending the loop.
    if (items[i]) items[i]->SetSharedMaterial(materials[i]);
    if (idleItems[i]) idleItems[i]->SetSharedMaterial(materials[i]);
  }
}

engine::MeshRenderer* AddFace(engine::GameObject* object, const std::string& name) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(name));
  return renderer;
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
