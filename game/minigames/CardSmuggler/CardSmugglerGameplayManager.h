#pragma once
// Plays the card run by itself: the camera moves out, each waiting card flies in and becomes
// the playable one, the buttons scale up some time after the card's first drag (2 s for the
// first card, 1 s for the second, at once from the third), one click answers it (scored, the
// customer reacts, the card flies off to the answer's side) and after the last card the game
// finishes as a success. One answer per card: a click disarms both buttons until the next
// card has arrived.
#include <vector>

#include "game/minigames/CardSmuggler/CardController.h"
#include "game/minigames/CardSmuggler/CardSmugglerDecisionButton.h"
#include "game/minigames/CardSmuggler/CustomerBehaviour.h"
#include "game/minigames/CardSmuggler/Originality.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CardSmugglerGameplayManager : public engine::Behaviour {
 public:
  static constexpr int RightRealScore = 80;
  static constexpr int WrongScore = -80;
  static constexpr float FinishDelay = 1.5f;
  static constexpr float NextCardDelay = 1.0f;
  static constexpr float FlySeconds = 0.5f;
  static constexpr float ArriveSeconds = 0.75f;
  static constexpr float CameraDelay = 0.25f;
  static constexpr float CameraSeconds = 0.6f;
  static inline const engine::Vector3 CameraPosition{0, 7.92f, -12.5f};
  static inline const engine::Vector3 CameraAngles{13.83f, 0, 0};
  static inline const engine::Vector3 AnsweredAngles{-25, -180, 0};
  static inline const engine::Vector3 ArrivedAngles{0, -180, 0};

  CardSmugglerGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<CardController>> _cards;
  std::vector<engine::Ref<engine::GameObject>> _idleCards;
  engine::Ref<CardSmugglerDecisionButton> _realButton;
  engine::Ref<CardSmugglerDecisionButton> _fakeButton;
  engine::Ref<CustomerBehaviour> _customerBehaviour;
  std::vector<Originality> _originalityList;
  int _cardIndex = 0;
  engine::Vector3 _targetPlayPosition{0.0f};

  // Null when the index lies beyond the authored cards.
  CardController* CurrentCard() const;

  void MoveOutCamera();
  void Initialize();
  void RegisterNextCard(std::function<void()> callback);
  void OnFirstInteraction();
  void OnDecision(Originality originality);
  void Iterate();
  void DeregisterCurrentCard();

  void Start() override { MoveOutCamera(); }

 private:
  engine::Routine WaitForFirstDrag();
  void ActivateButtons();
  void ForBothButtons(void (CardSmugglerDecisionButton::*operation)());

  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
