#include <platform/Random.h>

#include <chrono>
#include <random>

namespace platform {

namespace {
std::mt19937_64 &generator()
{
    // Seeded once: re-seeding from the clock per draw would repeat the same
    // number for every draw within one clock tick.
    static std::mt19937_64 engine(
        static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return engine;
}
} // namespace

double Random::uniform()
{
    // 53 random bits scaled into [0, 1); never 1.0.
    return static_cast<double>(generator()() >> 11) * 0x1p-53;
}

void Random::seed(unsigned long long value) { generator().seed(value); }

} // namespace platform
