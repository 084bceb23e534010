/*
 * Copies a tree of objects in two passes that share one CloneMap. The first builds the objects and
 * components, copies field values and records each old and new address; the second walks the copy
 * and re-points its references through the map.
 */
#include "platform/clone.h"

#include <stdexcept>

#include "platform/codec.h"
#include "platform/reflection.h"

namespace eng {
namespace {

std::unique_ptr<GameObject> copyObjects(const GameObject& from, CloneMap& map) {
  auto to = std::make_unique<GameObject>(from.name());
  to->setTag(from.tag());
  to->setActive(from.activeSelf());
  to->setLocalPosition(from.localPosition());
  to->setLocalRotation(from.localRotation());
  to->setLocalScale(from.localScale());
  map.add(from, *to);
  for (std::size_t i = 0; i < from.componentCount(); ++i) {
    const Component& c = from.componentAt(i);
    const ClassInfo& info = c.classInfo();
    Component& copy = to->addComponent(info);
    copy.setEnabled(c.enabled());
    // References copied here still point into the original tree until the second pass.
    for (const FieldInfo& f : info.fields()) f.copy(c, copy);
    map.add(c, copy);
  }
  for (std::size_t i = 0; i < from.childCount(); ++i) {
    auto child = copyObjects(from.child(i), map);
    to->adoptChild(std::move(child));
  }
  return to;
}

void remapTree(GameObject& obj, const CloneMap& map) {
  for (std::size_t i = 0; i < obj.componentCount(); ++i) {
    Component& c = obj.componentAt(i);
    for (const FieldInfo& f : c.classInfo().fields()) f.remap(c, map);
  }
  for (std::size_t i = 0; i < obj.childCount(); ++i) remapTree(obj.child(i), map);
}

}  // namespace

std::unique_ptr<GameObject> cloneTree(const GameObject& original) {
  CloneMap map;
  auto copy = copyObjects(original, map);
  // Must wait for the whole copy: a field may refer to an object that is built later than its
  // owner.
  remapTree(*copy, map);
  return copy;
}

}  // namespace eng
