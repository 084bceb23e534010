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

void PhaseList::erase(Component& c, std::uint64_t order) {
  auto it = at(order);
  if (it == entries_.end() || it->component != &c) return;
  if (static_cast<std::size_t>(it - entries_.begin()) < next_) --next_;
  entries_.erase(it);
}

}  // namespace eng
