#pragma once
// Clues on the shoe. Each carries a collider that the tools' trigger volumes meet; the base
// kind is what the smell detector needs, the full kind adds the fill display of the lamp and
// magnifier clues (a fill bar) or of the material clues (the checker's gauge and displays).
#include "game/minigames/FakeDetector/ToolType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorFillBehaviour;
class FakeDetectorMaterialCheckerController;

class FakeDetectorBaseClueBehaviour : public engine::Behaviour {
 public:
  FakeDetectorBaseClueBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  FakeDetectorScripts::ToolType ToolType = FakeDetectorScripts::ToolType::UVLight;
  bool IsFake = false;
  bool IsFound = false;
};

class FakeDetectorClueBehaviour : public FakeDetectorBaseClueBehaviour {
 public:
  static constexpr int GaugeShape = 0;

  bool IsFillBarAnimated = false;
  engine::Ref<FakeDetectorFillBehaviour> _fillBehaviour;
  engine::Ref<engine::SkinnedMeshRenderer> _gaugeMesh;
  bool _isObj1 = false;
  engine::Ref<FakeDetectorMaterialCheckerController> _materialCheckerController;
  engine::Ref<engine::GameObject> _scanBody;

  void OpenFiller();
  void FillClue(float amount);
  void CloseFiller();
  void ClueFound();
  void OnFoundOBJTrigger(bool isEnter);
  FakeDetectorFillBehaviour* GetFillBehaviour() const { return _fillBehaviour.Get(); }

 private:
  // The references this kind needs; a missing one is logged once as a content fault.
  bool HasFillBar();
  bool HasMaterialParts();
  void SetGauge(float weight);
  void ShowScanBody(bool shown);
  bool _reported = false;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
