/*
 * Runs a level as a loop of scan, answer and return. The reader controller's OnScanCompleted leads
 * to ScanStageEnded, which puts the reader away and brings up the tablet and buttons; a button's
 * event leads to ButtonClicked, which judges the answer and either ends the game or calls the
 * reader back. The tablet's CurrentProduct and _currentTarget carry the scanned product between
 * the two halves. Init must run first, since it connects the reader and fills the tablet.
 */
#include "game/minigames/QRCode/QRCodeLevelManager.h"

#include <string>

#include "game/minigames/QRCode/QRCodeMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

void QRCodeLevelManager::Tablet::OpenCurrentProduct(const QRCodeTargetBehaviour& target) {
  // CloseTablet leaves the parent active, so only the first opening activates it and later ones
  // need the trigger.
  if (_parent && _parent->activeSelf()) {
    if (_animator) _animator->SetTrigger("Enter");
  } else if (_parent) {
    _parent->SetActive(true);
  }
  for (const auto& product : _products)
    if (product.id == target.Product().id) {
      CurrentProduct = product;
      if (CurrentProduct.productInfo) CurrentProduct.productInfo->SetActive(true);
      return;
    }
  engine::Debug::LogError("QRCode content: the tablet has no product " + std::to_string(target.Product().id));
  // With no match the scanned product itself becomes current, so the answer is still judged
  // against its own falsity.
  CurrentProduct = target.Product();
}

void QRCodeLevelManager::Tablet::CloseTablet() {
  if (_animator) _animator->SetTrigger("Exit");
  if (CurrentProduct.productInfo) CurrentProduct.productInfo->SetActive(false);
}

void QRCodeLevelManager::Init(MiniGameSystem::Input::GenericInputHandler* inputHandler, QRCodeCameraController* camController) {
  if (!_readerController) {
    engine::Debug::LogError("QRCode content: level " + name() + " has no reader");
    return;
  }
  _readerController->Init(inputHandler, camController);
  _readerController->OnScanCompleted.Subscribe<&QRCodeLevelManager::ScanStageEnded>(this);
  _tempProducts.clear();
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    if (!_targets[i]) {
      engine::Debug::LogError("QRCode content: level " + name() + " lists a missing code " + std::to_string(i));
      continue;
    }
    // Ids follow the list position and must be set before the product is copied, because the
    // tablet finds its copy by id. If the second of three entries is missing, the others get 1 and
    // 3.
    _targets[i]->Init(static_cast<int>(i) + 1);
    _tempProducts.push_back(_targets[i]->Product());
  }
  _tablet._products = _tempProducts;
}

void QRCodeLevelManager::ScanStageEnded(QRCodeTargetBehaviour* target) {
  _currentTarget = target;
  _readerController->Dispose();
  if (target) _tablet.OpenCurrentProduct(*target);
  EnableButtons();
  if (auto* game = QRCodeMinigameManager::Instance.Get()) game->StageCompleted(true);
}

void QRCodeLevelManager::EnableButtons() {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) button->Open();
  // A second subscription would turn one press into two answers.
  if (_buttonsSubscribed) return;
  _buttonsSubscribed = true;
  if (_realButton) _realButton->OnButtonClicked.Subscribe<&QRCodeLevelManager::ButtonClicked>(this);
  if (_fakeButton) _fakeButton->OnButtonClicked.Subscribe<&QRCodeLevelManager::ButtonClicked>(this);
}

void QRCodeLevelManager::DisableButtons() {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) button->Close();
  if (!_buttonsSubscribed) return;
  _buttonsSubscribed = false;
  if (_realButton) _realButton->OnButtonClicked.Unsubscribe<&QRCodeLevelManager::ButtonClicked>(this);
  if (_fakeButton) _fakeButton->OnButtonClicked.Unsubscribe<&QRCodeLevelManager::ButtonClicked>(this);
}

void QRCodeLevelManager::ButtonClicked(Falsity falsity) {
  if (auto* game = QRCodeMinigameManager::Instance.Get()) game->StageCompleted(true);
  // Unsubscribing before the feedback keeps a press on a still shrinking button from counting as
  // another answer.
  DisableButtons();
  if (falsity == _tablet.CurrentProduct.falsity)
    PositiveFeedback();
  else
    NegativeFeedback();
  OnAfterButtonClicked();
}

void QRCodeLevelManager::PositiveFeedback() {
  if (_currentTarget && _currentTarget->stamp) _currentTarget->stamp->SetActive(true);
  if (auto* game = QRCodeMinigameManager::Instance.Get()) game->GainScore(RightAnswerScore, {});
}

void QRCodeLevelManager::NegativeFeedback() {
  // Dispose sets _isGameEnd, so the OnAfterButtonClicked call that follows returns without
  // counting or bringing the reader back.
  Dispose();
  if (auto* game = QRCodeMinigameManager::Instance.Get()) game->Finish(false);
}

void QRCodeLevelManager::Dispose() {
  _isGameEnd = true;
  if (_readerController) _readerController->Dispose();
  _tablet.CloseTablet();
  DisableButtons();
}

void QRCodeLevelManager::OnAfterButtonClicked() {
  if (_isGameEnd) return;
  ++_targetCounter;
  _tablet.CloseTablet();
  // With three codes, the counts 1 and 2 bring the reader back and 3 wins.
  if (_targetCounter >= static_cast<int>(_targets.size())) {
    if (auto* game = QRCodeMinigameManager::Instance.Get()) game->Finish(true);
    return;
  }
  // The delayed call holds a Ref and tests it, since the reader may be gone when the delay ends.
  engine::Ref<QRCodeReaderController> reader(_readerController);
  engine::Tween::DelayedCall(gameObject(), ReaderBackDelay, [reader] {
    if (reader) reader->Activate();
  });
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
