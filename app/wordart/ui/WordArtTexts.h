/*
 * Each function builds its string on every call: translated strings go through
 * QCoreApplication::translate under the "frmWordArt" context, so they come from whatever
 * translator is installed when they are shown. The placeholders are filled with QString::arg. The
 * fixed values come from QStringLiteral and never pass through a translator.
 */
#pragma once

// The captions, tooltips and messages of the Word Art window, as the user
// reads them in the user's language; the defaults of its boxes and the
// add-in's file name stay as they are.

#include <platform/Fonts.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace wordart::texts {

inline QString moduleCaption() { return QCoreApplication::translate("frmWordArt", "Word Art"); }
// Form_Load puts these starting words and the two default characters into their boxes.
inline QString defaultInput() { return QStringLiteral("VantrelSoft"); }
inline QString defaultForeground() { return QStringLiteral("*"); }
inline QString defaultBackground() { return QStringLiteral("#"); }

// In the order of WordArtEffect: the choice is kept as its index.
inline QStringList effectNames()
{
    // Six entries, one for each WordArtEffect value 0..5, matching kEffectCount. frmWordArt casts
    // the combo's index straight to the enum, so this order must not change.
    return {QCoreApplication::translate("frmWordArt", "Striking"),
            QCoreApplication::translate("frmWordArt", "Common"),
            QCoreApplication::translate("frmWordArt", "Follow"),
            QCoreApplication::translate("frmWordArt", "Cycle"),
            QCoreApplication::translate("frmWordArt", "Up - Down"),
            QCoreApplication::translate("frmWordArt", "Left - Right")};
}

inline QString inputTip()
{
    // Shown as the tooltip of the words box.
    return QCoreApplication::translate("frmWordArt",
                                       "If the number of input words is large, it will be slow to make Word Art.");
}
inline QString cycleTip()
{
    return QCoreApplication::translate("frmWordArt", "Now you can only use DBC case words here.");
}
inline QString sizeTip()
{
    // Shared by the size box and the size scroll bar.
    return QCoreApplication::translate(
        "frmWordArt", "Please set Font Size. If the fontsize is too large, it will be slow to make Word Art.");
}
inline QString displayTip() { return QCoreApplication::translate("frmWordArt", "Display Area"); }

inline QString makeFailed()
{
    return QCoreApplication::translate("frmWordArt", "Some error occurred when making Word Art!");
}
// In the status line after a Make whose words the chosen font could not
// draw wholly.
inline QString drawnInFallback(const QString &font, const QString &fallback)
{
    // %1 is shown as passed. %2 goes through platform::Fonts::familyName, so the fallback appears
    // under its family name.
    return QCoreApplication::translate("frmWordArt", "The font %1 cannot draw some of the words; they were drawn in %2.")
        .arg(font, platform::Fonts::familyName(fallback));
}
inline QString noFontDraws(const QString &characters)
{
    // The characters are expected as UndrawableText::characters gives them, each one once and in
    // order.
    return QCoreApplication::translate("frmWordArt", "No installed font can draw these characters: %1")
        .arg(characters);
}
inline QString emptyCycle()
{
    return QCoreApplication::translate("frmWordArt", "The cycle effect string can not be only blanks!");
}
inline QString fontListFailed()
{
    return QCoreApplication::translate("frmWordArt", "Can not get the system font list!");
}
inline QString saveTitle() { return QCoreApplication::translate("frmWordArt", "Save Word Art to file"); }
// The description is shown, the pattern stays.
inline QString saveFilter()
{
    // Only "Text File" is translated; the pattern is appended to it, giving "Text
    // File(*.txt)|*.txt" when no translation applies.
    return QCoreApplication::translate("frmWordArt", "Text File") + QStringLiteral("(*.txt)|*.txt");
}
inline QString invalidPath() { return QCoreApplication::translate("frmWordArt", "The file path is invalid!"); }
inline QString overwrite(const QString &name)
{
    // The file name fills %1 through arg.
    return QCoreApplication::translate("frmWordArt", "The file %1is exsited, overide it?").arg(name);
}
inline QString saveFailed() { return QCoreApplication::translate("frmWordArt", "Save file error!"); }
inline QString saveBeforeClose()
{
    return QCoreApplication::translate("frmWordArt", "The Word Art in the Display Area has not been saved!\r\nSave it now?");
}
inline QString clearQuestion()
{
    return QCoreApplication::translate("frmWordArt", "Are you sure to clear Display Area?");
}
inline QString clearFailed()
{
    return QCoreApplication::translate("frmWordArt", "Some errors occurred when clearing the Display Area!");
}
// The add-in's program name; notInstalled takes it as its %1.
inline QString spacefoldProgram() { return QStringLiteral("Spacefold.exe"); }
inline QString notInstalled(const QString &program)
{
    return QCoreApplication::translate("frmWordArt", "The Add-In %1 has not been installed yet!").arg(program);
}
inline QString startFailed()
{
    return QCoreApplication::translate("frmWordArt",
                                       "Load Add-In Error! Can not run the Add-In or can not find the Add-In.");
}

} // namespace wordart::texts
