#pragma once

#include <platform/Export.h>

#include <QString>

namespace platform {

class PLATFORM_EXPORT Paths {
public:
    // The folder of the running executable, without a trailing separator.
    static QString programFolder();
    static QString separator() { return QStringLiteral("/"); }
    // The per-user folder that stands in for the Windows directory
    // (e.g. ~/.local/share/Glyphmoor), created with mode 0700 on first use.
    static QString windowsDir();
};

} // namespace platform
