#pragma once
// Kinds of score feedback; every score change travels as an int amount with a list of these.
#include <vector>

namespace MiniGameSystem::GameData {

enum class FeedbackType : int {
  None = 0,
  TextFeedback = 1,
  ImageParticleFeedback = 2,
  EmojiFeedback = 3,
  ParticleFeedback = 4,
};

using FeedbackTypeList = std::vector<FeedbackType>;

}  // namespace MiniGameSystem::GameData
