/*
 * Builds each text of My Art Library on demand. Every function except FileAndCause passes an
 * English source string through Qt translation under the frmMyArtLib context. Names, paths,
 * causes, the application title or the forbidden characters are then filled into the %1 and %2
 * places. Nothing is cached, so each call returns the text for the language loaded at that moment.
 */
#include "artlib/ui/ArtLibTexts.h"

#include "common/AppTitle.h"
#include "common/ArtLibraryFiles.h"

#include <QCoreApplication>

namespace artlib::texts {

QString ArtListLabel() { return QCoreApplication::translate("frmMyArtLib", "Art List:"); }
QString ArtContentLabel() { return QCoreApplication::translate("frmMyArtLib", "Art File Content:"); }
QString EntryContent(const QString &name)
{
    // The name is put in after translation, so a translator can move %1 to where the language
    // needs it; MyArt gives "MyArt Content:" in English.
    return QCoreApplication::translate("frmMyArtLib", "%1 Content:").arg(name);
}
QString FavoriteContent() { return QCoreApplication::translate("frmMyArtLib", "My Favorite Content:"); }
QString ReadOnlyCaption() { return QCoreApplication::translate("frmMyArtLib", "Read Only"); }

// The index is the btnMyAL number. Any index outside 0 to 4 gets an empty caption rather than
// failing.
QString ButtonCaption(int index)
{
    switch (index) {
    case 0:
        return QCoreApplication::translate("frmMyArtLib", "New");
    case 1:
        return QCoreApplication::translate("frmMyArtLib", "Delete");
    case 2:
        return QCoreApplication::translate("frmMyArtLib", "Rename");
    case 3:
        return QCoreApplication::translate("frmMyArtLib", "Font Size");
    case 4:
        return QCoreApplication::translate("frmMyArtLib", "My Favorite");
    default:
        return QString();
    }
}

QString SaveQuestion()
{
    return QCoreApplication::translate("frmMyArtLib", "The art file content has been modified!\r\nSave it now?");
}

QString ReadFailed() { return QCoreApplication::translate("frmMyArtLib", "Can not read the art file!"); }
QString FileAndCause(const QString &path, const QString &cause)
{
    // Holds no words of its own, so it is not translated. An empty cause leaves only the path;
    // "a.txt" with "Permission denied" gives "a.txt: Permission denied".
    return cause.isEmpty() ? path : QStringLiteral("%1: %2").arg(path, cause);
}
QString SaveFailed(const QString &path, const QString &cause)
{
    // Both values are filled in one arg call, so a % sign inside the path is never read as the
    // place for the cause.
    return QCoreApplication::translate("frmMyArtLib", "Saving %1 failed: %2").arg(path, cause);
}
QString ChangedSinceShown()
{
    return QCoreApplication::translate("frmMyArtLib", "the file has changed since it was shown");
}

QString NewPrompt()
{
    return QCoreApplication::translate("frmMyArtLib", "Please enter the art file name, such as MyArt:");
}
// The application title goes in after translation, so translators keep %1 instead of the title
// itself.
QString NewTitle() { return QCoreApplication::translate("frmMyArtLib", "%1 - New Art File").arg(common::AppTitle()); }
QString BlankName() { return QCoreApplication::translate("frmMyArtLib", "The art file name can not be only blanks!"); }

QString ForbiddenName()
{
    // The forbidden characters are asked of ArtLibraryFiles at each call, so the message shows
    // whatever set it reports.
    return QCoreApplication::translate("frmMyArtLib", "The chars below can not be included in the art file name.\r\n%1")
        .arg(common::ArtLibraryFiles::ForbiddenChars());
}

QString InvalidName() { return QCoreApplication::translate("frmMyArtLib", "The art file name is invalid!"); }

QString NameExists()
{
    return QCoreApplication::translate("frmMyArtLib", "The art file name has been existed! Please change your input.");
}
QString CreateFailed() { return QCoreApplication::translate("frmMyArtLib", "Can not create the art file!"); }

QString DeleteQuestion(const QString &name)
{
    return QCoreApplication::translate("frmMyArtLib", "Are you sure to delete the art file %1 from My Art Library?")
        .arg(name);
}

QString DeleteFailed()
{
    return QCoreApplication::translate("frmMyArtLib", "Can not delete the art file you selected!");
}

QString RenamePrompt(const QString &currentName)
{
    return QCoreApplication::translate(
               "frmMyArtLib",
               "The current art file name is: %1\r\nPlease enter the new name for this art file, e.g.: MyArtFile")
        .arg(currentName);
}

QString RenameTitle()
{
    return QCoreApplication::translate("frmMyArtLib", "%1 - Rename the art file").arg(common::AppTitle());
}
QString RenameFailed() { return QCoreApplication::translate("frmMyArtLib", "Can not rename the art file!"); }

// The range 1-72 is written into this prompt and the next message by hand. It matches
// kMinBoxFontSize and kMaxBoxFontSize, so changing those constants means changing both texts too.
QString FontSizePrompt() { return QCoreApplication::translate("frmMyArtLib", "Please input the font size(1-72):"); }
QString FontSizeOutOfRange()
{
    return QCoreApplication::translate("frmMyArtLib", "The font size must be a number from 1 to 72!");
}
QString FontSizeTitle() { return QCoreApplication::translate("frmMyArtLib", "Set font size"); }
QString ActionFailed() { return QCoreApplication::translate("frmMyArtLib", "My Art Library can not do that now!"); }

} // namespace artlib::texts
