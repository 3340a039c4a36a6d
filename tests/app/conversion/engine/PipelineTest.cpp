// Every character mode through every format writer, as whole conversions:
// each gives a file its reader takes, and a write that fails on the way
// gives the format's own notice and leaves the old file as it was.

#include "ConversionTestHost.h"

#include "conversion/engine/ArtPreview.h"
#include "conversion/engine/DrawnArtWriter.h"
#include "conversion/engine/ShapeGridCache.h"
#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>

#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <thread>

#include <sys/stat.h>

using conversion::ArtFormat;
using conversion::CharMode;
using conversion::ConversionRequest;
using conversion::ConversionResult;
using platform::Surface;

namespace {

struct Mode {
    const char *name;
    CharMode mode;
    bool gray;
};

const Mode kModes[] = {
    {"gray", CharMode::None, true},
    {"user", CharMode::User, false},
    {"rn", CharMode::RandomNumbers, false},
    {"rl", CharMode::RandomLetters, false},
    {"rll", CharMode::RandomLowercase, false},
    {"rlu", CharMode::RandomUppercase, false},
    {"bn", CharMode::Binary, false},
    {"hn", CharMode::Hex, false},
    {"shape", CharMode::Shape, false},
    {"gray shape", CharMode::Shape, true},
};

const ArtFormat kFormats[] = {ArtFormat::Html, ArtFormat::Rtf, ArtFormat::Txt,
                              ArtFormat::Ansi, ArtFormat::Bmp, ArtFormat::Png};

unsigned photo(int x, int y) { return static_cast<unsigned>((x * 37) & 0xFF) << 16 | ((y * 53) & 0xFF) << 8 | 0x40; }

struct PipelineRun {
    Surface picture;
    ConversionRequest request;
    conversion::testing::TestHost host;
};

void prepare(PipelineRun &run, const Mode &mode, ArtFormat format, const QString &path, int width = 40, int height = 24)
{
    conversion::testing::paint(run.picture, width, height, photo);
    ConversionRequest &r = run.request;
    r.Settings.OutputFormat = format;
    r.Settings.FontName = QStringLiteral("DejaVu Sans Mono");
    r.Settings.GrayMode = mode.gray;
    r.Settings.GrayChars = QStringLiteral("MMMNNQH$OC?7!>\";:'.- ");
    r.Settings.DoubleWidth = format != ArtFormat::Bmp && format != ArtFormat::Png;
    r.Picture = &run.picture;
    r.OutputPath = path;
    r.FontSize = format == ArtFormat::Html ? QStringLiteral("-1") : QStringLiteral("9");
    r.CharMode = mode.mode;
    r.CustomText = QStringLiteral("VANTREL");
    r.Symbols = conversion::ShapeSymbols::Blocks;
    r.BackColor = platform::kWhite;
    r.CharColor = platform::kBlack;
}

QString extension(ArtFormat format) { return conversion::ArtFormatName(format).toLower(); }

// What a run wrote, as its reader sees it: a picture that decodes to the
// art's size, or text that ends as the format ends.
void expectReadable(ArtFormat format, const QByteArray &bytes, const Mode &mode)
{
    ASSERT_FALSE(bytes.isEmpty());
    switch (format) {
    case ArtFormat::Bmp:
    case ArtFormat::Png: {
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, format == ArtFormat::Bmp ? "BMP" : "PNG"));
        EXPECT_EQ(image.height() % 24, 0);
        break;
    }
    case ArtFormat::Html:
        EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
        break;
    case ArtFormat::Rtf:
        EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
        EXPECT_TRUE(bytes.endsWith("}\r\n"));
        break;
    case ArtFormat::Txt:
        // Plain text has no colours: the colour modes are written gray.
        EXPECT_EQ(bytes.count("\r\n"), 24);
        if (mode.mode != CharMode::Shape) {
            EXPECT_EQ(bytes.indexOf("\r\n"), 80);
        }
        break;
    case ArtFormat::Ansi:
        EXPECT_EQ(bytes.count("\x1b[0m\n"), 24);
        break;
    }
}

} // namespace

TEST(PipelineTest, EveryModeWritesEveryFormat)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    for (const Mode &mode : kModes)
        for (const ArtFormat format : kFormats) {
            SCOPED_TRACE(std::string(mode.name) + " " + extension(format).toStdString());
            PipelineRun run;
            const QString path = dir.filePath(QStringLiteral("art.") + extension(format));
            prepare(run, mode, format, path);
            const ConversionResult result = conversion::testing::convertAsTheWindow(run.request, run.host);
            ASSERT_EQ(result.outcome, ConversionResult::Outcome::Completed) << result.detail.toStdString();
            expectReadable(format, conversion::testing::readAll(path), mode);
        }
    // Nothing is left beside the outputs.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              static_cast<qsizetype>(std::size(kFormats)));
}

