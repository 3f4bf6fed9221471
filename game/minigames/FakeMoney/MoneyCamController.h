#pragma once
// Turns drags into a smoothed swing of the rig that holds the current note: a drag moves a
// target within bounds, a moving object follows it on a critically damped spring, and the
// rig's Euler angles take the follower's position (as degrees) over its start angles. The
// first drag of each note reports that note's first interaction. Reset turns the rig home in
// 0.4 s and holds the follow until then.
#include <vector>

#include "game/minigames/FakeMoney/FakeMoneyInput.h"
#include "game/minigames/FakeMoney/MoneyBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

class MoneyCamController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float ResetSeconds = 0.4f;

  MoneyCamController() { SetFrameCallbacks(engine::CallbackUpdate); }

  std::vector<engine::Ref<MoneyBehaviour>> MoneyList;
  int MoneyIndex = 0;
  engine::Ref<FakeMoneyInputManager> _inputManager;
  engine::Ref<engine::GameObject> _camera;
  engine::Ref<engine::GameObject> _movingObject;
  engine::Ref<engine::Transform> _targetPosWithoutLerp;
  float _sensitivity = 5;
  float _stepSize = 0.05f;
  float _xMin = -1, _xMax = 1, _yMin = -1, _yMax = 1;
  engine::Vector3 _charModelPos{0.0f};
  engine::Vector3 _velocity{0.0f};
  engine::Vector3 _offset{0.0f};
  engine::Vector3 _initialPosition{0.0f};
  engine::Vector3 _initialRotation{0.0f};
  bool _disabled = false;
  bool InteractionExecuted = false;

  // The current note; null (with a content error) when the index lies beyond the list.
  MoneyBehaviour* Money() const;

  void Move(const PointerData& data);
  void OnObjectSelected();
  void OnObjectRelease() {}
  void Iterate() { ++MoneyIndex; }
  void Dispose();
  void Reset();

  void OnEnable() override;
  void Update() override;

 private:
  bool _started = false;
};

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
