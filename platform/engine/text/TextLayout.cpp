/*
 * Turns tagged text into measured lines and placed character boxes. Read removes the tags and
 * fills a flat list of measured items plus the index where each paragraph ends; ForEachLine cuts
 * that list into lines and hands each to a callback. Build and Measure share both steps, so their
 * sizes agree for the same wrap width, and FitSize repeats Measure at falling sizes. Indices count
 * shown characters, not bytes, and y grows upwards, so lines are placed from the top down.
 */
#include "platform/engine/text/TextLayout.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Slack for rounding in summed advances, so that ten characters of 3.6 still fit a width of 36.
constexpr float kFitTolerance = 1e-3f;

struct Tag {
  enum Kind { None, Bold, Italic, Size, Color, Link } kind = None;
  bool closing = false;
  float size = 0;
  // Points into the text being read, so it must be copied before that text goes away.
  std::string_view link;
  std::size_t length = 0;  // with the brackets
};

// The tag that starts at text[at] ('<'), or Kind None when it is plain text.
Tag ReadTag(std::string_view text, std::size_t at) {
  Tag tag;
  // A '<' that opens no known tag is plain text by itself, and reading resumes one byte later. In
  // "a < b <b>" the first '<' finds the far '>', its body matches nothing, and the real tag is
  // still found afterwards.
  std::size_t end = text.find('>', at);
  if (end == std::string_view::npos) return tag;
  std::string_view body = text.substr(at + 1, end - at - 1);
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  if (body == "b") tag.kind = Tag::Bold;
  else if (body == "i") tag.kind = Tag::Italic;
  else if (tag.closing) {
    if (body == "size") tag.kind = Tag::Size;
    else if (body == "color") tag.kind = Tag::Color;
    else if (body == "link") tag.kind = Tag::Link;
  } else if (body.starts_with("color=") && body.size() > 6) {
    // The colour's value is neither checked nor kept, since it does not affect layout; "<color=>"
    // stays plain text.
    tag.kind = Tag::Color;
  } else if (body.starts_with("size=")) {
    std::string_view number = body.substr(5);
    float v = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    // The number must fill the rest of the tag: "size=12" is accepted, while "size=12px" leaves
    // the kind None and is shown as text.
    if (ec == std::errc() && ptr == number.data() + number.size() && v >= 0) {
      tag.kind = Tag::Size;
      tag.size = v;
    }
  } else if (body.starts_with("link=")) {
    std::string_view id = body.substr(5);
    // Quotes come off only as a pair. An id that is then empty or still holds a quote makes the
    // tag plain text.
    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
    if (!id.empty() && id.find('"') == std::string_view::npos) {
      tag.kind = Tag::Link;
      tag.link = id;
    }
  }
  if (tag.kind != Tag::None) tag.length = end - at + 1;
  return tag;
}

// The code point at text[at], advancing at past it; a malformed sequence reads as one U+FFFD
// per byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  if (static_cast<unsigned char>(text[at]) < 0x80) return static_cast<char32_t>(text[at++]);
  auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
  char32_t c;
  try {
    c = static_cast<char32_t>(utf8::next(it, text.end()));
  } catch (const utf8::exception&) {
    // Skipping a single byte lets decoding pick up a valid character right after the broken one.
    ++at;
    return 0xFFFD;
  }
  at = static_cast<std::size_t>(it - text.begin());
  return c;
}

// One shown character, measured.
struct Item {
  char32_t character;
  float advance, extent;  // width, and the line height it asks for
  int link;
};

// The end of a run of characters between new lines, and its height when it holds none.
struct ParagraphEnd {
  std::size_t end;
  float emptyExtent;
};

