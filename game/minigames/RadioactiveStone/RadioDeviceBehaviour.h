#pragma once
// The measuring device: held down, it starts the analysis of its stone after 0.8 s (the stone
// lifts and spins, the light dims, the bar fills, the spectrum takes the stone's shape); let go,
// it stops where it is and the next hold goes on from there. A full bar prints the verdict,
// reports the analysed stone and takes no more holds until the next stone.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/RadioactiveStone/RadioactiveStone.h"
#include "game/minigames/RadioactiveStone/SpectrumBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Light.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

class RadioDeviceBehaviour : public engine::Behaviour {
 public:
  static constexpr int BarShape = 0;
  static constexpr float EmptyBar = 100;
  static constexpr float FillSeconds = 3;      // a whole bar
  static constexpr float StartAfter = 0.8f;    // of holding
  static constexpr float ResetAfter = 0.5f;    // of letting go
  static constexpr float LightSeconds = 0.75f;
  static constexpr float EmptySeconds = 0.15f;
  static constexpr float LabelBlinkSeconds = 0.15f;
  static constexpr float LabelLowAlpha = 0.5f;

  RadioDeviceBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<RadioactiveStoneScripts::RadioactiveStone*> OnAnalysisComplete;
  engine::Ref<engine::Light> _light;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  engine::Ref<SpectrumBehaviour> _spectrumBehaviour;
  engine::Ref<engine::ParticleSystem> _radioWavesParticle;
  engine::Ref<RadioactiveStoneScripts::RadioactiveStone> RadioactiveStone;
  engine::Ref<engine::SkinnedMeshRenderer> _loadingBar;
  engine::Ref<engine::TextLabel3D> _loadingText;

  void Register();
  void Unregister();
  void Reset();
  // Hides the spectrum.
  void Dispose();
  void InspectSpectrum();
  void StartFill();
  void SetLightColorOn();
  void SetLightColorOff();

  float BarWeight() const;
  // Holds reach the device.
  bool IsRegistered() const { return _registered; }

 private:
  void OnSelected(const MiniGameSystem::Input::PointerData& data);
  void OnReleased(const MiniGameSystem::Input::PointerData& data);
  void OnFirstTouch(const MiniGameSystem::Input::PointerData& data);
  void OnRadioHit();
  void OnAnalysisCompleted();
  void FadeLight(const engine::Color& to);
  void SetBarWeight(float weight);
  void ResetSpectrum();

  bool _registered = false;
};

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
