/*
 * Turns its object by Speed per second, whatever the frame rate.
 */
#include "presentation/rotate_script.h"

#include "platform/engine.h"

void RotateScript::update() {
  gameObject().setLocalRotation(gameObject().localRotation() + Speed * engine().time().deltaTime());
}
