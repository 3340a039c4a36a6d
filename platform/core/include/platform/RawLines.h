#pragma once

// The lines of a text file as stored: each line's bytes and its own line
// end ("\r\n", "\n", "\r" or none on a last line), so that a file edited
// one line at a time keeps every other line byte for byte.

#include <platform/Export.h>

#include <QByteArray>
#include <QList>

namespace platform {

struct RawLine {
    QByteArray text;
    QByteArray end;
};

// CR LF, LF and a bare CR each end a line. Code page 936 trail bytes are
// never below 0x40, so a byte-level split cannot cut a character.
PLATFORM_EXPORT QList<RawLine> SplitRawLines(const QByteArray &data);
PLATFORM_EXPORT QByteArray JoinRawLines(const QList<RawLine> &lines);

} // namespace platform
