/*
 * Turns image files and their optional sprite sheets into assets for platform::Resources.
 * RegisterImageLoaders installs the decode callbacks that LoadSprite relies on. Each callback goes
 * through DecodeFile; the sprite ones then wrap the image whole or, when a sheet exists, hand its
 * text to ParseSpriteSheet, whose sprites share that one image. Failures while decoding travel as
 * exceptions, while LoadSprite reports a name it cannot find with a log line and a null pointer.
 */
#include "platform/gfx/assets.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace gfx {
namespace {

namespace fs = std::filesystem;

// The text after the last slash, so "Textures/icons" gives "icons"; a path without a slash comes
// back whole.
std::string LastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Never returns null: a failed decode throws, so callers use the result unchecked.
std::shared_ptr<Image> DecodeFile(const std::string& path, const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::string error;
  auto image = Image::Decode(bytes, file.extension().string(), &error);
  // Thrown so the store's single LoadError line carries the decoder's reason.
  if (!image) throw std::runtime_error(error.empty() ? "not a readable image" : error);
  image->path = path;
  image->name = LastSegment(path);
  return image;
}

// Only the last extension is dropped: "icons.png" pairs with "icons.sheet.json", and "a.b.png"
// with "a.b.sheet.json".
fs::path SheetFileFor(const fs::path& imageFile) {
  return imageFile.parent_path() / (imageFile.stem().string() + ".sheet.json");
}

float Number(const nlohmann::json& j, const char* key, const std::string& who) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) throw std::runtime_error(who + ": \"" + key + "\" must be a number");
  float v = it->get<float>();
  if (!std::isfinite(v)) throw std::runtime_error(who + ": \"" + key + "\" is not finite");
  return v;
}

// Reads an optional array of `n` numbers into `out`.
void Numbers(const nlohmann::json& j, const char* key, size_t n, float* out, const std::string& who) {
  auto it = j.find(key);
  // An absent key leaves `out` as it was, so the values the caller put there serve as defaults. A
  // key that is present but null is not an array and throws.
  if (it == j.end()) return;
  if (!it->is_array() || it->size() != n)
    throw std::runtime_error(who + ": \"" + key + "\" must be an array of " + std::to_string(n) + " numbers");
  for (size_t i = 0; i < n; ++i) {
    if (!(*it)[i].is_number()) throw std::runtime_error(who + ": \"" + key + "\" must hold numbers");
    out[i] = (*it)[i].get<float>();
  }
}

}  // namespace

// All or nothing: the first bad entry throws and the sprites built so far are dropped.
std::vector<std::shared_ptr<Sprite>> ParseSpriteSheet(std::string_view json, const std::shared_ptr<Image>& image) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json.begin(), json.end());
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("sheet: ") + e.what());
  }
  if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array())
    throw std::runtime_error("sheet: expected an object with a \"sprites\" array");
  // Without an image the bounds are 0x0, so every sprite entry fails the rectangle check below.
  const float iw = static_cast<float>(image ? image->width() : 0), ih = static_cast<float>(image ? image->height() : 0);
  std::vector<std::shared_ptr<Sprite>> out;
  std::set<std::string> names;
  size_t index = 0;
  for (const auto& s : root["sprites"]) {
    std::string who = "sheet sprite #" + std::to_string(index++);
    if (!s.is_object()) throw std::runtime_error(who + ": not an object");
    auto name = s.find("name");
    if (name == s.end() || !name->is_string() || name->get<std::string>().empty())
      throw std::runtime_error(who + ": needs a non-empty \"name\"");
    who = "sheet sprite \"" + name->get<std::string>() + "\"";
    // LoadSprite picks a sprite by name alone, so a second one with the same name could not be
    // reached.
    if (!names.insert(name->get<std::string>()).second) throw std::runtime_error(who + ": name used twice");
    auto sp = std::make_shared<Sprite>();
    sp->image = image;
    sp->name = name->get<std::string>();
    sp->rect = {Number(s, "x", who), Number(s, "y", who), Number(s, "w", who), Number(s, "h", who)};
    const Rect& r = sp->rect;
    // Touching the far edge is allowed: in an image 64 pixels wide, x 48 with w 16 ends at 64 and
    // passes, while w 17 throws.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > iw || r.y + r.h > ih)
      throw std::runtime_error(who + ": rectangle outside the " + std::to_string(static_cast<int>(iw)) + "x" +
                               std::to_string(static_cast<int>(ih)) + " image");
    float pivot[2] = {0.5f, 0.5f};
    Numbers(s, "pivot", 2, pivot, who);
    sp->pivot = {pivot[0], pivot[1]};
    float border[4] = {0, 0, 0, 0};
    Numbers(s, "border", 4, border, who);
    sp->border = {border[0], border[1], border[2], border[3]};
    // Opposite borders are summed, entries 0 and 2 against the width, 1 and 3 against the height.
    // On a sprite 16 wide, 8 and 8 pass, 8 and 9 throw.
    if (border[0] < 0 || border[1] < 0 || border[2] < 0 || border[3] < 0 || border[0] + border[2] > r.w ||
        border[1] + border[3] > r.h)
      throw std::runtime_error(who + ": border larger than the sprite");
    if (auto ppu = s.find("pixelsPerUnit"); ppu != s.end()) {
      if (!ppu->is_number() || ppu->get<float>() <= 0)
        throw std::runtime_error(who + ": \"pixelsPerUnit\" must be a positive number");
      sp->pixelsPerUnit = ppu->get<float>();
    }
    out.push_back(std::move(sp));
  }
  return out;
}

