/*
 * Assembles the keyboard's object tree in code. Build makes the root and its components, copies
 * the label tables into KeyboardFunction, then adds the background, the rows and the special keys
 * through small helpers that share one key recipe. Coordinates count from the parent's lower-left
 * corner, so keys inside a row use the row's own origin while the bottom keys use the root's.
 * Creation order matters twice: later siblings lie above earlier ones, and the labels are matched
 * to a row's character keys by their order. Nothing is wired here; that waits for
 * KeyboardFunction::Initialize.
 */
#include "game/ui/keyboard/KeyboardTemplate.h"

#include <string>
#include <vector>

#include "game/ui/keyboard/KeyFunction.h"
#include "game/ui/keyboard/KeyInput.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::KeyboardUI {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Code = KeyboardFunction::KeyCode;

namespace {

// ---- authored values (pixels of the 1080 x 1920 screen) ----
constexpr float KeyWidth = 96;
constexpr float KeyHeight = 140;
// Key width plus a 12 pixel gap. The first row shows the fit: ten keys from x 6 put the last at 6
// + 9 * 108 = 978, ending at 1074 and leaving 6 pixels on the right as on the left.
constexpr float Pitch = 108;  // from one key to the next
// Measured from the root's bottom. With keys 140 high, row 1 ends at 720, inside the root's 760,
// and neighbouring rows are 20 apart.
constexpr float RowBottoms[3] = {580, 420, 260};  // rows 1 to 3
constexpr float BottomRow = 80;
constexpr Color Backdrop{0.16f, 0.17f, 0.2f, 1};
constexpr Color KeyColour{0.96f, 0.96f, 0.97f, 1};
constexpr Color SpecialColour{0.72f, 0.74f, 0.78f, 1};
constexpr Color PressedColour{0.62f, 0.76f, 1.0f, 1};
// Fully transparent: a touch area needs an Image to be hit, but must not hide the key beneath it.
constexpr Color Clear{1, 1, 1, 0};

// Letters in alphabetical rows, then digits and two sets of marks.
const std::vector<KeyConversion> Row1 = {{"a", "1", "["}, {"b", "2", "]"}, {"c", "3", "{"}, {"d", "4", "}"},
                                         {"e", "5", "#"}, {"f", "6", "%"}, {"g", "7", "^"}, {"h", "8", "*"},
                                         {"i", "9", "+"}, {"j", "0", "="}};
// Nine records for the nine keys that Build asks for in this row; a change to one count needs the
// same change to the other.
const std::vector<KeyConversion> Row2 = {{"k", "-", "_"}, {"l", "/", "\\"}, {"m", ":", "|"},
                                         {"n", ";", "~"}, {"o", "(", "<"},  {"p", ")", ">"},
                                         {"q", "$", "`"}, {"r", "&", "'"},  {"s", "@", "\""}};
// The second and third entries are equal here, so these seven keys read the same on both sets of
// marks. Some marks then occur twice in the third set, such as "'" on the r and x keys; a hint for
// one goes to the first key found.
const std::vector<KeyConversion> Row3 = {{"t", ".", "."}, {"u", ",", ","}, {"v", "?", "?"}, {"w", "!", "!"},
                                         {"x", "'", "'"}, {"y", "\"", "\""}, {"z", "=", "="}};

GameObject* Element(GameObject* parent, const std::string& name) {
  auto* o = GameObject::Create(name, parent->transform());
  o->AddComponent<engine::RectTransform>();
  return o;
}

// Stretches the element over its parent: anchors in opposite corners with zero offsets follow the
// parent's size. The parent may therefore be sized afterwards, as happens with touch areas, which
// are filled before their key is placed.
void Fill(GameObject* o) {
  auto* rect = o->GetComponent<engine::RectTransform>();
  rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  rect->SetOffsetMin(Vector2(0.0f));
  rect->SetOffsetMax(Vector2(0.0f));
}

// Placed by its lower-left corner in the parent's lower-left corner.
void Place(GameObject* o, float x, float y, float w, float h) {
  // Both anchors share one point, so the size delta is the full size, and the zero pivot makes the
  // position that of the lower-left corner.
  auto* rect = o->GetComponent<engine::RectTransform>();
  rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
  rect->SetPivot(Vector2(0.0f));
  rect->SetAnchoredPosition({x, y});
  rect->SetSizeDelta({w, h});
}

engine::TextLabel* Label(GameObject* parent, const std::string& name, const std::string& text) {
  auto* o = Element(parent, name);
  Fill(o);
  auto* label = o->AddComponent<engine::TextLabel>();
  label->text = text;
  label->color = Color(0.1f, 0.1f, 0.12f, 1);
  // Labels lie above the touch area as later siblings and would otherwise catch its touches.
  label->raycastTarget = false;
  return label;
}

// A key with its background and its touch area (the first child).
KeyFunction* Key(GameObject* parent, const std::string& name, Code code, Color colour) {
  // The key has no size or label yet; the caller sets them. Making the touch area here, before any
  // label or pop-up, is what keeps it the first child.
  auto* o = Element(parent, name);
  auto* image = o->AddComponent<engine::Image>();
  image->color = colour;
  image->raycastTarget = false;  // the touch area takes the touches
  auto* key = o->AddComponent<KeyFunction>();
  key->KeyCode = code;
  key->bgPressedColor = PressedColour;
  auto* area = Element(o, "Input");
  Fill(area);
  area->AddComponent<engine::Image>()->color = Clear;
  key->_keyInput = area->AddComponent<KeyInput>();
  return key;
}

// Both labels start empty because Initialize fills them from the row's records.
KeyFunction* CharacterKey(GameObject* row, int index, float x) {
  auto* key = Key(row, "Key" + std::to_string(index + 1), Code::Normal, KeyColour);
  Place(key->gameObject(), x, 0, KeyWidth, KeyHeight);
  key->_text = Label(key->gameObject(), "Text", "");
  auto* popup = Element(key->gameObject(), "KeyUp");
  auto* rect = popup->GetComponent<engine::RectTransform>();
  // Hangs the preview by its bottom centre, 12 pixels above the key's top edge. At 120 x 160 it is
  // larger than the key and, on the first row, reaches above the keyboard's own height.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 12});
  rect->SetSizeDelta({KeyWidth + 24, KeyHeight + 20});
  auto* bubble = popup->AddComponent<engine::Image>();
  bubble->color = KeyColour;
  bubble->raycastTarget = false;
  key->_keyUpCanvas = popup->AddComponent<engine::CanvasGroup>();
  // Invisible until the key shows it, and never in the way of touches to the keys it covers.
  key->_keyUpCanvas->alpha = 0;
  key->_keyUpCanvas->blocksRaycasts = false;
  key->_textKeyUp = Label(popup, "Text", "");
  return key;
}

KeyFunction* SpecialKey(GameObject* parent, const std::string& name, Code code, float x, float y, float w,
                        const std::string& text) {
  auto* key = Key(parent, name, code, SpecialColour);
  Place(key->gameObject(), x, y, w, KeyHeight);
  key->_text = Label(key->gameObject(), "Text", text);
  return key;
}

// The row spans the root's full width, since its anchors run from left to right with no extra
// width. Its index counts from 0 and picks the bottom edge; firstX is the left edge of the first
// key.
GameObject* Row(GameObject* root, int index, int keys, float firstX) {
  auto* row = Element(root, "Line" + std::to_string(index + 1));
  auto* rect = row->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, RowBottoms[index]});
  rect->SetSizeDelta({0, KeyHeight});
  for (int k = 0; k < keys; ++k) CharacterKey(row, k, firstX + static_cast<float>(k) * Pitch);
  return row;
}

}  // namespace

