#pragma once

#include <platform/Export.h>

namespace platform {

// The program's one uniform random source, seeded once from the clock.
class PLATFORM_EXPORT Random {
public:
    // A fresh uniform draw in [0, 1).
    static double uniform();
    // For tests that need a repeatable sequence.
    static void seed(unsigned long long value);
};

} // namespace platform
