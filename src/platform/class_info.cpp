/*
 * Keeps the description of a component class, its fields in a list and its operations in a map
 * keyed by the hash of their name, and a registry that finds classes by name. Loading and cloning
 * work from these lists.
 */
#include "platform/reflection.h"

namespace eng {

ClassInfo::ClassInfo(std::string name, const ClassInfo* base, std::type_index type,
                     std::unique_ptr<Component> (*factory)(), unsigned phases)
    : name_(std::move(name)), base_(base), type_(type), create_(factory), phases_(phases) {
  // Copied, not linked: the base must be fully described by now, as later additions to it do not
  // arrive here.
  if (base_) {
    fields_ = base_->fields_;
    ops_ = base_->ops_;
  }
}

const FieldInfo* ClassInfo::field(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

const OpInfo* ClassInfo::op(OpName name) const {
  auto it = ops_.find(name.hash());
  return it == ops_.end() ? nullptr : &it->second;
}

void ClassInfo::addField(FieldInfo f) {
  // A subclass may declare a field again; the later declaration wins.
  for (auto& existing : fields_)
    if (existing.name == f.name) {
      // Replaced in place, so the field keeps its inherited position in the order.
      existing = std::move(f);
      return;
    }
  fields_.push_back(std::move(f));
}

void ClassInfo::addOp(OpInfo op) {
  auto h = hashName(op.name);
  ops_[h] = std::move(op);  // an override replaces the inherited entry
}

// Keeps the address, so info must outlive the registry.
void ClassRegistry::add(const ClassInfo& info) { byName_[info.name()] = &info; }

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace eng
