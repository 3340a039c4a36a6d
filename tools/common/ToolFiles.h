#pragma once

// Included as "tools/common/ToolFiles.h": file helpers the tools share.

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace tools {

// The permissions a file created by the user's shell would get (0666 less
// the umask), for a new output that is renamed into place.
QFileDevice::Permissions DefaultFilePermissions();

// Writes every byte of `bytes` to `fd`, again where a signal cut a write
// short; false with errno set (ENOSPC for a write that took nothing) when
// a write fails.
bool WriteAll(int fd, QByteArrayView bytes);

// Creates or empties path and writes bytes, every write and the close
// checked; false with the system's reason in cause ("No space left on
// device") when any of them fails.
bool WriteWholeFile(const QString &path, QByteArrayView bytes, QString &cause);

// Makes the folder `path` and the folders above it that are missing
// (names as ToolNames.h keeps them); false when it cannot.
bool MakeFolders(const QString &path);

} // namespace tools
