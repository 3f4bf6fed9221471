/*
 * Runs the two notes as a chain of callbacks. Start wires the first note to the tutorial,
 * Initialize brings it in and subscribes to the buttons, OnDecision scores a click and sends the
 * note away, and Iterate either finishes the game or plans the next arrival. _moneyIndex selects
 * the waiting copy and the truth, and it moves on only in Iterate. Tweens and delayed calls hold
 * checked references, since they may fire after this manager is gone.
 */
#include "game/minigames/FakeMoney/FakeMoneyGameplayManager.h"

#include <string>

#include "game/minigames/FakeMoney/FakeMoneyMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

namespace {

void ContentError(const std::string& text) { engine::Debug::LogError("FakeMoney content: " + text); }

}  // namespace

void FakeMoneyGameplayManager::ForBothButtons(void (FakeMoneyDecisionButton::*operation)()) {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) (button->*operation)();
}

MoneyBehaviour* FakeMoneyGameplayManager::CurrentMoney() const {
  return _moneyCamController ? _moneyCamController->Money() : nullptr;
}

void FakeMoneyGameplayManager::Start() {
  auto* game = FakeMoneyMinigameManager::Instance.Get();
  if (game) game->Tutorial.Phase_1();
  MoneyBehaviour* first = _moneyCamController && !_moneyCamController->MoneyList.empty()
                              ? _moneyCamController->MoneyList.front().Get()
                              : nullptr;
  if (!first) {
    ContentError("the camera controller has no first note");
    return;
  }
  // The game is looked up again when the event fires, because the instance found above may have
  // gone by then.
  _connections += first->OnFirstInteraction.Subscribe([] {
    if (auto* live = FakeMoneyMinigameManager::Instance.Get()) live->Tutorial.Phase_2();
  }, this);
  if (auto* tutorial = dynamic_cast<TutorialMoneyBehaviour*>(first)) {
    engine::Ref<FakeMoneyGameplayManager> self(this);
    _connections += tutorial->OnSunRay.Subscribe([self] {
      if (!self) return;
      self->ForBothButtons(&FakeMoneyDecisionButton::Activate);
      if (auto* live = FakeMoneyMinigameManager::Instance.Get()) live->Tutorial.Close();
    }, this);
  } else {
    ContentError("the first note has no sun tutorial; its buttons never show");
  }
  Initialize();
}

// Relies on Start having checked the camera controller and its first note; the controller is not
// tested again here.
void FakeMoneyGameplayManager::Initialize() {
  // The first note's place in the rig becomes the landing point for both waiting copies.
  if (auto* first = _moneyCamController->MoneyList.front().Get()) _targetPlayPosition = first->transform()->position();
  // No callback here: Register is needed only to undo OnDecision's Unregister, which has not
  // happened yet.
  RegisterNextMoney(nullptr);
  if (_realButton) _connections += _realButton->OnClick.Subscribe<&FakeMoneyGameplayManager::OnDecision>(this);
  if (_fakeButton) _connections += _fakeButton->OnClick.Subscribe<&FakeMoneyGameplayManager::OnDecision>(this);
}

void FakeMoneyGameplayManager::RegisterNextMoney(std::function<void()> callback) {
  const auto index = static_cast<std::size_t>(_moneyIndex);
  engine::GameObject* idle = index < _idleMoney.size() ? _idleMoney[index].Get() : nullptr;
  engine::Ref<FakeMoneyGameplayManager> self(this);
  // Swaps the waiting copy for the note in the rig and hands control to the player. The index is
  // captured by value, so the copy that flew in is the one hidden even if _moneyIndex has changed.
  auto arrived = [self, index, callback = std::move(callback)] {
    if (!self) return;
    if (index < self->_idleMoney.size() && self->_idleMoney[index]) self->_idleMoney[index]->SetActive(false);
    if (self->_moneyCamController) self->_moneyCamController->SetEnabled(true);
    if (auto* money = self->CurrentMoney()) money->gameObject()->SetActive(true);
    if (callback) callback();
  };
  if (!idle) {
    ContentError("note " + std::to_string(_moneyIndex) + " has no waiting copy; it is played where it lies");
    // Without a copy there is no tween to wait for, so the arrival runs at once and play goes on.
    arrived();
    return;
  }
  engine::Tween::Move(idle, _targetPlayPosition, ArriveSeconds).SetOnComplete(std::move(arrived));
  engine::Tween::RotateTo(idle, engine::Quat::Euler(ArrivedAngles), ArriveSeconds);
}

