#pragma once
// The art piece inspection on the mini-game bench, with its own helpers: the level, frame,
// brush and device, the dust grid painted texel by texel, the device held on a spot, and the
// answer buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/ArtPiece/ArtPieceBrushController.h"
#include "game/minigames/ArtPiece/ArtPieceDeviceController.h"
#include "game/minigames/ArtPiece/ArtPieceFrameBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceHintBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceLevelManager.h"
#include "game/minigames/ArtPiece/ArtPieceMinigameManager.h"
#include "game/minigames/ArtPiece/ArtPieceTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/SphereBrush.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"
#include "tests/gamebench/MiniGameBench.h"

namespace artpiecetest {

using namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts;
namespace GameData = MiniGameSystem::GameData;

class ArtPieceFixture : public gamebench::MiniGameBench {
 protected:
  void StartOn(int levelIndex) {
    Activate(GameData::MiniGameTypes::ArtPiece, levelIndex);
    ASSERT_NE(Game(), nullptr);
    engine::Haptics::ClearCalls();
  }

  ArtPieceMinigameManager* Game() const { return MiniGameBench::Game<ArtPieceMinigameManager>(); }
  ArtPieceLevelManager* Level() const { return Game()->CurrentLevel(); }
  ArtPieceFrameBehaviour* Frame() const { return Level()->_frameBehaviour.Get(); }
  ArtPieceBrushController* Brush() const { return Level()->_brushController.Get(); }
  ArtPieceDeviceController* Device() const { return Level()->_deviceController.Get(); }
  ArtPieceHintBehaviour* Spot(std::size_t i) const { return Frame()->_hintBehaviours.at(i).Get(); }
  engine::PaintableTexture* Dust() const { return Frame()->_dustLayer->GetComponent<engine::PaintableTexture>(); }
  engine::Button* AnswerButton(bool fake) const {
    return Game()->_decisionStageAnimation->transform()->Find(fake ? "Fake" : "Real")->GetComponent<engine::Button>();
  }
  std::string ReadingShown() const { return Device()->_text->text; }

  // Changes the first `count` texels of the dust grid (row by row; those already changed stay
  // so) with a test eraser too small to reach a texel beside its path.
  void PaintTexels(int count) {
    auto* dust = Dust();
    ASSERT_TRUE(dust->Prepare());
    const int w = dust->width, h = dust->height;
    if (!_eraser) {
      auto* o = engine::GameObject::Create("TestEraser");
      o->SetActive(false);
      auto* sphere = o->AddComponent<engine::SphereBrush>();
      sphere->radius = 0.3f * std::min(1.0f / static_cast<float>(w) * dust->transform()->lossyScale().x,
                                       1.0f / static_cast<float>(h) * dust->transform()->lossyScale().y);
      sphere->spacing = 1;
      _eraser = o;
    }
    auto centre = [&](int x, int y) {
      return dust->transform()->TransformPoint(engine::Vector3((static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 0.5f,
                                                               (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - 0.5f, 0));
    };
    for (int y = 0; count > 0 && y < h; ++y) {
      const int inRow = std::min(count, w);
      _eraser->transform()->SetPosition(centre(0, y));
      _eraser->SetActive(true);
      Frames(1);
      _eraser->transform()->SetPosition(centre(inRow - 1, y));
      Frames(1);
      _eraser->SetActive(false);
      Frames(1);
      count -= inRow;
    }
  }
  // The whole dust off, and the device in.
  void ToDeviceStage() {
    PaintTexels(Dust()->paintableCount());
    ASSERT_EQ(Frame()->ArtPieceStage, ArtPieceStage::DeviceStage);
    ASSERT_TRUE(AdvanceUntil([this] { return Device()->IsEnabled(); }, 2));
    Advance(0.3);  // the spots' show-up
  }
  // The screen point of a world point on the painting.
  engine::Vector2 OnPainting(float x, float y) const {
    const auto p = Game()->MiniGameCamera()->WorldToScreenPoint(engine::Vector3(x, y, Frame()->transform()->position().z));
    return engine::Vector2(p.x, p.y);
  }
  engine::Vector2 OnSpot(std::size_t i) const {
    const auto at = Spot(i)->transform()->position();
    return OnPainting(at.x, at.y);
  }

  void TearDown() override {
    if (_eraser) engine::DestroyImmediate(_eraser.Get());
    MiniGameBench::TearDown();
  }

  engine::Ref<engine::GameObject> _eraser;
};

}  // namespace artpiecetest
