/*
 * Turns by Speed times the frame's duration, so 200 gives 10 degrees in 0.05 seconds at any frame
 * rate.
 */
#include "presentation/rotate_script.h"

#include "platform/class_builder.h"
#include "platform/engine.h"

void RotateScript::describe(eng::ClassBuilder<RotateScript>& b) { b.field("Speed", &RotateScript::Speed); }

void RotateScript::update() {
  gameObject().setLocalRotation(gameObject().localRotation() + Speed * engine().time().deltaTime());
}
