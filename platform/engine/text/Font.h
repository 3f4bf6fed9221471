#pragma once
// Font assets by path. Headless, a font draws no glyphs: it carries a fixed metric that lays
// its text out. Each character the font has advances `advance` times its size (`boldAdvance`
// when bold); a line is `lineHeight` times the largest size on it, per font. A character the
// font lacks is drawn by the first of its fallback fonts that has it (their own fallbacks
// searched in turn, depth first); a character that none has keeps the font's own metric (its
// missing-character box).
//
// Two fonts are built in: the engine's "Arial.ttf" and the text package's default font, which
// labels without a font use. Any other font is a text resource at its path, a JSON object:
//   {"advance": 1.0, "boldAdvance": 1.05, "lineHeight": 1.2,
//    "characters": [[11904, 40959], [65280, 65519]], "fallbacks": ["Fonts/Other"]}
// "characters" lists inclusive code point ranges (default: every code point); "fallbacks" is
// optional. A font that is missing or malformed logs an error (once per path) and the default
// font stands in.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font {
 public:
  static constexpr const char* kBuiltInName = "Arial.ttf";
  static constexpr const char* kDefaultName = "Fonts/Sans";

  struct CharacterRange {
    char32_t first = 0, last = 0;
  };

  Font(std::string name, float advance, float boldAdvance, float lineHeight, std::vector<CharacterRange> characters);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return _name; }
  float advance() const { return _advance; }
  float boldAdvance() const { return _boldAdvance; }
  float lineHeight() const { return _lineHeight; }
  bool HasCharacter(char32_t c) const;

  // ---- fallbacks (by path, searched in order) ----
  std::vector<std::string> fallbackFonts() const;
  bool HasFallback(std::string_view path) const;
  // Appends the path unless it is already among the fallbacks; true when it was added.
  bool AddFallback(std::string path);
  // The font that draws c: this one, else the first fallback that has it, else this one.
  const Font& FontFor(char32_t c) const;

  // ---- loading ----
  // The font at a path: a built-in font, else the text resource there, loaded once and kept
  // for the process. Empty: the default font. Missing or malformed: logged, the default font.
  static std::shared_ptr<Font> Load(std::string_view path);
  static std::shared_ptr<Font> Default();
  static std::shared_ptr<Font> BuiltIn();

 private:
  const Font* FindFor(char32_t c, std::vector<const Font*>& visited) const;

  std::string _name;
  float _advance, _boldAdvance, _lineHeight;
  std::vector<CharacterRange> _characters;
  mutable std::mutex _fallbackMutex;
  std::vector<std::string> _fallbacks;
};

}  // namespace engine
