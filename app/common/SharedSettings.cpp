#include "common/SharedSettings.h"

#include "common/SettingsTable.h"

#include <platform/Paths.h>

namespace common {

SharedSettings &Shared()
{
    static SharedSettings instance;
    return instance;
}

// The program's own folder is not writable once it is installed, so the
// default folders lie in the per-user data folder instead.
QString DefaultArtLibPath() { return platform::Paths::windowsDir() + QStringLiteral("/ArtLib"); }

QString DefaultAddInPath() { return platform::Paths::windowsDir() + QStringLiteral("/AddIn"); }

} // namespace common
