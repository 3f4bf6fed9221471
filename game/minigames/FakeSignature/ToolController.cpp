/*
 * Controls_Enabled only stores the tool and permission; Update then matches the tool's active
 * state to the finger each frame. Controls_Disabled hides it at once, without waiting for a frame.
 */
#include "game/minigames/FakeSignature/ToolController.h"

#include "platform/engine/input/Input.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

void ToolController::Controls_Enabled(engine::GameObject* paintComponents) {
  _paintComponents = paintComponents;
  _controlsEnabled = true;
}

void ToolController::Controls_Disabled() {
  _controlsEnabled = false;
  if (_paintComponents) _paintComponents->SetActive(false);
}

void ToolController::Update() {
  if (!_paintComponents) return;
  engine::GameObject* tool = _paintComponents.Get();
  if (!_controlsEnabled) {
    if (tool->activeSelf()) tool->SetActive(false);
    return;
  }
  const bool fingerDown = engine::Input::touchCount() > 0;
  // Compares with the current state first, so SetActive runs only on a change.
  if (fingerDown && !tool->activeSelf())
    tool->SetActive(true);
  else if (!fingerDown && tool->activeSelf())
    tool->SetActive(false);
}

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
