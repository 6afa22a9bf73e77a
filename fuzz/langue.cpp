// Language files come from the packaged resources (and, for a stored language, a
// path built from a preference): both readers must survive any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/langue/langue_file.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Fatal), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto code = game::ParseLangueCodeText(text, "Langue/fuzz_code")) {
    // Only usable entries are kept.
    for (const auto& [source, translation] : *code)
      if (translation.empty()) std::abort();
  }

  if (auto ui = game::ParseUIStringTable(text, "Langue/fuzz_ui")) {
    size_t seen = 0;
    ui->ForEach([&](const std::string& package, const std::string& key, const std::string& value) {
      ++seen;
      const std::string* found = ui->Find(package, key);
      if (package.empty() || key.empty() || value.empty() || !found || *found != value) std::abort();
    });
    if (seen != ui->size()) std::abort();
  }
  return 0;
}
