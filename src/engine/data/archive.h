#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/status.h"

namespace Engine {

/// Reads or writes one JSON value. A record lists its fields once, for both directions:
///
///     void PlayerStats::Describe(Archive& a) { a("playerId", playerId)("goals", goals); }
///
/// A field may be a bool, number, enumeration or string; a vector, quaternion or colour (also read from `[1, 2, 3]` and
/// `"#RRGGBB"`); a `std::vector` or `std::array`; an `OrderedMap` or `std::map` keyed by integers, enumerations or
/// strings; a record with a member `Describe` or a free `Describe(Archive&, T&)`. What may be null is a
/// `std::optional`, `std::unique_ptr` or `std::shared_ptr`. Missing members keep their defaults. The first error ends
/// the reading.
class Archive {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Visitor = std::function<void(Archive&)>;

  static Status Read(std::string_view json, const Visitor& visit);
  /// Compact text.
  static std::string Write(const Visitor& visit);

  /// A member of the object at this position.
  template <class T>
  Archive& operator()(std::string_view name, T& value) {
    if (EnterMember(name)) {
      Value(value);
      Leave();
    }
    return *this;
  }

  /// An enumeration member that a hand-written file may also give by name; `names` lists the values from 0 up.
  template <class Enum>
  Archive& operator()(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    if (EnterMember(name)) {
      if (Reads(Kind::String)) {
        value = static_cast<Enum>(IndexOfName(names));
      } else {
        Value(value);
      }
      Leave();
    }
    return *this;
  }

  /// The value at this position itself, for a type that is stored as something other than an object.
  template <class T>
  void Value(T& value);

  bool IsReading() const { return _reading; }
  /// Whether a value of that kind is being read at this position.
  bool Reads(Kind kind) const;
  /// Whether the object being read has that member.
  bool Has(std::string_view name) const;
  /// Rejects the value at this position; the error gets the place as its prefix.
  void Fail(std::string_view message);

 private:
  struct Document;
  Archive(Document& document, bool reading) : _document(document), _reading(reading) {}

  bool EnterMember(std::string_view name);
  bool EnterElement(std::size_t index);
  void Leave();
  bool Expect(Kind kind);
  /// Makes the value being written an empty one of that kind.
  void Begin(Kind kind);
  std::size_t ElementCount();
  std::vector<std::string> MemberNames();
  int IndexOfName(std::initializer_list<std::string_view> names);
  int KeyToInt(const std::string& key);

  void Scalar(bool& value);
  void Scalar(float& value);
  void Scalar(double& value);
  void Scalar(std::string& value);
  void Integer(std::int64_t& value, std::int64_t min, std::int64_t max);
  void HexColor(float& r, float& g, float& b, float& a);

  template <class T>
  void Integer(T& value);
  template <class T>
  void Nullable(T& value);
  template <class T>
  void Sequence(T& values);
  template <class T>
  void Map(T& map);
  template <class T>
  void Components(std::string_view names, std::initializer_list<T*> components);

  Document& _document;
  bool _reading;
};

template <class T>
Status FromJson(std::string_view json, T& value) {
  return Archive::Read(json, [&value](Archive& a) { a.Value(value); });
}

template <class T>
std::string ToJson(const T& value) {
  // Describe serves both directions and so is not const, but writing changes nothing.
  return Archive::Write([&value](Archive& a) { a.Value(const_cast<T&>(value)); });
}

template <class T>
void Archive::Value(T& value) {
  if constexpr (requires { value.reset(), *value; }) {
    Nullable(value);
  } else if (Reads(Kind::Null)) {
    return;
  } else if constexpr (requires { value.Describe(*this); }) {
    Begin(Kind::Object);
    value.Describe(*this);
  } else if constexpr (requires { Describe(*this, value); }) {
    Begin(Kind::Object);
    Describe(*this, value);
  } else if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string>) {
    Scalar(value);
  } else if constexpr (std::integral<T>) {
    Integer(value);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Integer(number);
    if (_reading) value = static_cast<T>(number);
  } else if constexpr (requires { typename T::mapped_type; }) {
    Map(value);
  } else if constexpr (requires { value.size(); }) {
    Sequence(value);
  } else if constexpr (requires { value.w; }) {
    Components("xyzw", {&value.x, &value.y, &value.z, &value.w});
  } else if constexpr (requires { value.z; }) {
    Components("xyz", {&value.x, &value.y, &value.z});
  } else if constexpr (requires { value.y; }) {
    Components("xy", {&value.x, &value.y});
  } else {
    static_assert(
        requires { value.r, value.a; }, "this type needs a Describe(Archive&)");
    if (Reads(Kind::String)) return HexColor(value.r, value.g, value.b, value.a);
    if (Reads(Kind::Array) && ElementCount() == 3) {
      value.a = 1;
      return Components("rgb", {&value.r, &value.g, &value.b});
    }
    Components("rgba", {&value.r, &value.g, &value.b, &value.a});
  }
}

template <class T>
void Archive::Integer(T& value) {
  constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
  auto wide = static_cast<std::int64_t>(value);
  Integer(wide, std::numeric_limits<T>::min(), static_cast<std::int64_t>(kMax));
  if (_reading) value = static_cast<T>(wide);
}

template <class T>
void Archive::Nullable(T& value) {
  using Held = std::remove_cvref_t<decltype(*value)>;
  if (Reads(Kind::Null)) {
    value.reset();
  } else if (_reading) {
    if constexpr (requires { value.emplace(); }) {
      value.emplace();
    } else {
      value = std::make_unique<Held>();
    }
  }
  if (value) Value(const_cast<Held&>(*value));
}

template <class T>
void Archive::Sequence(T& values) {
  Begin(Kind::Array);
  if (_reading) {
    if constexpr (requires { values.clear(); }) {
      values.clear();
      values.resize(ElementCount());
    } else if (ElementCount() != values.size()) {
      return Fail("expected " + std::to_string(values.size()) + " elements");
    }
  }
  for (std::size_t i = 0; i < values.size() && EnterElement(i); ++i) {
    if constexpr (std::same_as<T, std::vector<bool>>) {
      bool flag = values[i];
      Value(flag);
      values[i] = flag;
    } else {
      Value(values[i]);
    }
    Leave();
  }
}

template <class T>
void Archive::Map(T& map) {
  using Key = typename T::key_type;
  constexpr bool kTextKeys = std::same_as<Key, std::string>;
  if (_reading) {
    map = T{};
    for (const std::string& name : MemberNames()) {
      if constexpr (kTextKeys) {
        (*this)(name, map[name]);
      } else {
        (*this)(name, map[static_cast<Key>(KeyToInt(name))]);
      }
    }
    return;
  }
  Begin(Kind::Object);
  for (auto& [key, value] : map) {
    if constexpr (kTextKeys) {
      (*this)(key, value);
    } else {
      (*this)(std::to_string(static_cast<int>(key)), value);
    }
  }
}

template <class T>
void Archive::Components(std::string_view names, std::initializer_list<T*> components) {
  const bool asArray = Reads(Kind::Array);
  if (asArray && ElementCount() != names.size()) return Fail("expected " + std::to_string(names.size()) + " numbers");
  Begin(Kind::Object);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!(asArray ? EnterElement(i) : EnterMember(names.substr(i, 1)))) continue;
    Value(*components.begin()[i]);
    Leave();
  }
}

}  // namespace Engine
