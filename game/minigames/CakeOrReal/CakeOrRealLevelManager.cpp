/*
 * Leads the objects through one loop: ShowAndWeigh brings an object up, the prompt opens, and
 * OnDrag or Release passes a verdict to OnDecide. From there a cake goes by way of the plate and
 * the knife's OnSliceShown to NextObj, a real object by way of InBasket. The steps are chained by
 * completion callbacks, which check a Ref to the level before they go on. _decisionParentShown and
 * _decided together gate the input, and _completed lets the level end once.
 */
#include "game/minigames/CakeOrReal/CakeOrRealLevelManager.h"

#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;
using engine::Vector3;

CakeOrRealObjectBehaviour* CakeOrRealLevelManager::CurrentObject() const {
  // One test covers both ends, as a negative index would become a huge size_t. Past the last
  // object the result is null, which NextObj takes as the end of the level.
  const auto index = static_cast<std::size_t>(_currentObjectIndex);
  return index < _objectBehaviours.size() ? _objectBehaviours[index].Get() : nullptr;
}

void CakeOrRealLevelManager::Initialize(GenericInputHandler* inputHandler, engine::GameObject* decisionStage,
                                        engine::Transform* camParent) {
  _camParent = camParent;
  _inputHandler = inputHandler;
  // The level hears a release before the knife does.
  if (_inputHandler) {
    _inputHandler->OnRelease.Subscribe<&CakeOrRealLevelManager::Release>(this);
    _inputHandler->OnDrag.Subscribe<&CakeOrRealLevelManager::OnDrag>(this);
  }
  _decisionStageParent = decisionStage;
  if (_knifeBehaviour) {
    _knifeBehaviour->Initialize(_inputHandler.Get());
    _knifeBehaviour->OnKnifeBroken.Subscribe<&CakeOrRealLevelManager::OnKnifeBroken>(this);
    _knifeBehaviour->OnSliceShown.Subscribe<&CakeOrRealLevelManager::SliceShown>(this);
  } else {
    engine::Debug::LogError("CakeOrReal content: level " + name() + " has no knife");
  }
  _subscribed = true;
  // The meter stores its needle's rest rotation here, so this has to come before the first
  // weighing.
  if (_meterBehaviour) _meterBehaviour->Initialize();
  for (const auto& object : _objectBehaviours)
    if (object) object->Initialize();
  if (_objectBehaviours.empty() || !_objectBehaviours.front()) {
    engine::Debug::LogError("CakeOrReal content: level " + name() + " has no first object");
    return;
  }
  ShowAndWeigh(_objectBehaviours.front().Get());
}

void CakeOrRealLevelManager::Dispose() {
  // A broken knife leads here twice: OnKnifeBroken disposes first, then the listener to OnComplete
  // disposes again. The flag makes the second call do nothing.
  if (!_subscribed) return;
  _subscribed = false;
  if (_inputHandler) {
    _inputHandler->OnRelease.Unsubscribe<&CakeOrRealLevelManager::Release>(this);
    _inputHandler->OnDrag.Unsubscribe<&CakeOrRealLevelManager::OnDrag>(this);
  }
  if (_knifeBehaviour) {
    _knifeBehaviour->OnSliceShown.Unsubscribe<&CakeOrRealLevelManager::SliceShown>(this);
    _knifeBehaviour->OnKnifeBroken.Unsubscribe<&CakeOrRealLevelManager::OnKnifeBroken>(this);
    _knifeBehaviour->Dispose(_inputHandler.Get());
  }
}

void CakeOrRealLevelManager::ShowAndWeigh(CakeOrRealObjectBehaviour* object) {
  engine::Ref<CakeOrRealLevelManager> self(this);
  object->ShowUp([self] {
    if (self) self->Weigh();
  });
}

void CakeOrRealLevelManager::Weigh() {
  auto* object = CurrentObject();
  if (!object) return;
  if (_notePadAnimator) _notePadAnimator->SetEnabled(true);
  // Without a scale the prompt opens at once, so the object can still be judged.
  if (!_meterBehaviour) {
    ShowDecisionParent();
    return;
  }
  engine::Ref<CakeOrRealLevelManager> self(this);
  _meterBehaviour->WeightIsON(object->Weight, [self] {
    if (self) self->ShowDecisionParent();
  });
}

