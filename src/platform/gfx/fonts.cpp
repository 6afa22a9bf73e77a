/*
 * Opens, caches and reads TrueType fonts for drawing and measuring text. Both go through the
 * single FontLibrary, which loads a face's bytes, opens a font per pixel size and weight from
 * them, and closes the least recently used one when the cache is full. Its mutex must be held from
 * Get until the caller is done with the font. When no font can be had, drawing reports false and
 * the public measuring functions fall back on proportions of the size.
 */
#include "platform/gfx/fonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gfx/renderer.h"

namespace gfx {
namespace detail {
namespace {

constexpr size_t kMaxOpenFonts = 48;
constexpr const char* kRegularPath = "Fonts/DejaVuSans";
constexpr const char* kBoldPath = "Fonts/DejaVuSans-Bold";

class FontLibrary {
 public:
  static FontLibrary& Instance() {
    static FontLibrary library;
    return library;
  }

  // Guards the cache, the faces and the scratch string. A pointer from Get stays valid only while
  // this is held, since a later Get on another thread may evict and close that font.
  std::mutex mutex;

  // Caller holds `mutex`.
  TTF_Font* Get(int px, bool bold) {
    if (!EnsureInit()) return nullptr;
    px = std::clamp(px, 1, 1024);
    // The key holds the weight asked for, so an emboldened regular face gets a TTF_Font of its own
    // and its bold style never reaches regular text.
    auto key = std::make_pair(px, bold);
    auto it = open_.find(key);
    if (it != open_.end()) {
      it->second.lastUse = ++useClock_;
      return it->second.font;
    }
    Face& face = bold ? bold_ : regular_;
    bool synthesizeBold = false;
    if (!LoadFace(face, bold ? kBoldPath : kRegularPath)) {
      if (!bold || !LoadFace(regular_, kRegularPath)) return nullptr;
      synthesizeBold = true;  // no bold file shipped: let FreeType embolden the regular face
    }
    Face& src = synthesizeBold ? regular_ : face;
    // SDL_RWFromConstMem does not copy, so an open font goes on reading from the face's byte
    // vector.
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!font) {
      // A file FreeType cannot read fails at every size: say so once and stop asking it.
      platform::Log::Error(std::string("Font: cannot open ") + (&src == &bold_ ? kBoldPath : kRegularPath) + ": " +
                           TTF_GetError());
      src.loaded = false;
      src.bytes.clear();
      // Ends after one more round: bold_ is now unloaded but marked tried, so LoadFace refuses it
      // while the roots are unchanged and Get turns to the regular face.
      if (&src == &bold_) return Get(px, bold);  // the regular face, emboldened, if it reads
      return nullptr;
    }
    if (synthesizeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Evicting before the insert keeps at most kMaxOpenFonts open and cannot pick the font about
    // to be returned.
    if (open_.size() >= kMaxOpenFonts) CloseLeastUsed();
    open_[key] = {font, ++useClock_};
    return font;
  }

  std::string& scratch() { return scratch_; }

 private:
  struct Face {
    std::vector<uint8_t> bytes;
    std::vector<std::filesystem::path> triedRoots;  // roots of the last failed attempt
    bool tried = false;
    bool loaded = false;
    bool reported = false;
  };
  struct Open {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };

  FontLibrary() = default;
  ~FontLibrary() {
    for (auto& [key, o] : open_) TTF_CloseFont(o.font);
    if (initialized_) TTF_Quit();
  }

  bool EnsureInit() {
    if (initialized_) return true;
    if (TTF_Init() != 0) {
      if (!initFailedReported_) platform::Log::Error(std::string("Font: TTF_Init failed: ") + TTF_GetError());
      initFailedReported_ = true;
      return false;
    }
    initialized_ = true;
    return true;
  }

