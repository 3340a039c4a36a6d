#pragma once

// The texts the ASCII Animation Maker window shows, in the user's language.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace animation::AniMakerTexts {

inline QString caption() { return QCoreApplication::translate("frmASCAniMaker", "ASCII Animation Maker"); }
inline QString idleStatus() { return QCoreApplication::translate("frmASCAniMaker", "State:Idle :)"); }
inline QString noInputImages() { return QCoreApplication::translate("frmASCAniMaker", "No input images!"); }
inline QString noOutputPath()
{
    return QCoreApplication::translate("frmASCAniMaker", "The output file path has not been set!");
}
inline QString overwriteQuestion(const QString &path)
{
    return QCoreApplication::translate("frmASCAniMaker", "The file %1 has already existed,overwrite it?").arg(path);
}
// The Stop button's question, as the frame maker asks it.
inline QString stopQuestion()
{
    return QCoreApplication::translate("frmASCAniMaker", "Do you want to stop this process?");
}
inline QString stopTitle() { return QCoreApplication::translate("frmASCAniMaker", "Information"); }
inline QString makingFailed()
{
    return QCoreApplication::translate("frmASCAniMaker", "Some errors have occurred while making ASCII Animation!");
}
inline QString invalidPicturePath()
{
    return QCoreApplication::translate("frmASCAniMaker", "The file path is invalid or the file is nonexistent!");
}
inline QString imageReadError(const QString &path)
{
    return QCoreApplication::translate("frmASCAniMaker", "Image reading error!\r\n%1").arg(path);
}
inline QString tooFewGrayChars()
{
    return QCoreApplication::translate("frmASCAniMaker",
                                       "The number of GMR Gray Chars can not be less than 8, or only blanks!");
}
inline QString wideGrayChar()
{
    return QCoreApplication::translate("frmASCAniMaker", "The Gray Chars can only be the ASCII Chars!");
}
// The font name goes into the page's style as it is.
inline QString unsafeFontName(const QString &refused)
{
    return QCoreApplication::translate("frmASCAniMaker",
                                       "The chars below can not be included in the font name.\r\n%1 and control chars")
        .arg(refused);
}
inline QString actionFailed() { return QCoreApplication::translate("frmASCAniMaker", "Some errors have occurred!"); }
inline QString openError() { return QCoreApplication::translate("frmASCAniMaker", "Open Error!"); }
inline QString saveError() { return QCoreApplication::translate("frmASCAniMaker", "Save Error!"); }

// Titles of the file dialogs.
inline QString addTitle() { return QCoreApplication::translate("frmASCAniMaker", "Add"); }
inline QString openTitle() { return QCoreApplication::translate("frmASCAniMaker", "Open"); }
inline QString saveAsTitle() { return QCoreApplication::translate("frmASCAniMaker", "Save As"); }

// File-dialog filters: the descriptions are shown, the patterns stay.
// PNG beside the window's picture types: the loader reads it too.
inline QString pictureFilter()
{
    return QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO;*.PNG|*.jpg;*.bmp;*.gif;*.ico;*.png");
}
inline QString pageFilter()
{
    return QCoreApplication::translate("frmASCAniMaker", "HTML File") + QStringLiteral("(*.html;*.htm)|*.html;*.htm");
}
inline QString allFilesFilter()
{
    return QCoreApplication::translate("frmASCAniMaker", "All Files") + QStringLiteral("(*.*)|*.*");
}
inline QString imageListFilter()
{
    return QCoreApplication::translate("frmASCAniMaker", "Image List") + QStringLiteral("(*.txt;*.lst)|*.txt;*.lst|") +
           allFilesFilter();
}
inline QString styleFilter()
{
    return QCoreApplication::translate("frmASCAniMaker", "Style File") + QStringLiteral("(*.ini)|*.ini|") +
           allFilesFilter();
}

inline QString grayTooltip(const QString &set)
{
    // One arg() call, so that a % in the set is never taken for a marker.
    return QCoreApplication::translate("frmASCAniMaker",
                                       "〔The Gray Chars level number is %1 [And the max number is 256]〕%2")
        .arg(QString::number(set.size()), set);
}
inline QString captionTooltip(const QString &text)
{
    return QCoreApplication::translate("frmASCAniMaker", "The page caption of the output file:[%1]").arg(text);
}
inline QString noPreviewTooltip() { return QCoreApplication::translate("frmASCAniMaker", "No selected image!"); }
inline QString previewTooltip(std::int32_t width, std::int32_t height)
{
    return QCoreApplication::translate("frmASCAniMaker", "The image real size:[width X height:%1X%2 (pixel)]")
        .arg(QString::number(width), QString::number(height));
}

// The shown entries of the lists whose choice is kept as the English word
// (style files and the page store it), in the order of AnimationDefaults.
inline QStringList alignmentNames()
{
    return {QCoreApplication::translate("frmASCAniMaker", "Center"),
            QCoreApplication::translate("frmASCAniMaker", "Left"),
            QCoreApplication::translate("frmASCAniMaker", "Right")};
}
inline QStringList lineHeightNames()
{
    return {QCoreApplication::translate("frmASCAniMaker", "Auto"),
            QStringLiteral("1px"),
            QStringLiteral("1pt"),
            QStringLiteral("10%"),
            QStringLiteral("20%"),
            QStringLiteral("30%"),
            QCoreApplication::translate("frmASCAniMaker", "Custom...")};
}
inline QStringList charModeNames()
{
    return {QCoreApplication::translate("frmASCAniMaker", "Common", "character mode"),
            QCoreApplication::translate("frmASCAniMaker", "94 Level"),
            QCoreApplication::translate("frmASCAniMaker", "Custom")};
}

} // namespace animation::AniMakerTexts
