#pragma once
// The iron: waits 20 units to the right until it joins the scene, then follows the finger's
// drags over the board within its bounds (a hundredth of a unit a pixel, world x by the
// finger's x and world z by its y), turned between its left and right orientations by the
// finger's place across the screen. While a finger is down it steams and carries the shirt
// brush; inert until it has joined and after it has left.
#include <cstdint>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/paint/SphereBrush.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

class IronTshirt_IronController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float AsideDistance = 20;
  static constexpr float JoinSeconds = 0.3f;
  static constexpr float ExitSeconds = 0.4f;
  static constexpr float SteamUpSeconds = 0.3f;
  static constexpr float SteamUpOnDragSeconds = 0.15f;
  static constexpr float SteamDownSeconds = 0.3f;
  static constexpr float TurnSeconds = 0.1f;
  static constexpr float UnitsPerPixel = 0.01f;
  static constexpr float HapticSeconds = 99;

  IronTshirt_IronController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::ParticleSystem> _steam;
  float _particleRateOverTimeTarget = 0;
  engine::Ref<engine::SphereBrush> _painterParent;
  engine::Ref<engine::Transform> _lefty;
  engine::Ref<engine::Transform> _righty;
  float _lerpMultiplier = 1;
  float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;

  bool IsEnabled() const { return _isEnabled; }
  bool IsContinousOn() const { return _isContinousOn; }
  const engine::Vector3& InitPos() const { return _initPos; }
  // The orientation a finger at the fraction px across the screen gives.
  engine::Quaternion OrientationAt(float px) const;
  // The continuous haptic's intensity for a finger at the fraction px across the screen.
  static float HapticIntensityAt(float px);

  void Initialize(MiniGameSystem::Input::GenericInputHandler* handler);
  void JoinScene(std::function<void()> onJoined);
  void ExitScene(std::function<void()> onExited);
  void SetSpriteForPainter(std::shared_ptr<engine::Texture> texture);
  void SetEnabled(bool enabled) { _isEnabled = enabled; }
  void Dispose();
  void ShowBrush(bool shown);
  void SetSteamRate(float rate);

  void OnSelect(const PointerData& pointer);
  void OnDrag(const PointerData& pointer);
  void OnRelease(const PointerData& pointer);

  void OnDestroy() override { Dispose(); }

 private:
  static float Across(const PointerData& pointer);
  void SteamTo(float rate, float seconds, std::function<void()> then = nullptr);
  void StartContinuous();

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  bool _isEnabled = false;
  bool _isContinousOn = false;
  engine::Vector3 _initPos{0.0f};
  std::uint64_t _steamTween = 0;
};

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
