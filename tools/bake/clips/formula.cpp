/*
 * Computes a formula while reading it, without building a tree. Sum calls Product, Product calls
 * Factor, and Factor reads a number, a name or a bracket, which leads back to Sum; the deeper the
 * level, the tighter it binds. All of them consume the same remaining text, so whatever is left at
 * the end is an error.
 */
#include "bake/clips/formula.h"

#include <cctype>
#include <charconv>

#include "engine/math/scalar.h"

namespace Bake::Clips {
namespace {

class Parser {
 public:
  Parser(std::string_view text, const Parameters& parameters) : _rest(text), _parameters(parameters) {}

  float Whole() {
    const float value = Sum();
    if (!_rest.empty()) Fail("unexpected \"{}\"", _rest);
    return value;
  }

 private:
  // Drops leading spaces even when the symbol does not match. Factor relies on this to find a
  // letter or digit at the front.
  bool Take(char symbol) {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    if (!_rest.starts_with(symbol)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  float Sum() {
    // Works from left to right: 8 - 3 - 2 is 3, not 7.
    for (float value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    for (float value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  float Factor() {
    // The minus belongs to the next factor alone, so 2 - -3 is 5.
    if (Take('-')) return -Factor();
    if (!Take('(')) return !_rest.empty() && std::isalpha(_rest.front()) ? Named() : Number();
    const float value = Sum();
    if (!Take(')')) Fail("a bracket is not closed");
    return value;
  }

  float Number() {
    float value = 0;
    const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), value);
    if (error != std::errc()) Fail("expected a number at \"{}\"", _rest);
    _rest = {end, _rest.end()};
    return value;
  }

  float Named() {
    const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, [](char c) { return std::isalnum(c); }));
    _rest.remove_prefix(name.size());
    // The function takes one factor, so sin(30) * 2 is 1. Both names are tested before the
    // parameters and would hide a parameter called the same.
    if (name == "sin") return std::sin(Factor() * Engine::Math::kDegToRad);
    if (name == "cos") return std::cos(Factor() * Engine::Math::kDegToRad);
    const auto found = _parameters.find(name);
    if (found == _parameters.end()) Fail("no parameter \"{}\"", name);
    return found->second;
  }

  std::string_view _rest;
  const Parameters& _parameters;
};

}  // namespace

float Evaluate(const Json& formula, const Parameters& parameters) {
  if (!formula.is_string()) return formula.get<float>();
  // A reference, not a copy: the parser's view points into this string.
  const auto& text = formula.get_ref<const std::string&>();
  return Within(text, [&] { return Parser(text, parameters).Whole(); });
}

}  // namespace Bake::Clips
