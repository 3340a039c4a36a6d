// Every custom-text cell is exactly as wide as the art says: one column, or
// two when the cells are doubled or the text holds a full-width character.
// Measured in the file and as a terminal shows it.

#include "ToolRun.h"

#include <platform/Cp936.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <string>

namespace {

constexpr int kCells = 13;
constexpr int kRows = 3;

struct Case {
    const char *text;
    bool doubled;
};

// Odd and even lengths, a half-width character before a full-width one,
// full-width characters only.
const Case kCases[] = {
    {"VANTREL", false}, {"VANTREL", true}, {"ABCD", false}, {"ABCD", true},
    {"A漢", false},     {"A漢", true},     {"漢字", false}, {"漢字", true},
};

// Two columns a cell when doubled or when the text holds a full-width character.
int columnsPerCell(const Case &c)
{
    const QString text = QString::fromUtf8(c.text);
    bool wide = false;
    for (const QChar ch : text)
        wide = wide || platform::cp936::isDoubleByte(ch.unicode());
    return c.doubled || wide ? 2 : 1;
}

// The columns a line of text takes, a full-width character two.
int columnsOf(const QString &line)
{
    int columns = 0;
    for (const QChar ch : line)
        columns += platform::cp936::isDoubleByte(ch.unicode()) ? 2 : 1;
    return columns;
}

QStringList artLines(const QByteArray &ansi)
{
    static const QRegularExpression escape(QStringLiteral("\x1b\\[[0-9;]*m"));
    QString text = QString::fromUtf8(ansi);
    text.remove(escape);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

class ConvertCellWidthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir_).removeRecursively();
        QDir(dir_).mkpath(QStringLiteral("."));
        QImage image(kCells, kRows, QImage::Format_RGB32);
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kCells; ++x)
                image.setPixel(x, y, qRgb(40 * x % 256, 90 * y % 256, 200));
        SavePicture(image, input());
    }

    QString input() const { return dir_ + QStringLiteral("/in.bmp"); }
    QStringList arguments(const Case &c, const QString &format, const QString &output) const
    {
        return {QStringLiteral("--format"),
                format,
                QStringLiteral("--text"),
                QString::fromUtf8(c.text),
                c.doubled ? QStringLiteral("--double-width") : QStringLiteral("--no-double-width"),
                // One cell per pixel into the pipe too.
                QStringLiteral("--size-cells=%1x%2").arg(kCells).arg(kRows),
                QStringLiteral("-q"),
                input(),
                output};
    }

    QString dir_ = platform::testing::testRoot() + QStringLiteral("/cli-cellwidth");
};

TEST_F(ConvertCellWidthTest, EveryRowOfTheFileIsTheCellsTimesTheirColumns)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.text) + (c.doubled ? " doubled" : ""));
        const int expected = kCells * columnsPerCell(c);
        const ToolRun ansi = RunConvert(arguments(c, QStringLiteral("ansi"), QStringLiteral("-")));
        ASSERT_EQ(ansi.exitCode, 0) << ansi.err.toStdString();
        const QStringList lines = artLines(ansi.out);
        ASSERT_EQ(lines.size(), kRows);
        for (const QString &line : lines)
            EXPECT_EQ(columnsOf(line), expected) << line.toStdString();

        const QString html = dir_ + QStringLiteral("/art.html");
        const ToolRun page = RunConvert(arguments(c, QStringLiteral("html"), html));
        ASSERT_EQ(page.exitCode, 0) << page.err.toStdString();
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        const QString body = platform::cp936::decode(ReadAll(html));
        const QStringList pageLines = body.split(QStringLiteral("\r\n"));
        int rows = 0;
        for (QString line : pageLines) {
            if (!line.startsWith(QStringLiteral("<font color=")))
                continue;
            line.remove(tag);
            EXPECT_EQ(columnsOf(line), expected) << line.toStdString();
            ++rows;
        }
        EXPECT_EQ(rows, kRows);
    }
}

// In a terminal exactly as wide as a row, each row fills its line: the mark
// written after it wraps onto a line of its own, never onto the row's line
// (short row) nor behind a piece of the row (long row).
TEST_F(ConvertCellWidthTest, EveryRowFillsATerminalLineOfItsWidth)
{
    const QString tmux = QStandardPaths::findExecutable(QStringLiteral("tmux"));
    if (tmux.isEmpty())
        GTEST_SKIP() << "tmux is not installed (scripts/install-deps.sh installs it)";
    const QString socket = dir_ + QStringLiteral("/tmux.sock");
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.text) + (c.doubled ? " doubled" : ""));
        const int width = kCells * columnsPerCell(c);
        const QString art = dir_ + QStringLiteral("/art.ans");
        ASSERT_EQ(RunConvert(arguments(c, QStringLiteral("ansi"), art)).exitCode, 0);
        const QString marked = dir_ + QStringLiteral("/marked.ans");
        {
            QByteArray bytes = ReadAll(art);
            bytes.replace("\x1b[0m\n", "\x1b[0m|\n");
            QFile file(marked);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const auto run = [&](const QStringList &args) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            process.setProcessEnvironment(env);
            process.start(tmux, QStringList{QStringLiteral("-u"), QStringLiteral("-S"), socket, QStringLiteral("-f"),
                                            QStringLiteral("/dev/null")} +
                                    args);
            process.waitForFinished(20000);
            return process.readAllStandardOutput();
        };
        run({QStringLiteral("kill-server")});
        // The pane tells when cat has written everything.
        run({QStringLiteral("new-session"), QStringLiteral("-d"), QStringLiteral("-x"), QString::number(width),
             QStringLiteral("-y"), QStringLiteral("20"),
             QStringLiteral("cat '%1'; tmux -S '%2' wait-for -S written; exec cat").arg(marked, socket)});
        run({QStringLiteral("wait-for"), QStringLiteral("written")});
        QStringList lines = QString::fromUtf8(run({QStringLiteral("capture-pane"), QStringLiteral("-p")})).split(u'\n');
        while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
            lines.removeLast();
        run({QStringLiteral("kill-server")});
        ASSERT_EQ(lines.size(), 2 * kRows) << lines.join(u'\n').toStdString();
        for (int row = 0; row < kRows; ++row) {
            EXPECT_FALSE(lines[2 * row].contains(u'|')) << lines[2 * row].toStdString();
            EXPECT_EQ(lines[2 * row + 1], QStringLiteral("|"));
        }
    }
}

// A picture's rows are counted with the drawn cell's own proportions: the
// art keeps the picture's shape.
TEST_F(ConvertCellWidthTest, PicturesKeepTheProportionsOfThePicture)
{
    QImage photo(451, 300, QImage::Format_RGB32);
    photo.fill(qRgb(90, 120, 200));
    const QString source = dir_ + QStringLiteral("/photo.bmp");
    SavePicture(photo, source);
    for (const char *doubled : {"--double-width", "--no-double-width"}) {
        SCOPED_TRACE(doubled);
        const QString output = dir_ + QStringLiteral("/art.png");
        const ToolRun run =
            RunConvert({QStringLiteral("-s"), QStringLiteral("100x0"), QStringLiteral("--size"), QStringLiteral("12"),
                        QString::fromLatin1(doubled), QStringLiteral("-q"), source, output});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage art(output);
        ASSERT_FALSE(art.isNull());
        const double ratio = static_cast<double>(art.height()) / art.width();
        // Within one row of the picture's 300 / 451.
        EXPECT_NEAR(ratio, 300.0 / 451.0, 0.02) << art.width() << " x " << art.height();
    }
}

} // namespace
