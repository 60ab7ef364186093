#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace Engine {

/// A list of handlers, called at once and in order. A raise calls those that were subscribed when it began and whose
/// subscriber is still alive, so handlers may subscribe, unsubscribe, destroy or raise again. Raising allocates
/// nothing.
///
///     ball->kicked.Subscribe(this, &Referee::OnKick);
///     ball->kicked.Subscribe(this, [this](float power) { ... });
///     kicked.Raise(power);
template <class... Arguments>
class Event {
 public:
  using Handler = std::function<void(Arguments...)>;

  /// Lasts until the subscriber is destroyed or unsubscribes. `handler` is a method of the subscriber or any callable;
  /// it may take all the arguments or none.
  template <class Subscriber, class F>
  void Subscribe(const Subscriber& subscriber, F handler) {
    auto* object = &*subscriber;
    if constexpr (std::is_member_function_pointer_v<F>) {
      Add({object, true, IdOf(handler), Adapt(std::bind_front(handler, object))});
    } else {
      Add({object, true, {}, Adapt(std::move(handler))});
    }
  }

  /// Lasts as long as the event: for handlers that capture nothing shorter-lived.
  template <class F>
  void Subscribe(F handler) {
    Add({nullptr, false, {}, Adapt(std::move(handler))});
  }

  /// Ends every subscription of this subscriber.
  void Unsubscribe(const Object* subscriber) {
    if (_entries) Rewrite([&](const Entry& entry) { return entry.owned && entry.subscriber == subscriber; });
  }

  template <class Method>
  void Unsubscribe(const Object* subscriber, Method method) {
    const MethodId id = IdOf(method);
    if (_entries) Rewrite([&](const Entry& entry) { return entry.subscriber == subscriber && entry.method == id; });
  }

  void Clear() { _entries.reset(); }
  bool HasSubscribers() const { return _entries && std::ranges::any_of(*_entries, &Entry::IsLive); }

  void Raise(Arguments... arguments) const {
    if (const std::shared_ptr<const Entries> entries = _entries) {
      for (const Entry& entry : *entries) {
        if (entry.IsLive()) entry.handler(arguments...);
      }
    }
  }

 private:
  using MethodId = std::array<char, 2 * sizeof(void*)>;

  struct Entry {
    bool IsLive() const { return !owned || subscriber; }

    Ref<const Object> subscriber;
    bool owned;
    MethodId method;
    Handler handler;
  };
  using Entries = std::vector<Entry>;

  template <class Method>
  static MethodId IdOf(Method method) {
    static_assert(sizeof method == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, sizeof method);
    return id;
  }

  template <class F>
  static Handler Adapt(F handler) {
    if constexpr (std::is_invocable_v<F&, Arguments...>) {
      return handler;
    } else {
      return [handler = std::move(handler)](Arguments...) mutable { handler(); };
    }
  }

  void Add(Entry entry) {
    Rewrite([](const Entry&) { return false; });
    _entries->push_back(std::move(entry));
  }

  /// Makes the list our own, as a raise may be walking it, and drops what is dead or unwanted.
  template <class Predicate>
  void Rewrite(Predicate unwanted) {
    if (!_entries) _entries = std::make_shared<Entries>();
    if (_entries.use_count() > 1) _entries = std::make_shared<Entries>(*_entries);
    std::erase_if(*_entries, [&](const Entry& entry) { return !entry.IsLive() || unwanted(entry); });
  }

  std::shared_ptr<Entries> _entries;
};

}  // namespace Engine
