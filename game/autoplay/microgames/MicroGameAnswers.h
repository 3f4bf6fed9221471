#pragma once
// The autoplayer's scripted answers to the micro-games, one per built kind: each is a routine
// the autoplayer starts on its own object when the micro-game has started, pressing the
// micro-game's real buttons after the human pause. A winning or mixed play accepts (the video,
// or the purchase when affordable), a losing play declines; a video that is not available is
// asked for again a few times, then declined.
#include <vector>

#include "game/microgames/MicroGameManager.h"
#include "game/microgames/MicroGameTypes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Autoplay {

class Autoplayer;

using MicroGameAnswer = engine::Routine (*)(engine::Ref<Autoplayer> player,
                                            engine::Ref<MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager> microGame,
                                            bool accept);

struct MicroGameAnswerEntry {
  MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameTypes Kind;
  MicroGameAnswer Answer;
};

// The one list of the micro-games' answers.
const std::vector<MicroGameAnswerEntry>& AllMicroGameAnswers();
MicroGameAnswer FindMicroGameAnswer(MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameTypes kind);

// The standard buttons' answer, once they are shown and on: the video (asked again while none
// is available, up to VideoAttempts times, then no thanks) or the purchase when affordable;
// no thanks when declining.
inline constexpr int VideoAttempts = 3;
engine::Routine AnswerStandardButtons(engine::Ref<Autoplayer> player,
                                      engine::Ref<MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager> microGame,
                                      bool accept);

// One answer per kind.
engine::Routine AnswerSpinner(engine::Ref<Autoplayer> player,
                              engine::Ref<MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager> microGame,
                              bool accept);
// The toolset: a winning or mixed play buys slot 1's item when it is locked and affordable.
engine::Routine AnswerToolset(engine::Ref<Autoplayer> player,
                              engine::Ref<MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager> microGame,
                              bool accept);

engine::Routine AnswerChestroomKeySystem(engine::Ref<Autoplayer> player,
                                         engine::Ref<MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager> microGame,
                                         bool accept);
engine::Routine AnswerChestroom(engine::Ref<Autoplayer> player,
                                engine::Ref<MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager> microGame,
                                bool accept);
// The running level's key collection is due to open (a key game, no key won in this level).
bool KeyBubbleExpected();
// Until the level's key is won and a chest room it opened has closed (each wait gives up
// after a while).
engine::Routine WaitForTheKeyAndTheRoom();

}  // namespace Autoplay
