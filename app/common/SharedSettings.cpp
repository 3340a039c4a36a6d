#include "common/SharedSettings.h"

#include "common/SettingsTable.h"

namespace common {

SharedSettings &Shared()
{
    static SharedSettings instance;
    return instance;
}

QString DefaultArtLibPath()
{
    return DefaultSetting(settings::MyArtLibPath);
}

QString DefaultAddInPath()
{
    return DefaultSetting(settings::AddInPath);
}

} // namespace common
