/*
 * Runs one level from inspection to verdict. Initialize connects the flagged tools' OnFound events
 * to OnClueFound, which counts the reports and calls Dispose once the count equals the size of
 * _clueBehaviours. Dispose retires the tools and hands the input handler to the shoe, whose
 * OnDecide then leads to OnDecisionMade and the level's result. On first play a tutorial chain
 * runs alongside, passing from one stage's end event to the next.
 */
#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

namespace {
// A missing key reads as 0, so this holds only after 1 has been stored, and no longer once
// OnDecisionMade has written 0.
bool IsFirstTimePlaying() { return engine::SettingsStore::GetInt(FakeDetectorLevelManager::FirstTimePlayingKey, 0) == 1; }
}  // namespace

FakeDetectorUICheckpoint* FakeDetectorLevelManager::CheckpointAt(std::size_t index) const {
  if (index < _checkpoints.size() && _checkpoints[index]) return _checkpoints[index].Get();
  engine::Debug::LogError("FakeDetector content: level " + name() + " has no progress icon for clue " + std::to_string(index));
  return nullptr;
}

void FakeDetectorLevelManager::SetTutorialTrigger(const char* trigger) {
  if (_tutorialAnimator) _tutorialAnimator->SetTrigger(trigger);
}

void FakeDetectorLevelManager::Initialize(engine::Animator* cameraAnimator, engine::Animator* tutorialAnimator) {
  _cameraAnimator = cameraAnimator;
  _tutorialAnimator = tutorialAnimator;
  // Both the flag and the reference must be set; a tool that the level does not flag is neither
  // initialized nor listened to.
  if (IsContainingMagnifyingGlass && MagnifyingGlassController) {
    MagnifyingGlassController->Initialize();
    if (MagnifyingGlassController->magnifyingGlassTriggerDetector)
      _clues += MagnifyingGlassController->magnifyingGlassTriggerDetector->OnFound.Subscribe<&FakeDetectorLevelManager::OnClueFound>(this);
  }
  if (IsContainingUVLighter && UVLighterController) {
    UVLighterController->Initialize();
    if (UVLighterController->uvLightTriggerDetector)
      _clues += UVLighterController->uvLightTriggerDetector->OnFound.Subscribe<&FakeDetectorLevelManager::OnClueFound>(this);
  }
  if (IsContainingMaterialChecker && MaterialCheckerController) {
    if (MaterialCheckerController->materialCheckerTrigger)
      _clues += MaterialCheckerController->materialCheckerTrigger->OnFound.Subscribe<&FakeDetectorLevelManager::OnClueFound>(this);
    MaterialCheckerController->Initialize();
  }
  if (IsContainingSmellDetector && SmellDetector) {
    _clues += SmellDetector->OnFound.Subscribe<&FakeDetectorLevelManager::OnClueFound>(this);
    SmellDetector->Initialize();
  }
  if (InspectManager) InspectManager->Initialize();
  if (_objectBehaviour) {
    // PreInit stores the shoe's scale and shrinks it to zero, so it has to run before ShowObject,
    // whose tween grows the shoe back to the stored scale.
    _objectBehaviour->PreInit();
    _decision += _objectBehaviour->OnDecide.Subscribe<&FakeDetectorLevelManager::OnDecisionMade>(this);
  } else {
    engine::Debug::LogError("FakeDetector content: level " + name() + " has no shoe");
  }
  for (std::size_t i = 0; i < _clueBehaviours.size(); ++i) {
    const auto& clue = _clueBehaviours[i];
    if (!clue) {
      engine::Debug::LogError("FakeDetector content: level " + name() + " has an empty clue entry " + std::to_string(i));
      continue;
    }
    // One fake clue makes the whole shoe fake: clues real, fake, real leave this true.
    if (clue->IsFake) _isObjectFake = true;
    // Icons are paired with clues by position here, so both lists need the same order. OnClueFound
    // later picks an icon by the tool type assigned in this step.
    if (auto* checkpoint = CheckpointAt(i)) checkpoint->Initialize(clue->ToolType);
  }
  if (IsFirstTimePlaying() && InspectManager)
    _tutorial += InspectManager->EndTutorial.Subscribe<&FakeDetectorLevelManager::Stage1TutorialEnded>(this);
}