// A disk that fills part-way: the run fails with the format's notice, and
// the file that was there keeps every byte.
TEST(PipelineTest, AFailedWriteKeepsTheOldFileAndGivesTheFormatsNotice)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    const QByteArray old("the old art\r\n");
    for (const Mode &mode : kModes)
        for (const ArtFormat format : kFormats) {
            SCOPED_TRACE(std::string(mode.name) + " " + extension(format).toStdString());
            const QString path = dir.filePath(QStringLiteral("art.") + extension(format));
            {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(old);
            }
            PipelineRun run;
            prepare(run, mode, format, path, 120, 60);
            ConversionResult result;
            {
                const FileSizeLimit limit(2048);
                result = conversion::ConvertPicture(run.request, run.host);
            }
            EXPECT_EQ(result.outcome, ConversionResult::Outcome::Failed);
            // Once its file is open, the BMP writer's failure is the writing.
            const auto notice = format == ArtFormat::Bmp ? ConversionResult::Notice::WritingFailed
                                                         : ConversionResult::Notice::ConvertingFailed;
            EXPECT_EQ(result.notice, notice);
            EXPECT_EQ(conversion::testing::readAll(path), old);
            // Nor is anything left beside it.
            EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
        }
    EXPECT_TRUE(conversion::testing::leftoverScratchFiles().isEmpty());
}

// The preview of the picture formats is the picture the writer draws,
// read back from the file by a real decoder.
TEST(PipelineTest, ThePreviewOfAPictureIsTheFilesPicture)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    for (const Mode &mode : {kModes[0], kModes[1], kModes[8]})
        for (const ArtFormat format : {ArtFormat::Bmp, ArtFormat::Png}) {
            for (const bool doubled : {false, true}) {
                SCOPED_TRACE(std::string(mode.name) + " " + extension(format).toStdString() + (doubled ? " x2" : ""));
                PipelineRun run;
                const QString path = dir.filePath(QStringLiteral("art.") + extension(format));
                prepare(run, mode, format, path, 30, 12);
                run.request.Settings.DoubleWidth = doubled;
                run.request.CustomText = QStringLiteral("A漢VANTREL");
                run.request.CustomCursor = 3;
                const std::optional<conversion::ArtPreview> preview = conversion::MakeArtPreview(run.request);
                ASSERT_TRUE(preview);
                const ConversionResult result = conversion::ConvertPicture(run.request, run.host);
                ASSERT_EQ(result.outcome, ConversionResult::Outcome::Completed);
                const QImage file(path);
                ASSERT_FALSE(file.isNull());
                EXPECT_EQ(preview->picture.convertToFormat(QImage::Format_RGB32),
                          file.convertToFormat(QImage::Format_RGB32));
                EXPECT_EQ(preview->rows, 12);
                EXPECT_EQ(preview->plainText.count(u'\n'), 11);
            }
        }
}

// The previewer keeps the shape grid's samples between previews: what it
// draws from them is what the writer draws from the picture, and a new
// detail picture or grid is sampled afresh.
TEST(PipelineTest, ShapePreviewsFromKeptSamplesAreTheFilesPixels)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    conversion::ShapeGridCache samples;
    using conversion::ShapeSymbols;
    // Each second step keeps the grid of the one before it; the last goes
    // back to the first grid.
    const std::pair<bool, ShapeSymbols> steps[] = {{false, ShapeSymbols::Blocks},
                                                   {false, ShapeSymbols::All},
                                                   {true, ShapeSymbols::All},
                                                   {true, ShapeSymbols::Ascii},
                                                   {false, ShapeSymbols::Ascii}};
    for (const int detailWidth : {90, 16}) {
        platform::Surface detail;
        conversion::testing::paint(detail, detailWidth, detailWidth / 2, photo);
        for (const auto &[doubled, symbols] : steps) {
            SCOPED_TRACE(std::to_string(detailWidth) + (doubled ? " x2 " : " ") +
                         conversion::ShapeSymbolsName(symbols).toStdString());
            PipelineRun run;
            const QString path = dir.filePath(QStringLiteral("art.bmp"));
            prepare(run, kModes[8], ArtFormat::Bmp, path, 20, 10);
            run.request.Settings.DoubleWidth = doubled;
            run.request.Symbols = symbols;
            run.request.ShapeSource = &detail;
            const std::optional<conversion::ArtPreview> preview =
                conversion::MakeArtPreview(run.request, nullptr, &samples);
            ASSERT_TRUE(preview);
            ASSERT_EQ(conversion::ConvertPicture(run.request, run.host).outcome,
                      ConversionResult::Outcome::Completed);
            EXPECT_EQ(preview->picture.convertToFormat(QImage::Format_RGB32),
                      QImage(path).convertToFormat(QImage::Format_RGB32));
        }
    }
}

// The text forms of the preview are the cells of the text formats.
TEST(PipelineTest, ThePreviewsTextIsTheArtsText)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    PipelineRun run;
    prepare(run, kModes[1], ArtFormat::Html, dir.filePath(QStringLiteral("art.html")), 4, 2);
    run.request.CustomText = QStringLiteral("VANTREL");
    const std::optional<conversion::ArtPreview> preview = conversion::MakeArtPreview(run.request);
    ASSERT_TRUE(preview);
    // The check takes "VA"; the text runs on across its end.
    EXPECT_EQ(preview->plainText, QStringLiteral("NTRELVAN\nTRELVANT"));
    EXPECT_TRUE(preview->html.startsWith(QStringLiteral("<pre style=")));
    EXPECT_TRUE(preview->html.contains(QStringLiteral(">NT")));
    EXPECT_FALSE(preview->picture.isNull());
    // A stop asked for before it starts gives nothing.
    gmr::StopRequest stop;
    stop.request();
    EXPECT_FALSE(conversion::MakeArtPreview(run.request, &stop));
}

