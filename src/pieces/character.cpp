/*
 * Finds the piece's animator on waking and keeps a blink timer going by having each Blink schedule
 * the next.
 */
#include "pieces/character.h"

#include "platform/class_builder.h"

void CharacterVorrel::describe(eng::ClassBuilder<CharacterVorrel>& b) {
  b.field("_maxTimeToBlink", &CharacterVorrel::_maxTimeToBlink).op("Blink", &CharacterVorrel::Blink);
}

void CharacterVorrel::awake() {
  GameObjectVorrel::awake();
  _animator = gameObject().getComponent<eng::Animator>();
  Invoke("Blink", randomPause(_maxTimeToBlink));
}

bool CharacterVorrel::IsIdle() const {
  auto* animator = _animator.get();
  return animator && animator->currentStateName(0) == "idle";
}

void CharacterVorrel::Blink() {
  // Another state is never cut short by a blink, and IsIdle has already ruled out a null animator.
  if (IsIdle()) _animator->Play("blink", 0);
  Invoke("Blink", randomPause(_maxTimeToBlink));
}
