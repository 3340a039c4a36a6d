#pragma once

// The image-list file of the animation maker: UTF-8 text, one picture path
// per line, in frame order. A file that is not valid UTF-8 is read as code
// page 936, as older lists may be.

#include <QString>
#include <QStringList>

#include <optional>

namespace animation::ImageListFile {

// The paths, without blank lines; nothing when the file cannot be read.
std::optional<QStringList> read(const QString &path);
// Replaces the file in one step; false (old file untouched) on failure.
bool write(const QString &path, const QStringList &pictures);

} // namespace animation::ImageListFile
