#pragma once

#include <platform/Export.h>

#include <QString>

namespace platform {

// The per-user settings store under the application key "Glyphmoor": an
// INI file in the user's configuration folder, in the form Qt's settings
// classes read and write. A change replaces the file through AtomicFile,
// so a failed write keeps every setting the file held.
class PLATFORM_EXPORT SettingsStore {
public:
    static QString get(const QString &section, const QString &key, const QString &defaultValue);
    // False, with the file as it was, when the value could not be stored.
    static bool set(const QString &section, const QString &key, const QString &value);
    // The settings file.
    static QString filePath();
};

} // namespace platform
