#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "platform/gfx/image_events.h"
#include "platform/gfx/renderer.h"

namespace gfx {

namespace detail {
namespace {

std::atomic<uint64_t> g_nextId{1};

struct DeathRegistry {
  std::mutex mutex;
  uint64_t nextWatch = 1;
  std::unordered_map<ImageWatch, std::vector<uint64_t>> pending;
  std::atomic<int> watchers{0};
};

DeathRegistry& Deaths() {
  static DeathRegistry* registry = new DeathRegistry;  // outlives images freed during static teardown
  return *registry;
}

void NoteDeath(uint64_t id) {
  DeathRegistry& d = Deaths();
  if (d.watchers.load(std::memory_order_acquire) == 0) return;
  std::lock_guard lock(d.mutex);
  for (auto& [watch, ids] : d.pending) ids.push_back(id);
}

}  // namespace

uint64_t NextSourceId() { return g_nextId.fetch_add(1, std::memory_order_relaxed); }

ImageWatch WatchImageDeaths() {
  DeathRegistry& d = Deaths();
  std::lock_guard lock(d.mutex);
  ImageWatch w = d.nextWatch++;
  d.pending[w];
  d.watchers.fetch_add(1, std::memory_order_release);
  return w;
}

void UnwatchImageDeaths(ImageWatch watch) {
  DeathRegistry& d = Deaths();
  std::lock_guard lock(d.mutex);
  if (d.pending.erase(watch)) d.watchers.fetch_sub(1, std::memory_order_release);
}

void TakeDeadImages(ImageWatch watch, std::vector<uint64_t>& out) {
  out.clear();
  DeathRegistry& d = Deaths();
  std::lock_guard lock(d.mutex);
  auto it = d.pending.find(watch);
  if (it != d.pending.end()) out.swap(it->second);
}

}  // namespace detail

namespace {

// Larger images are refused so a hostile file cannot make us allocate gigabytes.
constexpr int kMaxDimension = 16384;
constexpr int64_t kMaxPixels = int64_t{64} << 20;

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

void EnsureImageInit() {
  // IMG_Init keeps global flags; doing it once up front keeps worker-thread decodes race free.
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

std::shared_ptr<Image> FromSurface(SDL_Surface* loaded, std::string* error) {
  if (!loaded) {
    SetError(error, SDL_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    SetError(error, SDL_GetError());
    return nullptr;
  }
  std::shared_ptr<Image> image;
  if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxDimension || rgba->h > kMaxDimension ||
      int64_t{rgba->w} * rgba->h > kMaxPixels) {
    SetError(error, "image size " + std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + " out of range");
  } else {
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(pixels.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    image = std::make_shared<Image>(rgba->w, rgba->h, std::move(pixels));
  }
  SDL_FreeSurface(rgba);
  return image;
}

bool LooksLikeSvg(std::span<const uint8_t> bytes) {
  size_t i = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) i = 3;  // UTF-8 BOM
  while (i < bytes.size() && std::isspace(bytes[i])) ++i;
  return i < bytes.size() && bytes[i] == '<';
}

// One length of an <svg> element in pixels, read the way SDL_image's SVG reader reads it:
// a plain decimal number (no hex, no "inf") and an absolute unit; nullopt for anything else.
std::optional<double> SvgLength(std::string_view t) {
  if (t.size() > 32) return std::nullopt;
  auto digit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
  size_t i = t.starts_with('+') ? 1 : 0;
  const size_t start = i;
  size_t digits = 0;
  for (; digit(i); ++i) ++digits;
  if (i < t.size() && t[i] == '.')
    for (++i; digit(i); ++i) ++digits;
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t k = i + 1;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    if (!digit(k)) return std::nullopt;  // "1em" and the like
    while (digit(k)) ++k;
    i = k;
  }
  const std::string number(t.substr(start, i - start));
  const std::string_view unit = t.substr(i);
  double perUnit = 0;
  if (unit.empty() || unit == "px") perUnit = 1;
  else if (unit == "pt") perUnit = 96.0 / 72;
  else if (unit == "pc") perUnit = 16;
  else if (unit == "mm") perUnit = 96.0 / 25.4;
  else if (unit == "cm") perUnit = 96.0 / 2.54;
  else if (unit == "in") perUnit = 96;
  else return std::nullopt;
  const double v = std::strtod(number.c_str(), nullptr) * perUnit;
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// "minX minY width height": four numbers (a sign allowed) between spaces or commas.
bool SvgViewBox(std::string_view t) {
  int numbers = 0;
  size_t i = 0;
  while (i < t.size()) {
    if (t[i] == ' ' || t[i] == ',' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r') {
      ++i;
      continue;
    }
    size_t end = t.find_first_of(" ,\t\n\r", i);
    if (end == std::string_view::npos) end = t.size();
    std::string_view number = t.substr(i, end - i);
    if (number.starts_with('-')) number.remove_prefix(1);
    const bool unitless = !number.empty() && ((number.back() >= '0' && number.back() <= '9') || number.back() == '.');
    if (!unitless || number[0] == '+' || !SvgLength(number)) return false;
    ++numbers;
    i = end;
  }
  return numbers == 4;
}

// SDL_image's SVG reader leaks what it parsed when the picture has no size, and it
// reads a cut-off file as far as it goes. So the file is checked here first (whole XML,
// an <svg> root, every <svg> size positive and in range), and SDL_image is handed our
// own serialization of it, so that it sees the very elements we checked.
std::optional<std::string> CheckedSvg(std::span<const uint8_t> bytes, std::string* error) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    SetError(error, std::string("SVG is not well-formed XML: ") + parsed.description() + " at offset " +
                        std::to_string(parsed.offset));
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "svg") {
    SetError(error, "SVG without an <svg> root element");
    return std::nullopt;
  }
  for (const char* side : {"width", "height"})
    if (!root.attribute(side)) {
      SetError(error, std::string("SVG root has no ") + side);
      return std::nullopt;
    }
  // SDL_image ends a tag at the first '>', inside a quoted value too: what follows
  // would be read as other elements than the ones checked here.
  for (pugi::xpath_node n : doc.select_nodes("//*"))
    for (pugi::xml_attribute a : n.node().attributes())
      if (std::strchr(a.value(), '>')) {
        SetError(error, std::string("SVG attribute ") + a.name() + " holds a '>'");
        return std::nullopt;
      }
  // Each <svg> element sets the picture's size again, in document order.
  double size[2] = {0, 0};
  for (pugi::xpath_node n : doc.select_nodes("//svg")) {
    for (pugi::xml_attribute a : n.node().attributes()) {  // a repeated attribute: the last one counts
      const std::string_view side = a.name();
      // SDL_image stops reading an <svg> element's attributes at a viewBox of fewer
      // than four numbers, so a size written after it would be lost.
      if (side == "viewBox" && !SvgViewBox(a.value())) {
        SetError(error, std::string("SVG viewBox \"") + a.value() + "\" is not four numbers");
        return std::nullopt;
      }
      if (side != "width" && side != "height") continue;
      const int i = side == "width" ? 0 : 1;
      std::optional<double> v = SvgLength(a.value());
      if (!v || *v < 1 || *v > kMaxDimension) {
        SetError(error, "SVG " + std::string(side) + " \"" + a.value() + "\" is not a size from 1 to " +
                            std::to_string(kMaxDimension) + " pixels");
        return std::nullopt;
      }
      size[i] = *v;
    }
  }
  if (std::ceil(size[0]) * std::ceil(size[1]) > static_cast<double>(kMaxPixels)) {
    SetError(error, "SVG picture too large");
    return std::nullopt;
  }
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Rgba8 Rgba8::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Image::Image(int width, int height, Rgba8 fill) : id_(detail::NextSourceId()) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

Image::Image(int width, int height, std::vector<uint8_t> rgba) : id_(detail::NextSourceId()) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return;
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
}

Image::~Image() { detail::NoteDeath(id_); }

std::shared_ptr<Image> Image::DecodePng(std::span<const uint8_t> bytes, std::string* error) {
  EnsureImageInit();
  // An SVG in a .png file goes through the checks of the SVG path, not SDL_image's sniffing.
  if (LooksLikeSvg(bytes)) return DecodeSvg(bytes, error);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    SetError(error, SDL_GetError());
    return nullptr;
  }
  SDL_Surface* s = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  return FromSurface(s, error);
}

