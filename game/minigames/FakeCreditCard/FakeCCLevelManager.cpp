/*
 * Runs a level from payment to verdict. Init wires the cards, terminal and buttons to this object;
 * both ways of paying end in PaymentDone, which shows the terminal's response and opens the
 * buttons, and ButtonClicked then judges the answer. _currentCard links these steps: the payment
 * handlers set it, and the response and the verdict read it. FinishGame takes effect once and
 * cleans up through Dispose.
 */
#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

using MiniGameSystem::Managers::VibrationManager;

// The two branches mirror each other, so a handler added to one needs its twin in the other. The
// card must not be null; the callers make sure of that.
void FakeCCLevelManager::Listen(FakeCCardController* card, bool listen) {
  auto* behaviour = card->CardBehaviour();
  if (listen) {
    if (behaviour) {
      behaviour->OnContactlessPoint.Subscribe<&FakeCCLevelManager::ContactlessPayment>(this);
      behaviour->OnSlidePayment.Subscribe<&FakeCCLevelManager::SlidePayment>(this);
    }
    card->OnReleased.Subscribe<&FakeCCLevelManager::Released>(this);
    card->OnSlidePay.Subscribe<&FakeCCLevelManager::ChangedSlidePay>(this);
  } else {
    if (behaviour) {
      behaviour->OnContactlessPoint.Unsubscribe<&FakeCCLevelManager::ContactlessPayment>(this);
      behaviour->OnSlidePayment.Unsubscribe<&FakeCCLevelManager::SlidePayment>(this);
    }
    card->OnReleased.Unsubscribe<&FakeCCLevelManager::Released>(this);
    card->OnSlidePay.Unsubscribe<&FakeCCLevelManager::ChangedSlidePay>(this);
  }
}

void FakeCCLevelManager::Init(ButtonContainer buttonContainer, engine::Animator* camAnimator) {
  _camAnimator = camAnimator;
  // The assignment clears OnClicked, so the subscription to it further down has to come after
  // this.
  _buttonContainer = buttonContainer;
  // Broken entries go before the count is taken, otherwise the level could not be won: of three
  // entries with one broken, _totalCard is 2.
  std::erase_if(_cardControllers, [this](const engine::Ref<FakeCCardController>& card) {
    if (card && card->CardBehaviour()) return false;
    engine::Debug::LogError("FakeCreditCard content: level " + name() + " has a card entry without its card");
    return true;
  });
  _totalCard = static_cast<int>(_cardControllers.size());
  for (const auto& card : _cardControllers) {
    Listen(card.Get(), true);
    engine::Ref<FakeCCardBehaviour> behaviour(card->CardBehaviour());
    engine::Tween::DelayedCall(gameObject(), AppearDelay, [behaviour] {
      if (behaviour) behaviour->Appear();
    });
  }
  if (_posBehaviour)
    _posBehaviour->OnContactlessSuccess.Subscribe<&FakeCCLevelManager::ContactlessSuccess>(this);
  else
    engine::Debug::LogError("FakeCreditCard content: level " + name() + " has no terminal");
  _buttonContainer.OnClicked.Subscribe<&FakeCCLevelManager::ButtonClicked>(this);
  _subscribed = true;
}

// The card reports its zone state again and again while it is dragged, and _isOnContactless turns
// that stream into single events. Reports of true, true, false start the bar once and stop it
// once. A slide card gets the warning in place of the bar.
void FakeCCLevelManager::ContactlessPayment(bool isOn, PayType payment, FakeCCardController* card) {
  _currentCard = card;
  if (isOn && !_isOnContactless) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
    _isOnContactless = true;
    if (!_posBehaviour) return;
    if (payment == PayType::Slide)
      _posBehaviour->NoContactless();
    else
      _posBehaviour->StartFill();
  } else if (!isOn && _isOnContactless) {
    _isOnContactless = false;
    if (_posBehaviour) _posBehaviour->StopFill();
  }
}

void FakeCCLevelManager::ContactlessSuccess() { PaymentDone(); }

void FakeCCLevelManager::SlidePayment(PayType, FakeCCardController* card) {
  _currentCard = card;
  PaymentDone();
}

void FakeCCLevelManager::ChangedSlidePay() {
  if (_posBehaviour) _posBehaviour->OnSlide();
  // OnSlide has already stopped the bar through ResetPos, so clearing the flag is enough, and the
  // next report from inside the zone counts as a new entry.
  _isOnContactless = false;
}

