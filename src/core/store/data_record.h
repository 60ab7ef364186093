#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/store/bytes.h"

namespace Qrx::Krellin {

/// The kinds of value, by their numbers in the file.
enum class DataType : std::int32_t {
  Bool = 1,
  BoolArray,
  Byte,
  ByteArray,
  Color,
  ColorArray,
  Float,
  FloatArray,
  Int,
  IntArray,
  Long,
  LongArray,
  Quaternion,
  QuaternionArray,
  String,
  StringArray,
  Vector2,
  Vector2Array,
  Vector3,
  Vector3Array,
  Vector4,
  Vector4Array,
};

/// One named value of a store.
struct DataRecord {
  /// The first alternative is null. Vectors, quaternions and colours are held as flat arrays of floats.
  using Value = std::variant<std::monostate, bool, std::uint8_t, float, std::int32_t, std::int64_t, std::string,
                             std::vector<bool>, std::vector<std::uint8_t>, std::vector<float>,
                             std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<std::string>>;

  /// Stands in the file in place of a null value.
  static constexpr std::int32_t NULL_KEY = -1;

  /// Throws `FormatError`.
  static DataRecord LoadFromBytes(ByteReader& reader);
  std::string ToBytes() const;
  /// For inspection.
  std::string DisplayText() const;

  DataType Type;
  std::string Name;
  Value Data;
};

}  // namespace Qrx::Krellin
