#pragma once
#include "pieces/character.h"
#include "world/world_pieces.h"

// A pig: a character that reports its death to the world, which counts it.
class TivPig : public CharacterVorrel, public CountedPig {
  ENG_COMPONENT(TivPig, CharacterVorrel)

 protected:
  void onDie(bool withEffect) override;
};
