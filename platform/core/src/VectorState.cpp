#include <platform/VectorState.h>

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

namespace {
bool hasAvx()
{
    // Also checks that the system saves the AVX registers.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}
} // namespace

void ClearUpperVectorState()
{
    static const bool avx = hasAvx();
    if (avx)
        asm volatile("vzeroupper");
}

#else

void ClearUpperVectorState() {}

#endif

} // namespace platform
