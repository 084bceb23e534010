#pragma once
#include "pieces/character.h"

// A pig: a character that reports its death to the world.
class TivPig : public CharacterVorrel {
  ENG_COMPONENT(TivPig, CharacterVorrel)

 protected:
  void onDie(bool withEffect) override;
};
