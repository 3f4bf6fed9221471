#include "platform/engine/DebugGui.h"

#include <algorithm>

#include "platform/engine/Guard.h"

namespace engine {

DebugGuiSystem* DebugGuiSystem::Get() { return Engine::Exists() ? &Engine::Instance().System<DebugGuiSystem>() : nullptr; }

void DebugGuiSystem::OnEndOfFrame() {
  _current.clear();
  std::vector<Ref<DebugGuiDrawer>> drawers(_drawers.begin(), _drawers.end());
  for (auto& ref : drawers)
    if (DebugGuiDrawer* d = ref.Get(); d && d->isActiveAndEnabled()) Guarded([d] { d->OnGui(); });
  _last = std::move(_current);
  _current.clear();
  _presses.clear();  // a press is for the pass that follows it
}

DebugGuiDrawer::~DebugGuiDrawer() {
  if (Engine::Exists())
    if (auto* s = Engine::Instance().FindSystem<DebugGuiSystem>()) std::erase(s->_drawers, this);
}
void DebugGuiDrawer::OnEnable() {
  if (auto* s = DebugGuiSystem::Get())
    if (std::find(s->_drawers.begin(), s->_drawers.end(), this) == s->_drawers.end()) s->_drawers.push_back(this);
}
void DebugGuiDrawer::OnDisable() {
  if (auto* s = DebugGuiSystem::Get()) std::erase(s->_drawers, this);
}

void DebugGui::Label(const Rect& rect, std::string text) {
  if (auto* s = DebugGuiSystem::Get()) s->_current.push_back({Kind::Label, rect, std::move(text)});
}
void DebugGui::Box(const Rect& rect, std::string text) {
  if (auto* s = DebugGuiSystem::Get()) s->_current.push_back({Kind::Box, rect, std::move(text)});
}
bool DebugGui::Button(const Rect& rect, std::string text) {
  auto* s = DebugGuiSystem::Get();
  if (!s) return false;
  auto it = std::find(s->_presses.begin(), s->_presses.end(), text);
  bool pressed = it != s->_presses.end();
  if (pressed) s->_presses.erase(it);
  s->_current.push_back({Kind::Button, rect, std::move(text)});
  return pressed;
}

const std::vector<DebugGui::Item>& DebugGui::LastFrame() {
  static const std::vector<Item> none;
  auto* s = DebugGuiSystem::Get();
  return s ? s->_last : none;
}

bool DebugGui::Drew(std::string_view text) {
  const auto& items = LastFrame();
  return std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.text == text; });
}

void DebugGui::PressButton(std::string text) {
  if (auto* s = DebugGuiSystem::Get()) s->_presses.push_back(std::move(text));
}

}  // namespace engine
