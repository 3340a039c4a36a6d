#pragma once

// The captions and messages of the Add-In Manager, exactly as the user
// sees them.

#include <QString>

namespace addins::texts {

inline QString ListCaption() { return QStringLiteral("Add-In List:"); }
// "*" stands for the number of description files.
inline QString CountTemplate() { return QStringLiteral("* Add-In(s) found:"); }
inline QString ListLine(const QString &name, const QString &path)
{
    return name + u'\t' + QStringLiteral("[Path: ") + path + u']';
}

inline QString InvalidFile()
{
    return QStringLiteral("The Add-In file is invalid! It is not the standard Add-In file of Glyphmoor.");
}
inline QString CannotRead() { return QStringLiteral("Can not read the Add-In file!"); }
inline QString CannotFind(const QString &name, const QString &path)
{
    return QStringLiteral("Can not find the Add-In [") + name + QStringLiteral("]\r\n") + path;
}
inline QString LoadError()
{
    return QStringLiteral("Load Add-In Error! Can not run the Add-In or can not find the Add-In.");
}
inline QString BlankNameOrPath() { return QStringLiteral("Both the Add-In name and path can not be blank!"); }
inline QString InvalidNameOrPath() { return QStringLiteral("The Add-In name or path is invalid!"); }
inline QString OverwriteAddIn(const QString &name)
{
    return QStringLiteral("The Add-In file [") + name + QStringLiteral("] is existed, overwrite it?");
}
inline QString AddFailed() { return QStringLiteral("Some errors occurred when adding the new Add-In file!"); }
inline QString ClearQuestion() { return QStringLiteral("Are you sure to clear the information?"); }
inline QString SaveFailed() { return QStringLiteral("Some errors occurred when saving the modification."); }
inline QString OverwriteFile(const QString &name)
{
    return QStringLiteral("The file ") + name + QStringLiteral(" is existed, overwrite it?");
}
inline QString SaveAsFailed() { return QStringLiteral("Save Error!"); }
inline QString WriteFailed() { return QStringLiteral("Write Add-In configure file error!"); }
inline QString UninstallQuestion() { return QStringLiteral("Are you sure to uninstall the selected Add-In file?"); }
inline QString UninstallFailed() { return QStringLiteral("Some errors occurred when uninstalling the Add-In file."); }

// The dialogs' filters. Linux programs have no extension, so the browser
// opens on every file ("All files (*)"); "*.EXE" stays in the list.
inline QString ProgramFilter() { return QStringLiteral("All files|*|*.EXE|*.EXE"); }
inline QString SaveAsFilter() { return QStringLiteral("*.INI(Glyphmoor Add-In)|*.INI"); }

} // namespace addins::texts
