/*
 * Sends each log line to stderr and to subscribed handlers, with one process-wide state behind a
 * mutex. Write copies the handler list under the lock and calls the handlers outside it.
 * LogCapture is such a subscriber and stores lines under its own mutex.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<Log::Token, std::shared_ptr<Log::Handler>> handlers;
  Log::Token next = 1;
  LogLevel echo = LogLevel::Info;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging may happen during exit
  return *state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Fatal: return "Fatal";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  // Handlers run unlocked so that they may log, subscribe or unsubscribe themselves; the mutex is
  // not recursive and would deadlock. The shared pointers keep a handler alive even if it is
  // removed while running.
  std::vector<std::shared_ptr<Handler>> snapshot;
  bool echo;
  {
    std::lock_guard lock(s.mutex);
    echo = level >= s.echo;
    snapshot.reserve(s.handlers.size());
    for (auto& [token, h] : s.handlers) snapshot.push_back(h);
  }
  if (echo) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
  }
  for (auto& h : snapshot) {
    // Looks again before each call, so a handler removed by an earlier one in this dispatch is
    // skipped.
    bool still;
    {
      std::lock_guard lock(s.mutex);
      still = false;
      for (auto& [t, live] : s.handlers)
        if (live == h) { still = true; break; }
    }
    if (still) (*h)(level, message);
  }
}

Log::Token Log::Subscribe(Handler handler) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Tokens start at 1 and rise, so the map calls handlers in subscription order.
  Token t = s.next++;
  s.handlers.emplace(t, std::make_shared<Handler>(std::move(handler)));
  return t;
}

void Log::Unsubscribe(Token token) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.handlers.erase(token);
}

void Log::SetEchoLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = level;
}

LogLevel Log::EchoLevel() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.echo;
}

// token_ is declared last, so the mutex and the line list exist before the first line can arrive.
LogCapture::LogCapture()
    : token_(Log::Subscribe([this](LogLevel l, std::string_view m) {
        std::lock_guard lock(mutex_);
        lines_.push_back({l, std::string(m)});
      })) {}

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

LogCapture::~LogCapture() { Log::Unsubscribe(token_); }

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
  std::lock_guard lock(mutex_);
  // The level must match exactly; an Error line does not satisfy a search for Warning.
  for (auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
