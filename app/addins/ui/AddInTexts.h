/*
 * Gives every caption, message and dialog filter of the Add-In Manager as a string translated in
 * the one context "frmAddIn", so a single set of translations covers the window. Messages that
 * carry a name or a path take it through QString::arg, and the filters join translated
 * descriptions to fixed patterns with "|".
 */
#pragma once

// The captions and messages of the Add-In Manager, as the user sees them
// in the user's language.

#include <QCoreApplication>
#include <QString>

namespace addins::texts {

inline QString ListCaption() { return QCoreApplication::translate("frmAddIn", "Add-In List:"); }
// "*" stands for the number of description files.
inline QString CountTemplate() { return QCoreApplication::translate("frmAddIn", "* Add-In(s) found:"); }
// The tab keeps the name and the path apart in one list line; the two-argument arg fills %1 and %2
// in one pass, so a "%2" inside a name is not filled again.
inline QString ListLine(const QString &name, const QString &path)
{
    return QCoreApplication::translate("frmAddIn", "%1\t[Path: %2]").arg(name, path);
}

inline QString RunCaption() { return QCoreApplication::translate("frmAddIn", "Run"); }
inline QString UninstallCaption() { return QCoreApplication::translate("frmAddIn", "Uninstall"); }
inline QString EditModeCaption() { return QCoreApplication::translate("frmAddIn", "Edit the selected Add-In"); }
inline QString NewModeCaption() { return QCoreApplication::translate("frmAddIn", "Add new Add-In"); }
inline QString NameLabel() { return QCoreApplication::translate("frmAddIn", "Name:"); }
inline QString VersionLabel() { return QCoreApplication::translate("frmAddIn", "Version:"); }
inline QString PathLabel() { return QCoreApplication::translate("frmAddIn", "Path:"); }
inline QString DescriptionLabel() { return QCoreApplication::translate("frmAddIn", "Description:"); }
inline QString SaveCaption() { return QCoreApplication::translate("frmAddIn", "Save"); }
inline QString SaveAsCaption() { return QCoreApplication::translate("frmAddIn", "Save As"); }
inline QString AddCaption() { return QCoreApplication::translate("frmAddIn", "Add"); }
inline QString ClearCaption() { return QCoreApplication::translate("frmAddIn", "Clear"); }

// Shown for a file that holds no header line, with the file's path added below it.
inline QString InvalidFile()
{
    return QCoreApplication::translate("frmAddIn",
                                       "The Add-In file is invalid! It is not the standard Add-In file of Glyphmoor.");
}
inline QString CannotRead() { return QCoreApplication::translate("frmAddIn", "Can not read the Add-In file!"); }
// The name goes in brackets and the path on its own line after CR LF, as runSelected shows it for
// a Missing program.
inline QString CannotFind(const QString &name, const QString &path)
{
    return QCoreApplication::translate("frmAddIn", "Can not find the Add-In [%1]\r\n%2").arg(name, path);
}
inline QString LoadError()
{
    return QCoreApplication::translate("frmAddIn",
                                       "Load Add-In Error! Can not run the Add-In or can not find the Add-In.");
}
inline QString BlankNameOrPath()
{
    return QCoreApplication::translate("frmAddIn", "Both the Add-In name and path can not be blank!");
}
inline QString InvalidNameOrPath()
{
    return QCoreApplication::translate("frmAddIn", "The Add-In name or path is invalid!");
}
// Takes the add-in name; OverwriteFile below takes the whole path chosen in Save As.
inline QString OverwriteAddIn(const QString &name)
{
    return QCoreApplication::translate("frmAddIn", "The Add-In file [%1] is existed, overwrite it?").arg(name);
}
inline QString AddFailed()
{
    return QCoreApplication::translate("frmAddIn", "Some errors occurred when adding the new Add-In file!");
}
inline QString ClearQuestion()
{
    return QCoreApplication::translate("frmAddIn", "Are you sure to clear the information?");
}
inline QString SaveFailed()
{
    return QCoreApplication::translate("frmAddIn", "Some errors occurred when saving the modification.");
}
inline QString OverwriteFile(const QString &name)
{
    return QCoreApplication::translate("frmAddIn", "The file %1 is existed, overwrite it?").arg(name);
}
inline QString SaveAsFailed() { return QCoreApplication::translate("frmAddIn", "Save Error!"); }
// Shown by writeRecord with Ok and Cancel buttons whenever AddInFile::Write fails.
inline QString WriteFailed() { return QCoreApplication::translate("frmAddIn", "Write Add-In configure file error!"); }
inline QString UninstallQuestion()
{
    return QCoreApplication::translate("frmAddIn", "Are you sure to uninstall the selected Add-In file?");
}
inline QString UninstallFailed()
{
    return QCoreApplication::translate("frmAddIn", "Some errors occurred when uninstalling the Add-In file.");
}

// The dialogs' filters: the descriptions are shown in the user's language,
// the patterns stay. Linux programs have no extension, so the browser
// opens on every file ("All files (*)"); "*.EXE" stays in the list.
inline QString ProgramFilter()
{
    // Pairs of description and pattern split by "|": "All files" with "*" first, then "*.EXE" with
    // itself; only the description is translated, so a translation cannot alter a pattern.
    return QCoreApplication::translate("frmAddIn", "All files") + QStringLiteral("|*|*.EXE|*.EXE");
}
inline QString SaveAsFilter()
{
    // One pair: the description "*.INI(...)" with the translated name inside the parentheses, and
    // the pattern "*.INI".
    return QStringLiteral("*.INI(") + QCoreApplication::translate("frmAddIn", "Glyphmoor Add-In") +
           QStringLiteral(")|*.INI");
}

} // namespace addins::texts