// Art wider than the drawing surface's old limit is drawn whole.
TEST(PipelineTest, WidePicturesAreNotCut)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    for (const ArtFormat format : {ArtFormat::Png, ArtFormat::Bmp}) {
        SCOPED_TRACE(extension(format).toStdString());
        PipelineRun run;
        const QString path = dir.filePath(QStringLiteral("wide.") + extension(format));
        prepare(run, kModes[1], format, path, 2000, 2);
        run.request.FontSize = QStringLiteral("12");
        const ConversionResult result = conversion::ConvertPicture(run.request, run.host);
        ASSERT_EQ(result.outcome, ConversionResult::Outcome::Completed);
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        const QSize cell = conversion::DrawnCellSize(run.request.Settings.FontName, 12, false, false, false);
        EXPECT_EQ(image.width(), 2000 * cell.width());
        EXPECT_GT(image.width(), 16838);
        // The last cell is drawn: the right edge is not all paper.
        bool inked = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() - cell.width(); x < image.width(); ++x)
                inked = inked || (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
        EXPECT_TRUE(inked);
    }
}

// A FIFO cannot be gone back to: the BMP header is right the first time.
TEST(PipelineTest, ABmpIntoAFifoIsWholeAndRight)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile file(fifo);
        if (file.open(QIODevice::ReadOnly))
            received = file.readAll();
    });
    PipelineRun run;
    prepare(run, kModes[0], ArtFormat::Bmp, fifo, 20, 6);
    const ConversionResult result = conversion::ConvertPicture(run.request, run.host);
    reader.join();
    EXPECT_EQ(result.outcome, ConversionResult::Outcome::Completed) << result.detail.toStdString();
    QImage image;
    ASSERT_TRUE(image.loadFromData(received, "BMP"));
    const quint32 fileSize = static_cast<quint8>(received[2]) | static_cast<quint8>(received[3]) << 8 |
                             static_cast<quint8>(received[4]) << 16 |
                             static_cast<quint32>(static_cast<quint8>(received[5])) << 24;
    EXPECT_EQ(fileSize, static_cast<quint32>(received.size()));
    // The FIFO is still a FIFO.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// Rows wider than a Letter page's text area get a page wide enough; art
// that fits keeps the reader's page.
TEST(PipelineTest, RtfDeclaresAPageForWideRows)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    for (const bool gray : {false, true}) {
        for (const int cells : {60, 480}) {
            SCOPED_TRACE(std::to_string(cells) + (gray ? " gray" : " colour"));
            PipelineRun run;
            const QString path = dir.filePath(QStringLiteral("art.rtf"));
            prepare(run, gray ? kModes[0] : kModes[1], ArtFormat::Rtf, path, cells, 3);
            run.request.FontSize = QStringLiteral("6");
            ASSERT_EQ(conversion::ConvertPicture(run.request, run.host).outcome, ConversionResult::Outcome::Completed);
            const QByteArray bytes = conversion::testing::readAll(path);
            // 60 doubled cells at 6 pt: 120 × 72 twips, within 8640.
            const qsizetype at = bytes.indexOf("\\paperw");
            if (cells == 60) {
                EXPECT_EQ(at, -1);
                continue;
            }
            ASSERT_GE(at, 0);
            const long long paper = bytes.mid(at + 7, bytes.indexOf('\\', at + 1) - at - 7).toLongLong();
            EXPECT_GE(paper - 2 * 720, 960LL * 72);
            EXPECT_TRUE(bytes.contains("\\margl720\\margr720\\pard"));
        }
    }
}

// Shape RTF takes the colour modes' palette: a photo-like picture of many
// colours gives a colour table of at most 256 entries, which word
// processors open at once.
TEST(PipelineTest, ShapeRtfKeepsToThePalette)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    PipelineRun run;
    const QString path = dir.filePath(QStringLiteral("shape.rtf"));
    prepare(run, kModes[8], ArtFormat::Rtf, path, 100, 60);
    Surface source;
    conversion::testing::paint(source, 800, 960, [](int x, int y) {
        return static_cast<unsigned>(x * 7 % 256) << 16 | static_cast<unsigned>(y * 5 % 256) << 8 |
               static_cast<unsigned>((x + y) % 256);
    });
    run.request.ShapeSource = &source;
    ASSERT_EQ(conversion::ConvertPicture(run.request, run.host).outcome, ConversionResult::Outcome::Completed);
    const QByteArray bytes = conversion::testing::readAll(path);
    const qsizetype start = bytes.indexOf("{\\colortbl");
    const QByteArray table = bytes.mid(start, bytes.indexOf('}', start) - start);
    EXPECT_GT(table.count(';'), 16);
    EXPECT_LE(table.count(';'), 256);
}
