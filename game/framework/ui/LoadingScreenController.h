#pragma once
// The start-up loading screen: the bar creeps toward 0.9 while remote configuration is
// fetched (after 3 s, +0.064 per step), fills to 1 over 0.75 s one second after
// "RConf_FetchingCompleted", and the screen is destroyed at the end of that frame. All of it
// runs on real time. A fetch later than 12 s is only recorded.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::UI {

class LoadingScreenController : public engine::Behaviour {
 public:
  static constexpr float CreepDelaySeconds = 3.0f;
  static constexpr float CreepLimit = 0.9f;
  static constexpr float CreepStep = 0.064f;
  static constexpr float FinalDelaySeconds = 1.0f;
  static constexpr float FinalFillSeconds = 0.75f;

  engine::Ref<engine::Image> _fillingBar;  // authored
  float _fetchWaitDuration = 12.0f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  std::optional<bool> FetchComplete() const { return _fetchComplete; }
  bool GameLoaded() const { return _gameLoaded; }

 private:
  void OnRCFetchingComplete();
  engine::Routine StartFillingSequence();
  void MainSceneLoaded();
  engine::Routine DestroyScreen();

  bool _gameLoaded = false;
  std::optional<bool> _fetchComplete;
  bool _mainSceneLoaded = false;
  bool runOnce = true;
  double _startTime = 0;
  bool _listening = false;
  com::quillop::sdk::SdkCallback _listener;
};

}  // namespace MiniGameSystem::UI
