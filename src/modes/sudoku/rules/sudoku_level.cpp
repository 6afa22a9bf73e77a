/*
 * Builds the path of a level file and turns the text of such a file into a checked puzzle and
 * answer. The parser works from left to right and stops at the first broken rule; the whole-grid
 * check and the comparison with the givens come last because they need every answer digit
 * converted. A caller gets either a level that passed each check or an empty optional.
 */
#include "modes/sudoku/rules/sudoku_level.h"

#include "platform/core/log.h"

namespace game::sudoku {

std::string GetSudokuLevelPath(int level, int stage) {
  return "bundle/Sudoku/" + std::to_string(level) + "_" + std::to_string(stage);
}

namespace {

// The returned nullopt converts to an empty optional, which lets the parser log and leave in one
// statement.
std::nullopt_t Refuse(std::string_view what, const std::string& why) {
  platform::Log::Error("@Sudoku level " + std::string(what) + " refused: " + why);
  return std::nullopt;
}

// Every row, column and block of the answer holds each digit once.
bool IsCompleteGrid(const SudokuAnswer& a) {
  // Bit d of a mask stands for digit d, and 0x3FE has bits 1 to 9 set, so nine cells reach it just
  // when no digit repeats. For u = 4, k = 5 the block index is (3 + 1) * 9 + 3 + 2 = 41. The
  // values must already be 1 to 9.
  for (int u = 0; u < 9; ++u) {
    unsigned row = 0, col = 0, block = 0;
    for (int k = 0; k < 9; ++k) {
      row |= 1u << a[u * 9 + k];
      col |= 1u << a[k * 9 + u];
      block |= 1u << a[(u / 3 * 3 + k / 3) * 9 + u % 3 * 3 + k % 3];
    }
    if (row != 0x3FEu || col != 0x3FEu || block != 0x3FEu) return false;
  }
  return true;
}

}  // namespace

std::optional<SudokuLevel> ParseSudokuLevel(std::string_view text, std::string_view what) {
  size_t hash = text.find('#');
  if (hash == std::string_view::npos) return Refuse(what, "no \"#\" after the puzzle code");
  std::string_view code = text.substr(0, hash);
  if (code.size() != 81)
    return Refuse(what, "puzzle code has " + std::to_string(code.size()) + " characters, not 81");
  for (size_t i = 0; i < 81; ++i)
    if (code[i] != '.' && (code[i] < '1' || code[i] > '9'))
      return Refuse(what, "puzzle code character " + std::to_string(i) + " is neither \".\" nor 1 to 9");
  std::string_view rest = text.substr(hash + 1);
  if (rest.size() < 81) return Refuse(what, "fewer than 81 answer digits");
  SudokuLevel level;
  level.code = std::string(code);
  for (size_t i = 0; i < 81; ++i) {
    if (rest[i] < '1' || rest[i] > '9')
      return Refuse(what, "answer character " + std::to_string(i) + " is not 1 to 9");
    level.answer[i] = rest[i] - '0';
  }
  if (!IsCompleteGrid(level.answer)) return Refuse(what, "the answer repeats a digit in a unit");
  for (size_t i = 0; i < 81; ++i)
    if (code[i] != '.' && code[i] - '0' != level.answer[i])
      return Refuse(what, "the answer disagrees with the given at " + std::to_string(i));
  return level;
}

}  // namespace game::sudoku
