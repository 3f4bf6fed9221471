#pragma once
// What the micro-games' 2D templates share: screen elements, buttons with their parent
// objects, animators whose states are entered by triggers (clip events at a state's end), and
// the reward popup's whole tree (the offers' and the character popup's).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/microgames/RewardedObjectPopup/RewardPopupBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Authoring {

// A screen element at an anchored position from its parent's centre.
engine::GameObject* Element(const std::string& name, engine::Transform* parent, const engine::Vector2& at,
                            const engine::Vector2& size);
// A button with an image and a label, on a parent object of its own.
engine::Button* ScreenButton(const std::string& name, engine::Transform* parent, const engine::Vector2& at);

struct TriggeredClip {
  std::string trigger;
  float seconds = 0.3f;
  // "OnAnimEvent" with this text at the clip's end; none when empty.
  std::string endEvent;
};
// An animator on the object, an idle state and one state per trigger reached from any state,
// with the animation-event relay; on unscaled time when asked (screens that stop game time).
engine::Animator* TriggeredAnimator(engine::GameObject* object, const std::string& name,
                                    const std::vector<TriggeredClip>& clips, bool unscaled);

// The reward popup's tree under parent: the root (parent object) with the component on a
// child, the main object with its animator ("Start", "Open" ending with "FinishWatched",
// "Close" ending with "FinishUnwatched", on unscaled time), the title, the item's picture and
// name, the price, and the video, buy and no-thanks buttons on parent objects. 2D, time scale
// 0, not staying open, the game panel hidden.
template <class Popup>
Popup* BuildRewardPopup(const std::string& name, const std::string& title, engine::Transform* parent,
                        engine::GameObject** root);
void AuthorRewardPopup(RewardPopupBase& popup, engine::GameObject* root, const std::string& title);

template <class Popup>
Popup* BuildRewardPopup(const std::string& name, const std::string& title, engine::Transform* parent,
                        engine::GameObject** root) {
  auto* r = engine::GameObject::Create(name, parent);
  r->SetActive(false);
  auto* popup = engine::GameObject::Create(name + "Manager", r->transform())->template AddComponent<Popup>();
  AuthorRewardPopup(*popup, r, title);
  if (root) *root = r;
  return popup;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Authoring
