/*
 * Keeps one pipe's angle, open sides and water colours in step. A turn moves the angle and the
 * exits first, then asks the sink for a new trace and tells the listeners, so both find the new
 * state.
 */
#include "modes/plumber/rules/pipe_model.h"

#include <cmath>

#include "platform/core/log.h"

namespace game::plumber {

float ClockwiseTurn(float from, float to) {
  float d = to - from;
  if (d < 0) d += 360.0f;
  return d;
}

PipeModel::PipeModel(PipeType type, int32_t index, float defRotation, PipeColor color)
    : indexInMap(index), pipeType(type), pipeColor(color) {
  // Kept in [0, 360) so a full circle of taps comes back to it.
  float d = std::isfinite(defRotation) ? std::fmod(defRotation, 360.0f) : 0.0f;
  // fmod keeps the sign, so -90 becomes 270 here.
  if (d < 0) d += 360.0f;
  defaultRotation = d;
  SetExit();
  // The angle and the exits both start unturned, so this one turn brings them to the default
  // together.
  RotatePipe(defaultRotation);
}

// Exits at rotation 0, indexed up, right, down, left; a knee opens up and right.
void PipeModel::SetExit() {
  exitList_ = {false, false, false, false};
  switch (pipeType) {
    case PipeType::STRAIGHT: exitList_[0] = exitList_[2] = true; break;
    case PipeType::KNEED: exitList_[0] = exitList_[1] = true; break;
    case PipeType::TMODE: exitList_[0] = exitList_[2] = exitList_[3] = true; break;
    case PipeType::START:
    case PipeType::END: exitList_[2] = true; break;
    case PipeType::DEFAULT: break;
  }
}

// A turn of 270 shifts the exits by three places, so up becomes left; below 90 only the angle
// changes. sendEvent holds back only the refresh request, and PIPE_ROTATE is sent either way.
void PipeModel::RotatePipe(float turn, bool sendEvent) {
  if (!std::isfinite(turn)) return;
  rotation = std::fmod(rotation + turn, 360.0f);
  if (turn >= 90.0f) {
    const int quarters = static_cast<int>(std::fmod(std::trunc(turn), 360.0f)) / 90;
    for (int q = 0; q < quarters; ++q) {
      const std::array<bool, 4> old = exitList_;
      for (int d = 0; d < 4; ++d) exitList_[(d + 1) % 4] = old[d];
    }
  }
  if (sendEvent && refreshSink_) refreshSink_->RequestRefresh();
  SendEvent(PlumberEvent::PIPE_ROTATE, turn);
}

void PipeModel::SetRotation(float target) { RotatePipe(ClockwiseTurn(rotation, target)); }

void PipeModel::ClearColor() {
  if (!IsTerminal()) {
    pipeColor = PipeColor::WHITE;
    colorList_ = {PipeColor::WHITE, PipeColor::WHITE};
  }
  SendEvent(PlumberEvent::PIPE_COLOR_CHANGE);
}

// Holds at most two different colours: white, repeats and a third are refused. RED then GREEN
// mixes 1 | 4 into 5, YELLOW.
bool PipeModel::AddColor(PipeColor c) {
  if (c == PipeColor::WHITE || colorList_[0] == c || colorList_[1] == c) return false;
  const int slot = colorList_[0] == PipeColor::WHITE ? 0 : (colorList_[1] == PipeColor::WHITE ? 1 : -1);
  if (slot < 0) return false;
  colorList_[slot] = c;
  pipeColor = MixColor(pipeColor, c);
  SendEvent(PlumberEvent::PIPE_COLOR_CHANGE);
  return true;
}

std::vector<int> PipeModel::GetOtherExits(int startExit) const {
  std::vector<int> out;
  for (int k = 1; k <= 3; ++k) {
    const int e = ((startExit + k) % 4 + 4) % 4;
    if (exitList_[e]) out.push_back(e);
  }
  if (out.size() > 2) platform::Log::Warning("出口多余两个，请检查 " + std::to_string(indexInMap));
  return out;
}

int PipeModel::FirstExit() const {
  for (int d = 0; d < 4; ++d)
    if (exitList_[d]) return d;
  return -1;
}

}  // namespace game::plumber

