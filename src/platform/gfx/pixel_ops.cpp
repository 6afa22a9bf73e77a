/*
 * Turns a rect of straight-alpha RGBA8 into a copy with its final size, orientation and tint.
 * PreparePixels sends each job down one of three paths: affine sampling, a plain copy when the
 * sizes match, or a two-pass resample with weights from BuildTaps. Both filtering paths sum colour
 * premultiplied by alpha and finish in WritePixel, which tints and converts to the requested alpha
 * form; the plain copy does this itself in integers. Unpremultiply stands apart.
 */
#include "platform/gfx/pixel_ops.h"

#include <algorithm>
#include <cmath>

namespace gfx::detail {
namespace {

// Product of two 0..255 values scaled back to 0..255 and rounded to nearest: 200 and 128 give
// 25727 / 255 = 100, and 255 leaves the other value as it is.
inline uint8_t Mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

struct Taps {
  std::vector<int> first;     // first source index per output index
  std::vector<int> count;     // taps per output index
  std::vector<float> weight;  // flattened, `maxTaps` per output index
  int maxTaps = 0;
};

// Tent-filter weights mapping `srcLen` samples starting at `srcStart` onto `dstLen`.
void BuildTaps(int srcStart, int srcLen, int dstLen, Taps& t) {
  const float scale = static_cast<float>(srcLen) / static_cast<float>(dstLen);
  // At least one source pixel, so enlarging blends neighbours; shrinking widens the tent to cover
  // what it would skip. For 4 to 2, scale and radius are 2 and output 0 weighs sources 0, 1, 2 as
  // 3/7, 3/7, 1/7.
  const float radius = std::max(1.0f, scale);
  t.maxTaps = static_cast<int>(std::ceil(radius)) * 2 + 1;
  t.first.assign(dstLen, 0);
  t.count.assign(dstLen, 0);
  t.weight.assign(static_cast<size_t>(dstLen) * t.maxTaps, 0.0f);
  for (int i = 0; i < dstLen; ++i) {
    float center = (static_cast<float>(i) + 0.5f) * scale;  // in source units from srcStart
    int lo = static_cast<int>(std::floor(center - radius));
    int hi = static_cast<int>(std::ceil(center + radius));
    lo = std::max(lo, 0);
    hi = std::min(hi, srcLen - 1);
    float* w = &t.weight[static_cast<size_t>(i) * t.maxTaps];
    float sum = 0;
    int n = 0;
    for (int s = lo; s <= hi && n < t.maxTaps; ++s) {
      float d = std::fabs(static_cast<float>(s) + 0.5f - center) / radius;
      float v = d < 1.0f ? 1.0f - d : 0.0f;
      // Leading zero weights are dropped and lo moves along, so that first[i] still names the
      // source of w[0].
      if (n == 0 && v == 0.0f) {
        ++lo;
        continue;
      }
      w[n++] = v;
      sum += v;
    }
    if (sum <= 0) {  // a sample right between taps: take the nearest one
      int nearest = std::clamp(static_cast<int>(center), 0, srcLen - 1);
      lo = nearest;
      w[0] = 1;
      n = 1;
      sum = 1;
    }
    // Taps cut off at the rect's edge leave a smaller sum; dividing by it keeps edge pixels from
    // turning dark or faint.
    for (int k = 0; k < n; ++k) w[k] /= sum;
    t.first[i] = srcStart + lo;
    t.count[i] = n;
  }
}

// Straight output divides the alpha back out, so r = 64 at a = 128 becomes 127.5 and is stored as
// 128; the tint's alpha then goes into the alpha byte alone. Premultiplied output scales the
// colour by it as well.
void WritePixel(uint8_t* d, float r, float g, float b, float a, const CopyJob& job) {
  // r, g, b are premultiplied, all in 0..255.
  const float tr = job.tint.r / 255.0f, tg = job.tint.g / 255.0f, tb = job.tint.b / 255.0f,
              ta = job.tint.a / 255.0f;
  float outA = a * ta;
  if (job.premultiply) {
    r *= tr * ta;
    g *= tg * ta;
    b *= tb * ta;
  } else if (a > 0) {
    float inv = 1.0f / a * 255.0f;
    r = r * inv * tr;
    g = g * inv * tg;
    b = b * inv * tb;
  } else {
    r = g = b = 0;
  }
  d[0] = static_cast<uint8_t>(std::clamp(r + 0.5f, 0.0f, 255.0f));
  d[1] = static_cast<uint8_t>(std::clamp(g + 0.5f, 0.0f, 255.0f));
  d[2] = static_cast<uint8_t>(std::clamp(b + 0.5f, 0.0f, 255.0f));
  d[3] = static_cast<uint8_t>(std::clamp(outA + 0.5f, 0.0f, 255.0f));
}

// Pixels map one to one, so a flip just reads from the far end: with sw = 4, output column 0 takes
// source column sx + 3.
void CopySameSize(const PixelView& src, const CopyJob& job, uint8_t* out) {
  const Rgba8 t = job.tint;
  const bool white = t == Rgba8{255, 255, 255, 255};
  for (int oy = 0; oy < job.dh; ++oy) {
    int sy = job.sy + (job.flipY ? job.sh - 1 - oy : oy);
    const uint8_t* row = src.data + static_cast<size_t>(sy) * src.stride;
    uint8_t* d = out + static_cast<size_t>(oy) * job.dw * 4;
    for (int ox = 0; ox < job.dw; ++ox, d += 4) {
      int sx = job.sx + (job.flipX ? job.sw - 1 - ox : ox);
      const uint8_t* s = row + static_cast<size_t>(sx) * 4;
      if (white && !job.premultiply) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = s[3];
        continue;
      }
      uint8_t a = Mul255(s[3], t.a);
      uint8_t r = Mul255(s[0], t.r), g = Mul255(s[1], t.g), b = Mul255(s[2], t.b);
      if (job.premultiply) {
        r = Mul255(r, a);
        g = Mul255(g, a);
        b = Mul255(b, a);
      }
      d[0] = r;
      d[1] = g;
      d[2] = b;
      d[3] = a;
    }
  }
}

void AffinePixels(const PixelView& src, const CopyJob& job, uint8_t* out) {
  // Source pixels a step of one output pixel crosses, along each output axis.
  const float stepX = std::hypot(job.a, job.c), stepY = std::hypot(job.b, job.d);
  // About one sample per source pixel crossed, at most 4 an axis: a step of 2.5 takes 3.
  const int nx = std::clamp(static_cast<int>(std::ceil(stepX)), 1, 4);
  const int ny = std::clamp(static_cast<int>(std::ceil(stepY)), 1, 4);
  const float inv = 1.0f / static_cast<float>(nx * ny);
  const int x0 = job.sx, y0 = job.sy, x1 = job.sx + job.sw, y1 = job.sy + job.sh;
  // Premultiplied texel, clear outside the source rect.
  auto texel = [&](int x, int y, float w, float acc[4]) {
    // A texel outside adds nothing while the divisor stays the full sample count, so alpha fades
    // across the edge instead of stepping.
    if (x < x0 || y < y0 || x >= x1 || y >= y1 || w <= 0) return;
    const uint8_t* p = src.data + static_cast<size_t>(y) * src.stride + static_cast<size_t>(x) * 4;
    const float wa = w * p[3];
    acc[0] += p[0] * wa;
    acc[1] += p[1] * wa;
    acc[2] += p[2] * wa;
    acc[3] += wa;
  };
  for (int oy = 0; oy < job.dh; ++oy) {
    uint8_t* d = out + static_cast<size_t>(oy) * job.dw * 4;
    for (int ox = 0; ox < job.dw; ++ox, d += 4) {
      float acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          const float px = static_cast<float>(ox) + (static_cast<float>(i) + 0.5f) / static_cast<float>(nx);
          const float py = static_cast<float>(oy) + (static_cast<float>(j) + 0.5f) / static_cast<float>(ny);
          // Texel centres lie at +0.5, so the shift makes a whole u hit one texel exactly: under
          // the identity, output 0 samples 0.5 and gets u = 0.
          const float u = job.a * px + job.b * py + job.tx - 0.5f;
          const float v = job.c * px + job.d * py + job.ty - 0.5f;
          // Skips samples that no texel of the rect can reach; written negated so NaN is skipped
          // too, before the casts to int.
          if (!(u > x0 - 1.0f && v > y0 - 1.0f && u < x1 && v < y1)) continue;
          const float fu = std::floor(u), fv = std::floor(v);
          const int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
          const float ku = u - fu, kv = v - fv;
          texel(iu, iv, (1 - ku) * (1 - kv), acc);
          texel(iu + 1, iv, ku * (1 - kv), acc);
          texel(iu, iv + 1, (1 - ku) * kv, acc);
          texel(iu + 1, iv + 1, ku * kv, acc);
        }
      WritePixel(d, acc[0] * inv / 255.0f, acc[1] * inv / 255.0f, acc[2] * inv / 255.0f, acc[3] * inv, job);
    }
  }
}

}  // namespace

