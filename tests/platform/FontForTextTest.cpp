#include <platform/FontForText.h>
#include <platform/Fonts.h>

#include "FixtureFonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace {

using testsupport::kSymbolFixtureFamily;

QFont symbolFont()
{
    QFont font(kSymbolFixtureFamily);
    font.setPixelSize(24);
    return font;
}

// Dark pixels of text drawn in font.
int ink(const QFont &font, const QString &text)
{
    QImage image(40 * static_cast<int>(text.size() + 1), 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 40, text);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

class FontForTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::LoadSymbolFixtureFont());
        platform::Fonts::installSubstitutions();
    }
};

// The symbol font draws its own characters and nothing else: Qt gives it no
// fallback, which is the fault a fallback font mends.
TEST_F(FontForTextTest, ASymbolFontLeavesOtherCharactersBlankAndIsReplaced)
{
    ASSERT_EQ(QFontInfo(symbolFont()).family(), kSymbolFixtureFamily);
    EXPECT_EQ(platform::UndrawnCharacters(symbolFont(), QStringLiteral("AB A\r\nB")), QString());
    EXPECT_GT(ink(symbolFont(), QStringLiteral("AB")), 0);

    const struct {
        QString text;
        QString missing;
    } cases[] = {
        {QString::fromUtf8("中文"), QString::fromUtf8("中文")},
        {QString::fromUtf8("A中 中\r\nB文"), QString::fromUtf8("中文")},
        {QString::fromUtf8("مرحبا"), QString::fromUtf8("مرحبا")},
        {QStringLiteral("Ab"), QStringLiteral("b")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ink(symbolFont(), c.missing), 0) << "Qt now draws these in a symbol font";
        EXPECT_EQ(platform::UndrawnCharacters(symbolFont(), c.text), c.missing);
        // The display font stands in for the whole text, at the same size.
        const platform::TextFont font =
            platform::FontForText(symbolFont(), c.text, QStringLiteral("DejaVu Sans"));
        EXPECT_TRUE(font.drawable());
        EXPECT_EQ(font.fallback, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(font.missing, c.missing);
        EXPECT_EQ(font.font.pixelSize(), 24);
        EXPECT_EQ(platform::UndrawnCharacters(font.font, c.text), QString());
        EXPECT_GT(ink(font.font, c.missing), 0);
        // Without a display font, another installed family does.
        const platform::TextFont any = platform::FontForText(symbolFont(), c.text);
        EXPECT_TRUE(any.drawable());
        EXPECT_FALSE(any.fallback.isEmpty());
        EXPECT_NE(any.fallback, kSymbolFixtureFamily);
        EXPECT_GT(ink(any.font, c.missing), 0);
    }
}

TEST_F(FontForTextTest, AFontThatDrawsTheTextIsKept)
{
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPixelSize(20);
    sans.setBold(true);
    for (const QString &text : {QStringLiteral("VantrelSoft"), QString::fromUtf8("中文 مرحبا ไทย"), QString()}) {
        const platform::TextFont font = platform::FontForText(sans, text, kSymbolFixtureFamily);
        EXPECT_TRUE(font.drawable());
        EXPECT_TRUE(font.fallback.isEmpty());
        EXPECT_TRUE(font.missing.isEmpty());
        EXPECT_EQ(font.font, sans);
    }
}

// Characters no installed family has are named, once each, and the text
// cannot be drawn; the characters some font has are not among them.
TEST_F(FontForTextTest, CharactersNoFontHasAreNamed)
{
    const QString text = QString::fromUtf8("中") + testsupport::kTextNoFontHas + testsupport::kTextNoFontHas;
    for (const QFont &chosen : {symbolFont(), QFont(QStringLiteral("Liberation Sans"))}) {
        SCOPED_TRACE(chosen.family().toStdString());
        const platform::TextFont font = platform::FontForText(chosen, text, QStringLiteral("DejaVu Sans"));
        EXPECT_FALSE(font.drawable());
        EXPECT_TRUE(font.fallback.isEmpty());
        EXPECT_EQ(font.missing, testsupport::kTextNoFontHas);
    }
}

} // namespace
