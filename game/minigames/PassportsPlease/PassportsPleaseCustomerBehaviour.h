#pragma once
// One customer at the border desk: its record (shown on the tablet), its passport's look,
// which of its entries are fake, the walk to the desk and, called by the take animations'
// event "MoveAway", the walk off (turned right when happy, left when not).
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/PassportsPlease/PassportsPleaseTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportsPleaseCustomerBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* MoveAwayEvent = "MoveAway";
  static constexpr float WalkInSeconds = 0.4f;
  static constexpr float TurnSeconds = 0.2f;
  static constexpr float TurnDegrees = 90;
  static constexpr float LeaveSeconds = 0.8f;

  PassportsPleaseCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<PassportsPleaseCustomerBehaviour> OnArrived;
  std::vector<CustomerInfoRow> CustomerInfo;
  std::string Name;
  std::string BirthYear;
  std::string City;
  std::shared_ptr<engine::Sprite> StampIcon;
  std::shared_ptr<engine::Material> PassportMaterial;
  engine::Ref<engine::Animator> _animator;  // the AnimType triggers
  engine::Ref<engine::Transform> _turnPosTarget;
  engine::Ref<engine::Transform> _leaveTruePos;
  engine::Ref<engine::Transform> _leaveFalsePos;
  bool IsHappy = false;

  // Any of its rows is fake.
  bool IsFake() const;
  void SetTrigger(AnimType trigger);
  // Walks to the desk, then OnArrived.
  void MoveToTurnTarget();
  void MoveAway();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
