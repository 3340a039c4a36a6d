#pragma once

// The fixed texts of the Image Conversion window: captions, tooltips, list
// entries and messages, exactly as the user sees them.

#include <QString>
#include <QStringList>

namespace conversion::ImgConvTexts {

inline QString moduleCaption() { return QStringLiteral("Image Conversion"); }

// Messages and their titles.
inline QString invalidPath() { return QStringLiteral("The file path is invalid or the file is nonexistent!"); }
inline QString invalidPathTitle() { return QStringLiteral("Glyphmoor information :)"); }
inline QString imageReadError() { return QStringLiteral("Image reading error!"); }
inline QString imageReadErrorTitle() { return QStringLiteral("Failed reading the image file :("); }
inline QString textLoadError() { return QStringLiteral("Text data loading error!"); }
inline QString textLoadErrorTitle() { return QStringLiteral("Failed loading the text file :("); }
inline QString tooFewGrayChars()
{
    return QStringLiteral("The number of GMR Gray Chars can not be less than 8 ,or only blanks!");
}
inline QString tooFewGrayCharsTitle() { return QStringLiteral("Error"); }
inline QString wideGrayChar() { return QStringLiteral("The Gray Chars can only be the ASCII Chars!"); }
inline QString wideGrayCharTitle() { return QStringLiteral("Set error"); }
inline QString overwriteQuestion(const QString &path)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" has already existed,overwrite it?");
}
inline QString overwriteTitle() { return QStringLiteral("Information :)"); }
inline QString noOutputPath() { return QStringLiteral("The output file path has not been set!"); }
// How a conversion ended, and the Stop button's question.
inline QString blankCustomText() { return QStringLiteral("The custom text can not be only blanks or empty!"); }
inline QString blankCustomTextTitle() { return QStringLiteral("Information :)"); }
inline QString stopQuestion() { return QStringLiteral("Do you want to stop converting?"); }
inline QString stopQuestionTitle() { return QStringLiteral("Information"); }
inline QString convertingFailed() { return QStringLiteral("Some errors have occurred in the converting process!"); }
inline QString writingFailed() { return QStringLiteral("Some errors have occurred in the writing process!"); }
inline QString errorTitle() { return QStringLiteral("Error information :O"); }
inline QString idleStatus() { return QStringLiteral("State:Idle :)"); }
// What any other unexpected failure of a user action shows.
inline QString actionFailed() { return QStringLiteral("Some errors have occurred!"); }

// Dialog filters.
// The window's picture types, PNG beside them (the loader reads it too),
// and every file.
inline QString pictureFilter()
{
    return QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO;*.PNG|*.jpg;*.bmp;*.gif;*.ico;*.png|All files|*");
}
inline QString textFilter() { return QStringLiteral("*.TXT|*.txt"); }
QString saveFilter(const QString &style);

// Texts that follow what the user chose.
inline QString grayTooltip(const QString &sorted)
{
    return QStringLiteral("\u3014The Gray Chars level number is ") + QString::number(sorted.size()) +
           QStringLiteral("[And the total number is 256]\u3015") + sorted;
}
inline QString inputTooltip(const QString &path) { return QStringLiteral("The image file path:[") + path + u']'; }
inline QString outputTooltip(const QString &path) { return QStringLiteral("The HTML file path:[") + path + u']'; }
inline QString captionTooltip(const QString &caption)
{
    return QStringLiteral("The page caption of the HTML file:[") + caption + u']';
}
inline QString autoCaption(const QString &input) { return QStringLiteral("Glyphmoor - Image from:[") + input + u']'; }
inline QString previewTooltip(int width, int height)
{
    return QStringLiteral("The image real size:[width X height:") + QString::number(width) + u'X' +
           QString::number(height) + QStringLiteral("(pixel)]");
}

// List entries.
QStringList styles();
QStringList alignments();
QStringList charModes();
QStringList charModeCodes();
QStringList htmlSizes();
QStringList pointSizes();
QStringList lineHeights();

inline QString grayCharsMode() { return QStringLiteral("GMR Gray Chars"); }
inline QString customEntry() { return QStringLiteral("CSS - Custom..."); }

} // namespace conversion::ImgConvTexts