void FakeMoneyGameplayManager::OnFirstInteraction() {
  // The handler removes itself, so a repeat of the event on this note cannot plan a second
  // activation.
  if (auto* money = CurrentMoney()) money->OnFirstInteraction.Unsubscribe<&FakeMoneyGameplayManager::OnFirstInteraction>(this);
  engine::Ref<FakeMoneyGameplayManager> self(this);
  engine::Tween::DelayedCall(gameObject(), ButtonsDelay, [self] {
    if (self) self->ForBothButtons(&FakeMoneyDecisionButton::Activate);
  });
}

void FakeMoneyGameplayManager::OnDecision(Originality originality) {
  // One answer per note: neither button answers again until the next note has arrived.
  ForBothButtons(&FakeMoneyDecisionButton::Unregister);
  auto* game = FakeMoneyMinigameManager::Instance.Get();
  const auto i = static_cast<std::size_t>(_moneyIndex);
  if (i >= _originalityList.size()) {
    ContentError("note " + std::to_string(_moneyIndex) + " has no truth; the answer is not scored");
  } else {
    const bool right = originality == _originalityList[i];
    // This is the player's answer, not the truth. Together with right it picks the score: Real and
    // right gives 50, Fake and right 100, Real and wrong -50 (a fake accepted), Fake and wrong
    // -100 (a real note refused).
    const bool real = originality == Originality::Real;
    if (game) {
      game->StageCompleted(right);
      game->GainScore(right ? (real ? RightRealScore : RightFakeScore) : (real ? FakeAsRealScore : RealAsFakeScore), {});
    }
    if (_customerBehaviour) {
      // A Real answer makes the customer happy even when it is wrong; anger is kept for a real
      // note called fake.
      if (real)
        _customerBehaviour->Happy();
      else if (right)
        _customerBehaviour->Sad();
      else
        _customerBehaviour->Angry();
    }
  }
  if (auto* money = CurrentMoney()) {
    // The note leaves the rig before Iterate resets the camera controller, so the rig's turn home
    // does not carry it along.
    money->transform()->SetParent(transform(), true);
    // Note 0 goes to z 1.612 and note 1 to 1.512, so two notes on the same side do not share one
    // place.
    const float z = -0.1f * static_cast<float>(_moneyIndex) + 1.612f;
    const engine::Vector3 to(originality == Originality::Fake ? -1.0f : 1.0f, 1.045f, z);
    engine::Tween::Move(money->gameObject(), to, FlySeconds);
    engine::Tween::RotateTo(money->gameObject(), engine::Quat::Euler(AnsweredAngles), FlySeconds);
  }
  ForBothButtons(&FakeMoneyDecisionButton::Deactivate);
  Iterate();
}

void FakeMoneyGameplayManager::DeregisterCurrentMoney() {
  if (!_moneyCamController) return;
  _moneyCamController->Reset();
  _moneyCamController->SetEnabled(false);
}

void FakeMoneyGameplayManager::Iterate() {
  DeregisterCurrentMoney();
  // Index 1 is the second note, so play ends after two answers however many notes are listed.
  if (_moneyIndex >= 1) {
    if (auto* game = FakeMoneyMinigameManager::Instance.Get()) game->FinishMiniGame(true, FinishDelay);
    return;
  }
  ++_moneyIndex;
  if (_moneyCamController) {
    // CurrentMoney asks the controller, not _moneyIndex, so the controller must step first for the
    // subscription below to reach the new note.
    _moneyCamController->Iterate();
    if (auto* money = CurrentMoney()) money->OnFirstInteraction.Subscribe<&FakeMoneyGameplayManager::OnFirstInteraction>(this);
    _moneyCamController->InteractionExecuted = false;
  }
  engine::Ref<FakeMoneyGameplayManager> self(this);
  // With a waiting copy, the buttons are armed again 1.75 s after the click: 1 s of delay and 0.75
  // s of flight.
  engine::Tween::DelayedCall(gameObject(), NextNoteDelay, [self] {
    if (!self) return;
    engine::Ref<FakeMoneyGameplayManager> owner(self.Get());
    self->RegisterNextMoney([owner] {
      if (owner) owner->ForBothButtons(&FakeMoneyDecisionButton::Register);
    });
  });
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
