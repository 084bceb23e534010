/*
 * Decodes a call to a component's operation from data and performs it later by name. Reading
 * checks the class and the operation at once, but the target is filled in only when the deferred
 * reference resolves; until then invoke returns false. Copying a binding passes its target through
 * the clone map.
 */
#include "platform/binding.h"

#include "platform/codec.h"
#include "platform/reflection.h"
#include "platform/resources.h"

namespace eng {

bool OpBinding::invoke() const {
  Component* c = target.get();
  return c && c->call(OpName::fromText(op), arg);
}

void Codec<OpBinding>::read(const Json& j, OpBinding& out, LoadContext& ctx, const JsonPath& at) {
  if (!j.is_object()) ctx.fail(at, "expected {\"object\", \"component\", \"op\"(, \"arg\")}");
  std::string object, component;
  for (auto& [key, value] : j.items()) {
    const JsonPath here = at / key;
    if (key == "object") {
      Codec<std::string>::read(value, object, ctx, here);
    } else if (key == "component") {
      Codec<std::string>::read(value, component, ctx, here);
    } else if (key == "op") {
      Codec<std::string>::read(value, out.op, ctx, here);
    } else if (key == "arg") {
      int v = 0;
      Codec<int>::read(value, v, ctx, here);
      out.arg = v;
    } else {
      ctx.fail(here, "unknown key");
    }
  }
  // Keys may come in any order, so completeness is checked after the loop; an empty string counts
  // as missing.
  if (object.empty() || component.empty() || out.op.empty())
    ctx.fail(at, "a binding needs \"object\", \"component\" and \"op\"");
  const ClassInfo* info = ctx.resources().classes().find(component);
  if (!info) ctx.fail(at / "component", "unknown component \"" + component + "\"");
  const OpInfo* op = info->op(OpName::fromText(out.op));
  if (!op) ctx.fail(at / "op", component + " has no operation \"" + out.op + "\"");
  // Only a surplus argument is an error: an operation that takes an int may be bound without one.
  if (out.arg && !op->takesInt) ctx.fail(at / "arg", component + "." + out.op + " takes no argument");
  std::string where = (at / "object").str();
  // The binding and the context are captured by reference, so both must stay at their addresses
  // until this callback has run.
  ctx.deferReference(object, where, [&out, &ctx, info, where, object](GameObject& target) {
    Component* c = target.getComponent(*info);
    if (!c) ctx.fail(where, "object \"" + object + "\" has no " + info->name());
    out.target = c;
  });
}

void Codec<OpBinding>::remap(OpBinding& b, const CloneMap& map) { Codec<Ref<Component>>::remap(b.target, map); }

}  // namespace eng
