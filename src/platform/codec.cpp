/*
 * Carries out the parts of loading that need no template: raising load errors, resolving the
 * references put off during reading, and parsing colours. Each failure ends in LoadContext::fail,
 * which throws, so the code after such a call can rely on the value being valid.
 */
#include "platform/codec.h"

#include <cstdlib>

#include "platform/number_text.h"

namespace eng {

void LoadContext::fail(const JsonPath& at, const std::string& problem) const {
  throw LoadError(file_ + ": " + at.str() + ": " + problem);
}

namespace detail {

std::string numberText(const Json& j) { return j.dump(); }

std::string numberText(double v) { return shortestText(v); }

void outOfLimits(const std::string& found, Limits limits, LoadContext& ctx, const JsonPath& at) {
  ctx.fail(at,
           "expected a number from " + numberText(limits.min) + " to " + numberText(limits.max) + ", found " + found);
}

}  // namespace detail

ResourceStore& LoadContext::resources() const {
  if (!resources_) fail("", "resources are not available while loading this file");
  return *resources_;
}

void LoadContext::resolveReferences(const Resolver& resolve) {
  for (auto& d : deferred_) {
    GameObject* target = resolve(d.path);
    if (!target) fail(d.at, "no object at \"" + d.path + "\"");
    d.assign(*target);
  }
  deferred_.clear();
  // Checks wait until each deferred reference is assigned, since they look at the targets.
  for (auto& check : checks_) check();
  checks_.clear();
}

void Codec<Color>::read(const Json& j, Color& out, LoadContext& ctx, const JsonPath& at) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) ctx.fail(at, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
    // Reads two hex digits at i as 0..1. In "#ff8000" the digits at 3 are 80, so green is 128 /
    // 255, about 0.5.
    auto byte = [&](std::size_t i) { return std::strtol(s.substr(i, 2).c_str(), nullptr, 16) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  auto v = detail::readNumbers<4>(j, 3, ctx, at, "[r, g, b] or [r, g, b, a]");
  // Three numbers mean an opaque colour; v[3] would be 0 here.
  out = {v[0], v[1], v[2], j.size() == 4 ? v[3] : 1.0f};
}

}  // namespace eng
