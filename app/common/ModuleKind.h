#pragma once

// The module windows of the program and where each one comes in the
// start-up, on the left bar and in the closing order.

#include <array>
#include <optional>
#include <vector>

namespace common {

enum class ModuleKind {
    ArtLibrary,
    WordArt,
    FreeDraw,
    ImageConversion,
    ImageEditor,
    AsciiAnimation,
    AddInManager,
};

inline constexpr int kLeftBarButtons = 10;
inline constexpr int kNoLeftBarButton = -1;

// Index of the module's left-bar button; kNoLeftBarButton for the image
// editor, which the Image Conversion window opens.
int LeftBarIndex(ModuleKind kind);
// The module a left-bar button opens; none for the hidden buttons.
std::optional<ModuleKind> ModuleAtLeftBarIndex(int index);

struct StartupStep {
    int splashPercent; // shown before the step runs
    std::vector<ModuleKind> modules;
};
// The module start-ups in the order they run.
const std::vector<StartupStep> &StartupSequence();

// The module windows the main window closes one by one when it closes; the
// art library is not among them.
const std::array<ModuleKind, 6> &ClosingOrder();

} // namespace common
