#pragma once

// Draws terminal text as a 24-bit colour terminal shows it: DejaVu Sans Mono
// on a black page, SGR 38;2 / 48;2 colours (and reset, default colours and
// reverse video), block elements drawn as exact rectangles as terminals do,
// every other character as a glyph of the font. Other escape sequences are
// skipped.

#include <QByteArray>
#include <QFont>
#include <QImage>

class TerminalRenderer {
public:
    explicit TerminalRenderer(int pixelSize = 16);

    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    // The text's grid in cells: the longest line and the number of lines.
    static QSize gridOf(const QByteArray &text);
    QImage render(const QByteArray &text) const;

private:
    QFont font_;
    int cellWidth_;
    int cellHeight_;
    int ascent_;
};