  // Reads the font file once; a missing file is retried only after the roots change.
  bool LoadFace(Face& face, const char* path) {
    if (face.loaded) return true;
    auto& res = platform::Resources::Instance();
    // Comparing roots avoids a file lookup on every text call while the font is missing.
    if (face.tried && face.triedRoots == res.roots()) return false;
    face.tried = true;
    face.triedRoots = res.roots();
    std::filesystem::path file = res.Resolve(path, {".ttf"});
    if (!file.empty()) {
      std::ifstream in(file, std::ios::binary);
      face.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (face.bytes.empty()) {
      if (!face.reported) platform::Log::Error(std::string("LoadError：") + path);
      face.reported = true;
      return false;
    }
    face.loaded = true;
    return true;
  }

  void CloseLeastUsed() {
    auto victim = std::min_element(open_.begin(), open_.end(),
                                   [](const auto& x, const auto& y) { return x.second.lastUse < y.second.lastUse; });
    if (victim == open_.end()) return;
    TTF_CloseFont(victim->second.font);
    open_.erase(victim);
  }

  bool initialized_ = false;
  bool initFailedReported_ = false;
  Face regular_, bold_;
  std::map<std::pair<int, bool>, Open> open_;
  uint64_t useClock_ = 0;
  std::string scratch_;
};

// Rounds to the nearest whole pixel with a floor of 1, so 0.3 still gives a usable size and a
// nonzero divisor for the scale.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Rough DejaVu proportions, so layout stays sane when the font is missing.
Vec2 Estimate(std::string_view utf8, float size) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. Ten characters at
  // size 20 come to 110 by 23.4.
  size_t codepoints = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++codepoints;
  return {0.55f * size * static_cast<float>(codepoints), 1.17f * size};
}

}  // namespace

bool RasterizeText(std::string_view utf8, int px, bool bold, RasterizedText& out) {
  if (utf8.empty()) return false;
  FontLibrary& lib = FontLibrary::Instance();
  std::lock_guard lock(lib.mutex);
  TTF_Font* font = lib.Get(px, bold);
  if (!font) return false;
  std::string& text = lib.scratch();
  // SDL_ttf wants a NUL-terminated string, which a string_view does not promise; the shared buffer
  // keeps its capacity between calls.
  text.assign(utf8);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return false;
  bool ok = s->w > 0 && s->h > 0;
  if (ok) {
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Source rows may be padded to s->pitch; the output is packed at width * 4 bytes, in R, G, B,
    // A byte order.
    ok = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                           out.rgba.data(), s->w * 4) == 0;
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return ok;
}

bool FontMetrics(int px, bool bold, int* height, int* ascent) {
  FontLibrary& lib = FontLibrary::Instance();
  std::lock_guard lock(lib.mutex);
  TTF_Font* font = lib.Get(px, bold);
  if (!font) return false;
  if (height) *height = TTF_FontHeight(font);
  if (ascent) *ascent = TTF_FontAscent(font);
  return true;
}

}  // namespace detail

Vec2 MeasureText(std::string_view utf8, float size, bool bold) {
  if (size <= 0) return {};
  int px = detail::PixelSize(size);
  // Fonts open only at whole sizes, so results are scaled back: size 12.4 opens at 12, and a width
  // of 60 becomes 62.
  float scale = size / static_cast<float>(px);
  detail::FontLibrary& lib = detail::FontLibrary::Instance();
  std::lock_guard lock(lib.mutex);
  TTF_Font* font = lib.Get(px, bold);
  if (!font) return detail::Estimate(utf8, size);
  int w = 0, h = TTF_FontHeight(font);
  if (!utf8.empty()) {
    std::string& text = lib.scratch();
    text.assign(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
  }
  return {static_cast<float>(w) * scale, static_cast<float>(h) * scale};
}

float LineHeight(float size, bool bold) {
  if (size <= 0) return 0;
  int px = detail::PixelSize(size), h = 0;
  // Empty text is enough here, as the estimated height depends on size alone.
  if (!detail::FontMetrics(px, bold, &h, nullptr)) return detail::Estimate({}, size).y;
  return static_cast<float>(h) * size / static_cast<float>(px);
}

float Ascent(float size, bool bold) {
  if (size <= 0) return 0;
  int px = detail::PixelSize(size), a = 0;
  if (!detail::FontMetrics(px, bold, nullptr, &a)) return 0.93f * size;
  return static_cast<float>(a) * size / static_cast<float>(px);
}

}  // namespace gfx
