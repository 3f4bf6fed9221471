/*
 * Labels the keys, turns their presses into the three callback events, fades the keyboard and
 * enlarges the touch area of the expected letter's key. Initialize collects the keys and connects
 * them to PressKey, so layouts, presses and hints depend on it. A character press types the text
 * shown on the selected key, which the keys record through SetSelectedKey; caps lock and layouts
 * work by rewriting that text. A hint moves a touch area out of its key, and the next hint first
 * puts it back.
 */
#include "game/ui/keyboard/KeyboardFunction.h"

#include "game/ui/keyboard/KeyFunction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/UiSystem.h"

namespace MiniGameSystem::UI::KeyboardUI {

using Code = KeyboardFunction::KeyCode;
using Layout = KeyboardFunction::KeyboardLayout;

namespace {

const std::string& LabelOf(const KeyConversion& labels, Layout layout) {
  switch (layout) {
    case Layout::Numbers: return labels.number;
    case Layout::Symbols: return labels.symbol;
    default: return labels.character;
  }
}

void LogMissingLabels(const std::string& where, std::size_t keys, std::size_t labels) {
  engine::Debug::LogError("KeyboardFunction: " + where + " has " + std::to_string(keys) + " character keys but " +
                          std::to_string(labels) + " labels; the keys past the labels stay unlabelled");
}

// Moves a screen element under another parent keeping its anchors, pivot, scale and screen
// placement: the offsets are solved again against the new parent's rect.
void SetParentKeepingScreenRect(engine::RectTransform* rect, engine::Transform* parent) {
  struct Frame {
    engine::Vector2 min, max, unit;
  };
  auto frameOf = [](engine::RectTransform* r) -> Frame {
    engine::RectTransform* p = r->parentRect();
    if (!p) return {engine::Vector2(0.0f), engine::Vector2(0.0f), engine::Vector2(1.0f)};
    const auto& l = p->ComputeLayout();
    return {l.min, l.max, l.unit};
  };
  // Must be read before SetParent, since the same offsets give another rectangle under the new
  // parent. Multiplying by unit brings the offsets into the space of the parents' min and max.
  const Frame before = frameOf(rect);
  const engine::Vector2 span = before.max - before.min;
  const engine::Vector2 aMin = before.min + rect->anchorMin() * span, aMax = before.min + rect->anchorMax() * span;
  const engine::Vector2 size = (aMax - aMin) + rect->sizeDelta() * before.unit;
  const engine::Vector2 pivotPoint = aMin + (aMax - aMin) * rect->pivot() + rect->anchoredPosition() * before.unit;

  rect->transform()->SetParent(parent, false);
  const Frame after = frameOf(rect);
  if (after.unit.x == 0 || after.unit.y == 0) return;  // a parent scaled to nothing: no placement to keep
  const engine::Vector2 span2 = after.max - after.min;
  const engine::Vector2 bMin = after.min + rect->anchorMin() * span2, bMax = after.min + rect->anchorMax() * span2;
  // Solves the size and pivot formulas for the offsets. An area stretched over a parent from 0 to
  // 100, pivot 0.5, has size 100 and pivot point 50; stretched under a parent from 0 to 400 at
  // unit 1 it needs size delta 100 - 400 = -300 and position 50 - 200 = -150.
  rect->SetSizeDelta((size - (bMax - bMin)) / after.unit);
  rect->SetAnchoredPosition((pivotPoint - bMin - (bMax - bMin) * rect->pivot()) / after.unit);
}

}  // namespace

// Clears every subscriber, including the handlers Keyboard::Init adds, so it has to run before
// that Init. An empty function leaves its event without a subscriber.
void KeyboardFunction::SetCallbacks(std::function<void(const std::string&)> onKey, std::function<void()> onBack,
                                    std::function<void()> onEnter, const engine::Object* owner) {
  onKeyPressEvent.Clear();
  onBackKeyPressEvent.Clear();
  onEnterKeyPressEvent.Clear();
  if (onKey) onKeyPressEvent.Subscribe(std::move(onKey), owner);
  if (onBack) onBackKeyPressEvent.Subscribe(std::move(onBack), owner);
  if (onEnter) onEnterKeyPressEvent.Subscribe(std::move(onEnter), owner);
}

// ---- set-up ----

void KeyboardFunction::Initialize() {
  std::vector<KeyConversion> labels = line1;
  labels.insert(labels.end(), line2.begin(), line2.end());
  labels.insert(labels.end(), line3.begin(), line3.end());

  _allKeys.clear();
  _normalKeys.clear();
  for (KeyFunction* key : gameObject()->GetComponentsInChildren<KeyFunction>(true)) _allKeys.emplace_back(key);
  // Labels are dealt to the character keys in search order, running on across the rows: with 10
  // labels in line1, the eleventh character key has next = 10 and takes the first label of line2.
  std::size_t next = 0;
  for (const auto& ref : _allKeys) {
    KeyFunction* key = ref.Get();
    // Without this, a repeated Initialize would subscribe twice and type each letter twice.
    key->KeyPressEvent.Unsubscribe<&KeyboardFunction::PressKey>(this);
    key->KeyPressEvent.Subscribe<&KeyboardFunction::PressKey>(this);
    if (key->KeyCode == Code::Normal) {
      key->Initialize(this, next < labels.size() ? labels[next].character : std::string());
      ++next;
      _normalKeys.push_back(ref);
    } else {
      key->Initialize(this, "");
    }
  }
  if (next > labels.size()) LogMissingLabels("the keyboard '" + name() + "'", next, labels.size());
}

void KeyboardFunction::Dispose() {
  for (const auto& ref : _normalKeys) {
    if (KeyFunction* key = ref.Get()) {
      key->KeyPressEvent.Unsubscribe<&KeyboardFunction::PressKey>(this);
      key->Dispose();
    }
  }
}

// ---- showing ----

void KeyboardFunction::ShowKeyboard(float delay) { Switch(true, delay); }

void KeyboardFunction::HideKeyboard(float delay) { Switch(false, delay); }

void KeyboardFunction::Switch(bool show, float delay) {
  // State and touch handling switch at once, ahead of the fade, so a keyboard still fading out
  // already takes no touches.
  _isShowing = show;
  if (canvasKeyboard) {
    canvasKeyboard->blocksRaycasts = show;
    canvasKeyboard->interactable = show;
  }
  // An earlier fade still running would write alpha against the new one.
  _delayTween.Cancel(false);
  Fade(show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, delay);
}

void KeyboardFunction::Fade(float from, float to, float seconds) {
  engine::Ref<engine::CanvasGroup> group = canvasKeyboard;
  if (!group) {
    engine::Debug::LogError("KeyboardFunction '" + name() + "' has no canvas group to fade");
    return;
  }
  if (seconds <= 0) {
    group->alpha = to;
    return;
  }
  group->alpha = from;
  auto fade = engine::Tween::Value(gameObject(), from, to, seconds, [group](float alpha) {
                if (group) group->alpha = alpha;
              })
                  .SetIgnoreTimeScale(true)
                  .SetOnComplete([group, to] {
                    if (group) group->alpha = to;
                  });
  _delayTween = LTweenExtension::GetWrapped(fade, gameObject());
}

// ---- the finger's key ----

void KeyboardFunction::SetSelectedKey(KeyFunction* key, int pointerId) {
  _selectedKey = key;
  _selectedPointerID = pointerId;
}

// ---- layouts, caps lock and key actions ----

const std::vector<KeyConversion>& KeyboardFunction::getLineData(int i) const {
  if (i == 3) return line3;
  if (i == 2) return line2;
  return line1;
}

void KeyboardFunction::setLayout(KeyboardLayout layout) {
  currentLayout = layout;
  // Relabel has to precede the loop: turnCapslock rewrites the case of the labels set here.
  Relabel(layout);
  for (const auto& ref : _allKeys) {
    KeyFunction* key = ref.Get();
    if (!key || !key->gameObject()->activeInHierarchy()) continue;
    // These keys show where a press leads, not the current layout. On Numbers, NumberChange reads
    // "ABC" and Capslock "#+="; pressing Capslock then leads to Symbols, where it reads "123".
    if (key->KeyCode == Code::NumberChange) {
      key->SetKeyVisual(layout == Layout::Characters ? "123" : "ABC");
    } else if (key->KeyCode == Code::Capslock) {
      if (layout == Layout::Characters) {
        key->ShowStringKey(false);
        _isCapslockOn = false;
        turnCapslock();
      } else {
        key->ShowStringKey(true);
        key->SetKeyVisual(layout == Layout::Numbers ? "#+=" : "123");
      }
      key->ChangeBackgroundToWhite(false);
    }
  }
}

void KeyboardFunction::Relabel(KeyboardLayout layout) {
  for (std::size_t row = 0; row < lines.size() && row < 3; ++row) {
    engine::Transform* line = lines[row].Get();
    if (!line) continue;
    const auto& labels = getLineData(static_cast<int>(row) + 1);
    // Each row starts its own labels at 0 here, while Initialize counts on through all three.
    std::size_t next = 0;
    for (KeyFunction* key : line->gameObject()->GetComponentsInChildren<KeyFunction>(false)) {
      if (key->KeyCode != Code::Normal) continue;
      key->SetKeyVisual(next < labels.size() ? LabelOf(labels[next], layout) : std::string());
      ++next;
    }
    if (next > labels.size()) LogMissingLabels("row " + std::to_string(row + 1), next, labels.size());
  }
}

void KeyboardFunction::turnCapslock() {
  for (const auto& ref : _normalKeys)
    if (KeyFunction* key = ref.Get()) key->SetUppercase(_isCapslockOn);
}

void KeyboardFunction::PressKey(KeyFunction* key) {
  if (!key) return;
  switch (key->KeyCode) {
    case Code::Back: onBackKeyPressEvent.Raise(); break;
    case Code::Enter: onEnterKeyPressEvent.Raise(); break;
    case Code::Space: onKeyPressEvent.Raise(" "); break;
    case Code::Capslock:
      if (currentLayout == Layout::Characters) {
        _isCapslockOn = !_isCapslockOn;
        turnCapslock();
        key->ChangeBackgroundToWhite(_isCapslockOn);
      } else {
        setLayout(currentLayout == Layout::Numbers ? Layout::Symbols : Layout::Numbers);
      }
      break;
    case Code::NumberChange: setLayout(currentLayout == Layout::Characters ? Layout::Numbers : Layout::Characters); break;
    case Code::KeyboardClose: break;
    case Code::Normal: TypeSelected(true); break;
    case Code::BG: TypeSelected(false); break;
  }
}

// The typed character is the selected key's, whichever key acted.
void KeyboardFunction::TypeSelected(bool clearsHint) {
  engine::Ref<KeyFunction> selected(GetSelectedKey());
  if (!selected || selected->KeyCode != Code::Normal) return;
  // Copied before any handler runs, since a handler can change the layout and with it the label.
  const std::string text = selected->GetKeyStr();
  // Clearing comes before the event because a handler may ask for the next letter: in a double
  // letter such as "ll", clearing afterwards would match the new hint and remove it.
  if (clearsHint && _expectedLetter == text) ExpectNewLetter(NoLetter);
  onKeyPressEvent.Raise(text);
  if (selected) selected->KeyUpCanvasHide();
}

// ---- the hint ----

void KeyboardFunction::ExpectNewLetter(const std::string& letter) {
  if (auto* ui = engine::UiSystem::Get()) ui->RebuildLayouts();
  // Until a first placement has run, requests wait for the end of the frame; PlaceHint sets the
  // flag.
  if (!_initialized) {
    StartRoutine(PlaceHintAtEndOfFrame(letter));
    return;
  }
  PlaceHint(letter);
}

// The letter is a copy because the caller's string may be gone when the routine resumes.
engine::Routine KeyboardFunction::PlaceHintAtEndOfFrame(std::string letter) {
  co_await engine::Wait::EndOfFrame();
  PlaceHint(letter);
}

void KeyboardFunction::PlaceHint(const std::string& letter) {
  // Undoes the earlier hint on whichever key had it. The area becomes child 0 again, which
  // ShowStringKey relies on to find the icon at index 1.
  for (const auto& ref : _allKeys) {
    KeyFunction* key = ref.Get();
    if (!key) continue;
    if (engine::RectTransform* area = key->GetInputAreaTransform()) {
      if (area->transform()->parent() != key->transform()) SetParentKeepingScreenRect(area, key->transform());
      area->transform()->SetAsFirstSibling();
    }
    key->ScaleReset();
  }
  _expectedLetter = letter;
  _expectedKeyTransform = nullptr;
  _initialized = true;
  if (letter == NoLetter) return;
  for (const auto& ref : _normalKeys) {
    KeyFunction* key = ref.Get();
    // The comparison is exact, case included: a hint for "a" does not match a key showing "A". The
    // first match wins.
    if (!key || key->GetKeyStr() != letter) continue;
    engine::RectTransform* area = key->GetInputAreaTransform();
    if (!area) return;
    key->ScaleUp();
    // The move leaves the scale from ScaleUp untouched, and the area is then ordered among the
    // keyboard's own children instead of inside its key.
    SetParentKeepingScreenRect(area, transform());
    area->transform()->SetAsLastSibling();
    _expectedKeyTransform = area;
    return;
  }
}

}  // namespace MiniGameSystem::UI::KeyboardUI
