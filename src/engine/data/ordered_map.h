#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

/// A map that is walked in insertion order and whose values keep their addresses until they are removed.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using Entry = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    *this = OrderedMap(other);
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  /// Null when the key is absent.
  Value* Find(const Key& key) {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &found->second->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const Key& key) const { return _index.contains(key); }

  /// Appends the entry; false, and nothing changes, when the key is already there.
  bool Add(const Key& key, Value value) {
    if (Contains(key)) return false;
    _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
    return true;
  }

  /// The key's value, appended as a default one when absent.
  Value& operator[](const Key& key) {
    if (!Contains(key)) Add(key, Value{});
    return *Find(key);
  }

  bool Remove(const Key& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return false;
    _entries.erase(found->second);
    _index.erase(found);
    return true;
  }

  void Clear() { *this = {}; }
  int Count() const { return static_cast<int>(_entries.size()); }
  bool IsEmpty() const { return _entries.empty(); }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::list<Entry> _entries;
  std::unordered_map<Key, typename std::list<Entry>::iterator> _index;
};

template <class Value>
using IntMap = OrderedMap<int, Value>;

}  // namespace Engine