void CakeOrRealLevelManager::ShowDecisionParent() {
  if (!_decisionStageParent) return;
  engine::GameObject* prompt = _decisionStageParent.Get();
  // The previous prompt may still be shrinking; cancelling it also drops the callback that would
  // clear _decisionParentShown after this one has opened.
  engine::Tween::Cancel(prompt);
  engine::Ref<CakeOrRealLevelManager> self(this);
  engine::Tween::Scale(prompt, Vector3(1.0f), PromptSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([self] {
    if (!self) return;
    // Verdicts are accepted only when the prompt has fully grown. Resetting _decided here, not at
    // the verdict, keeps input shut out while one object leaves and the next is weighed.
    self->_decided = false;
    self->_decisionParentShown = true;
  });
}

void CakeOrRealLevelManager::HideDecisionParent() {
  if (!_decisionStageParent) return;
  engine::GameObject* prompt = _decisionStageParent.Get();
  engine::Tween::Cancel(prompt);
  engine::Ref<CakeOrRealLevelManager> self(this);
  engine::Tween::Scale(prompt, Vector3(0.0f), PromptSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([self] {
    // Until the shrink ends the prompt still counts as shown, and it is _decided that blocks a
    // second verdict in that time.
    if (self) self->_decisionParentShown = false;
  });
}

void CakeOrRealLevelManager::OnDrag(const PointerData& data) {
  if (!AcceptsVerdict()) return;
  // The test is on the delta of a single drag event: 12 means real, -12 means cake, and from -10
  // to 10 nothing is decided, which leaves the verdict to a later drag or the release.
  if (data.delta.x > DecideDragPixels) {
    _decided = true;
    OnDecide(false);
  } else if (data.delta.x < 0 && -data.delta.x > DecideDragPixels) {
    _decided = true;
    OnDecide(true);
  }
}

void CakeOrRealLevelManager::Release(const PointerData& data) {
  // The release that ends a deciding swipe stops here, because OnDrag has already set _decided.
  if (!AcceptsVerdict()) return;
  const int width = engine::Screen::width();
  // On a screen 1080 wide, x = 540 gives exactly 0.5 and counts as the right side, so real. A
  // width of zero is never divided by and reads as cake.
  const bool real = width > 0 && data.position.x / static_cast<float>(width) >= 0.5f;
  _decided = true;
  OnDecide(!real);
}

void CakeOrRealLevelManager::TurnCamera(float degrees, std::function<void()> then) {
  // With no camera to turn, the follow-up runs at once, so the chain of steps doesn't stall.
  if (!_camParent) {
    if (then) then();
    return;
  }
  engine::Tween::RotateAroundWorld(_camParent->gameObject(), Vector3(0, 1, 0), degrees, CameraTurnSeconds)
      .SetOnComplete([then = std::move(then)] {
        if (then) then();
      });
}

void CakeOrRealLevelManager::OnDecide(bool isCake) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  HideDecisionParent();
  if (_meterBehaviour) _meterBehaviour->Dispose();
  if (_notePadAnimator) _notePadAnimator->SetEnabled(false);
  auto* object = CurrentObject();
  if (!object) return;
  // A verdict is right when it matches the object, so "real" on a real object counts as well. It
  // is reported before the object starts to move.
  OnStageComplete.Raise(isCake == object->IsCake);
  engine::Ref<CakeOrRealLevelManager> self(this);
  engine::Ref<CakeOrRealObjectBehaviour> target(object);
  if (isCake) {
    // Each turn is undone before the next object: here -25 degrees, which SliceShown turns back by
    // 25; the basket branch turns by 25 and InBasket goes back by -25.
    TurnCamera(-CameraTurnDegrees, nullptr);
    object->MoveToPlate([self, target] {
      if (self && target && self->_knifeBehaviour) self->_knifeBehaviour->MakeKnifeReady(target.Get());
    });
    return;
  }
  TurnCamera(CameraTurnDegrees, nullptr);
  object->MoveToBasket([self, target] {
    if (!self || !target) return;
    if (!target->IsCake) {
      self->InBasket(false);
      return;
    }
    // A cake shrinks away in the basket before the failure is reported, while a real object stays
    // until NextObj hides it.
    engine::Tween::Scale(target->gameObject(), Vector3(0.0f), BasketShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .SetOnComplete([self] {
          if (self) self->InBasket(true);
        });
  });
}

void CakeOrRealLevelManager::InBasket(bool wasCake) {
  if (!wasCake) {
    engine::Ref<CakeOrRealLevelManager> self(this);
    // The real object rests in the basket for 0.3 s, the camera takes another 0.3 s to turn back,
    // and only then does the next object come up.
    engine::Tween::DelayedCall(gameObject(), BasketWait, [self] {
      if (self)
        self->TurnCamera(-CameraTurnDegrees, [self] {
          if (self) self->NextObj();
        });
    });
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  if (_cakeParticleOnBasket) _cakeParticleOnBasket->Play();
  Complete(false);
}

void CakeOrRealLevelManager::OnKnifeBroken() {
  // Taking the level and the knife off the input first means that a release or drag can't start
  // another step while the level ends.
  Dispose();
  Complete(false);
}

void CakeOrRealLevelManager::SliceShown() {
  engine::Ref<CakeOrRealLevelManager> self(this);
  TurnCamera(CameraTurnDegrees, [self] {
    if (self) self->NextObj();
  });
}

void CakeOrRealLevelManager::NextObj() {
  // A camera turn or delay can finish after the level has ended, and must not bring up another
  // object.
  if (_completed) return;
  if (auto* object = CurrentObject()) engine::Tween::Scale(object->gameObject(), Vector3(0.0f), HideSeconds);
  ++_currentObjectIndex;
  auto* next = CurrentObject();
  if (next) {
    ShowAndWeigh(next);
    return;
  }
  // A null object has two causes. With 3 objects, index 3 is the normal end, while an empty entry
  // at index 1 is logged; both complete the level as a success.
  if (static_cast<std::size_t>(_currentObjectIndex) < _objectBehaviours.size())
    engine::Debug::LogError("CakeOrReal content: level " + name() + " has an empty object entry " +
                            std::to_string(_currentObjectIndex));
  Complete(true);
}

void CakeOrRealLevelManager::Complete(bool success) {
  // One end per level.
  if (_completed) return;
  // Set before the event, so that a listener whose work leads back here finds the level already
  // ended.
  _completed = true;
  OnComplete.Raise(success);
}

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
