#pragma once
// A customer's shirt on the ironing board: shown when dropped, its paintable put on the
// brush's layer; each frame while active it reads its change counter, and once the count
// reaches the target it shows its sticker (fake or real) and raises OnCleaned. It is held up
// for the decision and put back after it, and shrinks away when the customer takes it.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/paint/PaintChangeCounter.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

class IronTshirt_TshirtController : public engine::Behaviour {
 public:
  static constexpr float StickerScale = 10;
  static constexpr float StickerSeconds = 0.2f;
  static constexpr float PoseSeconds = 0.2f;
  static constexpr float ShrinkSeconds = 0.2f;

  IronTshirt_TshirtController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<IronTshirt_TshirtController> OnCleaned;
  engine::Ref<engine::PaintChangeCounter> _changeCounter;
  int _targetChangeValue = 0;
  engine::LayerMask _layerOnActivate;
  engine::Ref<engine::GameObject> _paintableObject;
  engine::Ref<engine::GameObject> _fakeStickerParent;
  engine::Ref<engine::GameObject> _realStickerParent;
  engine::Ref<engine::Transform> _tshirtDecisionTransform;
  std::shared_ptr<engine::Texture> SpriteToReplaceWith;
  bool IsFake = false;

  bool IsActive() const { return _isActive; }

  void Activate();
  void Deactivate();
  void TshirtDecisionStage();
  void ResetPos();

  void Update() override;

 private:
  bool _isActive = false;
  engine::Vector3 _initPos{0.0f};
  engine::Vector3 _initRot{0.0f};
};

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
