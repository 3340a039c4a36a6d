/*
 * Fixes each module window's left-bar button and maps a button back to its module. It also gives
 * the start-up steps, with the splash percent shown before each one, and the order in which the
 * main window closes the windows.
 */
#include "common/ModuleKind.h"

namespace common {

int LeftBarIndex(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::ArtLibrary:
        return 0;
    case ModuleKind::WordArt:
        return 1;
    case ModuleKind::FreeDraw:
        return 2;
    case ModuleKind::ImageConversion:
        return 3;
    case ModuleKind::AsciiAnimation:
        // Buttons 4, 6, 7 and 8 belong to no module, so ModuleAtLeftBarIndex gives none for them.
        return 5;
    case ModuleKind::AddInManager:
        return 9;
    case ModuleKind::ImageEditor:
        return kNoLeftBarButton;
    }
    return kNoLeftBarButton;
}

std::optional<ModuleKind> ModuleAtLeftBarIndex(int index)
{
    // Searching through LeftBarIndex keeps the two mappings inverse to each other. ImageEditor is
    // left out because it has no button. For example, 5 gives AsciiAnimation and 4 gives nothing.
    for (ModuleKind kind : {ModuleKind::ArtLibrary, ModuleKind::WordArt, ModuleKind::FreeDraw,
                            ModuleKind::ImageConversion, ModuleKind::AsciiAnimation, ModuleKind::AddInManager})
        if (LeftBarIndex(kind) == index)
            return kind;
    return std::nullopt;
}

const std::vector<StartupStep> &StartupSequence()
{
    // Image Conversion and the image editor start together in one step, after the splash shows 30.
    static const std::vector<StartupStep> sequence{
        {10, {ModuleKind::FreeDraw}},       {30, {ModuleKind::ImageConversion, ModuleKind::ImageEditor}},
        {50, {ModuleKind::AsciiAnimation}}, {70, {ModuleKind::AddInManager}},
        {80, {ModuleKind::WordArt}},        {95, {ModuleKind::ArtLibrary}},
    };
    return sequence;
}

const std::array<ModuleKind, 6> &ClosingOrder()
{
    static const std::array<ModuleKind, 6> order{
        ModuleKind::ImageConversion, ModuleKind::AddInManager, ModuleKind::WordArt,
        ModuleKind::FreeDraw,        ModuleKind::ImageEditor,  ModuleKind::AsciiAnimation,
    };
    return order;
}

} // namespace common
