// UI layout and text look-up cost on a tree the size of a long panel of controls: 60 blocks,
// each a fitted column of a label and a row of two buttons around a flexible field, under a
// fitted content column on a scaled canvas (about 600 objects).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/engine/ui/UiSystem.h"

namespace {

using namespace engine;

// Creates a text object under `parent` and returns the label component, not the object, so a
// caller can go on through gameObject() to add more to it.
TextLabel* Label(Transform* parent, const std::string& text) {
  auto* go = GameObject::Create("~text", parent);
  go->AddComponent<RectTransform>();
  auto* label = go->AddComponent<TextLabel>();
  label->text = text;
  label->fontSize = 48;
  return label;
}

// A button that is as wide as its text: the row layout passes up the label's preferred width plus
// 15 of padding on either side, and the fitter applies that sum as the button's own width.
GameObject* ButtonWithLabel(Transform* parent, const std::string& text) {
  auto* go = GameObject::Create("~commandPanelButton", parent);
  go->AddComponent<RectTransform>();
  go->AddComponent<Image>();
  go->AddComponent<Button>();
  auto* row = go->AddComponent<HorizontalLayoutGroup>();
  row->padding = {15, 15, 15, 15};
  row->childControlWidth = row->childControlHeight = true;
  go->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  Label(go->transform(), text);
  return go;
}

// Builds the whole tree from the canvas down. It needs a created engine, and the two benchmarks
// that call it run frames afterwards, before they measure.
void BuildPanel() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2436, 1125};
  // Halfway between matching the width (0) and matching the height (1), so both screen dimensions
  // affect the scale.
  scaler->matchWidthOrHeight = 0.5f;
  auto* content = GameObject::Create("Content", canvas->transform());
  auto* rt = content->AddComponent<RectTransform>();
  // The anchors stretch the content along its parent's top edge. With the pivot also at the top,
  // the height set by the fitter grows downwards and the first block stays in place.
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->childControlWidth = column->childControlHeight = column->childForceExpandWidth = true;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int b = 0; b < 60; ++b) {
    auto* block = GameObject::Create("~commandPanelVContainer", content->transform());
    block->AddComponent<RectTransform>();
    block->AddComponent<Image>();
    auto* inner = block->AddComponent<VerticalLayoutGroup>();
    inner->spacing = 25;
    inner->padding = {25, 25, 15, 15};
    // Only the width of the children is controlled here. Heights come from the children
    // themselves: the label's from its own fitter, the row's from its fixed 96.
    inner->childControlWidth = true;
    // The number makes each block's label distinct, which is what lets the look-up benchmark name
    // one block out of 60. The markup gives the text measurement tags to parse as well.
    Label(block->transform(), "Command " + std::to_string(b) + " <i><b>[FIELD]</b></i>")
        ->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* row = GameObject::Create("~commandPanelHContainer", block->transform());
    row->AddComponent<RectTransform>()->SetSizeDelta({0, 96});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 25;
    h->padding = {25, 25, 15, 15};
    // The row hands its inner height to its children: 96 less 15 of padding above and below leaves
    // 66.
    h->childControlHeight = true;
    h->childForceExpandWidth = true;
    ButtonWithLabel(row->transform(), "Fetch");
    auto* field = GameObject::Create("~commandPanelInputField", row->transform());
    field->AddComponent<RectTransform>();
    field->AddComponent<Image>();
    field->AddComponent<LayoutElement>()->flexibleWidth = 1;
    ButtonWithLabel(row->transform(), "Set");
  }
}

void BM_EndOfFrameLayoutOfAPanelOf60Blocks(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  auto& eng = Engine::Create();
  BuildPanel();
  // Two frames run first, so the initial layout of the new tree is not part of the timing. The
  // loop then rebuilds a tree that nothing changes between iterations.
  eng.Frames(2);
  auto* ui = UiSystem::Get();
  for (auto _ : state) ui->RebuildLayouts();
  Engine::Shutdown();
}
BENCHMARK(BM_EndOfFrameLayoutOfAPanelOf60Blocks)->Unit(benchmark::kMicrosecond);

void BM_FindTheLastButtonByTextAfterItsAnchor(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  auto& eng = Engine::Create();
  BuildPanel();
  eng.Frames(2);
  // Checks the look-up once before timing, because a search that finds nothing could take a
  // different path and give a misleading number. All 60 blocks have a "Set" button; "Command 59"
  // is the label of the last one, as b runs from 0 to 59.
  if (!TouchScript::FindByText("Set", "Command 59")) state.SkipWithError("not found");
  for (auto _ : state) benchmark::DoNotOptimize(TouchScript::FindByText("Set", "Command 59"));
  Engine::Shutdown();
}
BENCHMARK(BM_FindTheLastButtonByTextAfterItsAnchor)->Unit(benchmark::kMicrosecond);

}  // namespace
