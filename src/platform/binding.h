#pragma once
// An interface binding: an operation of a component called by name, with an
// optional integer, as a button press does. Data names the target object, the
// component class and the operation; a wrong name is an error at load.
//   {"object": "Canvas/Map", "component": "MapSelect", "op": "Selected", "arg": 2}
#include <optional>
#include <string>

#include "platform/codec_fwd.h"
#include "platform/component.h"

namespace eng {

struct OpBinding {
  Ref<Component> target;
  std::string op;
  std::optional<int> arg;

  // False when the target is gone.
  bool invoke() const;
};

template <>
struct Codec<OpBinding> {
  static void read(const Json& j, OpBinding& out, LoadContext& ctx, const JsonPath& at);
  static void remap(OpBinding& b, const CloneMap& map);
};

}  // namespace eng
