// The authored popup template: an overlay canvas above the console, a full-screen touch
// blocker, a window with a title, a body whose links open on a tap, a button row and an
// inactive example button; and the fallback font for Han text.
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "tools/console/ingamepopups/InGamePopups.h"
#include "tools/console/ingamepopups/RichTextLinkHandler.h"

namespace com::quillop::ingamepopups {
namespace {

// Full-width: the CJK blocks, the compatibility ideographs and the full-width forms.
constexpr const char* kFallbackFont = R"({"advance": 1.0, "boldAdvance": 1.05, "lineHeight": 1.2,
  "characters": [[11904, 40959], [63744, 64255], [65280, 65519]]})";

engine::GameObject* Element(engine::Transform* parent, const std::string& name) {
  auto* go = engine::GameObject::Create(name, parent);
  go->AddComponent<engine::RectTransform>();
  return go;
}

engine::TextLabel* Label(engine::Transform* parent, const std::string& name, float size) {
  auto* go = Element(parent, name);
  go->GetComponent<engine::RectTransform>()->Stretch();
  auto* label = go->AddComponent<engine::TextLabel>();
  label->fontSize = size;
  label->raycastTarget = false;
  label->color = engine::Color(0.1f, 0.1f, 0.1f, 1);
  return label;
}

engine::Button* ExampleButton(engine::Transform* parent) {
  auto* go = Element(parent, "~popupButton");
  go->GetComponent<engine::RectTransform>()->SetSizeDelta({320, 110});
  go->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.55f, 0.95f, 1);
  auto* button = go->AddComponent<engine::Button>();
  Label(go->transform(), "Text", 44)->color = engine::Color::White();
  go->SetActive(false);
  return button;
}

engine::GameObject* Build(engine::Transform* parent) {
  auto* root = Element(parent, "~InGamePopup");
  auto* popup = root->AddComponent<InGamePopup>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 32767;  // above the console's canvas
  popup->_canvas = canvas;

  auto* blocker = Element(root->transform(), "BgBlocker");
  blocker->GetComponent<engine::RectTransform>()->Stretch();
  auto* blockerImage = blocker->AddComponent<engine::Image>();
  blockerImage->color = engine::Color(0, 0, 0, 0.6f);
  popup->_bgBlocker = blockerImage;

  auto* window = Element(root->transform(), "PopupWindow");
  auto* windowRect = window->GetComponent<engine::RectTransform>();
  windowRect->SetAnchors({0.08f, 0.25f}, {0.92f, 0.75f});
  popup->_popupWindowRT = windowRect;
  auto* windowImage = window->AddComponent<engine::Image>();
  windowImage->color = engine::Color(0.95f, 0.95f, 0.95f, 1);
  popup->_popupWindowBG = windowImage;
  popup->_titleText = Label(window->transform(), "Title", 56);
  popup->_contentText = Label(window->transform(), "Content", 40);
  popup->_contentText->raycastTarget = true;  // for its links
  popup->_contentText->gameObject()->AddComponent<RichTextLinkHandler>();

  auto* buttons = Element(window->transform(), "Buttons");
  auto* buttonsRect = buttons->GetComponent<engine::RectTransform>();
  buttonsRect->SetAnchors({0, 0}, {1, 0.2f});
  // Side by side in their order, each at its own size, so that none covers another.
  auto* row = buttons->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 30;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  popup->_buttonsField = buttonsRect;
  popup->_exampleButtonFactory = &ExampleButton;
  popup->_exampleButtonObject = ExampleButton(buttons->transform());
  return root;
}

}  // namespace

void InGamePopups::RegisterTemplate() {
  engine::Assets::RegisterTemplate(kTemplateAddress, &Build);
  if (!engine::Resources::LoadText(kFallbackFontPath)) engine::Resources::RegisterText(kFallbackFontPath, kFallbackFont);
}

}  // namespace com::quillop::ingamepopups
