/*
 * Runs the round as a chain of callbacks, each step started by the end of the one before: shirt
 * dropped, camera down, iron in, shirt cleaned, iron out, decision, camera back, pause.
 * _currentCustomerIndex holds the place in the round, and _awaitingDecision is the gate that
 * OnDecisionTime opens and OnDecided closes. Initialize must come first; it connects the customers
 * and also sends the first one in.
 */
#include "game/minigames/IronTshirt/IronTshirtLevelManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

IronTshirtCustomerBehaviour* IronTshirtLevelManager::CurrentCustomer() const {
  if (_currentCustomerIndex < 0 || static_cast<std::size_t>(_currentCustomerIndex) >= _customerBehaviours.size()) return nullptr;
  return _customerBehaviours[static_cast<std::size_t>(_currentCustomerIndex)].Get();
}

void IronTshirtLevelManager::Initialize(MiniGameSystem::Input::GenericInputHandler* handler, engine::Transform* camera,
                                        engine::Animator* decision) {
  _genericInputHandler = handler;
  _camTransform = camera;
  _decisionAnimator = decision;
  if (_ironController) _ironController->Initialize(handler);
  for (const auto& customer : _customerBehaviours) {
    if (!customer) continue;
    customer->Initialize(_customerRightTarget.Get(), _customerLeftTarget.Get());
    _connections += customer->OnDroppedTshirt.Subscribe<&IronTshirtLevelManager::CustomerGaveTshirt>(this);
    _connections += customer->OnCustomerTshirtDone.Subscribe<&IronTshirtLevelManager::OnDecisionTime>(this);
  }
  if (_customerBehaviours.empty()) engine::Debug::LogError("IronTshirt content: the level has no customer");
  NextCustomer();
}

void IronTshirtLevelManager::NextCustomer() {
  if (auto* customer = CurrentCustomer()) customer->MoveTo(_customerCloseUp.Get());
}

void IronTshirtLevelManager::TurnCamera(float degrees, std::function<void()> then) {
  // Without a camera the next step runs at once, so the round does not stall.
  if (!_camTransform) {
    if (then) then();
    return;
  }
  engine::Tween::RotateAroundWorld(_camTransform->gameObject(), engine::Vector3(1, 0, 0), degrees, CameraSeconds).SetOnComplete(std::move(then));
}

void IronTshirtLevelManager::CustomerGaveTshirt() {
  auto* customer = CurrentCustomer();
  // The painter gets this customer's texture before the iron joins.
  if (_ironController && customer) _ironController->SetSpriteForPainter(customer->GetTshirtSprite());
  engine::Ref<IronTshirtLevelManager> self(this);
  TurnCamera(CameraTilt, [self] {
    if (self && self->_ironController) self->_ironController->JoinScene(nullptr);
  });
}

void IronTshirtLevelManager::OnDecisionTime() {
  engine::Ref<IronTshirtLevelManager> self(this);
  // Runs after the iron has left, or directly when there is no iron. The gate opens only here, so
  // a button pressed earlier is refused.
  auto buttonsIn = [self] {
    if (!self) return;
    if (self->_ironController) {
      self->_ironController->ShowBrush(false);
      self->_ironController->SetSteamRate(0);
    }
    if (auto* customer = self->CurrentCustomer(); customer && customer->_tshirtController) customer->_tshirtController->TshirtDecisionStage();
    self->_awaitingDecision = true;
    if (self->_decisionAnimator) self->_decisionAnimator->SetTrigger("Enter");
  };
  if (!_ironController) {
    buttonsIn();
    return;
  }
  _ironController->SetEnabled(false);
  _ironController->ExitScene(std::move(buttonsIn));
}

bool IronTshirtLevelManager::OnDecided(bool isFake) {
  if (!_awaitingDecision) return false;
  // Closed before any event goes out, so a second press is refused even while the first is still
  // being handled.
  _awaitingDecision = false;
  auto* customer = CurrentCustomer();
  if (!customer) return false;
  if (customer->_tshirtController) customer->_tshirtController->ResetPos();
  // Right means the call matches the shirt: calling Fake on a real shirt gives true == false, a
  // wrong call.
  const bool right = isFake == customer->IsTshirtFake();
  OnStageComplete.Raise(right);
  engine::Ref<IronTshirtLevelManager> self(this);
  engine::Ref<IronTshirtCustomerBehaviour> heard(customer);
  // The opposite angle undoes the tilt made for the ironing. The customer is captured as heard
  // because the index moves on later, and Failed is set first because DecisionHeard reads it.
  TurnCamera(-CameraTilt, [self, heard, right, isFake] {
    if (!self) return;
    if (heard) {
      heard->Failed = !right;
      heard->DecisionHeard(isFake);
    }
    // The pause starts when the camera is back, so the next customer sets off 0.4 + 2 = 2.4 s
    // after the press.
    engine::Tween::DelayedCall(self->gameObject(), NextDelay, [self, right] {
      if (!self) return;
      if (!right) {
        self->OnComplete.Raise(false);
        return;
      }
      // After the last of three customers the index goes from 2 to 3, CurrentCustomer gives null
      // and the round ends as a success.
      ++self->_currentCustomerIndex;
      if (self->CurrentCustomer())
        self->NextCustomer();
      else
        self->OnComplete.Raise(true);
    });
  });
  return true;
}

void IronTshirtLevelManager::Dispose() {
  if (_ironController) _ironController->Dispose();
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
