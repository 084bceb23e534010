/*
 * Turns JSON into typed fields through one Codec<T> per type, each with a read that fills the
 * field or throws and a remap that re-points references after a clone. Lists and records call the
 * codecs of their elements and extend the JSON path as they descend, so an error names the exact
 * entry. References to objects cannot be set while the file is still being built, so their codec
 * leaves an assignment in the LoadContext, to be run by resolveReferences. Limits and entry rules
 * are checked after a value is read.
 */
#pragma once
// Reading typed fields from JSON data, and re-pointing references after a clone.
// Facilities add codecs for their own types by specialising Codec<T>.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/codec_fwd.h"
#include "platform/game_object.h"
#include "platform/json_path.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

class ResourceStore;

// Old-to-new object and component addresses of one clone.
class CloneMap {
 public:
  void add(const GameObject& from, GameObject& to) { map_[&from] = &to; }
  // The key is the address as a Component, so lookups must convert to Component first.
  void add(const Component& from, Component& to) { map_[&from] = &to; }
  GameObject* find(const GameObject* from) const { return static_cast<GameObject*>(lookup(from)); }
  Component* find(const Component* from) const { return static_cast<Component*>(lookup(from)); }

 private:
  // Null means the address is not part of the cloned tree, and callers then leave the reference
  // alone.
  void* lookup(const void* p) const {
    auto it = map_.find(p);
    return it == map_.end() ? nullptr : it->second;
  }
  std::unordered_map<const void*, void*> map_;
};

// The state of loading one file, passed by reference through all the codecs. It does not own the
// resource store, which may be null as long as nothing asks for resources().
class LoadContext {
 public:
  LoadContext(std::string file, ResourceStore* resources) : file_(std::move(file)), resources_(resources) {}

  const std::string& file() const { return file_; }
  [[noreturn]] void fail(const JsonPath& at, const std::string& problem) const;
  ResourceStore& resources() const;

  // Object references are resolved once the whole file is built.
  using Resolver = std::function<GameObject*(const std::string& path)>;
  // The assignments usually hold a reference to the field they fill, so that field must neither
  // move nor be destroyed before resolveReferences runs.
  void deferReference(std::string path, std::string at, std::function<void(GameObject&)> assign) {
    deferred_.push_back({std::move(path), std::move(at), std::move(assign)});
  }
  void resolveReferences(const Resolver& resolve);
  // Checks that run after references resolve (operation names on their targets).
  void deferCheck(std::function<void()> check) { checks_.push_back(std::move(check)); }

 private:
  struct Deferred {
    std::string path, at;
    std::function<void(GameObject&)> assign;
  };
  std::string file_;
  ResourceStore* resources_;
  std::vector<Deferred> deferred_;
  std::vector<std::function<void()>> checks_;
};

inline std::string jsonTypeName(const Json& j) { return j.type_name(); }

template <>
struct Codec<bool> {
  static void read(const Json& j, bool& out, LoadContext& ctx, const JsonPath& at) {
    if (!j.is_boolean()) ctx.fail(at, "expected true or false, found " + jsonTypeName(j));
    out = j.get<bool>();
  }
  // A plain value has nothing to re-point, but the function must exist because ClassBuilder::field
  // calls remap for whatever type a field has.
  static void remap(bool&, const CloneMap&) {}
};

// Numbers from data beyond this size are typing slips or attacks, never a level's
// content: past it a float's steps grow coarser than the physics can bear.
inline constexpr double kMaxDataMagnitude = 1e6;

namespace detail {
std::string numberText(const Json& j);
std::string numberText(double v);
[[noreturn]] void outOfLimits(const std::string& found, Limits limits, LoadContext& ctx, const JsonPath& at);

// Every number of data is finite and within kMaxDataMagnitude, whatever field it is for.
inline float readFloat(const Json& j, LoadContext& ctx, const JsonPath& at) {
  if (!j.is_number()) ctx.fail(at, "expected a number, found " + jsonTypeName(j));
  const double v = j.get<double>();
  // Written as a negated <= so that NaN, for which the comparison is false, is refused too. The
  // test is made on the double, before narrowing to float.
  if (!(std::abs(v) <= kMaxDataMagnitude))
    outOfLimits(numberText(j), Limits{-kMaxDataMagnitude, kMaxDataMagnitude}, ctx, at);
  return static_cast<float>(v);
}

// A field's declared limits, checked once its value is read: on each number it holds.
template <class F>
void checkLimits(const F&, Limits, LoadContext&, const JsonPath&) {}
// These plain overloads win over the empty template above for the types they name. A type without
// one, such as Color, passes whatever limits its field declares.
inline void checkLimits(double v, Limits l, LoadContext& ctx, const JsonPath& at) {
  // NaN fails both comparisons and is refused. With limits of 0.01 to 10000, 5 passes and 0 is an
  // error.
  if (!(v >= l.min && v <= l.max)) outOfLimits(numberText(v), l, ctx, at);
}
inline void checkLimits(float v, Limits l, LoadContext& ctx, const JsonPath& at) {
  checkLimits(static_cast<double>(v), l, ctx, at);
}
inline void checkLimits(int v, Limits l, LoadContext& ctx, const JsonPath& at) {
  checkLimits(static_cast<double>(v), l, ctx, at);
}
inline void checkLimits(Vec2 v, Limits l, LoadContext& ctx, const JsonPath& at) {
  // A literal 0 is also a null pointer constant, which 1 is not, so it is typed as an index
  // explicitly.
  checkLimits(v.x, l, ctx, at / std::size_t{0});
  checkLimits(v.y, l, ctx, at / 1);
}
inline void checkLimits(Vec3 v, Limits l, LoadContext& ctx, const JsonPath& at) {
  checkLimits(v.xy(), l, ctx, at);
  checkLimits(v.z, l, ctx, at / 2);
}
template <class T>
void checkLimits(const std::vector<T>& v, Limits l, LoadContext& ctx, const JsonPath& at) {
  for (std::size_t i = 0; i < v.size(); ++i) checkLimits(v[i], l, ctx, at / i);
}
}  // namespace detail

