/*
 * Advances the splash clock: the counter sets the bar end, and past kLimit each tick lowers alpha
 * by 5 until it drops below 0.
 */
#include "player/startup/splash.h"

namespace tivolane {

SplashProgress::Step SplashProgress::Tick() {
    Step step;
    ++counter_;
    if (counter_ > kLimit) {
        alpha_ -= 5;
        if (alpha_ < 0) {
            step.close = true;
            return step;
        }
        step.opacity = alpha_;
    }
    step.barEnd = counter_;
    return step;
}

}  // namespace tivolane
