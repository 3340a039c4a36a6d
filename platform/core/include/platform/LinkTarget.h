#pragma once

// Where writing to a path lands. A symbolic link, or a chain of them, is
// followed to the path it finally names, which need not exist: a link
// that leads nowhere yet is written through, creating the file it names,
// and stays a link. A chain that does not end (a loop) is refused with
// ELOOP, "Too many levels of symbolic links", as the system refuses it.

#include <platform/Export.h>

#include <QString>

namespace platform {

struct PLATFORM_EXPORT LinkTarget {
    // The path to write to: `path` itself when it is no link.
    QString path;
    // errno of the failure (ELOOP), 0 when path is usable.
    int error = 0;

    bool isLink(const QString &given) const { return error == 0 && path != given; }
    // The system's text for error ("Too many levels of symbolic links").
    QString errorText() const;

    static LinkTarget resolve(const QString &path);
};

// The system's text for an errno value, as strerror gives it.
PLATFORM_EXPORT QString ErrorText(int error);

} // namespace platform
