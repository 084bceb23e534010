#pragma once
// Non-owning references across the scene tree. A Ref reads as empty once its
// object has been destroyed, so nothing ever dangles.
#include <memory>
#include <type_traits>

namespace eng {

// Base of everything a Ref can point at: the token dies with the object.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  std::weak_ptr<const char> watch() const { return token_; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = lifetimeOf(*target).watch();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return target_ && !life_.expired() ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  // T may also be an interface that a component implements: its lifetime is found
  // through the object the interface belongs to.
  static const Lifetime& lifetimeOf(const T& target) {
    if constexpr (std::is_convertible_v<const T*, const Lifetime*>)
      return target;
    else
      return dynamic_cast<const Lifetime&>(target);
  }

  T* target_ = nullptr;
  std::weak_ptr<const char> life_;
};

}  // namespace eng
