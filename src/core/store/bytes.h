#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Qrx::Krellin {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

/// Bytes that are not a store. It never leaves `KrellinFile`.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class Number>
void AppendNumber(std::string& bytes, Number value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Walks over bytes, and throws rather than pass their end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

  bool AtEnd() const { return _rest.empty(); }

  std::string_view Take(std::int64_t count) {
    if (count < 0 || count > std::ssize(_rest)) throw FormatError("Unexpected end of data.");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  template <class Number>
  Number Read() {
    Number value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

 private:
  std::string_view _rest;
};

}  // namespace Qrx::Krellin
