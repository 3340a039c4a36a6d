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
};

} // namespace platform
