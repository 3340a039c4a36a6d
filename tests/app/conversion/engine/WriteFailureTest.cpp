#include "ConversionTestHost.h"

#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using conversion::ConversionRequest;
using conversion::ConversionResult;
using conversion::ConvertPicture;
using conversion::testing::TestHost;
using platform::MsgAnswer;
using platform::Surface;
using platform::testing::ScriptedUi;

namespace {

ConversionRequest requestFor(const conversion::ConversionSettings &settings, Surface &picture, const QString &output,
                             const QString &points = QStringLiteral("9"))
{
    ConversionRequest request;
    request.Settings = settings;
    request.Picture = &picture;
    request.OutputPath = output;
    request.BackColor = platform::kWhite;
    request.CharColor = platform::kBlack;
    request.FontSize = points;
    request.CharMode = settings.GrayMode ? conversion::CharMode::None : conversion::CharMode::User;
    return request;
}

unsigned stripes(int x, int y) { return (x + y) % 2 ? 0x102030u : 0xC0B0A0u; }

} // namespace

// A device that refuses the bytes part-way (a full disk) is a failure the
// user is told of, never a finished conversion.
TEST(WriteFailureTest, AFullDeviceFailsEveryFormatWithTheConvertingMessage)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    // The BMP header already meets the full device, which ends the run as
    // an output that cannot be written.
    for (const char *format : {"HTML", "RTF", "TXT", "BMP", "PNG", "ANSI"}) {
        SCOPED_TRACE(format);
        ScriptedUi *ui = ScriptedUi::installNew();
        ui->answer(MsgAnswer::Ok);
        conversion::ConversionSettings s = conversion::testing::settingsFor(QString::fromLatin1(format));
        s.FontName = QStringLiteral("Courier New");
        s.GrayMode = true;
        Surface picture;
        // Large enough that the writers flush part-way, before the end.
        conversion::testing::paint(picture, 1200, 900, stripes);
        TestHost host;
        const ConversionResult result =
            conversion::testing::convertAsTheWindow(requestFor(s, picture, QStringLiteral("/dev/full")), host);
        EXPECT_FALSE(result.outcome == ConversionResult::Outcome::Completed);
        ASSERT_FALSE(ui->messages().empty());
        EXPECT_EQ(ui->messages().front().text, QStringLiteral("Some errors have occurred in the converting process!"));
    }
}

// A BMP whose rows would pass the format's 4 GiB limit is refused before a
// byte is written.
TEST(WriteFailureTest, ABmpTooLargeForTheFormatIsRefusedAndLeavesNoFile)
{
    ScriptedUi *ui = ScriptedUi::installNew();
    ui->answer(MsgAnswer::Ok);
    conversion::ConversionSettings s = conversion::testing::settingsFor(QStringLiteral("BMP"));
    s.FontName = QStringLiteral("Courier New");
    s.DoubleWidth = true;
    Surface picture;
    // 72-point cells: rows are cut at 16838 pixels, and 1200 rows of ~100
    // pixels make about 5.5 GB.
    conversion::testing::paint(picture, 300, 1200, stripes);
    const QString folder = platform::testing::testRoot() + QStringLiteral("/too-large");
    QDir().mkpath(folder);
    const QString output = folder + QStringLiteral("/huge.bmp");
    TestHost host;
    const ConversionResult result =
        conversion::testing::convertAsTheWindow(requestFor(s, picture, output, QStringLiteral("72")), host);
    EXPECT_EQ(result.outcome, ConversionResult::Outcome::Failed);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("too large"))) << result.detail.toStdString();
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_TRUE(host.rowsSeen.empty());
}
