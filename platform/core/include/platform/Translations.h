#pragma once

#include <platform/Export.h>

#include <QLocale>
#include <QString>

namespace platform {

// The folder of the windows' translations: beside the program as
// ../share/glyphmoor/translations, in the build tree as when installed.
PLATFORM_EXPORT QString TranslationsFolder();

// Makes the windows speak `locale`'s language: Qt's own translation of its
// dialogs and every glyphmoor_<folder>_<language>.qm of the translations
// folder that matches the locale. Earlier ones are removed first. Returns
// how many of the program's own translations were installed (0 for a
// language the program has none for; its texts then stay English).
PLATFORM_EXPORT int InstallTranslations(const QLocale &locale);

// Takes every installed translation out again: the texts are English.
PLATFORM_EXPORT void RemoveTranslations();

} // namespace platform
