#pragma once
// One stage: the turntable with its two boards. Sideways drags turn it by writing its
// rotation's y component, clamped to ±_maxRotAllowed; the first drag is announced once. After
// Decide the table turns back and the boards wait for the stamp; a tap chooses one board, once.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/PictureOrReal/PictureOrRealBoardBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

class PictureOrRealStageController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  static constexpr float TurnBackSeconds = 0.2f;
  static constexpr float ResultDelay = 1.0f;
  static constexpr float ShakeDegrees = 40;
  static constexpr float ShakeSeconds = 0.5f;
  static constexpr float HapticSeconds = 99;

  PictureOrRealStageController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<> OnFirstDrag;
  engine::Event<bool, bool> OnBoardSelect;  // is fake, is the lower one
  float _rotateSpeed = 0.0005f;
  float _maxRotAllowed = 0.3f;
  engine::Ref<PictureOrRealBoardBehaviour> _realBoard;
  engine::Ref<PictureOrRealBoardBehaviour> _fakeBoard;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler);
  void ActivateStage(std::function<void()> onBoardsEntered);
  void ActivateBoardSelection(std::function<void()> onActivated);
  void ActivateBoardInput();
  void ShowResult(std::function<void()> onShowedResult, bool alsoDeactivate, bool isGameFinished);
  void DeactivateStage(std::function<void()> onExit);
  void Dispose(std::function<void()> onDisposed);

  void OnDrag(const PointerData& data);
  void OnRelease(const PointerData& data);
  void OnBoardSelected(bool isFake, bool isLowerOne);

  const engine::Vector3& InitRot() const { return _initRot; }
  bool IsFirstDragMade() const { return _isFirstDragMade; }
  bool SelectionMade() const { return _selectionMade; }

 private:
  void ListenToBoards(bool listen);
  void ListenToDrags(bool listen);

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Vector3 _initRot{0.0f};
  bool _isFirstDragMade = false;
  bool _selectionMade = false;
  bool _isContinousOn = false;
  bool _listeningToBoards = false;
  bool _listeningToDrags = false;
  bool _listeningToReleases = false;
};

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
