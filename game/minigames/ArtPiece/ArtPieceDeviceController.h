#pragma once
// The measuring device: while it is enabled a press brings it over the point under the finger
// (4 units off the painting, turned by the finger's side of the screen) with its trigger
// volume on; drags keep it there (5 units off). A spot not yet found that comes into the
// volume is measured over _fillTime: the reading counts up to the spot's strength and the
// spot's "_Fill" to 1, then the verdict shows and OnHintFound is raised. Leaving the spot or
// lifting the finger drops the measurement; the spot stays unmeasured.
#include <functional>
#include <optional>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using MiniGameSystem::Input::PointerData;
class ArtPieceHintBehaviour;

class ArtPieceDeviceController : public engine::Behaviour {
 public:
  static constexpr float PressRayLength = 900, DragRayLength = 100;
  static constexpr float PressOffset = 4, DragOffset = 5;
  static constexpr float ReadingScale = 99;
  // Single precision puts 99 x (s / 99) just under an integer s for some s: the label would
  // show one less.
  static constexpr float ReadingTolerance = 1e-4f;

  ArtPieceDeviceController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ArtPieceDeviceController> OnHintFound;
  engine::Ref<engine::Transform> _playingPoseLefty, _playingPoseRighty;
  int _rayLayers = 0;
  float _fillTime = 1;
  engine::Ref<engine::TextLabel3D> _text;
  engine::Ref<engine::SpriteRenderer> _fillSprite;
  engine::Ref<engine::GameObject> _realParent, _fakeParent;
  engine::Ref<engine::Transform> _plane;
  engine::Ref<engine::Collider> _triggerVolume;
  float _minX = -1, _maxX = 1, _minY = -1, _maxY = 1;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::Camera* camera);
  void EnterScene(std::function<void()> onEntered = {});
  void ExitScene(std::function<void()> onExited = {});
  void Dispose();
  // The reading as 0..1: the sprite's "_Fill" and the label's integer 0..99.
  void SetDeviceParameters(float percentage);
  void SetResultParent(bool isFake);
  // Unbound: no code calls it.
  void SetInputActivation(bool active) { _isEnable = active; }

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  bool IsEnabled() const { return _isEnable; }
  float CurrentPercentage() const { return _currentPercentage; }
  // The label's text for a reading.
  static std::string ReadingText(float percentage);

 private:
  void OnSelect(const PointerData& data);
  void OnDrag(const PointerData& data);
  void OnRelease(const PointerData& data);
  engine::Quaternion PlayingPose(const PointerData& data) const;
  void HideResults();
  void TweenReadingTo(float to, float seconds);

  engine::Ref<engine::Camera> _camera;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  float _currentPercentage = 0;
  bool _isEnable = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
