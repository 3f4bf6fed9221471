#pragma once
// One object of a level: its model, brought before the camera to be scraped and put back, its
// painting tool (the screen-hit painter) and its paintable texture. Its authored change
// counter calls OnScrapeCompleted once enough of the texture is scraped.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/ScreenHitPainter.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

class ObjectToControl : public engine::Behaviour {
 public:
  static constexpr float ShowSeconds = 0.4f;
  static constexpr float MoveSeconds = 0.4f;

  ObjectToControl() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _objectModel;
  engine::Ref<engine::Transform> _frontOfCameraPos;
  engine::Ref<engine::GameObject> _paintComponents;
  engine::Ref<engine::ScreenHitPainter> _hitScreen;
  engine::Ref<engine::PaintableTexture> _paintableTexture;
  engine::Vector3 _originalPos{0.0f};
  engine::Quaternion _originalRot{1, 0, 0, 0};

  engine::GameObject* PaintComponents() const { return _paintComponents.Get(); }
  engine::ScreenHitPainter* HitScreen() const { return _hitScreen.Get(); }
  engine::PaintableTexture* PaintableTexture() const { return _paintableTexture.Get(); }

  // Bound to the change counter's completion.
  void OnScrapeCompleted();

  void Model_Show();
  // Unbound: nothing calls it.
  void Model_Hide();
  void Model_Show_WithTween();
  void Model_Hide_WithTween();
  void MoveToFrontOfCamera();
  void MoveToOriginalPos();
};

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