void FakeCCLevelManager::Released() {
  if (_posBehaviour) _posBehaviour->ResetPos();
}

void FakeCCLevelManager::PosMachineResponse() {
  if (!_posBehaviour || !_currentCard || !_currentCard->CardBehaviour()) return;
  if (_currentCard->CardBehaviour()->GetFalsity() == Falsity::Fake)
    _posBehaviour->Rejected();
  else
    _posBehaviour->Approved();
}

// Released on the card does not raise OnReleased, so the terminal is not reset and keeps its
// result on the screen.
void FakeCCLevelManager::DisableAndRelease(FakeCCardController* card) {
  card->IsDisabled = true;
  card->Released(nullptr);
}

void FakeCCLevelManager::PaymentDone() {
  PosMachineResponse();
  _buttonContainer.Open(this);
  if (auto* paid = _currentCard.Get()) {
    // Disabled first, so that drags and Update leave the card alone on its way home; it is hidden
    // when that move ends.
    paid->IsDisabled = true;
    engine::Ref<FakeCCardController> card(paid);
    paid->Released([card] {
      if (card) card->gameObject()->SetActive(false);
    });
    // Out of the list, the paid card is not enabled again by RightAnswer. _totalCard keeps the
    // full number, which the win is measured against.
    std::erase_if(_cardControllers, [paid](const engine::Ref<FakeCCardController>& c) { return c.Get() == paid; });
  }
  // The other cards stay locked until the answer is in, so a second payment cannot replace
  // _currentCard before the verdict.
  for (const auto& card : _cardControllers)
    if (card) DisableAndRelease(card.Get());
}

void FakeCCLevelManager::ButtonClicked(Falsity answer) {
  _buttonContainer.ClickAnim(answer);
  if (_posBehaviour) _posBehaviour->ResetPos();
  if (answer == Falsity::Fake)
    OnFakeState();
  else
    OnRealState();
}

void FakeCCLevelManager::OnFakeState() {
  // A missing card or behaviour makes the answer wrong, here as in OnRealState.
  const bool fake = _currentCard && _currentCard->CardBehaviour() && _currentCard->CardBehaviour()->GetFalsity() == Falsity::Fake;
  if (fake)
    RightAnswer();
  else
    FinishGame(false);
}

void FakeCCLevelManager::OnRealState() {
  const bool real = _currentCard && _currentCard->CardBehaviour() && _currentCard->CardBehaviour()->GetFalsity() == Falsity::Real;
  if (real)
    RightAnswer();
  else
    FinishGame(false);
}

void FakeCCLevelManager::RightAnswer() {
  engine::Ref<FakeCCLevelManager> self(this);
  engine::Tween::DelayedCall(gameObject(), NextCardDelay, [self] {
    if (!self || self->_finished) return;
    for (const auto& card : self->_cardControllers)
      if (card) card->IsDisabled = false;
    // With two cards, the first right answer gives 1 and play goes on with the other card; the
    // second gives 2 and wins.
    ++self->_cardCounter;
    if (self->_cardCounter >= self->_totalCard) self->FinishGame(true);
  });
}

void FakeCCLevelManager::FinishGame(bool isWin) {
  if (_finished) return;
  // Set before Dispose and Finish, so a call that leads back here returns at once, and a pending
  // RightAnswer delay does nothing.
  _finished = true;
  if (_camAnimator) _camAnimator->SetTrigger("Out");
  if (_manAnimator) _manAnimator->SetTrigger(isWin ? "Yell" : "Thank");
  Dispose();
  if (auto* game = FakeCreditCardMinigameManager::Instance.Get()) game->Finish(isWin);
}

void FakeCCLevelManager::Dispose() {
  if (_subscribed) {
    _subscribed = false;
    for (const auto& card : _cardControllers)
      if (card) Listen(card.Get(), false);
    if (_posBehaviour) _posBehaviour->OnContactlessSuccess.Unsubscribe<&FakeCCLevelManager::ContactlessSuccess>(this);
    _buttonContainer.OnClicked.Unsubscribe<&FakeCCLevelManager::ButtonClicked>(this);
    _buttonContainer.DeActivateInputs();
  }
  // This stands outside the _subscribed test, so the remaining cards are locked and sent home even
  // on a repeated call.
  for (const auto& card : _cardControllers)
    if (card) DisableAndRelease(card.Get());
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