void PreparePixels(const PixelView& src, const CopyJob& job, std::vector<uint8_t>& out) {
  out.resize(static_cast<size_t>(std::max(job.dw, 0)) * std::max(job.dh, 0) * 4);
  if (job.dw <= 0 || job.dh <= 0 || job.sw <= 0 || job.sh <= 0 || !src.data) return;
  if (job.affine) {
    AffinePixels(src, job, out.data());
    return;
  }
  if (job.dw == job.sw && job.dh == job.sh) {
    CopySameSize(src, job, out.data());
    return;
  }
  // Kept per thread so repeated calls reuse the memory without locking.
  thread_local Taps cols, rows;
  thread_local std::vector<float> mid;  // premultiplied, source rows x output columns
  BuildTaps(job.sx, job.sw, job.dw, cols);
  BuildTaps(job.sy, job.sh, job.dh, rows);
  mid.assign(static_cast<size_t>(job.sh) * job.dw * 4, 0.0f);
  for (int y = 0; y < job.sh; ++y) {
    const uint8_t* row = src.data + static_cast<size_t>(job.sy + y) * src.stride;
    float* m = &mid[static_cast<size_t>(y) * job.dw * 4];
    for (int ox = 0; ox < job.dw; ++ox, m += 4) {
      const float* w = &cols.weight[static_cast<size_t>(ox) * cols.maxTaps];
      const uint8_t* s = row + static_cast<size_t>(cols.first[ox]) * 4;
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < cols.count[ox]; ++k, s += 4) {
        // Weighting by alpha keeps the hidden colour of clear pixels out: opaque red beside a
        // clear pixel, half each, gives r = a = 127.5, which WritePixel turns back into full red.
        float wa = w[k] * s[3];
        r += s[0] * wa;
        g += s[1] * wa;
        b += s[2] * wa;
        a += wa;
      }
      m[0] = r / 255.0f;
      m[1] = g / 255.0f;
      m[2] = b / 255.0f;
      m[3] = a;
    }
  }
  for (int oy = 0; oy < job.dh; ++oy) {
    const float* w = &rows.weight[static_cast<size_t>(oy) * rows.maxTaps];
    // Taps hold absolute source rows, but mid starts at the rect's first row.
    int firstRow = rows.first[oy] - job.sy;
    int dy = job.flipY ? job.dh - 1 - oy : oy;
    uint8_t* drow = out.data() + static_cast<size_t>(dy) * job.dw * 4;
    for (int ox = 0; ox < job.dw; ++ox) {
      float r = 0, g = 0, b = 0, a = 0;
      const float* m = &mid[(static_cast<size_t>(firstRow) * job.dw + ox) * 4];
      for (int k = 0; k < rows.count[oy]; ++k, m += static_cast<size_t>(job.dw) * 4) {
        r += m[0] * w[k];
        g += m[1] * w[k];
        b += m[2] * w[k];
        a += m[3] * w[k];
      }
      int dx = job.flipX ? job.dw - 1 - ox : ox;
      WritePixel(drow + static_cast<size_t>(dx) * 4, r, g, b, a, job);
    }
  }
}

void Unpremultiply(uint8_t* p, size_t count) {
  for (size_t i = 0; i < count; ++i, p += 4) {
    unsigned a = p[3];
    if (a == 255) continue;
    if (a == 0) {
      p[0] = p[1] = p[2] = 0;
      continue;
    }
    // Adding a / 2 rounds to nearest (64 at alpha 128 gives 128); the cap covers colour larger
    // than its alpha.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
  }
}

}  // namespace gfx::detail
