/*
 * Turns text into positioned glyph bitmaps in two cached steps. Layout splits and wraps the text
 * with the font at its own size, so line breaks do not depend on the screen scale; rendering then
 * rasterises each line at its on-screen pixel size. One TextEngine holds the fonts and both
 * caches, and the public functions take its mutex before touching them. Layouts and rendered lines
 * are stamped with a frame number that trim_text_cache advances, which tells stale entries from
 * those in use.
 */
#include "engine/gfx/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/fonts.h"

namespace eng {
namespace {

// Where Debian's fonts-dejavu-core and fonts-dejavu-extra put the faces.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFallbackFace = "DejaVuSans.ttf";
constexpr int kMaxPixelSize = 400;
// 24 MiB of rendered lines; trim evicts nothing below this.
constexpr size_t kLineCacheBytes = 24u << 20;
constexpr size_t kLayoutCacheEntries = 4096;

// lines and widths run in step: widths[i] belongs to lines[i].
struct Layout {
  std::vector<std::string> lines;
  std::vector<double> widths;  // view pixels, at the font's own size
  long used = 0;
};

struct RenderedLine {
  Bitmap bitmap;
  long used = 0;
};

// Every SDL_ttf call goes through here under one lock: the library is not
// thread-safe, and the game may measure text while a frame is drawn.
class TextEngine {
 public:
  // Fonts have to be closed before TTF_Quit. The map also holds null for faces that failed to
  // open.
  ~TextEngine() {
    for (auto& [key, font] : fonts_) {
      if (font) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
  }

  // Locked by the public functions, not by the methods here; a method that locked it again would
  // deadlock, as std::mutex is not recursive.
  std::mutex mu;

  // Caches by face and pixel size. A failed load is stored as null, so a missing font does not hit
  // the disk on every call. A fallback font is stored under the name that was asked for, each
  // entry with a handle of its own.
  TTF_Font* font(const std::string& face, int px) {
    if (!init()) return nullptr;
    const std::string key = face + "@" + std::to_string(px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((kFontDir + face).c_str(), px);
    if (!f && face != kFallbackFace) {
      warn_once(face, "using " + std::string(kFallbackFace));
      f = TTF_OpenFont((std::string(kFontDir) + kFallbackFace).c_str(), px);
    }
    if (!f) warn_once(kFallbackFace, "drawing no text");
    fonts_.emplace(key, f);
    return f;
  }

  // Returns 0 on failure, which wrap then takes as fitting any width of 0 or more.
  double measure(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  const Layout& layout(FontId id, TTF_Font* base, std::string_view text, double width);
  const Bitmap* render(TTF_Font* f, const std::string& key, const std::string& line);
  void trim();

 private:
  // Tries TTF_Init once; a failure is remembered and reported a single time.
  bool init() {
    if (ready_) return true;
    if (failed_) return false;
    if (TTF_Init() != 0) {
      std::fprintf(stderr, "colony: no text (%s)\n", TTF_GetError());
      failed_ = true;
      return false;
    }
    ready_ = true;
    return true;
  }
  void warn_once(const std::string& face, const std::string& what) {
    if (warned_.emplace(face, true).second) {
      std::fprintf(stderr, "colony: cannot load font %s%s, %s\n", kFontDir, face.c_str(),
                   what.c_str());
    }
  }
  std::vector<std::string> wrap(TTF_Font* f, const std::string& paragraph, double width);

  bool ready_ = false, failed_ = false;
  long frame_ = 1;
  std::unordered_map<std::string, TTF_Font*> fonts_;
  std::unordered_map<std::string, bool> warned_;
  std::unordered_map<std::string, Layout> layouts_;
  std::unordered_map<std::string, RenderedLine> lines_;
  // Sum of bytes() over lines_; render adds to it and trim subtracts.
  size_t line_bytes_ = 0;
};

TextEngine& engine() {
  static TextEngine e;
  return e;
}

// Splits at '#' (a line break) and turns "\#" into a literal '#'.
std::vector<std::string> paragraphs(std::string_view text) {
  // Starting with one entry makes empty text a single empty line, so text_height gives it one
  // line's height. "a##b" likewise keeps its blank middle line.
  std::vector<std::string> out(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
      out.back() += '#';
      ++i;
    } else if (text[i] == '#') {
      out.emplace_back();
    } else {
      out.back() += text[i];
    }
  }
  return out;
}

// Steps past one character by skipping continuation bytes (binary 10xxxxxx): from 0 in "é" (C3 A9)
// it returns 2. It moves at least one byte, so loops over malformed text still end.
size_t utf8_next(const std::string& s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Runs of spaces yield empty words ("a  b" gives "a", "", "b"), so joining with single spaces in
// wrap restores them.
std::vector<std::string> split_spaces(const std::string& s) {
  std::vector<std::string> words(1);
  for (char ch : s) {
    if (ch == ' ') {
      words.emplace_back();
    } else {
      words.back() += ch;
    }
  }
  return words;
}

// Fills lines greedily, measuring the whole candidate line each time rather than adding up word
// widths. A negative width turns wrapping off. The space at a break is dropped.
std::vector<std::string> TextEngine::wrap(TTF_Font* f, const std::string& paragraph, double width) {
  if (width < 0 || measure(f, paragraph) <= width) return {paragraph};
  std::vector<std::string> out;
  std::string line;
  // Needed besides line.empty(), since an empty word from a doubled space can open a line.
  bool line_open = false;
  for (const std::string& word : split_spaces(paragraph)) {
    if (line_open) {
      const std::string candidate = line + " " + word;
      if (measure(f, candidate) <= width) {
        line = candidate;
        continue;
      }
      out.push_back(line);
    }
    line.clear();
    line_open = true;
    if (measure(f, word) <= width) {
      line = word;
      continue;
    }
    // A word wider than the box is cut between characters, at least one
    // character a line.
    size_t start = 0;
    // With room for three equal characters, "abcdefg h" gives "abc" and "def"; the rest "g" stays
    // open in line, so the next word can join it as "g h".
    while (start < word.size()) {
      size_t end = utf8_next(word, start);
      while (end < word.size()) {
        const size_t next = utf8_next(word, end);
        if (measure(f, word.substr(start, next - start)) > width) break;
        end = next;
      }
      if (end >= word.size()) {
        line = word.substr(start);
        break;
      }
      out.push_back(word.substr(start, end - start));
      start = end;
    }
  }
  if (line_open) out.push_back(line);
  return out;
}

// The text comes last in the key, so a '|' inside it cannot be mistaken for a separator. The
// returned reference holds only until a later call evicts entries, hence the eviction before the
// insert.
const Layout& TextEngine::layout(FontId id, TTF_Font* base, std::string_view text, double width) {
  std::string key = std::to_string(id) + "|" + std::to_string(width) + "|";
  key.append(text);
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    if (layouts_.size() >= kLayoutCacheEntries) {
      std::erase_if(layouts_, [this](const auto& kv) { return kv.second.used < frame_; });
      // Measuring without drawing (headless) never ends a frame.
      if (layouts_.size() >= kLayoutCacheEntries) layouts_.clear();
    }
    Layout l;
    for (const std::string& p : paragraphs(text)) {
      for (std::string& line : wrap(base, p, width)) {
        // Measure before the move below empties the string.
        l.widths.push_back(measure(base, line));
        l.lines.push_back(std::move(line));
      }
    }
    it = layouts_.emplace(std::move(key), std::move(l)).first;
  }
  it->second.used = frame_;
  return it->second;
}

// Returns a pointer into lines_. Adding to an unordered_map leaves its elements in place, so the
// pointer survives further renders and ends when trim erases the line. Null means SDL_ttf could
// not render it.
const Bitmap* TextEngine::render(TTF_Font* f, const std::string& font_key,
                                 const std::string& line) {
  const std::string key = font_key + "|" + line;
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.used = frame_;
    return &it->second.bitmap;
  }
  // Rendered in white so that one bitmap serves every colour; draw_text tints it through Modulate.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? s
                          : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  RenderedLine r;
  r.used = frame_;
  if (argb) {
    r.bitmap.reset(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
      // Rows are addressed by pitch, which may be larger than the width times four.
      const auto* in = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
      Pixel* out = r.bitmap.row(y);
      for (int x = 0; x < argb->w; ++x) {
        const int a = static_cast<int>(in[x] >> 24);
        // White times alpha is alpha itself: coverage 128 becomes 128 in all four channels.
        out[x] = pack_pixel(a, a, a, a);  // white glyphs, premultiplied
      }
    }
    // Without a conversion argb is s itself, and must be freed only once.
    if (argb != s) SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(s);
  r.bitmap.shrink_to_content();
  // Counted after shrinking, so that trim later subtracts the same size.
  line_bytes_ += r.bitmap.bytes();
  return &lines_.emplace(key, std::move(r)).first->second.bitmap;
}

// Lines used in the current frame stay even if the cache is still over its limit. The frame number
// advances whether or not anything was evicted.
void TextEngine::trim() {
  if (line_bytes_ > kLineCacheBytes) {
    std::erase_if(lines_, [this](const auto& kv) {
      if (kv.second.used >= frame_) return false;
      line_bytes_ -= kv.second.bitmap.bytes();
      return true;
    });
  }
  ++frame_;
}

struct Measured {
  TTF_Font* base = nullptr;
  const FontDef* def = nullptr;
};

// Needs the engine's lock held. The size is raised to at least 1 here and in lay_out_text alike.
Measured base_font(TextEngine& e, FontId id) {
  Measured m;
  m.def = &Fonts::get(id);
  m.base = e.font(m.def->file, std::max(1, m.def->size));
  return m;
}

}  // namespace

double text_width(FontId font, std::string_view text, double width) {
  TextEngine& e = engine();
  std::lock_guard lock(e.mu);
  const Measured m = base_font(e, font);
  if (!m.base) return 0;
  const Layout& l = e.layout(font, m.base, text, width);
  return l.widths.empty() ? 0 : *std::max_element(l.widths.begin(), l.widths.end());
}

// Counts blank lines too, and uses the font's line height, not the sep of a TextCmd.
double text_height(FontId font, std::string_view text, double width) {
  TextEngine& e = engine();
  std::lock_guard lock(e.mu);
  const Measured m = base_font(e, font);
  if (!m.base) return 0;
  const Layout& l = e.layout(font, m.base, text, width);
  return static_cast<double>(l.lines.size()) * TTF_FontHeight(m.base);
}

void trim_text_cache() {
  TextEngine& e = engine();
  std::lock_guard lock(e.mu);
  e.trim();
}

// The vector is reused per thread to save allocations. Drawing happens after lay_out_text has
// released the lock, so trim_text_cache must not run until it is done.
void draw_text(const TextCmd& cmd, double scale, const PixelView& dst) {
  static thread_local std::vector<TextLine> lines;
  lay_out_text(cmd, scale, lines);
  const Modulate mod = Modulate::from(colour_red(cmd.colour), colour_green(cmd.colour),
                                      colour_blue(cmd.colour), cmd.alpha);
  for (const TextLine& l : lines) draw_bitmap(*l.bitmap, l.transform, mod, dst);
}

void lay_out_text(const TextCmd& cmd, double scale, std::vector<TextLine>& out) {
  out.clear();
  // Written as !(scale > 0) to reject NaN as well.
  if (cmd.text.empty() || cmd.alpha <= 0 || cmd.xscale == 0 || cmd.yscale == 0 || !(scale > 0)) {
    return;
  }
  TextEngine& e = engine();
  std::lock_guard lock(e.mu);
  const Measured m = base_font(e, cmd.font);
  if (!m.base) return;
  const Layout& layout = e.layout(cmd.font, m.base, cmd.text, cmd.width);
  const double line_height = TTF_FontHeight(m.base);
  const double sep = cmd.sep >= 0 ? cmd.sep : line_height;
  // Gaps lie only between lines: 3 lines with sep 20 and line height 16 give 2 * 20 + 16 = 56, so
  // kMiddle starts at -28.
  const double block = (static_cast<double>(layout.lines.size()) - 1) * sep + line_height;
  const double top = cmd.valign == VAlign::kTop      ? 0
                     : cmd.valign == VAlign::kMiddle ? -block / 2
                                                     : -block;

  // Glyphs are rendered at the size they take on screen.
  const double size = std::max(1, m.def->size);
  // The larger of the two scales decides, so the other axis shrinks the glyphs instead of
  // stretching them.
  const double zoom = scale * std::max(std::abs(cmd.xscale), std::abs(cmd.yscale));
  const int px = std::clamp(static_cast<int>(std::lround(size * zoom)), 1, kMaxPixelSize);
  TTF_Font* f = e.font(m.def->file, px);
  if (!f) return;
  // Taken from the rounded and clamped px, so the transform makes up the difference: size 12 at
  // zoom 50 stops at 400 pixels, and the matrix enlarges by the remaining 1.5.
  const double per_view = px / size;  // rendered pixels per view pixel
  const std::string font_key = m.def->file + "@" + std::to_string(px);

  const double rad = degtorad(cmd.angle);
  const double cs = std::cos(rad), sn = std::sin(rad);
  // Text-block space to view space: scale, then turn counter-clockwise on screen.
  const double m00 = cs * cmd.xscale, m01 = sn * cmd.yscale;
  // The minus sign is there because y grows downwards: at 90 degrees the text runs up the screen.
  const double m10 = -sn * cmd.xscale, m11 = cs * cmd.yscale;
  Affine a;
  a.a = scale * m00 / per_view, a.b = scale * m01 / per_view;
  a.c = scale * m10 / per_view, a.d = scale * m11 / per_view;
  // Rounding the glyph size leaves upright text a few percent off its exact
  // scale; drawing it pixel for pixel keeps it sharp. Widths then follow the
  // pixels, so that centring stays exact.
  double width_fix = 1;
  if (a.b == 0 && a.c == 0 && std::abs(a.a - 1) < 0.03 && std::abs(a.d - 1) < 0.03) {
    // Must read a.a before it is set to 1. Size 13 at zoom 1.3 renders at 17, so a.a is about
    // 0.994; a bitmap 100 pixels wide then counts as 100 / 1.3 view pixels, and half of it is
    // exactly 50 on screen.
    width_fix = 1 / a.a;
    a.a = a.d = 1;
  }
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // Skipped lines still use up their index, so blank lines keep their height.
    if (layout.lines[i].empty()) continue;
    const Bitmap* bmp = e.render(f, font_key, layout.lines[i]);
    if (!bmp || bmp->empty()) continue;
    const double w = bmp->width() / per_view * width_fix;
    const double lx = cmd.halign == HAlign::kLeft ? 0 : cmd.halign == HAlign::kCenter ? -w / 2 : -w;
    const double ly = top + static_cast<double>(i) * sep;
    // Offsets are turned around the command's anchor before it is added, so the text rotates about
    // (x, y).
    a.tx = scale * (cmd.x + m00 * lx + m01 * ly);
    a.ty = scale * (cmd.y + m10 * lx + m11 * ly);
    // Same form as the key in render: face, pixel size and text, without colour or place.
    out.push_back({bmp, a, font_key + "|" + layout.lines[i]});
  }
}

}  // namespace eng
