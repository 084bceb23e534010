#pragma once
// Builds object trees from JSON scene and template files.
//
// An object: {"name", "tag", "active", "position": [x, y, z], "rotation": degrees,
//   "scale": [x, y(, z)], "template": "Prefabs/...", "components": [{"type": "Class",
//   "enabled": bool, "<field>": value, ...}], "children": [objects]}.
// With "template", the object starts as a copy of that template and the other keys
// override it; a component entry whose type the copy already has patches that one.
// A scene file is {"objects": [objects]}; a template file is one object.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec.h"
#include "platform/game_object.h"

namespace eng {

class ResourceStore;

Json readJsonFile(const std::filesystem::path& file);
// The same for text already read, named `file` in errors.
Json parseJson(std::string_view text, const std::string& file);
std::unique_ptr<GameObject> loadTemplateFile(const std::filesystem::path& file, ResourceStore& store);
std::vector<std::unique_ptr<GameObject>> loadSceneFile(const std::filesystem::path& file, ResourceStore& store);
// The same from text in memory; `file` names it in errors.
std::unique_ptr<GameObject> loadTemplateJson(const Json& j, const std::string& file, ResourceStore& store);
std::vector<std::unique_ptr<GameObject>> loadSceneJson(const Json& j, const std::string& file, ResourceStore& store);

}  // namespace eng
