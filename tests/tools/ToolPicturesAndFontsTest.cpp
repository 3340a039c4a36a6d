// The tools take pictures and fonts as the rest of the desktop does: a
// camera's JPEG the way viewers turn it, a family two foundries make as
// the installed font it is.

#include "OrientedJpeg.h"
#include "ToolRun.h"
#include "TwinFoundryFonts.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The lengths of the art's lines: its shape in characters.
QList<qsizetype> lineLengths(const QByteArray &art)
{
    QList<qsizetype> lengths;
    for (const QByteArray &line : art.split('\n'))
        lengths.append(line.size());
    return lengths;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Stored on its side with "turn a quarter clockwise", the picture makes the
// art that the same picture stored upright makes: in cells of a given width
// (the decoder shrinks the picture first, in the file's own orientation),
// fitted to columns, cell by pixel, and sampled for shapes.
TEST(ToolPictures, ARotatedJpegConvertsAsViewersShowIt)
{
    const QString dir = MakeToolFolder(QStringLiteral("oriented"));
    ASSERT_FALSE(dir.isEmpty());
    const QString sideways = dir + QStringLiteral("/sideways.jpg");
    const QString upright = dir + QStringLiteral("/upright.jpg");
    ASSERT_TRUE(writeFile(sideways, testsupport::OrientedJpeg(testsupport::QuadrantPicture(320, 213), 6)));
    ASSERT_TRUE(writeFile(upright, testsupport::OrientedJpeg(testsupport::QuadrantPicture(213, 320), 1)));

    const QList<QStringList> cases = {
        {QStringLiteral("--format=txt"), QStringLiteral("--size-cells=40x0")},
        {QStringLiteral("--format=txt"), QStringLiteral("--width=80")},
        {QStringLiteral("--format=txt")},
        {QStringLiteral("--format=txt"), QStringLiteral("--mode=shape"), QStringLiteral("--size-cells=8x0")},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const QString turnedArt = dir + QStringLiteral("/turned.txt");
        const QString uprightArt = dir + QStringLiteral("/upright.txt");
        const ToolRun turned = RunConvert(arguments + QStringList{sideways, turnedArt});
        ASSERT_EQ(turned.exitCode, 0) << turned.err.constData();
        const ToolRun straight = RunConvert(arguments + QStringList{upright, uprightArt});
        ASSERT_EQ(straight.exitCode, 0) << straight.err.constData();
        const QList<qsizetype> expected = lineLengths(ReadAll(uprightArt));
        ASSERT_GT(expected.size(), 4);
        EXPECT_EQ(lineLengths(ReadAll(turnedArt)), expected);
    }
}

// "Not installed" only when no installed family has the name, whatever
// foundry the font database adds to it.
TEST(ToolFonts, AFamilyOfTwoFoundriesIsNotReportedMissing)
{
    ASSERT_TRUE(testsupport::InstallTwinFoundryFontsForPrograms());
    const QString dir = MakeToolFolder(QStringLiteral("twin-font"));
    ASSERT_FALSE(dir.isEmpty());
    const QString family = testsupport::kTwinFoundryFamily;
    const ToolRun convert =
        RunConvert({QStringLiteral("--font"), family, QStringLiteral("--mode=user"), QStringLiteral("--text=AB"),
                    dir + QStringLiteral("/in.bmp"), dir + QStringLiteral("/out.png")});
    EXPECT_EQ(convert.exitCode, 0) << convert.err.constData();
    EXPECT_EQ(convert.err, QByteArray());
    const ToolRun wordart =
        RunTool(QStringLiteral(GMR_WORDART_PATH), {QStringLiteral("--font"), family.toLower(), QStringLiteral("AB")});
    EXPECT_EQ(wordart.exitCode, 0) << wordart.err.constData();
    EXPECT_EQ(wordart.err, QByteArray());
    EXPECT_FALSE(wordart.out.isEmpty());

    // A name no family has is still reported, by the family drawn instead.
    const ToolRun missing = RunTool(QStringLiteral(GMR_WORDART_PATH),
                                    {QStringLiteral("--font"), QStringLiteral("Glyphmoor Twin"), QStringLiteral("AB")});
    EXPECT_EQ(missing.exitCode, 0) << missing.err.constData();
    EXPECT_TRUE(missing.err.startsWith("gmr-wordart: font 'Glyphmoor Twin' is not installed; drawing with '"))
        << missing.err.constData();
    EXPECT_FALSE(missing.err.contains(" ["));
}

} // namespace
