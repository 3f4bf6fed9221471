#pragma once
// Plays the two banknotes by itself: the first note's buttons scale up once it has been held
// 1.5 above the sun (the hint moves to its second phase on the first drag and closes then),
// one click answers a note (scored, the customer reacts, the note goes to the answer's side),
// the rig turns home, the second note flies in 1 s later and its buttons scale up 1 s after
// its first drag; after the second answer the game finishes as a success. One answer per
// note: a click disarms both buttons until the next note has arrived.
#include <functional>
#include <vector>

#include "game/minigames/FakeMoney/FakeMoneyInput.h"
#include "game/minigames/FakeMoney/MoneyCamController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

class FakeMoneyGameplayManager : public engine::Behaviour {
 public:
  static constexpr int RightRealScore = 50;
  static constexpr int RightFakeScore = 100;
  static constexpr int RealAsFakeScore = -100;
  static constexpr int FakeAsRealScore = -50;
  static constexpr float FinishDelay = 1.5f;
  static constexpr float NextNoteDelay = 1.0f;
  static constexpr float ButtonsDelay = 1.0f;
  static constexpr float FlySeconds = 0.5f;
  static constexpr float ArriveSeconds = 0.75f;
  static inline const engine::Vector3 AnsweredAngles{-180, 0, 180};
  static inline const engine::Vector3 ArrivedAngles{0, -180, 0};

  FakeMoneyGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<MoneyCamController> _moneyCamController;
  std::vector<engine::Ref<engine::GameObject>> _idleMoney;
  engine::Ref<FakeMoneyDecisionButton> _realButton;
  engine::Ref<FakeMoneyDecisionButton> _fakeButton;
  engine::Ref<CustomerBehaviour> _customerBehaviour;
  std::vector<Originality> _originalityList;
  int _moneyIndex = 0;
  engine::Vector3 _targetPlayPosition{0.0f};

  void Initialize();
  void RegisterNextMoney(std::function<void()> callback);
  void OnFirstInteraction();
  void OnDecision(Originality originality);
  void Iterate();
  void DeregisterCurrentMoney();

  void Start() override;

 private:
  void ForBothButtons(void (FakeMoneyDecisionButton::*operation)());
  MoneyBehaviour* CurrentMoney() const;

  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
