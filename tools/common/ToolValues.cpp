/*
 * Checks and converts option values the tools share: custom text and gray sets are cleaned and
 * checked, colours are read from six hex digits and cell sizes from WxH. The arithmetic at the end
 * completes a cell size from a picture's proportions or fits it into a box. FitCellSize builds on
 * CompleteCellSize, trying the box's width first and falling back to its height.
 */
#include "tools/common/ToolValues.h"

#include "tools/common/ToolNames.h"

#include "common/ControlChars.h"

#include <platform/Cp936.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tools {

bool HasControlCharacter(const QString &text) { return common::hasControlChar(text); }

QString BlankLineBreaks(QString text)
{
    // CR LF is replaced first so that it becomes one blank; the loop below would turn it into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

QString CheckGrayChars(const QString &set, int minimum, int maximum)
{
    // size() counts UTF-16 units, so a character outside the Basic Multilingual Plane counts twice
    // here.
    if (set.size() < minimum || set.size() > maximum)
        return QStringLiteral("--gray-chars needs %1 to %2 characters").arg(minimum).arg(maximum);
    if (HasRawBytes(set))
        return QStringLiteral("--gray-chars is not valid UTF-8");
    if (HasControlCharacter(set))
        return QStringLiteral("--gray-chars cannot hold control characters (tab, line break, escape)");
    for (const QChar ch : set)
        if (platform::cp936::isDoubleByte(ch.unicode()))
            return QStringLiteral("--gray-chars takes half-width characters only");
    return QString();
}

std::optional<int> ParseColour(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const uint rgb = text.toUInt(nullptr, 16);
    // Red and blue swap places: "FF8000" reads as 0xFF8000 and comes out as 0x0080FF.
    return static_cast<int>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

std::optional<QSize> ParseCellSize(const QString &text, int maxSide)
{
    // At most six digits a side, so toInt cannot overflow before the maxSide check.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,6})[xX]([0-9]{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // One side of 0 passes; CompleteCellSize or FitCellSize fills it in later.
    if (width > maxSide || height > maxSide || (width == 0 && height == 0))
        return std::nullopt;
    return QSize(width, height);
}

QSize CompleteCellSize(QSize wanted, QSize picture, double cellAspect)
{
    // With no picture size nothing can be derived, so a side of 0 stays 0.
    if (picture.isEmpty())
        return wanted;
    // Shown height over shown width of the picture, in cells.
    const double ratio = static_cast<double>(picture.height()) / picture.width() / cellAspect;
    int width = wanted.width();
    int height = wanted.height();
    // Example: a 200 x 100 picture with cellAspect 2 gives a ratio of 0.25, so a wanted 80 x 0
    // becomes 80 x 20.
    if (width == 0)
        width = static_cast<int>(std::lround(height / ratio));
    if (height == 0)
        height = static_cast<int>(std::lround(width * ratio));
    // Rounding can give 0 for a very wide or tall picture, and both sides 0 give 0 x 0; hence the
    // floor of 1.
    return QSize(std::max(width, 1), std::max(height, 1));
}

QSize FitCellSize(QSize box, QSize picture, double cellAspect)
{
    // A side of 0 or below, or an unknown picture, is completed rather than fitted, with negative
    // sides taken as 0.
    if (box.width() <= 0 || box.height() <= 0 || picture.isEmpty())
        return CompleteCellSize(QSize(std::max(box.width(), 0), std::max(box.height(), 0)), picture, cellAspect);
    const QSize byWidth = CompleteCellSize(QSize(box.width(), 0), picture, cellAspect);
    // Example: a 200 x 100 picture with cellAspect 2 in an 80 x 10 box gives byWidth 80 x 20,
    // which is too tall, so byHeight gives 40 x 10.
    if (byWidth.height() <= box.height())
        return byWidth;
    const QSize byHeight = CompleteCellSize(QSize(0, box.height()), picture, cellAspect);
    // The min keeps rounding from pushing the width past the box.
    return QSize(std::min(byHeight.width(), box.width()), byHeight.height());
}

} // namespace tools
