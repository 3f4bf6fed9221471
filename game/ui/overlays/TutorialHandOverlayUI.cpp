/*
 * Moves a hand between two world points, projected onto the overlay's rectangle. DoHandMovement
 * stops the previous movement, places the hand and calls StartLoop, which runs one pass and on
 * completion starts the next, directly or after a pause. Stop raises _generation, and callbacks
 * carry the value they were started with, so one that outlives its movement does nothing.
 * _tweenWrapper holds the pending move or pause, so that Stop can cancel either.
 */
#include "game/ui/overlays/TutorialHandOverlayUI.h"

#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::UI::Overlays {

using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameSystemManager;
using HandActionTypes = Managers::TutorialManager::HandActionTypes;
using LoopTypes = Managers::TutorialManager::LoopTypes;

namespace {
// The names are the animator triggers that DoHandMovement sets; a value outside the enum falls
// back to "Free".
const char* ActionName(HandActionTypes action) {
  switch (action) {
    case HandActionTypes::Free: return "Free";
    case HandActionTypes::Drag: return "Drag";
    case HandActionTypes::Click: return "Click";
  }
  return "Free";
}
}  // namespace

void TutorialHandOverlayUI::OnInitialize() {
  Disable();
  if (_subscribed) return;
  _subscribed = true;
  _connections += MicroGameSystemManager::MicroGameStarted.Subscribe<&TutorialHandOverlayUI::OnMicroGameStarted>(this);
  _connections += MicroGameSystemManager::MicroGameFinished.Subscribe<&TutorialHandOverlayUI::OnMicroGameFinished>(this);
}

void TutorialHandOverlayUI::OnDestroy() {
  Stop();
}

void TutorialHandOverlayUI::OnBeforeClose() { Stop(); }

void TutorialHandOverlayUI::SetGraphics(bool on) {
  for (auto& graphic : _handGraphics)
    if (graphic) graphic->SetEnabled(on);
}

void TutorialHandOverlayUI::Stop() {
  // Raised before the cancel, so a callback that still fires during or after it finds another
  // generation and returns.
  ++_generation;
  _tweenWrapper.Cancel(false);
}

void TutorialHandOverlayUI::HideHand() {
  Stop();
  // With no shown hand, StartLoop, MoveStarted and MoveEnded return at once.
  _shownHand.reset();
  if (_handTransform) _handTransform->gameObject()->SetActive(false);
}

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
  // Checked before Stop, so a call with an unknown loop type leaves the current movement running.
  if (data.LoopType != LoopTypes::None && data.LoopType != LoopTypes::Normal && data.LoopType != LoopTypes::PingPong) {
    engine::Debug::LogError(LoopTypeError);
    return;
  }
  Stop();
  // Later passes read the action, loop type and time from here, so it has to be set before
  // StartLoop.
  _shownHand = data;
  if (_handTransform) _handTransform->gameObject()->SetActive(true);
  if (_handAnimator) _handAnimator->SetTrigger(ActionName(data.HandActionType));

  engine::Vector2 size(0);
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) size = {rect->rect().width, rect->rect().height};
  engine::Vector2 from(0), to(0);
  if (auto* camera = data.RenderingCam.Get()) {
    const engine::Vector3 start = camera->WorldToViewportPoint(data.StartWorldPos);
    const engine::Vector3 end = camera->WorldToViewportPoint(data.EndWorldPos);
    // Viewport coordinates run from 0 to 1 across the view, so scaling by the overlay's size gives
    // a position in it: (0.25, 0.5) on 1000 x 600 becomes (250, 300). Without a rect transform the
    // size is 0 and both points fall on the corner.
    from = engine::Vector2(start.x, start.y) * size;
    to = engine::Vector2(end.x, end.y) * size;
  } else {
    engine::Debug::LogWarning("DoHandMovement: no rendering camera; the hand stays at the overlay's corner");
  }
  if (_handTransform) _handTransform->SetAnchoredPosition(from);
  StartLoop(from, to, _generation);
}

void TutorialHandOverlayUI::MoveStarted(engine::Vector2 from) {
  if (!_shownHand || _shownHand->HandActionType != HandActionTypes::Drag) return;
  if (_handAnimator) {
    // A "DragEnd" left over from the previous pass would otherwise compete with the "Drag" set
    // below.
    _handAnimator->ResetTrigger("DragEnd");
  }
  if (_handTransform) _handTransform->SetAnchoredPosition(from);
  if (_handAnimator) _handAnimator->SetTrigger("Drag");
}

void TutorialHandOverlayUI::MoveEnded() {
  if (!_shownHand || _shownHand->HandActionType != HandActionTypes::Drag || !_handAnimator) return;
  _handAnimator->ResetTrigger("Drag");
  _handAnimator->SetTrigger("DragEnd");
}

void TutorialHandOverlayUI::StartLoop(engine::Vector2 from, engine::Vector2 to, std::uint64_t generation) {
  if (generation != _generation || !_shownHand) return;
  const auto loop = _shownHand->LoopType;
  // Only a looping drag pauses. The pause is used twice, as the delay before the move and as the
  // wait after it, so two passes lie 2 x DragPauseSeconds apart.
  const float pause =
      (loop != LoopTypes::None && _shownHand->HandActionType == HandActionTypes::Drag) ? DragPauseSeconds : 0.0f;
  MoveStarted(from);
  // The callbacks hold references that they test before use, because the overlay or the hand may
  // be gone when they fire.
  engine::Ref<TutorialHandOverlayUI> self(this);
  engine::Ref<engine::RectTransform> hand = _handTransform;
  auto tween = engine::Tween::Value(gameObject(), from, to, _shownHand->Time, [hand](engine::Vector2 value) {
    if (hand) hand->SetAnchoredPosition(value);
  });
  if (pause > 0) tween.SetDelay(pause);
  tween.SetOnComplete([self, from, to, generation, loop, pause] {
    if (!self || generation != self->_generation) return;
    self->MoveEnded();
    if (loop == LoopTypes::None) return;
    // PingPong swaps the ends, so A to B is followed by B to A; Normal runs A to B again, with the
    // hand jumping back to A.
    const engine::Vector2 nextFrom = loop == LoopTypes::PingPong ? to : from;
    const engine::Vector2 nextTo = loop == LoopTypes::PingPong ? from : to;
    if (pause <= 0) {
      self->StartLoop(nextFrom, nextTo, generation);
      return;
    }
    // Takes the finished move's place in the wrapper, so that Stop during the pause cancels the
    // waiting call.
    self->_tweenWrapper = LTweenExtension::GetWrapped(
        engine::Tween::DelayedCall(self->gameObject(), pause,
                                   [self, nextFrom, nextTo, generation] {
                                     if (self) self->StartLoop(nextFrom, nextTo, generation);
                                   }),
        self->gameObject());
  });
  _tweenWrapper = LTweenExtension::GetWrapped(tween, gameObject());
}

}  // namespace MiniGameSystem::UI::Overlays
