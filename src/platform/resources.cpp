/*
 * Finds resource files under the roots and tracks which paths are being loaded. The store's load
 * holds the guard from enter while the kind's loader runs, so a resource that reaches itself
 * through nested loads throws instead of recursing without end. listFolder serves loadAll, and
 * describeRoots words the error in require.
 */
#include "platform/resources.h"

#include <algorithm>

#include "platform/object_loader.h"

namespace eng {

namespace fs = std::filesystem;

std::optional<fs::path> ResourceStore::locate(std::string_view folder, std::string_view path,
                                              std::string_view extension) const {
  if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
  for (const auto& root : roots_) {
    // The extension is appended as text, so a dot in the name survives: "Cut.v2" with ".json"
    // gives "Cut.v2.json".
    fs::path file = root / folder / (std::string(path) + std::string(extension));
    std::error_code ec;
    // The earlier root wins; a file system error counts as not found and the search goes on.
    if (fs::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

ResourceStore::LoadingGuard ResourceStore::enter(const std::string& path, const fs::path& file) {
  if (!loading_.insert(path).second) throw LoadError(file.string() + ": refers to itself through \"" + path + "\"");
  // Returned as a temporary so that no copy is made: a destroyed copy would erase the key while
  // the load still runs.
  return LoadingGuard{&loading_, path};
}

std::vector<std::pair<std::string, fs::path>> ResourceStore::listFolder(std::string_view kindFolder,
                                                                        std::string_view folder) const {
  std::vector<std::pair<std::string, fs::path>> out;
  if (folder.find("..") != std::string_view::npos) return out;
  for (const auto& root : roots_) {
    fs::path dir = root / kindFolder / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file()) out.emplace_back(entry.path().stem().string(), entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string ResourceStore::describeRoots(std::string_view kindFolder) const {
  std::string s;
  for (const auto& r : roots_) s += (s.empty() ? "" : ", ") + (r / kindFolder).string();
  return s.empty() ? "(no asset folder)" : s;
}

std::shared_ptr<Template> ResourceTraits<Template>::load(const fs::path& file, const std::string& path,
                                                         ResourceStore& store) {
  return std::make_shared<Template>(path, loadTemplateFile(file, store));
}

}  // namespace eng
