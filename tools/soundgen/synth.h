#pragma once
// A tiny offline synthesizer: a sound is a list of voices (oscillator or filtered
// noise, pitch glide, envelope, optional filter), mixed, optionally echoed and
// normalized to a peak below full scale. Deterministic: the same recipe always
// gives the same samples, so generated files only change when a recipe does.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;

enum class Wave {
  Sine,
  Triangle,
  Square,   // band-limited (polyBLEP)
  Saw,      // band-limited (polyBLEP)
  Noise,    // white noise, normally shaped by the voice's filter
  Bell,     // inharmonic partials that fade faster the higher they are
  Marimba,  // a wooden bar: fundamental plus quickly damped overtones
};

enum class Filter { None, LowPass, BandPass, HighPass };

// Field order matters: recipes use designated initializers.
struct Voice {
  Wave wave = Wave::Sine;
  double start = 0;     // seconds from the sound's start
  double length = 0.1;  // seconds
  double freq = 440;    // Hz at the start
  double freqEnd = 0;   // Hz at the end (exponential glide); 0 keeps `freq`
  double gain = 0.5;
  double attack = 0.004;  // linear rise, seconds
  double decay = 0;       // exponential fall after the attack (time constant); 0 holds
  double release = 0.01;  // linear fade over the voice's last seconds
  double vibratoHz = 0;
  double vibratoCents = 0;
  double fmRatio = 0;   // sine carriers only: modulator frequency = freq * fmRatio
  double fmIndex = 0;   // modulation depth, fading with the envelope
  Filter filter = Filter::None;
  double cutoff = 1000;    // Hz at the start
  double cutoffEnd = 0;    // Hz at the end (exponential); 0 keeps `cutoff`
  double q = 0.707;
};

struct Sound {
  std::vector<Voice> voices;
  double peak = 0.7;          // normalized peak, as a fraction of full scale
  double echoDelay = 0;       // seconds; 0 = no echo
  double echoFeedback = 0.3;  // 0..0.7
  uint32_t seed = 1;          // noise seed

  Voice& Add(const Voice& v) {
    voices.push_back(v);
    return voices.back();
  }
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double Note(double midi);

// Mixes the sound into samples in -1..1 (peak exactly `peak`, unless silent).
std::vector<float> Render(const Sound& sound);

// 16-bit mono PCM WAV bytes at kRate.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples);

}  // namespace soundgen
