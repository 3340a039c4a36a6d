#pragma once

// Included as "tools/common/ToolNames.h".
// File names as the system hands them over. A name is bytes, not text: a
// byte that is not part of valid UTF-8 is kept in the QString as the lone
// surrogate U+DC80..U+DCFF, so the exact bytes come back for the system
// calls and no two names become one. Messages show such a byte as U+FFFD.
// The names of open descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N)
// are written into the descriptor itself, as into standard output.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tools {

// One argument of argv; invalid UTF-8 bytes kept as escapes.
QString DecodeArgument(const char *bytes);
QStringList DecodeArguments(int argc, char **argv);

// The exact bytes of a name read by DecodeArgument.
QByteArray NativeName(const QString &name);

// An argument that is text, not a name: bytes that are not UTF-8 are
// U+FFFD, as in any text read from UTF-8.
QString TextArgument(const QString &argument);

// True when `name` holds bytes that are not UTF-8: Qt's file classes
// cannot open it by that name.
bool HasRawBytes(const QString &name);

// A name Qt's file classes open as the file `name` names: `name` itself,
// or for a name with raw bytes "/proc/self/fd/N" of a descriptor that
// holds it (held open until the process ends; one descriptor a name,
// however often it is asked for). A name that cannot be
// opened is given back as it is, for the open to report.
QString OpenablePath(const QString &name);

// The descriptor a name such as /dev/stdout, /dev/fd/3 or /proc/self/fd/3
// stands for, when that descriptor is open in this process.
std::optional<int> NamedDescriptor(const QString &name);

} // namespace tools
