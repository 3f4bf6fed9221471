#pragma once
// The product line on the mini-game bench (the real scene, host and contract), on its authored
// level or on a level of the test's own, with the game's helpers: its level, products,
// shredder, the counter's shreds in the journal and taps on a product.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/ProductLine/ProductLineTemplate.h"
#include "game/minigames/ProductLine/ProductLine_Level.h"
#include "game/minigames/ProductLine/ProductLine_Minigame.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace productlinetest {

using namespace MiniGames::ProductLine;
namespace GameData = MiniGameSystem::GameData;

class ProductLineFixture : public gamebench::MiniGameBench {
 protected:
  void StartOn(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::ProductLine, levelIndex);
    Watch();
  }
  // A level of the test's own, at index 0.
  void StartOnSheet(ProductLineLevelSheet sheet) {
    Sheets() = {std::move(sheet)};
    auto module = ProductLineModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) { return BuildProductLineTemplate(parent, Sheets()); });
    };
    Activate(module, 0);
    Watch();
  }
  void Watch() {
    ASSERT_NE(Level(), nullptr);
    for (const auto& product : Level()->_objects)
      product->Shredded.Subscribe([this] { journal.Add("shredded"); });
    engine::Haptics::ClearCalls();
  }

  ProductLine_Minigame* Game() const { return MiniGameBench::Game<ProductLine_Minigame>(); }
  ProductLine_Level* Level() const { return Game() && Game()->_gameplay ? Game()->_gameplay->CurrentLevel() : nullptr; }
  ProductLine_Product* Product(std::size_t i) const { return Level()->_objects.at(i).Get(); }
  ProductLine_Product* Fake(std::size_t n = 0) const {
    for (const auto& p : Level()->_objects)
      if (p->isFake && n-- == 0) return p.Get();
    return nullptr;
  }
  ProductLine_Product* Real() const {
    for (const auto& p : Level()->_objects)
      if (!p->isFake) return p.Get();
    return nullptr;
  }
  // The win: +80, the finish, then only the framework's own end of level.
  void ExpectWonWithEighty() {
    const auto outcome = Outcome();
    ASSERT_GE(outcome.size(), 2u) << ContractJoined();
    EXPECT_EQ(outcome[0], "score 80");
    EXPECT_EQ(outcome[1], "finish true");
    EXPECT_EQ(std::count(outcome.begin(), outcome.end(), "finish true"), 1);
    EXPECT_EQ(std::count(outcome.begin(), outcome.end(), "score 80"), 1);
    EXPECT_NEAR(FinishDelay(), 0.1, 0.05);
    EXPECT_FALSE(Has("second chance opening"));
  }
  // A fake riding the line in sight, waited for.
  ProductLine_Product* FakeInSight() {
    ProductLine_Product* found = nullptr;
    AdvanceUntil(
        [&] {
          for (const auto& p : Level()->_objects) {
            const float x = p->transform()->position().x;
            if (p->isFake && OnTheLine(p.Get()) && x > -4.5f && x < 3.5f) found = p.Get();
          }
          return found != nullptr;
        },
        10);
    return found;
  }
  bool OnTheLine(ProductLine_Product* p) const {
    return p->transform()->parent() == Level()->_line->transform() && !p->Body()->isKinematic && !p->disableInput;
  }
  // A trigger box of the test's own on the layer, at the point.
  engine::GameObject* Volume(int layer, const engine::Vector3& at, float size = 1) {
    auto* o = engine::GameObject::Create("TestVolume");
    o->layer = layer;
    o->transform()->SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->SetSize(engine::Vector3(size));
    return o;
  }

  static std::vector<ProductLineLevelSheet>& Sheets() {
    static std::vector<ProductLineLevelSheet> sheets;
    return sheets;
  }
};

}  // namespace productlinetest
