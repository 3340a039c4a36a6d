#pragma once

// The captions and messages of the Free Draw window, as the user sees them.

#include <QString>

namespace freedraw::texts {

inline QString caption() { return QStringLiteral("Free Draw"); }
inline QString sizeCaption(int cols, int rows)
{
    return QStringLiteral("Current canvas size:%1x%2").arg(cols).arg(rows);
}
inline QString sizeLimits(int cols, int rows)
{
    return QStringLiteral("Canvas size:(1x1)-(%1x%2)").arg(cols).arg(rows);
}
inline QString colLabel(int col) { return QStringLiteral("Col: %1").arg(col); }
inline QString rowLabel(int row) { return QStringLiteral("Row: %1").arg(row); }
inline QString noCol() { return QStringLiteral("Col: No"); }
inline QString noRow() { return QStringLiteral("Row: No"); }
inline QString textMode() { return QStringLiteral("Text Mode"); }
inline QString canvasMode() { return QStringLiteral("Canvas Mode"); }

inline QString pickerTip()
{
    return QStringLiteral("You can use the Keyboard to change the Char Set when you are drawing the picture.");
}
inline QString autoSizeTip()
{
    return QStringLiteral("Auto resize the canvas when you import the picture from files.");
}
inline QString createTip() { return QStringLiteral("Create the canvas. This operation will clear the canvas."); }

inline QString inputChar() { return QStringLiteral("Please input the char."); }
inline QString clearQuestion() { return QStringLiteral("Are you sure to clear the canvas and text?"); }
inline QString cannotOpen() { return QStringLiteral("Can not Open the file!"); }
inline QString cannotSave() { return QStringLiteral("Can not Save the file!"); }
inline QString invalidPath() { return QStringLiteral("The file path is invalid!"); }
// The missing blank before "is" is the program's own wording.
inline QString overwriteQuestion(const QString &name)
{
    return QStringLiteral("The file ") + name + QStringLiteral("is exsited, overide it?");
}
inline QString importFailedRepaint() { return QStringLiteral("Import the file error! The canvas will be repainted!"); }
inline QString canvasModeFailed() { return QStringLiteral("Some errors occurred when turning to Canvas Mode!"); }
inline QString addInMissing(const QString &path)
{
    return QStringLiteral("The Add-In ") + path + QStringLiteral(" has not been installed yet!");
}
inline QString addInFailed(const QString &path)
{
    return QStringLiteral("Can not run the Add-In ") + path + QStringLiteral("!");
}
inline QString actionFailed() { return QStringLiteral("Some errors occurred in Free Draw!"); }

// The symbols of the full-width picker.
inline QString symbols()
{
    return QString::fromUtf8("⊙●○①⊕◎Θ¤㊣★☆◆◇■▓回□〓◣◢◥⊿◤▼▽▲△≡╬∵∴∷※卐の＠℡ぁ＊×＋－÷﹢﹣±♂♀∮§∝℃℉＄￠￡‰№Ж");
}

} // namespace freedraw::texts