// The shown characters of the text, in one list, and where each paragraph ends. Link ids go
// to links when it is given.
void Read(std::string_view text, const TextStyle& style, const Font& primary, std::vector<Item>& items,
          std::vector<ParagraphEnd>& paragraphs, std::vector<std::string>* links) {
  // Each item consumes at least one byte, so the byte count is an upper bound.
  items.reserve(text.size());
  // Open <size> and <link> tags; no tag, no allocation.
  std::vector<float> sizes;
  std::vector<int> openLinks;
  // The style's bold counts as one open tag, so with a bold style "<b>x</b>y" goes 1, 2, 1 and y
  // stays bold. A surplus closing tag can cancel the style's bold, but the depth stops at 0.
  int linkCount = 0, boldDepth = style.bold ? 1 : 0;
  auto size = [&] { return sizes.empty() ? style.size : sizes.back(); };
  for (std::size_t i = 0; i < text.size();) {
    if (style.richText && text[i] == '<') {
      if (Tag t = ReadTag(text, i); t.kind != Tag::None) {
        if (t.kind == Tag::Bold) boldDepth = std::max(0, boldDepth + (t.closing ? -1 : 1));
        if (t.kind == Tag::Size) {
          if (!t.closing) sizes.push_back(t.size);
          else if (!sizes.empty()) sizes.pop_back();
        }
        if (t.kind == Tag::Link) {
          if (!t.closing) {
            // Counted even when links is null, so an id's number equals its index in links. Of
            // nested links the innermost owns the characters, and closing it returns to the outer
            // one.
            openLinks.push_back(linkCount++);
            if (links) links->emplace_back(t.link);
          } else if (!openLinks.empty()) {
            openLinks.pop_back();
          }
        }
        i += t.length;
        continue;
      }
    }
    if (text[i] == '\n') {
      paragraphs.push_back({items.size(), size() * primary.lineHeight()});
      ++i;
      continue;
    }
    char32_t c = NextCodePoint(text, i);
    const Font& font = primary.FontFor(c);
    items.push_back({c, size() * (boldDepth > 0 ? font.boldAdvance() : font.advance()), size() * font.lineHeight(),
                     openLinks.empty() ? -1 : openLinks.back()});
  }
  // The last paragraph has no new line to end it. Adding it here gives an empty text one line and
  // "a\n" two.
  paragraphs.push_back({items.size(), size() * primary.lineHeight()});
}

