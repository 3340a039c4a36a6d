// The image-list and style files of the animation maker.

#include "AnimationTestSupport.h"

#include "animation/engine/ImageListFile.h"
#include "animation/engine/StyleFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace animation;
using namespace animation::testing;

namespace {

// Writes raw bytes to a path so a test can plant a file that the code under test did not write.
// The ASSERT_TRUE inside it ends only this helper on failure, not the calling test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A style with every field set, several to edge values: cols 9999, interval 0, a font name padded
// with blanks, and custom characters with a quote and a backslash. A round trip that drops, trims
// or unescapes any field shows up in the comparison. The bad-value test expects these same values
// to survive when a key fails to load.
TextAreaStyle someStyle()
{
    TextAreaStyle s;
    s.rows = 12;
    s.cols = 9999;
    s.interval = 0;
    s.fontName = QStringLiteral(" 宋体 ");
    s.fontSize = QStringLiteral("144");
    s.italic = true;
    s.bold = true;
    s.lineHeight = QStringLiteral("Custom...");
    s.customLineHeightNumber = 45;
    s.customLineHeightUnit = QStringLiteral("px");
    s.charMode = QStringLiteral("94 Level");
    // Leading and trailing blanks, a quote and a backslash survive.
    s.customChars = QStringLiteral(" \"M#\\ab:. ");
    s.foreColor = {0x12, 0xAB, 0xEF};
    s.backColor = {0, 0, 0x80};
    return s;
}

} // namespace

// Writing gives UTF-8 lines, each ended by CRLF, in list order, and reading gives the same list
// back. A file that is not valid UTF-8 is read as code page 936.
TEST(ImageListFile, KeepsPathsInOrderAsUtf8AndReadsOlderCodePage936Lists)
{
    const QString list = pathInTestRoot(QStringLiteral("pictures.txt"));
    const QStringList pictures = {QStringLiteral("/tmp/b one.jpg"), QStringLiteral("/图片/动画 2.gif"),
                                  QStringLiteral("/tmp/a.bmp")};
    ASSERT_TRUE(ImageListFile::write(list, pictures));
    EXPECT_EQ(readBytes(list),
              QByteArray("/tmp/b one.jpg\r\n/\xE5\x9B\xBE\xE7\x89\x87/\xE5\x8A\xA8\xE7\x94\xBB 2.gif\r\n"
                         "/tmp/a.bmp\r\n"));
    EXPECT_EQ(ImageListFile::read(list), pictures);

    // Not valid UTF-8: code page 936; blank lines and bare LF are fine.
    writeBytes(list, QByteArray("/\xB6\xAF\xBB\xAD/x.jpg\n\n  \r\n/y.jpg"));
    // The empty line and the blank-only line are dropped, and the last path is kept even though no
    // line ending follows it.
    EXPECT_EQ(ImageListFile::read(list), QStringList({QStringLiteral("/动画/x.jpg"), QStringLiteral("/y.jpg")}));

    // A missing list reads as no value at all, not as an empty list.
    EXPECT_FALSE(ImageListFile::read(pathInTestRoot(QStringLiteral("missing.txt"))).has_value());
    EXPECT_FALSE(ImageListFile::write(pathInTestRoot(QStringLiteral("no folder/list.txt")), pictures));
}

// Writes someStyle(), reads it back and expects equality, so every field must be written and
// parsed exactly.
TEST(StyleFile, EverySettingSurvivesARoundTrip)
{
    const QString path = pathInTestRoot(QStringLiteral("style.ini"));
    ASSERT_TRUE(StyleFile::write(path, someStyle()));
    TextAreaStyle read;
    ASSERT_TRUE(StyleFile::read(path, read));
    EXPECT_EQ(read, someStyle());

    // Saving again replaces the file rather than adding to it.
    TextAreaStyle plain;
    plain.fontName = QStringLiteral("Arial");
    plain.customChars = QStringLiteral("MN$QHOC7?>!");
    // `read` still holds someStyle() values here, so any key left over from the first file, or any
    // field the second read skipped, would make it differ from `plain`.
    ASSERT_TRUE(StyleFile::write(path, plain));
    ASSERT_TRUE(StyleFile::read(path, read));
    EXPECT_EQ(read, plain);
}

