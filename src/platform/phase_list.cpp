#include "platform/phase_list.h"

#include <algorithm>

namespace eng {

std::vector<PhaseList::Entry>::iterator PhaseList::at(std::uint64_t order) {
  return std::lower_bound(entries_.begin(), entries_.end(), order,
                          [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void PhaseList::insert(Component& c, std::uint64_t order) {
  auto it = at(order);
  if (static_cast<std::size_t>(it - entries_.begin()) < next_) ++next_;
  entries_.insert(it, {order, &c});
}

// A pass that starts thousands of components erases each from the front of its
// list: leaving holes keeps that from moving the rest of the list every time.
void PhaseList::erase(Component& c, std::uint64_t order) {
  auto it = at(order);
  while (it != entries_.end() && it->order == order && it->component != &c) ++it;
  if (it == entries_.end() || it->component != &c) return;
  it->component = nullptr;
  ++holes_;
  if (!running_) closeHoles();
}

void PhaseList::closeHoles() {
  if (holes_ == 0) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.component; });
  holes_ = 0;
}

}  // namespace eng
