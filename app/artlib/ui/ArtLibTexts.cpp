#include "artlib/ui/ArtLibTexts.h"

#include "common/AppTitle.h"
#include "common/ArtLibraryFiles.h"

namespace artlib::texts {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString ArtListLabel() { return QStringLiteral("Art List:"); }
QString ArtContentLabel() { return QStringLiteral("Art File Content:"); }
QString EntryContent(const QString &name) { return name + QStringLiteral(" Content:"); }
QString FavoriteContent() { return QStringLiteral("My Favorite Content:"); }
QString ReadOnlyCaption() { return QStringLiteral("Read Only"); }

QString ButtonCaption(int index)
{
    static const char *const captions[] = {"New", "Delete", "Rename", "Font Size", "My Favorite"};
    return index >= 0 && index < 5 ? QLatin1String(captions[index]) : QString();
}

QString SaveQuestion()
{
    return QStringLiteral("The art file content has been modified!") + kCrLf + QStringLiteral("Save it now?");
}

QString ReadFailed() { return QStringLiteral("Can not read the art file!"); }

QString NewPrompt() { return QStringLiteral("Please enter the art file name, such as MyArt:"); }
QString NewTitle() { return common::AppTitle() + QStringLiteral(" - New Art File"); }
QString BlankName() { return QStringLiteral("The art file name can not be only blanks!"); }

QString ForbiddenName()
{
    return QStringLiteral("The chars below can not be included in the art file name.") + kCrLf +
           common::ArtLibraryFiles::ForbiddenChars();
}

QString InvalidName() { return QStringLiteral("The art file name is invalid!"); }

QString NameExists() { return QStringLiteral("The art file name has been existed! Please change your input."); }
QString CreateFailed() { return QStringLiteral("Can not create the art file!"); }

QString DeleteQuestion(const QString &name)
{
    return QStringLiteral("Are you sure to delete the art file ") + name + QStringLiteral(" from My Art Library?");
}

QString DeleteFailed() { return QStringLiteral("Can not delete the art file you selected!"); }

QString RenamePrompt(const QString &currentName)
{
    return QStringLiteral("The current art file name is: ") + currentName + kCrLf +
           QStringLiteral("Please enter the new name for this art file, e.g.: MyArtFile");
}

QString RenameTitle() { return common::AppTitle() + QStringLiteral(" - Rename the art file"); }
QString RenameFailed() { return QStringLiteral("Can not rename the art file!"); }

QString FontSizePrompt() { return QStringLiteral("Please input the font size(1-72):"); }
QString FontSizeTitle() { return QStringLiteral("Set font size"); }
QString ActionFailed() { return QStringLiteral("My Art Library can not do that now!"); }

} // namespace artlib::texts
