/*
 * Evaluates arithmetic text in three passes: FormatSpace filters the characters and marks unary
 * minus, BuildingRPN reorders the tokens with an operator stack, and GetFormulaResult runs them on
 * a value stack. Eval chains the passes and stops when one gives no value. They share nothing but
 * the strings handed on, in which "!" stands for the unary minus.
 */
#include "framework/core/evaluator.h"

#include <charconv>
#include <cmath>

#include "platform/core/log.h"

namespace game {

int ExpressionTool::GetResult(unsigned int, std::string_view, const std::vector<ExpressionReplaceStruct>&) {
  return 0;
}

namespace {

constexpr char kUnaryMinus = '!';

bool IsOperator(char c) {
  switch (c) {
    case '+': case '-': case '*': case '/': case '%': case '^': case kUnaryMinus: return true;
    default: return false;
  }
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

// "%" binds tighter than "*", so 2*7%4 is 2*(7%4) = 6. The unary minus ranks with "^" and is
// applied first when it stands first: -2^2 gives 4.
int Precedence(char op) {
  switch (op) {
    case '+': case '-': return 1;
    case '*': case '/': return 2;
    default: return 3;  // % ^ and the unary minus
  }
}

// Returning nullopt_t lets one helper serve functions with different optional types.
std::nullopt_t Fail(std::string_view why, std::string_view input) {
  std::string line("@Evaluator ");
  line.append(why).append(": \"").append(input).append("\"");
  platform::Log::Warning(line);
  return std::nullopt;
}

}  // namespace

std::string Evaluator::FormatSpace(std::string_view statement) {
  std::string out;
  for (char c : statement) {
    // Other characters are dropped, not refused. A "!" in the input is dropped too, so each "!" in
    // the output is a unary minus.
    if (!(IsNumberChar(c) || IsOperator(c) || c == '(' || c == ')') || c == kUnaryMinus) continue;
    // After another operator "-" stays binary: 2*-3 fails for lack of operands, while 2*(-3) gives
    // -6.
    if (c == '-' && (out.empty() || out.back() == '(')) c = kUnaryMinus;
    out += c;
  }
  return out;
}

std::optional<std::string> Evaluator::BuildingRPN(std::string_view formatted) {
  std::string out;
  std::string ops;  // the operator stack, top at the back
  auto emit = [&out](std::string_view token) {
    if (!out.empty()) out += ' ';
    out.append(token);
  };
  // No increment here, because a number moves `i` past all its characters at once. As an example,
  // 1+2*3 becomes "1 2 3 * +".
  for (size_t i = 0; i < formatted.size();) {
    char c = formatted[i];
    if (IsNumberChar(c)) {
      size_t j = i;
      while (j < formatted.size() && IsNumberChar(formatted[j])) ++j;
      emit(formatted.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == '(') {
      ops += c;
    } else if (c == ')') {
      while (!ops.empty() && ops.back() != '(') {
        emit(std::string_view(&ops.back(), 1));
        ops.pop_back();
      }
      if (ops.empty()) return Fail("unbalanced ')'", formatted);
      ops.pop_back();
    } else if (IsOperator(c)) {
      // ">=" is what groups equal operators from the left: 8-3-2 becomes "8 3 - 2 -" = 3, where
      // ">" would give 7. This holds for "^" too, so 2^3^2 is 64.
      while (!ops.empty() && ops.back() != '(' && Precedence(ops.back()) >= Precedence(c)) {
        emit(std::string_view(&ops.back(), 1));
        ops.pop_back();
      }
      ops += c;
    } else {
      return Fail("unexpected character", formatted);
    }
    ++i;
  }
  while (!ops.empty()) {
    if (ops.back() == '(') return Fail("unbalanced '('", formatted);
    emit(std::string_view(&ops.back(), 1));
    ops.pop_back();
  }
  return out;
}

double Evaluator::Power(double base, double exponent) { return std::pow(base, exponent); }

std::optional<double> Evaluator::GetFormulaResult(std::string_view rpn) {
  std::vector<double> stack;
  size_t i = 0;
  while (i < rpn.size()) {
    if (rpn[i] == ' ') {
      ++i;
      continue;
    }
    size_t j = rpn.find(' ', i);
    if (j == std::string_view::npos) j = rpn.size();
    std::string_view token = rpn.substr(i, j - i);
    i = j;
    if (token.size() == 1 && IsOperator(token[0])) {
      char op = token[0];
      size_t need = op == kUnaryMinus ? 1 : 2;
      if (stack.size() < need) return Fail("operator without operands", rpn);
      if (op == kUnaryMinus) {
        stack.back() = -stack.back();
        continue;
      }
      // The right operand was pushed last, so it comes off first. `a` then refers to the new top,
      // and the result overwrites it in place.
      double b = stack.back();
      stack.pop_back();
      double& a = stack.back();
      switch (op) {
        case '+': a = a + b; break;
        case '-': a = a - b; break;
        case '*': a = a * b; break;
        // A zero divisor is not a failure: with IEEE doubles the result is infinity or NaN,
        // returned as a value.
        case '/': a = a / b; break;
        case '%': a = std::fmod(a, b); break;
        default: a = Power(a, b); break;
      }
      continue;
    }
    std::string digits;
    for (char c : token)
      if (c != ',') digits += c;
    double v = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // Refuses "1.2.3", where parsing stops at the second point, and a lone ",", which leaves no
    // digits.
    if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size())
      return Fail("malformed number", rpn);
    stack.push_back(v);
  }
  // 2(3) leaves two values, as no multiplication is implied, and "()" leaves none.
  if (stack.size() != 1) return Fail("no single result", rpn);
  return stack.back();
}

std::optional<double> Evaluator::Eval(std::string_view statement) {
  // Keeps blank input quiet; "abc" gets past this, is filtered down to nothing and ends in the
  // Warning for no single result.
  if (statement.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  auto rpn = BuildingRPN(FormatSpace(statement));
  if (!rpn) return std::nullopt;
  return GetFormulaResult(*rpn);
}

}  // namespace game
