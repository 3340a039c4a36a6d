// A tool that fails says in one line which file failed and why, as the
// system or the decoder says it; nothing else reaches standard error.

#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <unistd.h>

namespace {

class ToolFailureCausesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty name means no folder was made; without this stop, path() would build names such
        // as "/art.txt" at the root of the file system.
        dir_ = MakeToolFolder(QStringLiteral("failure-causes"));
        ASSERT_FALSE(dir_.isEmpty());
    }
    QString path(const QString &name) const { return dir_ + u'/' + name; }

    // An ASSERT inside this void helper ends only the helper, so the calling test goes on even
    // when the file could not be opened.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The program with every write past 1 KiB refused, as on a full disk
    // (for root too).
    static ToolRun onAFullDisk(const QString &program, const QStringList &arguments,
                               const QProcessEnvironment &env = ToolEnvironment())
    {
        // bash runs the program. trap '' XFSZ ignores SIGXFSZ, so a write past the limit fails
        // with EFBIG ("File too large") instead of killing the process. ulimit -f 1 caps file size
        // at one 1024-byte block. exec "$0" "$@" replaces bash with the program, which is $0
        // because it is the first word after the script. The ignored signal and the limit both
        // survive the exec.
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"),
                                                       QStringLiteral("trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\""),
                                                       program} +
                                               arguments);
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value; after a timeout, whatever output there is gets returned.
        EXPECT_TRUE(tool.waitForFinished(60000));
        return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
    }

    QString dir_;
};

// A failure must exit with 1 and write exactly one line that begins with the tool's name and
// contains each expected part. For example, "gmr-wordart: …/art.txt: File too large\n" passes for
// {"art.txt", "File too large"}.
void expectOneLine(const ToolRun &run, const QByteArray &tool, const std::vector<QByteArray> &says)
{
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(tool + ": ")) << run.err.constData();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    for (const QByteArray &part : says)
        EXPECT_TRUE(run.err.contains(part)) << part.constData() << " not in " << run.err.constData();
}

} // namespace

TEST_F(ToolFailureCausesTest, AFullDiskIsNamedByWordArtAndAnimate)
{
    // The test depends on each output being larger than the 1 KiB allowed by onAFullDisk, so the
    // write fails partway through.
    const ToolRun wordart = onAFullDisk(QStringLiteral(GMR_WORDART_PATH),
                                        {QStringLiteral("--size"), QStringLiteral("40"), QStringLiteral("--output"),
                                         path(QStringLiteral("art.txt")), QStringLiteral("Words")});
    expectOneLine(wordart, "gmr-wordart", {"art.txt", "File too large"});
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(qRgb(90, 90, 90));
    SavePicture(picture, path(QStringLiteral("gray.bmp")));
    const ToolRun animate =
        onAFullDisk(QStringLiteral(GMR_ANIMATE_PATH), {path(QStringLiteral("anim.html")), path(QStringLiteral("gray.bmp"))});
    expectOneLine(animate, "gmr-animate", {"anim.html", "File too large"});
    // A write that failed partway leaves no partial file behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("art.txt"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("anim.html"))));
}

TEST_F(ToolFailureCausesTest, AnimateSaysWhyAPictureCannotBeReadAndNoDecoderSpeaks)
{
    // A PNG cut off after its header: libpng has its own words for it.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(200, 10, 10));
    // The PNG is read back through QFile so that only its first 60 bytes are copied. These keep
    // the 8-byte signature and the 25-byte header chunk but stop before the picture data ends.
    ASSERT_TRUE(picture.save(path(QStringLiteral("whole.png"))));
    QFile whole(path(QStringLiteral("whole.png")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    write(QStringLiteral("cut.png"), whole.read(60));
    write(QStringLiteral("notes.png"), "not a picture");
    // A folder whose name ends in .png, so only the open itself can tell it apart from a picture.
    ASSERT_TRUE(QDir(dir_).mkdir(QStringLiteral("folder.png")));
    const struct {
        const char *picture;
        std::vector<QByteArray> says;
    } cases[] = {
        {"cut.png", {"cut.png", "broken or truncated PNG picture"}},
        {"notes.png", {"notes.png", "not a JPG, BMP, GIF, ICO or PNG picture"}},
        {"missing.png", {"missing.png", "No such file or directory"}},
        {"folder.png", {"folder.png", "Is a directory"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        const ToolRun run = RunTool(QStringLiteral(GMR_ANIMATE_PATH),
                                    {path(QStringLiteral("anim.html")), path(QString::fromLatin1(c.picture))});
        expectOneLine(run, "gmr-animate", c.says);
        // Warnings printed by the PNG decoder must not reach standard error; only the tool's own
        // line may appear.
        EXPECT_FALSE(run.err.contains("libpng")) << run.err.constData();
    }
}

TEST_F(ToolFailureCausesTest, RegsvrNamesTheRegistryAndTheCause)
{
    QProcessEnvironment env = ToolEnvironment();
    // Points the configuration home into the test folder, so the registry is created only at
    // config/Glyphmoor/components.ini inside it.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    const QString registry = path(QStringLiteral("config/Glyphmoor/components.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(registry).path()));

    // A registry that is not an INI file is left as it is.
    write(QStringLiteral("config/Glyphmoor/components.ini"), "\x01\x02=\n=junk\n[\xff\n");
    // The junk bytes are kept so the test can check that the refused run left them unchanged.
    const QByteArray junk = ReadAll(registry);
    const ToolRun refused = RunTool(QStringLiteral(GMR_REGSVR_PATH), {}, {}, env);
    expectOneLine(refused, "gmr-regsvr", {"DllRegisterServer failed", registry.toUtf8(), "not a registry file"});
    // The INI parser's own wording for the bad lines must not show through; the cause is given as
    // "not a registry file".
    EXPECT_FALSE(refused.err.contains("Empty key")) << refused.err.constData();
    EXPECT_EQ(ReadAll(registry), junk);

    // A folder where the file should be.
    ASSERT_TRUE(QFile::remove(registry));
    ASSERT_TRUE(QDir().mkdir(registry));
    expectOneLine(RunTool(QStringLiteral(GMR_REGSVR_PATH), {}, {}, env), "gmr-regsvr",
                  {registry.toUtf8(), "Is a directory"});
    // The folder is removed so that the full-disk case below has to create the file itself.
    ASSERT_TRUE(QDir().rmdir(registry));

    // A full disk.
    expectOneLine(onAFullDisk(QStringLiteral(GMR_REGSVR_PATH), {}, env), "gmr-regsvr",
                  {registry.toUtf8(), "File too large"});
    // A registry write cut off by the size limit leaves no file.
    EXPECT_FALSE(QFileInfo::exists(registry));

    // A configuration folder the user may not write (root may write anyway).
    if (::geteuid() != 0) {
        QFile folder(QFileInfo(registry).path());
        ASSERT_TRUE(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        expectOneLine(RunTool(QStringLiteral(GMR_REGSVR_PATH), {}, {}, env), "gmr-regsvr",
                      {registry.toUtf8(), "Permission denied"});
        // Write permission is restored; without it, nothing inside the folder could be deleted
        // afterwards.
        ASSERT_TRUE(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
}
