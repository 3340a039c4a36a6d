/*
 * Gives each caption, tooltip and message of the Free Draw window as a function that passes
 * English text through QCoreApplication::translate under the context frmFreeDraw, so a translator
 * for that context replaces it. Numbers and names are put in with arg after the lookup, so a
 * translation can place its %1, %2 and %3 wherever its language needs them. symbols gives the
 * characters the full-width picker offers.
 */
#pragma once

// The captions and messages of the Free Draw window, as the user sees them
// in the user's language (English without a translator).

#include <platform/Fonts.h>

#include <QCoreApplication>
#include <QString>

namespace freedraw::texts {

// Looked up at each call, so a translator installed later takes effect on the next call.
inline QString caption() { return QCoreApplication::translate("frmFreeDraw", "Free Draw"); }
inline QString sizeCaption(int cols, int rows)
{
    // The first arg fills %1 with cols and the second fills %2, so 80 and 25 give "Current canvas
    // size:80x25".
    return QCoreApplication::translate("frmFreeDraw", "Current canvas size:%1x%2").arg(cols).arg(rows);
}
inline QString sizeLimits(int cols, int rows)
{
    // Shown as the size frame's tooltip with THMaxCols and THMaxRows.
    return QCoreApplication::translate("frmFreeDraw", "Canvas size:(1x1)-(%1x%2)").arg(cols).arg(rows);
}
inline QString colLabel(int col) { return QCoreApplication::translate("frmFreeDraw", "Col: %1").arg(col); }
inline QString rowLabel(int row) { return QCoreApplication::translate("frmFreeDraw", "Row: %1").arg(row); }
inline QString noCol() { return QCoreApplication::translate("frmFreeDraw", "Col: No"); }
inline QString noRow() { return QCoreApplication::translate("frmFreeDraw", "Row: No"); }
inline QString textMode() { return QCoreApplication::translate("frmFreeDraw", "Text Mode"); }
inline QString canvasMode() { return QCoreApplication::translate("frmFreeDraw", "Canvas Mode"); }

// In the status line when the pencil's character is drawn in a fallback.
inline QString drawnInFallback(const QString &character, const QString &font, const QString &fallback)
{
    // The three-string arg fills %1, %2 and %3 in number order: character, font, then the family
    // name of fallback, even though %3 comes first in the English text.
    return QCoreApplication::translate("frmFreeDraw", "%1 is drawn in %3: the font %2 cannot draw it.")
        .arg(character, font, platform::Fonts::familyName(fallback));
}
inline QString noFontDraws(const QString &characters)
{
    // characters is given already described by the caller, not raw.
    return QCoreApplication::translate("frmFreeDraw", "No installed font can draw these characters: %1")
        .arg(characters);
}

inline QString pickerTip()
{
    return QCoreApplication::translate(
        "frmFreeDraw", "You can use the Keyboard to change the Char Set when you are drawing the picture.");
}
inline QString autoSizeTip()
{
    return QCoreApplication::translate("frmFreeDraw", "Auto resize the canvas when you import the picture from files.");
}
inline QString createTip()
{
    return QCoreApplication::translate("frmFreeDraw", "Create the canvas. This operation will clear the canvas.");
}

inline QString inputChar() { return QCoreApplication::translate("frmFreeDraw", "Please input the char."); }
inline QString clearQuestion()
{
    return QCoreApplication::translate("frmFreeDraw", "Are you sure to clear the canvas and text?");
}
inline QString saveBeforeClose()
{
    // The CR LF is part of the lookup key, so a translation entry must carry it too.
    return QCoreApplication::translate("frmFreeDraw", "The drawing in Free Draw has not been saved!\r\nSave it now?");
}
inline QString cannotOpen() { return QCoreApplication::translate("frmFreeDraw", "Can not Open the file!"); }
inline QString cannotSave() { return QCoreApplication::translate("frmFreeDraw", "Can not Save the file!"); }
inline QString invalidPath() { return QCoreApplication::translate("frmFreeDraw", "The file path is invalid!"); }
// The missing blank before "is" is the program's own wording.
inline QString overwriteQuestion(const QString &name)
{
    // name runs straight into "is" with no blank between them.
    return QCoreApplication::translate("frmFreeDraw", "The file %1is exsited, overide it?").arg(name);
}
inline QString importFailedRepaint()
{
    return QCoreApplication::translate("frmFreeDraw", "Import the file error! The canvas will be repainted!");
}
inline QString canvasModeFailed()
{
    return QCoreApplication::translate("frmFreeDraw", "Some errors occurred when turning to Canvas Mode!");
}
inline QString addInMissing(const QString &path)
{
    return QCoreApplication::translate("frmFreeDraw", "The Add-In %1 has not been installed yet!").arg(path);
}
inline QString addInFailed(const QString &path)
{
    return QCoreApplication::translate("frmFreeDraw", "Can not run the Add-In %1!").arg(path);
}
inline QString actionFailed()
{
    return QCoreApplication::translate("frmFreeDraw", "Some errors occurred in Free Draw!");
}

// The symbols of the full-width picker.
inline QString symbols()
{
    // Decoded from UTF-8; InitthQJChar adds each UTF-16 unit except blanks as one item, so each
    // symbol here has to be a single UTF-16 unit.
    return QString::fromUtf8("⊙●○①⊕◎Θ¤㊣★☆◆◇■▓回□〓◣◢◥⊿◤▼▽▲△≡╬∵∴∷※卐の＠℡ぁ＊×＋－÷﹢﹣±♂♀∮§∝℃℉＄￠￡‰№Ж");
}

} // namespace freedraw::texts
