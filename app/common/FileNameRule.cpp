#include "common/FileNameRule.h"

#include <QFile>

#include <climits>

namespace common {

QString FileNameRule::ForbiddenChars() { return QStringLiteral("\\/:*?\"<>|"); }

bool FileNameRule::HasForbiddenChar(const QString &name)
{
    const QString forbidden = ForbiddenChars();
    for (QChar ch : name)
        if (forbidden.contains(ch))
            return true;
    return false;
}

bool FileNameRule::IsAcceptable(const QString &name, QStringView extension)
{
    if (name.isEmpty() || name.startsWith(u'.') || HasForbiddenChar(name))
        return false;
    for (const QChar ch : name)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            return false;
    // The temporary file of a save gets a short name of its own, so the
    // file name itself may use the whole length.
    return QFile::encodeName(name + extension.toString()).size() <= NAME_MAX;
}

} // namespace common
