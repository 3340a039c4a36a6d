#pragma once

// The state every module window shares, set up by the start-up. One
// instance lives for the whole run; the module context hands it on.

#include <platform/Colour.h>

#include <QString>

#include <cstdint>

namespace common {

struct SharedSettings {
    // The folder that stands in for the Windows directory (scratch files).
    QString gWindowsDir;
    // Font name of the character-art views.
    QString gDisplayFont;
    // Background of the module windows' panels.
    platform::Colour gBackColor = platform::kWhite;
    QString gArtLibPath;
    QString gAddInPath;
    // Left-bar index of the module window shown last.
    std::int16_t gCurrentModule = 0;
};

SharedSettings &Shared();

// Where the art library and the add-ins live when no setting names a
// folder.
QString DefaultArtLibPath();
QString DefaultAddInPath();

} // namespace common
