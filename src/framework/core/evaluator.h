#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A placeholder of an expression and its replacement.
struct ExpressionReplaceStruct {
  std::string szWildcard;
  std::string value;
};

// Named expressions are not configured in this game: every result is 0.
class ExpressionTool {
 public:
  static int GetResult(unsigned int id, std::string_view expressionName,
                       const std::vector<ExpressionReplaceStruct>& replaceList);
};

// Arithmetic on decimal numbers with + - * / % (remainder) ^ (power), unary minus
// and parentheses. "," inside a number is digit grouping ("1,000"). Operators of
// equal precedence group from the left. Bad input (an operator without operands,
// unbalanced parentheses, a malformed number) gives none with a Warning; an empty
// or blank statement gives none quietly.
class Evaluator {
 public:
  static std::optional<double> Eval(std::string_view statement);

  // Keeps digits, ".", "," and the operators; a "-" at the start or right after
  // "(" becomes the unary minus "!".
  static std::string FormatSpace(std::string_view statement);
  // Reverse Polish notation of a formatted statement, tokens separated by spaces;
  // none when the parentheses do not match.
  static std::optional<std::string> BuildingRPN(std::string_view formatted);
  // The value of a notation; none unless exactly one value is left.
  static std::optional<double> GetFormulaResult(std::string_view rpn);
  static double Power(double base, double exponent);
};

}  // namespace game
