#pragma once

// The captions, tooltips and messages of the Word Art window, as the user
// reads them.

#include <QString>
#include <QStringList>

namespace wordart::texts {

inline QString moduleCaption() { return QStringLiteral("Word Art"); }
inline QString defaultInput() { return QStringLiteral("VantrelSoft"); }
inline QString defaultForeground() { return QStringLiteral("*"); }
inline QString defaultBackground() { return QStringLiteral("#"); }

inline QStringList effectNames()
{
    return QStringLiteral("Striking{|}Common{|}Follow{|}Cycle{|}Up - Down{|}Left - Right").split(QStringLiteral("{|}"));
}

inline QString inputTip()
{
    return QStringLiteral("If the number of input words is large, it will be slow to make Word Art.");
}
inline QString cycleTip() { return QStringLiteral("Now you can only use DBC case words here."); }
inline QString sizeTip()
{
    return QStringLiteral("Please set Font Size. If the fontsize is too large, it will be slow to make Word Art.");
}
inline QString displayTip() { return QStringLiteral("Display Area"); }

inline QString makeFailed() { return QStringLiteral("Some error occurred when making Word Art!"); }
inline QString emptyCycle() { return QStringLiteral("The cycle effect string can not be only blanks!"); }
inline QString fontListFailed() { return QStringLiteral("Can not get the system font list!"); }
inline QString saveTitle() { return QStringLiteral("Save Word Art to file"); }
inline QString saveFilter() { return QStringLiteral("Text File(*.txt)|*.txt"); }
inline QString invalidPath() { return QStringLiteral("The file path is invalid!"); }
inline QString overwrite(const QString &name)
{
    return QStringLiteral("The file ") + name + QStringLiteral("is exsited, overide it?");
}
inline QString saveFailed() { return QStringLiteral("Save file error!"); }
inline QString clearQuestion() { return QStringLiteral("Are you sure to clear Display Area?"); }
inline QString clearFailed() { return QStringLiteral("Some errors occurred when clearing the Display Area!"); }
inline QString spacefoldProgram() { return QStringLiteral("Spacefold.exe"); }
inline QString notInstalled(const QString &program)
{
    return QStringLiteral("The Add-In ") + program + QStringLiteral(" has not been installed yet!");
}
inline QString startFailed()
{
    return QStringLiteral("Load Add-In Error! Can not run the Add-In or can not find the Add-In.");
}

} // namespace wordart::texts
