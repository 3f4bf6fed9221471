/*
 * Plays a necklace's effects as it enters and leaves the acid. The base class keeps the two flags
 * that others poll and handles bubbles, shine and the main renderer; each subclass calls it first,
 * then adds its own effects and raises OnCompleted on the way out.
 */
#include "game/minigames/AcidNecklace/ChainLink.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

constexpr float DipHapticIntensity = 0.24f, DipHapticSharpness = 1.0f, DipHapticSeconds = 1.0f;

void DipHaptic(engine::Component* host) {
  VibrationManager::ContinuousHaptic(DipHapticIntensity, DipHapticSharpness, DipHapticSeconds, host, true);
}

}  // namespace

void ChainLink::OnTouchedToAcid() {
  _touchedAcid = true;
  if (_bubbles) _bubbles->Play();
  if (!Fake && _shine) _shine->Play();
}

void ChainLink::OnOutOfAcid() {
  _leftAcid = true;
  if (_bubbles) _bubbles->Stop();
  if (_meshRenderer) ColorTo(_meshRenderer.Get(), _meshRenderer->material());
}

void ChainLink::ColorTo(engine::Renderer* renderer, engine::Material* material) {
  if (!renderer || !material) return;
  // The material belongs to the renderer; the tween is the link's, so it dies with the game.
  engine::Ref<engine::Renderer> owner(renderer);
  // The start colour is read once, here. Halfway from (0.85, 0.85, 0.8) to (1, 0.84, 0.2) the
  // material is at (0.925, 0.845, 0.5).
  engine::Tween::Value(gameObject(), material->color(), _targetColor, ColorSeconds, [owner, material](engine::Color c) {
    if (owner) material->SetColor(c);
  });
}

void SpecialChainOG::OnTouchedToAcid() {
  ChainLink::OnTouchedToAcid();
  DipHaptic(this);
}

void SpecialChainOG::OnOutOfAcid() {
  ChainLink::OnOutOfAcid();
  if (_particleOG) _particleOG->Play();
  if (_textOG) ColorTo(_textOG.Get(), _textOG->material());
  // Raised while the colour tweens are only starting, so listeners run about a second before the
  // necklace has its final colour.
  OnCompleted.Raise();
}

void SpecialChainOptimus::PlayGlitter() {
  if (_glitter) _glitter->Play();
}

void SpecialChainOptimus::OnTouchedToAcid() {
  ChainLink::OnTouchedToAcid();
  DipHaptic(this);
  if (_glitter) _glitter->Stop();
  if (!_skinnedMeshRenderer) return;
  engine::Ref<engine::SkinnedMeshRenderer> mesh(_skinnedMeshRenderer.Get());
  // Both shapes share one weight, 50 after the first second. OnOutOfAcid does not cancel this, so
  // a necklace lifted early goes on morphing in the air.
  engine::Tween::Value(gameObject(), 0.0f, 100.0f, MorphSeconds, [mesh](float weight) {
    if (!mesh) return;
    mesh->SetBlendShapeWeight(0, weight);
    mesh->SetBlendShapeWeight(1, weight);
  });
}

void SpecialChainOptimus::OnOutOfAcid() {
  ChainLink::OnOutOfAcid();
  VibrationManager::TransientVibration(0.6f, 0.0f);
  // Each material gets its own tween from its own colour, all to the same target.
  if (_skinnedMeshRenderer)
    for (auto* material : _skinnedMeshRenderer->materials()) ColorTo(_skinnedMeshRenderer.Get(), material);
  OnCompleted.Raise();
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
