#pragma once

#include <platform/Export.h>

namespace platform {

// On x86 processors with AVX, code built for plain SSE runs several times
// slower while the upper halves of the vector registers are marked in use,
// as library routines or the kernel can leave them between two rows of a
// loop: every SSE instruction then waits on a merge. Hot loops call this
// before each run over a row; it clears those halves where they exist and
// does nothing elsewhere.
PLATFORM_EXPORT void ClearUpperVectorState();

} // namespace platform
