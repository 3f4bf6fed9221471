#pragma once
// One level, the root of a level template: the customer's cards, the terminal and the
// customer. A card held over the reading zone or swiped down the slot pays; the terminal
// prints its slip, the cards go home and the decision buttons open; a right call frees the
// remaining cards 0.5 s later (and after the last card wins), a wrong one loses at once.
#include <vector>

#include "game/minigames/FakeCreditCard/ButtonContainer.h"
#include "game/minigames/FakeCreditCard/FakeCCPosBehaviour.h"
#include "game/minigames/FakeCreditCard/FakeCCardController.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class FakeCCLevelManager : public engine::Behaviour {
 public:
  static constexpr float AppearDelay = 0.5f;
  static constexpr float NextCardDelay = 0.5f;

  FakeCCLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeCCardController>> _cardControllers;
  engine::Ref<FakeCCPosBehaviour> _posBehaviour;
  engine::Ref<engine::Animator> _manAnimator;

  bool CheckIfCardsEnded() const { return _cardCounter >= _totalCard; }

  void Init(ButtonContainer buttonContainer, engine::Animator* camAnimator);
  void ButtonClicked(Falsity answer);
  void OnRealState();
  void OnFakeState();
  void FinishGame(bool isWin);
  void ContactlessPayment(bool isOn, PayType payment, FakeCCardController* card);
  void ContactlessSuccess();
  void SlidePayment(PayType payment, FakeCCardController* card);
  void ChangedSlidePay();
  void PosMachineResponse();
  void Released();
  void Dispose();

  FakeCCardController* CurrentCard() const { return _currentCard.Get(); }
  int CardCounter() const { return _cardCounter; }
  int TotalCard() const { return _totalCard; }
  bool IsOnContactless() const { return _isOnContactless; }
  const ButtonContainer& Buttons() const { return _buttonContainer; }

 private:
  void PaymentDone();
  void RightAnswer();
  void Listen(FakeCCardController* card, bool listen);
  void DisableAndRelease(FakeCCardController* card);

  ButtonContainer _buttonContainer;
  engine::Ref<engine::Animator> _camAnimator;
  bool _isOnContactless = false;
  engine::Ref<FakeCCardController> _currentCard;
  int _cardCounter = 0;
  int _totalCard = 0;
  bool _subscribed = false;
  bool _finished = false;
};

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
