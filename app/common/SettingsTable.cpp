/*
 * Reads and writes the program's settings through the platform settings store, with a default for
 * each key, and lets the program folder be overridden.
 */
#include "common/SettingsTable.h"

#include "common/SharedSettings.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/Paths.h>
#include <platform/SettingsStore.h>

#include <cstring>

namespace common {

namespace {
QString gProgramFolderOverride;

bool same(const SettingKey &a, const SettingKey &b)
{
    // Keys match by the text of their section and key, not by address, so a SettingKey built
    // elsewhere with equal strings still finds its default.
    return std::strcmp(a.section, b.section) == 0 && std::strcmp(a.key, b.key) == 0;
}
} // namespace

QString DefaultSetting(const SettingKey &key)
{
    if (same(key, settings::DisplayFont))
        return QStringLiteral("Courier New");
    if (same(key, settings::MyArtLibPath))
        return DefaultArtLibPath();
    if (same(key, settings::AddInPath))
        return DefaultAddInPath();
    if (same(key, settings::ProxyState))
        return QStringLiteral("0");
    if (same(key, settings::RemotePort))
        return QStringLiteral("80");
    // Keys not listed here, such as the proxy name, user name, password and window size, default
    // to an empty string.
    return QString();
}

QString ReadSetting(const SettingKey &key)
{
    // The default is worked out on every read, even when the store holds a value, so the default
    // folders are computed each time.
    return platform::SettingsStore::get(QLatin1String(key.section), QLatin1String(key.key), DefaultSetting(key));
}

bool WriteSetting(const SettingKey &key, const QString &value)
{
    return platform::SettingsStore::set(QLatin1String(key.section), QLatin1String(key.key), value.trimmed());
}

QString ProgramFolder()
{
    return gProgramFolderOverride.isEmpty() ? platform::Paths::programFolder() : gProgramFolderOverride;
}

void OverrideProgramFolder(const QString &folder) { gProgramFolderOverride = folder; }

} // namespace common
