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

    // The same rules for a writer that streams into a file of its own.
    // Whether path is replaced at all: it is new or a regular file (a link
    // counts as the file it names); a FIFO or device is written straight
    // into instead.
    static bool replaceable(const QString &path);
    // Creates an empty temporary file beside the target, with the old
    // file's mode, and returns its name; "" when it cannot.
    static QString beginStaged(const QString &path);
    // The caller has written and closed `temporary`, checking each step:
    // renames it over the target (without forcing it to the disk first).
    // False (the temporary file removed, the old file as it was) when that
    // fails.
    static bool finishStaged(const QString &temporary, const QString &path);
    static void discardStaged(const QString &temporary);

    // The temporary name the next replacement of path starts from (its
    // "XXXXXX" is made unique on creation).
    static QString temporaryTemplate(const QString &path);

    // The steps of a replacement, for tests that make one of them fail as
    // a full disk or a failing device would.
    enum class Step { Create, Write, Sync, Close, Rename };
    static void failStepForTesting(std::optional<Step> step);
};

} // namespace platform
