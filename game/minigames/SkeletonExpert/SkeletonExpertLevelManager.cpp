/*
 * Chains events so that one skeleton leads to the next. Init connects the buttons and the
 * skeletons, then SetSkeleton takes the front one off the queue. Its last placed bone leads to
 * PiecesEnded, which hands control to the buttons. OnButtonClicked compares the answer and either
 * starts ExitSequence, which calls SetSkeleton again, or reports the loss to the manager. An empty
 * queue is what wins the game.
 */
#include "game/minigames/SkeletonExpert/SkeletonExpertLevelManager.h"

#include <algorithm>

#include "game/minigames/SkeletonExpert/SkeletonExpertMinigameManager.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

void SkeletonExpertLevelManager::Skeleton::Init(engine::GameObject* reference) {
  _reference = reference;
  // Earlier subscriptions go first, so a second Init does not make one placed bone call
  // OnPiecePlaced twice.
  _bones.DisconnectAll();
  for (const auto& piece : _pieces)
    if (piece) _bones += piece->PiecePlaced.Subscribe<&Skeleton::OnPiecePlaced>(this);
}

// Looks at the whole list on each event instead of counting, so a null bone or one without a piece
// behaviour cannot block the end. With three bones, the first two events find one still unplaced
// and raise nothing; the third raises OnPiecesEnded. This needs the bone to set IsPlaced before it
// raises PiecePlaced.
void SkeletonExpertLevelManager::Skeleton::OnPiecePlaced() {
  const bool all = std::all_of(_pieces.begin(), _pieces.end(),
                               [](const auto& p) { return !p || !p->_pieceBehaviour || p->_pieceBehaviour->IsPlaced; });
  if (all) OnPiecesEnded.Raise();
}

void SkeletonExpertLevelManager::Init(engine::SpriteRenderer* referenceRenderer, const ButtonContainer& buttons,
                                      engine::Animator* camAnimator) {
  _referenceRenderer = referenceRenderer;
  if (referenceRenderer) referenceRenderer->sprite = _referenceSprite;
  _camAnimator = camAnimator;
  _buttonContainer = buttons;
  engine::Ref<SkeletonExpertLevelManager> self(this);
  _buttonContainer.AddClicked(this, [self](Falsity falsity) {
    if (self) self->OnButtonClicked(falsity);
  });
  for (const auto& skeleton : _skeletons) {
    if (!skeleton) continue;
    _skeletonEvents += skeleton->OnPiecesEnded.Subscribe<&SkeletonExpertLevelManager::PiecesEnded>(this);
    skeleton->Init(referenceRenderer ? referenceRenderer->gameObject() : nullptr);
  }
  SetSkeleton();
}

bool SkeletonExpertLevelManager::SetSkeleton() {
  if (_skeletons.empty()) {
    // Every tween of the game stops, the rest of the exit sequence with them.
    if (auto* manager = SkeletonExpertMinigameManager::Instance.Get()) {
      // Must come before Finish, or tweens that Finish starts under the manager would be cancelled
      // too.
      engine::Tween::CancelInChildren(manager->gameObject());
      manager->Finish(true);
    }
    return false;
  }
  if (_currentSkeleton) _played.push_back(_currentSkeleton);
  _currentSkeleton = _skeletons.front();
  _skeletons.pop_front();
  SetImage(true);
  if (_currentSkeleton->_objectSelf && !_currentSkeleton->_objectSelf->activeSelf()) _currentSkeleton->_objectSelf->SetActive(true);
  return true;
}

// Hiding only scales the picture to zero and leaves it active; showing scales the same object up
// again.
void SkeletonExpertLevelManager::SetImage(bool shown) {
  engine::GameObject* image = _referenceRenderer ? _referenceRenderer->gameObject() : nullptr;
  if (!image) return;
  if (shown) {
    image->SetActive(true);
    engine::Tween::Scale(image, engine::Vector3(ImageScale), ImageSeconds).SetEase(engine::Ease::OutBack);
  } else {
    engine::Tween::Scale(image, engine::Vector3(0.0f), ImageSeconds).SetEase(engine::Ease::InBack);
  }
}

void SkeletonExpertLevelManager::PiecesEnded() {
  _buttonContainer.Open();
  SetTrigger(_camAnimator.Get(), "Out");
}

void SkeletonExpertLevelManager::OnButtonClicked(Falsity falsity) {
  _buttonContainer.ClickAnim(falsity);
  if (_currentSkeleton && _currentSkeleton->falsity == falsity) {
    ExitSequence();
  } else if (auto* manager = SkeletonExpertMinigameManager::Instance.Get()) {
    manager->Finish(false);
  }
}

// The delays add up: with a _containerAnimWaitTime of 0.5, the skeleton shrinks at 0 s, the
// picture shrinks and the container closes at 0.15 s, and the next skeleton comes at 0.15 + 0.15 +
// 0.5 = 0.8 s.
void SkeletonExpertLevelManager::ExitSequence() {
  engine::Ref<SkeletonExpertLevelManager> self(this);
  std::shared_ptr<Skeleton> leaving = _currentSkeleton;
  _exitSequence = engine::Tween::Sequence(gameObject());
  _exitSequence.AppendAction([leaving] {
    if (leaving && leaving->_objectSelf)
      engine::Tween::Scale(leaving->_objectSelf.Get(), engine::Vector3(0.0f), ShrinkSeconds).SetEase(engine::Ease::InBack);
  });
  _exitSequence.AppendDelay(ShrinkSeconds);
  _exitSequence.AppendAction([self] {
    if (!self) return;
    self->SetImage(false);
    self->SetTrigger(self->_containerAnimator.Get(), "Close");
  });
  // Timed from the end of the picture's shrink.
  _exitSequence.AppendDelay(ImageSeconds + _containerAnimWaitTime);
  _exitSequence.AppendAction([self] {
    // SetSkeleton returns false on a win, so the camera and container are not triggered for a
    // skeleton that does not exist.
    if (!self || !self->SetSkeleton()) return;
    self->SetTrigger(self->_camAnimator.Get(), "In");
    self->SetTrigger(self->_containerAnimator.Get(), "Open");
  });
  _exitSequence.AppendDelay(_containerAnimWaitTime);
}

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
