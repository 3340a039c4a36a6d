#pragma once

// The fixed texts of the Image Conversion window: captions, tooltips, list
// entries and messages, as the user sees them in the current language.
// What is written into a file (the page caption) or compared (the style
// names) stays English.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace conversion::ImgConvTexts {

inline QString moduleCaption() { return QCoreApplication::translate("frmImgConv", "Image Conversion"); }

// Messages and their titles.
inline QString invalidPath()
{
    return QCoreApplication::translate("frmImgConv", "The file path is invalid or the file is nonexistent!");
}
inline QString invalidPathTitle() { return QCoreApplication::translate("frmImgConv", "Glyphmoor information :)"); }
inline QString imageReadError() { return QCoreApplication::translate("frmImgConv", "Image reading error!"); }
inline QString imageReadErrorTitle()
{
    return QCoreApplication::translate("frmImgConv", "Failed reading the image file :(");
}
inline QString textLoadError() { return QCoreApplication::translate("frmImgConv", "Text data loading error!"); }
inline QString textLoadErrorTitle()
{
    return QCoreApplication::translate("frmImgConv", "Failed loading the text file :(");
}
inline QString tooFewGrayChars()
{
    return QCoreApplication::translate("frmImgConv",
                                       "The number of GMR Gray Chars can not be less than 8 ,or only blanks!");
}
inline QString tooFewGrayCharsTitle() { return QCoreApplication::translate("frmImgConv", "Error"); }
inline QString wideGrayChar()
{
    return QCoreApplication::translate("frmImgConv", "The Gray Chars can only be the ASCII Chars!");
}
inline QString wideGrayCharTitle() { return QCoreApplication::translate("frmImgConv", "Set error"); }
inline QString overwriteQuestion(const QString &path)
{
    return QCoreApplication::translate("frmImgConv", "The file %1 has already existed,overwrite it?").arg(path);
}
inline QString overwriteTitle() { return QCoreApplication::translate("frmImgConv", "Information :)"); }
inline QString noOutputPath()
{
    return QCoreApplication::translate("frmImgConv", "The output file path has not been set!");
}
// How a conversion ended, and the Stop button's question.
inline QString blankCustomText()
{
    return QCoreApplication::translate("frmImgConv", "The custom text can not be only blanks or empty!");
}
inline QString blankCustomTextTitle() { return QCoreApplication::translate("frmImgConv", "Information :)"); }
inline QString stopQuestion() { return QCoreApplication::translate("frmImgConv", "Do you want to stop converting?"); }
inline QString stopQuestionTitle() { return QCoreApplication::translate("frmImgConv", "Information"); }
inline QString convertingFailed()
{
    return QCoreApplication::translate("frmImgConv", "Some errors have occurred in the converting process!");
}
inline QString writingFailed()
{
    return QCoreApplication::translate("frmImgConv", "Some errors have occurred in the writing process!");
}
inline QString errorTitle() { return QCoreApplication::translate("frmImgConv", "Error information :O"); }
inline QString idleStatus() { return QCoreApplication::translate("frmImgConv", "State:Idle :)"); }
inline QString artTooLarge()
{
    return QCoreApplication::translate("frmImgConv", "Too many cells to show as art: shrink the picture first");
}
inline QString loadingStatus() { return QCoreApplication::translate("frmImgConv", "Loading …"); }
// What any other unexpected failure of a user action shows.
inline QString actionFailed() { return QCoreApplication::translate("frmImgConv", "Some errors have occurred!"); }

// Dialog titles and filters.
inline QString openTitle() { return QCoreApplication::translate("frmImgConv", "Open"); }
inline QString saveAsTitle() { return QCoreApplication::translate("frmImgConv", "Save As"); }
// The window's picture types, PNG beside them (the loader reads it too),
// and every file.
inline QString pictureFilter()
{
    return QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO;*.PNG|*.jpg;*.bmp;*.gif;*.ico;*.png|") +
           QCoreApplication::translate("frmImgConv", "All files") + QStringLiteral("|*");
}
inline QString textFilter() { return QStringLiteral("*.TXT|*.txt"); }
QString saveFilter(const QString &style);

// Texts that follow what the user chose.
inline QString grayTooltip(const QString &sorted)
{
    return QStringLiteral("\u3014") +
           QCoreApplication::translate("frmImgConv", "The Gray Chars level number is %1[And the total number is 256]")
               .arg(sorted.size()) +
           QStringLiteral("\u3015") + sorted;
}
inline QString inputTooltip(const QString &path)
{
    return QCoreApplication::translate("frmImgConv", "The image file path:[%1]").arg(path);
}
inline QString outputTooltip(const QString &path)
{
    return QCoreApplication::translate("frmImgConv", "The HTML file path:[%1]").arg(path);
}
inline QString captionTooltip(const QString &caption)
{
    return QCoreApplication::translate("frmImgConv", "The page caption of the HTML file:[%1]").arg(caption);
}
// Written into the page as its caption: the same in every language.
inline QString autoCaption(const QString &input) { return QStringLiteral("Glyphmoor - Image from:[") + input + u']'; }
inline QString previewTooltip(int width, int height)
{
    return QCoreApplication::translate("frmImgConv", "The image real size:[width X height:%1X%2(pixel)]")
        .arg(QString::number(width), QString::number(height));
}
inline QString fontSizeTooltip(const QString &entry)
{
    return QCoreApplication::translate("frmImgConv", "Font-Size:[%1]").arg(entry);
}
inline QString customFontSizeTooltip(const QString &value)
{
    return QCoreApplication::translate("frmImgConv", "Font-Size:[CSS - Custom...(%1)]").arg(value);
}

// List entries as shown. The style names are compared as they stand; the
// other lists are read by index (or by the code beside each entry), so
// their shown texts may follow the language.
QStringList styles();
QStringList alignments();
// The alignment codes the output takes, one per entry of alignments().
QStringList alignmentCodes();
QStringList charModes();
QStringList charModeCodes();
QStringList htmlSizes();
QStringList pointSizes();
QStringList lineHeights();

inline constexpr int kCustomTextMode = 0;
inline constexpr int kGrayCharsMode = 7;
inline constexpr int kCenterAlignment = 0;
inline constexpr int kLeftAlignment = 1;

inline QString customEntry() { return QCoreApplication::translate("frmImgConv", "CSS - Custom..."); }

} // namespace conversion::ImgConvTexts
