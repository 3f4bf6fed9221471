/*
 * Walks from the object itself up through its parents to the first root, without checking whether
 * it is enabled.
 */
#include "platform/engine/selection/TouchSelectionRoot.h"

#include "platform/engine/GameObject.h"

namespace engine {

TouchSelectionRoot* TouchSelectionRoot::NearestTo(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parentObject())
    if (auto* root = o->GetComponent<TouchSelectionRoot>()) return root;
  return nullptr;
}

}  // namespace engine
