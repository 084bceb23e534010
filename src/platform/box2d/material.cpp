/*
 * Loads a physics material by decoding its JSON file into a new object; it makes no checks beyond
 * those of the codec.
 */
#include "platform/object_loader.h"
#include "platform/physics.h"

namespace eng {

std::shared_ptr<PhysicsMaterial> ResourceTraits<PhysicsMaterial>::load(const std::filesystem::path& file,
                                                                       const std::string&, ResourceStore& store) {
  LoadContext ctx(file.string(), &store);
  auto m = std::make_shared<PhysicsMaterial>();
  Codec<PhysicsMaterial>::read(readJsonFile(file), *m, ctx, "");
  return m;
}

}  // namespace eng
