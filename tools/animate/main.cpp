// gmr-animate: an animation page from the command line.

#include "AnimateCommand.h"
#include "AnimateOptions.h"

#include "tools/common/ToolStart.h"

#include <malloc.h>

int main(int argc, char **argv)
{
    // Every frame makes and frees buffers the size of its picture. Keeping
    // freed memory for the next frame, instead of handing it back to the
    // system and faulting it in again, halves the time on large pictures.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    using animate::AnimateOptions;
    return tools::RunTool(
        argc, argv,
        tools::ToolDefinition<AnimateOptions>{
            animate::toolInfo(), animate::declareOptions, animate::readCommandLine,
            // Measuring ink draws text.
            [](const AnimateOptions &) { return tools::ToolApplication::Gui; },
            [](const AnimateOptions &o) { return animate::AnimateCommand(o).run(); }});
}
