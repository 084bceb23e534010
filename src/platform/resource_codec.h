/*
 * Turns a path in JSON into a shared resource from the context's store, and reports failures with
 * the field's position.
 */
#pragma once
// A field that names a resource: its path, or null for none.
#include <memory>
#include <string>

#include "platform/codec.h"
#include "platform/resources.h"

namespace eng {

template <class R>
requires requires { ResourceTraits<R>::folder; }
struct Codec<std::shared_ptr<const R>> {
  static void read(const Json& j, std::shared_ptr<const R>& out, LoadContext& ctx, const JsonPath& at) {
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string())
      ctx.fail(at, std::string("expected a ") + ResourceTraits<R>::kind + " path, found " + jsonTypeName(j));
    try {
      out = ctx.resources().template load<R>(j.get<std::string>());
    } catch (const InvalidCastError&) {
      // InvalidCastError derives from LoadError, so its clause must stand first; it passes on
      // unwrapped and keeps its type.
      throw;
    } catch (const LoadError& e) {
      ctx.fail(at, std::string("in ") + ResourceTraits<R>::kind + " \"" + j.get<std::string>() + "\": " + e.what());
    }
    // load gives null for a missing file, which is an error here, unlike a JSON null.
    if (!out) ctx.fail(at, std::string("no ") + ResourceTraits<R>::kind + " \"" + j.get<std::string>() + "\"");
  }
  static void remap(std::shared_ptr<const R>&, const CloneMap&) {}
};

}  // namespace eng
