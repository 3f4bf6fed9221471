#pragma once
// One level: its products' codes, the tablet and the answer buttons. A read code opens the
// tablet on its product with the buttons (a stage); an answer is a stage too: right stamps the
// product and earns 40, and 0.5 s later the reader comes back (after the last product the game
// is won); wrong ends the game as a failure. One answer per product.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/QRCode/ProductContainer.h"
#include "game/minigames/QRCode/QRCodeButton.h"
#include "game/minigames/QRCode/QRCodeReaderController.h"
#include "game/minigames/QRCode/QRCodeTargetBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeLevelManager : public engine::Behaviour {
 public:
  static constexpr int RightAnswerScore = 40;
  static constexpr float ReaderBackDelay = 0.5f;

  struct Tablet {
    engine::Ref<engine::Animator> _animator;  // "Enter", "Exit"
    engine::Ref<engine::GameObject> _parent;
    std::vector<ProductContainer> _products;
    ProductContainer CurrentProduct;

    void OpenCurrentProduct(const QRCodeTargetBehaviour& target);
    void CloseTablet();
    void Init(std::vector<ProductContainer> products) { _products = std::move(products); }
  };

  QRCodeLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<QRCodeButton> _realButton;
  engine::Ref<QRCodeButton> _fakeButton;
  engine::Ref<QRCodeReaderController> _readerController;
  Tablet _tablet;
  std::vector<engine::Ref<QRCodeTargetBehaviour>> _targets;
  std::vector<ProductContainer> _tempProducts;
  int _targetCounter = 0;
  bool _isGameEnd = false;
  engine::Ref<QRCodeTargetBehaviour> _currentTarget;

  void Init(MiniGameSystem::Input::GenericInputHandler* inputHandler, QRCodeCameraController* camController);
  void ScanStageEnded(QRCodeTargetBehaviour* target);
  void EnableButtons();
  void DisableButtons();
  void ButtonClicked(Falsity falsity);
  void PositiveFeedback();
  void NegativeFeedback();
  void Dispose();
  void OnAfterButtonClicked();

 private:
  bool _buttonsSubscribed = false;
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
