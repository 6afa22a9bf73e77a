/*
 * Turns a recipe of voices into audio samples, and samples into the bytes of a WAV file. Render
 * runs RenderVoice once per voice, and each run adds into one shared buffer of doubles that grows
 * to fit the latest voice end. Echo, offset removal, edge fades and peak scaling then work on the
 * whole mix in that order, so the scaling sees the final shape. Oscillator phases, noise state and
 * filter memory live inside one RenderVoice call, so voices affect each other only by summing.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kNyquistGuard = 0.45 * kRate;  // partials above this would alias

struct Partial {
  double ratio;
  double level;
  double damping;  // extra decay rate (1/s) on top of the voice envelope
};

constexpr std::array<Partial, 5> kBell = {{
    {1.0, 1.0, 0.0},
    {2.76, 0.45, 3.0},
    {5.40, 0.25, 7.0},
    {8.93, 0.12, 12.0},
    {2.0, 0.20, 2.0},
}};

constexpr std::array<Partial, 3> kMarimba = {{
    {1.0, 1.0, 0.0},
    {3.93, 0.35, 30.0},
    {9.54, 0.12, 60.0},
}};

class Rng {
 public:
  // A xorshift state of zero would stay zero for good, so seed 0 is swapped for a nonzero
  // constant.
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  // Uniform in -1..1.
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }

 private:
  uint32_t state_;
};

// Two-integrator state-variable filter in trapezoidal form: stable under fast
// cutoff sweeps, which the swooshes rely on.
class Svf {
 public:
  double Process(double in, Filter mode, double cutoff, double q) {
    // tan() runs off to infinity at half the sample rate, so the cutoff is held just below it, at
    // 21609 Hz.
    cutoff = std::clamp(cutoff, 10.0, 0.49 * kRate);
    const double g = std::tan(std::numbers::pi * cutoff / kRate);
    const double k = 1.0 / std::max(q, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both integrator states carry over to the next sample, so one Svf must serve one signal only,
    // fed in time order.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode) {
      case Filter::LowPass: return v2;
      case Filter::BandPass: return k * v1;  // unity gain at the centre
      case Filter::HighPass: return in - k * v1 - v2;
      case Filter::None: break;
    }
    return in;
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

// Smooths the jump of a naive square or saw at a phase wrap.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Moves by equal ratios, not equal steps: from 440 to 880 at x = 0.5 gives about 622, half an
// octave up. A target of zero or less keeps the start value.
double Glide(double from, double to, double x) {
  if (to <= 0 || to == from) return from;
  return from * std::pow(to / from, x);
}

double Envelope(const Voice& v, double t) {
  // Decay is timed from the end of the attack, where the level is 1, so the two join without a
  // step. Release multiplies whatever level is left: 0.005 s before the end with a 0.01 s release
  // halves it.
  double e = 1.0;
  if (v.attack > 0 && t < v.attack) e = t / v.attack;
  else if (v.decay > 0) e = std::exp(-(t - v.attack) / v.decay);
  const double untilEnd = v.length - t;
  if (v.release > 0 && untilEnd < v.release) e *= std::max(untilEnd, 0.0) / v.release;
  return e;
}

template <size_t N>
double Additive(const std::array<Partial, N>& partials, double phase, double freq, double t) {
  double out = 0, norm = 0;
  for (const Partial& p : partials) {
    // Counted even for a partial that is skipped, so the others keep their level when a glide
    // carries one past the guard. For kBell the 8.93 partial drops out from about 2222 Hz.
    norm += p.level;
    if (freq * p.ratio >= kNyquistGuard) continue;
    out += p.level * std::exp(-p.damping * t) * std::sin(phase * p.ratio);
  }
  return out / norm;
}

void RenderVoice(const Voice& v, uint32_t seed, std::vector<double>& mix) {
  const auto first = static_cast<size_t>(std::lround(v.start * kRate));
  const auto count = static_cast<size_t>(std::lround(v.length * kRate));
  if (mix.size() < first + count) mix.resize(first + count, 0.0);
  Rng rng(seed);
  Svf filter, filter2;  // two stages: a steeper slope makes the band of a swoosh audible
  double phase = 0;  // radians, for the additive and sine waves
  double cycle = 0;  // 0..1, for the polyBLEP waves
  double modPhase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Runs from 0 to exactly 1 on the last sample, so glides reach their end value; a
    // single-sample voice uses 0 to avoid dividing by zero.
    const double x = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    double f = Glide(v.freq, v.freqEnd, x);
    if (v.vibratoHz > 0) f *= std::pow(2.0, v.vibratoCents / 1200.0 * std::sin(kTwoPi * v.vibratoHz * t));
    const double env = Envelope(v, t);
    const double dt = f / kRate;
    double s = 0;
    switch (v.wave) {
      case Wave::Sine: {
        const double mod = v.fmRatio > 0 ? v.fmIndex * env * std::sin(modPhase) : 0.0;
        s = std::sin(phase + mod);
        break;
      }
      case Wave::Triangle:
        s = 2.0 / std::numbers::pi * std::asin(std::sin(phase));
        break;
      case Wave::Square: {
        // A square jumps twice per cycle, so the second correction is shifted by half a cycle and
        // subtracted for the falling edge.
        s = (cycle < 0.5 ? 1.0 : -1.0) + PolyBlep(cycle, dt) - PolyBlep(std::fmod(cycle + 0.5, 1.0), dt);
        break;
      }
      case Wave::Saw:
        s = 2.0 * cycle - 1.0 - PolyBlep(cycle, dt);
        break;
      case Wave::Noise:
        s = rng.Next();
        break;
      case Wave::Bell:
        s = Additive(kBell, phase, f, t);
        break;
      case Wave::Marimba:
        s = Additive(kMarimba, phase, f, t);
        break;
    }
    if (v.filter != Filter::None) {
      const double fc = Glide(v.cutoff, v.cutoffEnd, x);
      s = filter2.Process(filter.Process(s, v.filter, fc, v.q), v.filter, fc, v.q);
    }
    mix[first + i] += s * env * v.gain;
    // Phase adds up the current frequency instead of being computed as f * t, which would make the
    // wave jump whenever glide or vibrato changes f.
    phase += kTwoPi * dt;  // not wrapped: inharmonic partials need the running phase (sounds are short)
    cycle += dt;
    cycle -= std::floor(cycle);
    modPhase = std::fmod(modPhase + kTwoPi * f * v.fmRatio / kRate, kTwoPi);
  }
}

}  // namespace

double Note(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::vector<float> Render(const Sound& sound) {
  std::vector<double> mix;
  uint32_t seed = sound.seed * 2654435761u;
  // The seed advances per voice, so two noise voices differ. A voice's noise therefore depends on
  // its place in the list.
  for (const Voice& v : sound.voices) RenderVoice(v, seed += 0x6D2B79F5u, mix);

  if (sound.echoDelay > 0) {
    const auto d = static_cast<size_t>(std::lround(sound.echoDelay * kRate));
    const double fb = std::clamp(sound.echoFeedback, 0.0, 0.7);
    // Enough tail for the echoes to fall below -40 dB.
    const int repeats = fb > 0 ? static_cast<int>(std::ceil(std::log(0.01) / std::log(fb))) : 0;
    mix.resize(mix.size() + d * static_cast<size_t>(repeats), 0.0);
    // Must run upwards in place: mix[i - d] already holds its own echo, which is what makes the
    // echoes repeat.
    for (size_t i = d; i < mix.size(); ++i) mix[i] += fb * mix[i - d];
  }

  // DC blocker: the noise and glide voices leave a slight offset.
  double prevIn = 0, prevOut = 0;
  for (double& s : mix) {
    const double out = s - prevIn + 0.9995 * prevOut;
    prevIn = s;
    s = prevOut = out;
  }

  // Short fades at both edges and a little silence after, so no file starts or ends on a step.
  const size_t fade = std::min<size_t>(mix.size() / 2, kRate / 500);
  for (size_t i = 0; i < fade; ++i) {
    const double g = static_cast<double>(i) / static_cast<double>(fade);
    mix[i] *= g;
    mix[mix.size() - 1 - i] *= g;
  }
  mix.resize(mix.size() + kRate / 50, 0.0);

  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  // Silence has no peak to divide by and stays at zero.
  const double scale = peak > 0 ? sound.peak / peak : 0.0;
  std::vector<float> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * scale);
  return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&out](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte tag and length, hence 36 rather than the full 44
  // header bytes.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);  // bytes per second
  put(2, 2);          // block align
  put(16, 2);         // bits per sample
  tag("data");
  put(dataBytes, 4);
  for (float s : samples) {
    // Clamping comes first, since a value beyond full scale would wrap to the opposite sign in 16
    // bits.
    const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    put(static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFFu, 2);
  }
  return out;
}

}  // namespace soundgen
