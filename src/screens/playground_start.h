#pragma once
// Starts the level placed in a scene as soon as the scene opens, the way the
// level grid does when the player picks a level.
#include "platform/reflection.h"

class PlaygroundStart : public eng::Component {
  ENG_COMPONENT(PlaygroundStart, eng::Component)
  void start() override;
};
