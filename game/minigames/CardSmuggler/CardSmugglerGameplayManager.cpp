/*
 * Drives the card run as a chain of tween callbacks and events around one shared index,
 * _cardIndex, which CurrentCard reads and Iterate advances. Start leads through MoveOutCamera to
 * Initialize, which brings in the first card; each answer then passes from OnDecision to Iterate
 * and, after a pause, back to RegisterNextCard. The first card's drag is found by polling in a
 * routine, later ones come by event, and both end in OnFirstInteraction. The tween callbacks hold
 * a Ref to the manager and test it, since it may be gone when they run.
 */
#include "game/minigames/CardSmuggler/CardSmugglerGameplayManager.h"

#include <algorithm>
#include <string>

#include "game/minigames/CardSmuggler/CardSmugglerMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

namespace {

void ContentError(const std::string& text) { engine::Debug::LogError("CardSmuggler content: " + text); }

}  // namespace

// Also null for an empty slot, so callers test the result even when the index is in range.
CardController* CardSmugglerGameplayManager::CurrentCard() const {
  if (_cardIndex < 0 || static_cast<std::size_t>(_cardIndex) >= _cards.size()) return nullptr;
  return _cards[static_cast<std::size_t>(_cardIndex)].Get();
}

void CardSmugglerGameplayManager::ForBothButtons(void (CardSmugglerDecisionButton::*operation)()) {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) (button->*operation)();
}

void CardSmugglerGameplayManager::MoveOutCamera() {
  auto* game = CardSmugglerMinigameManager::Instance.Get();
  auto* camera = game ? game->MiniGameCamera() : nullptr;
  if (!camera) {
    ContentError("the game has no camera; the cards come in where they are");
    Initialize();
    return;
  }
  engine::Ref<CardSmugglerGameplayManager> self(this);
  // Move and turn share delay and length, so the turn's completion alone starts the game, 0.25 +
  // 0.6 = 0.85 s after the call.
  engine::Tween::Move(camera->gameObject(), CameraPosition, CameraSeconds).SetDelay(CameraDelay);
  engine::Tween::RotateTo(camera->gameObject(), engine::Quat::Euler(CameraAngles), CameraSeconds).SetDelay(CameraDelay).SetOnComplete([self] {
    if (self) self->Initialize();
  });
}

void CardSmugglerGameplayManager::Initialize() {
  if (auto* game = CardSmugglerMinigameManager::Instance.Get()) game->Tutorial.Show();
  if (_cards.empty() || !_cards.front() || !_cards.front()->Card()) {
    ContentError("the gameplay has no first card");
    return;
  }
  // Started before the card is shown: the routine only polls DragExecuted, so it can wait through
  // the flight.
  StartRoutine(WaitForFirstDrag());
  // Read from the first card only; every waiting copy flies to this spot.
  _targetPlayPosition = _cards.front()->Card()->transform()->localPosition();
  RegisterNextCard(nullptr);
  if (_realButton) _connections += _realButton->OnClick.Subscribe<&CardSmugglerGameplayManager::OnDecision>(this);
  if (_fakeButton) _connections += _fakeButton->OnClick.Subscribe<&CardSmugglerGameplayManager::OnDecision>(this);
}

engine::Routine CardSmugglerGameplayManager::WaitForFirstDrag() {
  auto dragged = [this] {
    auto* card = CurrentCard();
    return !card || card->DragExecuted;
  };
  co_await engine::Wait::Until(dragged);
  if (auto* game = CardSmugglerMinigameManager::Instance.Get()) game->Tutorial.Close();
  OnFirstInteraction();
}

void CardSmugglerGameplayManager::RegisterNextCard(std::function<void()> callback) {
  const auto index = static_cast<std::size_t>(_cardIndex);
  engine::GameObject* idle = index < _idleCards.size() ? _idleCards[index].Get() : nullptr;
  engine::Ref<CardSmugglerGameplayManager> self(this);
  // The index is captured at take-off, so the copy hidden on landing is the one that flew. Hiding
  // it and showing the playable card happen in one step.
  auto arrived = [self, index, callback = std::move(callback)] {
    if (!self) return;
    if (index < self->_idleCards.size() && self->_idleCards[index]) self->_idleCards[index]->SetActive(false);
    if (auto* card = self->CurrentCard()) {
      card->gameObject()->SetActive(true);
      card->SetEnabled(true);
    }
    if (callback) callback();
  };
  if (!idle) {
    ContentError("card " + std::to_string(_cardIndex) + " has no waiting copy; it is played where it lies");
    // Calling this directly still enables the card and runs the callback, without which the
    // buttons would stay unregistered.
    arrived();
    return;
  }
  engine::Tween::MoveLocal(idle, _targetPlayPosition, ArriveSeconds).SetOnComplete(std::move(arrived));
  engine::Tween::RotateTo(idle, engine::Quat::Euler(ArrivedAngles), ArriveSeconds);
}

