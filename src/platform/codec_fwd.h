#pragma once
// What a header needs to declare typed fields and their codecs without the JSON
// library itself: the names, records of fields and the load error. The codecs
// are in platform/codec.h, for the .cpp files that read data.
#include <stdexcept>

#include <nlohmann/json_fwd.hpp>

namespace eng {

using Json = nlohmann::json;
class CloneMap;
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

template <class C, class F>
struct RecordField {
  const char* name;
  F C::*member;
};
template <class C, class F>
constexpr RecordField<C, F> recordField(const char* name, F C::*member) {
  return {name, member};
}

}  // namespace eng
