#pragma once
// Operation names used for delayed calls, messages and interface bindings.
// Literal names hash at compile time, so calling by name costs no hashing.
#include <cstdint>
#include <string_view>

namespace eng {

constexpr std::uint64_t hashName(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

class OpName {
 public:
  template <std::size_t N>
  consteval OpName(const char (&s)[N]) : text_(s, N - 1), hash_(hashName(text_)) {}
  // Names read from data; the text must outlive the OpName.
  static constexpr OpName fromText(std::string_view s) { return OpName(s, hashName(s)); }

  constexpr std::string_view text() const { return text_; }
  constexpr std::uint64_t hash() const { return hash_; }
  constexpr bool operator==(const OpName& o) const { return hash_ == o.hash_; }

 private:
  constexpr OpName(std::string_view s, std::uint64_t h) : text_(s), hash_(h) {}
  std::string_view text_;
  std::uint64_t hash_;
};

}  // namespace eng
