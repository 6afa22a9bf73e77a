#pragma once
#include <cstdint>
#include <vector>

#include "modes/plumber/rules/plumber_defs.h"
#include "platform/core/math.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"

namespace game::plumber {

// The colour water of `c` shows (WHITE is an empty pipe).
platform::Color WaterColor(PipeColor c);
// The two primaries of a blend, or the colour twice for a primary.
std::pair<PipeColor, PipeColor> Primaries(PipeColor c);

// One pipe drawn as a shaded mesh in a cell of kCell × kCell local pixels, as it
// stands at rotation 0 (exits as PipeModel has them: a straight runs up-down, an elbow
// up-right, a T up-down-left, a source or sink opens downwards). Meshes stay crisp
// at every board scale and while the pipe turns; the edges are feathered by about
// one screen pixel, so the geometry is rebuilt when the drawn scale changes. A pipe
// at rest (a quarter turn, no colour blend under way) is painted once into a
// picture at the scale and turn it is drawn with, and blitted after that.
class PipeArt : public gui::NativeDrawable {
 public:
  static constexpr float kCell = 120;

  explicit PipeArt(PipeType type);

  PipeType type() const { return type_; }
  // The water of an ordinary pipe, or the colour of a source or sink; shown at once.
  void SetColor(PipeColor c);
  // Starts a blend from what is shown now to `c`; SetBlend moves along it.
  void BlendTo(PipeColor c);
  void SetBlend(float t);
  PipeColor color() const { return to_; }
  // The colour of the water as drawn now.
  platform::Color shownWater() const;

  void Draw(gfx::Renderer& r, const platform::Matrix2D& world, float alpha, bool grayed) override;

  // The triangles of the last build (tests and benchmarks).
  size_t vertexCount() const { return verts_.size(); }
  // Builds the geometry for a feather of `feather` local pixels.
  void Build(float feather);

  // What a vertex is painted with; the colour is worked out at draw time, so a colour
  // change never rebuilds the geometry.
  enum class Ink : uint8_t { Shadow, Steel, Flange, Water, Hole, PrimaryA, PrimaryB, White };
  struct Stop {
    float offset;  // across the band (or a radius)
    Ink ink;
    float tone;   // <0 darker, >0 lighter
    float alpha;
  };

 private:
  struct ArtVertex {
    platform::Vec2 pos;
    Ink ink;
    float tone;
    float alpha;
  };
  using Path = std::vector<platform::Vec2>;

  // A band along `path` whose cross-section is `stops` (offsets along the left normal).
  void Band(const Path& path, const Path& normals, const std::vector<Stop>& stops);
  void Segment(platform::Vec2 a, platform::Vec2 b, const std::vector<Stop>& stops);
  void Arc(platform::Vec2 centre, float radius, float fromDeg, float toDeg, const std::vector<Stop>& stops);
  // Rings about `centre` between successive radii of `stops` (largest first), over an angle range.
  void Rings(platform::Vec2 centre, const std::vector<Stop>& stops, float fromDeg = 0, float toDeg = 360);
  void Tube(platform::Vec2 a, platform::Vec2 b, bool channel);
  void Flange(platform::Vec2 end, platform::Vec2 outward);
  void Tank(bool source);
  void Recolor(float alpha);

  PipeType type_;
  PipeColor from_ = PipeColor::WHITE, to_ = PipeColor::WHITE;
  float blend_ = 1;
  float feather_ = -1;
  std::vector<ArtVertex> verts_;
  std::vector<int> indices_;
  std::vector<gfx::Vertex> out_;
  float outAlpha_ = -1;
  bool colorsDirty_ = true;

  // The picture of the pipe at rest and what it was painted for.
  struct Picture {
    std::shared_ptr<gfx::Image> image;
    PipeColor color = PipeColor::WHITE;
    float scale = 0;
    int quarters = -1;
    platform::Vec2 fraction;  // of a device pixel, where the art lands
    platform::Vec2 origin;    // picture pixel the turned, scaled art's (0,0) lands on
  } picture_;
  bool DrawPicture(gfx::Renderer& r, const platform::Matrix2D& world, float alpha, float scale);
  static platform::Matrix2D PictureMatrix(platform::Vec2 origin, int quarters, float scale);

 public:
  // Pictures painted so far (tests and benchmarks).
  int picturesPainted() const { return picturesPainted_; }
  // Off: the mesh is drawn every frame (to compare the two).
  void SetPictures(bool on) { pictures_ = on; }

 private:
  int picturesPainted_ = 0;
  bool pictures_ = true;
};

}  // namespace game::plumber
