#pragma once
// One level, the root of a level template: the objects shown one after another on the scale.
// Each waits for a verdict by swipe or release side (left "cake", right "real"); a cake goes
// to the plate and is cut twice, a real object into the basket. A cake in the basket or the
// knife on a real object fails the level; after the last object it completes.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/CakeOrReal/CakeOrRealKnifeBehaviour.h"
#include "game/minigames/CakeOrReal/CakeOrRealMeterBehaviour.h"
#include "game/minigames/CakeOrReal/CakeOrRealObjectBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

class CakeOrRealLevelManager : public engine::Behaviour {
 public:
  static constexpr float DecideDragPixels = 10;
  static constexpr float PromptSeconds = 0.2f;
  static constexpr float CameraTurnDegrees = 25, CameraTurnSeconds = 0.3f;
  static constexpr float BasketShrinkSeconds = 0.15f;
  static constexpr float BasketWait = 0.3f;
  static constexpr float HideSeconds = 0.2f;

  CakeOrRealLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<CakeOrRealLevelManager, bool> OnComplete;       // success
  engine::OwnedEvent<CakeOrRealLevelManager, bool> OnStageComplete;  // the verdict was right
  engine::Ref<CakeOrRealMeterBehaviour> _meterBehaviour;
  engine::Ref<CakeOrRealKnifeBehaviour> _knifeBehaviour;
  std::vector<engine::Ref<CakeOrRealObjectBehaviour>> _objectBehaviours;
  engine::Ref<engine::ParticleSystem> _cakeParticleOnBasket;
  engine::Ref<engine::Animator> _notePadAnimator;

  void Initialize(GenericInputHandler* inputHandler, engine::GameObject* decisionStage, engine::Transform* camParent);
  void Dispose();
  void OnDrag(const PointerData& data);
  void Release(const PointerData& data);
  void OnDecide(bool isCake);
  void OnKnifeBroken();
  void SliceShown();
  void NextObj();
  void ShowDecisionParent();
  void HideDecisionParent();

  int CurrentObjectIndex() const { return _currentObjectIndex; }
  CakeOrRealObjectBehaviour* CurrentObject() const;
  bool Decided() const { return _decided; }
  bool DecisionParentShown() const { return _decisionParentShown; }
  engine::GameObject* DecisionStage() const { return _decisionStageParent.Get(); }

 private:
  void ShowAndWeigh(CakeOrRealObjectBehaviour* object);
  void Weigh();
  void InBasket(bool wasCake);
  void TurnCamera(float degrees, std::function<void()> then);
  void Complete(bool success);
  bool AcceptsVerdict() const { return _decisionParentShown && !_decided; }

  engine::Ref<engine::GameObject> _decisionStageParent;
  engine::Ref<GenericInputHandler> _inputHandler;
  engine::Ref<engine::Transform> _camParent;
  int _currentObjectIndex = 0;
  bool _decided = false;
  bool _decisionParentShown = false;
  bool _completed = false;
  bool _subscribed = false;
};

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