// Each case writes a whole section in which only one key is bad. The other values all load, and
// the bad key leaves that field as it was before the read.
TEST(StyleFile, ABadValueKeepsThatSettingAndTheRestLoads)
{
    const QString path = pathInTestRoot(QStringLiteral("bad.ini"));
    // Every value differs from someStyle(), so each one that loads shows.
    const std::vector<std::pair<QByteArray, QByteArray>> good = {{"Rows", "3"},
                                                                 {"Cols", "4"},
                                                                 {"Interval", "50"},
                                                                 {"FontName", "Arial"},
                                                                 {"FontSize", "9"},
                                                                 {"Italic", "0"},
                                                                 {"Bold", "0"},
                                                                 {"LineHeight", "1px"},
                                                                 {"CustomLineHeightNumber", "7"},
                                                                 {"CustomLineHeightUnit", "%"},
                                                                 {"CharMode", "Common"},
                                                                 {"CustomChars", "\"ABCDEFGH\""},
                                                                 {"ForeColor", "FFFFFF"},
                                                                 {"BackColor", "000000"}};
    // Each case pairs a key with a value that must be refused and a check that the field kept its
    // someStyle() value. The refusals come from the case data, not from a shared rule. Rows 0 and
    // Cols 10000 are refused. FontSize 23 is refused while 9 and 144 load, and LineHeight 2px is
    // refused while 1px loads. Seven custom characters are refused, and so are non-UTF-8 bytes. A
    // colour written with a leading '#' is refused.
    const struct {
        QByteArray key;
        QByteArray bad;
        std::function<void(const TextAreaStyle &)> kept;
    } cases[] = {
        {"Rows", "0", [](const TextAreaStyle &s) { EXPECT_EQ(s.rows, 12); }},
        {"Cols", "10000", [](const TextAreaStyle &s) { EXPECT_EQ(s.cols, 9999); }},
        {"Interval", "fast", [](const TextAreaStyle &s) { EXPECT_EQ(s.interval, 0); }},
        {"FontName", "\"  \"", [](const TextAreaStyle &s) { EXPECT_EQ(s.fontName, QStringLiteral(" 宋体 ")); }},
        {"FontSize", "23", [](const TextAreaStyle &s) { EXPECT_EQ(s.fontSize, QStringLiteral("144")); }},
        {"Italic", "maybe", [](const TextAreaStyle &s) { EXPECT_TRUE(s.italic); }},
        {"LineHeight", "2px", [](const TextAreaStyle &s) { EXPECT_EQ(s.lineHeight, QStringLiteral("Custom...")); }},
        {"CustomLineHeightNumber", "101", [](const TextAreaStyle &s) { EXPECT_EQ(s.customLineHeightNumber, 45); }},
        {"CustomLineHeightUnit", "em",
         [](const TextAreaStyle &s) { EXPECT_EQ(s.customLineHeightUnit, QStringLiteral("px")); }},
        {"CharMode", "Fancy", [](const TextAreaStyle &s) { EXPECT_EQ(s.charMode, QStringLiteral("94 Level")); }},
        {"CustomChars", "\"1234567\"",
         [](const TextAreaStyle &s) { EXPECT_EQ(s.customChars, someStyle().customChars); }},
        {"CustomChars", "\"12345678\xB6\xAF\"",
         [](const TextAreaStyle &s) { EXPECT_EQ(s.customChars, someStyle().customChars); }},
        {"ForeColor", "#12ABEF", [](const TextAreaStyle &s) { EXPECT_EQ(s.foreColor, someStyle().foreColor); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.key + "=" + c.bad).constData());
        // The section header is written first because a file without it cannot be read at all, as
        // the last test shows.
        QByteArray bytes = "[TextAreaStyle]\r\n";
        for (const auto &[key, value] : good)
            bytes += key + "=" + (key == c.key ? c.bad : value) + "\r\n";
        writeBytes(path, bytes);

        // Starting from someStyle() means a kept field differs from every good value, so keeping
        // and loading can be told apart.
        TextAreaStyle style = someStyle();
        ASSERT_TRUE(StyleFile::read(path, style));
        c.kept(style);
        // BackColor is the last key, so reading "000000" as black shows that loading goes on past
        // the bad key.
        EXPECT_EQ(style.backColor, platform::kBlack) << "the other keys load";
        // When Rows itself is the bad key, rows must keep 12, which was already checked above.
        if (c.key != "Rows") {
            EXPECT_EQ(style.rows, 3) << "the other keys load";
        }
    }
}

// The file has a Rows key but no [TextAreaStyle] section, so the read fails. The style passed in
// stays unchanged, both for this file and for a missing one.
TEST(StyleFile, AFileWithoutAStyleCannotBeOpened)
{
    const QString path = pathInTestRoot(QStringLiteral("other.ini"));
    writeBytes(path, "[Other]\r\nRows=3\r\n");
    TextAreaStyle style = someStyle();
    EXPECT_FALSE(StyleFile::read(path, style));
    EXPECT_FALSE(StyleFile::read(pathInTestRoot(QStringLiteral("missing.ini")), style));
    EXPECT_EQ(style, someStyle());
    EXPECT_FALSE(StyleFile::write(pathInTestRoot(QStringLiteral("no folder/style.ini")), style));
}
