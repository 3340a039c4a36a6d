#pragma once

// The file rules of My Art Library: which files are entries, what an entry
// may be called, and how art and favourites reach the disk. Art files and
// the favourites file are code page 936 text with CR LF line ends. No
// widgets here: the art library window and the main window's Add to
// MyFavorite both work through this class.
//
// Nothing here ever loses what is on disk: a save replaces a file as a
// whole or not at all, a rename never replaces another file, and an
// addition to the favourites either lands whole or leaves the file as it
// was.

#include <QString>
#include <QStringList>

namespace common {

class ArtLibraryFiles {
public:
    explicit ArtLibraryFiles(QString folder);

    const QString &folder() const { return folder_; }
    // folder/name.txt
    QString artFilePath(const QString &name) const;
    QString favoritesFolder() const;
    // folder/MyFavor/Favorite.txt; not an entry.
    QString favoritesPath() const;

    // The nine characters an entry name may not contain.
    static QString ForbiddenChars();
    static bool HasForbiddenChar(const QString &name);
    // Whether name can become an entry that the list shows and that can be
    // saved; the add-in names follow the same rule. Creating and renaming
    // refuse any other name before a file is touched.
    static bool IsAcceptableName(const QString &name);

    // The entry names: every visible file "*.txt" directly in the folder,
    // without its ".txt", ordered by name as the folder listing gives it.
    QStringList listNames() const;
    // True when something of that name lies in the folder.
    bool artFileExists(const QString &name) const;

    // Creates the art file empty; false for a name that is not acceptable,
    // when anything of that name appeared in the meantime (it is never
    // emptied) or the file cannot be made.
    bool createEmptyArtFile(const QString &name) const;
    // Creates the favourites file empty when it is absent.
    bool ensureFavorites() const;
    // Appends text and CR LF to the favourites file (created when absent)
    // in one write; on failure the file keeps exactly what it held.
    bool appendFavorite(const QString &text) const;

    bool removeArtFile(const QString &name) const;
    // False when newName is not acceptable or is taken, also when it is
    // taken at the last moment.
    bool renameArtFile(const QString &oldName, const QString &newName) const;

    // The text of a file for a view: line ends become "\n".
    static bool ReadViewText(const QString &path, QString &text);
    // The file form of a view's text: CR LF line ends and one CR LF after
    // the whole, which is not doubled when the text ends with one already.
    static QString FileTextOfView(const QString &viewText);
    // Replaces path as a whole with the file form of viewText; on failure
    // the old file stays as it was.
    static bool SaveViewText(const QString &path, const QString &viewText);

    // Renames without ever replacing an existing file.
    static bool RenameNoReplace(const QString &from, const QString &to);
    // The same through a hard link, for file systems that lack the atomic
    // no-replace rename.
    static bool LinkThenUnlink(const QString &from, const QString &to);

private:
    QString folder_;
};

} // namespace common
