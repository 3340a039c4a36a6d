/*
 * Moves the buffered body into the scratch file, rewinds the file, and appends all of it to the
 * output in 4 MiB blocks.
 */
#include "conversion/engine/ScratchCopy.h"

namespace conversion {

bool CopyScratchBehind(OutputBuffer &body, QFileDevice &scratch, OutputBuffer &out)
{
    if (!body.flush() || !scratch.flush() || !scratch.seek(0))
        return false;
    constexpr qint64 kBlock = 4 << 20;
    for (;;) {
        char *at = out.reserve(kBlock);
        // Reads straight into space reserved in the output; only the bytes read are committed, and
        // a read of 0 marks the end.
        const qint64 got = scratch.read(at, kBlock);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        out.commit(at + got);
        out.flushIfLarge();
    }
}

} // namespace conversion
