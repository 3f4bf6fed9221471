/*
 * Swaps a tool icon for a verdict mark with two chained scale tweens. Initialize picks the icon
 * that OpenCheckpoint later shrinks, so it has to come first; with no icon the mark grows at once.
 */
#include "game/minigames/FakeDetector/FakeDetectorUICheckpoint.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

void FakeDetectorUICheckpoint::Initialize(FakeDetectorScripts::ToolType toolType) {
  ToolType = toolType;
  // The order must follow the ToolType values, because the index is compared with the enum:
  // MaterialChecker is 2 and takes the third entry.
  const engine::Ref<engine::GameObject>* icons[] = {&_uvLightIconParent, &_magnifyingIconParent, &_materialScannerIconParent,
                                                    &_smellDetectorIconParent};
  for (int i = 0; i < 4; ++i) {
    const bool shown = i == static_cast<int>(toolType);
    if (*icons[i]) (*icons[i])->SetActive(shown);
    if (shown) _currentIconParent = *icons[i];
  }
}

void FakeDetectorUICheckpoint::OpenCheckpoint(bool isFake) {
  // The first verdict stands; later calls change nothing.
  if (_isOpen) return;
  _isOpen = true;
  engine::Ref<engine::GameObject> mark = isFake ? _fakeParent : _realParent;
  const float seconds = _animationCompletionTime;
  auto grow = [mark, seconds] {
    if (mark) engine::Tween::Scale(mark.Get(), engine::Vector3(1.0f), seconds).SetEase(engine::Ease::OutBack);
  };
  if (!_currentIconParent) {
    grow();
    return;
  }
  engine::Tween::Scale(_currentIconParent.Get(), engine::Vector3(0.0f), seconds).SetEase(engine::Ease::InBack).SetOnComplete(grow);
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
