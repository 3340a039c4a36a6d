#pragma once

// The add-in folder: one description file "<Name>.ini" per add-in, listed
// by name. No widgets here.

#include <QString>
#include <QStringList>

#include <utility>

namespace addins {

class AddInFolder {
public:
    explicit AddInFolder(QString path) : path_(std::move(path)) {}

    const QString &path() const { return path_; }
    // The names of the description files ("*.ini", any case), sorted by name.
    QStringList List() const;
    QString FilePath(const QString &fileName) const;
    // Where the description of the add-in called name goes.
    QString DescriptionPath(const QString &name) const;

    // A file name without its last four characters (the ".ini").
    static QString ListName(const QString &fileName);
    // Index of the first file whose list name, trimmed, equals name
    // trimmed (exact case); 0 when there is none.
    static int FindNameIndex(const QStringList &fileNames, const QString &name);
    // False for a name that would not make one visible file directly in
    // the folder or could not be saved: a separator or a character file
    // names may not hold, a leading dot (".", ".." and hidden files), or a
    // name too long for a file name.
    static bool IsAcceptableName(const QString &name);

private:
    QString path_;
};

} // namespace addins
