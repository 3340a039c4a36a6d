#pragma once

// What a name the user types may be when it becomes a file name in one of
// the program's folders (an art library entry, an add-in description):
// exactly one visible file directly in that folder, which the folder's
// listing shows again and which can be saved.

#include <QString>
#include <QStringView>

namespace common {

class FileNameRule {
public:
    // The nine characters a name may not contain: "\/:*?", a double quote
    // and "<>|" (both separators among them).
    static QString ForbiddenChars();
    static bool HasForbiddenChar(const QString &name);

    // False for an empty name, a leading dot (".", ".." and hidden files),
    // a control character (CR, LF, tab, NUL...), a forbidden character, or
    // a name that with its extension is longer than a file name can be.
    static bool IsAcceptable(const QString &name, QStringView extension);
};

} // namespace common
