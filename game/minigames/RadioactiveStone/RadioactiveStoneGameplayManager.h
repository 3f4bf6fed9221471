#pragma once
// Plays the two stones once it starts: the camera moves in, each stone floats onto the spot
// and is analysed by holding the device, then kept or blown up by the buttons; one answer per
// stone. Blowing up a radioactive stone kills the customer and loses the level; after the
// second stone the level is won.
#include <vector>

#include "game/minigames/RadioactiveStone/RadioDeviceBehaviour.h"
#include "game/minigames/RadioactiveStone/RadioactiveStone.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneDecisionButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

class RadioactiveStoneGameplayManager : public engine::Behaviour {
 public:
  static constexpr int RightAnswerScore = 80;
  static constexpr int KeptFakeScore = -80;
  static constexpr float CameraSeconds = 0.75f;
  static inline const engine::Vector3 CameraPosition{0, 7, -10.9f};
  static inline const engine::Vector3 CameraAngles{22.6f, 0, 0};
  static constexpr float KeepMoveSeconds = 0.5f;
  static constexpr float HeadSeconds = 0.2f;
  static constexpr float DeathAfter = 0.35f;
  static constexpr float SecondChanceAfter = 1.0f;
  static constexpr float IterateAfter = 1.0f;
  static constexpr float FinishDelay = 0.6f;
  // The head's expression shapes.
  static constexpr int KeptRadioactiveShape = 0;
  static constexpr int BlownUpFakeShape = 1;
  static constexpr int KeptFakeShape = 2;

  RadioactiveStoneGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<RadioDeviceBehaviour> _radioDeviceBehaviour;
  std::vector<engine::Ref<RadioactiveStone>> _radioactiveStones;
  engine::Ref<RadioactiveStoneDecisionButton> _realButton;
  engine::Ref<RadioactiveStoneDecisionButton> _fakeButton;
  std::vector<engine::Ref<engine::Transform>> _targetPoints;
  engine::Ref<engine::GameObject> _camera;
  engine::Ref<engine::GameObject> _container;
  engine::Ref<engine::Animator> _customer;  // "Death"
  engine::Ref<engine::SkinnedMeshRenderer> _customerHead;

  void Start() override;

  RadioactiveStone* CurrentStone() const { return _currentStone.Get(); }
  int Index() const { return _index; }
  bool IsCompleted() const { return _completed; }

 private:
  void InitializeCamera();
  void StartGame();
  void OnAnalysisComplete(RadioactiveStone* stone);
  void OnDecision(Radioactivity answer);
  void Iterate();
  void Face(int shape);
  void Lose();
  RadioactiveStone* StoneAt(std::size_t index) const;
  engine::GameObject* Root() const;

  engine::Ref<RadioactiveStone> _currentStone;
  int _index = 0;
  bool _completed = false;
};

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