// Calls line(begin, hang, end, width, height) for each line, top first: items [begin, end),
// of which those from hang on are spaces hanging past a wrap.
template <class OnLine>
void ForEachLine(const std::vector<Item>& items, const std::vector<ParagraphEnd>& paragraphs, float wrapWidth,
                 OnLine&& line) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t begin = 0;
  // Ends the current line and starts the next at end. Hanging spaces add no width but still count
  // for the height.
  auto emit = [&](std::size_t hang, std::size_t end, float emptyExtent) {
    float width = 0, height = begin == end ? emptyExtent : 0;
    for (std::size_t k = begin; k < end; ++k) {
      if (k < hang) width += items[k].advance;
      height = std::max(height, items[k].extent);
    }
    line(begin, hang, end, width, height);
    begin = end;
  };
  for (const ParagraphEnd& p : paragraphs) {
    float width = 0;
    std::size_t lastSpace = kNone;  // the last space of the current line
    for (std::size_t j = begin; j < p.end;) {
      bool space = items[j].character == U' ';
      // Spaces never start a wrap, and j > begin keeps at least one character on each line, so the
      // loop advances even when a single character is wider than wrapWidth.
      if (wrapWidth > 0 && !space && j > begin && width + items[j].advance > wrapWidth + kFitTolerance) {
        if (lastSpace != kNone) {
          // Steps back over the whole run of spaces. With advances of 1 and a width of 3, "ab  cd"
          // breaks at c with hang 2 and end 4, giving a line of width 2.
          std::size_t hang = lastSpace;
          while (hang > begin && items[hang - 1].character == U' ') --hang;
          emit(hang, lastSpace + 1, 0);
        } else {
          emit(j, j, 0);
        }
        lastSpace = kNone;
        width = 0;
        // Characters between the break and j have moved to the new line. For "ab cd" at width 4, d
        // overflows, the line ends after the space, and the width restarts at 1 for c.
        for (std::size_t k = begin; k < j; ++k) width += items[k].advance;
        continue;  // j again, on the new line
      }
      width += items[j].advance;
      if (space) lastSpace = j;
      ++j;
    }
    // Spaces at the end of a paragraph do not hang; they count towards the width.
    emit(p.end, p.end, p.emptyExtent);
  }
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, Vector2 box) {
  TextLayout out;
  const std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
  std::vector<Item> items;
  std::vector<ParagraphEnd> paragraphs;
  Read(text, style, *font, items, paragraphs, &out._links);
  struct Span {
    std::size_t begin, hang, end;
  };
  std::vector<Span> spans;
  ForEachLine(items, paragraphs, style.wordWrap ? box.x : 0,
              [&](std::size_t begin, std::size_t hang, std::size_t end, float width, float height) {
                out._lines.push_back({width, height, 0});
                spans.push_back({begin, hang, end});
                out._size.x = std::max(out._size.x, width);
                out._size.y += height;
              });

  // Lines placed from the top of the block, each aligned across the box.
  const int anchor = static_cast<int>(style.alignment);
  // Relies on TextAnchor's values running row by row, three to a row: 5 gives column 1 and row
  // 0.5.
  const float column = static_cast<float>(anchor % 3) / 2;  // 0 left, 0.5 centre, 1 right
  const float row = static_cast<float>(anchor / 3) / 2;     // 0 upper, 0.5 middle, 1 lower
  // For a box 100 high and a block of 40, the middle row starts at 70, leaving 30 above and below.
  // A block taller than the box runs over its edges.
  float top = box.y - (box.y - out._size.y) * row;
  out._glyphs.reserve(items.size());
  for (std::size_t n = 0; n < spans.size(); ++n) {
    Line& line = out._lines[n];
    line.top = top;
    float x = (box.x - line.width) * column;
    for (std::size_t k = spans[n].begin; k < spans[n].end; ++k) {
      const Item& item = items[k];
      // Hanging spaces still get a glyph, of zero width, so glyphs match the shown characters one
      // for one.
      float width = k < spans[n].hang ? item.advance : 0;
      out._glyphs.push_back({item.character, {x, top - line.height, width, line.height}, static_cast<int>(n), item.link});
      x += width;
    }
    top -= line.height;
  }
  return out;
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
  const std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
  std::vector<Item> items;
  std::vector<ParagraphEnd> paragraphs;
  Read(text, style, *font, items, paragraphs, nullptr);
  Vector2 size{0.0f};
  ForEachLine(items, paragraphs, style.wordWrap ? wrapWidth : 0,
              [&](std::size_t, std::size_t, std::size_t, float width, float height) {
                size.x = std::max(size.x, width);
                size.y += height;
              });
  return size;
}

int TextLayout::FitSize(std::string_view text, TextStyle style, Vector2 box, int minSize, int maxSize) {
  // Keeps the range ordered and not negative: a minimum of 20 with a maximum of 10 gives 10 for
  // both.
  const int lo = std::max(0, std::min(minSize, maxSize)), hi = std::max(lo, maxSize);
  // Measures the whole text at each size. Text inside a size tag keeps its own size and does not
  // shrink. The lowest size is returned without being measured.
  for (int size = hi; size > lo; --size) {
    style.size = static_cast<float>(size);
    Vector2 need = Measure(text, style, box.x);
    if (need.x <= box.x + kFitTolerance && need.y <= box.y + kFitTolerance) return size;
  }
  return lo;
}

// Uses the same tag reader as the layout but ignores style.richText, and copies other bytes
// undecoded.
std::string TextLayout::StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<')
      if (Tag t = ReadTag(text, i); t.kind != Tag::None) {
        i += t.length;
        continue;
      }
    out += text[i++];
  }
  return out;
}

std::optional<std::string> TextLayout::FindLinkAt(Vector2 point) const {
  // Zero-width glyphs are skipped, so a space hanging at a wrap is not part of the link's area.
  for (const Glyph& g : _glyphs)
    if (g.link >= 0 && g.box.width > 0 && g.box.Contains(point)) return _links[static_cast<std::size_t>(g.link)];
  return std::nullopt;
}

}  // namespace engine
