#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace game {

enum class DebugType { Console = 0, Memory = 1, System = 2, Screen = 3, Quality = 4, Environment = 5 };

// One captured log line.
struct LogData {
  std::string time;  // local "HH:mm:ss"
  std::string type;  // "Info", "Warning", "Error", "Fatal"
  std::string message;
  std::string stackTrace;
};

// Everything the developer console knows and does, without any drawing: log
// capture with per-level counts, the FPS counter and its tint, filters, selection,
// the instruction field, the window rectangle and a quality level.
class DebuggerState {
 public:
  static constexpr int BTN_H = 100;
  static constexpr const char* TF_GM_INDTRUCTION = "tfGMInstruction";
  // The list would otherwise grow for the whole session; counts still see every line.
  static constexpr size_t kMaxLogLines = 5000;
  static constexpr float kCollapsedWidth = 200, kCollapsedHeight = 100;
  static constexpr const char* kNoCallbackMessage = "No gm instruction callback was registered!";

  static constexpr platform::Color kWhite{1, 1, 1, 1};
  static constexpr platform::Color kGray{0.5f, 0.5f, 0.5f, 1};
  static constexpr platform::Color kYellow{1, 0.92f, 0.016f, 1};
  static constexpr platform::Color kRed{1, 0, 0, 1};

  DebuggerState();
  virtual ~DebuggerState();
  DebuggerState(const DebuggerState&) = delete;
  DebuggerState& operator=(const DebuggerState&) = delete;

  bool AllowDebugging = true;
  std::function<bool(const std::string&)> gmInstructionHandleCallback;
  DebugType debugType = DebugType::Console;
  std::deque<LogData> logInformations;
  int currentLogIndex = -1;
  int infoLogCount = 0, warningLogCount = 0, errorLogCount = 0, fatalLogCount = 0;
  bool showInfoLog = true, showWarningLog = true, showErrorLog = true, showFatalLog = true;
  platform::Vec2 scrollLogView, scrollCurrentLogView, scrollSystemView;
  bool expansion = false;
  platform::Rect windowRect{0, 0, kCollapsedWidth, kCollapsedHeight};
  int fps = 0;
  platform::Color fpsColor = kWhite;
  int frameNumber = 0;
  double lastShowFPSTime = 0;
  std::string currGmInstruction;

  // Subscribes to the log (when AllowDebugging) until StopCapture or destruction.
  void StartCapture();
  void StopCapture();
  bool capturing() const { return token_ != 0; }

  // The log handler. Lines logged from another thread wait for the next Tick, so
  // the list is only touched on the thread that owns the console.
  void HandleLog(platform::LogLevel level, std::string_view message, std::string_view stackTrace = {});
  // Once per frame with the real time since start-up (seconds): takes queued lines
  // and updates the FPS.
  void Tick(double now);

  void Clear();
  // Hands the field to the callback (or logs that there is none) and empties it.
  void SubmitInstruction();
  void Expand(platform::Vec2 screenSize);
  void Collapse();

  bool IsShown(const LogData& line) const;
  // Indices into logInformations of the lines the filters let through, oldest first.
  std::vector<int> VisibleLines() const;
  // The selected line's message, a blank line and its stack trace; empty without a selection.
  std::string SelectedDetail() const;
  static platform::Color LevelColor(std::string_view type);

  // A graphics quality level kept for the Quality page (nothing renders differently).
  static constexpr int kQualityLevels = 6;
  int qualityLevel = kQualityLevels - 1;
  void QualityDown();
  void QualityUp();
  std::string QualityLabel() const;

 private:
  void Append(LogData line, platform::LogLevel level);
  void TakeQueued();

  platform::Log::Token token_ = 0;
  std::thread::id owner_;
  std::mutex queueMutex_;
  struct Queued {
    platform::LogLevel level;
    std::string message, stackTrace, time;
  };
  std::vector<Queued> queued_;
  bool inHandler_ = false;
  std::vector<Queued> nested_;  // lines logged while a line is being recorded
};

}  // namespace game
