#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// What the animator knows a parameter, state, transition or event by. Never 0, which stands for "none".
constexpr int NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash != 0 ? static_cast<int>(hash) : 1;
}

/// An argument that may be given as a name or as its hash.
struct NameId {
  constexpr NameId(int hash) : hash(hash) {}
  constexpr NameId(const char* name) : hash(NameHash(name)) {}
  constexpr NameId(std::string_view name) : hash(NameHash(name)) {}
  NameId(const std::string& name) : hash(NameHash(name)) {}

  int hash;
};

}  // namespace Engine
