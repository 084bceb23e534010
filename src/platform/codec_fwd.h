#pragma once
// What a header needs to declare typed fields and their codecs without the JSON
// library itself: the names, records of fields and the load error. The codecs
// are in platform/codec.h, for the .cpp files that read data.
#include <limits>
#include <stdexcept>

#include <nlohmann/json_fwd.hpp>

namespace eng {

using Json = nlohmann::json;
class CloneMap;
class JsonPath;
class LoadContext;

// Bad data: the message names the file, the JSON path and the problem.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
struct Codec;

// Enumerations may be given by name where EnumNames<T> lists them.
template <class T>
struct EnumNames;

template <class T>
concept Record = requires {
  T::kFields;
};

// The range a number read from data must fall in, both ends included. A field may
// declare a narrower one than its type allows; a value outside is a load error.
// Unbounded by default: every float keeps within kMaxDataMagnitude (codec.h) anyway, every
// integer within its type.
struct Limits {
  double min = -std::numeric_limits<double>::infinity(), max = std::numeric_limits<double>::infinity();
};

// What a component's field must hold beyond its type: numbers within limits, and for a
// list the component cannot work without, at least one entry and no null among them.
struct FieldRule {
  constexpr FieldRule(Limits numbers = {}) : limits(numbers) {}  // NOLINT: a Limits is a rule
  Limits limits;
  bool needsEntries = false;
};
inline constexpr FieldRule kNeedsEntries = [] {
  FieldRule rule;
  rule.needsEntries = true;
  return rule;
}();

// A field of a record type (see Record), with the limits its numbers must keep.
template <class C, class F>
struct RecordField {
  const char* name;
  F C::*member;
  Limits limits;
};
template <class C, class F>
constexpr RecordField<C, F> recordField(const char* name, F C::*member, Limits limits = {}) {
  return {name, member, limits};
}

}  // namespace eng
