#pragma once
// What a player expects of the back action (Escape, Android's back key): the
// open screen's way back, and on the home screen the question whether to quit.
// Leaving the program's focus while playing opens the pause screen.
#include "platform/reflection.h"

class BackKeyScript : public eng::Component {
  ENG_COMPONENT(BackKeyScript, eng::Component)

  void awake() override;
  void update() override;
  // The back action on whichever screen is open.
  void Back();
};
