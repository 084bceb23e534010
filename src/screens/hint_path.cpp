/*
 * Predicts a flight by repeating the physics step and keeping one position out of every `steps`: a
 * count of 3 with 2 steps gives the places after 0, 2 and 4 steps.
 */
#include "screens/hint_path.h"

std::vector<eng::Vec2> flightPoints(const Flight& flight, int steps, std::size_t count) {
  std::vector<eng::Vec2> out;
  eng::Vec2 at = flight.start, v = flight.velocity;
  while (out.size() < count) {
    out.push_back(at);
    for (int s = 0; s < steps; ++s) {
      // Drag divides the velocity rather than subtracting from it: with step 1/60 and drag 0.6 the
      // factor is 1/1.01, so a positive drag slows the body but never reverses it.
      v = (v + flight.gravity * flight.step) * (1 / (1 + flight.step * flight.drag));
      at = at + v * flight.step;
    }
  }
  return out;
}