void RegisterImageLoaders() {
  auto& res = platform::Resources::Instance();
  const std::vector<std::string> extensions{".png", ".svg"};

  platform::AssetLoader images;
  images.extensions = extensions;
  images.decode = [](const std::string& path, const fs::path& file,
                     std::vector<uint8_t>&& bytes) -> std::shared_ptr<platform::Asset> {
    return DecodeFile(path, file, bytes);
  };
  res.RegisterLoader<Image>(std::move(images));

  platform::AssetLoader sprites;
  sprites.extensions = extensions;
  sprites.decode = [](const std::string& path, const fs::path& file,
                      std::vector<uint8_t>&& bytes) -> std::shared_ptr<platform::Asset> {
    auto sprite = Sprite::Whole(DecodeFile(path, file, bytes), LastSegment(path));
    sprite->path = path;
    return sprite;
  };
  sprites.decodeAll = [](const std::string& path, const fs::path& file,
                         std::vector<uint8_t>&& bytes) -> std::vector<std::shared_ptr<platform::Asset>> {
    auto image = DecodeFile(path, file, bytes);
    std::vector<std::shared_ptr<platform::Asset>> out;
    fs::path sheet = SheetFileFor(file);
    // The error_code overload keeps a failed lookup from throwing; an image without a sheet is a
    // normal case and yields one whole sprite.
    std::error_code ec;
    if (!fs::is_regular_file(sheet, ec)) {
      auto whole = Sprite::Whole(image, LastSegment(path));
      whole->path = path;
      out.push_back(std::move(whole));
      return out;
    }
    std::ifstream in(sheet, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without the end-of-file bit, so it
    // throws here instead of reaching the parser as empty text.
    if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + sheet.string());
    for (auto& s : ParseSpriteSheet(text, image)) {
      s->path = path;
      out.push_back(std::move(s));
    }
    return out;
  };
  res.RegisterLoader<Sprite>(std::move(sprites));
}

std::shared_ptr<Sprite> LoadSprite(std::string_view reference) {
  auto& res = platform::Resources::Instance();
  size_t hash = reference.find('#');
  if (hash == std::string_view::npos) return res.Load<Sprite>(reference);
  std::string_view path = reference.substr(0, hash), name = reference.substr(hash + 1);
  // An image without a sheet offers its whole sprite under the file's name, so
  // "Textures/icons#icons" finds it.
  for (auto& s : res.LoadAll<Sprite>(path))
    if (s->name == name) return s;
  platform::Log::Error(std::string("LoadError：") + std::string(reference));
  return nullptr;
}

}  // namespace gfx
