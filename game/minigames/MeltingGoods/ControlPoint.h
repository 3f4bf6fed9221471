#pragma once
// One melt point of a good: each physics step of contact adds _meltRaiseValue (up to 100);
// below 100 the point's material colour moves from its authored colour toward _targetColor
// (opaque), its guide circle fills, and at every whole multiple of 5 its effect and a
// transient haptic play; at 100 it is finished once: the shape's follow stops where it is,
// its trigger and circle hide and the controller hears of it. Every frame until then the
// good's blend shape follows the melt.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class ControlPointTrigger;

class ControlPoint : public engine::Behaviour {
 public:
  static constexpr float FullMelt = 100;
  static constexpr float EffectEvery = 5;
  static constexpr const char* ColorProperty = "_Color";
  static constexpr const char* FillProperty = "_Fill";

  ControlPoint() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  engine::Ref<ControlPointTrigger> _controlPointTrigger;
  engine::Ref<engine::SpriteRenderer> _guideCircleSpriteRenderer;
  engine::Ref<engine::GameObject> _pointCheckedParticle;
  int _blendKey = 0;
  int _materialIndex = 0;
  float _meltRaiseValue = 1;
  float _blendShapeLerpSharpness = 0;
  engine::Color _targetColor{1, 1, 1, 1};

  void Init();
  void ShowCircle();
  void RaiseUpMeltValue();
  void Update() override;

  bool Checked() const { return _checked; }
  float MeltValue() const { return _meltValue; }
  const engine::Color& DefaultColor() const { return _defaultColor; }
  const engine::Color& NewColor() const { return _newColor; }
  // The material whose colour the point tints; null when the mesh has no such slot.
  engine::Material* TintedMaterial() const;

 private:
  bool _checked = false;
  bool _following = false;
  float _meltValue = 0;
  engine::Color _defaultColor{1, 1, 1, 1};
  engine::Color _newColor{1, 1, 1, 1};
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
