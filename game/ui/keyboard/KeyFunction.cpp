/*
 * Turns touches on a key's area into KeyPressEvent and keeps the key's label, preview, scale and
 * colour. The selected key, its pointer id and IsInputDown live in the owning keyboard, so its
 * keys share one selection. A press selects a key, a slide moves the selection, and the release
 * raises the event on the key where the press began; the keyboard then types the selected key's
 * label. The selection must therefore be set before PressKey and cleared after it.
 */
#include "game/ui/keyboard/KeyFunction.h"

#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::UI::KeyboardUI {

namespace {
// Bytes from 0x80 up belong to multi-byte UTF-8 characters and pass unchanged, so "é" keeps its
// case. The unsigned cast is needed because toupper and tolower are undefined for negative values.
std::string WithCase(std::string text, bool upper) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) c = static_cast<char>(upper ? std::toupper(u) : std::tolower(u));
  }
  return text;
}
}  // namespace

void KeyFunction::Initialize(KeyboardFunction* owner, const std::string& keyText) {
  _areaConnections.DisconnectAll();
  if (auto* area = _keyInput.Get()) {
    _areaConnections += area->Selected.Subscribe<&KeyFunction::OnAreaSelected>(this);
    _areaConnections += area->Released.Subscribe<&KeyFunction::OnAreaReleased>(this);
    _areaConnections += area->Entered.Subscribe<&KeyFunction::OnAreaEntered>(this);
    _areaConnections += area->Exited.Subscribe<&KeyFunction::OnAreaExited>(this);
  } else {
    engine::Debug::LogError("KeyFunction '" + name() + "' has no touch area: it takes no touches");
  }
  _keyboardFunctionRef = owner;
  bg = GetComponent<engine::Image>();
  // The current colour becomes the resting one, so this must run while the key does not show its
  // pressed colour.
  if (bg) bgOrgColor = bg->color;
  if (KeyCode == Code::Normal) SetKeyVisual(keyText);
}

void KeyFunction::Dispose() { _areaConnections.DisconnectAll(); }

void KeyFunction::SetKeyVisual(const std::string& text) {
  if (_text) _text->text = text;
  if (_textKeyUp) _textKeyUp->text = text;
}

std::string KeyFunction::GetKeyStr() const { return _text ? _text->text : std::string(); }

void KeyFunction::SetUppercase(bool upper) {
  if (!_text) return;
  _text->text = WithCase(_text->text, upper);
  if (_textKeyUp) _textKeyUp->text = _text->text;
}

void KeyFunction::ShowStringKey(bool showText) {
  if (_text) _text->SetEnabled(showText);
  // Index 1 is the icon only while the touch area is child 0; PlaceHint keeps that true by putting
  // the area back first.
  if (transform()->childCount() > 1)
    if (auto* icon = transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()) icon->SetEnabled(!showText);
}

void KeyFunction::ChangeBackgroundToWhite(bool on) {
  if (transform()->childCount() <= 1) return;
  if (auto* icon = transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()) {
    if (auto* keyboard = Owner()) icon->sprite = on ? keyboard->spriteShiftFill : keyboard->spriteShift;
  }
  SetBackground(on ? engine::Color::White() : bgOrgColor);
}

void KeyFunction::KeyUpCanvasShow() {
  if (_keyUpCanvas) _keyUpCanvas->alpha = 1;
}

void KeyFunction::KeyUpCanvasHide() {
  if (_keyUpCanvas) _keyUpCanvas->alpha = 0;
}

void KeyFunction::ScaleUp() {
  if (auto* area = GetInputAreaTransform())
    area->transform()->SetLocalScale(engine::Vector3(KeyboardFunction::HintScale, KeyboardFunction::HintScale, 1.0f));
}

void KeyFunction::ScaleReset() {
  if (auto* area = GetInputAreaTransform()) area->transform()->SetLocalScale(engine::Vector3(1.0f));
  if (KeyCode != Code::Space) SetBackground(bgOrgColor);
}

void KeyFunction::PressKey() { KeyPressEvent.Raise(this); }

