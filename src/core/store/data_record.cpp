/*
 * Turns a record into bytes and back: its type, its name, then its value. Text and arrays start
 * with a 32-bit count, where `NULL_KEY` stands for a null value; single numbers and flags have no
 * count. The `Append` overloads and the `Read` functions mirror each other, so a change to one
 * side needs its match on the other.
 */
#include "core/store/data_record.h"

#include <fmt/ranges.h>

namespace Qrx::Krellin {
namespace {

using Value = DataRecord::Value;

constexpr int kBitsPerByte = 8;

void AppendCount(std::string& bytes, std::size_t count) { AppendNumber(bytes, static_cast<std::int32_t>(count)); }

template <class Number>
void Append(std::string& bytes, Number number) {
  AppendNumber(bytes, number);
}

void Append(std::string& bytes, std::monostate) { AppendNumber(bytes, DataRecord::NULL_KEY); }

void Append(std::string& bytes, const std::string& text) {
  AppendCount(bytes, text.size());
  bytes += text;
}

// Packs eight flags to a byte, lowest bit first: 10 flags give a count of 10 and two bytes, with
// flag 9 in bit 1 of the second.
void Append(std::string& bytes, const std::vector<bool>& flags) {
  AppendCount(bytes, flags.size());
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i % kBitsPerByte == 0) bytes += '\0';
    if (flags[i]) bytes.back() |= static_cast<char>(1 << i % kBitsPerByte);
  }
}

template <class T>
void Append(std::string& bytes, const std::vector<T>& elements) {
  AppendCount(bytes, elements.size());
  for (const T& element : elements) Append(bytes, element);
}

// A negative count throws in `Take`, so a name or an array's element is never null.
std::string ReadText(ByteReader& reader) { return std::string(reader.Take(reader.Read<std::int32_t>())); }

/// Grows only as elements are read, so a false count runs into the end of the data before it can take memory.
template <class T>
std::vector<T> ReadElements(ByteReader& reader, std::int32_t count) {
  std::vector<T> elements;
  for (std::int32_t i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<T, std::string>) {
      elements.push_back(ReadText(reader));
    } else {
      elements.push_back(reader.Read<T>());
    }
  }
  return elements;
}

// The 64-bit count keeps the rounding up to whole bytes from overflowing near the 32-bit maximum.
std::vector<bool> ReadFlags(ByteReader& reader, std::int64_t count) {
  const std::string_view packed = reader.Take((count + kBitsPerByte - 1) / kBitsPerByte);
  std::vector<bool> flags;
  for (std::int64_t i = 0; i < count; ++i) flags.push_back(packed[i / kBitsPerByte] >> i % kBitsPerByte & 1);
  return flags;
}

Value ReadCounted(ByteReader& reader, DataType type) {
  const auto count = reader.Read<std::int32_t>();
  if (count == DataRecord::NULL_KEY) return {};
  switch (type) {
    case DataType::String: return std::string(reader.Take(count));
    case DataType::BoolArray: return ReadFlags(reader, count);
    case DataType::ByteArray: return ReadElements<std::uint8_t>(reader, count);
    case DataType::IntArray: return ReadElements<std::int32_t>(reader, count);
    case DataType::LongArray: return ReadElements<std::int64_t>(reader, count);
    case DataType::StringArray: return ReadElements<std::string>(reader, count);
    // The remaining types are all flat floats, and the count is of floats.
    default: return ReadElements<float>(reader, count);
  }
}

Value ReadValue(ByteReader& reader, DataType type) {
  // The type comes straight from the data and may hold any number. Without this check the defaults
  // below would read an unknown one as floats.
  if (type < DataType::Bool || type > DataType::Vector4Array) {
    throw FormatError(fmt::format("Unknown data format '{}'. LoadFromBytes()", static_cast<int>(type)));
  }
  switch (type) {
    case DataType::Bool: return reader.Read<std::uint8_t>() != 0;
    case DataType::Byte: return reader.Read<std::uint8_t>();
    case DataType::Float: return reader.Read<float>();
    case DataType::Int: return reader.Read<std::int32_t>();
    case DataType::Long: return reader.Read<std::int64_t>();
    default: return ReadCounted(reader, type);
  }
}

std::string Display(std::monostate) { return "[NULL]"; }

template <class T>
std::string Display(const T& value) {
  return fmt::to_string(value);
}

template <class T>
std::string Display(const std::vector<T>& elements) {
  return fmt::to_string(fmt::join(elements, ", "));
}

}  // namespace

DataRecord DataRecord::LoadFromBytes(ByteReader& reader) {
  const auto type = reader.Read<DataType>();
  // Braces evaluate their elements from left to right, which keeps the reads in stored order; a
  // call with parentheses would not promise that.
  return {type, ReadText(reader), ReadValue(reader, type)};
}

std::string DataRecord::ToBytes() const {
  std::string bytes;
  AppendNumber(bytes, Type);
  Append(bytes, Name);
  // The alternative held in `Data` picks the layout, while loading goes by `Type`, so the two must
  // agree.
  std::visit([&bytes](const auto& value) { Append(bytes, value); }, Data);
  return bytes;
}

std::string DataRecord::DisplayText() const {
  return std::visit([](const auto& value) { return Display(value); }, Data);
}

}  // namespace Qrx::Krellin
