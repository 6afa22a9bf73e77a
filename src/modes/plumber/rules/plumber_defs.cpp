/*
 * Holds the small rules on pipes and levels that the rest of the mode shares: mixing and checking
 * colours, names, level paths and the timing of turns.
 */
#include "modes/plumber/rules/plumber_defs.h"

namespace game::plumber {

bool IsBlendColor(PipeColor c) {
  return c == PipeColor::PURPLE || c == PipeColor::YELLOW || c == PipeColor::CYAN;
}

// Colours are bit sets, so RED 1 and BLUE 2 give PURPLE 3. PURPLE and GREEN give 7, which has no
// colour of its own and is capped to CYAN 6.
PipeColor MixColor(PipeColor a, PipeColor b) {
  int v = static_cast<int>(a) | static_cast<int>(b);
  if (v > PlumberDefine::COLOR_NUM) v = PlumberDefine::COLOR_NUM;
  return static_cast<PipeColor>(v);
}

// The bound is the number of END, so a new pipe type must raise it.
bool IsValidPipeType(int32_t v) { return v >= 0 && v <= 5; }
bool IsValidPipeColor(int32_t v) { return v >= 0 && v <= PlumberDefine::COLOR_NUM; }

const char* PipeTypeName(PipeType t) {
  switch (t) {
    case PipeType::DEFAULT: return "DEFAULT";
    case PipeType::STRAIGHT: return "STRAIGHT";
    case PipeType::KNEED: return "KNEED";
    case PipeType::TMODE: return "TMODE";
    case PipeType::START: return "START";
    case PipeType::END: return "END";
  }
  return "";
}

const char* PipeColorName(PipeColor c) {
  switch (c) {
    case PipeColor::WHITE: return "WHITE";
    case PipeColor::RED: return "RED";
    case PipeColor::BLUE: return "BLUE";
    case PipeColor::PURPLE: return "PURPLE";
    case PipeColor::GREEN: return "GREEN";
    case PipeColor::YELLOW: return "YELLOW";
    case PipeColor::CYAN: return "CYAN";
  }
  return "";
}

const char* PipeItemName(PipeType t) {
  switch (t) {
    case PipeType::STRAIGHT: return PipeName::STRAIGHT_PIPE;
    case PipeType::KNEED: return PipeName::KNEED_PIPE;
    case PipeType::TMODE: return PipeName::TMODE_PIPE;
    case PipeType::START: return PipeName::START_PIPE;
    case PipeType::END: return PipeName::END_PIPE;
    case PipeType::DEFAULT: break;
  }
  return "";
}

std::string LevelPath(int mode, int level, bool useBetaData) {
  return std::string(useBetaData ? "bundle/Plumber/B/stage" : "bundle/Plumber/stage") + std::to_string(mode) + "_" +
         std::to_string(level);
}

bool IsGuideLevel(int mode, int level) { return mode == 1 && level == 1; }

// A model back at 0 with its view at 270 gives -270, so 360 is added and 90 is left to show.
float ViewTurn(float modelRotation, float viewRotation) {
  float d = modelRotation - viewRotation;
  if (d < 0) d += 360.0f;
  return d;
}

float TurnSeconds(float degrees) {
  // The negated test also stops NaN, and the upper limit keeps the cast to int in range. 270
  // degrees give 3 quarters, 0.3 s.
  if (!(degrees >= 90.0f) || degrees > 1e6f) return 0.0f;
  return static_cast<float>(static_cast<int>(degrees) / 90) * PlumberDefine::ROTATE_DURATION;
}

}  // namespace game::plumber
