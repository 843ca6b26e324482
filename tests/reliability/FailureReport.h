#pragma once

#include "StateComparison.h"

#include <QRect>

#include <cstdint>

namespace reliability {

// What a failed run tells: the seed, the action after which the window and the model parted,
// how, and the shortest sequence found that fails the same way on a fresh window, each action
// on a line of its own. The run's actions are made again from the seed and the window's start.
QString failureReport(std::uint64_t seed, long long failedAction, const Difference& difference,
                      QPoint startPlace, QRect screen);

} // namespace reliability
