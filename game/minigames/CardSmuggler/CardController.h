#pragma once
// One card in the player's hand: drags move a target within bounds, a moving object follows it
// on a critically damped spring, and the card's Euler angles take the follower's position
// (as degrees) over the angles it had when it first started.
#include "game/minigames/CardSmuggler/CardSmugglerInputManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CardController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  CardController() { SetFrameCallbacks(engine::CallbackUpdate); }

  // Raised once, on the first drag of this card.
  engine::OwnedEvent<CardController> OnFirstInteraction;

  engine::Ref<CardSmugglerInputManager> _inputManager;
  engine::Ref<engine::GameObject> _card;
  engine::Ref<engine::GameObject> _movingObject;
  engine::Ref<engine::Transform> _targetPosWithoutLerp;
  float _sensitivity = 5;
  float _stepSize = 0.05f;
  float _xMin = -1, _xMax = 1;
  float _yMin = -1, _yMax = 1;
  engine::Vector3 _charModelPos{0.0f};
  engine::Vector3 _velocity{0.0f};
  engine::Vector3 _offset{0.0f};
  bool DragExecuted = false;

  engine::GameObject* Card() const { return _card.Get(); }

  void Move(const PointerData& data);
  void FirstDragInteraction(const PointerData& data);
  void OnObjectSelected();
  void OnObjectRelease() {}
  void MoveTargetWithLerp();
  void Dispose();

  void OnEnable() override;
  void Update() override { MoveTargetWithLerp(); }

 private:
  bool _started = false;
};

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