void FakeDetectorLevelManager::SetRWObjects() {
  if (IsContainingMagnifyingGlass && MagnifyingGlassController) MagnifyingGlassController->SetRewardedStatus();
  if (IsContainingUVLighter && UVLighterController) UVLighterController->SetRewardedStatus();
}

void FakeDetectorLevelManager::ShowObject() {
  if (_objectBehaviour) _objectBehaviour->OpenObject();
}

void FakeDetectorLevelManager::OnClueFound(ToolType toolType, bool isFake) {
  ++_currentCheckpointIndex;
  OnStageCompleted.Raise(true);
  // With three clues, the third report takes the count from 2 to 3 and ends the inspection. The
  // loop below still runs afterwards, so the last icon opens too.
  if (_currentCheckpointIndex == static_cast<int>(_clueBehaviours.size())) Dispose();
  for (const auto& checkpoint : _checkpoints) {
    // Passing over open icons lets two clues of the same tool type open two separate icons, in
    // list order.
    if (checkpoint && checkpoint->ToolType == toolType && !checkpoint->IsOpen()) {
      checkpoint->OpenCheckpoint(isFake);
      return;
    }
  }
}

void FakeDetectorLevelManager::Dispose() {
  if (IsContainingMagnifyingGlass && MagnifyingGlassController) MagnifyingGlassController->Dispose();
  if (IsContainingUVLighter && UVLighterController) UVLighterController->Dispose();
  // Once the inspection has ended, a further report would raise another completed stage and move
  // the count on.
  _clues.DisconnectAll();
  if (IsContainingMaterialChecker && MaterialCheckerController) MaterialCheckerController->Dispose();
  if (IsContainingSmellDetector && SmellDetector) SmellDetector->Dispose();
  if (InspectManager) InspectManager->Dispose();
  if (_cameraAnimator) _cameraAnimator->SetTrigger("Camera_Exit");
  // This call subscribes the shoe to drags and releases, so the gestures cannot produce a verdict
  // before it.
  if (_objectBehaviour) _objectBehaviour->Initialize(_inputHandler.Get());
  if (_stage_2_animator) _stage_2_animator->SetTrigger("Enter");
}

void FakeDetectorLevelManager::OnDecisionMade(bool isFake) {
  _decision.DisconnectAll();
  // Success means that the verdict matches the shoe: throwing a fake gives true == true, a win,
  // while throwing a real one gives true == false, a loss.
  OnCompleted.Raise(isFake == _isObjectFake);
  if (IsFirstTimePlaying()) engine::SettingsStore::SetInt(FirstTimePlayingKey, 0);
  if (_stage_2_animator) engine::Tween::Scale(_stage_2_animator->gameObject(), engine::Vector3(0.0f), 0.2f).SetEase(engine::Ease::InBack);
  // Taking the shoe pleases the customer even when the verdict is wrong. A thrown shoe gets its
  // sad reaction from the customer's collision callback instead.
  if (!isFake && _customerBehaviour) _customerBehaviour->PlayAnim(FakeDetectorCustomerBehaviour::AnimStates::Happy);
}

void FakeDetectorLevelManager::Stage1TutorialEnded() {
  // Emptied before the next stage is added, so that only one stage end is connected at a time.
  _tutorial.DisconnectAll();
  if (IsContainingUVLighter && UVLighterController) {
    SetTutorialTrigger("SecondStage");
    _tutorial += UVLighterController->EndTutorial.Subscribe<&FakeDetectorLevelManager::Stage2TutorialEnded>(this);
    UVLighterController->_isTutorialEnd = false;
  } else if (IsContainingMaterialChecker && MaterialCheckerController) {
    SetTutorialTrigger("SecondStage");
    _tutorial += MaterialCheckerController->EndTutorial.Subscribe<&FakeDetectorLevelManager::Stage2TutorialEnded>(this);
    // The checker's OnPickUp raises EndTutorial only while this flag is false, so clearing it lets
    // the next pick-up end the stage.
    MaterialCheckerController->_isTutorialEnd = false;
  }
}

void FakeDetectorLevelManager::Stage2TutorialEnded() {
  _tutorial.DisconnectAll();
  SetTutorialTrigger("Exit");
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
