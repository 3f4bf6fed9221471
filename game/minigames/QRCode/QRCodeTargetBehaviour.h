#pragma once
// One product's code: it wobbles until the reader first reaches it; its fill sprite shows
// the scan's progress ("_Fill"), its enlarged copy is shown in the reader, and its stamp after
// a right answer. A read code is ignored by the reader.
#include "game/minigames/QRCode/ProductContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeTargetBehaviour : public engine::Behaviour {
 public:
  static constexpr float WobbleDegrees = 2.5f;
  static constexpr float WobbleSeconds = 0.3f;
  static constexpr float StopSeconds = 0.15f;

  QRCodeTargetBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _qrCode;
  engine::Ref<engine::SpriteRenderer> _fillSprite;
  ProductContainer _product;
  engine::Ref<engine::GameObject> stamp;
  bool IsRead = false;
  engine::Vector3 _startRot{0.0f};
  bool _isFirstInteraction = true;

  engine::GameObject* QrCode() const { return _qrCode.Get(); }
  engine::SpriteRenderer* FillSprite() const { return _fillSprite.Get(); }
  const ProductContainer& Product() const { return _product; }

  void Init(int id);
  void StartRotateAnim();
  void StopAnim();
  // Stops the wobble on the first call only.
  void Interaction();
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
