// A UTF-8 page of gmr-convert opened in headless Chromium: the browser
// reads it as UTF-8 and shows the Chinese custom text and caption as typed.

#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include "HeadlessChromium.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Holds the page in a frame and reports what the browser made of it.
const char kHarness[] = R"(<html><body>
<iframe id="art" src="art.html"></iframe>
<script>
document.getElementById("art").onload = function () {
  var doc = document.getElementById("art").contentDocument;
  var out = document.createElement("pre");
  out.id = "result";
  out.textContent = encodeURIComponent(JSON.stringify({
    charset: doc.characterSet, title: doc.title, art: doc.getElementsByTagName("pre")[0].textContent }));
  document.body.appendChild(out);
};
</script></body></html>
)";

TEST(ConvertInBrowser, Utf8PageShowsChineseTextAsTyped)
{
    ASSERT_FALSE(testsupport::ChromiumPath().isEmpty()) << testsupport::kNotInstalled;
    const QString dir = platform::testing::testRoot() + QStringLiteral("/browser");
    QDir(dir).mkpath(QStringLiteral("."));
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    SavePicture(picture, dir + QStringLiteral("/in.bmp"));
    const ToolRun run = RunConvert({QStringLiteral("--encoding=utf-8"), QStringLiteral("--text"),
                                    QString::fromUtf8("小猫"), QStringLiteral("--caption"), QString::fromUtf8("猫"),
                                    dir + QStringLiteral("/in.bmp"), dir + QStringLiteral("/art.html")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    QFile harness(dir + QStringLiteral("/harness.html"));
    ASSERT_TRUE(harness.open(QIODevice::WriteOnly));
    harness.write(kHarness);
    harness.close();

    const QJsonObject report =
        testsupport::RunChromiumHarness(harness.fileName(), dir + QStringLiteral("/profile"), 5000);
    ASSERT_FALSE(report.isEmpty());

    EXPECT_EQ(report.value(QStringLiteral("charset")).toString(), QStringLiteral("UTF-8"));
    EXPECT_EQ(report.value(QStringLiteral("title")).toString(), QString::fromUtf8("猫"));
    // The first call checks the text and takes its 小; four cells follow.
    EXPECT_EQ(report.value(QStringLiteral("art")).toString().trimmed(), QString::fromUtf8("猫小猫小"));
}

} // namespace
