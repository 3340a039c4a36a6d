#pragma once

// The texts the ASCII Animation Maker window shows.

#include <QString>

#include <cstdint>

namespace animation::AniMakerTexts {

inline QString caption() { return QStringLiteral("ASCII Animation Maker"); }
inline QString idleStatus() { return QStringLiteral("State:Idle :)"); }
inline QString noInputImages() { return QStringLiteral("No input images!"); }
inline QString noOutputPath() { return QStringLiteral("The output file path has not been set!"); }
inline QString overwriteQuestion(const QString &path)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" has already existed,overwrite it?");
}
// The Stop button's question, as the frame maker asks it.
inline QString stopQuestion() { return QStringLiteral("Do you want to stop this process?"); }
inline QString makingFailed() { return QStringLiteral("Some errors have occurred while making ASCII Animation!"); }
inline QString invalidPicturePath() { return QStringLiteral("The file path is invalid or the file is nonexistent!"); }
inline QString imageReadError(const QString &path) { return QStringLiteral("Image reading error!\r\n") + path; }
inline QString tooFewGrayChars()
{
    return QStringLiteral("The number of GMR Gray Chars can not be less than 8, or only blanks!");
}
inline QString wideGrayChar() { return QStringLiteral("The Gray Chars can only be the ASCII Chars!"); }
inline QString actionFailed() { return QStringLiteral("Some errors have occurred!"); }
inline QString openError() { return QStringLiteral("Open Error!"); }
inline QString saveError() { return QStringLiteral("Save Error!"); }

inline QString pictureFilter() { return QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO|*.jpg;*.bmp;*.gif;*.ico"); }
inline QString pageFilter() { return QStringLiteral("HTML File(*.html;*.htm)|*.html;*.htm"); }
inline QString imageListFilter() { return QStringLiteral("Image List(*.txt;*.lst)|*.txt;*.lst|All Files(*.*)|*.*"); }
inline QString styleFilter() { return QStringLiteral("Style File(*.ini)|*.ini|All Files(*.*)|*.*"); }

inline QString grayTooltip(const QString &set)
{
    return QStringLiteral("〔The Gray Chars level number is ") + QString::number(set.size()) +
           QStringLiteral(" [And the max number is 256]〕") + set;
}
inline QString captionTooltip(const QString &text)
{
    return QStringLiteral("The page caption of the output file:[") + text + QStringLiteral("]");
}
inline QString noPreviewTooltip() { return QStringLiteral("No selected image!"); }
inline QString previewTooltip(std::int32_t width, std::int32_t height)
{
    return QStringLiteral("The image real size:[width X height:") + QString::number(width) + u'X' +
           QString::number(height) + QStringLiteral(" (pixel)]");
}
inline QString makingFrame(int number) { return QStringLiteral("Making frame %1 ...").arg(number); }

} // namespace animation::AniMakerTexts
