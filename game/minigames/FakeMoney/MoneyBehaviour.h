#pragma once
// A banknote. The first one carries the tutorial: every frame until it is done it checks
// whether the note is held at least 1.5 above the sun, and then reports the sun ray once.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

class MoneyBehaviour : public engine::Behaviour {
 public:
  MoneyBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  // Raised on the first drag while this note is the current one.
  engine::OwnedEvent<MoneyBehaviour> OnFirstInteraction;
  void FirstInteraction() { OnFirstInteraction.Raise(); }
};

class TutorialMoneyBehaviour : public MoneyBehaviour {
 public:
  static constexpr float SunRayHeight = 1.5f;

  TutorialMoneyBehaviour() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<TutorialMoneyBehaviour> OnSunRay;
  bool _tutorial = true;
  engine::Ref<engine::Transform> _sun;
  bool _tutorialFinished = false;

  void Update() override;
};

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
