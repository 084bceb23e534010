#pragma once
// Where in a data file a value sits ("/objects/0/children/2"). Each step points
// at the one above it, so going a level deeper copies nothing; the text is only
// spelled out for an error. A step must not outlive the step it was made from.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class JsonPath {
 public:
  // The top of the file.
  JsonPath() = default;
  // A path already spelled out ("/states"); the text must outlive the path.
  JsonPath(const char* text) : key_(text) {}         // NOLINT: paths are written as text at call sites
  JsonPath(const std::string& text) : key_(text) {}  // NOLINT

  // Only from a path that has a name, which outlives the step made from it.
  JsonPath operator/(std::string_view key) const& { return JsonPath(this, key, kNoIndex); }
  JsonPath operator/(const char* key) const& { return *this / std::string_view(key); }
  JsonPath operator/(const std::string& key) const& { return *this / std::string_view(key); }
  JsonPath operator/(std::size_t index) const& { return JsonPath(this, {}, index); }
  template <class Step>
  JsonPath operator/(Step) const&& = delete;

  std::string str() const;

 private:
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
  JsonPath(const JsonPath* parent, std::string_view key, std::size_t index)
      : parent_(parent), key_(key), index_(index) {}

  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = kNoIndex;
};

}  // namespace eng
