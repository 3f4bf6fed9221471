#pragma once
// The knife: rests on the table until a cake is on the plate, then flies above it. A press on
// the input area lowers it to _targetReachY in 0.5 s (a stroke); a release before the bottom
// lifts it back to the current start pose. A stroke that reaches the bottom cuts; the first
// cut moves it to the second pose, the second sends it home. Meeting a real object while a
// stroke is under way breaks it: the stroke stops there, and a broken knife never cuts.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/CakeOrReal/SliceHandler.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

class CakeOrRealObjectBehaviour;
using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Input::PointerData;

class CakeOrRealKnifeBehaviour : public engine::Behaviour {
 public:
  enum class Stage { OnTable = 0, OnStage1 = 1, OnStage2 = 2, ChangingPos = 3, Broken = 4 };

  static constexpr float PoseSeconds = 0.2f;
  static constexpr float HomeSeconds = 0.1f;
  static constexpr float StrokeSeconds = 0.5f;
  static constexpr float SliceShownDelay = 0.3f;
  static constexpr float ExplosionForce = 2, ExplosionRadius = 3;

  CakeOrRealKnifeBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<CakeOrRealKnifeBehaviour> OnKnifeBroken;
  engine::OwnedEvent<CakeOrRealKnifeBehaviour> OnSliceShown;
  engine::Ref<::SliceHandler> SliceHandler;
  engine::Ref<engine::Transform> _tablePos;
  engine::Ref<engine::Transform> _targetStart1;
  engine::Ref<engine::Transform> _targetStart2;
  float _targetReachY = 0;
  engine::Ref<engine::GameObject> _knifeBody;
  engine::Ref<engine::GameObject> _knifeBrokenParent;
  std::vector<engine::Ref<engine::Rigidbody>> _knifeParts;

  void Initialize(GenericInputHandler* inputHandler);
  void Dispose(GenericInputHandler* inputHandler);
  void MakeKnifeReady(CakeOrRealObjectBehaviour* object);
  void OnSelect(const PointerData& data);
  void OnRelease(const PointerData& data);
  void KnifeBroken();
  void SliceShown();
  void OnTriggerEnter(engine::Collider* other) override;

  Stage CurrentStage() const { return _stage; }
  bool CutReady() const { return _cutReady; }
  CakeOrRealObjectBehaviour* CurrentObject() const { return _currentObJ.Get(); }

 private:
  void FlyTo(engine::Transform* pose, float seconds, Stage then);
  void StrokeReachedBottom();
  bool IgnoresInput() const { return _stage == Stage::OnTable || _stage == Stage::ChangingPos; }

  Stage _stage = Stage::OnTable;
  engine::Ref<CakeOrRealObjectBehaviour> _currentObJ;
  bool _cutReady = false;
};

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
