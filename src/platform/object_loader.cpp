/*
 * Builds trees of game objects from JSON, either one template root or a scene's list of roots. The
 * text is parsed first, then ObjectBuilder walks the objects, their components and children,
 * taking templates from the ResourceStore. References between objects are resolved last, once the
 * whole tree stands, so one may name an object that comes later in the data. A LoadContext shared
 * by these steps reports failures along with the JsonPath where they arose.
 */
#include "platform/object_loader.h"

#include <fstream>
#include <sstream>

#include "platform/clone.h"
#include "platform/reflection.h"
#include "platform/resources.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Whatever the JSON library refuses (bad syntax, a number past a double's range) is a load error.
template <class Input>
Json parsed(Input& in, const std::string& file) {
  try {
    return Json::parse(in);
  } catch (const Json::exception& e) {
    // Turned into a LoadError with the file's name, so callers need not know the JSON library's
    // exceptions.
    throw LoadError(file + ": not valid JSON: " + e.what());
  }
}

}  // namespace

Json readJsonFile(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw LoadError(file.string() + ": cannot be read");
  return parsed(in, file.string());
}

// Here file only names the source in error messages; nothing is opened.
Json parseJson(std::string_view text, const std::string& file) { return parsed(text, file); }

namespace {

// No real scene nests deeper than a few dozen; past this, data is broken or hostile,
// and building it would run the stack out.
constexpr std::size_t kMaxNesting = 100;
// Beyond these a position leaves the world the physics can hold, and a scale makes
// shapes no level has.
constexpr Limits kWorldPositions{-1e4, 1e4};
constexpr Limits kScales{-1e3, 1e3};

// Keeps references to the context and store, so both must outlive it. The code after each
// ctx_.fail counts on that call not returning.
class ObjectBuilder {
 public:
  ObjectBuilder(LoadContext& ctx, ResourceStore& store) : ctx_(ctx), store_(store) {}

