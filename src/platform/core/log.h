#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Fatal = 3 };

const char* LogLevelName(LogLevel level);

// Log lines go to stderr (at or above the echo level) and to every subscriber.
// Subscribers are called on the thread that logs; a subscriber added or removed
// while a line is being dispatched takes effect from the next line.
class Log {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;
  using Token = uint64_t;

  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view m) { Write(LogLevel::Info, m); }
  static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
  static void Error(std::string_view m) { Write(LogLevel::Error, m); }
  static void Fatal(std::string_view m) { Write(LogLevel::Fatal, m); }

  static Token Subscribe(Handler handler);
  static void Unsubscribe(Token token);

  // Lines below this level are not echoed to stderr (subscribers still get them).
  static void SetEchoLevel(LogLevel level);
  static LogLevel EchoLevel();
};

// Collects log lines while alive; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  struct Line { LogLevel level; std::string text; };
  std::vector<Line> lines() const;
  bool Contains(std::string_view fragment, LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  Log::Token token_;
};

}  // namespace platform
