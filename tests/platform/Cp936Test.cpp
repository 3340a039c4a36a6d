/*
 * Checks the cp936 encoder, its double-byte lookup and TextFile's line reading and writing against
 * fixed byte strings. TextFile writes text through cp936 and ends every line with CRLF. It reads
 * back LF, CRLF and a last line with no ending alike. A writer whose open failed reports it from
 * open.
 */
#include <platform/Cp936.h>
#include <platform/TextFile.h>
#include <platform/testing/TestEnvironment.h>

#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// Gives the whole file's bytes, or an empty array when the file cannot be opened, so a comparison
// fails rather than the helper.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(Cp936, EncodesSingleAndDoubleByteCharacters)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // Every character the code page cannot hold becomes a single "?". That includes a character
    // outside the BMP, which the QString holds as two UTF-16 units.
    const Case cases[] = {
        {QStringLiteral("abc"), QByteArray("abc")},
        {QString::fromUtf8("中"), QByteArray("\xD6\xD0")},
        {QString::fromUtf8("　"), QByteArray("\xA1\xA1")},      // full-width blank
        {QString::fromUtf8("a\U0001F600z"), QByteArray("a?z")}, // outside the BMP: one "?"
        {QString::fromUtf8("\u0E01"), QByteArray("?")},         // Thai: not in the code page
        {QString(QChar(0xD800)), QByteArray("?")},              // lone surrogate
    };
    for (const Case &c : cases)
        EXPECT_EQ(cp936::encode(c.text), c.bytes) << c.text.toStdString();
}

TEST(Cp936, DoubleByteTable)
{
    EXPECT_TRUE(cp936::isDoubleByte(u'中'));
    EXPECT_TRUE(cp936::isDoubleByte(u'，'));
    // The lookup works on one UTF-16 unit at a time: ASCII, a code point missing from the page and
    // a high surrogate all report single-byte.
    EXPECT_FALSE(cp936::isDoubleByte(u'A'));
    EXPECT_FALSE(cp936::isDoubleByte(u'?'));
    EXPECT_FALSE(cp936::isDoubleByte(0x0E01));
    EXPECT_FALSE(cp936::isDoubleByte(0xD83D));
}

TEST(TextFile, RoundTripsChineseTextWithCrLf)
{
    const QString path = platform::testing::testRoot() + QStringLiteral("/round.txt");
    const QStringList lines{QString::fromUtf8("字符画 art"), QString(), QStringLiteral("last")};
    ASSERT_TRUE(TextFile::writeAllLines(path, lines));
    // The empty middle line still gets its own CRLF, and the last line is ended too, not left
    // open.
    EXPECT_EQ(bytesOf(path), QByteArray("\xD7\xD6\xB7\xFB\xBB\xAD art\r\n\r\nlast\r\n"));

    QStringList read;
    ASSERT_TRUE(TextFile::readAllLines(path, read));
    EXPECT_EQ(read, lines);

    // appendLine adds one ended line after the three already there, so the reread list grows to
    // four.
    ASSERT_TRUE(TextFile::appendLine(path, QString::fromUtf8("再")));
    ASSERT_TRUE(TextFile::readAllLines(path, read));
    EXPECT_EQ(read.size(), 4);
    EXPECT_EQ(read.last(), QString::fromUtf8("再"));
}

TEST(TextFile, ReadsLfAndMissingFinalLineEnd)
{
    const QString path = platform::testing::testRoot() + QStringLiteral("/lf.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one\ntwo\r\nthree");
    file.close();
    QStringList read;
    ASSERT_TRUE(TextFile::readAllLines(path, read));
    EXPECT_EQ(read, (QStringList{"one", "two", "three"}));
    // A file that does not exist makes readAllLines return false.
    EXPECT_FALSE(TextFile::readAllLines(path + QStringLiteral(".missing"), read));
}

TEST(TextFile, WriterReportsAFolderItCannotWriteTo)
{
    TextWriter writer;
    EXPECT_FALSE(writer.open(platform::testing::testRoot() + QStringLiteral("/no/such/folder/x.txt"),
                             TextWriter::Mode::CreateOrEmpty));
    // writeLine is still called after the failed open, so the test fails if that path crashes.
    writer.writeLine(QStringLiteral("ignored"));
}
