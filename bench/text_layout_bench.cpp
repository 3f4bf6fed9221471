// Text layout cost: a configuration page of the popup (four keys with values, about 200
// characters) measured unwrapped and wrapped, auto sized from 300 down, and the link under a
// point of a wrapped body with a fallback font in its chain.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/TextLayout.h"

namespace {

using namespace engine;

const std::string kPage =
    "STR_IRON_SRC_APP_KEY_IOS :\n********\nSTR_IRON_SRC_APP_KEY_ANDROID :\n********\n"
    "ARRAY_INT_AD_REQUEST_GAPS :\n[1, 2, 4, 8, 16, 32, 64]\nINT_FIRST_INTERSTITIAL_LEVEL :\n3 and some more words to wrap";

TextStyle Style(bool wrap) {
  TextStyle style;
  style.size = 40;
  style.wordWrap = wrap;
  return style;
}

void BM_MeasureAPageUnwrapped(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Measure(kPage, Style(false)));
}
BENCHMARK(BM_MeasureAPageUnwrapped)->Unit(benchmark::kMicrosecond);

void BM_MeasureAPageWrappedAt600(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Measure(kPage, Style(true), 600));
}
BENCHMARK(BM_MeasureAPageWrappedAt600)->Unit(benchmark::kMicrosecond);

// The worst case of auto size: nothing fits, so every size from 300 down is tried.
void BM_AutoSizeAPageThatFitsNowhere(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::FitSize(kPage, Style(true), {10, 10}, 0, 300));
}
BENCHMARK(BM_AutoSizeAPageThatFitsNowhere)->Unit(benchmark::kMicrosecond);

void BM_LinkUnderAPointOfAWrappedBodyWithAFallbackFont(benchmark::State& state) {
  Resources::RegisterText("Bench/Wide", R"({"advance": 1, "boldAdvance": 1, "lineHeight": 1.2, "characters": [[11904, 40959]]})");
  Font::Default()->AddFallback("Bench/Wide");
  const std::string body = kPage + " <link=\"https://example.org/help\">\xE4\xB8\xAD\xE6\x96\x87 help</link>";
  TextLayout layout = TextLayout::Build(body, Style(true), {600, 1000});
  Vector2 point = layout.glyphs().back().box.center();
  if (!layout.FindLinkAt(point)) state.SkipWithError("no link there");
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Build(body, Style(true), {600, 1000}).FindLinkAt(point));
}
BENCHMARK(BM_LinkUnderAPointOfAWrappedBodyWithAFallbackFont)->Unit(benchmark::kMicrosecond);

}  // namespace