  // Makes one object and, by recursion, everything under it. The template is cloned before any
  // other key is read, so the object's own keys change the copy whatever their order. The root has
  // nesting 0 and each child one more; 100 still passes and 101 fails.
  std::unique_ptr<GameObject> build(const Json& j, const JsonPath& at, std::size_t nesting = 0) {
    if (!j.is_object()) ctx_.fail(at, "expected an object, found " + jsonTypeName(j));
    if (nesting > kMaxNesting) ctx_.fail(at, "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
    auto obj = j.contains("template") ? fromTemplate(j["template"], at / "template") : std::make_unique<GameObject>();
    for (auto& [key, value] : j.items()) {
      // Needs a name of its own: steps made from it point back to it, and JsonPath refuses to
      // build on a temporary.
      const JsonPath here = at / key;
      if (key == "template") continue;
      if (key == "name") {
        std::string name;
        Codec<std::string>::read(value, name, ctx_, here);
        obj->setName(std::move(name));
      } else if (key == "tag") {
        std::string tag;
        Codec<std::string>::read(value, tag, ctx_, here);
        obj->setTag(std::move(tag));
      } else if (key == "active") {
        bool active = true;
        Codec<bool>::read(value, active, ctx_, here);
        obj->setActive(active);
      } else if (key == "position") {
        Vec3 p;
        Codec<Vec3>::read(value, p, ctx_, here);
        detail::checkLimits(p, kWorldPositions, ctx_, here);
        obj->setLocalPosition(p);
      } else if (key == "rotation") {
        float r = 0;
        Codec<float>::read(value, r, ctx_, here);
        obj->setLocalRotation(r);
      } else if (key == "scale") {
        obj->setLocalScale(readScale(value, here));
      } else if (key == "components") {
        if (!value.is_array()) ctx_.fail(here, "expected an array of components");
        for (std::size_t i = 0; i < value.size(); ++i) readComponent(*obj, value[i], here / i);
      } else if (key == "children") {
        if (!value.is_array()) ctx_.fail(here, "expected an array of objects");
        // Children are not matched with those a template brought; each entry is built as a new
        // object.
        for (std::size_t i = 0; i < value.size(); ++i) obj->adoptChild(build(value[i], here / i, nesting + 1));
      } else {
        ctx_.fail(here, "unknown key");
      }
    }
    return obj;
  }

 private:
  std::unique_ptr<GameObject> fromTemplate(const Json& j, const JsonPath& at) {
    std::string path;
    Codec<std::string>::read(j, path, ctx_, at);
    std::shared_ptr<const Template> t;
    try {
      t = store_.load<Template>(path);
    } catch (const InvalidCastError&) {
      // Caught ahead of LoadError so that it leaves unchanged, without the template's path wrapped
      // around it.
      throw;
    } catch (const LoadError& e) {
      ctx_.fail(at, "in template \"" + path + "\": " + e.what());
    }
    if (!t) ctx_.fail(at, "no template \"" + path + "\"");
    // The loaded template is shared and const, so each object gets a copy it can change.
    return cloneTree(t->root());
  }

  // A single number scales all axes alike: 2 gives (2, 2, 2). A value with two entries gets z = 1.
  // Limits are checked after this filling in.
  Vec3 readScale(const Json& j, const JsonPath& at) {
    Vec3 s;
    if (j.is_number()) {
      Codec<float>::read(j, s.x, ctx_, at);
      s = {s.x, s.x, s.x};
    } else {
      Codec<Vec3>::read(j, s, ctx_, at);
      if (j.size() == 2) s.z = 1;
    }
    detail::checkLimits(s, kScales, ctx_, at);
    return s;
  }

  void readComponent(GameObject& obj, const Json& j, const JsonPath& at) {
    if (!j.is_object()) ctx_.fail(at, "expected a component object");
    if (!j.contains("type") || !j["type"].is_string()) ctx_.fail(at, "a component needs a \"type\"");
    std::string type = j["type"].get<std::string>();
    const ClassInfo* info = store_.classes().find(type);
    if (!info) ctx_.fail(at / "type", "unknown component \"" + type + "\"");
    Component* c = nullptr;
    // Looks for a component of exactly this class first. One that came with the template is then
    // changed field by field, keeping the fields not listed, and a second entry of the same type
    // changes the first component instead of adding another.
    for (std::size_t i = 0; i < obj.componentCount() && !c; ++i)
      if (&obj.componentAt(i).classInfo() == info) c = &obj.componentAt(i);
    if (!c) {
      if (!info->create()) ctx_.fail(at / "type", "component \"" + type + "\" cannot be created from data");
      c = &obj.addComponent(*info);
    }
    for (auto& [key, value] : j.items()) {
      const JsonPath here = at / key;
      if (key == "type") continue;
      // Handled before the class's fields, so a field called "enabled" would not be reached from
      // data.
      if (key == "enabled") {
        bool on = true;
        Codec<bool>::read(value, on, ctx_, here);
        c->setEnabled(on);
        continue;
      }
      const FieldInfo* f = info->field(key);
      if (!f) ctx_.fail(here, "unknown field \"" + key + "\" of " + type);
      f->read(*c, value, ctx_, here);
    }
  }

  LoadContext& ctx_;
  ResourceStore& store_;
};

}  // namespace

std::unique_ptr<GameObject> loadTemplateJson(const Json& j, const std::string& file, ResourceStore& store) {
  LoadContext ctx(file, &store);
  auto root = ObjectBuilder(ctx, store).build(j, JsonPath());
  GameObject* r = root.get();
  // Paths start below the root: an empty path or "." means the root itself, and others go to
  // findChild.
  ctx.resolveReferences(
      [r](const std::string& path) -> GameObject* { return path.empty() || path == "." ? r : r->findChild(path); });
  return root;
}

std::vector<std::unique_ptr<GameObject>> loadSceneJson(const Json& j, const std::string& file, ResourceStore& store) {
  LoadContext ctx(file, &store);
  if (!j.is_object() || !j.contains("objects")) ctx.fail("", "a scene needs an \"objects\" array");
  const JsonPath top;
  for (auto& [key, value] : j.items())
    if (key != "objects") ctx.fail(top / key, "unknown key");
  const Json& list = j["objects"];
  if (!list.is_array()) ctx.fail("/objects", "expected an array of objects");
  std::vector<std::unique_ptr<GameObject>> roots;
  ObjectBuilder builder(ctx, store);
  // Kept in a variable because every object's path points back to it while the loop runs.
  const JsonPath objects = top / "objects";
  for (std::size_t i = 0; i < list.size(); ++i) roots.push_back(builder.build(list[i], objects / i));
  // Paths start with a root's name: "A/B/C" finds root A, then asks it for "B/C", and plain "A" is
  // the root itself. Where roots share a name, the first in the list is taken.
  ctx.resolveReferences([&roots](const std::string& path) -> GameObject* {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots)
      if (r->name() == first) return slash == std::string::npos ? r.get() : r->findChild(path.substr(slash + 1));
    return nullptr;
  });
  return roots;
}

std::unique_ptr<GameObject> loadTemplateFile(const fs::path& file, ResourceStore& store) {
  auto root = loadTemplateJson(readJsonFile(file), file.string(), store);
  // A root called "GameObject" takes the file's name without its extension, so ball.json gives
  // "ball". This holds even if the data spelled out that name.
  if (root->name() == "GameObject") root->setName(file.stem().string());
  return root;
}

std::vector<std::unique_ptr<GameObject>> loadSceneFile(const fs::path& file, ResourceStore& store) {
  return loadSceneJson(readJsonFile(file), file.string(), store);
}

}  // namespace eng
