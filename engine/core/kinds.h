#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.h"

namespace eng {

// The id that registration gave to the C++ class of a kind.
template <class T>
struct KindOf {
  static inline KindId id = kNoKind;
};

// The events a kind's class overrides; the world skips the others (their
// defaults do nothing) without touching the instance.
enum EventBit : std::uint8_t {
  kBeginStepEvent = 1,
  kStepEvent = 2,
  kEndStepEvent = 4,
  kOutsideRoomEvent = 8,
  kAsyncEvent = 16,
  kDrawGuiEvent = 32,
  kCollisionEvent = 64,  // listens for collisions (set by listen_collision)
  kPressEvent = 128,     // takes presses: press or release events, or takes_presses
};

// Found from the class itself: an override changes the class that the member
// pointer's type names.
template <class T>
constexpr std::uint8_t overridden_events() {
  std::uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::on_begin_step), void (Instance::*)()>) {
    m |= kBeginStepEvent;
  }
  if constexpr (!std::is_same_v<decltype(&T::on_step), void (Instance::*)()>) m |= kStepEvent;
  if constexpr (!std::is_same_v<decltype(&T::on_end_step), void (Instance::*)()>) {
    m |= kEndStepEvent;
  }
  if constexpr (!std::is_same_v<decltype(&T::on_outside_room), void (Instance::*)()>) {
    m |= kOutsideRoomEvent;
  }
  if constexpr (!std::is_same_v<decltype(&T::on_async_http),
                                void (Instance::*)(const HttpReply&)>) {
    m |= kAsyncEvent;
  }
  if constexpr (!std::is_same_v<decltype(&T::on_draw_gui), void (Instance::*)(Draw&)>) {
    m |= kDrawGuiEvent;
  }
  if constexpr (!std::is_same_v<decltype(&T::on_press), void (Instance::*)()> ||
                !std::is_same_v<decltype(&T::on_release), void (Instance::*)()>) {
    m |= kPressEvent;
  }
  return m;
}

struct KindInfo {
  KindId id = kNoKind;
  std::string name;
  KindId parent = kNoKind;
  KindDefaults defaults;
  std::function<std::unique_ptr<Instance>()> make;
  std::vector<KindId> ancestors;  // itself first, then its parent chain
  std::uint8_t events = 0xFF;     // EventBit of the events the class overrides
};

// The one table of object kinds. A kind's parent is also its C++ base class,
// so a query for a parent kind returns every descendant as the parent's type.
class Kinds {
 public:
  template <class T, class Parent = Instance>
  static KindId add(std::string name, KindDefaults defaults = {}) {
    static_assert(std::is_base_of_v<Parent, T>, "a kind derives from its parent kind");
    KindId parent = kNoKind;
    if constexpr (!std::is_same_v<Parent, Instance>) {
      parent = KindOf<Parent>::id;
      if (parent == kNoKind) throw_unregistered_parent(name);
    }
    const KindId id = add_raw(
        std::move(name), parent, std::move(defaults),
        [] { return std::unique_ptr<Instance>(new T()); }, overridden_events<T>());
    KindOf<T>::id = id;
    return id;
  }

  // A lower layer that must reach a kind of a higher one declares a stand-in
  // base class of its own (the fields it reads, no behaviour); the higher
  // layer derives its kind from it and binds the two when it registers. From
  // then on every typed lookup of the stand-in (first, each, exists, create)
  // answers with the kind, and the lower layer needs none of its headers.
  template <class Standin, class T>
  static void bind() {
    static_assert(std::is_base_of_v<Standin, T>, "a kind derives from its stand-in");
    static_assert(std::is_base_of_v<Instance, Standin>, "a stand-in is an instance");
    if (KindOf<T>::id == kNoKind) throw_unregistered_parent("a stand-in's kind");
    KindOf<Standin>::id = KindOf<T>::id;
  }

  static KindId find(std::string_view name);  // kNoKind when unknown
  static const KindInfo& get(KindId id);
  static int count();
  // Is kind `k` the kind `ancestor` or one of its descendants? Every grid
  // query asks this of every instance it visits, so it is one bit test.
  static bool is_a(KindId k, KindId ancestor) {
    if (k < 0 || ancestor < 0 || static_cast<size_t>(k) >= ancestry_.size()) return false;
    const std::vector<std::uint64_t>& bits = ancestry_[static_cast<size_t>(k)];
    const size_t word = static_cast<size_t>(ancestor) / 64;
    return word < bits.size() && ((bits[word] >> (ancestor % 64)) & 1) != 0;
  }

 private:
  // Per kind, a bit for itself and for each kind in its parent chain.
  static inline std::vector<std::vector<std::uint64_t>> ancestry_;
  static KindId add_raw(std::string name, KindId parent, KindDefaults defaults,
                        std::function<std::unique_ptr<Instance>()> make, std::uint8_t events);
  [[noreturn]] static void throw_unregistered_parent(const std::string& name);
};

template <class T>
KindId kind_id() {
  return KindOf<T>::id;
}

inline bool Instance::is(KindId k) const { return Kinds::is_a(kind_, k); }

inline bool Instance::takes_presses() const { return (events_ & kPressEvent) != 0; }

template <class T>
bool Instance::is() const {
  return is(KindOf<T>::id);
}

template <class T>
void Instance::listen_collision() {
  listen_collision(KindOf<T>::id);
}

}  // namespace eng
