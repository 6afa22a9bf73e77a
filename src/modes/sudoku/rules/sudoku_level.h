#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::sudoku {

using SudokuAnswer = std::array<int, 81>;

// One stage's level file: the puzzle code, "#", the answer digits.
struct SudokuLevel {
  std::string code;     // 81 characters of "." and "1".."9"
  SudokuAnswer answer;  // the solution digit of every cell in index order
};

// "bundle/Sudoku/{level}_{stage}"
std::string GetSudokuLevelPath(int level, int stage);

// Reads a level file. A file is refused with one Error line naming `what` when the
// "#" is missing, the code is not 81 characters of "." and "1".."9", fewer than 81
// answer digits follow, an answer character is not "1".."9", the answer is no
// complete grid, or it disagrees with a given. Whatever follows the 81st answer digit
// is ignored.
std::optional<SudokuLevel> ParseSudokuLevel(std::string_view text, std::string_view what);

}  // namespace game::sudoku
