#pragma once

// The one way the program replaces a file. The new bytes go to a temporary
// file beside the target (a short name when the target's own name leaves
// no room for a suffix); every write, the sync and the close are checked,
// and only a complete file is renamed over the target. On any failure the
// temporary file is removed and the old file stays exactly as it was.
//
// A link is written through (its target is replaced, or created when the
// link leads nowhere yet, and the link stays; a loop of links is refused);
// a replaced file keeps its mode, a new one gets the user's default.
// Anything but a regular file (a folder, a FIFO, a device) is refused.

#include <platform/Export.h>

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

class PLATFORM_EXPORT AtomicFile {
public:
    // False, with the old file untouched, when anything failed.
    static bool replace(const QString &path, QByteArrayView bytes);
    // Why the last replace() on this thread failed, as the system says it
    // ("No space left on device"); "" after a success.
    static QString lastError();

    // The temporary name the next replacement of path starts from (its
    // "XXXXXX" is made unique on creation).
    static QString temporaryTemplate(const QString &path);

    // The steps of a replacement, for tests that make one of them fail as
    // a full disk or a failing device would.
    enum class Step { Create, Write, Sync, Close, Rename };
    static void failStepForTesting(std::optional<Step> step);
};

} // namespace platform
