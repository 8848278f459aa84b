// The player's pseudo-random draws: one generator (the player owns one) with
// a fixed seed, never taken from the clock, so every run of the program
// draws the same sequence. The start-up takes one draw and throws it away;
// random play draws from the same generator.
#pragma once

#include <random>

namespace tivolane {

class RandomDraws {
  public:
    // A number drawn uniformly from [0, 1).
    double Next();
    // floor(count x Next()), an index in 0..count-1; 0 when count < 1.
    int Index(int count);

  private:
    std::mt19937 engine_;  // default seed
};

}  // namespace tivolane
