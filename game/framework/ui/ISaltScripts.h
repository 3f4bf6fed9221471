#pragma once
// An element shown and hidden through Enable and Disable (which switch its main and parent
// objects) while the object that carries its component stays active, so that the component
// keeps receiving events while hidden.
namespace engine {
class GameObject;
}

namespace MiniGameSystem::UI {

class ISaltScripts {
 public:
  virtual ~ISaltScripts() = default;
  // The scene object that holds the element.
  virtual engine::GameObject* ParentObject() const = 0;
  // The object that carries the element's visible content.
  virtual engine::GameObject* MainObject() const = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace MiniGameSystem::UI
