/*
 * Resolves font paths to shared Font objects and picks the font that draws a given character. Load
 * answers built-in names from function-local statics, then tries a process-wide cache, then parses
 * the resource as JSON. FontFor searches fallbacks depth first and calls Load at each step, so a
 * fallback is only loaded when a character needs it. Metrics and ranges are fixed at construction,
 * while fallbacks can be added later and have their own mutex.
 */
#include "platform/engine/text/Font.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// Both built-in fonts draw the scripts written left to right with spaces between words, up
// to the CJK blocks, which a fallback font supplies.
const std::vector<Font::CharacterRange> kLatinCharacters{{0x0000, 0x2E7F}};

// State shared by the calls to Load; the mutex guards both containers. The transparent std::less<>
// allows a look-up by string_view without building a string.
struct Library {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
  std::set<std::string, std::less<>> reported;  // paths whose failure was logged
};

Library& Lib() {
  static Library library;
  return library;
}

std::shared_ptr<Font> MakeBuiltIn(const char* name) {
  return std::make_shared<Font>(name, 0.5f, 0.55f, 1.2f, kLatinCharacters);
}

// The font a resource text describes; null (with the reason) when it is malformed.
std::shared_ptr<Font> Parse(std::string_view path, const std::string& text, std::string& reason) {
  // Exceptions are off, so a syntax error yields a discarded value, which the object test below
  // refuses as well.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    reason = "not a JSON object";
    return nullptr;
  }
  float metric[3];
  const char* keys[3] = {"advance", "boldAdvance", "lineHeight"};
  for (int i = 0; i < 3; ++i) {
    auto it = json.find(keys[i]);
    // All three metrics are required: a missing key is refused just like a string, a zero or a
    // value over 100.
    if (it == json.end() || !it->is_number() || !(it->get<double>() > 0) || it->get<double>() > 100) {
      reason = std::string("\"") + keys[i] + "\" is not a number above 0";
      return nullptr;
    }
    metric[i] = it->get<float>();
  }
  std::vector<Font::CharacterRange> characters;
  if (auto it = json.find("characters"); it == json.end()) {
    characters.push_back({0, 0x10FFFF});
  } else {
    // When the value is not an array the loop runs over an empty one, so valid stays false. An
    // empty array is accepted and leaves each character to the fallbacks.
    bool valid = it->is_array();
    for (const auto& range : valid ? *it : nlohmann::json::array()) {
      // The bounds are compared in 64 bits before they are narrowed to char32_t, so 4294967296 is
      // refused rather than wrapping to 0.
      valid = range.is_array() && range.size() == 2 && range[0].is_number_unsigned() && range[1].is_number_unsigned() &&
              range[0].get<std::uint64_t>() <= range[1].get<std::uint64_t>() && range[1].get<std::uint64_t>() <= 0x10FFFF;
      if (!valid) break;
      characters.push_back({range[0].get<char32_t>(), range[1].get<char32_t>()});
    }
    if (!valid) {
      reason = "\"characters\" is not a list of [first, last] code point ranges";
      return nullptr;
    }
  }
  std::vector<std::string> fallbacks;
  if (auto it = json.find("fallbacks"); it != json.end()) {
    bool valid = it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& f) { return f.is_string(); });
    if (!valid) {
      reason = "\"fallbacks\" is not a list of paths";
      return nullptr;
    }
    for (const auto& f : *it) fallbacks.push_back(f.get<std::string>());
  }
  auto font = std::make_shared<Font>(std::string(path), metric[0], metric[1], metric[2], std::move(characters));
  // Only the paths are stored. Loading them here would recurse without end for two fonts that name
  // each other.
  for (auto& f : fallbacks) font->AddFallback(std::move(f));
  return font;
}

}  // namespace

Font::Font(std::string name, float advance, float boldAdvance, float lineHeight, std::vector<CharacterRange> characters)
    : _name(std::move(name)),
      _advance(advance),
      _boldAdvance(boldAdvance),
      _lineHeight(lineHeight),
      _characters(std::move(characters)) {}

bool Font::HasCharacter(char32_t c) const {
  return std::any_of(_characters.begin(), _characters.end(), [c](const CharacterRange& r) { return c >= r.first && c <= r.last; });
}

// Returns a copy, so FindFor can load and search other fonts while it iterates without holding
// this font's lock.
std::vector<std::string> Font::fallbackFonts() const {
  std::lock_guard lock(_fallbackMutex);
  return _fallbacks;
}

bool Font::HasFallback(std::string_view path) const {
  std::lock_guard lock(_fallbackMutex);
  return std::find(_fallbacks.begin(), _fallbacks.end(), path) != _fallbacks.end();
}

bool Font::AddFallback(std::string path) {
  // The search and the append share one lock, so two threads cannot both add the same path.
  // HasFallback cannot be called here, as std::mutex is not recursive.
  std::lock_guard lock(_fallbackMutex);
  if (std::find(_fallbacks.begin(), _fallbacks.end(), path) != _fallbacks.end()) return false;
  _fallbacks.push_back(std::move(path));
  return true;
}

const Font& Font::FontFor(char32_t c) const {
  if (HasCharacter(c)) return *this;
  std::vector<const Font*> visited;
  const Font* found = FindFor(c, visited);
  return found ? *found : *this;
}

// One visited list serves the whole search, so a font reachable by two routes is searched once:
// with A falling back to B and C, and B to C, the order is A, B, C.
const Font* Font::FindFor(char32_t c, std::vector<const Font*>& visited) const {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return nullptr;  // a cycle of fallbacks
  visited.push_back(this);
  if (HasCharacter(c)) return this;
  for (const std::string& path : fallbackFonts()) {
    // Loaded fonts live for the process, so the pointer outlives this look-up.
    auto fallback = Load(path);
    if (fallback->name() != path) continue;  // missing: the default font stood in, which is no fallback
    if (const Font* found = fallback->FindFor(c, visited)) return found;
  }
  return nullptr;
}

std::shared_ptr<Font> Font::Default() {
  static const std::shared_ptr<Font> font = MakeBuiltIn(kDefaultName);
  return font;
}

std::shared_ptr<Font> Font::BuiltIn() {
  static const std::shared_ptr<Font> font = MakeBuiltIn(kBuiltInName);
  return font;
}

std::shared_ptr<Font> Font::Load(std::string_view path) {
  if (path.empty() || path == kDefaultName) return Default();
  if (path == kBuiltInName) return BuiltIn();
  auto& lib = Lib();
  {
    std::lock_guard lock(lib.mutex);
    if (auto it = lib.loaded.find(path); it != lib.loaded.end()) return it->second;
  }
  // Not cached: a failure is tried again next time, as the resource may be registered later.
  std::string reason = "no font resource at this path";
  std::shared_ptr<Font> font;
  if (auto text = Resources::LoadText(path)) font = Parse(path, *text, reason);
  std::unique_lock lock(lib.mutex);
  // The lock was released while reading and parsing, so another thread may have stored this path
  // meanwhile. try_emplace then keeps the earlier font, and callers share one object per path.
  if (font) return lib.loaded.try_emplace(std::string(path), std::move(font)).first->second;
  bool first = lib.reported.emplace(path).second;
  // Logging happens outside the lock; the insertion above has already settled which thread
  // reports.
  lock.unlock();
  if (first)
    Debug::LogError("Font \"" + std::string(path) + "\" could not be loaded (" + reason + "); the default font \"" +
                    kDefaultName + "\" is used instead");
  return Default();
}

}  // namespace engine
