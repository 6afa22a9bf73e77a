#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "modes/plumber/rules/plumber_defs.h"

namespace game::plumber {

// Whoever traces the board a pipe belongs to; a pipe without one turns silently.
class RefreshSink {
 public:
  virtual ~RefreshSink() = default;
  virtual void RequestRefresh() = 0;
};

// One pipe: its kind, cell, rotation, open exits and the water in it.
class PipeModel {
 public:
  // PIPE_COLOR_CHANGE and ONE_PIPE_ROTATE_OVER carry 0; PIPE_ROTATE carries the turn in degrees.
  using Events = Signal<PlumberEvent, const PipeModel&, float>;

  PipeModel(PipeType pipeType, int32_t indexInMap, float defaultRotation, PipeColor pipeColor);
  PipeModel(const PipeModel&) = delete;
  PipeModel& operator=(const PipeModel&) = delete;

  int32_t indexInMap = 0;
  PipeType pipeType = PipeType::DEFAULT;
  PipeColor pipeColor = PipeColor::WHITE;
  float defaultRotation = 0;
  float rotation = 0;

  // Turns clockwise; exits move by whole quarter turns of a non-negative turn.
  void RotatePipe(float turn) { RotatePipe(turn, true); }
  void RotatePipe(float turn, bool sendEvent);
  void SetRotation(float targetRotation);
  void ResetRotation() { SetRotation(defaultRotation); }
  void SetDefaultRotation() { defaultRotation = rotation; }

  int GetColorIndex() const { return static_cast<int>(pipeColor); }
  void ClearColor();
  // True when the colour slots changed.
  bool AddColor(PipeColor c);
  const std::array<PipeColor, 2>& colorList() const { return colorList_; }

  bool IsExitOpen(int direction) const { return direction >= 0 && direction < 4 && exitList_[direction]; }
  // The open exits after `startExit`, clockwise.
  std::vector<int> GetOtherExits(int startExit) const;
  // The lowest open exit, or -1.
  int FirstExit() const;
  bool IsTerminal() const { return pipeType == PipeType::START || pipeType == PipeType::END; }

  void SetRefreshSink(RefreshSink* sink) { refreshSink_ = sink; }
  RefreshSink* refreshSink() const { return refreshSink_; }

  Events::Token AddListener(Events::Handler h) { return events_.Add(std::move(h)); }
  void RemoveListener(Events::Token t) { events_.Remove(t); }
  void SendEvent(PlumberEvent e, float arg = 0) { events_.Send(e, *this, arg); }

 private:
  void SetExit();

  std::array<PipeColor, 2> colorList_{PipeColor::WHITE, PipeColor::WHITE};
  std::array<bool, 4> exitList_{false, false, false, false};
  RefreshSink* refreshSink_ = nullptr;
  Events events_;
};

using PipePtr = std::shared_ptr<PipeModel>;
using PipeList = std::vector<PipePtr>;

// A clockwise turn from `from` to `to`, in [0, 360) for rotations in [0, 360).
float ClockwiseTurn(float from, float to);

}  // namespace game::plumber
