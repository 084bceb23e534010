#pragma once
// A line the player must read whatever the game is showing ("Progress cannot be
// saved: ..."), drawn by the display over everything for a while. One engine
// service: engine.service<Notice>().
#include <string>
#include <string_view>

namespace eng {

class Notice {
 public:
  static constexpr float kShownSeconds = 8;

  // Replaces any earlier notice; shown from `now` (the clock's unscaled time).
  void post(std::string text, float now) {
    text_ = std::move(text);
    until_ = now + kShownSeconds;
  }
  // Empty once shown long enough.
  std::string_view current(float now) const { return now < until_ ? std::string_view(text_) : std::string_view(); }

 private:
  std::string text_;
  float until_ = 0;
};

}  // namespace eng