namespace detail {
template <class F>
void checkRule(const F& value, const FieldRule& rule, LoadContext& ctx, const JsonPath& at) {
  // Limits come first and apply to any field; the entry rule below compiles only for lists whose
  // elements compare with nullptr. ClassBuilder::field has already refused needsEntries for other
  // types.
  checkLimits(value, rule.limits, ctx, at);
  if constexpr (requires {
                  value.size();
                  value[0] == nullptr;
                }) {
    if (!rule.needsEntries) return;
    if (value.empty()) ctx.fail(at, "expected at least one entry, found none");
    for (std::size_t i = 0; i < value.size(); ++i)
      if (value[i] == nullptr) ctx.fail(at / i, "expected an entry, found null");
  }
}
}  // namespace detail

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
  // Non-negative integers are parsed as unsigned, so even values past the signed 64-bit range
  // compare at full width. For an unsigned field, -1 takes the signed branch and is refused; 3.0
  // is not an integer and fails at the first test.
  static void read(const Json& j, T& out, LoadContext& ctx, const JsonPath& at) {
    if (!j.is_number_integer()) ctx.fail(at, "expected an integer, found " + jsonTypeName(j));
    // Compared before converting, so a value too large for the field is never wrapped into it.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<T>::max()}
                                             : std::in_range<T>(j.get<std::int64_t>());
    if (!fits)
      ctx.fail(at, "expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                       std::to_string(std::numeric_limits<T>::max()) + ", found " + detail::numberText(j));
    out = j.get<T>();
  }
  static void remap(T&, const CloneMap&) {}
};

template <>
struct Codec<float> {
  static void read(const Json& j, float& out, LoadContext& ctx, const JsonPath& at) {
    out = detail::readFloat(j, ctx, at);
  }
  static void remap(float&, const CloneMap&) {}
};

template <>
struct Codec<std::string> {
  static void read(const Json& j, std::string& out, LoadContext& ctx, const JsonPath& at) {
    if (!j.is_string()) ctx.fail(at, "expected a string, found " + jsonTypeName(j));
    out = j.get<std::string>();
  }
  static void remap(std::string&, const CloneMap&) {}
};

namespace detail {
template <std::size_t Max>
std::array<float, Max> readNumbers(const Json& j, std::size_t min, LoadContext& ctx, const JsonPath& at,
                                   const char* what) {
  if (!j.is_array() || j.size() < min || j.size() > Max)
    ctx.fail(at, std::string("expected ") + what + ", found " +
                     (j.is_array() ? "an array of " + std::to_string(j.size()) : jsonTypeName(j)));
  // Zeroed, so numbers the data leaves out read as 0. A caller that wants another default must
  // look at j.size() itself, as the Color codec does for alpha.
  std::array<float, Max> v{};
  for (std::size_t i = 0; i < j.size(); ++i) v[i] = readFloat(j[i], ctx, at / i);
  return v;
}
}  // namespace detail

template <>
struct Codec<Vec2> {
  static void read(const Json& j, Vec2& out, LoadContext& ctx, const JsonPath& at) {
    auto v = detail::readNumbers<2>(j, 2, ctx, at, "[x, y]");
    out = {v[0], v[1]};
  }
  static void remap(Vec2&, const CloneMap&) {}
};

template <>
struct Codec<Vec3> {
  // [x, y] leaves z at 0.
  static void read(const Json& j, Vec3& out, LoadContext& ctx, const JsonPath& at) {
    auto v = detail::readNumbers<3>(j, 2, ctx, at, "[x, y] or [x, y, z]");
    out = {v[0], v[1], v[2]};
  }
  static void remap(Vec3&, const CloneMap&) {}
};