GameObject* KeyboardTemplate::Build(engine::Transform* parent) {
  auto* root = GameObject::Create("Keyboard", parent);
  auto* rect = root->AddComponent<engine::RectTransform>();
  // Spans the parent's width and stands on its bottom edge, with Height as the only fixed measure.
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, Height});
  auto* keyboard = root->AddComponent<KeyboardFunction>();
  keyboard->canvasKeyboard = root->AddComponent<engine::CanvasGroup>();
  keyboard->spriteShift = engine::Sprite::Create("KeyShift", nullptr, 64, 64);
  keyboard->spriteShiftFill = engine::Sprite::Create("KeyShiftFill", nullptr, 64, 64);
  keyboard->line1 = Row1;
  keyboard->line2 = Row2;
  keyboard->line3 = Row3;

  // The background area first, so every key lies above it.
  auto* area = Key(root, "BG", Code::BG, Backdrop);
  Fill(area->gameObject());

  auto* row1 = Row(root, 0, 10, 6);
  // Centred by its start: nine keys from 60 end at 60 + 8 * 108 + 96 = 1020, leaving 60 on the
  // right too.
  auto* row2 = Row(root, 1, 9, 60);
  // Starts at 168 to leave room for Capslock, which ends at 156; the seventh key ends at 912, 12
  // pixels before Back.
  auto* row3 = Row(root, 2, 7, 168);
  keyboard->lines = {row1->transform(), row2->transform(), row3->transform()};

  auto* caps = Key(row3, "Capslock", Code::Capslock, SpecialColour);
  Place(caps->gameObject(), 6, 0, 150, KeyHeight);
  auto* icon = Element(caps->gameObject(), "Icon");
  Fill(icon);
  auto* iconImage = icon->AddComponent<engine::Image>();
  // The unfilled icon matches the initial state, in which caps lock is off.
  iconImage->sprite = keyboard->spriteShift;
  iconImage->raycastTarget = false;
  caps->_text = Label(caps->gameObject(), "Text", "#+=");
  caps->_text->SetEnabled(false);  // the icon shows on the letters
  SpecialKey(row3, "Back", Code::Back, 924, 0, 150, "<x");

  // These four share the 12 pixel gap and the outer margins of 6: they span 6 to 156, 168 to 264,
  // 276 to 804 and 816 to 1074.
  SpecialKey(root, "NumberChange", Code::NumberChange, 6, BottomRow, 150, "123");
  SpecialKey(root, "KeyboardClose", Code::KeyboardClose, 168, BottomRow, 96, "v");
  SpecialKey(root, "Space", Code::Space, 276, BottomRow, 528, "space");
  SpecialKey(root, "Enter", Code::Enter, 816, BottomRow, 258, "enter");
  return root;
}

void KeyboardTemplate::Register() { engine::Assets::RegisterTemplate(Address, &Build); }

}  // namespace MiniGameSystem::UI::KeyboardUI
