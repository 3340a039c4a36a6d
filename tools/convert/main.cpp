// gmr-convert: the conversion engine on the command line.

#include "ConvertCommand.h"
#include "ConvertOptions.h"

#include "tools/common/ToolStart.h"

int main(int argc, char **argv)
{
    using convert::ConvertOptions;
    return tools::RunTool(
        argc, argv,
        tools::ToolDefinition<ConvertOptions>{
            convert::toolInfo(), convert::declareOptions, convert::readCommandLine,
            // Text formats need no fonts.
            [](const ConvertOptions &o) {
                return o.drawsText() ? tools::ToolApplication::Gui : tools::ToolApplication::Core;
            },
            [](const ConvertOptions &o) { return convert::ConvertCommand(o).run(); }});
}
