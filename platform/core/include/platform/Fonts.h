#pragma once

#include <platform/Export.h>

#include <QFont>
#include <QString>

namespace platform {

class PLATFORM_EXPORT Fonts {
public:
    static constexpr int kDpi = 96;

    // Maps the Windows font names the program uses to installed fonts.
    // Idempotent.
    static void installSubstitutions();
    // A font sized in points at 96 dpi, whatever the device (9 pt = 12 px).
    static QFont make(const QString &name, double points, bool bold = false, bool italic = false);
    static int pointsToPixels(double points);

    // Family names as people write them. The font database, and
    // QFontInfo::family(), add the foundry when two make a family of one
    // name ("Nimbus Sans [urw]"); a name typed or saved has none. Every
    // check of a font's name goes through these.
    // The family without a foundry suffix.
    static QString familyName(const QString &family);
    // The same family, whatever the case and the foundries.
    static bool sameFamily(const QString &a, const QString &b);
    // Some installed family has this name: a font is "not installed" only
    // when none has. Needs a GUI application.
    static bool installed(const QString &name);
};

} // namespace platform