template <>
struct Codec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static void read(const Json& j, Color& out, LoadContext& ctx, const JsonPath& at);
  static void remap(Color&, const CloneMap&) {}
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void read(const Json& j, T& out, LoadContext& ctx, const JsonPath& at) {
    if constexpr (requires { EnumNames<T>::names; }) {
      if (j.is_string()) {
        const auto& names = EnumNames<T>::names;
        for (std::size_t i = 0; i < std::size(names); ++i)
          if (names[i] == j.get<std::string>()) {
            // The position in the list becomes the value, so names must stand in the order of
            // enumerators counted from 0: a match on the third name gives 2.
            out = static_cast<T>(i);
            return;
          }
        ctx.fail(at, "unknown value \"" + j.get<std::string>() + "\"");
      }
    }
    // A string gets here only when the enumeration has no names, and is then refused like any
    // other non-integer.
    if (!j.is_number_integer()) ctx.fail(at, "expected an enumeration value, found " + jsonTypeName(j));
    out = static_cast<T>(j.get<std::int64_t>());
  }
  static void remap(T&, const CloneMap&) {}
};

template <class T>
struct Codec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& out, LoadContext& ctx, const JsonPath& at) {
    if (!j.is_array()) ctx.fail(at, "expected an array, found " + jsonTypeName(j));
    // Sized in full before any element is read: a Ref element defers an assignment that holds a
    // reference to out[i], and growing the list later would leave that reference dangling.
    out.assign(j.size(), T{});
    for (std::size_t i = 0; i < j.size(); ++i) Codec<T>::read(j[i], out[i], ctx, at / i);
  }
  static void remap(std::vector<T>& v, const CloneMap& map) {
    for (auto& e : v) Codec<T>::remap(e, map);
  }
};

template <Record T>
struct Codec<T> {
  // Walks the keys of the data, not the fields, so a field the data omits keeps the value it had,
  // normally its default.
  static void read(const Json& j, T& out, LoadContext& ctx, const JsonPath& at) {
    if (!j.is_object()) ctx.fail(at, "expected an object, found " + jsonTypeName(j));
    for (auto& item : j.items()) {
      // Named, not bound: clang lets no lambda capture a structured binding.
      const std::string& key = item.key();
      const Json& value = item.value();
      bool known = false;
      // Compares the key with each entry of kFields in turn and reads the value into the member
      // that matches. A key that matches none leaves known false, so a misspelt name is reported
      // instead of ignored.
      std::apply(
          [&](auto&... f) {
            ((key == f.name ? (known = true, readField(value, out.*(f.member), f.limits, ctx, at / key)) : void()),
             ...);
          },
          T::kFields);
      if (!known) ctx.fail(at / key, "unknown field");
    }
  }
  static void remap(T& v, const CloneMap& map) {
    std::apply(
        [&](auto&... f) { (Codec<std::remove_cvref_t<decltype(v.*(f.member))>>::remap(v.*(f.member), map), ...); },
        T::kFields);
  }

 private:
  template <class F>
  static void readField(const Json& j, F& field, Limits limits, LoadContext& ctx, const JsonPath& at) {
    // Reading comes first because the limits apply to the converted value, not to the JSON.
    Codec<F>::read(j, field, ctx, at);
    detail::checkLimits(field, limits, ctx, at);
  }
};

// A reference to an object of the same file, by its path of names from the top
// ("Canvas/Panel"); null for none. A component reference takes that object's component.
template <class T>
struct Codec<Ref<T>> {
  static void read(const Json& j, Ref<T>& out, LoadContext& ctx, const JsonPath& at) {
    // Cleared first, so the reference is null until it resolves, and stays null when the data says
    // null.
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail(at, "expected an object path or null, found " + jsonTypeName(j));
    if constexpr (std::is_same_v<T, GameObject>) {
      ctx.deferReference(j.get<std::string>(), at.str(), [&out](GameObject& target) { out = &target; });
    } else {
      // The path is turned into text now, because `at` may be a temporary of the enclosing read
      // that is gone when this runs. Holding ctx by reference works since ctx itself stores and
      // runs the assignment.
      ctx.deferReference(j.get<std::string>(), at.str(), [&out, &ctx, where = at.str()](GameObject& target) {
        T* c = target.getComponent<T>();
        if (!c) ctx.fail(where, "object \"" + target.name() + "\" has no " + T::kClassName);
        out = c;
      });
    }
  }
  // A target outside the cloned tree is not in the map, so the copy goes on sharing it with the
  // original.
  static void remap(Ref<T>& ref, const CloneMap& map) {
    if (T* old = ref.get()) {
      if constexpr (std::is_same_v<T, GameObject>) {
        if (GameObject* n = map.find(old)) ref = n;
      } else {
        // Converted to Component to match the key stored by add. Casting the result back to T
        // holds because a copied component is created from the same ClassInfo as its original.
        if (Component* n = map.find(static_cast<const Component*>(old))) ref = static_cast<T*>(n);
      }
    }
  }
};

}  // namespace eng