std::shared_ptr<Image> Image::DecodeSvg(std::span<const uint8_t> bytes, std::string* error) {
  EnsureImageInit();
  std::optional<std::string> svg = CheckedSvg(bytes, error);
  if (!svg) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
  if (!rw) {
    SetError(error, SDL_GetError());
    return nullptr;
  }
  SDL_Surface* s = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  return FromSurface(s, error);
}

std::shared_ptr<Image> Image::Decode(std::span<const uint8_t> bytes, std::string_view extension,
                                     std::string* error) {
  std::string ext(extension);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".svg" || (ext.empty() && LooksLikeSvg(bytes))) return DecodeSvg(bytes, error);
  return DecodePng(bytes, error);
}

Rgba8 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
  ++version_;
}

std::span<uint8_t> Image::EditPixels() {
  ++version_;
  return pixels_;
}

std::shared_ptr<Image> Image::Clone() const {
  auto copy = std::make_shared<Image>(width_, height_, pixels_);
  copy->path = path;
  copy->name = name;
  return copy;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  if (width_ <= 0 || height_ <= 0) return false;
  // SDL only reads the pixels when saving; the cast is for its C signature.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                      static_cast<int>(stride()), SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Image> image, std::string name) {
  auto s = std::make_shared<Sprite>();
  if (image) s->rect = {0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())};
  s->image = std::move(image);
  s->name = std::move(name);
  return s;
}

bool Image::opaque() const {
  if (opaqueVersion_ != version_) {
    opaqueVersion_ = version_;
    opaque_ = !pixels_.empty();
    for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
  }
  return opaque_;
}

}  // namespace gfx