engine::RectTransform* KeyFunction::GetInputAreaTransform() const {
  return _keyInput ? _keyInput->GetComponent<engine::RectTransform>() : nullptr;
}

void KeyFunction::SetBackground(const engine::Color& color) {
  if (bg) bg->color = color;
}

// ---- the finger ----

void KeyFunction::OnAreaSelected(const Input::PointerData& data) {
  KeyboardFunction* keyboard = Owner();
  if (!keyboard) return;
  switch (KeyCode) {
    case Code::Space: {
      SetBackground(bgPressedColor);
      // On a second press within 0.1 s the earlier timer would restore the colour too soon.
      _spaceColourTween.Cancel(false);
      engine::Ref<KeyFunction> self(this);
      auto restore = engine::Tween::DelayedCall(gameObject(), SpacePressedSeconds, [self] {
                       if (self) self->SetBackground(self->bgOrgColor);
                     }).SetIgnoreTimeScale(true);
      _spaceColourTween = LTweenExtension::GetWrapped(restore, gameObject());
      PressKey();
      return;
    }
    case Code::Normal:
    case Code::BG: break;
    default: PressKey(); return;
  }
  engine::Ref<KeyFunction> held(keyboard->GetSelectedKey());
  if (held && keyboard->GetSelectedPointerID() != data.pointerId) {
    // Another finger holds a key: this finger's key is typed at once and that finger's
    // selection is dropped, its preview and colour with it.
    held->KeyUpCanvasHide();
    held->SetBackground(held->bgOrgColor);
    // PressKey types the selected key, so this one is selected first. With finger 0 on A and
    // finger 1 pressing B, "B" is typed and "A" is not; if finger 0 then lifts, it finds no
    // selection and types nothing.
    keyboard->SetSelectedKey(this, data.pointerId);
    PressKey();
    KeyUpCanvasHide();
    keyboard->IsInputDown = false;
    keyboard->SetSelectedKey(nullptr, 0);
    return;
  }
  keyboard->IsInputDown = true;
  keyboard->SetSelectedKey(this, data.pointerId);
  KeyUpCanvasShow();
  SetBackground(bgPressedColor);
}

void KeyFunction::OnAreaEntered(const Input::PointerData& data) {
  KeyboardFunction* keyboard = Owner();
  if (!keyboard || !FollowsTheFinger() || !keyboard->IsInputDown) return;
  // The entry the engine sends with a press belongs to the press.
  if (!data.pointerPress() && data.position == data.pressPosition) return;
  engine::Ref<KeyFunction> held(keyboard->GetSelectedKey());
  if (held && keyboard->GetSelectedPointerID() != data.pointerId) {
    held->PressKey();
    // Handlers of the press may destroy the key, so the Ref is tested again.
    if (held) held->KeyUpCanvasHide();
    return;
  }
  keyboard->SetSelectedKey(this, data.pointerId);
  KeyUpCanvasShow();
  SetBackground(bgPressedColor);
}

// The selection stays, so a finger that leaves a character key and lifts without entering another
// area still types that key.
void KeyFunction::OnAreaExited(const Input::PointerData&) {
  KeyboardFunction* keyboard = Owner();
  if (!keyboard || !FollowsTheFinger() || !keyboard->IsInputDown) return;
  KeyUpCanvasHide();
  SetBackground(bgOrgColor);
}

// Runs on the key where the press began, while the selected key may be another. Press A, slide to
// S and lift: A raises the event, the keyboard types "S", and S loses its preview and pressed
// colour.
void KeyFunction::OnAreaReleased(const Input::PointerData&) {
  KeyboardFunction* keyboard = Owner();
  if (!keyboard || !FollowsTheFinger()) return;
  engine::Ref<KeyFunction> selected(keyboard->GetSelectedKey());
  if (!selected) return;
  selected->KeyUpCanvasHide();
  keyboard->IsInputDown = false;
  PressKey();
  if (!_keyboardFunctionRef) return;
  keyboard->SetSelectedKey(nullptr, 0);
  if (selected) selected->SetBackground(selected->bgOrgColor);
}

}  // namespace MiniGameSystem::UI::KeyboardUI
