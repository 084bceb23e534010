#pragma once
// The resource store: templates, sprites, sound clips and other data by path,
// loaded once and shared. Paths carry no extension ("Prefabs/GameWorld/Slingshot").
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/codec_fwd.h"
#include "platform/game_object.h"

namespace eng {

class ClassRegistry;
class ResourceStore;

// Asked for a resource of one kind and found another.
class InvalidCastError : public LoadError {
 public:
  using LoadError::LoadError;
};

// An object tree that is cloned into the scene, never run itself.
class Template {
 public:
  Template(std::string path, std::unique_ptr<GameObject> root) : path_(std::move(path)), root_(std::move(root)) {}
  const std::string& path() const { return path_; }
  const std::string& name() const { return root_->name(); }
  const GameObject& root() const { return *root_; }

 private:
  std::string path_;
  std::unique_ptr<GameObject> root_;
};

// Each kind says where it lives and how it loads:
//   folder, extension, static std::shared_ptr<R> load(file, path, store).
template <class R>
struct ResourceTraits;

template <>
struct ResourceTraits<Template> {
  static constexpr const char* folder = "templates";
  static constexpr const char* extension = ".json";
  static constexpr const char* kind = "template";
  static std::shared_ptr<Template> load(const std::filesystem::path& file, const std::string& path,
                                        ResourceStore& store);
};

class ResourceStore {
 public:
  // Roots are searched in order: the asset folder, then generated content.
  ResourceStore(std::vector<std::filesystem::path> roots, const ClassRegistry& classes)
      : roots_(std::move(roots)), classes_(classes) {}

  const ClassRegistry& classes() const { return classes_; }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  std::optional<std::filesystem::path> locate(std::string_view folder, std::string_view path,
                                              std::string_view extension) const;

  // Null when there is no such resource.
  template <class R>
  std::shared_ptr<const R> load(std::string_view path) {
    using T = ResourceTraits<R>;
    auto key = std::make_pair(std::type_index(typeid(R)), std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<const R>(it->second);
    auto file = locate(T::folder, path, T::extension);
    if (!file) return nullptr;
    auto guard = enter(key.second, *file);
    std::shared_ptr<const R> r = T::load(*file, key.second, *this);
    cache_[key] = r;
    return r;
  }

  template <class R>
  std::shared_ptr<const R> require(std::string_view path) {
    auto r = load<R>(path);
    if (!r)
      throw LoadError(std::string("no ") + ResourceTraits<R>::kind + " \"" + std::string(path) + "\" under " +
                      describeRoots(ResourceTraits<R>::folder));
    return r;
  }

  // Every resource directly under a folder, in name order, with its name. A
  // resource of another kind there is an invalid-cast error; no folder, no entries.
  template <class R>
  std::vector<std::pair<std::string, std::shared_ptr<const R>>> loadAll(std::string_view folder) {
    std::vector<std::pair<std::string, std::shared_ptr<const R>>> out;
    for (const auto& [stem, file] : listFolder(ResourceTraits<R>::folder, folder)) {
      if (file.extension() != ResourceTraits<R>::extension)
        throw InvalidCastError(file.string() + ": is not a " + ResourceTraits<R>::kind);
      std::string path = folder.empty() ? stem : std::string(folder) + "/" + stem;
      out.emplace_back(stem, load<R>(path));
    }
    return out;
  }

 private:
  struct LoadingGuard {
    std::set<std::string>* set;
    std::string key;
    ~LoadingGuard() { set->erase(key); }
  };
  LoadingGuard enter(const std::string& path, const std::filesystem::path& file);
  std::vector<std::pair<std::string, std::filesystem::path>> listFolder(std::string_view kindFolder,
                                                                        std::string_view folder) const;
  std::string describeRoots(std::string_view kindFolder) const;

  std::vector<std::filesystem::path> roots_;
  const ClassRegistry& classes_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
  std::set<std::string> loading_;
};

using TemplateRef = std::shared_ptr<const Template>;

}  // namespace eng
