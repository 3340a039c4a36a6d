#pragma once

// Included as "tools/common/PictureProblem.h".

#include <QString>

namespace tools {

// Why a picture file that a tool could not read is unreadable, as a short
// cause for "cannot read picture 'X': CAUSE": the system's reason when the
// file cannot be opened ("No such file or directory", "Permission
// denied"), "not a regular file", or the decoder's reason.
QString PictureProblem(const QString &path);

} // namespace tools
