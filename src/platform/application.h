#pragma once
// The program around the game: quitting, the back action and focus. The host
// installs it and acts on it between frames.
#include "platform/engine.h"

namespace eng {

class Application : public Module {
 public:
  // Ends the program after this frame.
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Until the game says it handles the back action (Escape, Android's back
  // key) itself, back quits the program.
  void setHandlesBack(bool on) { handlesBack_ = on; }
  bool handlesBack() const { return handlesBack_; }

  // False while the program is in the background; game time stands still then.
  bool isFocused() const { return focused_; }
  void setFocused(bool focused) { focused_ = focused; }

 private:
  bool quit_ = false;
  bool handlesBack_ = false;
  bool focused_ = true;
};

}  // namespace eng
