/*
 * Reads the command line into Options and later turns an editor name into a first scene.
 * ParseOptions walks the arguments once and stops at the first bad one, with the reason in the
 * caller's error string. The editor name is only stored at that point, because the list it is
 * checked against is filled during registration; ResolveEditor does the check afterwards.
 */
#include "app/options.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <string>

#include "lobby/showcase.h"

namespace app {
namespace {
// The whole string has to be consumed: "12x" stops at the x and fails, as do an empty string, a
// leading space or plus sign, and a number too large for T. For an unsigned T, "-1" fails too.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* Usage() {
  return "usage: puzzle-collection [options]\n"
         "  --headless          no window: software renderer, silent audio, fixed frame time\n"
         "  --frames N          run N frames, then quit (headless default: 1)\n"
         "  --screenshot FILE   after the frames, draw one more and save it as PNG\n"
         "  --script FILE       play a script: tap X Y | drag X1 Y1 X2 Y2 | key back | wait N | shot FILE\n"
         "  --prefs FILE        preferences database (default: the user's data folder)\n"
         "  --seed N            seed the random source\n"
         "  --scene NAME        first scene (default: Preload)\n"
         "  --editor KIND       start in the level editor of a puzzle kind (its folder name)\n"
         "  --report-startup    print the monotonic clock (ns) when the first frame is presented\n"
         "                      and when the lobby scene becomes active\n"
         "  --debug-console     show the developer console (FPS button, log, machine info)\n"
         "  --help              this text\n";
}

// Expects an empty error on entry, since the number options use that to tell a missing value from
// a malformed one. A repeated option overwrites the earlier value, and --help does not end the
// walk, so a bad option after it is still reported.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own increment then steps past it. The reference a
    // stays bound to the option's name. The next argument is taken as it is, even if it starts
    // with dashes.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      auto* v = value("a frame count");
      int64_t n = 0;
      // The driver steps an int's worth of frames: larger counts would wrap.
      if (!v || !ParseNumber(*v, n) || n < 0 || n > std::numeric_limits<int>::max()) {
        // A missing value has already set its own message, which must not be replaced by this one.
        if (error.empty())
          error = "--frames needs a whole number of frames from 0 to " + std::to_string(std::numeric_limits<int>::max());
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      auto* v = value("a number");
      uint64_t n = 0;
      if (!v || !ParseNumber(*v, n)) {
        if (error.empty()) error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--screenshot" || a == "--script" || a == "--prefs" || a == "--scene") {
      auto* v = value("a value");
      if (!v) return std::nullopt;
      // An empty --prefs would quietly fall back to the player's own database.
      if (v->empty()) {
        error = a + " needs a value, not an empty one";
        return std::nullopt;
      }
      // Checked during parsing, so a wrong path is reported before the engine starts.
      if (a == "--script" && !std::filesystem::is_regular_file(*v)) {
        error = "--script needs a script file; \"" + *v + "\" is not one";
        return std::nullopt;
      }
      if (a == "--screenshot") o.screenshot = *v;
      if (a == "--script") o.script = *v;
      if (a == "--prefs") o.prefs = *v;
      if (a == "--scene") o.scene = *v;
    } else if (a == "--editor") {
      auto* v = value("an editor");
      if (!v) return std::nullopt;
      o.editor = *v;  // the kinds' editors are known once they are registered
    } else if (a == "--report-startup") {
      o.reportStartup = true;
    } else if (a == "--debug-console") {
      o.debugConsole = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

bool ResolveEditor(Options& options, std::string& error) {
  // No editor was asked for, so the chosen scene stays.
  if (options.editor.empty()) return true;
  if (const game::EditorScene* e = game::FindEditorScene(options.editor)) {
    // Replaces the scene even when --scene was given too, whichever came first.
    options.scene = e->scene;
    return true;
  }
  // Joins the registered kinds for the message: a and b become "a, b", and an empty list reads
  // "none".
  std::string known;
  for (const game::EditorScene& e : game::EditorScenes()) known += (known.empty() ? "" : ", ") + e.kind;
  error = "no editor for \"" + options.editor + "\" (known: " + (known.empty() ? "none" : known) + ")";
  return false;
}

}  // namespace app
