#pragma once

// Included as "tools/common/ToolValues.h".
// Option values the command-line tools read the same way: colours as six
// hex digits and sizes as WxH.

#include <QSize>
#include <QString>

#include <optional>

namespace tools {

// True when text holds a control character (C0, DEL or C1): tabs, line
// breaks and terminal escapes have no place in art characters.
bool HasControlCharacter(const QString &text);

// The custom text as every format takes it: a tab, LF, CR or CR LF is one
// blank, as the lines of a text file are joined.
QString BlankLineBreaks(QString text);

// Why `set` cannot be the gray set given by --gray-chars, or "": from
// `minimum` to `maximum` characters of valid UTF-8, no control character,
// half-width only.
QString CheckGrayChars(const QString &set, int minimum, int maximum);

// "RRGGBB", red first, into 0x00BBGGRR; nothing for anything else.
std::optional<int> ParseColour(const QString &text);

// "WxH" (or "WXH") with whole numbers from 0 to maxSide; nothing for
// anything else, or when both are 0.
std::optional<QSize> ParseCellSize(const QString &text, int maxSide);

// A size with one side 0 completed from `picture` so that the art keeps the
// picture's proportions when one cell is `cellAspect` times as tall as it
// is wide (1 for square cells). Each side is at least 1.
QSize CompleteCellSize(QSize wanted, QSize picture, double cellAspect);

// The largest size within `box` that keeps the picture's proportions (as
// CompleteCellSize counts them); a side of 0 in `box` is not bounded.
QSize FitCellSize(QSize box, QSize picture, double cellAspect);

} // namespace tools
