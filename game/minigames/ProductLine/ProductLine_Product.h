#pragma once
// A product riding the line. A tapped fake jumps up, flies into the shredder's next slot and
// is shredded; it and a product that reaches the end of the line (layer 24) come back at the
// start of the line. Real products ignore taps.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::ProductLine {
class ProductLine_Shredder;
}

class ProductLine_Product : public MiniGameSystem::Input::PlayerInputBase {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr int EndOfLineLayer = 24;
  static constexpr float RiseHeight = 5;
  static constexpr float RiseSeconds = 0.3f;
  static constexpr float TurnSeconds = 0.4f;
  static constexpr float FlySeconds = 0.45f;
  static constexpr float MinRespawnDelay = 1;
  static constexpr float MaxRespawnDelay = 2;
  static constexpr float MaxRespawnAngle = 90;
  static inline const engine::Vector3 ShredEuler{180, 0, 270};

  engine::OwnedEvent<ProductLine_Product> Shredded;
  engine::Ref<engine::Animator> _objectAnimator;
  bool isFake = false;
  bool disableInput = false;

  void InitializeObject(MiniGames::ProductLine::ProductLine_Shredder* shredder, const engine::Vector3& respawnPosition);
  void GoToShredder();
  void RespawnObject(float delay);
  // Switches the input off for good: the level is won.
  void StopInput();

  void OnTriggerEnter(engine::Collider* other) override;

  engine::Rigidbody* Body() const { return _body.Get(); }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData&) override {}
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData&) override {}
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  void Respawn();

  engine::Vector3 _respawnPosition{0.0f};
  engine::Ref<MiniGames::ProductLine::ProductLine_Shredder> _shredder;
  engine::Ref<engine::Transform> _initialParent;
  engine::Ref<engine::Rigidbody> _body;
  bool _inputStopped = false;
};
