/*
 * Maps the add-in folder's path to its description files: List reads the folder, ListName and
 * FindNameIndex work on the names it returns, and the path helpers join a name onto the folder
 * with "/".
 */
#include "addins/engine/AddInFolder.h"

#include "common/FileNameRule.h"

#include <QDir>

#include <algorithm>

namespace addins {

QStringList AddInFolder::List() const
{
    QDir folder(path_);
    return folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
}

QString AddInFolder::FilePath(const QString &fileName) const { return path_ + u'/' + fileName; }

QString AddInFolder::DescriptionPath(const QString &name) const { return FilePath(name + QStringLiteral(".ini")); }

QString AddInFolder::ListName(const QString &fileName)
{
    // The clamp keeps a name shorter than four characters from giving a negative count: "Tool.ini"
    // gives "Tool", "a.i" gives an empty name.
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

int AddInFolder::FindNameIndex(const QStringList &fileNames, const QString &name)
{
    const QString wanted = name.trimmed();
    for (qsizetype i = 0; i < fileNames.size(); ++i)
        if (ListName(fileNames[i]).trimmed() == wanted)
            return static_cast<int>(i);
    return 0;
}

bool AddInFolder::IsAcceptableName(const QString &name)
{
    // Names become file names here as in the art library.
    return common::FileNameRule::IsAcceptable(name, u".ini");
}

} // namespace addins
