// The shape symbols blended from their coverage are the pixels the font
// engine draws: every ASCII symbol, over paper of another colour, in plain,
// bold and italic faces at small and large sizes, cut at both strip ends.

#include "conversion/engine/ShapeGlyphs.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

struct Face {
    const char *family;
    int pixels;
    bool bold;
    bool italic;
};

TEST(ShapeGlyphsTest, BlendedSymbolsAreTheDrawnOnes)
{
    const Face faces[] = {{"DejaVu Sans Mono", 9, false, false},
                          {"DejaVu Sans Mono", 16, true, false},
                          {"DejaVu Serif", 13, false, true},
                          {"Liberation Mono", 24, true, true}};
    for (const Face &face : faces) {
        QFont font(QString::fromLatin1(face.family));
        font.setPixelSize(face.pixels);
        font.setBold(face.bold);
        font.setItalic(face.italic);
        // The face itself, not a fallback or a slant made up from the upright.
        const QFontInfo info(font);
        ASSERT_EQ(info.family(), QString::fromLatin1(face.family));
        ASSERT_EQ(info.italic(), face.italic) << face.family;
        const QFontMetrics metrics(font);
        const int cell = metrics.horizontalAdvance(QLatin1Char('M'));
        const int height = metrics.height();
        conversion::ShapeGlyphs glyphs(font, metrics.ascent(), height);
        int blendedSymbols = 0;
        for (char32_t code = 0x21; code < 0x7F; ++code) {
            SCOPED_TRACE(std::string(face.family) + " " + std::to_string(face.pixels) + " '" +
                         static_cast<char>(code) + "'");
            // Three cells: the symbol at the left end, in the middle and
            // hanging over the right end.
            QImage drawn(3 * cell, height, QImage::Format_RGB32);
            drawn.fill(qRgb(30, 200, 90));
            QImage blended = drawn.copy();
            const QRgb ink = qRgb(250, 20, static_cast<int>(code));
            for (const int left : {-cell / 2, cell, 3 * cell - cell / 2}) {
                {
                    QPainter painter(&drawn);
                    painter.setFont(font);
                    painter.setPen(QColor::fromRgb(ink));
                    painter.drawText(left, metrics.ascent(), QString(QChar(static_cast<char16_t>(code))));
                }
                glyphs.draw(blended, left, code, ink);
            }
            EXPECT_EQ(blended, drawn);
            // The font engine is asked only where blending would differ.
            blendedSymbols += glyphs.blends(code) ? 1 : 0;
        }
        EXPECT_EQ(blendedSymbols, 0x7F - 0x21) << face.family << " " << face.pixels;
    }
}

} // namespace
