#pragma once

#include <platform/Export.h>

#include <QString>

namespace platform {

// The per-user settings store under the application key "Glyphmoor".
class PLATFORM_EXPORT SettingsStore {
public:
    static QString get(const QString &section, const QString &key, const QString &defaultValue);
    static void set(const QString &section, const QString &key, const QString &value);
};

} // namespace platform
