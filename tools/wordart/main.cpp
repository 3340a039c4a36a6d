// gmr-wordart: words drawn large in characters, from the shell.

#include "WordArtCommand.h"
#include "WordArtOptions.h"

#include "tools/common/ToolStart.h"

int main(int argc, char **argv)
{
    using wordart::tool::WordArtOptions;
    return tools::RunTool(argc, argv,
                          tools::ToolDefinition<WordArtOptions>{
                              wordart::tool::WordArtToolInfo(), wordart::tool::AddWordArtOptions,
                              wordart::tool::ReadWordArtOptions,
                              // Drawing text needs a GUI application.
                              [](const WordArtOptions &) { return tools::ToolApplication::Gui; },
                              wordart::tool::RunWordArt});
}
