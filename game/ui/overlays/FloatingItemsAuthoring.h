#pragma once
// The authored floating items: the layer that the floating overlays' camera sees and picks,
// the money bubble overlays (one per money type, built under the floating overlays' parent)
// and the bubble graphics that the floating elements share.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/ui/UITypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/AnimatorController.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DRewardedMoneyBubbleOverlayUI;

inline constexpr int FloatingItemsLayer = 21;
inline constexpr const char* FloatingItemsLayerName = "FloatingItems";
inline constexpr float BubbleRadius = 0.5f;
inline constexpr float BubblePopSeconds = 0.5f;
inline constexpr float BubbleHitSeconds = 0.25f;
// The money each bubble pays.
inline constexpr int PrimaryBubbleAmount = 250;
inline constexpr int SecondaryBubbleAmount = 100;

// Names the floating items' layer (scene set-up) and returns its mask.
int FloatingItemsMask();
// An idle state and one state per trigger, reached from any state, on unscaled time; the
// "Pop" clip ends with the payload-free event.
std::shared_ptr<engine::AnimatorController> BubbleController(const std::string& name, const std::vector<std::string>& triggers);
// A bubble object on the floating layer: a sphere collider, a renderer, the animator with its
// event detector.
engine::GameObject* BuildBubbleGraphics(const std::string& name, engine::Transform* parent,
                                        const std::vector<std::string>& triggers);
// The money bubble overlay of the type, with its element and bubble template.
Floating3DRewardedMoneyBubbleOverlayUI* BuildMoneyBubbleOverlay(engine::Transform* parent, OverlayTypes type);

}  // namespace MiniGameSystem::UI::Overlays
