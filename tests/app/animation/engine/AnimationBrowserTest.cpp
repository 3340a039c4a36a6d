// The animation page played in a real browser: headless Chromium loads a
// harness page that holds the animation in a frame and records the text
// area's value as it changes.

#include "AnimationTestSupport.h"

#include "animation/engine/WriteAnimationPage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "HeadlessChromium.h"

#include <gtest/gtest.h>

using namespace animation;
using namespace animation::testing;

namespace {

// Samples the frame's text area every 10 ms of page time until it has
// seen seven values, then reports them with the frame's title.
const char kHarness[] = R"(<html><body>
<iframe id="anim" src="anim.html" width="400" height="300"></iframe>
<script>
var seen = [];
var title = "";
function sample() {
  var doc = document.getElementById("anim").contentDocument;
  if (doc && doc.f && doc.f.t) {
    title = doc.title;
    var v = doc.f.t.value;
    if (v !== "" && (seen.length == 0 || seen[seen.length - 1] !== v)) seen.push(v);
  }
  if (seen.length < 7) setTimeout(sample, 10); else report();
}
function report() {
  var out = document.createElement("pre");
  out.id = "result";
  out.textContent = encodeURIComponent(JSON.stringify({title: title, frames: seen}));
  document.body.appendChild(out);
}
setTimeout(sample, 10);
</script></body></html>
)";

QString chromium() { return testsupport::ChromiumPath(); }

QJsonObject playInChromium(const QString &harness, const QString &profile)
{
    return testsupport::RunChromiumHarness(harness, profile, 10000);
}

} // namespace

TEST(AnimationInBrowser, PlaysEveryFrameInOrderAndWrapsToTheFirst)
{
    ASSERT_FALSE(chromium().isEmpty()) << testsupport::kNotInstalled;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Gray values pick characters of "MNHQO7:." by value div 32.
    const QString first = writeGrayPicture(QStringLiteral("first.bmp"), {{0, 255}, {255, 0}});
    const QString second = writeGrayPicture(QStringLiteral("second.bmp"), {{100, 100}});
    const QString third = writeGrayPicture(QStringLiteral("third.bmp"), {{40, 200, 130}, {255, 255, 255}});
    AnimationPageSettings settings;
    // Escaped and declared in code page 936, the title reads as typed.
    settings.caption = QStringLiteral("Sea & <sky> 动画");
    settings.fontName = QStringLiteral("宋体");
    settings.interval = QStringLiteral("50");
    settings.doubleWidth = false;
    RecordingHost host;
    const QString page = dir.filePath(QStringLiteral("anim.html"));
    ASSERT_TRUE(WriteAnimationPage(page, QStringLiteral("MNHQO7:."), -1, -1, settings,
                                   PictureFiles({first, second, third}), host.frames(), host));
    const QString harness = dir.filePath(QStringLiteral("harness.html"));
    QFile file(harness);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHarness);
    file.close();

    const QJsonObject report = playInChromium(harness, dir.filePath(QStringLiteral("profile")));
    EXPECT_EQ(report.value(QStringLiteral("title")).toString(), settings.caption);
    QStringList frames;
    for (const QJsonValue &frame : report.value(QStringLiteral("frames")).toArray())
        frames.append(frame.toString());
    const QString a = QStringLiteral("M.\n.M");
    const QString b = QStringLiteral("QQ");
    const QString c = QStringLiteral("N:O\n...");
    EXPECT_EQ(frames, QStringList({a, b, c, a, b, c, a}));
}
