/*
 * Pins down how a level text, 81 puzzle characters, a hash and 81 answer digits, is parsed, and
 * how the brute-force search counts and finds solutions. The tests share one puzzle and its
 * answer; With and Swap12 derive faulty texts from copies, so the shared strings never change. The
 * parser is judged by its result and by the log, while the search runs on the grid that GridOf
 * builds from the same puzzle, and its solution must match the stored answer.
 */
#include <gtest/gtest.h>

#include "modes/sudoku/rules/brute_force.h"
#include "modes/sudoku/rules/sudoku_level.h"
#include "platform/core/log.h"

using game::sudoku::ParseSudokuLevel;
using platform::LogCapture;
using platform::LogLevel;

namespace {

const std::string kCode = "....1.8......6..3.6..94......5.....7..21...4...1..2.8..1.8.97...56.3......8..5...";
const std::string kAnswer = "547213869189567432623948571965384127872156943431792685314829756756431298298675314";

std::string With(std::string s, size_t at, char c) {
  s[at] = c;
  return s;
}

// The same grid with the digits 1 and 2 exchanged: still complete, but against the givens.
std::string Swap12(std::string s) {
  for (char& c : s) c = c == '1' ? '2' : c == '2' ? '1' : c;
  return s;
}

}  // namespace

TEST(SudokuLevel, ReadsCodeAndAnswerIgnoringTheLineEnd) {
  // Whatever follows the 81st answer digit is ignored, even more digits as in "999 trailing". The
  // code half has no such leeway: an 82nd character before the hash is refused below.
  for (std::string tail : {"", "\n", "\r\n", "999 trailing"}) {
    LogCapture log;
    auto level = ParseSudokuLevel(kCode + "#" + kAnswer + tail, "bundle/Sudoku/1_1");
    ASSERT_TRUE(level) << tail;
    EXPECT_EQ(level->code, kCode);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(level->answer[i], kAnswer[i] - '0');
    EXPECT_TRUE(log.lines().empty());
  }
  EXPECT_EQ(game::sudoku::GetSudokuLevelPath(3, 12), "bundle/Sudoku/3_12");
}

TEST(SudokuLevel, RefusesMalformedFilesWithOneError) {
  // The faults rest on the givens: index 4 holds a 1, so writing 1 at answer index 0 repeats it in
  // row 1, and Swap12 puts a 2 where the puzzle demands that 1.
  const struct { const char* what; std::string text; } cases[] = {
      {"no hash", kCode + kAnswer},
      {"short code", kCode.substr(1) + "#" + kAnswer},
      {"long code", kCode + ".#" + kAnswer},
      {"zero in code", With(kCode, 0, '0') + "#" + kAnswer},
      {"letter in code", With(kCode, 5, 'x') + "#" + kAnswer},
      {"colon in code (decimal value 10)", With(kCode, 0, ':') + "#" + kAnswer},
      {"short answer", kCode + "#" + kAnswer.substr(0, 80)},
      {"answer with dot", kCode + "#" + With(kAnswer, 40, '.')},
      {"answer with zero", kCode + "#" + With(kAnswer, 0, '0')},
      {"answer repeats a digit", kCode + "#" + With(kAnswer, 0, '1')},
      {"answer against a given", kCode + "#" + Swap12(kAnswer)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(ParseSudokuLevel(c.text, "bundle/Sudoku/1_1")) << c.what;
    // ASSERT stops the test here, since the next checks index the first line and would read past
    // an empty log.
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error) << c.what;
    EXPECT_NE(log.lines()[0].text.find("bundle/Sudoku/1_1"), std::string::npos) << c.what;
  }
}

TEST(BruteForce, CountsUpToTheLimit) {
  auto grid = game::sudoku::BruteForce::GridOf(kCode);
  ASSERT_TRUE(grid);
  // The count of 1 proves uniqueness because the default limit lets the search go on to a second
  // solution, as the 2 expected for the weakened puzzle shows.
  EXPECT_EQ(game::sudoku::BruteForce::CountSolutions(*grid), 1);
  auto solved = game::sudoku::BruteForce::SolveFirst(*grid);
  ASSERT_TRUE(solved);
  for (int i = 0; i < 81; ++i) EXPECT_EQ((*solved)[i], kAnswer[i] - '0');

  game::sudoku::SudokuGrid open{};  // no givens: many solutions
  EXPECT_EQ(game::sudoku::BruteForce::CountSolutions(open, 2), 2);
  EXPECT_EQ(game::sudoku::BruteForce::CountSolutions(open, 5), 5);
  auto fewer = *grid;
  fewer[4] = 0;  // every given of this minimal puzzle is needed
  EXPECT_EQ(game::sudoku::BruteForce::CountSolutions(fewer), 2);
  EXPECT_EQ(game::sudoku::BruteForce::CountSolutions(fewer, 1), 1);
  auto clash = *grid;
  clash[0] = 1;  // a second 1 in row 1
  EXPECT_EQ(game::sudoku::BruteForce::CountSolutions(clash), 0);
  EXPECT_FALSE(game::sudoku::BruteForce::SolveFirst(clash));
  EXPECT_FALSE(game::sudoku::BruteForce::GridOf(kCode.substr(1)));
  // A grid marks an empty cell with 0, but the text form must use a dot, so a '0' character gives
  // no grid.
  EXPECT_FALSE(game::sudoku::BruteForce::GridOf(With(kCode, 0, '0')));
}
