#pragma once
// One touchable entry of the passport or the tablet. A touch opens or closes it (a disabled
// one only answers with the refusal haptic); when it and its sibling on the other device are
// both open, the dashed line fills between them, the verdict of the entry shows (tick or
// cross, or an effect) and both fade out again.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportsPleaseDevice;

class PassportsPleaseInteractableHint : public engine::Behaviour {
 public:
  static constexpr float FillSeconds = 0.6f;
  static constexpr float HideSeconds = 0.3f;
  static constexpr const char* FillProperty = "_Fill";
  static constexpr float RefusalIntensity = 0.78f;
  static constexpr float RefusalSharpness = 0.43f;

  PassportsPleaseInteractableHint() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<PassportsPleaseInteractableHint> OnHintHidden;
  engine::OwnedEvent<PassportsPleaseInteractableHint> OnConnectionMade;
  engine::OwnedEvent<PassportsPleaseInteractableHint, PassportsPleaseScripts::HintType> OnHintSelect;

  PassportsPleaseScripts::HintType HintType = PassportsPleaseScripts::HintType::Photo;
  engine::Ref<engine::SpriteRenderer> _dashedLine;
  engine::Ref<engine::GameObject> _highLight;
  bool IsFake = false;
  bool IsHavingParticle = false;
  engine::Ref<engine::ParticleSystem> _fakeParticle;
  engine::Ref<engine::ParticleSystem> _realParticle;
  bool IsHavingCheckBox = false;
  engine::Ref<engine::GameObject> _tickParent;
  engine::Ref<engine::GameObject> _crossParent;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;

  // The input handler on its own object; its select opens or closes the entry (once).
  void PreInit();
  // Paired with the entry of its type on the other device: no tick or cross, no line, no
  // highlight.
  void Initialize(PassportsPleaseInteractableHint* sibling);
  void OnSelect(const MiniGameSystem::Input::PointerData& data);
  // Fills the line, then shows the verdict and runs the callback; nothing while the entry
  // still has a running tween (a fade under way).
  void ShowConnection(std::function<void()> callback);
  // Closes and fades the line out; then the highlight goes and OnHintHidden is raised.
  void Hide();

  // Unbound: no code or content calls them.
  void SetHighlight(bool on);
  bool GetIsOpen() const { return _isOpen; }
  void SetIsEnabled(bool on) { _isEnabled = on; }

  bool IsEnabled() const { return _isEnabled; }
  bool IsOpen() const { return _isOpen; }
  PassportsPleaseInteractableHint* Sibling() const { return _siblingHint.Get(); }
  float Fill() const;

 private:
  // The devices lock and free their entries.
  friend class PassportsPleaseDevice;

  void SetFill(float value);
  void ShowVerdict();

  engine::Ref<PassportsPleaseInteractableHint> _siblingHint;
  bool _isEnabled = true;
  bool _isOpen = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