void CardSmugglerGameplayManager::OnFirstInteraction() {
  if (auto* card = CurrentCard()) card->OnFirstInteraction.Unsubscribe<&CardSmugglerGameplayManager::OnFirstInteraction>(this);
  engine::Ref<CardSmugglerGameplayManager> self(this);
  // The subtraction gives 2, 1 and 0 s for the first three cards; a fourth would give -1, which
  // max holds at 0.
  const float delay = std::max(0.0f, 2.0f - static_cast<float>(_cardIndex));
  engine::Tween::DelayedCall(gameObject(), delay, [self] {
    if (self) self->ActivateButtons();
  });
}

void CardSmugglerGameplayManager::ActivateButtons() { ForBothButtons(&CardSmugglerDecisionButton::Activate); }

void CardSmugglerGameplayManager::OnDecision(Originality originality) {
  // One answer per card: neither button answers again until the next card has arrived.
  ForBothButtons(&CardSmugglerDecisionButton::Unregister);
  auto* card = CurrentCard();
  auto* game = CardSmugglerMinigameManager::Instance.Get();
  // Card and index are taken before Iterate moves on, so score, reaction and flight all concern
  // the answered card.
  const auto i = static_cast<std::size_t>(_cardIndex);
  if (i >= _originalityList.size()) {
    ContentError("card " + std::to_string(_cardIndex) + " has no truth; the answer is not scored");
  } else {
    const Originality truth = _originalityList[i];
    const bool right = originality == truth;
    if (game) {
      game->StageCompleted(right);
      if (!right)
        game->GainScore(WrongScore, {});
      else if (originality == Originality::Real)
        game->GainScore(RightRealScore, {});
    }
    if (_customerBehaviour) {
      // The answer counts before the truth: Real makes the customer happy even for a fake card,
      // which costs 80 points. Fake brings Sad when right and Angry when the card was real.
      if (originality == Originality::Real)
        _customerBehaviour->Happy();
      else if (right)
        _customerBehaviour->Sad();
      else
        _customerBehaviour->Angry();
    }
  }
  if (card && card->Card()) {
    // Later cards land 0.1 nearer the camera, in front of earlier ones: answered Fake, index 0
    // ends at z -1.6 and index 2 at -1.8.
    const float z = -0.1f * static_cast<float>(_cardIndex + 1);
    const engine::Vector3 to = originality == Originality::Fake ? engine::Vector3(1.65f, 1.3f, z - 1.5f)
                                                                : engine::Vector3(-1.52f, 1.3f, z - 1.6f);
    engine::Tween::Move(card->Card(), to, FlySeconds);
    engine::Tween::RotateTo(card->Card(), engine::Quat::Euler(AnsweredAngles), FlySeconds);
  }
  ForBothButtons(&CardSmugglerDecisionButton::Deactivate);
  Iterate();
}

// Must run before the index advances, as it acts on CurrentCard.
void CardSmugglerGameplayManager::DeregisterCurrentCard() {
  if (auto* card = CurrentCard()) {
    card->SetEnabled(false);
    card->Dispose();
  }
}

void CardSmugglerGameplayManager::Iterate() {
  DeregisterCurrentCard();
  // The cast to int keeps an empty list from wrapping: 0 - 1 is -1, and the run finishes. With
  // three cards, index 2 is the last.
  if (_cardIndex >= static_cast<int>(_cards.size()) - 1) {
    if (auto* game = CardSmugglerMinigameManager::Instance.Get()) game->FinishMiniGame(true, FinishDelay);
    return;
  }
  ++_cardIndex;
  // Subscribed before the card is shown, so its first drag is not missed.
  if (auto* card = CurrentCard()) card->OnFirstInteraction.Subscribe<&CardSmugglerGameplayManager::OnFirstInteraction>(this);
  engine::Ref<CardSmugglerGameplayManager> self(this);
  // The 1 s pause outlasts the answered card's 0.5 s flight. The buttons register only when the
  // next copy has landed, 1.75 s after the answer.
  engine::Tween::DelayedCall(gameObject(), NextCardDelay, [self] {
    if (!self) return;
    engine::Ref<CardSmugglerGameplayManager> owner(self.Get());
    self->RegisterNextCard([owner] {
      if (owner) owner->ForBothButtons(&CardSmugglerDecisionButton::Register);
    });
  });
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
