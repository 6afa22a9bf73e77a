#include "framework/debug/debugger_state.h"

#include <ctime>

namespace game {
namespace {

std::string LocalClock() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
  return buf;
}

constexpr const char* kQualityNames[DebuggerState::kQualityLevels] = {"Very Low", "Low",       "Medium",
                                                                      "High",     "Very High", "Ultra"};

}  // namespace

DebuggerState::DebuggerState() : owner_(std::this_thread::get_id()) {}

DebuggerState::~DebuggerState() { StopCapture(); }

void DebuggerState::StartCapture() {
  if (!AllowDebugging || token_ != 0) return;
  token_ = platform::Log::Subscribe(
      [this](platform::LogLevel level, std::string_view message) { HandleLog(level, message); });
}

void DebuggerState::StopCapture() {
  if (token_ == 0) return;
  platform::Log::Unsubscribe(token_);
  token_ = 0;
}

void DebuggerState::HandleLog(platform::LogLevel level, std::string_view message, std::string_view stackTrace) {
  if (!AllowDebugging) return;
  Queued q{level, std::string(message), std::string(stackTrace), LocalClock()};
  if (std::this_thread::get_id() != owner_) {
    std::lock_guard lock(queueMutex_);
    queued_.push_back(std::move(q));
    return;
  }
  if (inHandler_) {
    // Something logged while a line was being recorded: keep it for after, once.
    nested_.push_back(std::move(q));
    return;
  }
  inHandler_ = true;
  Append({q.time, {}, std::move(q.message), std::move(q.stackTrace)}, level);
  for (size_t i = 0; i < nested_.size(); ++i) {
    Queued n = std::move(nested_[i]);
    Append({n.time, {}, std::move(n.message), std::move(n.stackTrace)}, n.level);
  }
  nested_.clear();
  inHandler_ = false;
}

void DebuggerState::Append(LogData line, platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::Error: line.type = "Error"; ++errorLogCount; break;
    case platform::LogLevel::Fatal: line.type = "Fatal"; ++fatalLogCount; break;
    case platform::LogLevel::Warning: line.type = "Warning"; ++warningLogCount; break;
    case platform::LogLevel::Info: line.type = "Info"; ++infoLogCount; break;
    default: break;  // an unknown kind is kept without a level and counted nowhere
  }
  logInformations.push_back(std::move(line));
  while (logInformations.size() > kMaxLogLines) {
    logInformations.pop_front();
    if (currentLogIndex >= 0) --currentLogIndex;  // the selection follows its line, or ends with it
  }
  if (warningLogCount > 0) fpsColor = kYellow;
  if (errorLogCount > 0) fpsColor = kRed;
}

void DebuggerState::TakeQueued() {
  std::vector<Queued> lines;
  {
    std::lock_guard lock(queueMutex_);
    lines.swap(queued_);
  }
  for (auto& q : lines) Append({q.time, {}, std::move(q.message), std::move(q.stackTrace)}, q.level);
}

void DebuggerState::Tick(double now) {
  if (!AllowDebugging) return;
  TakeQueued();
  ++frameNumber;
  double elapsed = now - lastShowFPSTime;
  if (elapsed >= 1.0) {
    fps = static_cast<int>(frameNumber / elapsed);
    frameNumber = 0;
    lastShowFPSTime = now;
  }
}

void DebuggerState::Clear() {
  logInformations.clear();
  infoLogCount = warningLogCount = errorLogCount = fatalLogCount = 0;
  currentLogIndex = -1;
  fpsColor = kWhite;
}

void DebuggerState::SubmitInstruction() {
  // The field is emptied first so a callback that reads it back sees its own text only once.
  std::string instruction = std::move(currGmInstruction);
  currGmInstruction.clear();
  if (gmInstructionHandleCallback) {
    gmInstructionHandleCallback(instruction);
  } else {
    platform::Log::Info(kNoCallbackMessage);
  }
}

void DebuggerState::Expand(platform::Vec2 screenSize) {
  expansion = true;
  windowRect.w = screenSize.x;
  windowRect.h = screenSize.y;
}

void DebuggerState::Collapse() {
  expansion = false;
  windowRect.w = kCollapsedWidth;
  windowRect.h = kCollapsedHeight;
}

bool DebuggerState::IsShown(const LogData& line) const {
  if (line.type == "Info") return showInfoLog;
  if (line.type == "Warning") return showWarningLog;
  if (line.type == "Error") return showErrorLog;
  if (line.type == "Fatal") return showFatalLog;
  return true;
}

std::vector<int> DebuggerState::VisibleLines() const {
  std::vector<int> out;
  out.reserve(logInformations.size());
  for (size_t i = 0; i < logInformations.size(); ++i)
    if (IsShown(logInformations[i])) out.push_back(static_cast<int>(i));
  return out;
}

std::string DebuggerState::SelectedDetail() const {
  if (currentLogIndex < 0 || static_cast<size_t>(currentLogIndex) >= logInformations.size()) return {};
  const LogData& line = logInformations[static_cast<size_t>(currentLogIndex)];
  return line.message + "\r\n\r\n" + line.stackTrace;
}

platform::Color DebuggerState::LevelColor(std::string_view type) {
  if (type == "Fatal" || type == "Error") return kRed;
  if (type == "Warning") return kYellow;
  return kWhite;
}

void DebuggerState::QualityDown() {
  if (qualityLevel > 0) --qualityLevel;
}

void DebuggerState::QualityUp() {
  if (qualityLevel < kQualityLevels - 1) ++qualityLevel;
}

std::string DebuggerState::QualityLabel() const {
  std::string label = std::string("图形质量：") + kQualityNames[qualityLevel];
  if (qualityLevel == 0) label += " [最低]";
  if (qualityLevel == kQualityLevels - 1) label += " [最高]";
  return label;
}

}  // namespace game
