/*
 * Begins play through PlayUI when the component starts, and throws if no PlayingScript is
 * registered.
 */
#include "screens/playground_start.h"

#include <stdexcept>

#include "screens/playing_script.h"

void PlaygroundStart::start() {
  PlayingScript* playing = PlayingScript::Instance(engine()).get();
  if (!playing) throw std::runtime_error("PlaygroundStart needs a PlayingScript in the scene");
  playing->PlayUI(0);
}
