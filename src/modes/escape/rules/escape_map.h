#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/escape/rules/escape_defs.h"

// The level record, its reader and writer, and the checks that keep a level the rules
// cannot play from ever reaching them.
namespace game::escape {

// One block as stored.
struct EscapeCell {
  int idx = 0;                                                // unique in the level
  MoveDirection direction = static_cast<MoveDirection>(0);   // missing: refused by the checks
  std::vector<int> data;                                      // covered cells, increasing
  bool escape = false;                                        // the red block
  bool operator==(const EscapeCell&) const = default;
};

struct EscapeMap {
  int width = 0;
  int height = 0;
  int mapOut = 0;  // the exit: the board's last cell in the red block's line, on the door's edge
  std::vector<EscapeCell> cellData;
  bool operator==(const EscapeMap&) const = default;

  // Keys are matched by name: a missing one keeps its default, unknown ones are ignored;
  // a key of the wrong JSON type refuses the text. Structure only: nothing when it does
  // not parse, with the reason in `error`. Use ParseEscapeMap for a checked record.
  static std::optional<EscapeMap> FromJson(std::string_view text, std::string* error = nullptr);
  // Compact JSON with the keys in the stored order; FromJson reads it back unchanged.
  std::string ToJson() const;

  int CellCount() const { return width * height; }
  // The first record with `escape` set, or null.
  const EscapeCell* RedCell() const;
};

// Largest board side the checks accept; bigger boards are refused, not clamped.
inline constexpr int kEscapeMaxSide = 32;

// Empty when the level can be played; otherwise the first fault: sizes, blocks (axis,
// cells in range, increasing and contiguous along the axis), indices (unique, 0 to
// count - 1), overlaps, the red block (exactly one), the exit (on the board's edge in the
// red block's line) and a start on which the exit is already clear.
std::string ValidateEscapeMap(const EscapeMap& map);

// A checked record, or the reason it was refused.
struct EscapeParsed {
  std::optional<EscapeMap> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

// Read and check; never logs.
EscapeParsed ParseEscapeMap(std::string_view text);

// The packaged levels.
class EscapeIO {
 public:
  // "bundle/Escape/" + level + "_" + stage (level = tier + 1).
  static std::string LevelPath(int level, int stage);
  // Loads and checks through the resource store. A refused level logs one Error line
  // naming it and the reason and comes back as missing, like an absent file.
  static std::optional<EscapeMap> LoadLevel(int level, int stage);
};

}  // namespace game::escape
