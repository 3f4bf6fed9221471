/*
 * Serves the customers one at a time, driven by events from the customer, the devices and the
 * stamps. BringIn starts the walk and sets up both devices; the arrival opens the passport, a
 * device's ShowStamps slides the stamps in, a press locks the round and the hit judges it. A right
 * stamp schedules the next BringIn until the list runs out. _stamped and _judged guard a round and
 * are cleared only by the set-up of the next customer.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseLevelManager.h"

#include <string>

#include "game/minigames/PassportsPlease/PassportController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseCustomerBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseStampBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTabletController.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

PassportsPleaseCustomerBehaviour* PassportsPleaseLevelManager::CustomerAt(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < _customers.size() && _customers[static_cast<std::size_t>(index)])
    return _customers[static_cast<std::size_t>(index)].Get();
  engine::Debug::LogError("PassportsPlease content: level " + name() + " has no customer " + std::to_string(index));
  return nullptr;
}

// Unlike CustomerAt it logs nothing: an index past the end is the normal state after a win.
PassportsPleaseCustomerBehaviour* PassportsPleaseLevelManager::CurrentCustomer() const {
  if (_currentCustomerIndex < 0 || static_cast<std::size_t>(_currentCustomerIndex) >= _customers.size()) return nullptr;
  return _customers[static_cast<std::size_t>(_currentCustomerIndex)].Get();
}

void PassportsPleaseLevelManager::SetTrigger(engine::Animator* animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void PassportsPleaseLevelManager::Initialize(engine::Animator* cameraAnimation, engine::Animator* tutorialAnimation) {
  _camAnimation = cameraAnimation;
  _tutorialAnimation = tutorialAnimation;
  // Stops before anything is subscribed, so the event handlers run only when passport, tablet and
  // stamps were present; OnDecisionMade uses the passport without a check.
  if (!_passportController || !_tabletController || !_stampFake || !_stampReal) {
    engine::Debug::LogError("PassportsPlease content: level " + name() + " lacks its passport, tablet or stamps");
    return;
  }
  if (_customers.empty()) {
    engine::Debug::LogError("PassportsPlease content: level " + name() + " has no customer");
    return;
  }
  for (auto* stamp : {_stampFake.Get(), _stampReal.Get()}) {
    stamp->PreInit();
    // The press locks the round, the hit judges it once the stamp is down.
    _connections += stamp->OnStampPressed.Subscribe<&PassportsPleaseLevelManager::OnStampPressed>(this);
    _connections += stamp->OnStampHit.Subscribe<&PassportsPleaseLevelManager::OnDecisionMade>(this);
  }
  _passportController->PreInit(tutorialAnimation);
  _tabletController->PreInit(tutorialAnimation);
  for (PassportsPleaseDevice* device : {static_cast<PassportsPleaseDevice*>(_passportController.Get()),
                                        static_cast<PassportsPleaseDevice*>(_tabletController.Get())}) {
    for (const auto& hint : device->Hints())
      if (hint) hint->PreInit();
    _connections += device->ShowStamps.Subscribe<&PassportsPleaseLevelManager::ShowStamps>(this);
  }
  for (const auto& customer : _customers)
    if (customer) _connections += customer->OnArrived.Subscribe<&PassportsPleaseLevelManager::OnArrived>(this);
  // Comes last, so that the arrival of customer 0 finds its handler subscribed.
  BringIn(0);
}

void PassportsPleaseLevelManager::BringIn(int index) {
  auto* customer = CustomerAt(index);
  if (!customer) return;
  customer->MoveToTurnTarget();
  SetPassportAndTablet(customer);
}

void PassportsPleaseLevelManager::SetPassportAndTablet(PassportsPleaseCustomerBehaviour* customer) {
  _tabletController->SetCustomer(*customer);
  _stamped = false;
  _judged = false;
  _passportController->SetFrozen(false);
  _passportController->SetCustomer(customer->PassportMaterial);
  // An entry that no row names is real for this customer.
  for (PassportsPleaseDevice* device : {static_cast<PassportsPleaseDevice*>(_passportController.Get()),
                                        static_cast<PassportsPleaseDevice*>(_tabletController.Get())})
    for (const auto& hint : device->Hints())
      if (hint) hint->IsFake = false;
  // Both entries of a type get the same flag, so the two sides show the same verdict. With a fake
  // Photo row and no Name row, both Photo entries turn fake and both Name entries stay real. If a
  // type has several rows, the last one counts.
  for (const auto& row : customer->CustomerInfo) {
    auto* passportHint = _passportController->HintOf(row.HintType);
    auto* tabletHint = _tabletController->HintOf(row.HintType);
    if (passportHint) passportHint->IsFake = row.IsFake;
    if (tabletHint) tabletHint->IsFake = row.IsFake;
  }
  // Every pair afresh, on both sides: no tick or cross of the previous customer stays.
  for (const auto& passportHint : _passportController->PassportHints) {
    if (!passportHint) continue;
    auto* tabletHint = _tabletController->HintOf(passportHint->HintType);
    // A passport entry with no partner on the tablet gets a null sibling: it still opens, but
    // never connects.
    passportHint->Initialize(tabletHint);
    if (tabletHint) tabletHint->Initialize(passportHint.Get());
  }
}

void PassportsPleaseLevelManager::OnArrived() {
  if (auto* customer = CurrentCustomer()) customer->SetTrigger(AnimType::Putting);
  SetTrigger(_camAnimation.Get(), "ToPassport");
  if (_passportController) _passportController->Open();
  // Enter is triggered for each arrival until a first stamp has been judged.
  if (!_tutorialCompleted) SetTrigger(_tutorialAnimation.Get(), "Enter");
}

void PassportsPleaseLevelManager::ShowStamps() {
  // Each raise of ShowStamps starts the move again, unless this customer is already stamped.
  if (_stamped || !_stampsParent || !_stampShowPoint) return;
  engine::Ref<PassportsPleaseLevelManager> self(this);
  engine::Tween::Move(_stampsParent.Get(), _stampShowPoint->position(), StampsMoveSeconds).SetOnComplete([self] {
    // _stamped is tested again because the move takes 0.3 s: after an earlier connection the
    // stamps may already be armed and be pressed during this move, and must not be armed anew.
    if (self && !self->_stamped) self->SetStampsEnabled(true);
  });
}

void PassportsPleaseLevelManager::SetStampsEnabled(bool on) {
  if (_stampFake) _stampFake->_isEnabled = on;
  if (_stampReal) _stampReal->_isEnabled = on;
}

void PassportsPleaseLevelManager::OnStampPressed(StampType) {
  // One stamp per customer: nothing is touched, shown or stamped until the next set-up.
  _stamped = true;
  SetStampsEnabled(false);
  if (_passportController) _passportController->SetFrozen(true);
}

void PassportsPleaseLevelManager::OnDecisionMade(StampType stamp) {
  auto* customer = CurrentCustomer();
  // _judged keeps a second hit from scoring the same customer twice. After a wrong stamp it stays
  // set, as no further set-up follows.
  if (_judged || !customer) return;
  _judged = true;
  if (!_tutorialCompleted) {
    _tutorialCompleted = true;
    SetTrigger(_tutorialAnimation.Get(), "Exit");
  }
  SetStampsEnabled(false);
  if (_stampsParent && _stampHidePoint) engine::Tween::Move(_stampsParent.Get(), _stampHidePoint->position(), StampsMoveSeconds);
  const bool real = stamp == StampType::Real;
  _passportController->RevealStamp(!real);
  customer->IsHappy = real;
  customer->SetTrigger(real ? AnimType::Real_Take : AnimType::False_Take);
  SetTrigger(_camAnimation.Get(), "NextPerson");
  // Wrong when the stamp's claim equals the customer's fakeness. A real stamp on a fake customer
  // gives true == true, wrong; a fake stamp on the same customer gives false == true, right.
  const bool wrong = real == customer->IsFake();
  // Raised before OnComplete, so the listener counts the last stage before it handles the end of
  // the level.
  StageComplete.Raise(!wrong);
  if (wrong) {
    OnComplete.Raise(false);
    return;
  }
  ++_currentCustomerIndex;
  // With three customers the third right stamp moves the index from 2 to 3, which equals the size:
  // the level is won and CurrentCustomer returns null from then on.
  if (static_cast<std::size_t>(_currentCustomerIndex) >= _customers.size()) {
    OnComplete.Raise(true);
    return;
  }
  engine::Ref<PassportsPleaseLevelManager> self(this);
  const int next = _currentCustomerIndex;
  // The index has already moved on, but the devices still show the previous customer for this
  // second. The passport stays frozen until BringIn sets up the next one, and the scripted player
  // relies on that to tell the two apart.
  engine::Tween::DelayedCall(gameObject(), NextCustomerDelay, [self, next] {
    if (self) self->BringIn(next);
  });
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
