#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "core/store/data_record.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"

namespace Qrx::Krellin {

/// A text or an array may be null, which differs from empty.
using Text = std::optional<std::string>;
template <class T>
using Array = std::optional<std::vector<T>>;

/// Every kind, with the type of its values and what a getter answers by default. `KrellinFile` and `Krellin` make their
/// `GetInt`, `SetInt` and so on from this list.
// clang-format off
#define KRELLIN_KINDS(KIND)                                          \
  KIND(Bool, bool, false)                                            \
  KIND(Byte, std::uint8_t, 0)                                        \
  KIND(Float, float, 0)                                              \
  KIND(Int, std::int32_t, 0)                                         \
  KIND(Long, std::int64_t, 0)                                        \
  KIND(String, Text, {})                                             \
  KIND(BoolArray, Array<bool>, {})                                   \
  KIND(ByteArray, Array<std::uint8_t>, {})                           \
  KIND(FloatArray, Array<float>, {})                                 \
  KIND(IntArray, Array<std::int32_t>, {})                            \
  KIND(LongArray, Array<std::int64_t>, {})                           \
  KIND(StringArray, Array<std::string>, {})                          \
  KIND(Color, Engine::Color, Engine::Color::kWhite)                  \
  KIND(Quaternion, Engine::Quaternion, Engine::Quaternion::kIdentity) \
  KIND(Vector2, Engine::Vector2, {})                                 \
  KIND(Vector3, Engine::Vector3, {})                                 \
  KIND(Vector4, Engine::Vector4, {})                                 \
  KIND(ColorArray, Array<Engine::Color>, {})                         \
  KIND(QuaternionArray, Array<Engine::Quaternion>, {})               \
  KIND(Vector2Array, Array<Engine::Vector2>, {})                     \
  KIND(Vector3Array, Array<Engine::Vector3>, {})                     \
  KIND(Vector4Array, Array<Engine::Vector4>, {})
// clang-format on

/// A vector, quaternion or colour.
template <class T>
concept FloatTuple = requires(T value) {
  value.x;
}
|| requires(T value) { value.r; };

/// Between a caller's value and a record's. `Pack` gives nothing for a value that is not to be stored, and `Unpack`
/// for a record that cannot be such a value.
template <class T>
struct Packing {
  static std::optional<DataRecord::Value> Pack(T value) { return value; }
  static std::optional<T> Unpack(const DataRecord::Value& data) { return std::get<T>(data); }
};

template <class T>
struct Packing<std::optional<T>> {
  static std::optional<DataRecord::Value> Pack(const std::optional<T>& value) {
    return value ? DataRecord::Value(*value) : DataRecord::Value();
  }
  static std::optional<std::optional<T>> Unpack(const DataRecord::Value& data) {
    const T* value = std::get_if<T>(&data);
    return std::make_optional(value ? std::optional<T>(*value) : std::nullopt);
  }
};

template <FloatTuple T>
struct Packing<T> {
  static constexpr std::size_t kFloats = sizeof(T) / sizeof(float);
  using Floats = std::array<float, kFloats>;

  static T At(const std::vector<float>& flat, std::size_t first) {
    Floats floats;
    std::copy_n(flat.begin() + first, kFloats, floats.begin());
    return std::bit_cast<T>(floats);
  }

  static std::optional<DataRecord::Value> Pack(T value) { return Packing<Array<T>>::Pack(std::vector{value}); }
  static std::optional<T> Unpack(const DataRecord::Value& data) {
    const auto* flat = std::get_if<std::vector<float>>(&data);
    return flat && flat->size() >= kFloats ? std::optional(At(*flat, 0)) : std::nullopt;
  }
};

template <FloatTuple T>
struct Packing<Array<T>> {
  using Element = Packing<T>;

  static std::optional<DataRecord::Value> Pack(const Array<T>& values) {
    if (!values) return std::nullopt;
    std::vector<float> flat;
    for (const T& value : *values)
      std::ranges::copy(std::bit_cast<typename Element::Floats>(value), std::back_inserter(flat));
    return flat;
  }
  static std::optional<Array<T>> Unpack(const DataRecord::Value& data) {
    const auto* flat = std::get_if<std::vector<float>>(&data);
    if (!flat || flat->size() % Element::kFloats != 0) return std::nullopt;
    std::vector<T> values;
    for (std::size_t i = 0; i < flat->size(); i += Element::kFloats) values.push_back(Element::At(*flat, i));
    return values;
  }
};

}  // namespace Qrx::Krellin
