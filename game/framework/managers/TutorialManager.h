#pragma once
// Whether the tutorial hand may appear in the running level (only in games listed by the
// remote list "TutorialHandGames"), and the last hand movement, replayed after a pause.
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::UI::Overlays {
class TutorialHandOverlayUI;
}

namespace MiniGameSystem::Managers {

class TutorialManager : public engine::Behaviour {
 public:
  enum class HandActionTypes { Free = 0, Drag = 1, Click = 2 };
  enum class LoopTypes { None = 0, Normal = 1, PingPong = 2 };

  class HandMovementData {
   public:
    HandMovementData(engine::Camera* renderingCam, HandActionTypes handActionType, engine::Vector3 startWorldPos,
                     engine::Vector3 endWorldPos, LoopTypes loopType, float time)
        : RenderingCam(renderingCam),
          HandActionType(handActionType),
          StartWorldPos(startWorldPos),
          EndWorldPos(endWorldPos),
          LoopType(loopType),
          Time(time) {}
    engine::Ref<engine::Camera> RenderingCam;
    HandActionTypes HandActionType;
    engine::Vector3 StartWorldPos;
    engine::Vector3 EndWorldPos;
    LoopTypes LoopType;
    float Time;
  };

  TutorialManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<UI::Overlays::TutorialHandOverlayUI> _tutorialHandOverlayUi;

  void Initialize();
  static void ShowHand(const HandMovementData& data);
  static void HideHand();
  static void RestartTutorialHand();

  // The screen-script switch: the main object and the parent object on or off.
  engine::GameObject* MainObject() const { return _mainObject.Get(); }
  engine::GameObject* ParentObject() const;
  void Enable();
  void Disable();

  // The last movement shown (tests and the overlay).
  static const std::optional<HandMovementData>& LastHand() { return _lastHand; }
  static bool IsAlreadyFinished() { return _isAlreadyFinished; }

  void OnDestroy() override;

 private:
  void OnLevelSessionStarted();

  static inline engine::Ref<TutorialManager> _instance;
  static inline bool _isInitialized = false;
  static inline bool _isAlreadyFinished = false;
  static inline std::optional<HandMovementData> _lastHand;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::Managers
