// Writes every sound effect of the game as a 16-bit mono 44.1 kHz WAV.
//   soundgen OUTPUT_ROOT    writes OUTPUT_ROOT/Sound/....wav
//   soundgen --list         prints the resource paths
// Fails (and writes nothing) when the recipe table and the game's sound list disagree.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sound/sound_paths.h"
#include "synth.h"

namespace soundgen {
namespace {

using W = Wave;
using F = Filter;

// ---- shared gestures

// A struck bell or glockenspiel note.
void Chime(Sound& s, double at, double midi, double gain, double decay = 0.3) {
  // Length follows decay, so callers size a note with one number: the default 0.3 gives 1.05 s,
  // and 0.4 gives 1.4 s. Raising a decay therefore also moves the sound closer to the limit
  // checked in Generate.
  s.Add({.wave = W::Bell, .start = at, .length = decay * 3.5, .freq = Note(midi), .gain = gain, .attack = 0.002,
         .decay = decay, .release = decay});
}

// A wooden bar note.
void Mallet(Sound& s, double at, double midi, double gain, double decay = 0.12) {
  // Five decays long, against three and a half for Chime, but the default decay is shorter, so a
  // plain bar note lasts 0.6 s.
  s.Add({.wave = W::Marimba, .start = at, .length = decay * 5, .freq = Note(midi), .gain = gain, .attack = 0.002,
         .decay = decay, .release = decay});
}

// Filtered noise whose band moves from `from` to `to` Hz.
void Swoosh(Sound& s, double at, double length, double from, double to, double gain, double q = 1.5) {
  // Attack and release are shares of the length, so the swell keeps its shape at any duration:
  // 0.26 s gives 0.091 s up and 0.143 s down.
  s.Add({.wave = W::Noise, .start = at, .length = length, .gain = gain, .attack = length * 0.35,
         .release = length * 0.55, .filter = F::BandPass, .cutoff = from, .cutoffEnd = to, .q = q});
}

// A very short noise tick around `centre` Hz.
void Tick(Sound& s, double at, double centre, double gain, double q = 2.0) {
  // The length is fixed at 18 ms; callers vary only the place, the band centre, the loudness and,
  // through q, how narrow and pitched the tick sounds.
  s.Add({.wave = W::Noise, .start = at, .length = 0.018, .gain = gain, .attack = 0.0005, .decay = 0.004,
         .release = 0.004, .filter = F::BandPass, .cutoff = centre, .q = q});
}

// A low pitch drop: the body of a knock or a landing.
void Thump(Sound& s, double at, double from, double to, double gain, double length = 0.12) {
  // Decay and release scale with the length, so a shorter thump becomes a tighter knock rather
  // than a cut-off one.
  s.Add({.wave = W::Sine, .start = at, .length = length, .freq = from, .freqEnd = to, .gain = gain, .attack = 0.002,
         .decay = length * 0.35, .release = length * 0.3});
}

// A quick pitched blip that glides.
void Blip(Sound& s, double at, double length, double from, double to, double gain, W wave = W::Sine) {
  s.Add({.wave = wave, .start = at, .length = length, .freq = from, .freqEnd = to, .gain = gain, .attack = 0.003,
         .decay = length * 0.45, .release = length * 0.3});
}

// A held soft chord under a jingle's last note.
void Pad(Sound& s, double at, double length, std::initializer_list<double> notes, double gain) {
  // The gain applies to each note, not to the chord, so adding notes makes the pad louder: three
  // notes at 0.22 can add up to 0.66.
  for (double n : notes)
    s.Add({.wave = W::Triangle, .start = at, .length = length, .freq = Note(n), .gain = gain, .attack = 0.04,
           .decay = length * 0.45, .release = length * 0.4, .vibratoHz = 5, .vibratoCents = 6, .filter = F::LowPass,
           .cutoff = 2500});
}

// ---- common and lobby

void ButtonClick(Sound& s) {
  s.peak = 0.5;
  Blip(s, 0, 0.035, 1900, 1100, 0.6);
  Tick(s, 0, 3200, 0.5);
}

// The general "level solved" jingle: a bell arpeggio over a soft major chord.
void Finish(Sound& s) {
  s.peak = 0.8;
  s.echoDelay = 0.13;
  s.echoFeedback = 0.22;
  const double run[] = {72, 76, 79, 84};
  // Notes start at 0, 0.11, 0.22 and 0.33 s. The last one rings longest, set to run until 0.33 +
  // 1.4 = 1.73 s, which is past the effect limit and needs the jingle limit.
  for (int i = 0; i < 4; ++i) Chime(s, i * 0.11, run[i], 0.5, i == 3 ? 0.4 : 0.18);
  // The chord enters with the fourth note, at 3 × 0.11 = 0.33 s; a change to the spacing of the
  // run must move this start as well.
  Pad(s, 0.33, 1.0, {60, 67, 72}, 0.22);
  Chime(s, 0.5, 91, 0.16, 0.15);
  Chime(s, 0.6, 96, 0.12, 0.15);
}

// The rising blip lies wholly inside the swoosh, from 0.05 to 0.17 s of 0.26 s, and gives the
// noise a faint sense of pitch.
void StageChange(Sound& s) {
  s.peak = 0.5;
  Swoosh(s, 0, 0.26, 700, 3600, 1.0, 2.0);
  Blip(s, 0.05, 0.12, 500, 900, 0.12, W::Triangle);
}

// Coins: the classic two-step ding, with a few flying sparkles after it.
void CoinMove(Sound& s) {
  s.peak = 0.6;
  // The first note lasts exactly until the second begins at 0.07 s, so the two steps join without
  // a gap; change both numbers together.
  s.Add({.wave = W::Square, .start = 0, .length = 0.07, .freq = Note(83), .gain = 0.35, .attack = 0.002,
         .release = 0.01, .filter = F::LowPass, .cutoff = 4500});
  s.Add({.wave = W::Square, .start = 0.07, .length = 0.4, .freq = Note(88), .gain = 0.35, .attack = 0.002,
         .decay = 0.12, .release = 0.1, .filter = F::LowPass, .cutoff = 4500});
  const double sparkle[] = {96, 100, 103, 108};
  // The sparkles start at 0.16, 0.22, 0.28 and 0.34 s, all while the second note, which runs to
  // 0.47 s, is still sounding.
  for (int i = 0; i < 4; ++i) Chime(s, 0.16 + i * 0.06, sparkle[i], 0.12, 0.07);
}

// ---- Sudoku

void SudokuAreaComplete(Sound& s) {
  s.peak = 0.7;
  s.echoDelay = 0.09;
  s.echoFeedback = 0.2;
  // G, C and E climb 60 ms apart, a major chord spread out; the top note is louder and rings
  // longer to close the figure.
  Chime(s, 0, 79, 0.45, 0.2);
  Chime(s, 0.06, 84, 0.45, 0.2);
  Chime(s, 0.12, 88, 0.5, 0.3);
}

// Noise band and pitch fall together, the blip by exactly an octave from 640 to 320 Hz, so the
// sound reads as something being removed.
void SudokuClearTip(Sound& s) {
  s.peak = 0.5;
  Swoosh(s, 0, 0.2, 3200, 900, 1.0, 1.2);
  Blip(s, 0.02, 0.12, 640, 320, 0.25);
}

void SudokuInputNum(Sound& s) {
  s.peak = 0.55;
  Mallet(s, 0, 81, 0.8, 0.07);
}

void SudokuInputError(Sound& s) {
  s.peak = 0.55;
  // Two bursts of 0.12 s start 0.15 s apart, leaving 0.03 s between them. Each sounds 196 and 185
  // Hz at once, about a semitone apart, and that clash makes the rough error tone.
  for (double at : {0.0, 0.15})
    for (double f : {196.0, 185.0})
      s.Add({.wave = W::Square, .start = at, .length = 0.12, .freq = f, .gain = 0.4, .attack = 0.004, .release = 0.03,
             .filter = F::LowPass, .cutoff = 1100});
}

// Kept lighter than SudokuInputNum: seven semitones higher, a lower peak setting, and 0.25 s long
// instead of 0.35 s.
void SudokuInputCandidate(Sound& s) {
  s.peak = 0.4;
  Mallet(s, 0, 88, 0.8, 0.05);
}

void SudokuClickNode(Sound& s) {
  s.peak = 0.4;
  Blip(s, 0, 0.03, 1250, 1000, 0.8);
  Tick(s, 0, 2500, 0.3);
}

// ---- Plumber

void PipeClick(Sound& s) {
  s.peak = 0.55;
  // Two clicks 50 ms apart, the second lower and softer, suggest a part turning and then seating;
  // the 70 ms thump beneath spans both starts.
  Tick(s, 0, 2600, 0.8, 3);
  Tick(s, 0.05, 2200, 0.7, 3);
  Thump(s, 0, 230, 140, 0.6, 0.07);
}

// ---- Block and Tangram

void BlockPlaceShape(Sound& s) {
  s.peak = 0.6;
  Thump(s, 0, 190, 90, 0.8, 0.13);
  s.Add({.wave = W::Noise, .start = 0, .length = 0.03, .gain = 0.5, .attack = 0.001, .decay = 0.008, .release = 0.01,
         .filter = F::LowPass, .cutoff = 1800});
  // The quiet bar note comes 5 ms late, just after the attacks of the thump and the noise, and
  // adds a hint of pitch to the landing.
  Mallet(s, 0.005, 72, 0.25, 0.06);
}

void TangramPlaceShape(Sound& s) {
  s.peak = 0.6;
  Mallet(s, 0, 67, 0.7, 0.08);
  Tick(s, 0, 1500, 0.4, 1.5);
}

// Tangram and Flow: a quick pentatonic run into a held bright chord.
void TangramFinish(Sound& s) {
  s.peak = 0.8;
  s.echoDelay = 0.11;
  s.echoFeedback = 0.2;
  const double run[] = {72, 74, 76, 79, 81, 84};
  // Six notes at 0.07 s steps take the starts 0 to 0.35 s. The chord and pad below start at 0.42
  // s, the next step, so all three depend on the same spacing.
  for (int i = 0; i < 6; ++i) Mallet(s, i * 0.07, run[i], 0.5, 0.09);
  for (double n : {84.0, 88.0, 91.0}) Chime(s, 0.42, n, 0.3, 0.35);
  Pad(s, 0.42, 0.9, {60, 64, 67}, 0.18);
}

// ---- ColorFill and FillOneLine

void ColorFillMove(Sound& s) {
  s.peak = 0.45;
  Blip(s, 0, 0.06, 480, 900, 0.8);
}

// Falls where ColorFillMove rises, so doing and undoing can be told apart by ear; the FillOneLine
// pair follows the same scheme with a triangle wave.
void ColorFillClear(Sound& s) {
  s.peak = 0.45;
  Blip(s, 0, 0.12, 900, 340, 0.7);
  Swoosh(s, 0, 0.1, 1800, 700, 0.25);
}

void FillOneLineMove(Sound& s) {
  s.peak = 0.45;
  Blip(s, 0, 0.05, 660, 990, 0.8, W::Triangle);
}

void FillOneLineClear(Sound& s) {
  s.peak = 0.45;
  Blip(s, 0, 0.1, 1000, 300, 0.8, W::Triangle);
}

// ---- Flow

void FlowCutOtherLine(Sound& s) {
  s.peak = 0.5;
  // Two 15 ms snips of high noise with 25 ms between them imitate scissor blades; the falling blip
  // further down sounds through the gap and ties them together.
  s.Add({.wave = W::Noise, .start = 0, .length = 0.015, .gain = 0.8, .attack = 0.0005, .release = 0.005,
         .filter = F::HighPass, .cutoff = 4000});
  s.Add({.wave = W::Noise, .start = 0.04, .length = 0.015, .gain = 0.8, .attack = 0.0005, .release = 0.005,
         .filter = F::HighPass, .cutoff = 4500});
  Blip(s, 0, 0.05, 1500, 700, 0.3);
}

void FlowLinkComplete(Sound& s) {
  s.peak = 0.6;
  s.echoDelay = 0.1;
  s.echoFeedback = 0.18;
  // The second bell is seven semitones up, a perfect fifth, and decays more slowly so that the
  // sound ends open.
  Chime(s, 0, 76, 0.5, 0.18);
  Chime(s, 0.08, 83, 0.5, 0.25);
}

// ---- MazeDash

// A rounder, game-console flavoured jingle (soft squares doubled by bells).
void MazeDashFinish(Sound& s) {
  s.peak = 0.8;
  s.echoDelay = 0.12;
  s.echoFeedback = 0.2;
  const double run[] = {67, 71, 74, 79};
  for (int i = 0; i < 4; ++i) {
    s.Add({.wave = W::Square, .start = i * 0.1, .length = 0.16, .freq = Note(run[i]), .gain = 0.22, .attack = 0.004,
           .decay = 0.12, .release = 0.05, .filter = F::LowPass, .cutoff = 2400});
    // The bell doubles each square note one octave higher, since 12 semitones make an octave.
    Chime(s, i * 0.1, run[i] + 12, 0.2, 0.12);
  }
  // The chord starts at 0.42 s, 20 ms later than a fifth step of the run would. The last run note
  // lasts until 0.46 s, so the two overlap and no hole is heard.
  for (double n : {79.0, 83.0, 86.0})
    s.Add({.wave = W::Square, .start = 0.42, .length = 0.9, .freq = Note(n), .gain = 0.14, .attack = 0.01,
           .decay = 0.35, .release = 0.3, .vibratoHz = 5.5, .vibratoCents = 10, .filter = F::LowPass, .cutoff = 2000});
  Chime(s, 0.42, 91, 0.25, 0.35);
}

void MazeDashReset(Sound& s) {
  s.peak = 0.55;
  // The vibrato makes nearly five swings (14 Hz × 0.35 s) while the pitch drops, which gives the
  // slide its wobble.
  s.Add({.wave = W::Sine, .start = 0, .length = 0.35, .freq = 900, .freqEnd = 250, .gain = 0.6, .attack = 0.01,
         .release = 0.1, .vibratoHz = 14, .vibratoCents = 40});
  Swoosh(s, 0, 0.32, 3000, 500, 0.4);
}

void MazeDashUseTip(Sound& s) {
  s.peak = 0.6;
  s.echoDelay = 0.07;
  s.echoFeedback = 0.25;
  const double run[] = {84, 88, 91, 96};
  // At 40 ms spacing the four bells blur into one shimmer rather than a tune, and the slowly
  // rising hiss below fills in behind them.
  for (int i = 0; i < 4; ++i) Chime(s, i * 0.04, run[i], 0.3, 0.12);
  s.Add({.wave = W::Noise, .start = 0, .length = 0.4, .gain = 0.12, .attack = 0.1, .release = 0.25,
         .filter = F::HighPass, .cutoff = 6000});
}

void MazeDashMove(Sound& s) {
  s.peak = 0.45;
  Swoosh(s, 0, 0.18, 400, 1600, 0.9, 1.8);
  Blip(s, 0, 0.1, 300, 500, 0.15);
}

void MazeDashMoveFail(Sound& s) {
  s.peak = 0.5;
  Thump(s, 0, 170, 110, 0.8, 0.16);
  // This low tone starts together with the thump and holds a steady pitch under its drop, giving
  // the blocked move a dull buzz.
  s.Add({.wave = W::Triangle, .start = 0, .length = 0.14, .freq = 123, .gain = 0.3, .attack = 0.003, .decay = 0.05,
         .release = 0.04});
}

void BreakableWallDisappear(Sound& s) {
  s.peak = 0.6;
  s.seed = 7;
  Thump(s, 0, 110, 60, 0.6, 0.2);
  s.Add({.wave = W::Noise, .start = 0, .length = 0.45, .gain = 0.4, .attack = 0.002, .decay = 0.12, .release = 0.1,
         .filter = F::LowPass, .cutoff = 1400, .cutoffEnd = 500});
  // Falling bits: small noise grains at uneven times and pitches.
  const double grains[][2] = {{0.03, 2200}, {0.07, 1500}, {0.1, 2600}, {0.16, 1200}, {0.21, 1900}, {0.28, 1000}};
  // Each grain is a start time and a band centre. Gaps vary from 30 to 70 ms to avoid a regular
  // rhythm, and q 4, twice the default of Tick, makes the bits sound more pitched.
  for (const auto& g : grains) Tick(s, g[0], g[1], 0.35, 4);
}

void DirectionDisappear(Sound& s) {
  s.peak = 0.5;
  // The sweep covers two octaves, 400 to 1600 Hz, in 0.13 s; TransferDisappear covers the same
  // interval over 0.4 s and so sounds slower and stranger.
  s.Add({.wave = W::Square, .start = 0, .length = 0.13, .freq = 400, .freqEnd = 1600, .gain = 0.5, .attack = 0.003,
         .decay = 0.06, .release = 0.04, .filter = F::LowPass, .cutoff = 3000});
}

void TransferDisappear(Sound& s) {
  s.peak = 0.55;
  s.Add({.wave = W::Sine, .start = 0, .length = 0.4, .freq = 300, .freqEnd = 1200, .gain = 0.6, .attack = 0.03,
         .decay = 0.2, .release = 0.12, .vibratoHz = 12, .vibratoCents = 60, .fmRatio = 1.5, .fmIndex = 1.2});
  Swoosh(s, 0.05, 0.3, 800, 4000, 0.2, 3);
}

void KeyDisappear(Sound& s) {
  s.peak = 0.55;
  s.echoDelay = 0.06;
  s.echoFeedback = 0.2;
  // Two quick pairs, at 0 and 0.05 s and again at 0.12 and 0.17 s, alternate between notes a fifth
  // apart like keys knocking together.
  Chime(s, 0, 93, 0.4, 0.08);
  Chime(s, 0.05, 100, 0.35, 0.08);
  Chime(s, 0.12, 93, 0.3, 0.08);
  Chime(s, 0.17, 100, 0.3, 0.1);
  s.Add({.wave = W::Noise, .start = 0, .length = 0.06, .gain = 0.15, .attack = 0.001, .release = 0.03,
         .filter = F::HighPass, .cutoff = 7000});
}

void LockDisappear(Sound& s) {
  s.peak = 0.6;
  Tick(s, 0, 1800, 0.6, 2.5);
  Thump(s, 0, 260, 180, 0.5, 0.1);
  // The bell waits 80 ms so that the click and knock of the lock are heard first.
  Chime(s, 0.08, 86, 0.35, 0.2);
}

// ---- Escape

// The block slides out of the board: a rising whoosh into a bright chime.
void EscapeEscape(Sound& s) {
  s.peak = 0.75;
  s.echoDelay = 0.1;
  s.echoFeedback = 0.2;
  Swoosh(s, 0, 0.4, 500, 4000, 0.7, 1.6);
  const double run[] = {76, 79, 84, 88};
  // The bells begin at 0.25 s, before the 0.4 s whoosh has ended. The last starts at 0.46 s and is
  // set to last 1.05 s, to 1.51 s, just over the effect limit, which is why IsJingle names this
  // path.
  for (int i = 0; i < 4; ++i) Chime(s, 0.25 + i * 0.07, run[i], 0.35, i == 3 ? 0.3 : 0.12);
}

void EscapeMoveEnd(Sound& s) {
  s.peak = 0.5;
  Mallet(s, 0, 62, 0.6, 0.06);
  s.Add({.wave = W::Noise, .start = 0, .length = 0.03, .gain = 0.35, .attack = 0.001, .decay = 0.008, .release = 0.01,
         .filter = F::LowPass, .cutoff = 1200});
}

// ---- Moonie, FoldingBlocks, WeaveLine

void MoonieMove(Sound& s) {
  s.peak = 0.45;
  Blip(s, 0, 0.13, 350, 620, 0.6);
  // Both ends are double those of the first blip, so this quiet layer stays exactly an octave
  // above it for the whole glide.
  Blip(s, 0, 0.13, 700, 1240, 0.12, W::Triangle);
}

void FoldingBlocksFold(Sound& s) {
  s.peak = 0.5;
  Swoosh(s, 0, 0.2, 1300, 500, 0.8, 1.2);
  // The thump starts 50 ms before the swoosh ends, so the landing grows out of the movement
  // instead of following a pause.
  Thump(s, 0.15, 150, 100, 0.5, 0.08);
}

void WeaveLineAddPoint(Sound& s) {
  s.peak = 0.45;
  s.Add({.wave = W::Sine, .start = 0, .length = 0.12, .freq = Note(84), .gain = 0.7, .attack = 0.002, .decay = 0.04,
         .release = 0.04, .fmRatio = 2, .fmIndex = 1.5});
}

// ---- OneLine

void OneLineShowTip(Sound& s) {
  s.peak = 0.55;
  s.echoDelay = 0.08;
  s.echoFeedback = 0.25;
  Chime(s, 0, 88, 0.35, 0.15);
  Chime(s, 0.07, 91, 0.35, 0.2);
  s.Add({.wave = W::Noise, .start = 0, .length = 0.3, .gain = 0.1, .attack = 0.08, .release = 0.2,
         .filter = F::HighPass, .cutoff = 6500});
}

void OneLineLinkPoint(Sound& s) {
  s.peak = 0.5;
  Mallet(s, 0, 72, 0.7, 0.08);
}

// The link streak: step n of a major pentatonic scale upwards from G4, so a fast
// run of links climbs a tune.
template <int N>
void OneLineConnect(Sound& s) {
  constexpr int kSteps[] = {0, 2, 4, 7, 9};  // G A B D E above G
  // Integer division picks the octave and the remainder picks the scale step. For N = 7, 6 / 5 = 1
  // and 6 % 5 = 1 give 67 + 12 + 2 = 81; N = 15 gives 67 + 24 + 9 = 100. N must be at least 1,
  // because 0 would index the table at -1.
  const double midi = 67 + 12 * ((N - 1) / 5) + kSteps[(N - 1) % 5];
  s.peak = 0.5;
  Mallet(s, 0, midi, 0.6, 0.1);
  Chime(s, 0, midi + 12, 0.12, 0.08);
}

// Pairs a resource path, without extension, with the plain function that fills in its Sound. A
// plain function pointer has no room for a step number, so OneLineConnect takes it as a template
// argument.
struct Entry {
  std::string_view path;
  void (*recipe)(Sound&);
};

// A new sound needs an entry here and in the game's own list, or TableMatchesGame stops the run.
// The order here is the order of --list and of rendering.
const Entry kRecipes[] = {
    {"Sound/button_click", ButtonClick},
    {"Sound/finish", Finish},
    {"Sound/ui_stagechange", StageChange},
    {"Sound/Common/coin_move", CoinMove},
    {"Sound/Sudoku/area_complete", SudokuAreaComplete},
    {"Sound/Sudoku/clear_tip", SudokuClearTip},
    {"Sound/Sudoku/input_num", SudokuInputNum},
    {"Sound/Sudoku/input_error", SudokuInputError},
    {"Sound/Sudoku/input_candidate", SudokuInputCandidate},
    {"Sound/Sudoku/click_node", SudokuClickNode},
    {"Sound/Plumber/pipe_click", PipeClick},
    {"Sound/Block/placeShape", BlockPlaceShape},
    {"Sound/Tangram/placeShape", TangramPlaceShape},
    {"Sound/Tangram/finish", TangramFinish},
    {"Sound/colorfill/move", ColorFillMove},
    {"Sound/colorfill/clear", ColorFillClear},
    {"Sound/FillOneLine/move", FillOneLineMove},
    {"Sound/FillOneLine/clear", FillOneLineClear},
    {"Sound/Flow/cut_other_line", FlowCutOtherLine},
    {"Sound/Flow/link_complete", FlowLinkComplete},
    {"Sound/MazeDash/finish", MazeDashFinish},
    {"Sound/MazeDash/reset", MazeDashReset},
    {"Sound/MazeDash/use_tip", MazeDashUseTip},
    {"Sound/MazeDash/move", MazeDashMove},
    {"Sound/MazeDash/move_fail", MazeDashMoveFail},
    {"Sound/MazeDash/breakable_wall_disappear", BreakableWallDisappear},
    {"Sound/MazeDash/direction_disappear", DirectionDisappear},
    {"Sound/MazeDash/transfer_disappear", TransferDisappear},
    {"Sound/MazeDash/key_disappear", KeyDisappear},
    {"Sound/MazeDash/lock_disappear", LockDisappear},
    {"Sound/Escape/escape", EscapeEscape},
    {"Sound/Escape/move_end", EscapeMoveEnd},
    {"Sound/Moonie/move", MoonieMove},
    {"Sound/FoldingBlocks/fold", FoldingBlocksFold},
    {"Sound/WeaveLine/AddPoint", WeaveLineAddPoint},
    {"Sound/OneLine/show_tip", OneLineShowTip},
    {"Sound/OneLine/link_point", OneLineLinkPoint},
    {"Sound/OneLine/1line_connect1", OneLineConnect<1>},
    {"Sound/OneLine/1line_connect2", OneLineConnect<2>},
    {"Sound/OneLine/1line_connect3", OneLineConnect<3>},
    {"Sound/OneLine/1line_connect4", OneLineConnect<4>},
    {"Sound/OneLine/1line_connect5", OneLineConnect<5>},
    {"Sound/OneLine/1line_connect6", OneLineConnect<6>},
    {"Sound/OneLine/1line_connect7", OneLineConnect<7>},
    {"Sound/OneLine/1line_connect8", OneLineConnect<8>},
    {"Sound/OneLine/1line_connect9", OneLineConnect<9>},
    {"Sound/OneLine/1line_connect10", OneLineConnect<10>},
    {"Sound/OneLine/1line_connect11", OneLineConnect<11>},
    {"Sound/OneLine/1line_connect12", OneLineConnect<12>},
    {"Sound/OneLine/1line_connect13", OneLineConnect<13>},
    {"Sound/OneLine/1line_connect14", OneLineConnect<14>},
    {"Sound/OneLine/1line_connect15", OneLineConnect<15>},
};

// Jingles may run longer than effects; nothing may reach the loader's sanity limit.
constexpr double kMaxEffectSeconds = 1.5;
constexpr double kMaxJingleSeconds = 2.5;

// The match is on the end of the path, so any new path ending in "finish" gets the longer limit
// too; a long sound with another name must be added by hand.
bool IsJingle(std::string_view path) { return path.ends_with("finish") || path == "Sound/Escape/escape"; }

// Reports every mismatch before returning instead of stopping at the first, so one run shows all
// the entries to be corrected.
bool TableMatchesGame() {
  std::set<std::string_view> recipes, game(game::sound_paths::kAll.begin(), game::sound_paths::kAll.end());
  // A set drops repeats, so it comes out smaller than the list exactly when some path is listed
  // twice.
  bool ok = game.size() == game::sound_paths::kAll.size();
  if (!ok) std::fprintf(stderr, "soundgen: the game's sound list names a path twice\n");
  for (const Entry& e : kRecipes) {
    if (!recipes.insert(e.path).second) {
      // A string_view need not end in a null character, so the length is passed as the precision,
      // which printf expects as an int.
      std::fprintf(stderr, "soundgen: two recipes for %.*s\n", int(e.path.size()), e.path.data());
      ok = false;
    }
    if (!game.contains(e.path)) {
      std::fprintf(stderr, "soundgen: recipe %.*s is not in the game's sound list\n", int(e.path.size()),
                   e.path.data());
      ok = false;
    }
  }
  // The loop above finds recipes unknown to the game; this one finds game sounds without a recipe.
  // Only both together prove the two sets equal.
  for (std::string_view p : game) {
    if (!recipes.contains(p)) {
      std::fprintf(stderr, "soundgen: no recipe for %.*s\n", int(p.size()), p.data());
      ok = false;
    }
  }
  return ok;
}

// Works in two passes: render and check everything in memory, then write. A recipe out of bounds
// therefore leaves the disk untouched, while a write error in the second pass leaves the files
// already written in place.
int Generate(const std::filesystem::path& root) {
  std::map<std::filesystem::path, std::vector<uint8_t>> files;
  for (const Entry& e : kRecipes) {
    // Each recipe gets a new Sound, so the echo, peak or seed set by one cannot carry over into
    // the next.
    Sound sound;
    e.recipe(sound);
    const std::vector<float> samples = Render(sound);
    const double seconds = static_cast<double>(samples.size()) / kRate;
    const double limit = IsJingle(e.path) ? kMaxJingleSeconds : kMaxEffectSeconds;
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // An empty render has zero seconds and is rejected. The peak must lie strictly between 0.01
    // and 0.98, which catches near silence and levels close to full scale at 1.0. A length exactly
    // on the limit passes.
    if (seconds <= 0 || seconds > limit || peak <= 0.01f || peak >= 0.98f) {
      std::fprintf(stderr, "soundgen: %.*s is out of bounds (%.3f s, limit %.1f s, peak %.3f)\n", int(e.path.size()),
                   e.path.data(), seconds, limit, peak);
      return 1;
    }
    files[root / (std::string(e.path) + ".wav")] = EncodeWav(samples);
  }
  // The map is sorted by path, so files are written in that order and not in table order.
  for (const auto& [file, bytes] : files) {
    // With an error code the call does not throw. A folder that could not be made shows up below,
    // where the stream fails to open and the check after the write reports it.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  std::printf("soundgen: wrote %zu sounds under %s\n", files.size(), (root / "Sound").string().c_str());
  return 0;
}

}  // namespace
}  // namespace soundgen

// Exit codes: 2 for wrong usage, 1 for a table mismatch, a sound out of bounds or a write error,
// and 0 for success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_ROOT | --list\n");
    return 2;
  }
  // Runs before the argument is looked at, so --list also fails on a mismatch and never prints a
  // list that differs from the game's.
  if (!soundgen::TableMatchesGame()) return 1;
  const std::string arg = argv[1];
  if (arg == "--list") {
    for (const auto& e : soundgen::kRecipes) std::printf("%.*s\n", int(e.path.size()), e.path.data());
    return 0;
  }
  // Anything other than --list is taken as the output folder, including a mistyped option.
  return soundgen::Generate(arg);
}
