// sfxsynth RECIPE.json OUT.wav: renders one sound recipe to a mono 16-bit WAV.
#include <exception>
#include <iostream>

#include "recipe_parser.h"
#include "render.h"
#include "sample_rate.h"
#include "wav.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sfxsynth RECIPE.json OUT.wav\n";
    return 2;
  }
  try {
    const synth::Recipe recipe = synth::loadRecipe(argv[1]);
    synth::writeWavFile(argv[2], synth::renderRecipe(recipe), synth::kSampleRate);
  } catch (const std::exception& error) {
    std::cerr << "sfxsynth: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
