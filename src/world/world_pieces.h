#pragma once
// The birds and pigs as the world keeps them. BirdVorrel and TivPig implement
// these, so the world queues and counts them without including the pieces,
// which call into the world. A Ref to either reads empty once its piece is gone.
namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

class BirdVorrel;

// A bird in the world's queue; the head of the queue is the current bird.
class QueuedBird {
 public:
  // Set when the bird's turn comes; it clears itself once the bird rests on the slingshot.
  bool JumpToSlingshot = false;

  virtual ~QueuedBird() = default;
  // One step towards the select position; the world calls it every frame while
  // JumpToSlingshot is set.
  virtual void SetBirdOnSlingshot() = 0;
  virtual eng::Rigidbody2D& rigidBody() const = 0;
  // Has left the slingshot.
  virtual bool Launched() const = 0;
  virtual eng::GameObject& gameObject() const = 0;
  // The bird as the pieces know it, handed on to whoever asks for the current bird.
  virtual BirdVorrel& bird() = 0;
};

// A pig the world counts; the level is cleared once none is left.
class CountedPig {
 public:
  virtual ~CountedPig() = default;
};
