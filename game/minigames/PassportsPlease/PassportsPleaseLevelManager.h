#pragma once
// One level of the border check, the root of a level template: its customers in serving
// order, the passport, the tablet and the two stamps. Each customer walks in, its passport
// opens, the player compares entries; after a connection the stamps come in, and one stamp
// judges the customer: a right one brings the next customer a second later (or wins the
// level after the last), the first wrong one loses it.
#include <vector>

#include "game/minigames/PassportsPlease/PassportsPleaseTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportController;
class PassportsPleaseCustomerBehaviour;
class PassportsPleaseStampBehaviour;
class PassportsPleaseTabletController;

class PassportsPleaseLevelManager : public engine::Behaviour {
 public:
  static constexpr float StampsMoveSeconds = 0.3f;
  static constexpr float NextCustomerDelay = 1.0f;

  PassportsPleaseLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<PassportsPleaseLevelManager, bool> StageComplete;  // the stamp was right
  engine::OwnedEvent<PassportsPleaseLevelManager, bool> OnComplete;     // the level was won

  engine::Ref<PassportsPleaseStampBehaviour> _stampFake;
  engine::Ref<PassportsPleaseStampBehaviour> _stampReal;
  std::vector<engine::Ref<PassportsPleaseCustomerBehaviour>> _customers;
  engine::Ref<PassportController> _passportController;
  engine::Ref<PassportsPleaseTabletController> _tabletController;
  engine::Ref<engine::GameObject> _stampsParent;
  engine::Ref<engine::Transform> _stampHidePoint;
  engine::Ref<engine::Transform> _stampShowPoint;

  // Wires the stamps, the devices and the customers, then brings customer 0 in.
  void Initialize(engine::Animator* cameraAnimation, engine::Animator* tutorialAnimation);

  int CurrentCustomerIndex() const { return _currentCustomerIndex; }
  // The customer being served; null past the last.
  PassportsPleaseCustomerBehaviour* CurrentCustomer() const;
  bool TutorialCompleted() const { return _tutorialCompleted; }

 private:
  // The customer at the index, with a content error when there is none.
  PassportsPleaseCustomerBehaviour* CustomerAt(int index) const;
  void BringIn(int index);
  void SetPassportAndTablet(PassportsPleaseCustomerBehaviour* customer);
  void OnArrived();
  void ShowStamps();
  void OnStampPressed(StampType stamp);
  void OnDecisionMade(StampType stamp);
  void SetStampsEnabled(bool on);
  void SetTrigger(engine::Animator* animator, const char* trigger);

  int _currentCustomerIndex = 0;
  engine::Ref<engine::Animator> _camAnimation;
  engine::Ref<engine::Animator> _tutorialAnimation;
  bool _tutorialCompleted = false;
  // From a stamp to the next customer's set-up: one stamp per customer.
  bool _stamped = false;
  bool _judged = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
