// The corrupt-picture corpus (tests/data/corrupt, written by its
// make-corpus.py): truncated files, huge or negative sizes, bad depths,
// decompression bombs, broken compressed data, hostile icon directories.
// The loader refuses each one (or, for the "readable-" ones, reads it), and
// gmr-convert ends with exit 1 and one line, leaving nothing behind, within
// a bounded time and address space.

#include "ToolRun.h"

#include <platform/Surface.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QFileInfoList corpus()
{
    // The folder is given relative to the source tree, so the test reads the corpus where it is
    // kept and not a copy.
    const QDir dir(QStringLiteral(GLYPHMOOR_SOURCE_DIR "/tests/data/corrupt"));
    QFileInfoList files;
    // Files are listed by name for a stable order, and the generator script is skipped.
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name))
        if (file.suffix() != u"py")
            files.append(file);
    return files;
}

// The "readable-" prefix marks files that are meant to load.
bool readable(const QFileInfo &file) { return file.fileName().startsWith(u"readable-"); }

// finished stays false when the 60 s wait runs out, and the test then fails on it.
struct ConvertRun {
    int exitCode = -1;
    bool finished = false;
    QByteArray err;
};

// gmr-convert in at most 1 GB of address space (the sanitizers need far more
// and are left unbounded) and at most 60 s.
ConvertRun convert(const QStringList &arguments)
{
    QStringList args{QStringLiteral("-c")};
#if defined(__SANITIZE_ADDRESS__)
    args << QStringLiteral("exec \"$0\" \"$@\"");
#else
    // 1048576 KiB x 1024 = 2^30 bytes of address space. An allocation beyond that fails inside the
    // tool instead of swamping the machine.
    args << QStringLiteral("ulimit -v 1048576; exec \"$0\" \"$@\"");
#endif
    args << QStringLiteral(GMR_CONVERT_PATH) << arguments;
    QProcess process;
    process.setProcessEnvironment(ToolEnvironment());
    process.start(QStringLiteral("bash"), args);
    // Closing standard input means a read from it sees end of file instead of waiting.
    process.closeWriteChannel();
    ConvertRun run;
    run.finished = process.waitForFinished(60000);
    // The tool is killed after a timeout so it does not outlive the test.
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// At least 30 files guards against a missing or emptied folder, which would let the loops below
// pass over nothing.
TEST(CorruptPictures, TheCorpusIsThere) { EXPECT_GE(corpus().size(), 30); }

TEST(CorruptPictures, TheLoaderRefusesThemAndKeepsTheSurface)
{
    for (const QFileInfo &file : corpus()) {
        SCOPED_TRACE(file.fileName().toStdString());
        // Refused files must leave the surface at the 3 x 2 size it had before the load.
        platform::Surface surface(3, 2);
        const bool loaded = surface.load(file.filePath());
        EXPECT_EQ(loaded, readable(file));
        if (!loaded) {
            EXPECT_EQ(surface.width(), 3);
            EXPECT_EQ(surface.height(), 2);
        }
    }
}

TEST(CorruptPictures, ConvertEndsWithOneLineAndLeavesNothing)
{
    for (const QFileInfo &file : corpus()) {
        SCOPED_TRACE(file.fileName().toStdString());
        QTemporaryDir out;
        const QString output = out.filePath(QStringLiteral("art.html"));
        // A width of 40 cells keeps the art small for the files that do load.
        const ConvertRun run = convert({QStringLiteral("-s"), QStringLiteral("40x0"), file.filePath(), output});
        ASSERT_TRUE(run.finished);
        // Hidden and system entries are listed too, so a dot-named temporary file or a special
        // file would count as left behind.
        const QStringList left = QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (readable(file)) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(left, QStringList{QStringLiteral("art.html")});
            continue;
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("gmr-convert: ")) << run.err.toStdString();
        EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
    }
}

TEST(CorruptPictures, ConvertRefusesAJpegCutShortAndSaysSo)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, 100));
    QByteArray whole;
    QBuffer buffer(&whole);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));
    QTemporaryDir out;
    const QString cut = out.filePath(QStringLiteral("cut.jpg"));
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file keeps two thirds of the JPEG's bytes, so 3000 bytes would become 2000 and cut the
    // end of the image data.
    file.write(whole.left(whole.size() * 2 / 3));
    file.close();

    const QString output = out.filePath(QStringLiteral("art.html"));
    const ConvertRun run = convert({QStringLiteral("-s"), QStringLiteral("40x0"), cut, output});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(),
              "gmr-convert: cannot read picture '" + cut.toStdString() + "': the picture is damaged or cut short\n");
    EXPECT_FALSE(QFileInfo::exists(output));
}
