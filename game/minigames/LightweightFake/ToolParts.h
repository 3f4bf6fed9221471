#pragma once
// The parts of the magnet tool: its movement (a target moved by the finger within its
// bounds, the tool following it), its look (model, magnet particles, fill bar), its magnet
// (the slots and the items on them, in arrival order) and its collect zone.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

class CollectibleObject;
class ToolController;

class ToolMovement : public engine::Behaviour {
 public:
  ToolMovement() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Transform> _objectTransform;
  engine::Ref<engine::Transform> _movementTargetTransform;
  float _controlLerpSensitivity = 3;
  float _stepSize = 0.005f;
  float _xMin = -1, _xMax = 1, _zMin = -1, _zMax = 1;

  // The finger's x moves the target's local x, its y the local z, each within its bounds;
  // the local height stays at the stored one.
  void MoveTargetDirect_Z(const MiniGameSystem::Input::PointerData& pointer);
  void MoveObjectWithLerp();

 private:
  engine::Vector3 _targetPos{0.0f};
};

class ToolVisual : public engine::Behaviour {
 public:
  static constexpr const char* FillProperty = "_Fill";

  ToolVisual() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::GameObject> _modelParent;
  engine::Ref<engine::GameObject> _leftMagnetParticle;
  engine::Ref<engine::GameObject> _rightMagnetParticle;
  engine::Ref<engine::Renderer> _fillRenderer;
  float _modelShowTweenDuration = 0.5f;
  float _modelHideTweenDuration = 0.5f;
  float _fillLerpSpeed = 6;
  float _fillRendererTarget = 0;

  engine::OwnedEvent<ToolVisual> OnUpdate;

  void Model_Show();
  void Model_Hide();
  void Particles_Show(bool shown);
  float Fill() const;

  void Update() override { OnUpdate.Raise(); }

 private:
  void FillBar_Update();

  engine::ScopedConnections _fillBar;
};

class ToolMagnet : public engine::Behaviour {
 public:
  ToolMagnet() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<engine::Transform>> _onMagnetPosTransforms;
  std::vector<engine::Ref<CollectibleObject>> _magnifiedCollectibleList;
  int _magnetMaxSize = 0;

  void Init() {
    _magnifiedCollectibleList.clear();
    _magnetMaxSize = static_cast<int>(_onMagnetPosTransforms.size());
  }
  // The slot whose index is the number of items held; null when every slot is taken.
  engine::Transform* NextFreeSlot() const;
  int MagnetCurrentSize() const { return static_cast<int>(_magnifiedCollectibleList.size()); }
  int MagnetMaxSize() const { return _magnetMaxSize; }
};

// The collect zone; its object is active only while a touch is held.
class ToolTrigger : public engine::Behaviour {
 public:
  ToolTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ToolController> _toolController;

  engine::Transform* OnMagnetPos() const;
  void RegisterCollectibleObjectToMagnet(CollectibleObject* item);
};

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
