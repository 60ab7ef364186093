#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

/// One argument of `Format`: a number, an enumeration (as its number), a bool or a text that outlives the call.
struct FormatArgument {
  template <class T>
  FormatArgument(const T& argument) {
    if constexpr (std::is_same_v<T, bool>) {
      value = std::string_view(argument ? "True" : "False");
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = static_cast<std::int64_t>(argument);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = argument;
    } else {
      value = std::string_view(argument);
    }
  }

  std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a pattern known only at run time, whatever the locale: `{0}`, `{0:D2}` (07), `{0:n0}` (15,000), `{0:F1}`,
/// `{0:0.#}`, `{0:000}`; `{{` and `}}` are braces. Surplus arguments are ignored; a placeholder without one stays.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace Engine
