#pragma once
// The components one frame step runs, kept in the order they joined the scene.
// A step may enable, disable or add components while the list is being run: a
// component that joins behind the one running is still reached in this pass, one
// that joins in front waits for the next, exactly as if the whole scene were walked.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

class Component;

class PhaseList {
 public:
  void insert(Component& c, std::uint64_t order);
  void erase(Component& c, std::uint64_t order);
  std::size_t size() const { return entries_.size() - holes_; }
  // Room for this many members, so that they can join later without growing the list.
  void makeRoom(std::size_t members) {
    if (entries_.capacity() < members) entries_.reserve(std::max(members, 2 * entries_.capacity()));
  }

  template <class F>
  void run(F&& step) {
    running_ = true;
    for (next_ = 0; next_ < entries_.size();)
      if (Component* c = entries_[next_++].component) step(*c);
    next_ = 0;
    running_ = false;
    closeHoles();
  }

 private:
  struct Entry {
    std::uint64_t order;
    Component* component;  // null: erased, the hole closed once no pass runs
  };
  std::vector<Entry>::iterator at(std::uint64_t order);
  void closeHoles();

  std::vector<Entry> entries_;
  std::size_t next_ = 0;  // the entry the running pass visits next
  std::size_t holes_ = 0;
  bool running_ = false;
};

}  // namespace eng
